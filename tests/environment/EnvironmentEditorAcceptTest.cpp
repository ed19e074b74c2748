// The editor's OK (the hand-over to the model and the "User defined - "
// prefix), its Cancel with the snapshot, the arrow-key chain, and whole
// simulations run from what the editor accepts.

#include <cmath>

#include "EnvironmentFixture.h"
#include "common/ChemicalFieldTable.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/NewEnvironmentDialog.h"
#include "model/HandOver.h"
#include "model/NumberText.h"

namespace kestrin::testing {
namespace {

// This runs Default 1 unedited except for one velocity, typed with 15 significant digits. A
// single-precision float keeps only about seven, so that box shows whether the hand-over narrows a
// velocity on its way to the model.
TEST_F(EnvironmentTest, OkHandsTheEnvironmentToTheModel) {
  OpenEditor();
  SetText("transportVelocityEdit1", "1.23456789012345");
  Button("okButton")->click();
  // Checked before anything else, because a failed check shows a message and leaves the editor
  // open; the values read further down would then not come from an accepted environment.
  ASSERT_EQ(messages_.Count(), 0);
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 1);
  EXPECT_FALSE(context_.CheckRecord.HasFault());

  // The f suffixes below matter. These values arrive rounded to single precision and the
  // comparisons are exact: 0.05f and the double 0.05 are different numbers, so a literal without
  // its suffix would fail.
  const EnvPropData& e = context_.State.EnvProp;
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "Default 1");
  EXPECT_EQ(e.Area[1], 1E+11f);
  EXPECT_EQ(e.Area[2], 1E+10f);
  EXPECT_EQ(e.Depth[1], 1000.0f);
  EXPECT_EQ(e.Depth[4], 0.05f);
  EXPECT_EQ(e.VolFract[1][3], 2E-11f);
  EXPECT_EQ(e.VolFract[2][3], 5E-06f);
  EXPECT_EQ(e.VolFract[4][3], 0.2f);
  // The densities of air come back from the label, at three decimals.
  EXPECT_EQ(e.Density[1][1], 1.185f);
  EXPECT_EQ(e.Density[3][1], 1.185f);
  EXPECT_EQ(e.Density[2][2], 1000.0f);
  EXPECT_EQ(e.Density[3][2], 1000.0f);
  EXPECT_EQ(e.Density[4][2], 1000.0f);
  EXPECT_EQ(e.Density[1][3], 2000.0f);
  EXPECT_EQ(e.Density[2][3], 1500.0f);
  EXPECT_EQ(e.OrgCarb[5], 0.2f);
  EXPECT_EQ(e.Lipid, 0.05f);
  EXPECT_EQ(e.AdvResTime[4], 50000.0f);
  // The velocities keep double precision.
  EXPECT_EQ(e.TransVel[1], 1.23456789012345);
  EXPECT_EQ(e.TransVel[3], 1E-04);
  EXPECT_EQ(e.Scavenging, 2E+05f);
}

// The prefix is decided when OK is pressed, from whether the values still match the standard
// record; here one changed lipid value is enough. The model receives the prefixed name, and the
// next opening shows it with Save and Delete enabled.
TEST_F(EnvironmentTest, EditedStandardEnvironmentBecomesUserDefined) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Vrelle Environment"));
  SetText("lipidEdit", "0.06");
  Button("okButton")->click();
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "User defined - Vrelle Environment");
  ShowEditor();
  EXPECT_EQ(Name(), "User defined - Vrelle Environment");
  EXPECT_TRUE(Button("saveButton")->isEnabled());
  EXPECT_TRUE(Button("deleteButton")->isEnabled());
}

// Two ways to keep a name without the prefix: values that are equal as numbers although spelled
// differently, and a shipped environment that does not get the prefix even when edited.
TEST_F(EnvironmentTest, UneditedStandardAndOtherShippedNamesKeepTheirName) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Vrelle Environment"));
  SetText("densityEdit2", "2.40E+03");  // the same number written otherwise
  Button("okButton")->click();
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "Vrelle Environment");

  // The same edit, lipid 0.06, gives Vrelle Environment the prefix in the test above, so the
  // outcome here depends on the name and not on the value.
  ShowEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
  SetText("lipidEdit", "0.06");
  Button("okButton")->click();
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "Default 1");
}

