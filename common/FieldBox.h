#pragma once
// The entry box of a field, by its kind: a number box for a number, which
// shows out of focus a form of its number that fits, and a plain text box
// for a text, which shows its text as it stands.

#include <QLineEdit>
#include <QString>

#include "common/RecordFieldTable.h"
#include "platform/Controls.h"
#include "platform/NumberEdit.h"

namespace kestrin {

inline QLineEdit* AddFieldBox(QWidget& parent, FieldKind kind, const QString& name, int left, int top,
                              int width) {
  switch (kind) {
    case FieldKind::Number:
      return AddNumberBox(parent, name, left, top, width);
    case FieldKind::Text:
      return AddEntryBox(parent, name, left, top, width);
  }
  StopAtValueOfNoCase("FieldKind", static_cast<int>(kind));
}

}  // namespace kestrin
