#pragma once
// Small builders for the controls of the chemical dialogs, placed in twips;
// buttons come from platform/Controls.h.

#include <QLabel>
#include <QString>

#include "platform/Controls.h"

class QLineEdit;
class QWidget;

namespace kestrin {

class EntryField;

// A label at left, top; sized to its caption when no width is given.
QLabel* MakeLabel(const QString& caption, QWidget* parent, int left, int top, int width = 0,
                  int height = 225);
// A right-aligned value label of a confirmation frame.
QLabel* MakeValueLabel(const QString& name, QWidget* parent, int left, int top, int width);
// A text box 285 twips high with its entry field.
QLineEdit* MakeEdit(const QString& name, QWidget* parent, int left, int top, int width = 975);
// The entry field of a box made by MakeEdit, or of a combo box given one.
EntryField& EntryOf(QWidget* edit);

}  // namespace kestrin
