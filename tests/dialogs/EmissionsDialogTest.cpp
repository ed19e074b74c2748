// The emissions dialog: its load, checks, snapshot, sample values and keys.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/Messages.h"
#include "common/StartState.h"
#include "dialogs/EmissionsDialog.h"
#include "platform/MessageBoxes.h"
#include "support/WindowTestSupport.h"

namespace kestrin {
namespace {

using test::Child;
using test::FocusOf;
using test::RecordingMainWindow;

// Types and clicks in a real emissions dialog, then compares what it leaves in the shared context,
// the recorded messages and the recording main window. The constructor builds and shows one dialog
// per test; a test fills the six boxes, presses a button and reads the results. Boxes count from
// 0, the four rates and then the two concentrations, while the state's arrays are read from 1. A
// second opening is made by hand, StoreSnapshot first and then show, and a Cancel after it goes
// back to the texts of that moment. Messages add up over the clicks of one test.
class EmissionsDialogTest : public ::testing::Test {
 protected:
  EmissionsDialogTest() {
    SetStartValues(context);
    context.Steps = &steps;
    // Set before the dialog is built, so that the load has nonzero rates to overwrite and the
    // zeros found afterwards can only be its work.
    context.State.Emis.EmisRate = {0, 5, 6, 7, 8};  // zeroed by the load
    dialog = std::make_unique<EmissionsDialog>(context);
    dialog->show();
  }

  // Fills the boxes from box 0 on, replacing whole texts without key presses. The callers pass six
  // texts, so a test states the full content of the dialog.
  void Type(std::initializer_list<const char*> texts) {
    int i = 0;
    for (const char* text : texts) Box(i++)->setText(QString::fromUtf8(text));
  }
  // Box 5, for example, gives 5 - 3 = 2, so it is inflowConcentrationEdit2 and belongs to
  // AdvConc[2]; box 0 is emissionRateEdit1 and belongs to EmisRate[1].
  QLineEdit* Box(int i) {
    return i < 4 ? Child<QLineEdit>(*dialog, QStringLiteral("emissionRateEdit%1").arg(i + 1))
                 : Child<QLineEdit>(*dialog, QStringLiteral("inflowConcentrationEdit%1").arg(i - 3));
  }
  QPushButton* Button(const char* name) { return Child<QPushButton>(*dialog, name); }
  // The colour is compared exactly: a highlight in another shade would read as no highlight, and
  // the tests that expect none would still pass.
  bool Highlighted(int i) { return Box(i)->palette().color(QPalette::Base) == QColor(0, 192, 192); }

  WindowContext context;
  RecordingMainWindow steps;
  ScriptedMessages messages;
  // Declared last and so destroyed first, while the context and the recording window it works with
  // still exist.
  std::unique_ptr<EmissionsDialog> dialog;
};

TEST_F(EmissionsDialogTest, LoadZeroesTheStateAndShowsZeros) {
  // Entry 0 was zero before the load and would prove nothing, so the loop starts at 1.
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(context.State.Emis.EmisRate[c], 0.0f);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Box(i)->text(), QStringLiteral("0"));
  EXPECT_EQ(Child<QLabel>(*dialog, "inflowConcentrationLabel1")->text(),
            QStringLiteral("Concentration in Air (ng/m\u00B3)"));
}

TEST_F(EmissionsDialogTest, OkWritesTheStateAndAcceptsTheStep) {
  // Zeros are accepted beside positive values, and 2E+3 must arrive as 2000. The values checked
  // below are exact in single precision, so plain equality is enough.
  Type({"1.5", "0", "2E+3", "0", "10", "0.25"});
  Button("okButton")->click();
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(steps.calls, std::vector<RecordingMainWindow::Call>{RecordingMainWindow::Call::Emissions});
  EXPECT_EQ(context.State.Emis.EmisRate[1], 1.5f);
  EXPECT_EQ(context.State.Emis.EmisRate[3], 2000.0f);
  EXPECT_EQ(context.State.Emis.AdvConc[1], 10.0f);
  EXPECT_EQ(context.State.Emis.AdvConc[2], 0.25f);
  EXPECT_FALSE(context.CheckRecord.HasFault());
}

TEST_F(EmissionsDialogTest, ANegativeBoxIsClearedHighlightedAndFocused) {
  // The bad value is in the last box, so five good ones come before it. EmisRate[1] must still be
  // 0 afterwards, not 1: the state is written after the whole check, not box by box.
  Type({"1", "2", "3", "4", "5", "-5"});
  // Starts as true so that the expectation below fails if the callback does not run.
  bool recordedAtMessage = true;
  messages.OnShow([&](const ShownMessage&) { recordedAtMessage = context.CheckRecord.HasFault(); });
  Button("okButton")->click();
  EXPECT_FALSE(recordedAtMessage) << "the fault is recorded once its steps are done";
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Negative Value Detected"));
  EXPECT_EQ(messages.Last().Text, messages::MsgNegative);
  EXPECT_EQ(Box(5)->text(), QString());
  EXPECT_TRUE(Highlighted(5));
  EXPECT_EQ(FocusOf(*dialog), Box(5));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(steps.calls.empty());
  EXPECT_EQ(context.State.Emis.EmisRate[1], 0.0f) << "nothing is written on a fault";
  EXPECT_TRUE(context.CheckRecord.HasFault());
}

TEST_F(EmissionsDialogTest, OnlyTheFirstFaultIsReported) {
  // Three different faults in a row: box 1 is empty, box 2 is no number and box 3 is too small.
  // Correcting them one at a time brings up the next title at the next OK.
  Type({"1", "", "abc", "1E-40", "0", "0"});
  Button("okButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Incomplete Field"));
  EXPECT_TRUE(Highlighted(1));
  EXPECT_FALSE(Highlighted(2));
  // The second bad box was not reached, so its text is neither cleared nor highlighted.
  EXPECT_EQ(Box(2)->text(), QStringLiteral("abc"));

