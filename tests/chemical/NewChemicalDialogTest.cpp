// The new-chemical dialog: its own check order, its "Negligible" boxes and
// arrow keys, the copy into the editor, and a whole simulation run from a
// chemical typed there.

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/NewChemicalDialog.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "common/SaveConflictDialog.h"
#include "model/HandOver.h"
#include "model/MassBalance.h"
#include "platform/Controls.h"
#include "platform/TitleBand.h"
#include "support/ExampleEnvironment.h"

namespace kestrin::chemtest {
namespace {

// Valid texts for every field of the chosen type.
void FillValid(NewChemicalDialog& d, int type) {
  // The name comes first and the type option is clicked next, so a type is chosen and OK is
  // enabled before a test presses it. A test that wants a fault calls this first and then spoils a
  // single box, because a later call would overwrite the fault.
  Edit(d, "chemicalNameEdit")->setText(QStringLiteral("Test chemical"));
  (type == 1   ? Option(d, "typeOption1")
   : type == 2 ? Option(d, "typeOption2")
               : Option(d, "typeOption3"))
      ->click();
  Edit(d, "molarMassEdit")->setText(QStringLiteral("1.50E+02"));
  Edit(d, "temperatureEdit")->setText(QStringLiteral("20"));
  // The fourth text is negative on purpose of the rules: a melting point below zero passes, while
  // the second box refuses a negative number, as the NegativeVapourPressure row shows.
  const QStringList type1 = {"3.5", "0.25", "4.5", "-10"};
  // The leading 0 is accepted in the first box of types 2 and 3. The second box refuses a zero, as
  // the ZeroSoilWater row shows, so these texts must not be reordered.
  const QStringList other = {"0", "20", "30", "40", "50", "60"};
  for (int k = 0; k < 4; ++k) TypeEdit(d, 1, k)->setText(type1[k]);
  // The boxes of all three types are filled whichever type is chosen, so a test can switch the
  // type afterwards and still find valid texts there.
  for (int k = 0; k < 6; ++k) {
    TypeEdit(d, 2, k)->setText(other[k]);
    TypeEdit(d, 3, k)->setText(other[k]);
  }
  // Half-life i gets ten times its number, so no two boxes hold the same text. The copy test
  // relies on this when it looks for 60 in the sixth box of the editor.
  for (int i = 1; i <= kHalfLifeCount; ++i) HalfLifeEdit(d, i)->setText(QString::number(10 * i));
  FillEmptyBoxes(d);
}

// Fixture for tests that drive the dialog directly. It is opened with show(), not as a modal
// window, so each test goes on at once and presses its buttons itself. Tests that need what the
// editor does after the dialog closes are built on ChemicalTest instead and open the dialog
// through the editor's button.
class NewChemTest : public ChemicalTest {
 public:
  void SetUp() override {
    OpenEditor();
    // The editor has to be open by now, because the dialog is constructed with a pointer to it.
    dialog = std::make_unique<NewChemicalDialog>(context, editor.get());
    dialog->show();
  }
  // QWidget::focusWidget() gives the child that last took the focus inside the dialog, so the
  // answer does not depend on the dialog being the active window.
  QWidget* DialogFocus() const { return dialog->focusWidget(); }

