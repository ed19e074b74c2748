#include "environment/EnvironmentChecks.h"

#include <QLineEdit>
#include <vector>

#include "environment/EnvironmentTabs.h"
#include "model/NumberText.h"
#include "platform/MessageBoxes.h"
#include "platform/EntryField.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"

namespace kestrin {

FractionSums SumFractions(const std::array<double, 9>& v) {
  FractionSums sums;
  sums.Water = NarrowToFloat(v[2] + v[3]);
  sums.Soil = NarrowToFloat((v[4] + v[5]) + v[6]);
  sums.Sediment = NarrowToFloat(v[7] + v[8]);
  return sums;
}

bool FractionSumsPass(const FractionSums& sums) {
  return !(sums.Water > 1.0f) && sums.Soil == 1.0f && sums.Sediment == 1.0f;
}

EnvironmentChecks::EnvironmentChecks(SimulationState& state, EnvironmentTabs& tabs, Rules rules)
    : state_(state), tabs_(tabs), rules_(rules) {}

EntryField& EnvironmentChecks::Entry(const QLineEdit* box) const { return tabs_.Entry(box); }

double EnvironmentChecks::ValueOf(const QLineEdit* box) const { return Val(box->text().toStdString()); }

std::optional<double> EnvironmentChecks::NumberTest(QLineEdit* box, int tab) {
  ShowPage showPage;
  if (tab >= 0) showPage = [this, tab] { tabs_.setCurrentIndex(tab); };
  return CheckNumberField(state_, Entry(box), showPage);
}

void EnvironmentChecks::Fault(QLineEdit* box, const QString& title, const QString& message, int tab) {
  ShowPage showPage;
  if (tab >= 0) showPage = [this, tab] { tabs_.setCurrentIndex(tab); };
  ShowFieldError(state_, Entry(box), title, message, messages::StyleExclamation, true, showPage);
}

void EnvironmentChecks::SumFault(std::initializer_list<int> group, int focus) {
  std::vector<EntryField*> fields;
  for (int i : group) fields.push_back(&Entry(tabs_.txtVolFract[i]));
  ShowGroupError(state_, fields, messages::TitleBounds, messages::MsgVolFract,
                 focus > 0 ? &Entry(tabs_.txtVolFract[focus]) : nullptr,
                 [this] { tabs_.setCurrentIndex(kTabDimensions); });
}

void EnvironmentChecks::ErrorCheckArea() {
  for (int i = 1; i <= 2; ++i) {
    QLineEdit* box = tabs_.txtArea[i];
    const std::optional<double> number = NumberTest(box, kTabDimensions);
    if (!number) return;
    if (*number < 0) {
      Fault(box, messages::TitleNegative, messages::MsgNegative, kTabDimensions);
      return;
    }
    if (i == 1 && *number == 0) {
      Fault(box, messages::TitleZero, messages::MsgZero, kTabDimensions);
      return;
    }
  }
  if (ValueOf(tabs_.txtArea[2]) > ValueOf(tabs_.txtArea[1])) {
    // This fault alone shows its message before the highlight, and turns no tab.
    EntryField& water = Entry(tabs_.txtArea[2]);
    water.SetText(QString());
    ShowMessage(messages::MsgWaterArea, messages::StyleExclamation, messages::TitleBounds);
    water.SetFault();
    water.SetFocus();
    state_.Sim.ErrFlag = True;
  }
}

void EnvironmentChecks::ErrorCheckTabVol() {
  ErrorCheckArea();
  if (Failed()) return;

  auto& area = state_.EnvProp.Area;
  for (int d = 1; d <= 4; ++d) {
    QLineEdit* box = tabs_.txtDepth[d];
    const std::optional<double> number = NumberTest(box, kTabDimensions);
    if (!number) return;
    if (*number < 0) {
      Fault(box, messages::TitleNegative, messages::MsgNegative, kTabDimensions);
      return;
    }
    if (rules_ != Rules::Editor) continue;
    bool areaNotZero = false;
    if (d <= 2) {
      areaNotZero = ValueOf(tabs_.txtArea[d]) != 0;
    } else {
      area[3] = NarrowToFloat(ValueOf(tabs_.txtArea[1]) - ValueOf(tabs_.txtArea[2]));
      area[4] = NarrowToFloat(ValueOf(tabs_.txtArea[2]));
      areaNotZero = (d == 3 ? area[3] : area[4]) != 0.0f;
    }
    if (areaNotZero && ValueOf(box) == 0) {
      Fault(box, messages::TitleZero, messages::MsgZero, kTabDimensions);
      return;
    }
  }

  for (int i = 1; i <= 8; ++i) {
    QLineEdit* box = tabs_.txtVolFract[i];
    const std::optional<double> number = NumberTest(box, kTabDimensions);
    if (!number) return;
    const double value = *number;
    if (value < 0 || value > 1) {
      Fault(box, messages::TitleBounds, messages::MsgZeroToOne, kTabDimensions);
      return;
    }
  }

  std::array<double, 9> v{};
  for (int i = 1; i <= 8; ++i) v[i] = ValueOf(tabs_.txtVolFract[i]);
  const FractionSums sums = SumFractions(v);
  if (sums.Water > 1.0f) {
    SumFault({2, 3}, v[2] > v[3] ? 2 : 3);
  } else if (sums.Soil != 1.0f) {
    int largest = 0;
    if (v[4] > v[5] && v[4] > v[6]) largest = 4;
    else if (v[5] > v[4] && v[5] > v[6]) largest = 5;
    else if (v[6] > v[4] && v[6] > v[5]) largest = 6;
    SumFault({4, 5, 6}, largest);
  } else if (sums.Sediment != 1.0f) {
    SumFault({7, 8}, v[7] > v[8] ? 7 : 8);
  }
}

void EnvironmentChecks::ErrorCheckTabDens() {
  for (int i = 1; i <= 5; ++i) {
    QLineEdit* box = tabs_.txtDensity[i];
    const std::optional<double> number = NumberTest(box, kTabDensities);
    if (!number) return;
    if (*number == 0) {
      Fault(box, messages::TitleZero, messages::MsgZero, kTabDensities);
      return;
    }
    if (*number < 0) {
      Fault(box, messages::TitleNegative, messages::MsgNegative, kTabDensities);
      return;
    }
  }
}

void EnvironmentChecks::ErrorCheckTabOrgCarb() {
  auto fraction = [this](QLineEdit* box, const QString& message) {
    const std::optional<double> number = NumberTest(box, kTabOrgCarb);
    if (!number) return false;
    const double value = *number;
    if (value < 0 || value > 1) {
      Fault(box, messages::TitleNotValid, message, kTabOrgCarb);
      return false;
    }
    return true;
  };
  for (int k = 3; k <= 5; ++k)
    if (!fraction(tabs_.txtOrgCarb[k], messages::MsgOrgCarb)) return;
  if (!fraction(tabs_.txtLipid, messages::MsgLipid)) return;

  for (int c : {1, 2, 4}) {
    QLineEdit* box = tabs_.txtResTimeH[c];
    const std::optional<double> number = NumberTest(box, kTabOrgCarb);
    if (!number) return;
    if (*number == 0) {
      Fault(box, messages::TitleZero, messages::MsgResTime, kTabOrgCarb);
      return;
    }
    if (*number < 0) {
      Fault(box, messages::TitleNegative, messages::MsgNegative, kTabOrgCarb);
      return;
    }
  }
}

void EnvironmentChecks::ErrorCheckTabTransVel() {
  for (int i = 1; i <= 12; ++i) {
    QLineEdit* box = tabs_.txtTransVelocities[i];
    const std::optional<double> number = NumberTest(box, kTabTransVel);
    if (!number) return;
    if (*number < 0) {
      Fault(box, messages::TitleNegative, messages::MsgNegative, kTabTransVel);
      return;
    }
  }

  // The scavenging ratio's faults turn no tab; the caller shows its tab.
  QLineEdit* box = tabs_.txtScavenging;
  const std::optional<double> number = NumberTest(box, -1);
    if (!number) return;
  double value = *number;
  if (rules_ == Rules::Editor) value = LocaleNumber(box->text().toStdString()).value_or(value);
  if (value < 0) Fault(box, messages::TitleNegative, messages::MsgNegative, -1);
}

bool EnvironmentChecks::RunTabChecks() {
  struct Step {
    void (EnvironmentChecks::*Check)();
    int Tab;
  };
  static constexpr Step steps[] = {
      {&EnvironmentChecks::ErrorCheckTabVol, kTabDimensions},
      {&EnvironmentChecks::ErrorCheckTabDens, kTabDensities},
      {&EnvironmentChecks::ErrorCheckTabOrgCarb, kTabOrgCarb},
      {&EnvironmentChecks::ErrorCheckTabTransVel, kTabTransVel},
  };
  for (const Step& step : steps) {
    (this->*step.Check)();
    if (Failed()) {
      tabs_.setCurrentIndex(step.Tab);
      return false;
    }
  }
  return true;
}

}  // namespace kestrin