// OK writes the prefix into the name box before it runs the checks, so a refused OK already leaves
// the new name on show. The second OK must then accept that name as it stands and not put another
// prefix before it.
TEST_F(EnvironmentTest, PrefixStaysWhenTheChecksFail) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("KVZ - standard environment"));
  // Starting away from the Dimensions tab makes the later index check meaningful: the failed check
  // itself has to bring the tab with the faulty depth to the front.
  Tabs().setCurrentIndex(kTabTransportVelocities);
  SetText("depthEdit3", "-1");
  Button("okButton")->click();
  EXPECT_TRUE(editor_->isVisible());
  EXPECT_EQ(Name(), "User defined - KVZ - standard environment");
  EXPECT_EQ(messages_.Last().Title, messages::TitleNegative);
  EXPECT_EQ(Tabs().currentIndex(), kTabDimensions);
  SetText("depthEdit3", "0.1");
  Button("okButton")->click();
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "User defined - KVZ - standard environment");
}

// Every name that the editor writes into its name box shows from its start,
// also where the box is too narrow for all of it.
TEST_F(EnvironmentTest, ANameTheEditorWritesShowsItsStart) {
  // Both names have to be wider than the name box. The helper below asserts that they do not fit,
  // since a name shown whole would show its start whatever the cursor position.
  const QString stored = QStringLiteral("Lakeside meadows of the upper catchment, wet season");
  const QString typed = QStringLiteral("Typed valley of the lower catchment, dry season");
  CopyRecord("Default 1", stored);
  OpenEditor();
  QLineEdit& nameBox = *NameCombo()->lineEdit();
  auto expectStartShown = [&](const QString& name, const char* when) {
    EXPECT_EQ(Name(), name) << when;
    EXPECT_FALSE(test::ShowsWholeText(nameBox)) << when;  // the name is wider than the box
    EXPECT_TRUE(test::ShowsStartOfText(nameBox)) << when;
  };

  // The prefix of an edited standard environment, the checks failing after it.
  ASSERT_NO_FATAL_FAILURE(Pick("KVZ - standard environment"));
  // The negative depth makes OK fail after the prefix is written, which keeps the editor open so
  // that the box can be inspected.
  SetText("depthEdit3", "-1");
  Button("okButton")->click();
  ASSERT_TRUE(editor_->isVisible());
  expectStartShown("User defined - KVZ - standard environment", "prefix");

  ASSERT_NO_FATAL_FAILURE(Pick(stored));
  expectStartShown(stored, "pick");

  // The stored record back after a dismissal from the simulation.
  SetText("lipidEdit", "0.07");
  // The answer is queued before the click, because the dialog opens and closes while click() is
  // still running.
  dialogs_.QueueAs<EnvironmentConfirmDialog>(
      [](EnvironmentConfirmDialog& confirm) { Child<QPushButton>(confirm, "okButton")->click(); });
  Button("deleteButton")->click();
  expectStartShown(stored, "reload");

  // Cancel of a later opening puts the accepted name back.
  Button("okButton")->click();
  // The step has to be accepted here, as this makes the long name the one a later Cancel returns
  // to. The short name typed next fits the box, so the restore really has to write the long one
  // again.
  ASSERT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 1);
  ShowEditor();
  TypeName("Short");
  Button("cancelButton")->click();
  expectStartShown(stored, "restore");

  // A name typed in the New Environment dialog, with the values on show.
  ShowEditor();
  // Read before the dialog opens, so that every box of the new environment can be given a value
  // its OK accepts. The dialog's boxes come in the same order as the editor's, which lets one
  // index serve both lists.
  const auto values = BoxTexts();
  dialogs_.QueueAs<NewEnvironmentDialog>([&](NewEnvironmentDialog& dialog) {
    Child<QLineEdit>(dialog, "environmentNameEdit")->setText(typed);
    auto& boxes = Child<EnvironmentTabs>(dialog, "propertyTabs")->ValueEdits();
    for (int n = 0; n < kEnvironmentValueCount; ++n) boxes[n]->setText(values[n]);
    Child<QPushButton>(dialog, "okButton")->click();
  });
  Button("newEnvironmentButton")->click();
  expectStartShown(typed, "new environment");
  // The value boxes are refilled from the new environment too, and each must likewise show its
  // first characters.
  for (QLineEdit* box : Tabs().ValueEdits())
    EXPECT_TRUE(test::ShowsStartOfText(*box)) << box->objectName().toStdString();
}