  // As a member of the derived fixture it is destroyed before the members of ChemicalTest, so the
  // dialog goes before the editor it was given.
  std::unique_ptr<NewChemicalDialog> dialog;
};

// Follows the dialog from its opening state, with no type chosen and the focus on Cancel, through
// a first choice, which enables OK and moves the focus to the name, to a second choice, which
// swaps the visible group.
TEST_F(NewChemTest, OpensEmptyWithOkDisabledAndAChosenTypeEnablesIt) {
  EXPECT_FALSE(Button(*dialog, "okButton")->isEnabled());
  EXPECT_EQ(DialogFocus(), Button(*dialog, "cancelButton"));
  EXPECT_EQ(Label(*dialog, "temperatureLabel")->text(), QStringLiteral("Data Temperature (\u00B0C)"));
  EXPECT_EQ(Label(*dialog, "typeOneLabel0")->text(), QStringLiteral("Water Solubility (g/m\u00B3)"));
  EXPECT_EQ(Label(*dialog, "typeOneLabel3")->text(), QStringLiteral("Melting Point  (\u00B0C)"));
  // None of the type groups may show before a choice, whereas the half-lives do not depend on the
  // type and are there from the start.
  EXPECT_FALSE(Group(*dialog, "typeGroup1")->isVisible() || Group(*dialog, "typeGroup2")->isVisible() ||
               Group(*dialog, "typeGroup3")->isVisible());
  EXPECT_TRUE(Group(*dialog, "halfLifeGroup")->isVisible());

  Option(*dialog, "typeOption2")->click();
  EXPECT_TRUE(Button(*dialog, "okButton")->isEnabled());
  EXPECT_TRUE(Group(*dialog, "typeGroup2")->isVisible());
  EXPECT_EQ(DialogFocus(), Edit(*dialog, "chemicalNameEdit"));
  Option(*dialog, "typeOption3")->click();
  EXPECT_FALSE(Group(*dialog, "typeGroup2")->isVisible());
  EXPECT_TRUE(Group(*dialog, "typeGroup3")->isVisible());
}

// One faulty entry and the report expected for it. The two functions take the dialog as an
// argument because the rows are built without one: the fixture makes a new dialog for each test.
struct NewChemFault {
  const char* Name;
  int Type;
  // Applied on top of the valid texts of FillValid, so what it changes is the sole reason for a
  // refusal.
  std::function<void(NewChemicalDialog&)> Edit;
  // Picks the box that must be marked and focused. It can differ from the first box that Edit
  // changed.
  std::function<QLineEdit*(NewChemicalDialog&)> Field;
  QString Title;
  QString Text;
  // 48 is the exclamation style and 64 the information style of the message catalogue.
  int Style;
  // True when the refusal must leave the box's text as it was, false when it must empty the box.
  bool TextKept;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NewChemFault. Failures then name the row instead of dumping its bytes.
void PrintTo(const NewChemFault& fault, std::ostream* os) { *os << fault.Name; }

class NewChemCheckTest : public NewChemTest, public ::testing::WithParamInterface<NewChemFault> {};

TEST_P(NewChemCheckTest, TheFirstFaultIsReportedAndTheDialogStaysOpen) {
  const NewChemFault& fault = GetParam();
  FillValid(*dialog, fault.Type);
  fault.Edit(*dialog);
  QLineEdit* field = fault.Field(*dialog);
  // Read before OK is pressed, because the refusal itself may empty the box.
  const QString typed = field->text();
  Button(*dialog, "okButton")->click();

  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, fault.Title);
  EXPECT_EQ(messages.Last().Text, fault.Text);
  EXPECT_EQ(messages.Last().Style, fault.Style);
  // A null QString compares equal to an empty one, so QString() here simply means that the box was
  // emptied.
  EXPECT_EQ(field->text(), fault.TextKept ? typed : QString());
  EXPECT_TRUE(EntryOf(field).IsFault());
  EXPECT_EQ(DialogFocus(), field);
  // The refusal is also noted in the shared context, not just shown on the dialog.
  EXPECT_TRUE(context.CheckRecord.HasFault());
  EXPECT_TRUE(dialog->isVisible());
  // The editor still shows its own chemical, so a refused OK has copied nothing.
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Benzene"));
}

using namespace kestrin::messages;
// Makes the Field function for a box found by its object name. The lambda keeps just the pointer,
// so the argument must outlive it, as a string literal does.
auto Box(const char* box) {
  return [box](NewChemicalDialog& d) { return Edit(d, QLatin1String(box)); };
}
// Makes the Edit function that puts a text into a named box. Both pointers are kept as they are,
// so this too needs string literals.
auto Set(const char* box, const char* text) {
  return [box, text](NewChemicalDialog& d) { Edit(d, QLatin1String(box))->setText(QString::fromUtf8(text)); };
}

// The rows probe the edges of each rule. A temperature of -273.15 is refused just like -300, so
// the limit itself is already too low. A log Kow of 12.1 lies just above the upper limit of 12.
// Zero and negative numbers have separate titles, except that a zero half-life has a message of
// its own and is the one row with style 64.
INSTANTIATE_TEST_SUITE_P(
    Faults, NewChemCheckTest,
    ::testing::Values(
        NewChemFault{"EmptyName", 1, Set("chemicalNameEdit", ""), Box("chemicalNameEdit"), TitleIncomplete,
                     MsgIncomplete, 48, true},
        NewChemFault{"ZeroMolarMass", 1, Set("molarMassEdit", "0"), Box("molarMassEdit"), TitleZero, MsgZero,
                     48, false},
        NewChemFault{"NegativeMolarMass", 1, Set("molarMassEdit", "-1"), Box("molarMassEdit"), TitleNegative,
                     MsgNegative, 48, false},
        NewChemFault{"BelowAbsoluteZero", 1, Set("temperatureEdit", "-300"), Box("temperatureEdit"),
                     TitleBounds, MsgAbsoluteZero, 48, false},
        NewChemFault{"AtAbsoluteZero", 1, Set("temperatureEdit", "-273.15"), Box("temperatureEdit"),
                     TitleBounds, MsgAbsoluteZero, 48, false},
        // The type-1 boxes all pass the number check before any sign rule.
        NewChemFault{"EmptyMeltingPointBeforeZeroSolubility", 1,
                     [](NewChemicalDialog& d) {
                       // The 0 is a readable number and gets through the number check, so the
                       // emptied fourth box is the first fault found. Had each box been checked
                       // completely in turn, the zero in the first box would have been reported
                       // instead.
                       TypeEdit(d, 1, 0)->setText(QStringLiteral("0"));
                       TypeEdit(d, 1, 3)->clear();
                     },
                     [](NewChemicalDialog& d) { return TypeEdit(d, 1, 3); }, TitleIncomplete, MsgIncomplete,
                     48, true},
        NewChemFault{
            "NegativeVapourPressure", 1, [](NewChemicalDialog& d) { TypeEdit(d, 1, 1)->setText("-2"); },
            [](NewChemicalDialog& d) { return TypeEdit(d, 1, 1); }, TitleNegative, MsgNegative, 48, false},
        NewChemFault{"HighLogKow", 1, [](NewChemicalDialog& d) { TypeEdit(d, 1, 2)->setText("12.1"); },
                     [](NewChemicalDialog& d) { return TypeEdit(d, 1, 2); }, TitleBounds, MsgLogKow, 48,
                     false},
        NewChemFault{"ZeroSoilWater", 2, [](NewChemicalDialog& d) { TypeEdit(d, 2, 1)->setText("0"); },
                     [](NewChemicalDialog& d) { return TypeEdit(d, 2, 1); }, TitleZero, MsgZero, 48, false},
        NewChemFault{"NegativeWaterAir", 3, [](NewChemicalDialog& d) { TypeEdit(d, 3, 0)->setText("-0.5"); },
                     [](NewChemicalDialog& d) { return TypeEdit(d, 3, 0); }, TitleNegative, MsgNegative, 48,
                     false},
        NewChemFault{"ZeroHalfLife", 2, [](NewChemicalDialog& d) { HalfLifeEdit(d, 4)->setText("0"); },
                     [](NewChemicalDialog& d) { return HalfLifeEdit(d, 4); }, TitleZero, MsgHalfLife, 64,
                     false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NewChemTest, HelpGreysItsBandWhileTheLargeViewerShows) {
  bool grey = false;
  // The handler runs while the click on Help is still in progress, which is the one moment when
  // the grey band can be observed. Since grey starts as false, the later expectation also fails if
  // the viewer never came up.
  modals.QueueAs<HelpViewerDialog>([&](HelpViewerDialog& viewer) {
    EXPECT_EQ(viewer.Topic(), QStringLiteral("NEWCHEM"));
    grey = Title(*dialog)->IsGrey();
    viewer.CloseViewer();
  });
  Button(*dialog, "helpButton")->click();
  EXPECT_EQ(modals.Shown(), std::vector<QString>{"kestrin::LargeHelpViewer"});
  EXPECT_TRUE(grey);
  EXPECT_FALSE(Title(*dialog)->IsGrey());
}

// Run from the editor, as in the program: the editor says that the accepted
// chemical is not stored yet once it shows it.
TEST_F(ChemicalTest, AfterTheEmptyBoxIsFilledTheNextOkReportsTheZero) {
  OpenEditor();
  // The first OK stops at the empty fourth box. With 5 typed there the second OK gets past the
  // number check and reports the zero in the first box.
  modals.QueueAs<NewChemicalDialog>([this](NewChemicalDialog& d) {
    FillValid(d, 1);
    TypeEdit(d, 1, 0)->setText(QStringLiteral("0"));
    TypeEdit(d, 1, 3)->clear();
    Button(d, "okButton")->click();
    TypeEdit(d, 1, 3)->setText(QStringLiteral("5"));
    Button(d, "okButton")->click();
    EXPECT_EQ(messages.Last().Title, messages::TitleZero);
    EXPECT_EQ(d.focusWidget(), TypeEdit(d, 1, 0));

    // Boxes of a type chosen before and replaced take no part.
    Option(d, "typeOption2")->click();
    Edit(d, "chemicalNameEdit")->setText(QStringLiteral(" "));  // a blank name passes
    // Drops the two refusals so far, so that the single message counted at the end is the editor's
    // own.
    messages.Clear();
    Button(d, "okButton")->click();
    EXPECT_FALSE(d.isVisible());
  });
  // The click returns after the dialog has closed, so the lines below see what the editor did with
  // the accepted chemical.
  Button(*editor, "newChemicalButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleSaveToDB);
}

TEST_F(NewChemTest, NegligibleBoxesAndArrowKeysOfTheDialog) {
  // Keyboard focus in Qt belongs to the active window, and the editor was opened before the
  // dialog, so the dialog is made active before keys are sent.
  QApplication::setActiveWindow(dialog.get());
  // Typed key by key, the text passes through 2, 2e and 2e1 before it becomes 2e11, a value large
  // enough to tick the box.
  QTest::keyClicks(HalfLifeEdit(*dialog, 2), QStringLiteral("2e11"));
  EXPECT_EQ(NegligibleCheck(*dialog, 2)->isChecked(), true);
  QTest::mouseClick(NegligibleCheck(*dialog, 2), Qt::LeftButton);
  // Unticking shortens the text by its last character, which turns 2e11 into 2e1, that is 20.
  EXPECT_EQ(HalfLifeEdit(*dialog, 2)->text(), QStringLiteral("2e1"));
  EXPECT_EQ(DialogFocus(), HalfLifeEdit(*dialog, 2));  // here an untick moves the focus
  QTest::mouseClick(NegligibleCheck(*dialog, 7), Qt::LeftButton);
  EXPECT_EQ(HalfLifeEdit(*dialog, 7)->text(), QStringLiteral("1.00E+11"));
  // Ticking the seventh box writes the negligible value into its field and puts the focus in the
  // first half-life, not in the seventh.
  EXPECT_EQ(DialogFocus(), HalfLifeEdit(*dialog, 1));
  // This is 1E+11 less one, just short of the value that a tick writes, and it leaves the box
  // unticked.
  HalfLifeEdit(*dialog, 5)->setText(QStringLiteral("99999999999"));
  EXPECT_EQ(NegligibleCheck(*dialog, 5)->isChecked(), false);

  // One key press and where the focus must be afterwards. To equal to From means that the key
  // moves nothing.
  struct Step {
    QWidget* From;
    Qt::Key Key;
    QWidget* To;
  };
  auto walk = [this](const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      // The focus is placed anew for each step, so a wrong move in one step does not upset the
      // next.
      step.From->setFocus();
      QTest::keyClick(step.From, step.Key);
      EXPECT_EQ(DialogFocus(), step.To) << step.From->objectName().toStdString();
    }
  };
  // Without a type there are no type boxes to go to, so Down from the temperature and Up from the
  // first half-life stay put.
  walk({{Edit(*dialog, "chemicalNameEdit"), Qt::Key_Up, Button(*dialog, "cancelButton")},
        {Edit(*dialog, "temperatureEdit"), Qt::Key_Down, Edit(*dialog, "temperatureEdit")},  // no type yet
        {HalfLifeEdit(*dialog, 7), Qt::Key_Down, HalfLifeEdit(*dialog, 7)},  // OK still disabled
        {HalfLifeEdit(*dialog, 1), Qt::Key_Up, HalfLifeEdit(*dialog, 1)}});
  // With a type chosen its six boxes join the chain between the temperature and the half-lives,
  // and OK, now enabled, becomes reachable from the last half-life.
  Option(*dialog, "typeOption3")->click();
  walk({{Edit(*dialog, "temperatureEdit"), Qt::Key_Down, TypeEdit(*dialog, 3, 0)},
        {TypeEdit(*dialog, 3, 0), Qt::Key_Up, Edit(*dialog, "temperatureEdit")},
        {TypeEdit(*dialog, 3, 5), Qt::Key_Down, HalfLifeEdit(*dialog, 1)},
        {HalfLifeEdit(*dialog, 1), Qt::Key_Up, TypeEdit(*dialog, 3, 5)},
        {HalfLifeEdit(*dialog, 7), Qt::Key_Down, Button(*dialog, "okButton")}});
}

// Built on ChemicalTest because the editor's button must create the dialog here: the copying
// happens in the editor once the dialog is accepted.
class NewChemCopyTest : public ChemicalTest, public ::testing::WithParamInterface<int> {};

TEST_P(NewChemCopyTest, OkCopiesTheTypedTextsIntoTheEditorAndTouchesNothingElse) {
  const int type = GetParam();
  OpenEditor();
  const QStringList tableBefore = db.Rows(QStringLiteral("SELECT * FROM Chemicals"));
  // Two of the editor's type-1 texts from before. When another type is accepted they must come
  // through unchanged, as the copy writes the boxes of the chosen type.
  const QStringList otherType1 = {TypeEdit(*editor, 1, 0)->text(), TypeEdit(*editor, 1, 3)->text()};
  modals.QueueAs<NewChemicalDialog>([this, type](NewChemicalDialog& d) {
    EXPECT_TRUE(Title(*editor)->IsGrey());
    FillValid(d, type);
    // Replaces the 70 that FillValid put into the seventh half-life by 1.00E+11, so the copy is
    // tested with a ticked box as well.
    QTest::mouseClick(NegligibleCheck(d, 7), Qt::LeftButton);
    Button(d, "okButton")->click();
    EXPECT_FALSE(d.isVisible());
  });
  Button(*editor, "newChemicalButton")->click();

  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Test chemical"));
  // The new name is on show in the combo box without being one of the listed names.
  EXPECT_FALSE(ListedNames().contains(QStringLiteral("Test chemical")));
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QString::number(type));
  // isVisibleTo() tells whether the group would show with the editor, so the result does not hang
  // on the editor itself being visible.
  EXPECT_EQ(Group(*editor, "typeGroup1")->isVisibleTo(editor.get()), type == 1);
  EXPECT_EQ(Group(*editor, "typeGroup2")->isVisibleTo(editor.get()), type == 2);
  EXPECT_EQ(Group(*editor, "typeGroup3")->isVisibleTo(editor.get()), type == 3);
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("1.50E+02"));
  EXPECT_EQ(Edit(*editor, "temperatureEdit")->text(), QStringLiteral("20"));
  if (type == 1) {
    EXPECT_EQ(TypeEdit(*editor, 1, 3)->text(), QStringLiteral("-10"));
  } else {
    EXPECT_EQ(TypeEdit(*editor, type, 5)->text(), QStringLiteral("60"));
    EXPECT_EQ((QStringList{TypeEdit(*editor, 1, 0)->text(), TypeEdit(*editor, 1, 3)->text()}), otherType1);
  }
  EXPECT_EQ(HalfLifeEdit(*editor, 6)->text(), QStringLiteral("60"));
  EXPECT_EQ(HalfLifeEdit(*editor, 7)->text(), QStringLiteral("1.00E+11"));
  for (int i = 1; i <= kHalfLifeCount; ++i) EXPECT_EQ(NegligibleCheck(*editor, i)->isChecked(), i == 7) << i;

  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleSaveToDB);
  EXPECT_EQ(messages.Last().Text, messages::MsgAddChemPermanently);
  EXPECT_EQ(messages.Last().Style, 64);
  EXPECT_FALSE(Title(*editor)->IsGrey());
  // Accepting the dialog leaves the database as it was: storing takes a separate press of Save.
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT * FROM Chemicals")), tableBefore);
  // The simulation does not take over the chemical yet either. That happens with the editor's own
  // OK.
  EXPECT_EQ(context.State.Sim.CurrentChemName, "");
}

INSTANTIATE_TEST_SUITE_P(Types, NewChemCopyTest, ::testing::Values(1, 2, 3));

TEST_F(ChemicalTest, CancelOfTheNewChemicalDialogCopiesNothing) {
  OpenEditor();
  modals.QueueAs<NewChemicalDialog>([](NewChemicalDialog& d) {
    // Every text is valid, so Escape alone is the reason why nothing is copied.
    FillValid(d, 2);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  Button(*editor, "newChemicalButton")->click();
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("1"));
  EXPECT_FALSE(Title(*editor)->IsGrey());
  EXPECT_EQ(messages.Count(), 0);
}

// Over an empty table the editor shows no type, its caption "5". Cancel
// after a chemical typed in writes that caption back; a snapshot of no type
// changes no type group and no type's box, so the typed type-2 values stay on
// show, and OK, seeing no type, refuses them.
TEST_F(ChemicalTest, CancelOverAnEmptyTableWritesBackTheCaptionAndLeavesTheTypeGroups) {
  // The table is emptied before the editor opens, so the editor finds no chemical to show from the
  // start.
  db.Exec(QStringLiteral("DELETE FROM Chemicals"));
  OpenEditor();
  ASSERT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("5"));
  modals.QueueAs<NewChemicalDialog>([](NewChemicalDialog& d) {
    FillValid(d, 2);
    Button(d, "okButton")->click();
  });
  Button(*editor, "newChemicalButton")->click();
  // The accepted dialog has changed the caption from 5 to 2, which gives Cancel something to write
  // back.
  ASSERT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("2"));
  Button(*editor, "cancelButton")->click();
  ReopenEditor();

  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("5"));
  EXPECT_EQ(NameCombo(*editor)->currentText(), QString());
  EXPECT_TRUE(Group(*editor, "typeGroup2")->isVisible());
  EXPECT_FALSE(Group(*editor, "typeGroup1")->isVisible() || Group(*editor, "typeGroup3")->isVisible());
  QStringList typeTwo;
  // The loop gathers the texts that FillValid typed in. They are still there although the caption
  // says that there is no type.
  for (const QLineEdit* box : TypeEdits(*editor, 2)) typeTwo << box->text();
  EXPECT_EQ(typeTwo, (QStringList{"0", "20", "30", "40", "50", "60"}));
  // Removes the note shown when the dialog was accepted, so the count below is that of the
  // refusal.
  messages.Clear();
  Button(*editor, "okButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleNoType);
}

