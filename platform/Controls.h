#pragma once
// The common controls of the dialogs, placed in twips, named so that the
// windows and their tests find them, in the dialog font.

#include <QString>
#include <Qt>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kestrin {

class NumberEdit;
class WholeTextLabel;

inline constexpr int kLabelHeight = 255;
inline constexpr int kBoxHeight = 285;
inline constexpr int kButtonHeight = 375;
// The height of a value label (AddValueLabel).
inline constexpr int kValueLabelHeight = 225;

// The object name of element index of a row of widgets: "halfLifeEdit3".
QString RowName(const char* singular, int index);

// A plain-text label in the font of its window, sized to its text when no
// width is given; name may be empty.
QLabel* AddCaption(QWidget& parent, const QString& name, const QString& text, int left, int top,
                   int width = 0, int height = 225);
// A right-aligned label that shows a value whole, in the font of its
// window, growing its window downward.
WholeTextLabel* AddValueLabel(QWidget& parent, const QString& name, int left, int top, int width);
// A text box 285 twips high with its entry field, in the font of its window.
QLineEdit* AddEntryBox(QWidget& parent, const QString& name, int left, int top, int width = 975);
// A box for a number, 285 twips high with its entry field, in the dialog
// font: out of focus it shows its number in a form that fits.
NumberEdit* AddNumberBox(QWidget& parent, const QString& name, int left, int top, int width = 975);

// A plain-text label in the dialog font; name may be empty.
QLabel* AddLabel(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                 int height = kLabelHeight, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A plain-text label that shows a name whole, growing its window downward.
WholeTextLabel* AddWholeTextLabel(QWidget& parent, const QString& name, int left, int top, int width,
                                  int height, Qt::Alignment alignment);
QLineEdit* AddBox(QWidget& parent, const QString& name, int left, int top, int width,
                  int height = kBoxHeight);
// A frame whose caption is bold; what it holds keeps the plain dialog font.
QGroupBox* AddFrame(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height);
QPushButton* AddButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, int height, bool bold);
QCheckBox* AddCheckBox(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, int height);

// A window in the dialog font on a white ground, as the diagram and the
// printed pages are.
void UseWhitePage(QWidget& page);

}  // namespace kestrin
