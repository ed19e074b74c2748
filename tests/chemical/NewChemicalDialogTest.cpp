// The new-chemical dialog: its own check order, its "Negligible" boxes and
// arrow keys, the copy into the editor, and a whole simulation run from a
// chemical typed there.

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalSaveConflictDialog.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/NewChemicalDialog.h"
#include "support/ExampleEnvironment.h"
#include "model/MassBalance.h"
#include "model/HandOver.h"
#include "platform/TitleBand.h"
#include "common/Messages.h"
#include "common/HelpViewer.h"

namespace kestrin::chemtest {
namespace {

// Valid texts for every field of the chosen type.
void FillValid(NewChemicalDialog& d, int type) {
  d.Text1->setText(QStringLiteral("Test chemical"));
  (type == 1 ? d.optType1 : type == 2 ? d.optType2 : d.optType3)->click();
  d.txtMolarMass->setText(QStringLiteral("1.50E+02"));
  d.txtChemTemperature->setText(QStringLiteral("20"));
  const QStringList type1 = {"3.5", "0.25", "4.5", "-10"};
  const QStringList other = {"0", "20", "30", "40", "50", "60"};
  for (int k = 0; k < 4; ++k) d.txtChemT1Data[k]->setText(type1[k]);
  for (int k = 0; k < 6; ++k) {
    d.txtChemT2Data[k]->setText(other[k]);
    d.txtChemT3Data[k]->setText(other[k]);
  }
  for (int i = 1; i <= 7; ++i) d.txtHL[i]->setText(QString::number(10 * i));
}

class NewChemTest : public ChemicalTest {
 public:
  void SetUp() override {
    OpenEditor();
    dialog = std::make_unique<NewChemicalDialog>(app, *editor);
    dialog->show();
  }
  QWidget* DialogFocus() const { return dialog->focusWidget(); }

  std::unique_ptr<NewChemicalDialog> dialog;
};

TEST_F(NewChemTest, OpensEmptyWithOkDisabledAndAChosenTypeEnablesIt) {
  EXPECT_FALSE(dialog->cmdNC_OK->isEnabled());
  EXPECT_EQ(DialogFocus(), dialog->cmdNC_Canc);
  EXPECT_EQ(dialog->lblTemperature->text(), QStringLiteral("Data Temperature (\u00B0C)"));
  EXPECT_EQ(dialog->type1Labels[0]->text(), QStringLiteral("Water Solubility (g/m\u00B3)"));
  EXPECT_EQ(dialog->type1Labels[3]->text(), QStringLiteral("Melting Point  (\u00B0C)"));
  EXPECT_FALSE(dialog->Frame1->isVisible() || dialog->Frame3->isVisible() || dialog->Frame4->isVisible());
  EXPECT_TRUE(dialog->Frame5->isVisible());

  dialog->optType2->click();
  EXPECT_TRUE(dialog->cmdNC_OK->isEnabled());
  EXPECT_TRUE(dialog->Frame3->isVisible());
  EXPECT_EQ(DialogFocus(), dialog->Text1);
  dialog->optType3->click();
  EXPECT_FALSE(dialog->Frame3->isVisible());
  EXPECT_TRUE(dialog->Frame4->isVisible());
}

struct NewChemFault {
  const char* Name;
  int Type;
  std::function<void(NewChemicalDialog&)> Edit;
  std::function<QLineEdit*(NewChemicalDialog&)> Field;
  QString Title;
  QString Text;
  int Style;
  bool TextKept;
};

void PrintTo(const NewChemFault& fault, std::ostream* os) { *os << fault.Name; }

class NewChemCheckTest : public NewChemTest, public ::testing::WithParamInterface<NewChemFault> {};

TEST_P(NewChemCheckTest, TheFirstFaultIsReportedAndTheDialogStaysOpen) {
  const NewChemFault& fault = GetParam();
  FillValid(*dialog, fault.Type);
  fault.Edit(*dialog);
  QLineEdit* field = fault.Field(*dialog);
  const QString typed = field->text();
  dialog->cmdNC_OK->click();

  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, fault.Title);
  EXPECT_EQ(messages.Last().Text, fault.Text);
  EXPECT_EQ(messages.Last().Style, fault.Style);
  EXPECT_EQ(field->text(), fault.TextKept ? typed : QString());
  EXPECT_TRUE(EntryOf(field).IsFault());
  EXPECT_EQ(DialogFocus(), field);
  EXPECT_EQ(app.State.Sim.ErrFlag, True);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("Benzene"));
}

