// The editor's load, the display of a stored record, the name list, the
// protection of the shipped names and the water-area rule.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>

#include "EnvironmentFixture.h"
#include "common/Messages.h"
#include "model/NumberText.h"

namespace kestrin::testing {
namespace {

// The last name matters: the display test walks this list and afterwards reads boxes that still
// hold the final entry, so another name at the end would break its check of "2.00E+10".
const QStringList kShipped = {
    "Default 1",           "Default 2", "Default 3", "Vrelle Environment", "KVZ - standard environment",
    "Tarnmoor Lake Region"};

TEST_F(EnvironmentTest, LoadShowsTheFirstRecordAndSortedList) {
  OpenEditor();
  EXPECT_EQ(Name(), "Default 1");
  // The list is sorted by name, while the table keeps its own order: Vrelle is stored ahead of KVZ
  // but listed last.
  EXPECT_EQ(ListItems(*NameCombo()),
            QStringList({"Default 1", "Default 2", "Default 3", "KVZ - standard environment",
                         "Tarnmoor Lake Region", "Vrelle Environment"}));
  // mid(1) drops the entry at index 0, which has no counterpart in BoxTexts; the name is compared
  // separately.
  EXPECT_EQ(BoxTexts(), Stored("Default 1").mid(1));
  EXPECT_EQ(Tabs().currentIndex(), kTabDimensions);
  EXPECT_EQ(messages_.Count(), 0);
  // The load took its own Cancel snapshot of the first record.
  EXPECT_EQ(context_.Snapshots.Environment.Draft[EnvironmentField::Name], "Default 1");
  EXPECT_EQ(context_.Snapshots.Environment.Draft[EnvironmentField::AirArea], "1.00E+11");
  // The snapshot holds the texts as stored, not numbers, so "2.00E+05" must keep its exact
  // spelling.
  EXPECT_EQ(context_.Snapshots.Environment.Draft[EnvironmentField::ScavengingRatio], "2.00E+05");
}

TEST_F(EnvironmentTest, EveryShippedRecordShowsItsStoredTextsVerbatim) {
  OpenEditor();
  for (const QString& name : kShipped) {
    SCOPED_TRACE(name.toStdString());
    // A marker value, set anew on each pass, so that a Pick which wrote densities into the
    // simulation would overwrite it and be noticed.
    context_.State.EnvProp.Density[2][2] = 5;
    // A fatal assertion inside Pick returns from Pick alone; this macro ends the test as well, so
    // the checks below don't run on the previous record.
    ASSERT_NO_FATAL_FAILURE(Pick(name));
    EXPECT_EQ(Name(), name);
    EXPECT_EQ(BoxTexts(), Stored(name).mid(1));
    // Showing a record changes nothing in the simulation.
    EXPECT_EQ(context_.State.EnvProp.Density[2][2], 5.0f);
    EXPECT_EQ(Label("waterDensityLabel")->text(), "1000");
    EXPECT_FALSE(Button("saveButton")->isEnabled());
    EXPECT_FALSE(Button("deleteButton")->isEnabled());
  }
  // The loop has ended, but the boxes still show the last name of kShipped.
  EXPECT_EQ(Text("areaEdit1"), "1.00E+11");
  EXPECT_EQ(Text("areaEdit2"), "2.00E+10");  // Tarnmoor Lake Region
}

TEST_F(EnvironmentTest, AirDensityLabelsAndNoteUseThreeDecimals) {
  OpenEditor();
  EXPECT_EQ(Label("airDensityLabel")->text(), "1.185");
  EXPECT_EQ(Label("soilAirDensityLabel")->text(), "1.185");
  for (const char* water : {"waterDensityLabel", "sedimentWaterDensityLabel", "soilWaterDensityLabel"})
    EXPECT_EQ(Label(water)->text(), "1000") << water;
  EXPECT_EQ(Label("noteLabel")->text(),
            QString::fromUtf8("Note that 'air vapour' is assumed to have a density of 1.185 kg/m\u00B3 and "
                              "'pure' water has a density of 1000 kg/m\u00B3"));

  // Stored as a float, 1.2 is slightly off; rounding to three decimals and dropping trailing zeros
  // gives "1.2", just as 1000 shows without decimals.
  context_.State.EnvProp.Density[1][1] = 1.2f;
  editor_->SetAirDensityLabels();
  EXPECT_EQ(Label("airDensityLabel")->text(), "1.2");
  // The note follows only when a record is shown again.
  EXPECT_TRUE(Label("noteLabel")->text().contains("1.185"));
  // Picking a record rebuilds the note from the current density, which is why the note now reads
  // 1.2 although the direct call above left it at 1.185.
  ASSERT_NO_FATAL_FAILURE(Pick("Default 3"));
  EXPECT_TRUE(Label("noteLabel")->text().contains("density of 1.2 kg/m"));
}

TEST_F(EnvironmentTest, CaptionsOfTheWindowAndTabs) {
  OpenEditor();
  EXPECT_EQ(Button("newEnvironmentButton")->text(), "&New Environment");
  // A single & marks the shortcut letter and && stands for a visible ampersand; tabText returns
  // the raw text with both.
  const QStringList tabs = {"D&imensions", "D&ensities", "O&rg. Carb. && Advection", "Transport &Velocities"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Tabs().tabText(i), tabs[i]);
  EXPECT_EQ(Label("areaHeadingLabel")->text(), QString::fromUtf8("Area (m\u00B2)"));
  EXPECT_EQ(Child<QGroupBox>(*editor_, "densitiesGroup")->title(),
            QString::fromUtf8("Densities for subcompartments (kg/m\u00B3)"));
  EXPECT_EQ(Child<QGroupBox>(*editor_, "volumeFractionsGroup")->title(), "Volume Fractions");
}

TEST_F(EnvironmentTest, FirstRecordOfTheTableIsShownWhateverTheListOrder) {
  // Remove the three "Default" records so that Vrelle comes first.
  Exec("DELETE FROM Environment WHERE rowid IN (SELECT rowid FROM Environment ORDER BY rowid LIMIT 3)");

  // The editor opens after the delete because the load reads the table. The shown record follows
  // rowid order and the list follows the alphabet, so KVZ heads the list while Vrelle fills the
  // boxes.
  OpenEditor();
  EXPECT_EQ(Name(), "Vrelle Environment");
  EXPECT_EQ(ListItems(*NameCombo()),
            QStringList({"KVZ - standard environment", "Tarnmoor Lake Region", "Vrelle Environment"}));
  EXPECT_EQ(BoxTexts(), Stored("Vrelle Environment").mid(1));
  EXPECT_FALSE(Button("saveButton")->isEnabled());
}

TEST_F(EnvironmentTest, MissingDatabaseGivesOneMessageAndAnEmptyList) {
  context_.DatabasePath = QDir(db_.Folder()).filePath("absent.db").toStdString();
  OpenEditor();
  // Fatal on purpose: the lines below read the last message, which has to exist.
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.contains("absent.db"));
  EXPECT_TRUE(
      messages_.Last().Text.endsWith("\r\n\r\nThe list of stored environments stays empty. An environment "
                                     "can still be typed with \"New Environment\"."));
  EXPECT_EQ(messages_.Last().Title, "Environment Database");
  EXPECT_EQ(NameCombo()->count(), 0);
  EXPECT_EQ(Name(), "");
  // SQLite by default creates a file that it is asked to open and cannot find. A failed load must
  // not leave an empty database behind.
  EXPECT_FALSE(QFile::exists(QDir(db_.Folder()).filePath("absent.db")));
}

TEST_F(EnvironmentTest, TypedNameLooksNothingUp) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  const QStringList shown = BoxTexts();
  NameCombo()->setFocus();
  NameCombo()->lineEdit()->selectAll();
  // Typed in lower case on purpose: an editable QComboBox completes without regard to case by
  // default and could turn this into the stored "Default 1".
  QTest::keyClicks(NameCombo(), "default 1");
  EXPECT_EQ(Name(), "default 1");
  EXPECT_EQ(BoxTexts(), shown);
  // Up and Down move the focus along the chain, never through the list.
  QTest::keyClick(NameCombo(), Qt::Key_Down);
  // Down goes to the first area box, and Up from the name box wraps round to the OK button.
  EXPECT_EQ(FocusName(), "areaEdit1");
  NameCombo()->setFocus();
  QTest::keyClick(NameCombo(), Qt::Key_Up);
  EXPECT_EQ(FocusName(), "okButton");
  EXPECT_EQ(Name(), "default 1");
  EXPECT_EQ(BoxTexts(), shown);
  // The beginning of stored names, typed, is not completed to one of them.
  NameCombo()->setFocus();
  NameCombo()->lineEdit()->selectAll();
  QTest::keyClicks(NameCombo(), "Def");
  EXPECT_EQ(Name(), "Def");
  // Inline completion would append the rest of a stored name and leave that tail selected, so a
  // selection here would betray it.
  EXPECT_FALSE(NameCombo()->lineEdit()->hasSelectedText());
}