// Whether a standard environment counts as edited is judged against the stored record of the name
// in the box, not against the record the values were loaded from. No value is touched in the first
// half, yet the name gets the prefix.
TEST_F(EnvironmentTest, StandardNameIsComparedWithItsOwnRecord) {
  OpenEditor();
  // Default 1's values under the name of another shipped environment.
  TypeName("Vrelle Environment");
  Button("okButton")->click();
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "User defined - Vrelle Environment");

  ShowEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Vrelle Environment"));
  // A search behind Delete finds Default 2 ...
  TypeName("default 2");
  // Cancelling leaves the record in place, so that the search is the only trace Delete leaves.
  dialogs_.Queue([](QDialog& dialog) { dialog.findChild<QPushButton*>("cancelButton")->click(); });
  Button("deleteButton")->click();
  // Without the dialog, Delete would not have reached the record it searched for, and the rest of
  // the test would prove nothing.
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  // ... yet Vrelle's own values still count as unedited.
  TypeName("Vrelle Environment");
  // Were the values compared with the record found last, Default 2, they would differ and the name
  // would wrongly gain the prefix.
  Button("okButton")->click();
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "Vrelle Environment");
}

// An empty name is reported like an empty value box: message, recorded fault, focus and highlight.
// The name box lies outside the tabs, so the tab on show must not change, unlike with a faulty
// depth.
TEST_F(EnvironmentTest, EmptyNameIsAnIncompleteField) {
  OpenEditor();
  Tabs().setCurrentIndex(kTabDensities);
  TypeName("");
  Button("okButton")->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleIncomplete);
  EXPECT_EQ(messages_.Last().Text, messages::MsgIncomplete);
  EXPECT_EQ(FocusName(), "environmentNameCombo");
  EXPECT_EQ(Tabs().currentIndex(), kTabDensities);
  EXPECT_TRUE(context_.CheckRecord.HasFault());
  EXPECT_TRUE(editor_->isVisible());
  // Choosing a name clears the highlight.
  EntryField name(*NameCombo());
  // Confirms the highlight is there first; otherwise its absence after the pick would say nothing.
  ASSERT_TRUE(name.IsFault());
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  EXPECT_FALSE(name.IsFault());
}

// As long as no environment has been accepted, Cancel goes back to the record loaded at the first
// opening, whatever was picked or typed since.
TEST_F(EnvironmentTest, CancelBeforeTheStepIsAcceptedReturnsToTheLoadedRecord) {
  OpenEditor();
  // The first stored entry has no value box, so it is dropped to line the list up with BoxTexts().
  const QStringList expected = Stored("Default 1").mid(1);
  // The second round shows that restoring does not use up or alter the snapshot.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_NO_FATAL_FAILURE(Pick("Tarnmoor Lake Region"));
    TypeName("Somewhere");
    SetText("lipidEdit", "0.9");
    Button("cancelButton")->click();
    EXPECT_FALSE(editor_->isVisible());
    EXPECT_EQ(Name(), "Default 1");
    EXPECT_EQ(BoxTexts(), expected);
    ShowEditor();
  }
  // The texts are compared as well as the numbers: the restored boxes keep the display format,
  // with trailing zeros.
  EXPECT_EQ(Text("areaEdit1"), "1.00E+11");
  EXPECT_EQ(Text("organicCarbonEdit3"), "0.0200");
  EXPECT_EQ(Text("depthEdit2"), "20.0");
  // No button of the main window was given the focus, as the step was not accepted.
  EXPECT_TRUE(steps_.focused.empty());
}

