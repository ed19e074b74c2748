#pragma once
// The common controls of the dialogs, placed in twips, named so that the
// windows and their tests find them, in the dialog font unless told
// otherwise.

#include <QString>
#include <Qt>

#include "platform/EntryField.h"
#include "platform/Fonts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kestrin {

class NumberEdit;
class WholeTextLabel;
enum class TextBreaks;

inline constexpr int kLabelHeight = 255;
// The height of the chemical dialogs' captions and values.
inline constexpr int kShortLabelHeight = 225;
inline constexpr int kBoxHeight = 285;
inline constexpr int kButtonHeight = 375;

// The object name of element index of a row of widgets: "halfLifeEdit3".
QString RowName(const char* singular, int index);

// The font a label is drawn in.
enum class LabelFont {
  Dialog,
  DialogBold,
  // The font of the widget it is placed on, which it follows when that
  // widget's font is set later.
  Inherited,
};

// The width of a label sized to its text, in the font it has when it is
// made.
inline constexpr int kFitText = 0;

struct LabelOptions {
  LabelFont Font = LabelFont::Dialog;
  int Height = kLabelHeight;  // of a label given a width
  Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A plain-text label; name may be empty.
QLabel* AddLabel(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                 const LabelOptions& options = {});
// A plain-text label that shows a text whole: a name on more lines, growing
// its window downward, or a number on one line, widening its row.
WholeTextLabel* AddWholeTextLabel(QWidget& parent, const QString& name, TextBreaks breaks, int left, int top,
                                  int width, const LabelOptions& options = {});
// A text box 285 twips high in the dialog font, with its entry field.
QLineEdit* AddEntryBox(QWidget& parent, const QString& name, int left, int top, int width = 975,
                       FaultMark mark = FaultMark::ClearedByChange);
// A box for a number, 285 twips high in the dialog font, with its entry
// field: out of focus it shows its number in a form that fits.
NumberEdit* AddNumberBox(QWidget& parent, const QString& name, int left, int top, int width = 975);
// A frame whose caption is bold in the dialog font; what it holds is drawn in
// the plain dialog font but for a label that inherits its font.
QGroupBox* AddFrame(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height);
// A button 375 twips high in the dialog font, bold as the dialogs' OK,
// Cancel and Help are unless told otherwise.
QPushButton* AddButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, FontWeight weight = FontWeight::Bold);
QCheckBox* AddCheckBox(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, int height);

// A window in the dialog font on a white ground, as the diagram and the
// printed pages are.
void UseWhitePage(QWidget& page);

}  // namespace kestrin
