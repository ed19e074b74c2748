#include "chemical/ChemicalChecks.h"

#include <QLineEdit>

#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalFields.h"
#include "chemical/ChemicalsTable.h"
#include "common/FieldChecks.h"
#include "common/Messages.h"
#include "model/NumberText.h"

namespace kestrin {

namespace {

double LeadingValue(const QLineEdit* edit) { return Val(edit->text().toStdString()); }
double LocaleSign(const QLineEdit* edit) { return LocaleNumber(edit->text().toStdString()).value_or(0); }

}  // namespace

ChemicalChecks::ChemicalChecks(const ChemicalFields& fields, Rules rules) : fields_(fields), rules_(rules) {}

bool ChemicalChecks::Fault(QLineEdit* edit, const QString& title, const QString& message) {
  ShowFieldError(EntryOf(edit), title, message, messages::StyleExclamation, true);
  return false;
}

bool ChemicalChecks::Run(int type) {
  if (!CheckMolarMass() || !CheckTemperature()) return false;
  const bool editor = rules_ == Rules::Editor;
  switch (type) {
    case 1:
      if (!(editor ? CheckTypeOneEditor() : CheckTypeOneNewChemical())) return false;
      break;
    case 2:
      if (!CheckPartitionCoefficients(fields_.TypeTwoEdits(), false)) return false;
      break;
    case 3:
      if (!CheckPartitionCoefficients(fields_.TypeThreeEdits(), !editor)) return false;
      break;
    default:
      break;
  }
  return CheckHalfLives();
}

bool ChemicalChecks::CheckMolarMass() {
  QLineEdit* edit = fields_.MolarMassEdit();
  const std::optional<double> number = CheckNumberField(EntryOf(edit));
  if (!number) return false;
  if (*number == 0) return Fault(edit, messages::TitleZero, messages::MsgZero);
  const double sign = rules_ == Rules::Editor ? LocaleSign(edit) : *number;
  if (sign < 0) return Fault(edit, messages::TitleNegative, messages::MsgNegative);
  return true;
}

bool ChemicalChecks::CheckTemperature() {
  QLineEdit* edit = fields_.TemperatureEdit();
  const std::optional<double> number = CheckNumberField(EntryOf(edit));
  if (!number) return false;
  if (*number <= chemicals::kAbsoluteZeroCelsius)
    return Fault(edit, messages::TitleBounds, messages::MsgAbsoluteZero);
  return true;
}

// Solubility and vapour pressure above 0, log Kow from -3 to 12, the melting
// point any number.
bool ChemicalChecks::CheckTypeOneEditor() {
  for (int k = 0; k < 4; ++k) {
    QLineEdit* edit = fields_.TypeOneEdits()[k];
    const std::optional<double> number = CheckNumberField(EntryOf(edit));
    if (!number) return false;
    const double value = *number;
    if (k <= 1 && value < 0) return Fault(edit, messages::TitleNegative, messages::MsgNegative);
    if (k <= 1 && value == 0) return Fault(edit, messages::TitleZero, messages::MsgZero);
    if (k == 2 && (value < -3 || value > 12)) return Fault(edit, messages::TitleBounds, messages::MsgLogKow);
  }
  return true;
}

// The same rules in three passes: the number check of all four edits, then
// the rules of solubility and vapour pressure, then the range of log Kow.
bool ChemicalChecks::CheckTypeOneNewChemical() {
  const auto& edits = fields_.TypeOneEdits();
  for (QLineEdit* edit : edits) {
    if (!CheckNumberField(EntryOf(edit))) return false;
  }
  for (int k = 0; k <= 1; ++k) {
    const double value = LeadingValue(edits[k]);
    if (value == 0) return Fault(edits[k], messages::TitleZero, messages::MsgZero);
    if (value < 0) return Fault(edits[k], messages::TitleNegative, messages::MsgNegative);
  }
  const double logKow = LeadingValue(edits[2]);
  if (logKow < -3 || logKow > 12) return Fault(edits[2], messages::TitleBounds, messages::MsgLogKow);
  return true;
}

bool ChemicalChecks::CheckPartitionCoefficients(const std::array<QLineEdit*, 6>& edits, bool signByLocale) {
  for (int k = 0; k < 6; ++k) {
    QLineEdit* edit = edits[k];
    const std::optional<double> number = CheckNumberField(EntryOf(edit));
    if (!number) return false;
    const double sign = signByLocale ? LocaleSign(edit) : *number;
    if (sign < 0) return Fault(edit, messages::TitleNegative, messages::MsgNegative);
    if (k > 0 && *number == 0) return Fault(edit, messages::TitleZero, messages::MsgZero);
  }
  return true;
}

bool ChemicalChecks::CheckHalfLives() {
  for (int i = 1; i <= 7; ++i) {
    QLineEdit* edit = fields_.HalfLifeEdits()[i];
    const std::optional<double> number = CheckNumberField(EntryOf(edit));
    if (!number) return false;
    if (*number < 0) return Fault(edit, messages::TitleNegative, messages::MsgNegative);
    if (*number == 0) {
      ShowFieldError(EntryOf(edit), messages::TitleZero, messages::MsgHalfLife, messages::StyleInformation,
                     true);
      return false;
    }
  }
  return true;
}

}  // namespace kestrin