// After an accepted OK the snapshot moves on: Cancel now returns to what that opening showed, not
// to Default 1.
TEST_F(EnvironmentTest, CancelAfterAnAcceptedStepReturnsToTheOpening) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Tarnmoor Lake Region"));
  SetText("transportVelocityEdit2", "0.0512345678");
  Button("okButton")->click();
  ASSERT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 1);
  // A copy, since the failed OK further down may write into the model before it is compared.
  const EnvPropData accepted = context_.State.EnvProp;

  ShowEditor();
  const QStringList opening = BoxTexts();
  TypeName("Elsewhere");
  for (QLineEdit* box : Tabs().ValueEdits()) box->setText("7");
  // At 0.5 each, the three soil fractions, boxes 4 to 6, sum to 1.5 instead of 1, so OK stops
  // there, while boxes 7 and 8 sum to exactly 1.
  for (int i = 1; i <= 8; ++i) SetText(QStringLiteral("volumeFractionEdit%1").arg(i), "0.5");
  Button("okButton")->click();  // a failed OK: the soil fractions
  ASSERT_TRUE(Highlighted("volumeFractionEdit4"));
  Button("cancelButton")->click();

  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(Name(), "Tarnmoor Lake Region");
  EXPECT_EQ(BoxTexts(), opening);
  EXPECT_EQ(Text("areaEdit2"), "2.00E+10");
  EXPECT_EQ(Text("scavengingRatioEdit"), "2.00E+05");
  EXPECT_EQ(Text("transportVelocityEdit2"), "0.0512345678");  // every digit
  EXPECT_FALSE(Highlighted("volumeFractionEdit4"));
  // Cancel writes nothing into the model, except what the failed check wrote.
  EXPECT_EQ(context_.State.EnvProp.TransVel, accepted.TransVel);
  EXPECT_EQ(context_.State.EnvProp.VolFract, accepted.VolFract);
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "Tarnmoor Lake Region");
  // One entry for the whole test, OK and Cancel taken together.
  EXPECT_EQ(steps_.focused, std::vector<MainButton>{MainButton::Emissions});
  // The failed OK's fault is gone with the values it was found in.
  EXPECT_FALSE(context_.CheckRecord.HasFault());
}

// Values stored to the last of their 17 digits, accepted by OK: the next
// opening's Cancel (Esc) gives back every digit, so that Save with nothing
// typed finds them stored and writes nothing, and OK hands over the same
// numbers as before.
TEST_F(EnvironmentTest, CancelGivesBackLongValuesToTheLastDigit) {
  CopyRecord("Default 1", "Long");
  // The numbers are written as quoted text, so that all their digits reach the table as typed.
  Exec(
      "UPDATE Environment SET Depth_Wat = '20.123456789012345', Lipid = '0.048765432109876543', "
      "AdvResTime_Air = '123.45678901234567', TransVel_2 = '0.051234567890123457' WHERE EnvName = 'Long'");
  OpenEditor();
  Pick("Long");
  const QStringList shown = BoxTexts();
  ASSERT_EQ(Text("transportVelocityEdit2"), "0.051234567890123457");
  Button("okButton")->click();
  ASSERT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 1);
  const EnvPropData accepted = context_.State.EnvProp;

  ShowEditor();
  SetText("lipidEdit", "0.9");
  // The key goes to a different box from the one edited, so Esc has to work from anywhere in the
  // editor and bring back the lipid value too.
  QTest::keyClick(Box("depthEdit2"), Qt::Key_Escape);
  ASSERT_FALSE(editor_->isVisible());
  ShowEditor();
  EXPECT_EQ(Name(), "Long");
  EXPECT_EQ(BoxTexts(), shown);

  // The whole table is kept for comparison, which would also reveal a record added under another
  // name.
  const auto before = Table();
  Button("saveButton")->click();
  ASSERT_EQ(messages_.Count(), 1);
  // This refusal is the proof that the restored boxes equal the stored record: a single lost digit
  // would make them differ from it.
  EXPECT_EQ(messages_.Last().Title, messages::TitleCannotSaveEnv);
  EXPECT_EQ(messages_.Last().Text, messages::MsgEnvExists);
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(Table(), before);

  Button("okButton")->click();
  // The count runs over the whole test, so 2 means that this second OK was accepted as well.
  ASSERT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 2);
  EXPECT_EQ(context_.State.EnvProp.Depth, accepted.Depth);
  EXPECT_EQ(context_.State.EnvProp.Lipid, accepted.Lipid);
  EXPECT_EQ(context_.State.EnvProp.AdvResTime, accepted.AdvResTime);
  EXPECT_EQ(context_.State.EnvProp.TransVel, accepted.TransVel);
}

