#pragma once
// The shared fault reporting of the input checks: the number check of one
// field, the fault steps on one field and on a group of fields, the refusal
// of an empty or stored new name, and the message that reports them. They
// touch only the fields and the message: the window that runs the checks
// records a fault (InputCheckRecord) once they return.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/EntryField.h"

namespace kestrin {

// Brings the tab page that holds a field to the front; empty where the
// dialog has no pages or the fault does not turn them.
using ShowPage = std::function<void()>;

// The number check of one field: not empty, numeric, readable, and 0 or of
// magnitude from 3E-38 to 3E+38. On a pass the result is the field's leading
// number. On a fault, the fault is reported through ShowFieldError (the text
// is kept only when it was empty) and the result is empty: the caller ends
// its check. showPage runs for the incomplete and the non-numeric fault, not
// for the bounds fault.
std::optional<double> CheckNumberField(EntryField& field, const ShowPage& showPage = {});

// What a check finds wrong in a field: its message box's title, text and
// style. The dialogs show it; the case files' reader names it in its error.
struct FieldFault {
  QString Title;
  QString Message;
  int Style;
};

// The bounds of the number check: 0, or a magnitude from 3E-38 to 3E+38.
// The fault of a number outside them; none within.
std::optional<FieldFault> NumberBoundsFault(double number);

// The check of a text field: at most maxLength characters (0: any). A
// longer text is reported (the bounds fault, the text kept, the page turned)
// and the check fails.
bool CheckTextLength(EntryField& field, int maxLength, const ShowPage& showPage = {});

// What a fault does to the text of its field.
enum class FaultText { Cleared, Kept };

// The fault steps on one field, in order: clear the text (FaultText::Cleared),
// highlight the field, turn its page, show the message and keep the answer,
// give the field the focus.
void ShowFieldError(EntryField& field, const QString& title, const QString& message, int style,
                    FaultText text, const ShowPage& showPage = {});

// The fault steps of a rule over several fields: nothing cleared, every
// field of the group highlighted (an empty group highlights nothing), the
// page turned, the message shown and answered, the focus given to focus
// (none when null).
void ShowGroupError(const std::vector<EntryField*>& group, const QString& title, const QString& message,
                    EntryField* focus, const ShowPage& showPage = {});

// What a refusal's message box says; it is an exclamation box.
struct Refusal {
  QString Title;
  QString Text;
};

// The refusals of a new name: one left empty, one stored already.
struct NewNameRefusals {
  Refusal Empty;
  Refusal Stored;
};

// Whether a name is stored, or nothing when the search failed (it has
// reported why).
using IsNameStored = std::function<std::optional<bool>(const QString&)>;

// The refusal of a new name that is empty or that isStored finds stored (not
// searched when empty): the box highlighted (a save-conflict dialog's box
// keeps the mark as the user types, so the highlight stays while the dialog
// is up), the refusal's message shown, the focus given to the box. A search
// that fails gives the box the focus and highlights nothing. Without
// isStored only an empty name is refused. Returns whether the name cannot be
// used: refused, or not searched.
bool RefuseNewName(const QString& name, EntryField& box, const NewNameRefusals& refusals,
                   const IsNameStored& isStored = {});

}  // namespace kestrin
