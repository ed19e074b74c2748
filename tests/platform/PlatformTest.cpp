// The platform layer's own behaviour: colours and twips, entry fields and
// title bands, the dialog frame's keys, and the test doubles that the window
// tests rely on.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/EntryField.h"
#include "platform/FileDialog.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/NumberEdit.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include "platform/Screen.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {
namespace {

// The lowest byte is red and the highest blue, the reverse of the order in an HTML colour:
// 0x404000 has 0x00 red, 0x40 green and 0x40 blue, so QColor(0, 64, 64). The three values together
// tell each byte's place apart.
TEST(Twips, ColoursAreWrittenBlueGreenRed) {
  EXPECT_EQ(VbColor(0x404000), QColor(0, 64, 64));
  EXPECT_EQ(VbColor(0xC0C000), QColor(0, 192, 192));
  EXPECT_EQ(VbColor(0x0000FF), QColor(255, 0, 0));
}

// A pixel is 15 twips and the quotient is rounded to the nearest whole one, not cut off: 7 / 15 is
// 0.47 and gives 0, 8 / 15 is 0.53 and gives 1. A rectangle has its left, top, width and height
// converted the same way, so 4395 wide is 293 pixels.
TEST(Twips, FifteenToThePixelRounded) {
  EXPECT_EQ(Twips(1935), 129);
  EXPECT_EQ(Twips(7), 0);
  EXPECT_EQ(Twips(8), 1);
  EXPECT_EQ(Twips(-15), -1);
  EXPECT_EQ(TwipsRect(360, 720, 4395, 195), QRect(24, 48, 293, 13));
}

// The mark is set twice because each way of changing the text has to clear it by itself: first the
// program's SetText, then a key typed by the user.
TEST(EntryField, EveryChangeOfTheTextRestoresTheNormalBackground) {
  QLineEdit edit;
  EntryField field(edit);
  int changes = 0;
  QObject::connect(&field, &EntryField::Changed, [&] { ++changes; });

  field.SetFault();
  EXPECT_TRUE(field.IsFault());
  EXPECT_EQ(field.BackColor(), QColor(0, 192, 192));
  field.SetText(QStringLiteral("12"));
  EXPECT_FALSE(field.IsFault());
  // The normal background is compared with the application's palette rather than with a fixed
  // colour, so the test holds under whatever style the run uses.
  EXPECT_EQ(field.BackColor(), QApplication::palette().color(QPalette::Base));

  field.SetFault();
  // SetText left the cursor at the end of "12", so the typed 3 is appended and the text becomes
  // "123".
  QTest::keyClicks(&edit, QStringLiteral("3"));
  EXPECT_FALSE(field.IsFault());
  EXPECT_EQ(field.Text(), QStringLiteral("123"));
  // One change comes from SetText and one from the key. The two SetFault calls recolour the box
  // but leave its text alone, so they must not be sent as changes.
  EXPECT_EQ(changes, 2);
}

// Every entry box of the helpers has its field; only a box made to keep its
// mark (a new name a save-conflict dialog refused) stays marked as it is typed in.
TEST(EntryField, EveryEntryBoxHasItsFieldThatClearsItsMarkUnlessToldToKeepIt) {
  QWidget form;
  const struct {
    QLineEdit* Box;
    bool MarkedAfterTyping;
  } cases[] = {
      {AddEntryBox(form, QStringLiteral("nameEdit"), 0, 0), false},
      {AddEntryBox(form, QStringLiteral("newNameEdit"), 0, 400, 975, FaultMark::KeptOnChange), true},
      {AddNumberBox(form, QStringLiteral("numberEdit"), 0, 800), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Box->objectName().toStdString());
    // EntryOf looks up the field that the helper made together with the box; the test makes none
    // of its own here, which is what shows that the helpers do.
    EntryField& field = EntryOf(c.Box);
    field.SetFault();
    QTest::keyClicks(c.Box, QStringLiteral("7"));
    EXPECT_EQ(field.Text(), QStringLiteral("7"));
    EXPECT_EQ(field.IsFault(), c.MarkedAfterTyping);
  }
}

// The field is built on the combo box itself, and "Xylene" is not among its items: a text outside
// the list has to be taken as it is and clear the mark like any other change.
TEST(EntryField, EditableComboBoxBehavesAsABox) {
  QComboBox combo;
  combo.setEditable(true);
  combo.addItems({QStringLiteral("Benzene"), QStringLiteral("Toluene")});
  EntryField field(combo);
  field.SetFault();
  field.SetText(QStringLiteral("Xylene"));
  EXPECT_EQ(field.Text(), QStringLiteral("Xylene"));
  EXPECT_FALSE(field.IsFault());
}

// A field holds one line: a line break that comes in, with a text the program
// sets or a paste into the middle of the text, is one blank, as the box draws
// it; the cursor stands after what was pasted, and each change is sent once,
// with its blanks.
TEST(EntryField, ALineBreakThatComesInIsOneBlank) {
  QWidget form;
  auto* combo = new QComboBox(&form);
  // An EntryField works on the line edit inside a combo box, which exists only once the box is
  // editable, so this comes before the field is made.
  combo->setEditable(true);
  auto* comboField = new EntryField(*combo);
  const std::pair<QLineEdit*, EntryField*> boxes[] = {
      {AddEntryBox(form, QStringLiteral("nameEdit"), 0, 0), nullptr},
      {AddNumberBox(form, QStringLiteral("numberEdit"), 0, 400), nullptr},
      {combo->lineEdit(), comboField},
  };
  for (const auto& [box, comboBoxField] : boxes) {
    SCOPED_TRACE(box->objectName().toStdString());
    // The boxes of the helpers have their field already; the combo box was made by hand, so its
    // field travels beside it in the table.
    EntryField& field = comboBoxField != nullptr ? *comboBoxField : EntryOf(box);
    QStringList changes;
    const auto connection = QObject::connect(&field, &EntryField::Changed, [&] { changes << field.Text(); });
    // The pair \r\n counts as one break and the closing \n as another, so the text is "Lake shore
    // " with one blank in the middle and one at its end.
    field.SetText(QStringLiteral("Lake\r\nshore\n"));
    EXPECT_EQ(field.Text(), QStringLiteral("Lake shore "));

    box->setFocus();
    // Position 4 is right after "Lake", before the blank that the first line break became, so the
    // paste lands inside the text and not at its end.
    box->setCursorPosition(4);
    QApplication::clipboard()->setText(QStringLiteral("\r\nside\r"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The clipboard's "\r\nside\r" comes in as " side ". Its last blank and the one already before
    // "shore" both stay, hence two blanks there: breaks are replaced, but runs of blanks are not
    // merged.
    EXPECT_EQ(field.Text(), QStringLiteral("Lake side  shore "));
    // Six characters were pasted at position 4, so the cursor stands at 10. Counting the \r\n as
    // two characters would put it at 11.
    EXPECT_EQ(box->cursorPosition(), 10);
    // Exactly one entry for each action: a second signal for the raw text, before its breaks were
    // replaced, would show up here as an extra entry.
    EXPECT_EQ(changes, (QStringList{"Lake shore ", "Lake side  shore "}));
    // The handler refers to this round's list and field, while the box lives on in the form.
    // Cutting the connection keeps a later change from writing to a list that is gone.
    QObject::disconnect(connection);
  }
}

// The row of a dialog's first button, Cancel and Help: each named and
// captioned as the dialogs' tests and access keys expect, at its own left,
// the three in this order of Tab, and wrapping its caption when told to.
// A caption that fits keeps its label as made; a wider one breaks at its
// blanks, never inside "(L/kg)", into lines that each fit, its label grown
// to hold them.
TEST(Controls, ACaptionTooWideForItsLabelBreaksIntoLinesAtItsBlanks) {
  QWidget parent;
  const QString caption = QStringLiteral("Dissolved Org. Carbon-Water  (L/kg) in fresh water");
  QLabel* fits = AddLabel(parent, QString(), QStringLiteral("Air-Water"), 240, 0, 2625, {.Height = 225});
  QLabel* wide = AddLabel(parent, QString(), caption, 240, 480, 2625, {.Height = 225});
  // Both geometries are taken before the fitting, since the call changes the label in place: the
  // short caption must leave its label untouched, the long one may change only the height.
  const QRect fitsBefore = fits->geometry();
  const QRect wideBefore = wide->geometry();
  FitCaptionIntoLines(*fits);
  FitCaptionIntoLines(*wide);
  EXPECT_EQ(fits->geometry(), fitsBefore);
  EXPECT_EQ(fits->text(), QStringLiteral("Air-Water"));

  const QStringList lines = wide->text().split(QLatin1Char('\n'));
  // An ASSERT, as the checks below would say nothing about breaking if the caption had stayed on
  // one line.
  ASSERT_GT(lines.size(), 1);
  // The caption has two blanks before "(L/kg)", and a break may fall on them, so both sides are
  // simplified to single blanks before they are compared. A lost or split word would still differ.
  EXPECT_EQ(lines.join(QLatin1Char(' ')).simplified(), caption.simplified()) << "broken at blanks only";
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const QString& line) { return line.contains(QStringLiteral("(L/kg)")); }));
  // Each line is measured in the label's own font, in pixels, against the width that the label
  // must keep.
  for (const QString& line : lines)
    EXPECT_LE(wide->fontMetrics().horizontalAdvance(line), wide->width()) << line.toStdString();
  EXPECT_EQ(wide->geometry().topLeft(), wideBefore.topLeft());
  EXPECT_EQ(wide->width(), wideBefore.width());
  EXPECT_GE(wide->height(), wide->fontMetrics().lineSpacing() * static_cast<int>(lines.size()));
}