// A box that was empty when the snapshot was taken comes back empty, and the
// density labels come back as they were shown: ".834" for the air of a hot
// chemical, not "0.834".
TEST_F(EnvironmentTest, CancelGivesBackAnEmptyBoxEmptyAndTheDensityLabelsAsShown) {
  Exec("UPDATE Environment SET Lipid = NULL WHERE EnvName = 'Default 1'");
  // Set before the editor opens, because opening fills the air density label from the model.
  context_.State.EnvProp.Density[1][1] = 0.834f;
  OpenEditor();
  ASSERT_EQ(Text("lipidEdit"), "");
  ASSERT_EQ(Label("airDensityLabel")->text(), ".834");
  SetText("lipidEdit", "0.9");
  Button("cancelButton")->click();
  EXPECT_EQ(Text("lipidEdit"), "");

  ShowEditor();
  // The empty lipid box has to be filled, or OK would refuse it as incomplete.
  SetText("lipidEdit", "0.05");
  Button("okButton")->click();
  ASSERT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 1);
  const QString water = Label("waterDensityLabel")->text();
  // The opening rounds this to "1.185" on the label. Cancel must still return to ".834", so the
  // snapshot has to hold the text from before the label was refreshed.
  context_.State.EnvProp.Density[1][1] = 1.18512f;  // a chemical of another temperature
  ShowEditor();
  ASSERT_EQ(Label("airDensityLabel")->text(), "1.185");
  Button("cancelButton")->click();
  EXPECT_EQ(Label("airDensityLabel")->text(), ".834");
  EXPECT_EQ(Label("waterDensityLabel")->text(), water);
  EXPECT_EQ(Text("lipidEdit"), "0.05");
}

// Cancel puts the texts back but leaves the enabled state of the depth boxes as it was: the water
// area is 1.00E+10 again while depths 2 and 4 stay disabled.
TEST_F(EnvironmentTest, CancelKeepsDisabledDepthsDisabled) {
  OpenEditor();
  // The focus goes into the area box and out again because the depths are switched when that box
  // is left, not when its text is set.
  Box("areaEdit2")->setFocus();
  SetText("areaEdit2", "0");
  Box("areaEdit1")->setFocus();
  ASSERT_FALSE(Box("depthEdit2")->isEnabled());
  Button("cancelButton")->click();
  EXPECT_EQ(Text("areaEdit2"), "1.00E+10");
  EXPECT_FALSE(Box("depthEdit2")->isEnabled());
  EXPECT_FALSE(Box("depthEdit4")->isEnabled());
}

// Esc is sent to a value box that holds an unsaved edit, and must close the editor and undo the
// edit just as the Cancel button does.
TEST_F(EnvironmentTest, EscapeRunsCancel) {
  OpenEditor();
  SetText("lipidEdit", "0.9");
  QTest::keyClick(Box("lipidEdit"), Qt::Key_Escape);
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(Text("lipidEdit"), "0.0500");
}

