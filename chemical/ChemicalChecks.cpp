#include "chemical/ChemicalChecks.h"

#include <QLineEdit>

#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalFields.h"
#include "chemical/ChemicalsTable.h"
#include "model/NumberText.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"

namespace kestrin {

namespace {

double LeadingValue(const QLineEdit* box) { return Val(box->text().toStdString()); }
double LocaleSign(const QLineEdit* box) { return LocaleNumber(box->text().toStdString()).value_or(0); }

}  // namespace

ChemicalChecks::ChemicalChecks(SimulationState& state, const ChemicalFields& fields, Rules rules)
    : state_(state), fields_(fields), rules_(rules) {}

bool ChemicalChecks::Fault(QLineEdit* box, const QString& title, const QString& message) {
  ShowFieldError(state_, EntryOf(box), title, message, messages::StyleExclamation, true);
  return false;
}

bool ChemicalChecks::Run(int type) {
  if (!CheckMolarMass() || !CheckTemperature()) return false;
  const bool editor = rules_ == Rules::Editor;
  switch (type) {
    case 1:
      if (!(editor ? CheckType1Editor() : CheckType1NewChemical())) return false;
      break;
    case 2:
      if (!CheckType23(fields_.type2Boxes, false)) return false;
      break;
    case 3:
      if (!CheckType23(fields_.type3Boxes, !editor)) return false;
      break;
    default:
      break;
  }
  return CheckHalfLives();
}

bool ChemicalChecks::CheckMolarMass() {
  QLineEdit* box = fields_.molarMass;
  const std::optional<double> number = CheckNumberField(state_, EntryOf(box));
    if (!number) return false;
  if (*number == 0) return Fault(box, messages::TitleZero, messages::MsgZero);
  const double sign = rules_ == Rules::Editor ? LocaleSign(box) : *number;
  if (sign < 0) return Fault(box, messages::TitleNegative, messages::MsgNegative);
  return true;
}

bool ChemicalChecks::CheckTemperature() {
  QLineEdit* box = fields_.temperature;
  const std::optional<double> number = CheckNumberField(state_, EntryOf(box));
    if (!number) return false;
  if (*number <= chemicals::kAbsoluteZeroCelsius)
    return Fault(box, messages::TitleBounds, messages::MsgAbsoluteZero);
  return true;
}

// Solubility and vapour pressure above 0, log Kow from -3 to 12, the melting
// point any number.
bool ChemicalChecks::CheckType1Editor() {
  for (int k = 0; k < 4; ++k) {
    QLineEdit* box = fields_.type1Boxes[k];
    const std::optional<double> number = CheckNumberField(state_, EntryOf(box));
    if (!number) return false;
    const double value = *number;
    if (k <= 1 && value < 0) return Fault(box, messages::TitleNegative, messages::MsgNegative);
    if (k <= 1 && value == 0) return Fault(box, messages::TitleZero, messages::MsgZero);
    if (k == 2 && (value < -3 || value > 12)) return Fault(box, messages::TitleBounds, messages::MsgLogKow);
  }
  return true;
}

// The same rules in three passes: the number check of all four boxes, then
// the rules of solubility and vapour pressure, then the range of log Kow.
bool ChemicalChecks::CheckType1NewChemical() {
  const auto& boxes = fields_.type1Boxes;
  for (QLineEdit* box : boxes) {
    if (!CheckNumberField(state_, EntryOf(box))) return false;
  }
  for (int k = 0; k <= 1; ++k) {
    const double value = LeadingValue(boxes[k]);
    if (value == 0) return Fault(boxes[k], messages::TitleZero, messages::MsgZero);
    if (value < 0) return Fault(boxes[k], messages::TitleNegative, messages::MsgNegative);
  }
  const double logKow = LeadingValue(boxes[2]);
  if (logKow < -3 || logKow > 12) return Fault(boxes[2], messages::TitleBounds, messages::MsgLogKow);
  return true;
}

bool ChemicalChecks::CheckType23(const std::array<QLineEdit*, 6>& boxes, bool signByLocale) {
  for (int k = 0; k < 6; ++k) {
    QLineEdit* box = boxes[k];
    const std::optional<double> number = CheckNumberField(state_, EntryOf(box));
    if (!number) return false;
    const double sign = signByLocale ? LocaleSign(box) : *number;
    if (sign < 0) return Fault(box, messages::TitleNegative, messages::MsgNegative);
    if (k > 0 && *number == 0) return Fault(box, messages::TitleZero, messages::MsgZero);
  }
  return true;
}

bool ChemicalChecks::CheckHalfLives() {
  for (int i = 1; i <= 7; ++i) {
    QLineEdit* box = fields_.halfLives[i];
    const std::optional<double> number = CheckNumberField(state_, EntryOf(box));
    if (!number) return false;
    if (*number < 0) return Fault(box, messages::TitleNegative, messages::MsgNegative);
    if (*number == 0) {
      ShowFieldError(state_, EntryOf(box), messages::TitleZero, messages::MsgHalfLife, messages::StyleInformation,
                     true);
      return false;
    }
  }
  return true;
}

}  // namespace kestrin