// Runs once with plain buttons and once with wrapping ones, since names, captions, places, font
// and Tab order must be the same for both; only the class of the button may differ.
TEST(Controls, TheRowOfADialogsButtons) {
  for (const ButtonCaption caption : {ButtonCaption::OneLine, ButtonCaption::Wrapped}) {
    QDialog dialog;
    // Lefts are given in the order first button, Cancel, Help, and top and width are shared: in
    // pixels the three stand at 176, 256 and 337, each 73 wide.
    const DialogButtons row = AddDialogButtons(dialog, {.Lefts = {2640, 3840, 5055},
                                                        .Top = 5040,
                                                        .Width = 1095,
                                                        .FirstName = QStringLiteral("printButton"),
                                                        .FirstCaption = QStringLiteral("&Print"),
                                                        .Caption = caption});
    const std::tuple<QPushButton*, const char*, const char*, int> expected[] = {
        {row.First, "printButton", "&Print", 2640},
        {row.Cancel, "cancelButton", "&Cancel", 3840},
        {row.Help, "helpButton", "&Help", 5055}};
    for (const auto& [button, name, text, left] : expected) {
      SCOPED_TRACE(name);
      // Stops the test here, as the lines below use the pointer.
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->objectName(), QLatin1String(name));
      EXPECT_EQ(button->text(), QLatin1String(text));
      EXPECT_EQ(button->geometry(), QRect(Twips(left), Twips(5040), Twips(1095), Twips(kButtonHeight)));
      EXPECT_EQ(button->font(), DialogFont(FontWeight::Bold));
      // A wrapping caption needs a CommandButton. The cast gives null for a plain QPushButton, so
      // the two sides agree only if the class follows the caption asked for.
      EXPECT_EQ(qobject_cast<CommandButton*>(button) != nullptr, caption == ButtonCaption::Wrapped);
    }
    // The focus chain is what Tab follows, so it is compared directly instead of sending keys,
    // which would need a shown and active window.
    EXPECT_EQ(row.First->nextInFocusChain(), row.Cancel);
    EXPECT_EQ(row.Cancel->nextInFocusChain(), row.Help);
  }
}

