#pragma once
// The input checks of the four environment tabs, shared by the editor and the
// New Environment dialog. Each check reports the first fault it finds (the
// box highlighted and, but for an empty box or a sum, emptied; the message;
// the focus) and tests nothing more. Each returns whether it passed; the
// window that runs them records a fault in its input check record, which
// Save To File reads.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "common/EnvironmentFieldTable.h"
#include "common/FieldChecks.h"
#include "model/Compartments.h"
#include "model/HandOver.h"
#include "model/SimulationState.h"

class QLineEdit;
class QString;

namespace kestrin {

class EntryField;
class EnvironmentTabs;

// The rule each compartment's volume fractions keep together, in single
// precision: water's add to at most 1 (its water phase takes the rest),
// soil's and sediment's to exactly 1 (each of their phases is entered). The
// air's one entered fraction has no sum of its own.
enum class FractionSumRule { AtMostOne, ExactlyOne };

struct FractionGroup {
  int compartment;
  FractionSumRule rule;
};

// The groups in the order the checks and the confirmation test them.
inline constexpr std::array kFractionGroups = {
    FractionGroup{Compartment::Water, FractionSumRule::AtMostOne},
    FractionGroup{Compartment::Soil, FractionSumRule::ExactlyOne},
    FractionGroup{Compartment::Sediment, FractionSumRule::ExactlyOne},
};

// The volume fractions at their slots 1..8 of the row, each the number that
// its text begins with. A fraction's slot is its index in kEnteredVolFract
// (the table's entry at slot n fills EnvironmentInput::VolFract[n]).
using FractionValues = std::array<double, kEnteredVolFract.size()>;
FractionValues FractionsOf(const std::function<QString(EnvironmentField)>& textOf);

// The slots of a group's fractions, in box order.
std::vector<int> FractionSlots(const FractionGroup& group);
// A group's sum, added in double in box order.
double FractionSum(const FractionGroup& group, const FractionValues& fractions);
// The first group whose sum, rounded to single, breaks its rule; none when
// every sum passes.
std::optional<FractionGroup> FailingFractionGroup(const FractionValues& fractions);
// The slot a group's sum fault puts the focus on: the fraction larger than
// every other of the group; where none is, the second of a pair, and no
// slot (0) of a larger group.
int SumFaultFocus(const FractionGroup& group, const FractionValues& fractions);

// The refusals of an environment's name: left empty (in the editor, the New
// Environment dialog and the save-conflict dialog alike) and, as the new name
// of a rename, stored already.
NewNameRefusals EnvironmentNameRefusals();

// The soil and sediment areas that the air and water areas give: the air
// area less the water area, and the water area.
struct DerivedAreas {
  float Soil;
  float Sediment;
};
DerivedAreas DerivedAreasOf(double airArea, double waterArea);

// The checks of the environment's boxes. They read the boxes and report a
// fault; they change nothing else.
class EnvironmentChecks {
 public:
  // The editor refuses a depth of 0 under an area that is not 0 and reads
  // the scavenging ratio's sign from the whole text; the New Environment
  // dialog does neither.
  enum class Dialog { Editor, NewEnvironment };

  EnvironmentChecks(EnvironmentTabs& tabs, Dialog dialog);

  // The soil and sediment areas of the air and water areas on show, as the
  // editor's depth check tests them.
  DerivedAreas ShownDerivedAreas() const;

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
  void ReportSumFault(const std::vector<int>& groupSlots, int focus);
  double ValueOf(const QLineEdit* box) const;
  EntryField& Entry(const QLineEdit* box) const;

  EnvironmentTabs& tabs_;
  const Dialog dialog_;
};

// The fault the rule of a field's entry finds in a number that has passed
// the number check; none when it passes. wholeText is the box's whole text
// read as one decimal number (none where it is none), whose sign the
// editor tests for the scavenging ratio; areas are the air and water areas
// shown, which the editor's depth rule reads. The case files' reader gives
// the number itself.
std::optional<FieldFault> EnvironmentRuleFault(const EnvironmentFieldEntry& entry, double number,
                                               std::optional<double> wholeText,
                                               EnvironmentChecks::Dialog dialog, double airArea,
                                               double waterArea);

// The rule over the areas: the water area lies within the air area.
std::optional<FieldFault> WaterAreaFault(double airArea, double waterArea);

}  // namespace kestrin