using namespace kestrin::messages;
auto Box(QLineEdit* NewChemicalDialog::*box) {
  return [box](NewChemicalDialog& d) { return d.*box; };
}
auto Set(QLineEdit* NewChemicalDialog::*box, const char* text) {
  return [box, text](NewChemicalDialog& d) { (d.*box)->setText(QString::fromUtf8(text)); };
}

INSTANTIATE_TEST_SUITE_P(
    Faults, NewChemCheckTest,
    ::testing::Values(
        NewChemFault{"EmptyName", 1, Set(&NewChemicalDialog::Text1, ""), Box(&NewChemicalDialog::Text1), TitleIncomplete,
                     MsgIncomplete, 48, true},
        NewChemFault{"ZeroMolarMass", 1, Set(&NewChemicalDialog::txtMolarMass, "0"), Box(&NewChemicalDialog::txtMolarMass),
                     TitleZero, MsgZero, 48, false},
        NewChemFault{"NegativeMolarMass", 1, Set(&NewChemicalDialog::txtMolarMass, "-1"), Box(&NewChemicalDialog::txtMolarMass),
                     TitleNegative, MsgNegative, 48, false},
        NewChemFault{"BelowAbsoluteZero", 1, Set(&NewChemicalDialog::txtChemTemperature, "-300"),
                     Box(&NewChemicalDialog::txtChemTemperature), TitleBounds, MsgAbsoluteZero, 48, false},
        NewChemFault{"AtAbsoluteZero", 1, Set(&NewChemicalDialog::txtChemTemperature, "-273.15"),
                     Box(&NewChemicalDialog::txtChemTemperature), TitleBounds, MsgAbsoluteZero, 48, false},
        // The type-1 boxes all pass the number check before any sign rule.
        NewChemFault{"EmptyMeltingPointBeforeZeroSolubility", 1,
                     [](NewChemicalDialog& d) {
                       d.txtChemT1Data[0]->setText(QStringLiteral("0"));
                       d.txtChemT1Data[3]->clear();
                     },
                     [](NewChemicalDialog& d) { return d.txtChemT1Data[3]; }, TitleIncomplete, MsgIncomplete, 48, true},
        NewChemFault{"NegativeVapourPressure", 1, [](NewChemicalDialog& d) { d.txtChemT1Data[1]->setText("-2"); },
                     [](NewChemicalDialog& d) { return d.txtChemT1Data[1]; }, TitleNegative, MsgNegative, 48, false},
        NewChemFault{"HighLogKow", 1, [](NewChemicalDialog& d) { d.txtChemT1Data[2]->setText("12.1"); },
                     [](NewChemicalDialog& d) { return d.txtChemT1Data[2]; }, TitleBounds, MsgLogKow, 48, false},
        NewChemFault{"ZeroSoilWater", 2, [](NewChemicalDialog& d) { d.txtChemT2Data[1]->setText("0"); },
                     [](NewChemicalDialog& d) { return d.txtChemT2Data[1]; }, TitleZero, MsgZero, 48, false},
        NewChemFault{"NegativeWaterAir", 3, [](NewChemicalDialog& d) { d.txtChemT3Data[0]->setText("-0.5"); },
                     [](NewChemicalDialog& d) { return d.txtChemT3Data[0]; }, TitleNegative, MsgNegative, 48, false},
        NewChemFault{"ZeroHalfLife", 2, [](NewChemicalDialog& d) { d.txtHL[4]->setText("0"); },
                     [](NewChemicalDialog& d) { return d.txtHL[4]; }, TitleZero, MsgHalfLife, 64, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NewChemTest, HelpGreysItsBandWhileTheLargeViewerShows) {
  bool grey = false;
  modals.QueueAs<HelpViewerDialog>([&](HelpViewerDialog& viewer) {
    EXPECT_EQ(viewer.Topic(), QStringLiteral("NEWCHEM"));
    grey = dialog->lblTitle->IsGrey();
    viewer.CloseViewer();
  });
  dialog->cmdNC_Help->click();
  EXPECT_EQ(modals.Shown(), std::vector<QString>{"kestrin::LargeHelpViewer"});
  EXPECT_TRUE(grey);
  EXPECT_FALSE(dialog->lblTitle->IsGrey());
}

TEST_F(NewChemTest, AfterTheEmptyBoxIsFilledTheNextOkReportsTheZero) {
  FillValid(*dialog, 1);
  dialog->txtChemT1Data[0]->setText(QStringLiteral("0"));
  dialog->txtChemT1Data[3]->clear();
  dialog->cmdNC_OK->click();
  dialog->txtChemT1Data[3]->setText(QStringLiteral("5"));
  dialog->cmdNC_OK->click();
  EXPECT_EQ(messages.Last().Title, messages::TitleZero);
  EXPECT_EQ(DialogFocus(), dialog->txtChemT1Data[0]);

  // Boxes of a type chosen before and replaced take no part.
  dialog->optType2->click();
  dialog->Text1->setText(QStringLiteral(" "));  // a blank name passes
  messages.Clear();
  dialog->cmdNC_OK->click();
  EXPECT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleSaveToDB);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(NewChemTest, NegligibleBoxesAndArrowKeysOfTheDialog) {
  QApplication::setActiveWindow(dialog.get());
  QTest::keyClicks(dialog->txtHL[2], QStringLiteral("2e11"));
  EXPECT_EQ(dialog->chkHL[2]->Value(), 1);
  QTest::mouseClick(dialog->chkHL[2], Qt::LeftButton);
  EXPECT_EQ(dialog->txtHL[2]->text(), QStringLiteral("2e1"));
  EXPECT_EQ(DialogFocus(), dialog->txtHL[2]);  // here an untick moves the focus
  QTest::mouseClick(dialog->chkHL[7], Qt::LeftButton);
  EXPECT_EQ(dialog->txtHL[7]->text(), QStringLiteral("1.00E+11"));
  EXPECT_EQ(DialogFocus(), dialog->txtHL[1]);
  dialog->txtHL[5]->setText(QStringLiteral("99999999999"));
  EXPECT_EQ(dialog->chkHL[5]->Value(), 0);

  struct Step {
    QWidget* From;
    Qt::Key Key;
    QWidget* To;
  };
  auto walk = [this](const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      step.From->setFocus();
      QTest::keyClick(step.From, step.Key);
      EXPECT_EQ(DialogFocus(), step.To) << step.From->objectName().toStdString();
    }
  };
  walk({{dialog->Text1, Qt::Key_Up, dialog->cmdNC_Canc},
        {dialog->txtChemTemperature, Qt::Key_Down, dialog->txtChemTemperature},  // no type yet
        {dialog->txtHL[7], Qt::Key_Down, dialog->txtHL[7]},                      // OK still disabled
        {dialog->txtHL[1], Qt::Key_Up, dialog->txtHL[1]}});
  dialog->optType3->click();
  walk({{dialog->txtChemTemperature, Qt::Key_Down, dialog->txtChemT3Data[0]},
        {dialog->txtChemT3Data[0], Qt::Key_Up, dialog->txtChemTemperature},
        {dialog->txtChemT3Data[5], Qt::Key_Down, dialog->txtHL[1]},
        {dialog->txtHL[1], Qt::Key_Up, dialog->txtChemT3Data[5]},
        {dialog->txtHL[7], Qt::Key_Down, dialog->cmdNC_OK}});
}

class NewChemCopyTest : public ChemicalTest, public ::testing::WithParamInterface<int> {};

TEST_P(NewChemCopyTest, OkCopiesTheTypedTextsIntoTheEditorAndTouchesNothingElse) {
  const int type = GetParam();
  OpenEditor();
  const QStringList tableBefore = db.Rows(QStringLiteral("SELECT * FROM Chemicals"));
  const QStringList otherType1 = {editor->txtChemT1Data[0]->text(), editor->txtChemT1Data[3]->text()};
  modals.QueueAs<NewChemicalDialog>([this, type](NewChemicalDialog& d) {
    EXPECT_TRUE(editor->lblTitle->IsGrey());
    FillValid(d, type);
    QTest::mouseClick(d.chkHL[7], Qt::LeftButton);
    d.cmdNC_OK->click();
    EXPECT_FALSE(d.isVisible());
  });
  editor->cmdNewChem->click();

  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("Test chemical"));
  EXPECT_FALSE(ListedNames().contains(QStringLiteral("Test chemical")));
  EXPECT_EQ(editor->Label4->text(), QString::number(type));
  EXPECT_EQ(editor->FrameType1->isVisibleTo(editor.get()), type == 1);
  EXPECT_EQ(editor->FrameType2->isVisibleTo(editor.get()), type == 2);
  EXPECT_EQ(editor->FrameType3->isVisibleTo(editor.get()), type == 3);
  EXPECT_EQ(editor->Text1->text(), QStringLiteral("1.50E+02"));
  EXPECT_EQ(editor->Text2->text(), QStringLiteral("20"));
  if (type == 1) {
    EXPECT_EQ(editor->txtChemT1Data[3]->text(), QStringLiteral("-10"));
  } else {
    EXPECT_EQ((type == 2 ? editor->txtChemT2Data : editor->txtChemT3Data)[5]->text(), QStringLiteral("60"));
    EXPECT_EQ((QStringList{editor->txtChemT1Data[0]->text(), editor->txtChemT1Data[3]->text()}), otherType1);
  }
  EXPECT_EQ(editor->txtHL[6]->text(), QStringLiteral("60"));
  EXPECT_EQ(editor->txtHL[7]->text(), QStringLiteral("1.00E+11"));
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(editor->chkHL[i]->Value(), i == 7 ? 1 : 0) << i;

  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleSaveToDB);
  EXPECT_EQ(messages.Last().Text, messages::MsgAddChemPermanently);
  EXPECT_EQ(messages.Last().Style, 64);
  EXPECT_FALSE(editor->lblTitle->IsGrey());
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT * FROM Chemicals")), tableBefore);
  EXPECT_EQ(app.State.Sim.CurrentChemName, "");
}