// A frame's caption, a button and a label take the font they are given (a
// frame told so its window's), and a button its height.
TEST(Controls, FontsAndHeightsAsGiven) {
  QWidget window;
  // A font unlike the dialog font, so that a control that inherits its window's font can be told
  // from one that was given the dialog font.
  window.setFont(VbFont(QStringLiteral("Times New Roman"), 12));
  const QFont nameBold = VbFont(QStringLiteral("MS Sans Serif"), 9.75, FontWeight::Bold);
  const std::pair<FrameFont, QFont> frames[] = {
      {FrameFont::DialogBold, DialogFont(FontWeight::Bold)},
      {FrameFont::Dialog, DialogFont()},
      {FrameFont::Large, VbFont(QStringLiteral("MS Sans Serif"), 12, FontWeight::Bold)},
      {FrameFont::Inherited, window.font()}};
  for (const auto& [font, expected] : frames)
    EXPECT_EQ(AddFrame(window, QString(), QStringLiteral("Frame"), 0, 0, 900, 900, {.Font = font})->font(),
              expected);

  // Each button is also given a height of 495 twips, or 33 pixels, to show that the height passed
  // in reaches the geometry whatever the font.
  const std::pair<ButtonFont, QFont> buttons[] = {{ButtonFont::DialogBold, DialogFont(FontWeight::Bold)},
                                                  {ButtonFont::Dialog, DialogFont()},
                                                  {ButtonFont::NameBold, nameBold}};
  for (const auto& [font, expected] : buttons) {
    const QPushButton* button = AddButton(window, QStringLiteral("toolButton"), QStringLiteral("Display"),
                                          360, 360, 1335, {.Font = font, .Height = 495});
    EXPECT_EQ(button->font(), expected);
    EXPECT_EQ(button->geometry(), QRect(Twips(360), Twips(360), Twips(1335), Twips(495)));
  }

  const std::pair<LabelFont, QFont> labels[] = {
      {LabelFont::Dialog, DialogFont()},
      {LabelFont::DialogBold, DialogFont(FontWeight::Bold)},
      {LabelFont::NameBold, nameBold},
      {LabelFont::ProgramName, VbFont(QStringLiteral("MS Sans Serif"), 24, FontWeight::Bold)}};
  for (const auto& [font, expected] : labels)
    EXPECT_EQ(AddLabel(window, QStringLiteral("nameLabel"), QString(), 0, 0, 900, {.Font = font})->font(),
              expected);

  // As with the frames, Inherited must give the window's Times New Roman and Dialog must withstand
  // it.
  const std::pair<OptionFont, QFont> options[] = {{OptionFont::Dialog, DialogFont()},
                                                  {OptionFont::Inherited, window.font()}};
  for (const auto& [font, expected] : options) {
    const QRadioButton* option = AddOptionButton(window, QStringLiteral("typeOption1"),
                                                 QStringLiteral("Type &1"), 1080, 240, 900, 255, font);
    EXPECT_EQ(option->font(), expected);
    EXPECT_EQ(option->objectName(), QStringLiteral("typeOption1"));
    EXPECT_EQ(option->geometry(), QRect(Twips(1080), Twips(240), Twips(900), Twips(255)));
  }
}

