// The chemical editor: loading and showing records, a pick against a typed
// name, the checks in their order, the "Negligible" boxes, the arrow keys,
// Cancel and the hand-over to the model.

#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

#include "platform/TitleBand.h"

#include <functional>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalControls.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "model/MassBalance.h"
#include "common/Messages.h"
#include "common/HelpViewer.h"

namespace kestrin::chemtest {
namespace {

QStringList Texts(const auto& boxes) {
  QStringList texts;
  for (const QLineEdit* box : boxes) {
    if (box != nullptr) texts << box->text();
  }
  return texts;
}

QList<int> Ticks(const ChemicalEditor& editor) {
  QList<int> ticks;
  for (int i = 1; i <= 7; ++i) ticks << editor.chkHL[i]->Value();
  return ticks;
}

using EditorTest = ChemicalTest;

TEST_F(EditorTest, LoadShowsTheFirstRecordAndListsEveryNameInOrder) {
  OpenEditor();
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(ListedNames(), (QStringList{"Benzene", "Cadmium", "Hexachlorobenzene", "Lead", "Naphthalene",
                                        "Octamethylcyclotetrasiloxane (D4)", "p,p'-DDT", "Pyrene", "Toluene",
                                        "Trichloroethylene"}));
  EXPECT_EQ(editor->Label4->text(), QStringLiteral("1"));
  EXPECT_EQ(editor->Text1->text(), QStringLiteral("78.11"));
  EXPECT_EQ(editor->Text2->text(), QStringLiteral("25"));
  EXPECT_EQ(editor->Label7->text(), QStringLiteral("Data Temperature (\u00B0C)"));
  EXPECT_EQ(editor->type1Labels[0]->text(), QStringLiteral("Water Solubility (g/m\u00B3)"));
  EXPECT_EQ(editor->type1Labels[3]->text(), QStringLiteral("Melting Point  (\u00B0C)"));
  EXPECT_TRUE(editor->FrameType1->isVisible());
  EXPECT_FALSE(editor->FrameType2->isVisible());
  EXPECT_FALSE(editor->FrameType3->isVisible());
  EXPECT_EQ(Texts(editor->txtChemT1Data), (QStringList{"1780", "12700", "2.13", "5.53"}));
  // A stored 1E+11 shows through the formatter with its box ticked.
  EXPECT_EQ(Texts(editor->txtHL), (QStringList{"170", "550", "1700", "5500", "5500", "1.00E+11", "170"}));
  EXPECT_EQ(Ticks(*editor), (QList<int>{0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(editor->PrevHL[6], QString());  // unticking it empties the half-life
  EXPECT_EQ(editor->PrevHL[1], QStringLiteral("170"));

  // The load took the first snapshot.
  EXPECT_EQ(app.Prev.Chem.ChemName, "Benzene");
  EXPECT_EQ(app.Prev.Chem.MW, 78.11f);
  EXPECT_EQ(app.Prev.Chem.HL[6], 1E+11f);
  EXPECT_EQ(app.Prev.Chem.HLCheck[6], 1);
  EXPECT_EQ(app.State.Sim.RecordPrev, False);
  EXPECT_EQ(messages.Count(), 0);
}

TEST_F(EditorTest, APickShowsItsTypesFramesAndFieldsAndLeavesTheOtherTypesBoxes) {
  OpenEditor();
  Pick(QStringLiteral("Lead"));
  EXPECT_EQ(editor->Label4->text(), QStringLiteral("2"));
  EXPECT_FALSE(editor->FrameType1->isVisible());
  EXPECT_TRUE(editor->FrameType2->isVisible());
  EXPECT_EQ(Texts(editor->txtChemT2Data), (QStringList{"0", "5000", "130000", "400000", "45", "800000"}));
  EXPECT_EQ(Texts(editor->txtHL), QStringList(7, QStringLiteral("1.00E+11")));
  EXPECT_EQ(Ticks(*editor), QList<int>(7, 1));
  EXPECT_EQ(Texts(editor->txtChemT1Data), (QStringList{"1780", "12700", "2.13", "5.53"}));

  Pick(QStringLiteral("Octamethylcyclotetrasiloxane (D4)"));
  EXPECT_EQ(editor->Label4->text(), QStringLiteral("3"));
  EXPECT_TRUE(editor->FrameType3->isVisible());
  EXPECT_FALSE(editor->FrameType2->isVisible());
  EXPECT_EQ(Texts(editor->txtChemT3Data), (QStringList{"0.002", "1.6", "3.1", "9.7", "25", "45000"}));
  EXPECT_EQ(Texts(editor->txtHL), (QStringList{"250", "94", "500", "50000", "50000", "1.00E+11", "250"}));

  Pick(QStringLiteral("p,p'-DDT"));
  EXPECT_EQ(editor->Text1->text(), QStringLiteral("354.49"));
  EXPECT_EQ(Texts(editor->txtChemT1Data), (QStringList{"0.0055", "2E-05", "6.19", "109"}));
}

TEST_F(EditorTest, APickComparesExactlyWhileATypedNameLooksNothingUp) {
  db.Exec(QStringLiteral("INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, LogKow, MP, HLAir_h, "
                         "HLWater_h, HLSoil_h, HLSed_h, HLSusSed_h, HLFish_h, HLAer_h) VALUES "
                         "('benzene', 1, 99, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)"));
  OpenEditor();
  Pick(QStringLiteral("benzene"));
  EXPECT_EQ(editor->Text1->text(), QStringLiteral("99"));
  Pick(QStringLiteral("Benzene"));
  EXPECT_EQ(editor->Text1->text(), QStringLiteral("78.11"));

  // Typed and accepted with Enter: the name stays as typed and the values on
  // show go with it.
  TypeName(QStringLiteral("lead"));
  QTest::keyClick(editor->cbochemname->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("lead"));
  EXPECT_EQ(editor->Label4->text(), QStringLiteral("1"));
  EXPECT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 1);
  EXPECT_EQ(app.State.Sim.CurrentChemName, "lead");
  EXPECT_EQ(app.State.ChemProp.MW, 78.11f);
}

TEST_F(EditorTest, OkHandsTheShownTypeToTheStateNarrowedToSingles) {
  OpenEditor();
  editor->cmdCPOK->click();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 1);
  const ChemPropData& c = app.State.ChemProp;
  EXPECT_EQ(app.State.Sim.CurrentChemName, "Benzene");
  EXPECT_EQ(c.ChemType, 1.0f);
  EXPECT_EQ(c.MW, 78.11f);
  EXPECT_EQ(c.S, 1780.0f);
  EXPECT_EQ(c.VP, 12700.0f);
  EXPECT_EQ(c.LogKow, 2.13f);
  EXPECT_EQ(c.MP, 5.53f);
  EXPECT_EQ(c.HL[1], 170.0f);
  EXPECT_EQ(c.HL[6], 1E+11f);
  EXPECT_EQ(app.State.ChemPara.PropertyTemp_K, 298.15f);
  EXPECT_EQ(app.State.EnvProp.Density[1][1], 1.18541324f);
  model::ComputeZValuesType1(app.State);
  EXPECT_EQ(app.State.ChemPara.Kow, 134.8963165283203f);

  // A type-2 chemical writes its own six inputs and leaves the type-1 ones.
  ReopenEditor();
  Pick(QStringLiteral("Cadmium"));
  editor->cmdCPOK->click();
  EXPECT_EQ(c.ChemType, 2.0f);
  EXPECT_EQ(c.Ksoil_wat, 800.0f);
  EXPECT_EQ(c.Kpart_wat, 50000.0f);
  EXPECT_EQ(c.Kaer_wat, 100000.0f);
  EXPECT_EQ(c.S, 1780.0f);
  EXPECT_EQ(c.MW, 112.41f);
  EXPECT_EQ(app.State.Sim.DBAction, "");
}

// One faulty field: what the editor does to it and what it says.
struct CheckCase {
  const char* Name;
  std::function<void(ChemicalTest&, ChemicalEditor&)> Edit;
  std::function<QWidget*(ChemicalEditor&)> Field;
  QString Title;
  QString Text;
  int Style;
  QString TextAfter;  // the field's text after the fault
};

void PrintTo(const CheckCase& check, std::ostream* os) { *os << check.Name; }

class EditorCheckTest : public ChemicalTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(EditorCheckTest, TheFirstFaultIsReportedOnItsFieldAndOkIsRefused) {
  const CheckCase& c = GetParam();
  OpenEditor();
  c.Edit(*this, *editor);
  editor->cmdCPOK->click();

  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, c.Title);
  EXPECT_EQ(messages.Last().Text, c.Text);
  EXPECT_EQ(messages.Last().Style, c.Style);
  QWidget* field = c.Field(*editor);
  EXPECT_TRUE(EntryOf(field).IsFault());
  EXPECT_EQ(EntryOf(field).Text(), c.TextAfter);
  EXPECT_EQ(Focused(), field);
  EXPECT_EQ(app.State.Sim.ErrFlag, True);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 0);
  EXPECT_EQ(app.State.Sim.CurrentChemName, "");
  EXPECT_EQ(app.State.ChemProp.MW, 0.0f);