  Box(1)->setText(QStringLiteral("0"));
  EXPECT_FALSE(Highlighted(1)) << "typing restores the background";
  Button("okButton")->click();
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Non-numeric Not Permitted"));
  Box(2)->setText(QStringLiteral("0"));
  Button("okButton")->click();
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Outside Reasonable Bounds"));
}

TEST_F(EmissionsDialogTest, AZeroTotalHighlightsNothingAndKeepsTheFocus) {
  Type({"0", "0.0", "0", "0", "0", "0"});
  // A programmed click does not move the focus, so finding it still in box 2 shows that the dialog
  // left it alone. No single box is to blame for a zero total.
  Box(2)->setFocus();
  Button("okButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Total Must Exceed Zero"));
  EXPECT_EQ(messages.Last().Text, messages::MsgAtLeastOne);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Highlighted(i)) << i;
  EXPECT_EQ(Box(1)->text(), QStringLiteral("0.0"));
  EXPECT_EQ(FocusOf(*dialog), Box(2));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(context.CheckRecord.HasFault());
}

// The texts come back to the last digit, so that the next OK hands over the
// same numbers as the first.
TEST_F(EmissionsDialogTest, CancelAfterReopeningPutsBackTheAcceptedTextsAsTheyWereShown) {
  // These texts would change if they were rebuilt from the stored numbers: 1.50 would lose its
  // last zero, and the 17 digits of the last one are more than single precision holds.
  Type({"1.50", "0.00001", "1E+11", "0", "5.00E-03", "0.12345678901234567"});
  Button("okButton")->click();
  const EmisData accepted = context.State.Emis;
  dialog->StoreSnapshot();
  dialog->show();
  // The -1 makes OK fail, so at the Cancel box 5 is empty and highlighted as well as edited.
  Type({"9", "9", "9", "9", "9", "-1"});
  Button("okButton")->click();  // a fault: highlighted box
  Button("cancelButton")->click();
  EXPECT_EQ(Box(0)->text(), QStringLiteral("1.50"));
  EXPECT_EQ(Box(1)->text(), QStringLiteral("0.00001"));
  EXPECT_EQ(Box(2)->text(), QStringLiteral("1E+11"));
  EXPECT_EQ(Box(4)->text(), QStringLiteral("5.00E-03"));
  EXPECT_EQ(Box(5)->text(), QStringLiteral("0.12345678901234567"));
  EXPECT_FALSE(Highlighted(5)) << "the restore clears the highlight";
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(steps.focused.back(), MainButton::Compute) << "the step's icon shows";

  dialog->StoreSnapshot();
  dialog->show();
  Button("okButton")->click();
  EXPECT_EQ(context.State.Emis.EmisRate, accepted.EmisRate);
  EXPECT_EQ(context.State.Emis.AdvConc, accepted.AdvConc);
}

// No snapshot is taken here after the constructor's show, yet Cancel still finds the loaded "0".
// With no accepted step behind it, the main window is not asked to move its focus.
TEST_F(EmissionsDialogTest, CancelBeforeTheStepWasAcceptedMovesNoFocus) {
  Box(0)->setText(QStringLiteral("12abc"));
  Button("cancelButton")->click();
  EXPECT_EQ(Box(0)->text(), QStringLiteral("0"));
  EXPECT_TRUE(steps.focused.empty());
}

TEST_F(EmissionsDialogTest, EscIsCancel) {
  Box(0)->setText(QStringLiteral("7"));
  // The key goes to the edit box, not to the dialog, as it would while the user is typing.
  QTest::keyClick(Box(0), Qt::Key_Escape);
  EXPECT_EQ(Box(0)->text(), QStringLiteral("0"));
  EXPECT_FALSE(dialog->isVisible());
}