// Only a label told to wrap breaks a text wider than itself onto more lines.
TEST(Controls, ALabelWrapsOnlyWhenTold) {
  for (const LabelWrap wrap : {LabelWrap::None, LabelWrap::AtWords}) {
    QWidget window;
    const QLabel* label =
        AddLabel(window, QStringLiteral("noteLabel"),
                 QStringLiteral("Density of fish refers to the mass of fish / volume of fish"), 0, 0, 1200,
                 {.Height = 1680, .Wrap = wrap});
    // The property is checked both ways round: a label made without the request must have word
    // wrap off, or a long caption would silently take more lines.
    EXPECT_EQ(label->wordWrap(), wrap == LabelWrap::AtWords);
  }
}

// Tabs keep their pages in the order they were added, the tabs and each page
// in the dialog font whatever the font around them.
TEST(Controls, TabsAndTheirPages) {
  const QFont other = VbFont(QStringLiteral("Times New Roman"), 12);
  QWidget window;
  window.setFont(other);
  QTabWidget* tabs = AddTabs(window, QStringLiteral("propertyTabs"), 210, 1590, 8685, 4575);
  EXPECT_EQ(tabs->objectName(), QStringLiteral("propertyTabs"));
  EXPECT_EQ(tabs->geometry(), QRect(Twips(210), Twips(1590), Twips(8685), Twips(4575)));
  EXPECT_EQ(tabs->font(), DialogFont());
  // The tabs have passed their own font check by now. Giving them another font means a page that
  // merely inherited would show Times New Roman, so the last check proves that AddTabPage sets the
  // font itself.
  tabs->setFont(other);
  const QWidget* volumes = AddTabPage(*tabs, QStringLiteral("Volumes"));
  const QWidget* densities = AddTabPage(*tabs, QStringLiteral("Densities"));
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->widget(0), volumes);
  EXPECT_EQ(tabs->widget(1), densities);
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Densities"));
  EXPECT_EQ(densities->font(), DialogFont());
}

// Grey is a state that can be left again: SetNormal must bring back the very colour the band was
// made with, and IsGrey must follow both switches.
TEST(TitleBand, GreyAndNormalColours) {
  QWidget form;
  TitleBand band(QStringLiteral("Band"), &form);
  EXPECT_EQ(band.BackColor(), QColor(0, 64, 64));
  band.SetGrey();
  EXPECT_EQ(band.BackColor(), QColor(128, 128, 128));
  EXPECT_TRUE(band.IsGrey());
  band.SetNormal();
  EXPECT_FALSE(band.IsGrey());
  EXPECT_EQ(band.BackColor(), QColor(0, 64, 64));
}

// A dialog with an OK (the default button) and a Cancel, or OK as its only
// way out, or neither, counting clicks.
enum class WayOut { Cancel, OkOnly, None };

