#include "environment/EnvironmentChecks.h"

#include <QLineEdit>
#include <vector>

#include "common/FieldChecks.h"
#include "common/Messages.h"
#include "environment/EnvironmentTabs.h"
#include "model/Compartments.h"
#include "model/NumberText.h"
#include "platform/EntryField.h"
#include "platform/MessageBoxes.h"

namespace kestrin {

FractionSums SumFractions(const std::array<double, 9>& v) {
  FractionSums sums;
  sums.Water = NarrowToFloat(v[2] + v[3]);
  sums.Soil = NarrowToFloat((v[4] + v[5]) + v[6]);
  sums.Sediment = NarrowToFloat(v[7] + v[8]);
  return sums;
}

int FailingFractionCompartment(const FractionSums& sums) {
  if (sums.Water > 1.0f) return Compartment::Water;
  if (sums.Soil != 1.0f) return Compartment::Soil;
  if (sums.Sediment != 1.0f) return Compartment::Sediment;
  return 0;
}

EnvironmentChecks::EnvironmentChecks(SimulationState& state, EnvironmentTabs& tabs, Rules rules)
    : state_(state), tabs_(tabs), rules_(rules) {}

EntryField& EnvironmentChecks::Entry(const QLineEdit* box) const { return tabs_.Entry(box); }

double EnvironmentChecks::ValueOf(const QLineEdit* box) const {
  return LeadingNumberOrZero(box->text().toStdString());
}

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

void EnvironmentChecks::ReportSumFault(std::initializer_list<int> group, int focus) {
  auto fraction = [this](int i) { return tabs_.Edit(EnvironmentRow::VolumeFraction, i); };
  std::vector<EntryField*> fields;
  for (int i : group) fields.push_back(&Entry(fraction(i)));
  ShowGroupError(fields, messages::TitleBounds, messages::MsgVolFract,
                 focus > 0 ? &Entry(fraction(focus)) : nullptr,
                 [this] { tabs_.setCurrentIndex(kTabDimensions); });
}

bool EnvironmentChecks::CheckAreas() {
  for (const EnvironmentFieldEntry& area : FieldsIn(EnvironmentRow::Area)) {
    QLineEdit* box = tabs_.Edit(area.Id);
    const std::optional<double> number = TestNumber(box, kTabDimensions);
    if (!number) return false;
    if (*number < 0) {
      ReportFault(box, messages::TitleNegative, messages::MsgNegative, kTabDimensions);
      return false;
    }
    if (area.Id == EnvironmentField::AirArea && *number == 0) {
      ReportFault(box, messages::TitleZero, messages::MsgZero, kTabDimensions);
      return false;
    }
  }
  QLineEdit* airArea = tabs_.Edit(EnvironmentField::AirArea);
  QLineEdit* waterArea = tabs_.Edit(EnvironmentField::WaterArea);
  if (ValueOf(waterArea) > ValueOf(airArea)) {
    // This fault alone shows its message before the highlight, and turns no tab.
    EntryField& water = Entry(waterArea);
    water.SetText(QString());
    ShowMessage(messages::MsgWaterArea, messages::StyleExclamation, messages::TitleBounds);
    water.SetFault();
    water.SetFocus();
    return false;
  }
  return true;
}

bool EnvironmentChecks::CheckDimensionsTab() {
  if (!CheckAreas()) return false;

  const double airArea = ValueOf(tabs_.Edit(EnvironmentField::AirArea));
  const double waterArea = ValueOf(tabs_.Edit(EnvironmentField::WaterArea));
  auto& area = state_.EnvProp.Area;
  for (const EnvironmentFieldEntry& depth : FieldsIn(EnvironmentRow::Depth)) {
    const int d = depth.Slot;
    QLineEdit* box = tabs_.Edit(depth.Id);
    const std::optional<double> number = TestNumber(box, kTabDimensions);
    if (!number) return false;
    if (*number < 0) {
      ReportFault(box, messages::TitleNegative, messages::MsgNegative, kTabDimensions);
      return false;
    }
    if (rules_ != Rules::Editor) continue;
    bool areaNotZero = false;
    if (d <= 2) {
      areaNotZero = (d == 1 ? airArea : waterArea) != 0;
    } else {
      area[3] = NarrowToFloat(airArea - waterArea);
      area[4] = NarrowToFloat(waterArea);
      areaNotZero = (d == 3 ? area[3] : area[4]) != 0.0f;
    }
    if (areaNotZero && ValueOf(box) == 0) {
      ReportFault(box, messages::TitleZero, messages::MsgZero, kTabDimensions);
      return false;
    }
  }

  const auto fractions = FieldsIn(EnvironmentRow::VolumeFraction);
  for (const EnvironmentFieldEntry& fraction : fractions) {
    QLineEdit* box = tabs_.Edit(fraction.Id);
    const std::optional<double> number = TestNumber(box, kTabDimensions);
    if (!number) return false;
    const double value = *number;
    if (value < 0 || value > 1) {
      ReportFault(box, messages::TitleBounds, messages::MsgZeroToOne, kTabDimensions);
      return false;
    }
  }

  std::array<double, 9> v{};
  for (const EnvironmentFieldEntry& fraction : fractions) v[fraction.Slot] = ValueOf(tabs_.Edit(fraction.Id));
  const FractionSums sums = SumFractions(v);
  if (sums.Water > 1.0f) {
    ReportSumFault({2, 3}, v[2] > v[3] ? 2 : 3);
    return false;
  }
  if (sums.Soil != 1.0f) {
    int largest = 0;
    if (v[4] > v[5] && v[4] > v[6])
      largest = 4;
    else if (v[5] > v[4] && v[5] > v[6])
      largest = 5;
    else if (v[6] > v[4] && v[6] > v[5])
      largest = 6;
    ReportSumFault({4, 5, 6}, largest);
    return false;
  }
  if (sums.Sediment != 1.0f) {
    ReportSumFault({7, 8}, v[7] > v[8] ? 7 : 8);
    return false;
  }
  return true;
}

bool EnvironmentChecks::CheckDensitiesTab() {
  for (const EnvironmentFieldEntry& density : FieldsIn(EnvironmentRow::Density)) {
    QLineEdit* box = tabs_.Edit(density.Id);
    const std::optional<double> number = TestNumber(box, kTabDensities);
    if (!number) return false;
    if (*number == 0) {
      ReportFault(box, messages::TitleZero, messages::MsgZero, kTabDensities);
      return false;
    }
    if (*number < 0) {
      ReportFault(box, messages::TitleNegative, messages::MsgNegative, kTabDensities);
      return false;
    }
  }
  return true;
}

// The boxes of this tab are checked as they stand on it (EntryOrder): the
// lipid fraction, under the organic carbon, before the residence times.
bool EnvironmentChecks::CheckOrganicCarbonTab() {
  auto fraction = [this](QLineEdit* box, const QString& message) {
    const std::optional<double> number = TestNumber(box, kTabOrganicCarbon);
    if (!number) return false;
    const double value = *number;
    if (value < 0 || value > 1) {
      ReportFault(box, messages::TitleNotValid, message, kTabOrganicCarbon);
      return false;
    }
    return true;
  };
  for (const EnvironmentFieldEntry& carbon : FieldsIn(EnvironmentRow::OrganicCarbon))
    if (!fraction(tabs_.Edit(carbon.Id), messages::MsgOrgCarb)) return false;
  if (!fraction(tabs_.Edit(EnvironmentField::Lipid), messages::MsgLipid)) return false;

  for (const EnvironmentFieldEntry& time : FieldsIn(EnvironmentRow::ResidenceTime)) {
    QLineEdit* box = tabs_.Edit(time.Id);
    const std::optional<double> number = TestNumber(box, kTabOrganicCarbon);
    if (!number) return false;
    if (*number == 0) {
      ReportFault(box, messages::TitleZero, messages::MsgResTime, kTabOrganicCarbon);
      return false;
    }
    if (*number < 0) {
      ReportFault(box, messages::TitleNegative, messages::MsgNegative, kTabOrganicCarbon);
      return false;
    }
  }
  return true;
}

bool EnvironmentChecks::CheckTransportVelocitiesTab() {
  for (const EnvironmentFieldEntry& velocity : FieldsIn(EnvironmentRow::TransportVelocity)) {
    QLineEdit* box = tabs_.Edit(velocity.Id);
    const std::optional<double> number = TestNumber(box, kTabTransportVelocities);
    if (!number) return false;
    if (*number < 0) {
      ReportFault(box, messages::TitleNegative, messages::MsgNegative, kTabTransportVelocities);
      return false;
    }
  }

  // The scavenging ratio's faults turn no tab; the caller shows its tab.
  QLineEdit* box = tabs_.Edit(EnvironmentField::ScavengingRatio);
  const std::optional<double> number = TestNumber(box, -1);
  if (!number) return false;
  double value = *number;
  if (rules_ == Rules::Editor) value = DecimalNumber(box->text().toStdString()).value_or(value);
  if (value < 0) {
    ReportFault(box, messages::TitleNegative, messages::MsgNegative, -1);
    return false;
  }
  return true;
}

bool EnvironmentChecks::CheckAllTabs() {
  struct Step {
    bool (EnvironmentChecks::*Check)();
    int Tab;
  };
  static constexpr Step steps[] = {
      {&EnvironmentChecks::CheckDimensionsTab, kTabDimensions},
      {&EnvironmentChecks::CheckDensitiesTab, kTabDensities},
      {&EnvironmentChecks::CheckOrganicCarbonTab, kTabOrganicCarbon},
      {&EnvironmentChecks::CheckTransportVelocitiesTab, kTabTransportVelocities},
  };
  for (const Step& step : steps) {
    if (!(this->*step.Check)()) {
      tabs_.setCurrentIndex(step.Tab);
      return false;
    }
  }
  return true;
}

}  // namespace kestrin