TEST_F(EnvironmentTest, HelpGreysTheBandWhileTheViewerIsUp) {
  OpenEditor();
  bool grey = false;
  std::string key;
  // The band's colour is read inside the callback, the only moment at which the viewer is up. The
  // cast to a reference throws if another kind of dialog appears, so a wrong viewer cannot pass
  // unnoticed.
  dialogs_.Queue([&](QDialog& viewer) {
    grey = Band()->IsGrey();
    auto& help = dynamic_cast<HelpViewerDialog&>(viewer);
    key = help.Topic().toStdString();
    help.CloseViewer();
  });
  Button("helpButton")->click();
  EXPECT_TRUE(grey);
  EXPECT_EQ(key, "ENVPROP");
  EXPECT_EQ(dialogs_.Shown(), std::vector<QString>{"kestrin::LargeHelpViewer"});
  EXPECT_FALSE(Band()->IsGrey());
  EXPECT_EQ(FocusName(), "okButton");
}

// One key press: the box it starts from and the tab set beforehand, then the box and the tab
// expected afterwards. StartTab need not be the tab that holds From, as the name box can be used
// from any of them.
struct ChainCase {
  const char* From;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  int StartTab;
  const char* To;
  int Tab;
};

// GoogleTest finds this overload by the argument's type and uses it to name a failing case,
// instead of dumping the bytes of the struct.
void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << c.From << (c.Key == Qt::Key_Down ? " down" : " up");
}

class FocusChainTest : public EnvironmentTest, public ::testing::WithParamInterface<ChainCase> {};

// The name box is a combo and not one of the value boxes, hence the separate lookups. The text is
// compared before and after, because an arrow key in a combo would normally select another entry
// and so load another environment.
TEST_P(FocusChainTest, MovesAlongTheChainAndTurnsTabs) {
  const ChainCase& c = GetParam();
  OpenEditor();
  Tabs().setCurrentIndex(c.StartTab);
  QWidget* from = QString::fromLatin1(c.From) == "environmentNameCombo" ? static_cast<QWidget*>(NameCombo())
                                                                        : Box(QString::fromLatin1(c.From));
  from->setFocus();
  const QString before = QString::fromLatin1(c.From) == "environmentNameCombo" ? Name() : Text(c.From);
  QTest::keyClick(from, c.Key, c.Modifiers);
  EXPECT_EQ(FocusName(), c.To);
  EXPECT_EQ(Tabs().currentIndex(), c.Tab);
  EXPECT_EQ(QString::fromLatin1(c.From) == "environmentNameCombo" ? Name() : Text(c.From), before);
}

// The cases cover both ends of the chain, each change of tab, and the gaps in the numbering, such
// as residence time 2 to 4. Going to OK leaves the tab alone. Shift does not stop an arrow key
// from moving, while Left and End stay in their box.
INSTANTIATE_TEST_SUITE_P(
    Chain, FocusChainTest,
    ::testing::Values(
        ChainCase{"environmentNameCombo", Qt::Key_Down, Qt::NoModifier, 3, "areaEdit1", 0},
        ChainCase{"environmentNameCombo", Qt::Key_Up, Qt::NoModifier, 2, "okButton", 2},
        ChainCase{"areaEdit1", Qt::Key_Up, Qt::NoModifier, 0, "environmentNameCombo", 0},
        ChainCase{"depthEdit4", Qt::Key_Down, Qt::NoModifier, 0, "volumeFractionEdit1", 0},
        ChainCase{"volumeFractionEdit8", Qt::Key_Down, Qt::NoModifier, 0, "densityEdit1", 1},
        ChainCase{"densityEdit1", Qt::Key_Up, Qt::NoModifier, 1, "volumeFractionEdit8", 0},
        ChainCase{"densityEdit5", Qt::Key_Down, Qt::NoModifier, 1, "organicCarbonEdit3", 2},
        ChainCase{"organicCarbonEdit5", Qt::Key_Down, Qt::NoModifier, 2, "lipidEdit", 2},
        ChainCase{"lipidEdit", Qt::Key_Down, Qt::NoModifier, 2, "residenceTimeEdit1", 2},
        ChainCase{"residenceTimeEdit2", Qt::Key_Down, Qt::NoModifier, 2, "residenceTimeEdit4", 2},
        ChainCase{"residenceTimeEdit4", Qt::Key_Up, Qt::NoModifier, 2, "residenceTimeEdit2", 2},
        ChainCase{"residenceTimeEdit4", Qt::Key_Down, Qt::NoModifier, 2, "transportVelocityEdit1", 3},
        ChainCase{"transportVelocityEdit1", Qt::Key_Up, Qt::NoModifier, 3, "residenceTimeEdit4", 2},
        ChainCase{"transportVelocityEdit6", Qt::Key_Down, Qt::NoModifier, 3, "transportVelocityEdit7", 3},
        ChainCase{"transportVelocityEdit12", Qt::Key_Down, Qt::NoModifier, 3, "scavengingRatioEdit", 3},
        ChainCase{"scavengingRatioEdit", Qt::Key_Down, Qt::NoModifier, 3, "okButton", 3},
        ChainCase{"densityEdit3", Qt::Key_Up, Qt::ShiftModifier, 1, "densityEdit2", 1},
        ChainCase{"densityEdit3", Qt::Key_Left, Qt::NoModifier, 1, "densityEdit3", 1},
        ChainCase{"densityEdit3", Qt::Key_End, Qt::NoModifier, 1, "densityEdit3", 1}));

