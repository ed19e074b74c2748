/*
 * Tests what is typed into the environment tabs, from single boxes up to rules that span a row.
 * CheckAllTabs and CheckAreas walk the boxes through CheckField, which tests the number first and
 * then hands it to EnvironmentRuleFault; the row rules follow once the boxes of that row have
 * passed. The rule functions outside the class take plain numbers and show nothing, so other
 * callers can apply the same rules without any boxes. The class supplies the box texts to them and
 * turns a returned fault into a message, highlight and focus.
 */
#include "environment/EnvironmentChecks.h"

#include <QLineEdit>
#include <algorithm>

#include "common/FieldChecks.h"
#include "common/Messages.h"
#include "environment/EnvironmentTabs.h"
#include "model/Compartments.h"
#include "model/NumberText.h"
#include "platform/EntryField.h"
#include "platform/MessageBoxes.h"

namespace kestrin {

// The texts come through a callback, so the same sums can be taken over typed texts or over texts
// as they would be stored. The array starts zeroed, so index 0, which is no slot, holds 0.
FractionValues FractionsOf(const std::function<QString(EnvironmentField)>& textOf) {
  FractionValues fractions{};
  for (const EnvironmentField fraction : FieldsOfRow(EnvironmentRow::VolumeFraction))
    fractions[FieldEntry(fraction).Slot] = LeadingNumberOrZero(textOf(fraction).toStdString());
  return fractions;
}

// Slots count from 1, so the loop leaves out index 0 of the table. Ascending order matters:
// SumFaultFocus takes the last slot as the second of a pair.
std::vector<int> FractionSlots(const FractionGroup& group) {
  std::vector<int> groupSlots;
  for (int slot = 1; slot < static_cast<int>(kEnteredVolFract.size()); ++slot)
    if (kEnteredVolFract[slot].compartment == group.compartment) groupSlots.push_back(slot);
  return groupSlots;
}

double FractionSum(const FractionGroup& group, const FractionValues& fractions) {
  double sum = 0;
  for (const int slot : FractionSlots(group)) sum += fractions[slot];
  return sum;
}

std::optional<FractionGroup> FailingFractionGroup(const FractionValues& fractions) {
  for (const FractionGroup& group : kFractionGroups) {
    const float sum = NarrowToFloat(FractionSum(group, fractions));
    const bool fails = group.rule == FractionSumRule::AtMostOne ? sum > 1.0f : sum != 1.0f;
    if (fails) return group;
  }
  return std::nullopt;
}

// The comparison is strict, so a tie for the largest yields no winner. In a pair, 0.7 and 0.6 give
// the first slot, while 0.6 and 0.6 give the second. In a group of three, 0.5, 0.5 and 0.2 give 0,
// and ReportSumFault then passes no box to focus.
int SumFaultFocus(const FractionGroup& group, const FractionValues& fractions) {
  const std::vector<int> groupSlots = FractionSlots(group);
  for (const int slot : groupSlots) {
    const auto larger = [&](int other) { return other == slot || fractions[slot] > fractions[other]; };
    if (std::all_of(groupSlots.begin(), groupSlots.end(), larger)) return slot;
  }
  return groupSlots.size() == 2 ? groupSlots.back() : 0;
}

NewNameRefusals EnvironmentNameRefusals() {
  return {.Empty = {messages::TitleIncomplete, messages::MsgIncomplete},
          .Stored = {messages::TitleCannotSaveEnv, messages::MsgEnvExists}};
}

// The subtraction is done in double and only its result is narrowed, so two areas that differ
// slightly are not made equal before they are subtracted.
DerivedAreas DerivedAreasOf(double airArea, double waterArea) {
  return {.Soil = NarrowToFloat(airArea - waterArea), .Sediment = NarrowToFloat(waterArea)};
}

EnvironmentChecks::EnvironmentChecks(EnvironmentTabs& tabs, Dialog dialog) : tabs_(tabs), dialog_(dialog) {}

DerivedAreas EnvironmentChecks::ShownDerivedAreas() const {
  return DerivedAreasOf(ValueOf(tabs_.Edit(EnvironmentField::AirArea)),
                        ValueOf(tabs_.Edit(EnvironmentField::WaterArea)));
}

EntryField& EnvironmentChecks::Entry(const QLineEdit* box) const { return tabs_.Entry(box); }

double EnvironmentChecks::ValueOf(const QLineEdit* box) const {
  return LeadingNumberOrZero(box->text().toStdString());
}

// With a negative tab the page callback stays unset. An empty result means the box failed and the
// fault has been reported, so callers just stop.
std::optional<double> EnvironmentChecks::TestNumber(QLineEdit* box, int tab) {
  ShowPage showPage;
  if (tab >= 0) showPage = [this, tab] { tabs_.setCurrentIndex(tab); };
  return CheckNumberField(Entry(box), showPage);
}

void EnvironmentChecks::ReportFault(QLineEdit* box, const QString& title, const QString& message, int tab) {
  ShowPage showPage;
  if (tab >= 0) showPage = [this, tab] { tabs_.setCurrentIndex(tab); };
  ShowFieldError(Entry(box), title, message, messages::StyleExclamation, FaultText::Cleared, showPage);
}

void EnvironmentChecks::ReportSumFault(const std::vector<int>& groupSlots, int focus) {
  auto fraction = [this](int slot) { return tabs_.Edit(EnvironmentRow::VolumeFraction, slot); };
  std::vector<EntryField*> fields;
  for (const int slot : groupSlots) fields.push_back(&Entry(fraction(slot)));
  ShowGroupError(fields, messages::TitleBounds, messages::MsgVolFract,
                 focus > 0 ? &Entry(fraction(focus)) : nullptr,
                 [this] { tabs_.setCurrentIndex(kTabDimensions); });
}

// Whether a fault turns the tab depends on the rule, not on the field: the rule's reading entry
// decides, and the row then gives the tab.
int EnvironmentChecks::FaultTab(EnvironmentField field) const {
  const EnvironmentFieldEntry& entry = FieldEntry(field);
  return environments::ReadingOf(entry.Rule).FaultTurnsTab ? TabOfRow(entry.InRow) : -1;
}

// Text fields are settled by their length alone and return inside the switch; what follows handles
// numbers. Each failing path has already shown its message when false comes back, so a caller must
// not report it again.
bool EnvironmentChecks::CheckField(EnvironmentField field) {
  QLineEdit* box = tabs_.Edit(field);
  const EnvironmentFieldEntry& entry = FieldEntry(field);
  const int tab = FaultTab(field);
  switch (entry.Kind) {
    case FieldKind::Number:
      break;
    case FieldKind::Text:
      return CheckTextLength(Entry(box), entry.MaxLength, [this, tab] {
        if (tab >= 0) tabs_.setCurrentIndex(tab);
      });
  }
  // This has to come before the number test: an empty box accepted here passes without being read
  // as a number or measured against its rule.
  if (EmptyAsInOlderRecords(entry, box->text())) return true;
  const std::optional<double> number = TestNumber(box, tab);
  if (!number) return false;
  const std::optional<FieldFault> fault = EnvironmentRuleFault(
      entry, *number, DecimalNumber(box->text().toStdString()), dialog_,
      ValueOf(tabs_.Edit(EnvironmentField::AirArea)), ValueOf(tabs_.Edit(EnvironmentField::WaterArea)));
  if (!fault) return true;
  ReportFault(box, fault->Title, fault->Message, tab);
  return false;
}

// Decides by the entry's rule and touches no box, which is why the areas and the whole text are
// passed in. The value must already have passed the number check. At most one fault is returned,
// the first that applies.
std::optional<FieldFault> EnvironmentRuleFault(const EnvironmentFieldEntry& entry, double value,
                                               std::optional<double> wholeText,
                                               EnvironmentChecks::Dialog dialog, double airArea,
                                               double waterArea) {
  const auto fault = [](const QString& title, const QString& message) {
    return FieldFault{title, message, messages::StyleExclamation};
  };
  const bool editor = dialog == EnvironmentChecks::Dialog::Editor;
  switch (entry.Rule) {
    case EnvironmentCheck::None:
      return std::nullopt;
    case EnvironmentCheck::Area:
      if (value < 0) return fault(messages::TitleNegative, messages::MsgNegative);
      // Zero is refused for the air area alone; another area may be 0.
      if (entry.Id == EnvironmentField::AirArea && value == 0)
        return fault(messages::TitleZero, messages::MsgZero);
      return std::nullopt;
    case EnvironmentCheck::Depth: {
      if (value < 0) return fault(messages::TitleNegative, messages::MsgNegative);
      if (!editor) return std::nullopt;
      // The areas of soil and sediment are not typed but derived. With air 100 and water 40 the
      // soil area is 60, so a soil depth of 0 is refused; with water 100 the soil area is 0 and
      // the same depth passes.
      const DerivedAreas derived = DerivedAreasOf(airArea, waterArea);
      bool areaNotZero = false;
      switch (entry.Slot) {
        case Compartment::Air:
          areaNotZero = airArea != 0;
          break;
        case Compartment::Water:
          areaNotZero = waterArea != 0;
          break;
        case Compartment::Soil:
          areaNotZero = derived.Soil != 0.0f;
          break;
        case Compartment::Sediment:
          areaNotZero = derived.Sediment != 0.0f;
          break;
      }
      if (areaNotZero && value == 0) return fault(messages::TitleZero, messages::MsgZero);
      return std::nullopt;
    }
    case EnvironmentCheck::VolumeFraction:
      if (value < 0 || value > 1) return fault(messages::TitleBounds, messages::MsgZeroToOne);
      return std::nullopt;
    case EnvironmentCheck::Density:
      if (value == 0) return fault(messages::TitleZero, messages::MsgZero);
      if (value < 0) return fault(messages::TitleNegative, messages::MsgNegative);
      return std::nullopt;
    case EnvironmentCheck::OrganicCarbon:
      if (value < 0 || value > 1) return fault(messages::TitleNotValid, messages::MsgOrgCarb);
      return std::nullopt;
    case EnvironmentCheck::Lipid:
      if (value < 0 || value > 1) return fault(messages::TitleNotValid, messages::MsgLipid);
      return std::nullopt;
    case EnvironmentCheck::ResidenceTime:
      if (value == 0) return fault(messages::TitleZero, messages::MsgResTime);
      if (value < 0) return fault(messages::TitleNegative, messages::MsgNegative);
      return std::nullopt;
    case EnvironmentCheck::Velocity:
      if (value < 0) return fault(messages::TitleNegative, messages::MsgNegative);
      return std::nullopt;
    case EnvironmentCheck::ScavengingRatio: {
      // The editor tests the sign of the whole text read as one decimal
      // number, the New dialog that of the number read; "-0" tells them
      // apart. A text the whole reading cannot take is no number.
      const std::optional<double> sign = editor ? wholeText : value;
      if (!sign) return fault(messages::TitleNonNumeric, messages::MsgNonNumeric);
      if (*sign < 0) return fault(messages::TitleNegative, messages::MsgNegative);
      return std::nullopt;
    }
  }
  // Each case above returns, so this is reached only by a rule value that none of them names.
  StopAtValueOfNoCase("EnvironmentCheck", static_cast<int>(entry.Rule));
}

// Equal areas pass, and the derived soil area is then 0.
std::optional<FieldFault> WaterAreaFault(double airArea, double waterArea) {
  if (waterArea <= airArea) return std::nullopt;
  return FieldFault{messages::TitleBounds, messages::MsgWaterArea, messages::StyleExclamation};
}

bool EnvironmentChecks::CheckRowRule(EnvironmentRow row) {
  if (row == EnvironmentRow::Area) return CheckWaterArea();
  if (row == EnvironmentRow::VolumeFraction) return CheckFractionSums();
  return true;
}

bool EnvironmentChecks::CheckWaterArea() {
  QLineEdit* waterArea = tabs_.Edit(EnvironmentField::WaterArea);
  // The fault is worked out before the box is emptied below, because ValueOf reads the text on
  // show.
  const std::optional<FieldFault> fault =
      WaterAreaFault(ValueOf(tabs_.Edit(EnvironmentField::AirArea)), ValueOf(waterArea));
  if (!fault) return true;
  // This fault alone shows its message before the highlight, and turns no tab.
  EntryField& water = Entry(waterArea);
  water.SetText(QString());
  ShowMessage(fault->Message, fault->Style, fault->Title);
  water.SetFault();
  water.SetFocus();
  return false;
}

// Just the first failing group is reported, so a second one comes to light on the next run.
bool EnvironmentChecks::CheckFractionSums() {
  const FractionValues fractions =
      FractionsOf([this](EnvironmentField fraction) { return tabs_.Edit(fraction)->text(); });
  const std::optional<FractionGroup> failing = FailingFractionGroup(fractions);
  if (!failing) return true;
  ReportSumFault(FractionSlots(*failing), SumFaultFocus(*failing, fractions));
  return false;
}

// The single boxes go first because ValueOf turns a text that is no number into 0, which would
// make the comparison of the two areas meaningless.
bool EnvironmentChecks::CheckAreas() {
  for (const EnvironmentField area : FieldsOfRow(EnvironmentRow::Area)) {
    if (!CheckField(area)) return false;
  }
  return CheckWaterArea();
}

// A row's own rule runs after its last box and before the next row's first box, so messages follow
// the order of the boxes. The tab is turned here after the report too, which covers faults whose
// rule turned none.
bool EnvironmentChecks::CheckAllTabs() {
  const auto& order = environments::EntryOrder();
  for (std::size_t n = 0; n < order.size(); ++n) {
    const EnvironmentRow row = FieldEntry(order[n]).InRow;
    // Testing for the end of the order first keeps order[n + 1] within range.
    const bool lastOfRow = n + 1 == order.size() || FieldEntry(order[n + 1]).InRow != row;
    if (!CheckField(order[n]) || (lastOfRow && !CheckRowRule(row))) {
      tabs_.setCurrentIndex(TabOfRow(row));
      return false;
    }
  }
  return true;
}

}  // namespace kestrin