INSTANTIATE_TEST_SUITE_P(Types, NewChemCopyTest, ::testing::Values(1, 2, 3));

TEST_F(ChemicalTest, CancelOfTheNewChemicalDialogCopiesNothing) {
  OpenEditor();
  modals.QueueAs<NewChemicalDialog>([](NewChemicalDialog& d) {
    FillValid(d, 2);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  editor->cmdNewChem->click();
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(editor->Label4->text(), QStringLiteral("1"));
  EXPECT_FALSE(editor->lblTitle->IsGrey());
  EXPECT_EQ(messages.Count(), 0);
}

// A stored chemical typed anew as another type counts as changed; the change
// writes the new type's fields and keeps the old type's values.
TEST_F(ChemicalTest, ATypeChangeSavedOverAStoredChemicalKeepsItsEarlierTypesValues) {
  OpenEditor();
  modals.QueueAs<NewChemicalDialog>([](NewChemicalDialog& d) {
    FillValid(d, 2);
    d.Text1->setText(QStringLiteral("Benzene"));
    d.cmdNC_OK->click();
  });
  editor->cmdNewChem->click();
  modals.QueueAs<ChemicalSaveConflictDialog>([](ChemicalSaveConflictDialog& d) {
    d.optSave[0]->setChecked(true);
    d.cmdOK->click();
  });
  modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) { d.cmdDB_OK->click(); });
  editor->cmdSave->click();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, Type, MW, Kaw, Ksoil_wat, BCF_Fish, Kaer_wat, S, LogKow "
                                   "FROM Chemicals WHERE rowid = 1")),
            QStringList{"Benzene|2|150|0|20|50|60|1780|2.13"});
  EXPECT_EQ(editor->Label4->text(), QStringLiteral("2"));
  EXPECT_TRUE(editor->FrameType2->isVisibleTo(editor.get()));
}