// Cancel goes back to the opening: the texts typed before "Sample Values"
// and the sample values themselves are both cancelled, also after a second
// click, and a fault left by a failed OK is cleared.
TEST_F(EmissionsDialogTest, SampleValuesThenCancelPutsBackTheOpeningsTextsAndState) {
  Type({"1.50", "0", "0", "0", "0", "0"});
  Button("okButton")->click();
  dialog->StoreSnapshot();
  dialog->show();

  // The 42 is typed over the accepted 1.50 and the empty box 2 makes OK fail, so there is both an
  // edit and a recorded fault to undo.
  Type({"42", "3", "", "0", "0", "0"});
  Button("okButton")->click();  // the empty box: a fault
  ASSERT_TRUE(context.CheckRecord.HasFault());
  Button("sampleValuesButton")->click();
  EXPECT_EQ(context.State.Emis.EmisRate[1], 1000.0f);
  EXPECT_EQ(context.State.Emis.EmisRate[4], 0.0f);
  EXPECT_EQ(Box(0)->text(), QStringLiteral("1000"));
  EXPECT_EQ(Box(3)->text(), QStringLiteral("0"));
  EXPECT_EQ(FocusOf(*dialog), Button("okButton"));
  // An edit between the two clicks: if the second click saved the boxes anew, Cancel would bring
  // back the 7 or the 1000 instead of 1.50.
  Box(0)->setText(QStringLiteral("7"));
  Button("sampleValuesButton")->click();

  Button("cancelButton")->click();
  EXPECT_EQ(Box(0)->text(), QStringLiteral("1.50"));
  for (int i = 1; i < 6; ++i) EXPECT_EQ(Box(i)->text(), QStringLiteral("0")) << i;
  EXPECT_EQ(context.State.Emis.EmisRate[1], 1.5f);
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(context.State.Emis.EmisRate[c], 0.0f) << c;
  EXPECT_FALSE(context.CheckRecord.HasFault());

  // The next opening shows, and its OK accepts, what the Cancel put back.
  dialog->StoreSnapshot();
  dialog->show();
  Button("okButton")->click();
  EXPECT_EQ(messages.Count(), 1);  // only the fault above
  EXPECT_EQ(context.State.Emis.EmisRate[1], 1.5f);
  EXPECT_EQ(context.State.Emis.EmisRate[3], 0.0f);
}

TEST_F(EmissionsDialogTest, SampleValuesThenCancelBeforeTheStepWasAcceptedGoesBackToTheLoad) {
  Type({"12abc", "3", "", "0", "0", "0"});
  // 42 matches neither the typed 3 nor the loaded 0. Finding it again after Cancel, while the
  // boxes show 0, proves that the state is put back from a copy and not worked out from the texts.
  context.State.Emis.EmisRate[2] = 42;  // what the state held before the click
  Button("sampleValuesButton")->click();
  Button("cancelButton")->click();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Box(i)->text(), QStringLiteral("0")) << i;
  EXPECT_EQ(context.State.Emis.EmisRate[1], 0.0f);
  EXPECT_EQ(context.State.Emis.EmisRate[2], 42.0f);
}

// The sample values must pass the dialog's own checks, zero rate and zero concentrations included,
// without any typing.
TEST_F(EmissionsDialogTest, SampleValuesThenOkAcceptsThem) {
  Button("sampleValuesButton")->click();
  Button("okButton")->click();
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_EQ(context.State.Emis.EmisRate[3], 1000.0f);
  EXPECT_EQ(context.State.Emis.AdvConc[2], 0.0f);
  EXPECT_TRUE(steps.StepIconVisible(InputStep::Emissions));
}

// Box 3 is outside the cycle: Down from box 2 goes to box 4, Up from box 4 goes back to box 2, and
// neither key leaves box 3.
TEST_F(EmissionsDialogTest, ArrowKeysCycleThroughFiveBoxes) {
  struct Move {
    int from;
    Qt::Key key;
    int to;  // -1: no move
  };
  // Boxes 0..3 the emission rates, 4 and 5 the concentrations.
  const Move moves[] = {{0, Qt::Key_Down, 1}, {1, Qt::Key_Down, 2},  {2, Qt::Key_Down, 4},
                        {4, Qt::Key_Down, 5}, {5, Qt::Key_Down, 0},  {0, Qt::Key_Up, 5},
                        {5, Qt::Key_Up, 4},   {4, Qt::Key_Up, 2},    {2, Qt::Key_Up, 1},
                        {1, Qt::Key_Up, 0},   {3, Qt::Key_Down, -1}, {3, Qt::Key_Up, -1}};
  for (const Move& m : moves) {
    // The focus is set for every row, so one wrong move does not spoil the rows after it.
    Box(m.from)->setFocus();
    QTest::keyClick(Box(m.from), m.key, Qt::ShiftModifier);
    EXPECT_EQ(FocusOf(*dialog), Box(m.to < 0 ? m.from : m.to)) << m.from << " key " << m.key;
  }
}

}  // namespace
}  // namespace kestrin