// The dialog owns the three controls, and the click handlers write to the counters of this object.
// It is shown at the end of the constructor because the tests close it through windowHandle(),
// which is null until the window has been created.
struct ChromedDialog {
  explicit ChromedDialog(WayOut wayOut) {
    ok = new QPushButton(QStringLiteral("O&K"), &dialog);
    other = new QPushButton(QStringLiteral("&Help"), &dialog);
    edit = new QLineEdit(&dialog);
    QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
    QObject::connect(other, &QPushButton::clicked, [this] { ++others; });
    // 3000 by 1500 twips is 200 by 100 pixels. OK is the default button in every variant; what
    // differs is only the way out, and None leaves both Cancel and CloseButton unset.
    DialogChrome chrome{.WidthTwips = 3000, .HeightTwips = 1500, .DefaultButton = ok};
    if (wayOut == WayOut::Cancel) chrome.Cancel = [this] { ++cancels; };
    if (wayOut == WayOut::OkOnly) chrome.CloseButton = ok;
    ApplyDialogChrome(dialog, chrome);
    dialog.show();
  }
  QDialog dialog;
  QPushButton* ok;
  QPushButton* other;
  QLineEdit* edit;
  int oks = 0, others = 0, cancels = 0;
};

TEST(DialogChrome, EscAndTheWindowCloseRunTheCancelHandler) {
  ChromedDialog d(WayOut::Cancel);
  EXPECT_EQ(d.dialog.size(), QSize(200, 100));
  // The key goes to the edit, not to the dialog, so it has to find its way up from the focused
  // control as it does for a user.
  QTest::keyClick(d.edit, Qt::Key_Escape);
  EXPECT_EQ(d.cancels, 1);
  d.dialog.windowHandle()->close();  // as the window manager closes it
  EXPECT_EQ(d.cancels, 2);
  EXPECT_TRUE(d.dialog.isVisible()) << "the handler, not the frame, decides whether to hide";
}

TEST(DialogChrome, EscAndTheWindowClosePressTheOnlyWayOut) {
  ChromedDialog d(WayOut::OkOnly);
  QTest::keyClick(d.edit, Qt::Key_Escape);
  EXPECT_EQ(d.oks, 1);
  d.dialog.windowHandle()->close();
  EXPECT_EQ(d.oks, 2);
  d.ok->setEnabled(false);  // a disabled button is not pressed
  QTest::keyClick(d.edit, Qt::Key_Escape);
  EXPECT_EQ(d.oks, 2);
  // OK's own click is the way out here, so neither the Help button nor a Cancel handler may have
  // had a part in it.
  EXPECT_EQ(d.cancels + d.others, 0);
}

TEST(DialogChrome, WithoutAWayOutEscAndCloseDoNothing) {
  ChromedDialog d(WayOut::None);
  QTest::keyClick(d.edit, Qt::Key_Escape);
  d.dialog.windowHandle()->close();
  EXPECT_TRUE(d.dialog.isVisible());
  // A fresh QDialog has the result Rejected too, so this rules out an accept, while the visibility
  // above rules out a reject.
  EXPECT_EQ(d.dialog.result(), QDialog::Rejected);
}

TEST(DialogChrome, EnterAnswersOnlyTheDefaultButton) {
  ChromedDialog d(WayOut::None);
  QTest::keyClick(d.edit, Qt::Key_Return);
  EXPECT_EQ(d.oks, 1);
  // Qt would normally let a focused push button in a dialog answer Enter itself. Here Help has the
  // focus and OK must still be the one that is pressed.
  d.other->setFocus();
  QTest::keyClick(d.other, Qt::Key_Return);
  EXPECT_EQ(d.oks, 2);
  EXPECT_EQ(d.others, 0);
}

// The colours along the four edges of a drawing of the dialog, outermost
// line and the line inside it, or empty where the edges differ.
std::vector<QRgb> FrameLines(QDialog& dialog) {
  const QImage image = dialog.grab().toImage();
  const int w = image.width();
  const int h = image.height();
  std::vector<QRgb> lines;
  // Each round reads one line of the frame, from the outside in, and takes the pixel a third along
  // the top edge as the colour the rest must match.
  for (int inset = 0; inset < kDialogFramePx; ++inset) {
    const QRgb top = image.pixel(w / 3, inset);
    // The points are on the bottom, left and right edges and next to two opposite corners. For a
    // 200 by 100 dialog and inset 0 they are (66, 99), (0, 50), (199, 50), (1, 0) and (198, 99).
    // One that differs empties the whole result, so a broken frame cannot pass for a shorter one.
    for (const QPoint& p : {QPoint(w / 3, h - 1 - inset), QPoint(inset, h / 2), QPoint(w - 1 - inset, h / 2),
                            QPoint(inset + 1, inset), QPoint(w - 2 - inset, h - 1 - inset)})
      if (image.pixel(p) != top) return {};
    lines.push_back(top);
  }
  return lines;
}

