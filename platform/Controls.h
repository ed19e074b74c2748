#pragma once
// The common controls of the dialogs, placed in twips, named so that the
// windows and their tests find them, in the dialog font unless told
// otherwise.

#include <QRect>
#include <QString>
#include <Qt>
#include <array>

#include "platform/EntryField.h"
#include "platform/Fonts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace kestrin {

class Grid;
class NumberEdit;
class TitleBand;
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
  // 9.75-point bold, the font of the name an output window shows and of the
  // program's description on the about box and the splash screen.
  NameBold,
  // 24-point bold, the program's name on the about box and the splash screen.
  ProgramName,
  // The font of the widget it is placed on, which it follows when that
  // widget's font is set later.
  Inherited,
};

// The width of a label sized to its text, in the font it has when it is
// made.
inline constexpr int kFitText = 0;

// How a label shows a text wider than itself.
enum class LabelWrap {
  // On the lines its own line breaks make, cut at the label's edge.
  None,
  // Wrapped at blanks onto more lines, as a note or a message is.
  AtWords,
};

struct LabelOptions {
  LabelFont Font = LabelFont::Dialog;
  int Height = kLabelHeight;  // of a label given a width
  Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
  LabelWrap Wrap = LabelWrap::None;
};

// A plain-text label; name may be empty.
QLabel* AddLabel(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                 const LabelOptions& options = {});
// A plain-text label that shows a text whole: a name on more lines, growing
// its window downward, or a number on one line, widening its row.
WholeTextLabel* AddWholeTextLabel(QWidget& parent, const QString& name, TextBreaks breaks, int left, int top,
                                  int width, const LabelOptions& options = {});
// Breaks a caption wider than its label into lines at its blanks (a word
// wider than the label by itself at the letter), the label growing downward
// by the lines it needs, so that no caption is cut; a caption that fits
// keeps its one line and its label its size. Called once the label has its
// font.
void FitCaptionIntoLines(QLabel& label);
// A text box 285 twips high in the dialog font, with its entry field.
QLineEdit* AddEntryBox(QWidget& parent, const QString& name, int left, int top, int width = 975,
                       FaultMark mark = FaultMark::ClearedByChange);
// A box for a number, 285 twips high in the dialog font, with its entry
// field: out of focus it shows its number in a form that fits.
NumberEdit* AddNumberBox(QWidget& parent, const QString& name, int left, int top, int width = 975);

// The font of a frame's caption, which what the frame holds is drawn in but
// for the controls given a font of their own.
enum class FrameFont {
  DialogBold,
  Dialog,
  // 12-point bold, the main window's model groups.
  Large,
  // The font of the widget it is placed on, which it follows when that
  // widget's font is set later.
  Inherited,
};

struct FrameOptions {
  FrameFont Font = FrameFont::DialogBold;
};

// A frame; its caption may be empty.
QGroupBox* AddFrame(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height, const FrameOptions& options = {});

// Where a holder's widgets may stand: a frame's inside, within its line and
// below its title, as the style draws them; any other holder's whole
// rectangle.
QRect ContentsOf(const QWidget& holder);

// How a button shows a caption wider than itself.
enum class ButtonCaption {
  OneLine,
  // Wrapped at blanks onto more lines, centred (CommandButton).
  Wrapped,
};

// The font of a button's caption, named as a label's font of the same size.
enum class ButtonFont {
  DialogBold,
  Dialog,
  // 9.75-point bold, the about box's Close.
  NameBold,
};

struct ButtonOptions {
  ButtonFont Font = ButtonFont::DialogBold;
  int Height = kButtonHeight;
  ButtonCaption Caption = ButtonCaption::OneLine;
};

// A button in the dialog font, bold as the dialogs' OK, Cancel and Help are
// unless told otherwise.
QPushButton* AddButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, const ButtonOptions& options = {});

// Where a dialog's row of its first button (OK or the dialog's own command),
// Cancel and Help stands; each button is 375 twips high.
struct DialogButtonsSetup {
  std::array<int, 3> Lefts = {};  // of the first button, Cancel and Help
  int Top = 0;
  int Width = 975;
  QString FirstName = QStringLiteral("okButton");
  QString FirstCaption = QStringLiteral("O&K");  // empty when the dialog sets it later
  ButtonCaption Caption = ButtonCaption::OneLine;
};

struct DialogButtons {
  QPushButton* First = nullptr;
  QPushButton* Cancel = nullptr;  // "cancelButton"
  QPushButton* Help = nullptr;    // "helpButton"
};

// The row of the first button, Cancel and Help, in this order of Tab.
DialogButtons AddDialogButtons(QWidget& parent, const DialogButtonsSetup& setup);

// The font of an option button: the dialog font, or the font of the group
// it is placed in, which it follows when that group's font is set later.
enum class OptionFont { Dialog, Inherited };

// An option button of a group, the one of its options that is chosen.
QRadioButton* AddOptionButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                              int width, int height, OptionFont font = OptionFont::Inherited);

QCheckBox* AddCheckBox(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, int height);

// A picture box, named, empty until its picture is set.
QLabel* AddPicture(QWidget& parent, const QString& name, int left, int top, int width, int height);

// The window's title band "titleBand", 255 twips high.
TitleBand* AddTitleBand(QWidget& parent, const QString& caption, int left, int top, int width);

// Tabs in the dialog font, without pages until AddTabPage adds them.
QTabWidget* AddTabs(QWidget& parent, const QString& name, int left, int top, int width, int height);
// A page of the tabs in the dialog font, after the pages they already have;
// its controls are placed on it in twips.
QWidget* AddTabPage(QTabWidget& tabs, const QString& caption);

// A control made on a tabbed page, which then places it: a grid without
// cells, which its loader sets up, and a plain-text label with its text at
// the top in the page's font.
Grid* AddPageGrid(QWidget& page, const QString& name);
QLabel* AddPageLabel(QWidget& page, const QString& name, Qt::Alignment alignment = Qt::AlignLeft);

// A window in the dialog font on a white ground, as the diagram and the
// printed pages are.
void UseWhitePage(QWidget& page);

}  // namespace kestrin
