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

double LeadingNumberOf(const QLineEdit* edit) { return LeadingNumberOrZero(edit->text().toStdString()); }
double DecimalTextValue(const QLineEdit* edit) {
  return DecimalNumber(edit->text().toStdString()).value_or(0);
}

}  // namespace

ChemicalChecks::ChemicalChecks(const ChemicalFields& fields, Rules rules) : fields_(fields), rules_(rules) {}

bool ChemicalChecks::Fault(QLineEdit* edit, const QString& title, const QString& message) {
  ShowFieldError(EntryOf(edit), title, message, messages::StyleExclamation, FaultText::Cleared);
  return false;
}

bool ChemicalChecks::Run(ChemicalType type) {
  if (!CheckMolarMass() || !CheckTemperature()) return false;
  const bool editor = rules_ == Rules::Editor;
  switch (type) {
    case ChemicalType::One:
      if (!(editor ? CheckTypeOneEditor() : CheckTypeOneNewChemical())) return false;
      break;
    case ChemicalType::Two:
      if (!CheckPartitionCoefficients(chemicals::BoxGroup::TypeTwo, SignOf::LeadingNumber)) return false;
      break;
    case ChemicalType::Three:
      if (!CheckPartitionCoefficients(chemicals::BoxGroup::TypeThree,
                                      editor ? SignOf::LeadingNumber : SignOf::DecimalText))
        return false;
      break;
    case ChemicalType::None:
      break;
  }
  return CheckHalfLives();
}

bool ChemicalChecks::CheckMolarMass() {
  QLineEdit* edit = fields_.Edit(ChemicalField::MolarMass);
  const std::optional<double> number = CheckNumberField(EntryOf(edit));
  if (!number) return false;
  if (*number == 0) return Fault(edit, messages::TitleZero, messages::MsgZero);
  const double sign = rules_ == Rules::Editor ? DecimalTextValue(edit) : *number;
  if (sign < 0) return Fault(edit, messages::TitleNegative, messages::MsgNegative);
  return true;
}

bool ChemicalChecks::CheckTemperature() {
  QLineEdit* edit = fields_.Edit(ChemicalField::Temperature);
  const std::optional<double> number = CheckNumberField(EntryOf(edit));
  if (!number) return false;
  if (*number <= chemicals::kAbsoluteZeroCelsius)
    return Fault(edit, messages::TitleBounds, messages::MsgAbsoluteZero);
  return true;
}

// Solubility and vapour pressure above 0, log Kow from -3 to 12, the melting
// point any number.
bool ChemicalChecks::CheckTypeOneEditor() {
  for (const ChemicalField field : chemicals::FieldsOfGroup(chemicals::BoxGroup::TypeOne)) {
    QLineEdit* edit = fields_.Edit(field);
    const std::optional<double> number = CheckNumberField(EntryOf(edit));
    if (!number) return false;
    const double value = *number;
    const bool positive = field == ChemicalField::Solubility || field == ChemicalField::VapourPressure;
    if (positive && value < 0) return Fault(edit, messages::TitleNegative, messages::MsgNegative);
    if (positive && value == 0) return Fault(edit, messages::TitleZero, messages::MsgZero);
    if (field == ChemicalField::LogKow && (value < -3 || value > 12))
      return Fault(edit, messages::TitleBounds, messages::MsgLogKow);
  }
  return true;
}

// The same rules in three passes: the number check of all four edits, then
// the rules of solubility and vapour pressure, then the range of log Kow.
bool ChemicalChecks::CheckTypeOneNewChemical() {
  for (const ChemicalField field : chemicals::FieldsOfGroup(chemicals::BoxGroup::TypeOne)) {
    if (!CheckNumberField(EntryOf(fields_.Edit(field)))) return false;
  }
  for (const ChemicalField field : {ChemicalField::Solubility, ChemicalField::VapourPressure}) {
    QLineEdit* edit = fields_.Edit(field);
    const double value = LeadingNumberOf(edit);
    if (value == 0) return Fault(edit, messages::TitleZero, messages::MsgZero);
    if (value < 0) return Fault(edit, messages::TitleNegative, messages::MsgNegative);
  }
  QLineEdit* logKowEdit = fields_.Edit(ChemicalField::LogKow);
  const double logKow = LeadingNumberOf(logKowEdit);
  if (logKow < -3 || logKow > 12) return Fault(logKowEdit, messages::TitleBounds, messages::MsgLogKow);
  return true;
}

bool ChemicalChecks::CheckPartitionCoefficients(chemicals::BoxGroup group, SignOf signOf) {
  for (const ChemicalField field : chemicals::FieldsOfGroup(group)) {
    QLineEdit* edit = fields_.Edit(field);
    const std::optional<double> number = CheckNumberField(EntryOf(edit));
    if (!number) return false;
    const double sign = signOf == SignOf::DecimalText ? DecimalTextValue(edit) : *number;
    if (sign < 0) return Fault(edit, messages::TitleNegative, messages::MsgNegative);
    const bool zeroAllowed = field == ChemicalField::AirWater || field == ChemicalField::WaterAir;
    if (!zeroAllowed && *number == 0) return Fault(edit, messages::TitleZero, messages::MsgZero);
  }
  return true;
}

bool ChemicalChecks::CheckHalfLives() {
  for (const ChemicalField field : chemicals::FieldsOfGroup(chemicals::BoxGroup::HalfLives)) {
    QLineEdit* edit = fields_.Edit(field);
    const std::optional<double> number = CheckNumberField(EntryOf(edit));
    if (!number) return false;
    if (*number < 0) return Fault(edit, messages::TitleNegative, messages::MsgNegative);
    if (*number == 0) {
      ShowFieldError(EntryOf(edit), messages::TitleZero, messages::MsgHalfLife, messages::StyleInformation,
                     FaultText::Cleared);
      return false;
    }
  }
  return true;
}

}  // namespace kestrin