TEST(DialogChrome, AThinFrameAboveEverythingTheDialogHolds) {
  QDialog dialog;
  // The band and the button cover the frame's place from before and after the chrome is applied;
  // the frame has to be drawn over both.
  auto* band = new QLabel(&dialog);  // a title band across the top, as the dialogs have
  band->setAutoFillBackground(true);
  band->setPalette(QPalette(QColor(0, 64, 64)));
  band->setGeometry(0, 0, 200, 17);
  ApplyDialogChrome(dialog, {.WidthTwips = 3000, .HeightTwips = 1500});
  auto* later = new QPushButton(&dialog);  // added after the chrome, covering the whole dialog
  later->setAutoFillBackground(true);
  // Red is neither of the frame's colours, so a place where the button shows through makes
  // FrameLines return nothing.
  later->setPalette(QPalette(Qt::red));
  later->setGeometry(dialog.rect());
  int clicks = 0;
  QObject::connect(later, &QPushButton::clicked, [&clicks] { ++clicks; });
  const QPalette palette = dialog.palette();
  EXPECT_EQ(FrameLines(dialog),
            (std::vector<QRgb>{palette.color(QPalette::Shadow).rgb(), palette.color(QPalette::Light).rgb()}));
  EXPECT_EQ(dialog.size(), QSize(200, 100)) << "the frame lies within the dialog's size";
  dialog.show();
  // The click is sent to the window, not to the button, so that Qt itself finds the control at
  // that point. (1, 50) is on the inner line of the left edge; a frame that took mouse events
  // would swallow it.
  QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, QPoint(1, 50));
  EXPECT_EQ(clicks, 1) << "a click on the frame reaches the control under it";
}

