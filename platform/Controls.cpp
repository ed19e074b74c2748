/*
 * Creates the child widgets of forms and tab pages and gives them their fonts, object names and,
 * for the most part, a place in twips. A widget belongs to its Qt parent, so the returned pointers
 * are good only as long as that parent lives. Widgets put on a parent that is already visible stay
 * hidden until they are shown. Page grids and page labels come back unplaced, for the caller to
 * lay out. FitCaptionIntoLines, ContentsOf and UseWhitePage work on widgets that already exist, in
 * pixels where they measure.
 */
#include "platform/Controls.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

#include "platform/CommandButton.h"
#include "platform/Grid.h"
#include "platform/NumberEdit.h"
#include "platform/TextWrap.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

// Appends the index as given, with no shift to a base of 1: "box" and 3 give "box3". The singular
// is read as Latin-1.
QString RowName(const char* singular, int index) { return QLatin1String(singular) + QString::number(index); }

namespace {

// Shared by both kinds of label; as a template it hands back the caller's own type, so
// AddWholeTextLabel needs no cast. An empty name leaves the object name unset.
template <typename Label>
Label* PlaceLabel(Label* label, const QString& name, int left, int top, int width,
                  const LabelOptions& options) {
  if (!name.isEmpty()) label->setObjectName(name);
  // With QLabel's default of automatic detection, a text that looks like markup would be shown as
  // rich text.
  label->setTextFormat(Qt::PlainText);
  switch (options.Font) {
    case LabelFont::Dialog:
      label->setFont(DialogFont());
      break;
    case LabelFont::DialogBold:
      label->setFont(DialogFont(FontWeight::Bold));
      break;
    case LabelFont::NameBold:
      label->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, FontWeight::Bold));
      break;
    case LabelFont::ProgramName:
      label->setFont(VbFont(QStringLiteral("MS Sans Serif"), 24, FontWeight::Bold));
      break;
    // Setting no font lets the label follow its parent's font, later changes included.
    case LabelFont::Inherited:
      break;
  }
  label->setAlignment(options.Alignment);
  if (options.Wrap == LabelWrap::AtWords) label->setWordWrap(true);
  // kFitText is a marker, not a width: the label takes the size of its text and options.Height
  // goes unused. The size hint depends on font and wrapping, so this has to come after they are
  // set.
  if (width == kFitText) {
    MoveTwips(*label, {left, top});
    label->adjustSize();
  } else {
    PlaceTwips(*label, left, top, width, options.Height);
  }
  return label;
}

template <typename Box>
Box* PlaceBox(Box* box, const QString& name, int left, int top, int width) {
  box->setObjectName(name);
  box->setFont(DialogFont());
  PlaceTwips(*box, left, top, width, kBoxHeight);
  return box;
}

}  // namespace

QLabel* AddLabel(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                 const LabelOptions& options) {
  return PlaceLabel(new QLabel(text, &parent), name, left, top, width, options);
}

WholeTextLabel* AddWholeTextLabel(QWidget& parent, const QString& name, TextBreaks breaks, int left, int top,
                                  int width, const LabelOptions& options) {
  return PlaceLabel(new WholeTextLabel(&parent, breaks), name, left, top, width, options);
}

// Needs the label's final font and width, since both decide where the lines break. A caption that
// fits on one line leaves the label untouched.
void FitCaptionIntoLines(QLabel& label) {
  const int room = label.contentsRect().width() - 2 * label.margin();
  const QFontMetrics metrics = label.fontMetrics();
  if (metrics.horizontalAdvance(label.text()) <= room) return;
  // At blanks only: a unit such as "(L/kg)" stays whole on its line.
  const QStringList lines = WrapText(label.text(), room, [&](const QString& text) {
    return static_cast<double>(metrics.horizontalAdvance(text));
  });
  // The breaks become part of the label's text, so text() no longer returns the caption as it was
  // given.
  label.setText(lines.join(QLatin1Char('\n')));
  // The new text must be set first, as the size hint counts its lines. The width stays and the
  // height only grows: a label 20 pixels high whose lines need 32 becomes 32 high, while one that
  // needs 15 stays at 20.
  label.resize(label.width(), std::max(label.height(), label.sizeHint().height()));
}

QLineEdit* AddEntryBox(QWidget& parent, const QString& name, int left, int top, int width, FaultMark mark) {
  QLineEdit* box = PlaceBox(new QLineEdit(&parent), name, left, top, width);
  new EntryField(*box, mark);
  return box;
}

NumberEdit* AddNumberBox(QWidget& parent, const QString& name, int left, int top, int width) {
  NumberEdit* box = PlaceBox(new NumberEdit(&parent), name, left, top, width);
  new EntryField(*box);
  return box;
}

QGroupBox* AddFrame(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height, const FrameOptions& options) {
  auto* frame = new QGroupBox(caption, &parent);
  if (!name.isEmpty()) frame->setObjectName(name);
  switch (options.Font) {
    case FrameFont::DialogBold:
      frame->setFont(DialogFont(FontWeight::Bold));
      break;
    case FrameFont::Dialog:
      frame->setFont(DialogFont());
      break;
    case FrameFont::Large:
      frame->setFont(VbFont(QStringLiteral("MS Sans Serif"), 12, FontWeight::Bold));
      break;
    case FrameFont::Inherited:
      break;
  }
  PlaceTwips(*frame, left, top, width, height);
  return frame;
}