  // Typing into the field gives it its normal background back.
  if (auto* box = qobject_cast<QLineEdit*>(field)) QTest::keyClicks(box, QStringLiteral("1"));
  else TypeName(QStringLiteral("x"));
  EXPECT_FALSE(EntryOf(field).IsFault());
}

auto SetBox(QLineEdit* ChemicalEditor::*box, const char* text) {
  return [box, text](ChemicalTest&, ChemicalEditor& e) { (e.*box)->setText(QString::fromUtf8(text)); };
}
auto SetHalfLife(int i, const char* text) {
  return [i, text](ChemicalTest&, ChemicalEditor& e) { e.txtHL[i]->setText(QString::fromUtf8(text)); };
}
auto SetType1(int k, const char* text) {
  return [k, text](ChemicalTest&, ChemicalEditor& e) { e.txtChemT1Data[k]->setText(QString::fromUtf8(text)); };
}
auto PickAndSet(const char* name, int type, int k, const char* text) {
  return [=](ChemicalTest& t, ChemicalEditor& e) {
    t.Pick(QString::fromUtf8(name));
    (type == 2 ? e.txtChemT2Data : e.txtChemT3Data)[k]->setText(QString::fromUtf8(text));
  };
}
auto FieldOf(QLineEdit* ChemicalEditor::*box) {
  return [box](ChemicalEditor& e) -> QWidget* { return e.*box; };
}
auto HalfLife(int i) {
  return [i](ChemicalEditor& e) -> QWidget* { return e.txtHL[i]; };
}
auto Type1Box(int k) {
  return [k](ChemicalEditor& e) -> QWidget* { return e.txtChemT1Data[k]; };
}
auto TypeBox(int type, int k) {
  return [type, k](ChemicalEditor& e) -> QWidget* { return (type == 2 ? e.txtChemT2Data : e.txtChemT3Data)[k]; };
}

const QString kEmpty;
using namespace kestrin::messages;

INSTANTIATE_TEST_SUITE_P(
    Faults, EditorCheckTest,
    ::testing::Values(
        CheckCase{"EmptyName", [](ChemicalTest& t, ChemicalEditor& e) { t.TypeName({}); e.Text1->clear(); },
                  [](ChemicalEditor& e) -> QWidget* { return e.cbochemname; }, TitleIncomplete, MsgIncomplete, 48, kEmpty},
        CheckCase{"EmptyMolarMass", SetBox(&ChemicalEditor::Text1, ""), FieldOf(&ChemicalEditor::Text1), TitleIncomplete,
                  MsgIncomplete, 48, kEmpty},
        CheckCase{"BlankMolarMass", SetBox(&ChemicalEditor::Text1, " "), FieldOf(&ChemicalEditor::Text1), TitleNonNumeric,
                  MsgNonNumeric, 48, kEmpty},
        CheckCase{"GroupedMolarMass", SetBox(&ChemicalEditor::Text1, "1,000"), FieldOf(&ChemicalEditor::Text1),
                  TitleNonNumeric, MsgNonNumeric, 48, kEmpty},
        CheckCase{"HugeMolarMass", SetBox(&ChemicalEditor::Text1, "4E+38"), FieldOf(&ChemicalEditor::Text1), TitleBounds,
                  MsgExponent, 48, kEmpty},
        CheckCase{"ZeroMolarMass", SetBox(&ChemicalEditor::Text1, "0"), FieldOf(&ChemicalEditor::Text1), TitleZero, MsgZero,
                  48, kEmpty},
        CheckCase{"MinusZeroMolarMass", SetBox(&ChemicalEditor::Text1, "-0"), FieldOf(&ChemicalEditor::Text1), TitleZero,
                  MsgZero, 48, kEmpty},
        CheckCase{"NegativeMolarMass", SetBox(&ChemicalEditor::Text1, "-5"), FieldOf(&ChemicalEditor::Text1), TitleNegative,
                  MsgNegative, 48, kEmpty},
        CheckCase{"AbsoluteZero", SetBox(&ChemicalEditor::Text2, "-273.15"), FieldOf(&ChemicalEditor::Text2), TitleBounds,
                  MsgAbsoluteZero, 48, kEmpty},
        CheckCase{"BelowAbsoluteZero", SetBox(&ChemicalEditor::Text2, "-1000"), FieldOf(&ChemicalEditor::Text2),
                  TitleBounds, MsgAbsoluteZero, 48, kEmpty},
        CheckCase{"HugeTemperature", SetBox(&ChemicalEditor::Text2, "-1e400"), FieldOf(&ChemicalEditor::Text2),
                  TitleBounds, MsgExponent, 48, kEmpty},
        CheckCase{"TextTemperature", SetBox(&ChemicalEditor::Text2, "warm"), FieldOf(&ChemicalEditor::Text2),
                  TitleNonNumeric, MsgNonNumeric, 48, kEmpty},
        CheckCase{"NegativeSolubility", SetType1(0, "-1"), Type1Box(0), TitleNegative, MsgNegative, 48, kEmpty},
        CheckCase{"ZeroSolubility", SetType1(0, "0"), Type1Box(0), TitleZero, MsgZero, 48, kEmpty},
        CheckCase{"ZeroVapourPressure", SetType1(1, "0"), Type1Box(1), TitleZero, MsgZero, 48, kEmpty},
        CheckCase{"LowLogKow", SetType1(2, "-3.5"), Type1Box(2), TitleBounds, MsgLogKow, 48, kEmpty},
        CheckCase{"HighLogKow", SetType1(2, "12.1"), Type1Box(2), TitleBounds, MsgLogKow, 48, kEmpty},
        CheckCase{"EmptyMeltingPoint", SetType1(3, ""), Type1Box(3), TitleIncomplete, MsgIncomplete, 48, kEmpty},
        // The editor finishes each type-1 box before the next one.
        CheckCase{"ZeroSolubilityBeforeEmptyMeltingPoint",
                  [](ChemicalTest&, ChemicalEditor& e) {
                    e.txtChemT1Data[0]->setText(QStringLiteral("0"));
                    e.txtChemT1Data[3]->clear();
                  },
                  Type1Box(0), TitleZero, MsgZero, 48, kEmpty},
        CheckCase{"ZeroSoilWater", PickAndSet("Lead", 2, 1, "0"), TypeBox(2, 1), TitleZero, MsgZero, 48, kEmpty},
        CheckCase{"NegativeAerosolWater", PickAndSet("Lead", 2, 5, "-1"), TypeBox(2, 5), TitleNegative, MsgNegative,
                  48, kEmpty},
        CheckCase{"NegativeWaterAir", PickAndSet("Octamethylcyclotetrasiloxane (D4)", 3, 0, "-1e-3"), TypeBox(3, 0),
                  TitleNegative, MsgNegative, 48, kEmpty},
        CheckCase{"ZeroFishAir", PickAndSet("Octamethylcyclotetrasiloxane (D4)", 3, 4, "0"), TypeBox(3, 4),
                  TitleZero, MsgZero, 48, kEmpty},
        CheckCase{"ZeroHalfLife", SetHalfLife(3, "0"), HalfLife(3), TitleZero, MsgHalfLife, 64, kEmpty},
        CheckCase{"NegativeHalfLife", SetHalfLife(1, "-1"), HalfLife(1), TitleNegative, MsgNegative, 48, kEmpty},
        CheckCase{"MolarMassBeforeHalfLife",
                  [](ChemicalTest&, ChemicalEditor& e) {
                    e.Text1->clear();
                    e.txtHL[1]->setText(QStringLiteral("-1"));
                  },
                  FieldOf(&ChemicalEditor::Text1), TitleIncomplete, MsgIncomplete, 48, kEmpty}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditorTest, EdgeValuesAndHiddenTypeBoxesPass) {
  OpenEditor();
  for (QLineEdit* box : editor->txtChemT2Data) box->setText(QStringLiteral("junk"));
  for (const char* logKow : {"-3", "12"}) {
    for (const char* temperature : {"0", "-40", "-273.14"}) {
      ReopenEditor();
      editor->txtChemT1Data[2]->setText(QString::fromLatin1(logKow));
      editor->txtChemT1Data[3]->setText(QStringLiteral("-100"));
      editor->Text2->setText(QString::fromLatin1(temperature));
      editor->cmdCPOK->click();
      EXPECT_EQ(messages.Count(), 0) << logKow << " " << temperature;
      EXPECT_FALSE(editor->isVisible());
    }
  }
  EXPECT_EQ(app.State.ChemProp.LogKow, 12.0f);

  ReopenEditor();
  Pick(QStringLiteral("Lead"));  // Kaw 0 passes
  editor->cmdCPOK->click();
  EXPECT_EQ(messages.Count(), 0);
}

TEST_F(EditorTest, AMissingDatabaseGivesOneMessageAnEmptyEditorAndNoFile) {
  const QString missing = db.Folder() + QStringLiteral("/nowhere/Zqdata.db");
  app.State.Sim.DBName = missing.toStdString();
  OpenEditor();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Last().Text.contains(missing));
  EXPECT_EQ(editor->cbochemname->count(), 0);
  EXPECT_EQ(editor->cbochemname->currentText(), QString());
  EXPECT_EQ(editor->Label4->text(), QStringLiteral("5"));
  EXPECT_EQ(editor->Label7->text(), QStringLiteral("label7"));
  EXPECT_FALSE(editor->FrameType1->isVisible() || editor->FrameType2->isVisible() || editor->FrameType3->isVisible());
  EXPECT_FALSE(QFileInfo::exists(missing));

  // Without a type nothing can be accepted or saved.
  TypeName(QStringLiteral("Something"));
  editor->cmdCPOK->click();
  EXPECT_EQ(messages.Last().Title, messages::TitleNoType);
  EXPECT_EQ(messages.Last().Text, messages::MsgNoType);
  editor->cmdSave->click();
  EXPECT_EQ(messages.Last().Title, messages::TitleNoType);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 0);
  EXPECT_TRUE(modals.Shown().empty());
}

