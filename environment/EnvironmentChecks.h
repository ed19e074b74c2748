#pragma once
// The input checks of the four environment tabs, shared by the editor and the
// New Environment dialog. Each check reports the first fault it finds (the
// box highlighted and, but for an empty box or a sum, emptied; the message;
// the focus) and tests nothing more. Each returns whether it passed; the
// window that runs them records a fault in its input check record, which
// Save To File reads.

#include <array>
#include <initializer_list>
#include <optional>

#include "common/EnvironmentFieldTable.h"
#include "model/SimulationState.h"

class QLineEdit;
class QString;

namespace kestrin {

class EntryField;
class EnvironmentTabs;

// The three sums of volume fractions as the checks compare them: each added
// in double in box order and rounded to single. v holds the eight fractions
// at 1..8.
struct FractionSums {
  float Water = 0;
  float Soil = 0;
  float Sediment = 0;
};
FractionSums SumFractions(const std::array<double, 9>& v);
// The first compartment whose fractions fail the sum rules, in the order
// the checks test them: water above 1, then soil, then sediment other than
// exactly 1 (in single precision); 0 when every sum passes.
int FailingFractionCompartment(const FractionSums& sums);

class EnvironmentChecks {
 public:
  // The editor refuses a depth of 0 under an area that is not 0 (writing the
  // soil and sediment areas into the state as it tests them) and reads the
  // scavenging ratio's sign from the whole text; the New Environment dialog
  // does neither.
  enum class Rules { Editor, NewEnvironment };

  EnvironmentChecks(SimulationState& state, EnvironmentTabs& tabs, Rules rules);

  // The areas and the rule that the water area lies within the air area.
  // True when they pass; the first fault is reported.
  bool CheckAreas();

  // Every value in the order of the boxes on the tabs (EntryOrder), each by
  // the rule of its table entry, and after the last box of a row the rule
  // over the row (the areas, the sums of the volume fractions); after the
  // first fault the tab of its box is brought to the front. True when all
  // pass.
  bool CheckAllTabs();

 private:
  bool CheckField(EnvironmentField field);
  bool CheckRowRule(EnvironmentRow row);
  bool CheckWaterArea();
  bool CheckFractionSums();
  // The tab a fault of the field turns before its message; -1 for none.
  int FaultTab(EnvironmentField field) const;
  // The general number test of one box; tab < 0: no tab is turned.
  std::optional<double> TestNumber(QLineEdit* box, int tab);
  // A field rule's fault: text cleared, highlight, tab, message, focus.
  void ReportFault(QLineEdit* box, const QString& title, const QString& message, int tab);
  void ReportSumFault(std::initializer_list<int> group, int focus);
  double ValueOf(const QLineEdit* box) const;
  EntryField& Entry(const QLineEdit* box) const;

  SimulationState& state_;
  EnvironmentTabs& tabs_;
  const Rules rules_;
};

}  // namespace kestrin