// The rectangle, in the holder's own coordinates, that is free for child widgets: for a group box
// what its style leaves inside frame and title, for another widget its whole area.
QRect ContentsOf(const QWidget& holder) {
  const auto* group = qobject_cast<const QGroupBox*>(&holder);
  if (group == nullptr) return holder.rect();
  // The options QGroupBox paints itself with (its own filling of them is
  // not public).
  QStyleOptionGroupBox option;
  // Copies the widget's rectangle, font metrics and state, from which the style computes its
  // answer; without them the rectangle would be empty.
  option.initFrom(group);
  option.text = group->title();
  option.lineWidth = 1;
  option.textAlignment = group->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame;
  // Title and check box can take room from the contents, so they are named only when the group box
  // has them.
  if (!group->title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
  if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (group->isFlat()) option.features |= QStyleOptionFrame::Flat;
  return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, group);
}

QPushButton* AddButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, const ButtonOptions& options) {
  // Both kinds are handled as a QPushButton from here on; the wrapping lives in CommandButton's
  // own painting.
  QPushButton* button = options.Caption == ButtonCaption::Wrapped ? new CommandButton(caption, &parent)
                                                                  : new QPushButton(caption, &parent);
  button->setObjectName(name);
  switch (options.Font) {
    case ButtonFont::DialogBold:
      button->setFont(DialogFont(FontWeight::Bold));
      break;
    case ButtonFont::Dialog:
      button->setFont(DialogFont());
      break;
    case ButtonFont::NameBold:
      button->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, FontWeight::Bold));
      break;
  }
  PlaceTwips(*button, left, top, width, options.Height);
  return button;
}

DialogButtons AddDialogButtons(QWidget& parent, const DialogButtonsSetup& setup) {
  // Only the caption kind is passed on; font and height keep the defaults of ButtonOptions.
  const ButtonOptions options{.Caption = setup.Caption};
  DialogButtons buttons;
  buttons.First =
      AddButton(parent, setup.FirstName, setup.FirstCaption, setup.Lefts[0], setup.Top, setup.Width, options);
  // Cancel and Help have fixed object names, unlike the first button, so a lookup by name is
  // unambiguous only with one such row under a parent.
  buttons.Cancel = AddButton(parent, QStringLiteral("cancelButton"), QStringLiteral("&Cancel"),
                             setup.Lefts[1], setup.Top, setup.Width, options);
  buttons.Help = AddButton(parent, QStringLiteral("helpButton"), QStringLiteral("&Help"), setup.Lefts[2],
                           setup.Top, setup.Width, options);
  return buttons;
}

// The label starts with neither text nor pixmap; its size is fixed here and does not follow a
// picture set later.
QLabel* AddPicture(QWidget& parent, const QString& name, int left, int top, int width, int height) {
  auto* picture = new QLabel(&parent);
  picture->setObjectName(name);
  PlaceTwips(*picture, left, top, width, height);
  return picture;
}

TitleBand* AddTitleBand(QWidget& parent, const QString& caption, int left, int top, int width) {
  auto* band = new TitleBand(caption, &parent);
  band->setObjectName(QStringLiteral("titleBand"));
  PlaceTwips(*band, left, top, width, kLabelHeight);
  return band;
}

QTabWidget* AddTabs(QWidget& parent, const QString& name, int left, int top, int width, int height) {
  auto* tabs = new QTabWidget(&parent);
  tabs->setObjectName(name);
  tabs->setFont(DialogFont());
  PlaceTwips(*tabs, left, top, width, height);
  return tabs;
}

QWidget* AddTabPage(QTabWidget& tabs, const QString& caption) {
  // Made without a parent because addTab reparents the page, after which the tab widget owns it.
  // Tabs stand in the order of the calls.
  auto* page = new QWidget;
  page->setFont(DialogFont());
  tabs.addTab(page, caption);
  return page;
}

Grid* AddPageGrid(QWidget& page, const QString& name) {
  auto* grid = new Grid(&page);
  grid->setObjectName(name);
  return grid;
}

QLabel* AddPageLabel(QWidget& page, const QString& name, Qt::Alignment alignment) {
  auto* label = new QLabel(&page);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  // Callers pass the horizontal part only: a vertical flag would be combined with AlignTop and
  // conflict with it.
  label->setAlignment(alignment | Qt::AlignTop);
  return label;
}

// Radio buttons under the same parent exclude one another by Qt's default, so each independent
// choice needs a parent of its own, such as a frame.
QRadioButton* AddOptionButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                              int width, int height, OptionFont font) {
  auto* option = new QRadioButton(caption, &parent);
  option->setObjectName(name);
  if (font == OptionFont::Dialog) option->setFont(DialogFont());
  PlaceTwips(*option, left, top, width, height);
  return option;
}

QCheckBox* AddCheckBox(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, int height) {
  auto* box = new QCheckBox(caption, &parent);
  box->setObjectName(name);
  box->setFont(DialogFont());
  PlaceTwips(*box, left, top, width, height);
  return box;
}

void UseWhitePage(QWidget& page) {
  page.setFont(DialogFont());
  // Changing a copy of the page's palette keeps its other colours.
  QPalette white = page.palette();
  white.setColor(QPalette::Window, VbColor(0xFFFFFF));
  page.setPalette(white);
  // A child widget does not paint its Window colour by default; without this the parent's
  // background would show through.
  page.setAutoFillBackground(true);
}

}  // namespace kestrin
