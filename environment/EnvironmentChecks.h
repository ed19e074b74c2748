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

  // Each returns whether its boxes passed; the first fault is reported.
  bool CheckAreas();
  bool CheckDimensionsTab();
  bool CheckDensitiesTab();
  bool CheckOrganicCarbonTab();
  bool CheckTransportVelocitiesTab();

  // The four tab checks in order, each only while no fault is found; after a
  // fault the failing check's tab is brought to the front. True when all pass.
  bool CheckAllTabs();

 private:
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