// A stored chemical typed anew as another type counts as changed; the change
// writes the new type's fields and keeps the old type's values.
TEST_F(ChemicalTest, ATypeChangeSavedOverAStoredChemicalKeepsItsEarlierTypesValues) {
  OpenEditor();
  modals.QueueAs<NewChemicalDialog>([](NewChemicalDialog& d) {
    FillValid(d, 2);
    // Overwrites the name set by FillValid with that of the stored chemical, so the save meets an
    // existing row.
    Edit(d, "chemicalNameEdit")->setText(QStringLiteral("Benzene"));
    Button(d, "okButton")->click();
  });
  Button(*editor, "newChemicalButton")->click();
  ChooseChange();
  // Queued before Save is pressed, because the confirmation comes up during that click.
  modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) { Button(d, "okButton")->click(); });
  Button(*editor, "saveButton")->click();
  // The typed 1.50E+02 is stored as 150, and 0, 20, 50 and 60 are the texts of the first, second,
  // fifth and sixth type-2 boxes. S and LogKow, 1780 and 2.13, belong to type 1 and are what the
  // row held before.
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, Type, MW, Kaw, Ksoil_wat, BCF_Fish, Kaer_wat, S, LogKow "
                                   "FROM Chemicals WHERE rowid = 1")),
            QStringList{"Benzene|2|150|0|20|50|60|1780|2.13"});
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("2"));
  EXPECT_TRUE(Group(*editor, "typeGroup2")->isVisibleTo(editor.get()));
}