TEST_F(EditorTest, TypedHalfLivesTickAndUntickTheirNegligibleBoxes) {
  OpenEditor();
  Type(editor->txtHL[1], QStringLiteral("1E+11"));
  EXPECT_EQ(editor->chkHL[1]->Value(), 1);
  EXPECT_EQ(editor->txtHL[1]->text(), QStringLiteral("1E+11"));

  Type(editor->txtHL[2], QStringLiteral("99999999999"));
  EXPECT_EQ(editor->chkHL[2]->Value(), 0);
  EXPECT_EQ(editor->PrevHL[2], QStringLiteral("99999999999"));

  // Typed key by key, 2E+11 ticks at the last key and remembers 2E+1.
  Type(editor->txtHL[3], QStringLiteral("2E+11"));
  EXPECT_EQ(editor->chkHL[3]->Value(), 1);
  EXPECT_EQ(editor->PrevHL[3], QStringLiteral("2E+1"));
  QTest::mouseClick(editor->chkHL[3], Qt::LeftButton);
  EXPECT_EQ(editor->txtHL[3]->text(), QStringLiteral("2E+1"));
  EXPECT_EQ(editor->chkHL[3]->Value(), 0);

  Type(editor->txtHL[4], QString());
  EXPECT_EQ(editor->chkHL[4]->Value(), 0);
  EXPECT_EQ(editor->PrevHL[4], QString());
}