TEST_F(EnvironmentTest, LeavingATypedStoredNameLooksNothingUp) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  const QStringList shown = BoxTexts();
  NameCombo()->setFocus();
  NameCombo()->lineEdit()->selectAll();
  QTest::keyClicks(NameCombo(), "Default 3");
  // Focus leaves the name box for a button and then moves to an edit box. Neither step may load
  // Default 3, although the typed text matches its stored name exactly.
  Button("helpButton")->setFocus();
  Box("areaEdit1")->setFocus();
  EXPECT_EQ(Name(), "Default 3");
  EXPECT_EQ(BoxTexts(), shown);
}

TEST_F(EnvironmentTest, EnterInTheNameBoxPressesOkAndPicksNothing) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  NameCombo()->setFocus();
  NameCombo()->lineEdit()->selectAll();
  QTest::keyClicks(NameCombo(), "Default 3");
  QTest::keyClick(NameCombo(), Qt::Key_Return);
  // OK accepted what the boxes showed (Default 2's values) under the typed name.
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "Default 3");
  // Default 2 has a water area of 0, so this value shows that the boxes, not a lookup by the typed
  // name, supplied the data.
  EXPECT_EQ(context_.State.EnvProp.Area[2], 0.0f);
}

// One typed name and whether Save and Delete must both be off for it.
struct ProtectionCase {
  const char* Name;
  bool Protected;
};