TEST_F(EnvironmentTest, ChainPassesOverDisabledDepths) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  // Default 2 has no water, and passing through the area box makes the editor disable depths 2 and
  // 4. The chain then runs from depth 1 to 3 and on to the first volume fraction, and back the
  // same way.
  Box("areaEdit2")->setFocus();
  Box("areaEdit1")->setFocus();
  Box("depthEdit1")->setFocus();
  QTest::keyClick(Box("depthEdit1"), Qt::Key_Down);
  EXPECT_EQ(FocusName(), "depthEdit3");
  QTest::keyClick(Box("depthEdit3"), Qt::Key_Down);
  EXPECT_EQ(FocusName(), "volumeFractionEdit1");
  QTest::keyClick(Box("volumeFractionEdit1"), Qt::Key_Up);
  EXPECT_EQ(FocusName(), "depthEdit3");
  QTest::keyClick(Box("depthEdit3"), Qt::Key_Up);
  EXPECT_EQ(FocusName(), "depthEdit1");
}

TEST_F(EnvironmentTest, FirstFocusIsOkAndTabOrderFollowsTheChain) {
  OpenEditor();
  EXPECT_EQ(FocusName(), "okButton");
  QStringList order;
  QWidget* widget = Button("okButton");
  for (int i = 0; i < 6; ++i) {
    order << widget->objectName();
    widget = widget->nextInFocusChain();
    // Widgets that take no focus and the line edit inside the combo are also links in Qt's focus
    // chain; they are passed over so that the list holds just the controls themselves.
    while (widget->focusPolicy() == Qt::NoFocus || widget->parentWidget() == NameCombo())
      widget = widget->nextInFocusChain();
  }
  EXPECT_EQ(order, QStringList({"okButton", "cancelButton", "helpButton", "newEnvironmentButton",
                                "environmentNameCombo", "areaEdit1"}));
  // Here Tab and the arrow keys part: Tab goes on from the last value box to Save, while the down
  // arrow goes to OK.
  EXPECT_EQ(Box("scavengingRatioEdit")->nextInFocusChain(), Button("saveButton"));
}