TEST_F(EditorTest, TickingWritesTheNegligibleTextAndUntickingBringsTheTextBack) {
  OpenEditor();
  editor->activateWindow();
  editor->txtHL[3]->setText(QStringLiteral("1234.5"));
  QTest::mouseClick(editor->chkHL[3], Qt::LeftButton);
  EXPECT_EQ(editor->txtHL[3]->text(), QStringLiteral("1.00E+11"));
  EXPECT_EQ(Focused(), editor->txtHL[4]);
  QTest::mouseClick(editor->chkHL[3], Qt::LeftButton);
  EXPECT_EQ(editor->txtHL[3]->text(), QStringLiteral("1234.5"));
  EXPECT_EQ(editor->chkHL[3]->Value(), 0);
  EXPECT_EQ(Focused(), editor->chkHL[3]);

  QTest::mouseClick(editor->chkHL[7], Qt::LeftButton);
  EXPECT_EQ(Focused(), editor->txtHL[1]);

  // The stored negligible fish half-life: unticking empties it.
  QTest::mouseClick(editor->chkHL[6], Qt::LeftButton);
  EXPECT_EQ(editor->txtHL[6]->text(), QString());

  // A shown half-life above 1E+11, ticked and unticked, ticks itself again.
  editor->txtHL[5]->setText(QStringLiteral("3E+11"));
  editor->chkHL[5]->SetValue(0);
  QTest::mouseClick(editor->chkHL[5], Qt::LeftButton);
  QTest::mouseClick(editor->chkHL[5], Qt::LeftButton);
  EXPECT_EQ(editor->txtHL[5]->text(), QStringLiteral("3E+11"));
  EXPECT_EQ(editor->chkHL[5]->Value(), 1);
}