// The fixture already derives from the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class ReservedNameTest : public EnvironmentTest, public ::testing::WithParamInterface<ProtectionCase> {};

TEST_P(ReservedNameTest, SaveAndDeleteOffOnlyForAnExactShippedName) {
  OpenEditor();
  // Starting from a shipped record means both buttons are off beforehand, so an unprotected name
  // has to switch them on.
  ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
  TypeName(QString::fromUtf8(GetParam().Name));
  EXPECT_EQ(Button("saveButton")->isEnabled(), !GetParam().Protected);
  EXPECT_EQ(Button("deleteButton")->isEnabled(), !GetParam().Protected);
}

// The first six names are the shipped ones and repeat kShipped, so a change to one list belongs in
// both. The others show that the match is exact: different case, a trailing or leading space, an
// unrelated name and an empty one all leave the buttons on.
INSTANTIATE_TEST_SUITE_P(
    Names, ReservedNameTest,
    ::testing::Values(ProtectionCase{"Default 1", true}, ProtectionCase{"Default 2", true},
                      ProtectionCase{"Default 3", true}, ProtectionCase{"Vrelle Environment", true},
                      ProtectionCase{"KVZ - standard environment", true},
                      ProtectionCase{"Tarnmoor Lake Region", true}, ProtectionCase{"default 2", false},
                      ProtectionCase{"TARNMOOR LAKE REGION", false}, ProtectionCase{"Default 1 ", false},
                      ProtectionCase{" Default 1", false}, ProtectionCase{"My Lake", false},
                      ProtectionCase{"", false}));

TEST_F(EnvironmentTest, TypingDoesNotRetestTheNameUntilTheBoxIsLeft) {
  OpenEditor();
  NameCombo()->setFocus();
  // The text now differs from the protected name in case, yet Save stays off because the name is
  // tested when focus leaves the box, as the next focus change shows.
  NameCombo()->setEditText("default 1");
  EXPECT_FALSE(Button("saveButton")->isEnabled());
  Button("okButton")->setFocus();
  EXPECT_TRUE(Button("saveButton")->isEnabled());
}

TEST_F(EnvironmentTest, WaterAreaRuleGoesByTheTextZero) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  QLineEdit* water = Box("areaEdit2");
  QLineEdit* waterDepth = Box("depthEdit2");
  QLineEdit* sedimentDepth = Box("depthEdit4");
  // Showing a record does not apply the rule; leaving an area box does.
  EXPECT_TRUE(waterDepth->isEnabled());
  // A depth other than zero makes the effect visible: the rule must overwrite the 3 with "0", not
  // just disable the box.
  SetText("depthEdit2", "3");
  // The water box has to gain focus first, because the rule runs when it loses it. Its text is
  // still the "0" of Default 2.
  water->setFocus();
  Box("areaEdit1")->setFocus();
  EXPECT_EQ(waterDepth->text(), "0");
  EXPECT_EQ(sedimentDepth->text(), "0");
  EXPECT_FALSE(waterDepth->isEnabled());
  EXPECT_FALSE(sedimentDepth->isEnabled());

  water->setFocus();
  water->setText("5");
  Box("areaEdit1")->setFocus();
  EXPECT_TRUE(waterDepth->isEnabled());
  EXPECT_TRUE(sedimentDepth->isEnabled());
  // Enabling the box again does not bring back the 3 that the rule replaced.
  EXPECT_EQ(waterDepth->text(), "0");

  // Each of these equals zero as a number but not as the text "0", so the depth boxes stay
  // enabled.
  for (const char* notZero : {"0.0", "00", " 0"}) {
    water->setFocus();
    water->setText(QString::fromLatin1(notZero));
    Box("areaEdit1")->setFocus();
    EXPECT_TRUE(waterDepth->isEnabled()) << notZero;
  }
}