// A whole simulation: a stored chemical handed over as its editor would,
// then the environment accepted by the editor, then Compute.
class SimulationTest : public EnvironmentTest {
 protected:
  // Loads a chemical by its exact name and passes it to the model without opening the chemical
  // editor. Call it before ComputeAndExpectFinite(), as it also sets the emissions used there.
  void AcceptStoredChemical(const QString& name) {
    DataConnection data(DataConnection::UniqueName("chemicals"));
    data.Bind(dbFile_, "Chemicals");
    const auto names = data.ReadNames("ChemName");
    ASSERT_TRUE(names);
    const auto row = FirstRowNamed(*names, name, Qt::CaseSensitive);
    ASSERT_TRUE(row);
    const auto record = data.ReadRecord(*row);
    ASSERT_TRUE(record);
    auto number = [&](const char* field) {
      return record->Field(QString::fromLatin1(field)).value().toDouble();
    };
    ChemicalInput chemical;
    chemical.Name = name.toStdString();
    // The type comes first, because the loop below asks UsedBy() which columns apply to it.
    chemical.ChemType = number("Type");
    for (const ChemicalFieldEntry& entry : kChemicalFields) {
      // Columns that fill no input field, or that this type of chemical does not use, are skipped
      // and leave the field at its initial value.
      if (entry.Fills != nullptr &&
          UsedBy(entry, static_cast<ChemicalType>(static_cast<int>(chemical.ChemType))))
        entry.Fills(chemical) = number(entry.Column);
    }
    model::AcceptChemical(context_.State, chemical);
    emissions_ = {0, 1000, 100, 100, 0};
  }
  // Needs a chemical and an environment already accepted; it adds the emissions and then computes.
  // A missing or zero input typically shows up as a division by zero, which the finite checks
  // catch as infinity or NaN.
  void ComputeAndExpectFinite() {
    model::AcceptEmissions(context_.State, emissions_, {0, 0, 0});
    model::Compute(context_.State);
    for (int c = 1; c <= 4; ++c) EXPECT_TRUE(std::isfinite(context_.State.FugConcAmount.Fug[c])) << c;
    EXPECT_GT(context_.State.FugConcAmount.TotAmount_kg, 0);
    EXPECT_GT(context_.State.ResTime.ResTimeOverall_h, 0);
  }
  std::array<double, 5> emissions_{};
};

TEST_F(SimulationTest, RunsWithTheShippedEnvironments) {
  // The chemical goes first, since the editor takes the air density it shows from the model when
  // it opens.
  AcceptStoredChemical("Benzene");
  OpenEditor();
  EXPECT_EQ(Label("airDensityLabel")->text(), "1.185");
  Button("okButton")->click();
  ASSERT_EQ(messages_.Count(), 0);
  ComputeAndExpectFinite();
  EXPECT_GT(context_.State.FugConcAmount.Fug[2], 0);

  // The second run uses the same model state, so results of the first run must not survive into
  // it.
  ShowEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  Button("okButton")->click();
  ASSERT_EQ(messages_.Count(), 0);
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "Default 2");
  ComputeAndExpectFinite();
  // Exactly zero, although the first run left a positive value in this place.
  EXPECT_EQ(context_.State.FugConcAmount.Fug[2], 0);  // no water
  EXPECT_GT(context_.State.FugConcAmount.Fug[3], 0);
}

TEST_F(SimulationTest, RunsWithATypedEnvironment) {
  AcceptStoredChemical("Naphthalene");
  OpenEditor();
  TypeName("Lakeside");
  // In table order; a field that joins the table after these gets a plain 1.
  const char* const values[] = {"5e9",   "5e8",  "800",  "4",    "0.15", "0.02", "3e-11", "1e-5",
                                "2e-6",  "0.25", "0.25", "0.5",  "0.75", "0.25", "1800",  "2000",
                                "1000",  "2500", "2500", "0.03", "0.05", "0.15", "48",    "2400",
                                "60000", "0.04", "4",    "0.04", "8e-5", "9",    "0.03",  "2e-5",
                                "4",     "2e-4", "4e-7", "1e-7", "4e-5", "2e-8", "150000"};
  // The values are assigned by position, so their order must follow the table. Fractions 4 to 6
  // are 0.25, 0.25 and 0.5, and fractions 7 and 8 are 0.75 and 0.25; each group sums to 1, as OK
  // demands.
  for (int n = 0; n < kEnvironmentValueCount; ++n) {
    Tabs().ValueEdits()[n]->setText(n < static_cast<int>(std::size(values)) ? QString::fromLatin1(values[n])
                                                                            : QStringLiteral("1"));
  }
  Button("okButton")->click();
  ASSERT_EQ(messages_.Count(), 0);
  // The first and the last value are checked in the model: if the list slipped by one place, at
  // least one of them would be wrong.
  EXPECT_EQ(context_.State.EnvProp.Area[1], 5e9f);
  EXPECT_EQ(context_.State.EnvProp.Scavenging, 150000.0f);
  ComputeAndExpectFinite();
}

}  // namespace
}  // namespace kestrin::testing