TEST_F(EditorTest, ArrowKeysWalkTheFieldsIntoTheShownTypeAndEndAtSave) {
  OpenEditor();
  editor->activateWindow();
  Pick(QStringLiteral("Lead"));
  struct Step {
    QWidget* From;
    Qt::Key Key;
    QWidget* To;
  };
  const std::vector<Step> walk = {
      {editor->Text1, Qt::Key_Up, editor->cbochemname},
      {editor->Text1, Qt::Key_Down, editor->Text2},
      {editor->Text2, Qt::Key_Down, editor->txtChemT2Data[0]},
      {editor->txtChemT2Data[0], Qt::Key_Up, editor->Text2},
      {editor->txtChemT2Data[5], Qt::Key_Down, editor->txtHL[1]},
      {editor->txtHL[1], Qt::Key_Up, editor->txtChemT2Data[5]},
      {editor->txtHL[4], Qt::Key_Down, editor->txtHL[5]},
      {editor->txtHL[7], Qt::Key_Down, editor->cmdSave},
  };
  for (const Step& step : walk) {
    step.From->setFocus();
    QTest::keyClick(step.From, step.Key);
    EXPECT_EQ(Focused(), step.To) << step.From->objectName().toStdString();
  }
}

TEST_F(EditorTest, ATypeOneBoxLosesItsHighlightWithTheFocusAnotherTypesBoxKeepsIt) {
  OpenEditor();
  QApplication::setActiveWindow(editor.get());
  editor->txtChemT1Data[2]->setText(QStringLiteral("20"));
  editor->cmdCPOK->click();
  EXPECT_TRUE(EntryOf(editor->txtChemT1Data[2]).IsFault());
  editor->Text1->setFocus();
  EXPECT_FALSE(EntryOf(editor->txtChemT1Data[2]).IsFault());

  Pick(QStringLiteral("Lead"));
  editor->txtChemT2Data[2]->setText(QStringLiteral("0"));
  editor->cmdCPOK->click();
  EXPECT_TRUE(EntryOf(editor->txtChemT2Data[2]).IsFault());
  editor->Text1->setFocus();
  EXPECT_TRUE(EntryOf(editor->txtChemT2Data[2]).IsFault());
}

