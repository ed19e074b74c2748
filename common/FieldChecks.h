#pragma once
// The shared fault reporting of the input checks: the number check of one
// field, the fault steps on one field and on a group of fields, and the
// message that reports them. They touch only the fields and the message: the
// window that runs the checks records a fault (InputCheckRecord) once they
// return.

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

// The refusal of the new name typed in a save-conflict dialog: the box
// highlighted (its field keeps the mark as the user types, so the highlight
// stays while the dialog is up), the message shown, the focus given to the box.
void RefuseNewName(EntryField& box, const QString& title, const QString& message);

}  // namespace kestrin