TEST_F(EnvironmentTest, FieldWithoutAValueShowsAnEmptyBoxThatOkReports) {
  Exec("UPDATE Environment SET Density_W_Fish = NULL WHERE EnvName = 'Default 3'");
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  // A leftover marker: if the display skipped the empty field, 999 would remain in the box under
  // the name Default 3.
  SetText("densityEdit3", "999");
  ASSERT_NO_FATAL_FAILURE(Pick("Default 3"));
  StoredTexts stored = Stored("Default 3");
  // Index 17 is the field set to NULL above; it reads back as an empty text and belongs to
  // densityEdit3.
  ASSERT_EQ(stored[17], "");
  // Every box shows Default 3's own field, the empty one included; the
  // display ran to its end.
  EXPECT_EQ(BoxTexts(), stored.mid(1));
  EXPECT_FALSE(Button("saveButton")->isEnabled());
  // Another tab is brought to the front so that OK must switch back to the tab holding the
  // incomplete box.
  Tabs().setCurrentIndex(kTabTransportVelocities);
  Button("okButton")->click();
  EXPECT_TRUE(editor_->isVisible());
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleIncomplete);
  EXPECT_TRUE(Highlighted("densityEdit3"));
  EXPECT_EQ(Tabs().currentIndex(), kTabDensities);

  // A value typed over a field without a value is a difference; the box
  // left empty is none.
  SetText("densityEdit3", "1");
  EXPECT_FALSE(environments::HoldsShownValues(StoredRecordOf("Default 3"), ShownTexts()));
  SetText("densityEdit3", "");
  EXPECT_TRUE(environments::HoldsShownValues(StoredRecordOf("Default 3"), ShownTexts()));
}

// A table without a field every file has had is another program's: the
// editor shows no record of it.
TEST_F(EnvironmentTest, AMissingFieldEveryFileHasHadShowsNoRecord) {
  // Unlike a NULL in one record, which blanks a single box, a missing column makes the load reject
  // the whole table, list included.
  Exec("ALTER TABLE Environment DROP COLUMN Lipid");
  OpenEditor();
  EXPECT_EQ(Name(), "");
  EXPECT_EQ(NameCombo()->count(), 0);
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.contains("is not a database of this program"));
}

TEST_F(EnvironmentTest, PickOfAnUnknownTextKeepsTheBoxes) {
  OpenEditor();
  const QStringList shown = BoxTexts();
  NameCombo()->setEditText("Nowhere");
  // Setting the edit text does not emit activated, so the signal is sent by hand, with -1 as the
  // index of a text that is not in the list.
  emit NameCombo()->activated(-1);
  EXPECT_EQ(BoxTexts(), shown);
}

TEST_F(EnvironmentTest, CompareFieldsGoesByNumbers) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
  const StoredRecord record = StoredRecordOf("Default 1");
  EXPECT_TRUE(environments::HoldsShownValues(record, ShownTexts()));
  // The same number as the stored "1.00E+11" in another spelling, so the record still counts as
  // unchanged.
  SetText("areaEdit1", "100000000000");
  SetText("densityEdit1", "2000.0");
  EXPECT_TRUE(environments::HoldsShownValues(record, ShownTexts()));
  SetText("transportVelocityEdit3", "1.1E-04");
  EXPECT_FALSE(environments::HoldsShownValues(record, ShownTexts()));
  // The stored velocity is put back first, so that the scavenging ratio, 3E+05 against 2.00E+05,
  // is the sole difference in the last check.
  SetText("transportVelocityEdit3", "1.00E-04");
  SetText("scavengingRatioEdit", "3E+05");
  EXPECT_FALSE(environments::HoldsShownValues(record, ShownTexts()));
}

TEST_F(EnvironmentTest, SaveFindsTheStoredNameInAnyLetterCase) {
  // The copy is made before the editor opens so that the load lists it, and under a name that is
  // not shipped because Save is off for those.
  CopyRecord("Tarnmoor Lake Region", "Lakeside");
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
  TypeName("LAKESIDE");
  // Cleared so that the count below covers the Save click alone.
  messages_.Clear();
  Button("saveButton")->click();
  // Found stored with the values on show: nothing to save.
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleCannotSaveEnv);
  EXPECT_TRUE(dialogs_.Shown().empty());
  // The beginning of a stored name is not stored: Save asks to add it.
  TypeName("Lake");
  // The answer is queued before the click because the dialog opens while the click is being
  // handled. It cancels, so nothing is added.
  dialogs_.QueueAs<EnvironmentConfirmDialog>(
      [](EnvironmentConfirmDialog& confirm) { Child<QPushButton>(confirm, "cancelButton")->click(); });
  Button("saveButton")->click();
  EXPECT_EQ(dialogs_.Shown(), std::vector<QString>{"kestrin::EnvironmentConfirmDialog"});
}

}  // namespace
}  // namespace kestrin::testing