// From a chemical typed in the dialog through the editor's OK to Compute.
TEST_F(ChemicalTest, AWholeSimulationRunsFromATypedChemical) {
  OpenEditor();
  modals.QueueAs<NewChemicalDialog>([](NewChemicalDialog& d) {
    FillValid(d, 1);
    d.cmdNC_OK->click();
  });
  editor->cmdNewChem->click();
  editor->cmdCPOK->click();
  ASSERT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 1);
  EXPECT_EQ(app.State.ChemProp.MW, 150.0f);
  EXPECT_EQ(app.State.ChemProp.MP, -10.0f);

  const EnvironmentInput environment = test::ExampleEnvironment("Default 1");
  AcceptEnvironment(app.State, environment, AirDensityLabel(app.State), "1000");
  AcceptEmissions(app.State, {0, 1000, 100, 0, 0}, {0, 0, 0});
  Compute(app.State);
  EXPECT_FALSE(model::HasNonFiniteResults(app.State));
  for (int c = 1; c <= 4; ++c) EXPECT_GT(app.State.FugConcAmount.Fug[c], 0.0) << c;
  EXPECT_NEAR(app.State.LossRate.TotLoss_kg, 1100.0, 1e-3);  // the steady state: loss equals input
}

}  // namespace
}  // namespace kestrin::chemtest
