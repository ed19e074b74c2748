/*
 * Checks the boxes of a chemical dialog row by row and stops at the first fault. Run picks the
 * rows for the chemical's type and hands each field to Check, which settles a text box by its
 * length and a number box by its number check and then its rule. The rule itself is in
 * ChemicalRuleFault, which touches no widget and returns the fault for Check to show. The dialog
 * given at construction decides the order of some checks and which reading of a box has its sign
 * tested.
 */
#include "chemical/ChemicalChecks.h"

#include <QLineEdit>

#include "chemical/ChemicalFields.h"
#include "chemical/ChemicalRecord.h"
#include "common/FieldChecks.h"
#include "common/Messages.h"
#include "model/NumberText.h"
#include "platform/EntryField.h"

namespace kestrin {

namespace {

// A text with characters after its number reads as 0 here, and so passes a
// sign test that its leading number would fail.
double DecimalTextValue(const QLineEdit* edit) {
  return DecimalNumber(edit->text().toStdString()).value_or(0);
}

}  // namespace

// fields is kept by reference and must outlive this object.
ChemicalChecks::ChemicalChecks(const ChemicalFields& fields, Dialog dialog)
    : fields_(fields), dialog_(dialog) {}

bool ChemicalChecks::Run(ChemicalType type) {
  std::vector<ChemicalRow> rows = {ChemicalRow::Properties};
  // A chemical of no type adds no row here, so just its properties and half-lives are checked.
  if (const std::optional<ChemicalRow> typeRow = RowOfType(type)) rows.push_back(*typeRow);
  rows.push_back(ChemicalRow::HalfLives);
  for (const ChemicalRow row : rows) {
    const std::vector<ChemicalField> fields = FieldsOfRow(row);
    // With a first box that breaks its rule and a second that holds no number, this makes the New
    // Chemical dialog report the second box, where the editor reports the first.
    const bool numbersFirst = dialog_ == Dialog::NewChemical && row == ChemicalRow::TypeOne;
    if (numbersFirst) {
      for (const ChemicalField field : fields) {
        QLineEdit* edit = fields_.Edit(field);
        const ChemicalFieldEntry& entry = FieldEntry(field);
        // The test for a permitted empty box comes first, so that CheckNumberField is not run on
        // it. Text boxes are left to the pass below.
        if (entry.Kind == FieldKind::Number && !EmptyAsInOlderRecords(entry, edit->text()) &&
            !CheckNumberField(EntryOf(edit)))
          return false;
      }
    }
    for (const ChemicalField field : fields) {
      // Passed keeps the number check from running twice on a box; its rule is still to be tested.
      if (!Check(field, numbersFirst ? NumberCheck::Passed : NumberCheck::Pending)) return false;
    }
  }
  return true;
}

bool ChemicalChecks::Check(ChemicalField field, NumberCheck numberCheck) {
  QLineEdit* edit = fields_.Edit(field);
  const ChemicalFieldEntry& entry = FieldEntry(field);
  switch (entry.Kind) {
    case FieldKind::Number:
      break;
    case FieldKind::Text:
      return CheckTextLength(EntryOf(edit), entry.MaxLength);
  }
  // This must come before the number is read: the first pass in Run skips such a box unchecked,
  // yet it arrives here as Passed.
  if (EmptyAsInOlderRecords(entry, edit->text())) return true;
  const std::optional<double> read = numberCheck == NumberCheck::Passed
                                         ? CheckedNumber(edit->text().toStdString())
                                         : CheckNumberField(EntryOf(edit));
  if (!read) return false;
  // Both readings of the box go in, since the rule, the row and the dialog decide which one's sign
  // counts.
  const std::optional<FieldFault> fault = ChemicalRuleFault(entry, *read, DecimalTextValue(edit), dialog_);
  if (!fault) return true;
  ShowFieldError(EntryOf(edit), fault->Title, fault->Message, fault->Style, FaultText::Cleared);
  return false;
}

std::optional<FieldFault> ChemicalRuleFault(const ChemicalFieldEntry& entry, double number, double wholeText,
                                            ChemicalChecks::Dialog dialog) {
  const auto fault = [](const QString& title, const QString& message) {
    return FieldFault{title, message, messages::StyleExclamation};
  };
  const bool editor = dialog == ChemicalChecks::Dialog::Editor;
  switch (entry.Rule) {
    case ChemicalCheck::None:
      return std::nullopt;
    case ChemicalCheck::MolarMass:
      if (number == 0) return fault(messages::TitleZero, messages::MsgZero);
      // With a number of -5 and a whole text that reads as 0, the editor finds no fault here and
      // the New Chemical dialog reports a negative value.
      if ((editor ? wholeText : number) < 0) return fault(messages::TitleNegative, messages::MsgNegative);
      return std::nullopt;
    case ChemicalCheck::AboveAbsoluteZero:
      if (number <= chemicals::kAbsoluteZeroCelsius)
        return fault(messages::TitleBounds, messages::MsgAbsoluteZero);
      return std::nullopt;
    case ChemicalCheck::Positive:
      if (editor && number < 0) return fault(messages::TitleNegative, messages::MsgNegative);
      if (number == 0) return fault(messages::TitleZero, messages::MsgZero);
      if (number < 0) return fault(messages::TitleNegative, messages::MsgNegative);
      return std::nullopt;
    case ChemicalCheck::LogKowRange:
      // Both ends are allowed: -3 and 12 pass, 12.1 does not.
      if (number < -3 || number > 12) return fault(messages::TitleBounds, messages::MsgLogKow);
      return std::nullopt;
    case ChemicalCheck::AnyNumber:
      return std::nullopt;
    case ChemicalCheck::Coefficient:
    case ChemicalCheck::CoefficientOrZero: {
      // Only the sign test changes its reading; the zero test below uses the number in both
      // dialogs.
      const bool signOfWholeText = !editor && entry.InRow == ChemicalRow::TypeThree;
      if ((signOfWholeText ? wholeText : number) < 0)
        return fault(messages::TitleNegative, messages::MsgNegative);
      // CoefficientOrZero shares the sign test above but lets 0 pass.
      if (entry.Rule == ChemicalCheck::Coefficient && number == 0)
        return fault(messages::TitleZero, messages::MsgZero);
      return std::nullopt;
    }
    case ChemicalCheck::HalfLife:
      if (number < 0) return fault(messages::TitleNegative, messages::MsgNegative);
      // Built without the helper above because a zero half-life is shown in the information style,
      // not as an exclamation.
      if (number == 0)
        return FieldFault{messages::TitleZero, messages::MsgHalfLife, messages::StyleInformation};
      return std::nullopt;
  }
  // Each case above returns, so this is reached only by a value that has no case; a new rule needs
  // its own case.
  StopAtValueOfNoCase("ChemicalCheck", static_cast<int>(entry.Rule));
}

}  // namespace kestrin