TEST(DialogChrome, ABorderlessDialogHasNoFrame) {
  QDialog dialog;
  dialog.setAutoFillBackground(true);
  ApplyDialogChrome(dialog, {.WidthTwips = 3000, .HeightTwips = 1500, .Borderless = true});
  // With no frame, the two outermost lines show the plain window colour, so FrameLines still
  // returns two entries, but equal ones.
  EXPECT_EQ(FrameLines(dialog), (std::vector<QRgb>{dialog.palette().color(QPalette::Window).rgb(),
                                                   dialog.palette().color(QPalette::Window).rgb()}));
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(DialogChrome, CentredOnTheDesktop) {
  const ScreenSizeOverride screen(QSize(1000, 700));
  QDialog dialog;
  ApplyDialogChrome(dialog, {.WidthTwips = 6000, .HeightTwips = 3000});
  // The dialog is 400 by 200 pixels on a desktop of 1000 by 700, so its left is (1000 - 400) / 2 =
  // 300 and its top (700 - 200) / 2 = 250.
  EXPECT_EQ(dialog.pos(), QPoint(300, 250));
}

TEST(Screen, ResolutionTextOfTheInjectedSize) {
  {
    const ScreenSizeOverride screen(QSize(1280, 1024));
    EXPECT_EQ(GetResolution(), QStringLiteral("1280x1024"));
    {
      // Overrides nest: the inner size holds until its block ends, then the outer one is in force
      // again, and after both the size of the real screen. They must therefore end in the reverse
      // order of their making, as scopes ensure.
      const ScreenSizeOverride inner(QSize(640, 480));
      EXPECT_EQ(GetResolution(), QStringLiteral("640x480"));
    }
    EXPECT_EQ(ScreenSize(), QSize(1280, 1024));
  }
  EXPECT_EQ(ScreenSize(), QGuiApplication::primaryScreen()->geometry().size());
}

// A desktop with a panel along its bottom: a window is kept above it, and
// a name that grows its dialog grows it only as far as the panel.
TEST(Screen, WindowsKeepClearOfTheDesktopsPanels) {
  const ScreenSizeOverride screen(QSize(1280, 1024), QRect(0, 0, 1280, 990));
  EXPECT_EQ(ScreenSize(), QSize(1280, 1024));
  EXPECT_EQ(AvailableScreenArea(), QRect(0, 0, 1280, 990));
  QDialog dialog;
  // Without a window manager's border the frame geometry is the dialog's own, so the numbers below
  // don't depend on the desktop the test runs on.
  dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  dialog.resize(400, 300);
  dialog.move(100, 900);
  KeepOnScreen(dialog);
  // At top 900 the dialog of 300 pixels would end far below the panel. QRect::bottom() is the last
  // row inside, so an area 990 high ends at 989; the left edge was fine and stays.
  EXPECT_EQ(dialog.frameGeometry().bottom(), 989);
  EXPECT_EQ(dialog.frameGeometry().left(), 100);

  dialog.move(0, 0);
  WholeTextLabel* name = new WholeTextLabel(&dialog);
  name->setGeometry(10, 10, 200, 20);
  // 24,000 characters in a label 200 pixels wide need far more height than the screen has, so the
  // growth is sure to meet its limit: above the first 300 pixels, yet no more than 990.
  name->ShowWhole(QStringLiteral("a long name ").repeated(2000));
  EXPECT_GT(dialog.frameGeometry().height(), 500);
  EXPECT_LE(dialog.frameGeometry().height(), 990);
}

TEST(ScriptedMessages, RecordsAndAnswersInOrderThenOK) {
  ScriptedMessages messages;
  // Only one answer is queued for two messages: the first takes Cancel, the second finds the queue
  // empty and gets OK.
  messages.QueueAnswer(kAnswerCancel);
  QString seenTitle;
  messages.OnShow([&](const ShownMessage& m) { seenTitle = m.Title; });
  EXPECT_EQ(ShowMessage(QStringLiteral("a\r\nb"), kStyleQuestion, QStringLiteral(" T ")), kAnswerCancel);
  EXPECT_EQ(ShowMessage(QStringLiteral("c"), kStyleExclamation, QStringLiteral("U")), kAnswerOK);
  ASSERT_EQ(messages.Count(), 2);
  EXPECT_EQ(messages.Shown()[0].Text, QStringLiteral("a\r\nb"));
  EXPECT_EQ(messages.Shown()[0].Style, 33);
  EXPECT_EQ(messages.Last().Title, QStringLiteral("U"));
  // The handler runs at every message and overwrites the title, so the last one shown is what
  // remains.
  EXPECT_EQ(seenTitle, QStringLiteral("U"));
}

// The fonts of the controls of the modal window that a call shows, as it is
// up; the window is then closed.
std::set<std::string> FontsOfTheModalWindow(const std::function<void()>& show) {
  std::set<std::string> families;
  // The timer is set before the window is shown because show() doesn't return while the window is
  // up; the timer fires within the window's own event loop. It writes to a local set, so show()
  // must run such a loop before it returns.
  QTimer::singleShot(0, [&families] {
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal window the set stays empty, which no caller's expected family matches.
    if (!modal) return;
    for (const QWidget* control : modal->findChildren<QWidget*>())
      if (control->isVisible() &&
          (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QLineEdit*>(control)))
        families.insert(QFontInfo(control->font()).family().toStdString());
    // Ends the window's event loop; without this, show() would wait for a user.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  show();
  return families;
}

TEST(ProgramFont, MessageBoxesAndTheFileDialogUseIt) {
  const std::string family = QFontInfo(DialogFont()).family().toStdString();
  // QFontInfo names the family Qt actually found, not the one asked for. If the expected font is
  // not installed, the test stops here rather than compare one substitute with another.
  ASSERT_EQ(family, "Liberation Sans");
  EXPECT_EQ(FontsOfTheModalWindow(
                [] { ShowMessage(QStringLiteral("Text"), kStyleQuestion, QStringLiteral("Title")); }),
            std::set<std::string>{family});
  // No scripted double exists in this test, so the real message box and the real file dialog come
  // up.
  const SaveFileRequest request{QStringLiteral("Save"), QStringLiteral("CSV (*.csv)|*.csv"),
                                QStringLiteral("csv"), QString(), QStringLiteral("Sim1")};
  EXPECT_EQ(FontsOfTheModalWindow([&request] { AskSaveFileName(request); }), std::set<std::string>{family});
}

TEST(ModalScript, RunsNestedDialogsAndMessagesInOrder) {
  ModalScript script;
  ScriptedMessages messages;
  QDialog outer;
  QDialog inner(&outer);
  std::vector<std::string> trail;

  // Steps go to dialogs in the order in which these are run, not by name. This one runs the inner
  // dialog from inside itself, so the second step is taken while the first is still at work.
  script.Queue([&](QDialog& d) {
    EXPECT_EQ(&d, &outer);
    EXPECT_TRUE(d.isVisible());
    trail.push_back("outer up");
    RunModal(inner);
    trail.push_back("inner closed");
    d.accept();
  });
  script.Queue([&](QDialog& d) {
    trail.push_back("inner up");
    // The message goes to ScriptedMessages and not to the script: it uses up no step and is not
    // among the two dialogs in Shown().
    ShowMessage(QStringLiteral("inside"), kStyleInformation, QStringLiteral("Note"));
    // Hiding is enough to close a dialog, which is why LeftOpen() is 0 below although only the
    // outer dialog was accepted.
    d.hide();
  });

  EXPECT_EQ(RunModal(outer), QDialog::Accepted);
  EXPECT_EQ(trail, (std::vector<std::string>{"outer up", "inner up", "inner closed"}));
  EXPECT_EQ(messages.Count(), 1);
  EXPECT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(script.LeftOpen(), 0);
  EXPECT_FALSE(outer.isVisible());
}

TEST(ModalScript, ADialogLeftOpenIsHiddenAndCounted) {
  ModalScript script;
  QDialog dialog;
  // The step wants a QLineEdit but a QDialog is run, so it counts as mismatched and closes
  // nothing. RunModal must still come back, with Rejected, instead of waiting forever.
  script.QueueAs<QLineEdit>([](QLineEdit&) {});
  EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
  EXPECT_EQ(script.Mismatched(), 1);
  EXPECT_EQ(script.LeftOpen(), 1);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ScriptedFileDialog, AnswersPathsAndCancels) {
  ScriptedFileDialog files;
  files.QueuePath(QStringLiteral("/tmp/Sim1.csv"));
  files.QueueCancel();
  SaveFileRequest request{.Title = QStringLiteral("Save Simulation Data"),
                          .Filter = QStringLiteral("CSV (*.csv)|*.csv"),
                          .DefaultSuffix = QStringLiteral("csv"),
                          .InitialFolder = QStringLiteral("/tmp"),
                          .FileName = QStringLiteral("Sim1")};
  EXPECT_EQ(AskSaveFileName(request), QStringLiteral("/tmp/Sim1.csv"));
  EXPECT_EQ(AskSaveFileName(request), std::nullopt);
  EXPECT_EQ(AskSaveFileName(request), std::nullopt) << "an empty script cancels";
  // Each request is recorded, the cancelled ones and the one beyond the script included.
  ASSERT_EQ(files.Asked().size(), 3u);
  EXPECT_EQ(files.Asked()[0].FileName, QStringLiteral("Sim1"));
}

// A name typed into the dialog without a folder is a file in the folder the
// dialog shows, as in Qt's own dialog.
TEST(ScriptedFileDialog, ARelativeNameIsInTheFolderTheDialogShows) {
  ScriptedFileDialog files;
  files.QueuePath(QStringLiteral("Run 2.csv"));
  files.QueuePath(QStringLiteral("sub/Run3.csv"));
  files.QueuePath(QStringLiteral("/elsewhere/Run4.csv"));
  SaveFileRequest request;
  request.InitialFolder = QStringLiteral("/data/runs");
  // The name is joined to InitialFolder; a subfolder in it is kept, while an absolute path, as in
  // the last case, is taken as it stands.
  EXPECT_EQ(AskSaveFileName(request), QStringLiteral("/data/runs/Run 2.csv"));
  EXPECT_EQ(AskSaveFileName(request), QStringLiteral("/data/runs/sub/Run3.csv"));
  EXPECT_EQ(AskSaveFileName(request), QStringLiteral("/elsewhere/Run4.csv"));
}

TEST(Pictures, TheProgramIconsLoadThroughQt) {
  // Picture paths start at the program's folder, so the source tree, which holds Images, takes its
  // place for this test.
  const ProgramFolderOverride folder(QStringLiteral(KESTRIN_SOURCE_DIR));
  for (const char* name : {"Kestrin", "Check", "Point", "W95Info"}) {
    const QString path = QStringLiteral("\\Images\\%1.ico").arg(QLatin1String(name));
    // A picture that failed to load is null and has the size 0 by 0, so the one check covers both
    // loading and size.
    EXPECT_EQ(LoadIconPicture(path).size(), QSize(32, 32)) << name;
  }
  EXPECT_TRUE(LoadIconPicture(QStringLiteral("\\Images\\Missing.ico")).isNull());
  // The path is translated as a whole: the folder goes in front, backslashes become slashes, and a
  // .wmf name leads to the .svg of the same name.
  EXPECT_EQ(PicturePath(QStringLiteral("\\Images\\Zodozo.wmf")),
            QStringLiteral(KESTRIN_SOURCE_DIR "/Images/Zodozo.svg"));
}

}  // namespace
}  // namespace kestrin