// From a chemical typed in the dialog through the editor's OK to Compute.
TEST_F(ChemicalTest, AWholeSimulationRunsFromATypedChemical) {
  OpenEditor();
  modals.QueueAs<NewChemicalDialog>([](NewChemicalDialog& d) {
    FillValid(d, 1);
    Button(d, "okButton")->click();
  });
  Button(*editor, "newChemicalButton")->click();
  Button(*editor, "okButton")->click();
  ASSERT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 1);
  // Both numbers have exact float values, so they can be compared without a tolerance.
  EXPECT_EQ(context.State.ChemProp.MW, 150.0f);
  EXPECT_EQ(context.State.ChemProp.MP, -10.0f);

  const EnvironmentInput environment = test::ExampleEnvironment("Default 1");
  // From here the model is called directly, in the order it needs: the environment, then the
  // emissions, then Compute, which works on what both have left in the state.
  model::AcceptEnvironment(context.State, environment, model::ShownAirDensity(context.State), kWaterDensity);
  model::AcceptEmissions(context.State, {0, 1000, 100, 0, 0}, {0, 0, 0});
  model::Compute(context.State);
  EXPECT_FALSE(model::HasNonFiniteResults(context.State));
  // All four values must be positive although just two of the emissions are not zero, so the
  // chemical has to spread.
  for (int c = 1; c <= 4; ++c) EXPECT_GT(context.State.FugConcAmount.Fug[c], 0.0) << c;
  // The emissions of 1000 and 100 add up to 1100.
  EXPECT_NEAR(context.State.LossRate.TotLoss_kg, 1100.0, 1e-3);  // the steady state: loss equals input
}

}  // namespace
}  // namespace kestrin::chemtest
