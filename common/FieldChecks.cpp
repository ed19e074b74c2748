/*
 * Judges what was typed into entry fields and reports a fault by marking the field, showing a
 * message box and moving the focus. CheckNumberField and CheckTextLength settle one field and pass
 * a fault on to ShowFieldError, while ShowGroupError and RefuseNewName do their own marking and
 * reporting. Nothing is remembered between calls, so a caller learns of a failed check only from
 * the returned value.
 */
#include "common/FieldChecks.h"

#include <cmath>
#include <string>

#include "common/Messages.h"
#include "model/NumberText.h"
#include "platform/MessageBoxes.h"

namespace kestrin {
namespace {

constexpr double kSmallestMagnitude = 3E-38;
constexpr double kLargestMagnitude = 3E+38;

}  // namespace

std::optional<FieldFault> NumberBoundsFault(double number) {
  const double magnitude = std::fabs(number);
  // Zero is let through first, since it would fail the lower limit. Both limits are themselves
  // allowed: 3E+38 passes, 1E-39 gets the fault, and -5 passes by its magnitude 5. The negated
  // test also lets a NaN through, which a plain range test would not.
  if (magnitude == 0.0 || !(magnitude > kLargestMagnitude || magnitude < kSmallestMagnitude))
    return std::nullopt;
  return FieldFault{messages::TitleBounds, messages::MsgExponent, messages::StyleExclamation};
}

std::optional<double> CheckNumberField(EntryField& field, const ShowPage& showPage) {
  const std::string text = field.Text().toStdString();
  if (text.empty()) {
    ShowFieldError(field, messages::TitleIncomplete, messages::MsgIncomplete, messages::StyleExclamation,
                   FaultText::Kept, showPage);
    return std::nullopt;
  }
  if (!IsDecimalText(text)) {
    ShowFieldError(field, messages::TitleNonNumeric, messages::MsgNonNumeric, messages::StyleExclamation,
                   FaultText::Cleared, showPage);
    return std::nullopt;
  }
  const std::optional<double> value = LeadingNumber(text);
  // A text that passes the decimal test may still yield no number; it then gets the same fault as
  // a number out of bounds, so the return at the end always holds a value.
  const std::optional<FieldFault> fault =
      value ? NumberBoundsFault(*value)
            : FieldFault{messages::TitleBounds, messages::MsgExponent, messages::StyleExclamation};
  if (fault) {
    ShowFieldError(field, fault->Title, fault->Message, fault->Style, FaultText::Cleared);
    return std::nullopt;
  }
  return value;
}

bool CheckTextLength(EntryField& field, int maxLength, const ShowPage& showPage) {
  // The size counts UTF-16 units, so a character outside the basic plane counts as two. With
  // maxLength 10, 10 units pass and 11 are reported.
  if (maxLength == 0 || field.Text().size() <= maxLength) return true;
  ShowFieldError(field, messages::TitleBounds, messages::MsgTooLong(maxLength), messages::StyleExclamation,
                 FaultText::Kept, showPage);
  return false;
}

void ShowFieldError(EntryField& field, const QString& title, const QString& message, int style,
                    FaultText text, const ShowPage& showPage) {
  // Clearing fires the field's change handling, which restores the normal
  // background: the highlight must come after it.
  if (text == FaultText::Cleared) field.SetText(QString());
  field.SetFault();
  // The page turns before the message, so that the marked field is in view while the user reads
  // it.
  if (showPage) showPage();
  ShowMessage(message, style, title);
  field.SetFocus();
}

void ShowGroupError(const std::vector<EntryField*>& group, const QString& title, const QString& message,
                    EntryField* focus, const ShowPage& showPage) {
  for (EntryField* field : group) field->SetFault();
  if (showPage) showPage();
  ShowMessage(message, messages::StyleExclamation, title);
  if (focus != nullptr) focus->SetFocus();
}

bool RefuseNewName(const QString& name, EntryField& box, const NewNameRefusals& refusals,
                   const IsNameStored& isStored) {
  const Refusal* refusal = nullptr;
  if (name.isEmpty()) {
    refusal = &refusals.Empty;
  } else if (isStored) {
    const std::optional<bool> stored = isStored(name);
    // An unset result is not the same as false: it must be caught before *stored is read, and it
    // returns true so that an unsearched name is not taken as free.
    if (!stored) {
      box.SetFocus();
      return true;
    }
    if (*stored) refusal = &refusals.Stored;
  }
  if (refusal == nullptr) return false;
  box.SetFault();
  ShowMessage(refusal->Text, messages::StyleExclamation, refusal->Title);
  box.SetFocus();
  return true;
}

}  // namespace kestrin