TEST_F(EditorTest, CancelPutsBackTheSnapshotInItsTextForm) {
  OpenEditor();
  editor->Text1->setText(QStringLiteral("78.110"));
  editor->txtHL[2]->setText(QStringLiteral("5500.0"));
    editor->StoreSnapshot();

  Pick(QStringLiteral("Cadmium"));
  TypeName(QStringLiteral("Other"));
  editor->Text2->setText(QStringLiteral("10"));
  editor->txtHL[6]->setText(QStringLiteral("12"));
  editor->cdmCPCanc->click();

  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(editor->Label4->text(), QStringLiteral("1"));
  EXPECT_EQ(editor->Text1->text(), QStringLiteral("78.11"));
  EXPECT_EQ(editor->Text2->text(), QStringLiteral("25"));
  EXPECT_TRUE(editor->FrameType1->isVisibleTo(editor.get()));
  EXPECT_FALSE(editor->FrameType2->isVisibleTo(editor.get()));
  EXPECT_EQ(Texts(editor->txtChemT1Data), (QStringList{"1780", "12700", "2.13", "5.53"}));
  EXPECT_EQ(Texts(editor->txtChemT2Data), (QStringList{"0", "800", "4000", "50000", "60", "100000"}));
  EXPECT_EQ(Texts(editor->txtHL), (QStringList{"170", "5500", "1700", "5500", "5500", "1E+11", "170"}));
  EXPECT_EQ(Ticks(*editor), (QList<int>{0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(app.State.Sim.RestorePrev, False);
  EXPECT_EQ(app.State.Sim.CurrentChemName, "");
  EXPECT_TRUE(steps.focused.empty());  // the step was never accepted

  // Once accepted, a re-opening stores anew, and Cancel returns the focus to
  // the next step.
  ReopenEditor();
  Pick(QStringLiteral("Lead"));
  editor->cmdCPOK->click();
  ReopenEditor();
  Pick(QStringLiteral("Toluene"));
  editor->cdmCPCanc->click();
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("Lead"));
  EXPECT_EQ(editor->Label4->text(), QStringLiteral("2"));
  EXPECT_EQ(steps.focused, (std::vector<MainButton>{MainButton::Environment}));
}

// A box filled by the editor shows the start of its text, also where the box
// is too narrow for all of it ("100000000000" in a half-life box).
TEST_F(EditorTest, EveryBoxShowsTheStartOfItsTextWhenTheEditorFillsIt) {
  auto expectStartsShown = [this](const char* when) {
    for (QLineEdit* box : editor->findChildren<QLineEdit*>())
      EXPECT_EQ(box->cursorPosition(), 0) << when << " " << box->objectName().toStdString();
  };
  OpenEditor();
  expectStartsShown("load");
  Pick(QStringLiteral("Octamethylcyclotetrasiloxane (D4)"));
  expectStartsShown("pick");

  // The reload after a deletion from the simulation writes the plain texts.
  Pick(QStringLiteral("Lead"));
  Type(editor->Text1, QStringLiteral("207"));
  modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) { d.cmdDB_OK->click(); });
  editor->cmdDBDel->click();
  ASSERT_EQ(editor->txtHL[1]->text(), QStringLiteral("100000000000"));
  expectStartsShown("reload");
  const QFontMetrics metrics(editor->txtHL[1]->font());
  EXPECT_GT(metrics.horizontalAdvance(editor->txtHL[1]->text()), editor->txtHL[1]->width());

  Type(editor->txtHL[2], QStringLiteral("123456789012345"));
  editor->cdmCPCanc->click();
  expectStartsShown("cancel");
}

TEST_F(EditorTest, HelpGreysTheBandAndTheViewerGivesItBack) {
  OpenEditor();
  modals.QueueAs<HelpViewerDialog>([this](HelpViewerDialog& viewer) {
    EXPECT_TRUE(editor->lblTitle->IsGrey());
    EXPECT_EQ(viewer.Topic(), QStringLiteral("CHEMPROP"));
    viewer.CloseViewer();
  });
  editor->cmdCPHelp->click();
  ASSERT_EQ(modals.Shown().size(), 1u);
  EXPECT_EQ(modals.Shown()[0], QStringLiteral("kestrin::LargeHelpViewer"));
  EXPECT_FALSE(editor->lblTitle->IsGrey());
  EXPECT_EQ(Focused(), editor->cmdCPOK);
}

}  // namespace
}  // namespace kestrin::chemtest
