#pragma once
// Small builders for the controls of the chemical dialogs, placed in twips.

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kestrin {

class EntryField;

// A label at left, top; sized to its caption when no width is given.
QLabel* MakeLabel(const QString& caption, QWidget* parent, int left, int top, int width = 0,
                  int height = 225);
// A right-aligned value label of a confirmation frame.
QLabel* MakeValueLabel(const QString& name, QWidget* parent, int left, int top, int width);
// A text box 285 twips high with its entry field.
QLineEdit* MakeBox(const QString& name, QWidget* parent, int left, int top, int width = 975);
// A button 375 twips high.
QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent, int left, int top,
                        int width, bool bold);
// The name of an element of a control array: "txtHL(3)".
QString Indexed(const char* name, int index);
// The entry field of a box made by MakeBox, or of a combo box given one.
EntryField& EntryOf(QWidget* box);

}  // namespace kestrin
