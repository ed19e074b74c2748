// The chemical editor: loading and showing records, a pick against a typed
// name, the checks in their order, the "Negligible" boxes, the arrow keys,
// Cancel and the hand-over to the model.

#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

#include "platform/TitleBand.h"

#include <functional>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "model/MassBalance.h"
#include "platform/Controls.h"
#include "support/NameListActions.h"

namespace kestrin::chemtest {
namespace {

// The tests drive a chemical editor through its own widgets, by picking, typing, clicking and
// pressing keys, and then compare box texts, ticks, focus, recorded messages and the values left
// in the application state. The fixture shares the editor, the context, the database and the
// recorders for messages, accepted steps and modal dialogs. A test that needs special records
// changes the database before OpenEditor, because the load fills the name list and the boxes. OK
// is the hand-over point: a refused OK leaves the state as it was, and an accepted one closes the
// editor. Half-life boxes count from 1, the boxes of a type from 0.
QStringList Texts(const auto& boxes) {
  QStringList texts;
  for (const QLineEdit* box : boxes) {
    if (box != nullptr) texts << box->text();
  }
  return texts;
}

// The loop starts at 1 to match the numbering of the half-life boxes, so entry 0 of the list
// belongs to box 1. A result of 0, 0, 0, 0, 0, 1, 0 therefore means that only box 6 is ticked.
QList<int> Ticks(const ChemicalEditor& editor) {
  QList<int> ticks;
  for (int i = 1; i <= kHalfLifeCount; ++i) ticks << (NegligibleCheck(editor, i)->isChecked() ? 1 : 0);
  return ticks;
}

using EditorTest = ChemicalTest;

TEST_F(EditorTest, LoadShowsTheFirstRecordAndListsEveryNameInOrder) {
  OpenEditor();
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Benzene"));
  // The order ignores case: p,p'-DDT stands between the names in O and Pyrene. A plain comparison
  // by character code would put its small p behind Trichloroethylene.
  EXPECT_EQ(ListedNames(), (QStringList{"Benzene", "Cadmium", "Hexachlorobenzene", "Lead", "Naphthalene",
                                        "Octamethylcyclotetrasiloxane (D4)", "p,p'-DDT", "Pyrene", "Toluene",
                                        "Trichloroethylene"}));
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("1"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("78.11"));
  EXPECT_EQ(Edit(*editor, "temperatureEdit")->text(), QStringLiteral("25"));
  EXPECT_EQ(Label(*editor, "temperatureLabel")->text(), QStringLiteral("Data Temperature (\u00B0C)"));
  EXPECT_EQ(Label(*editor, "typeOneLabel0")->text(), QStringLiteral("Water Solubility (g/m\u00B3)"));
  EXPECT_EQ(Label(*editor, "typeOneLabel3")->text(), QStringLiteral("Melting Point  (\u00B0C)"));
  EXPECT_TRUE(Group(*editor, "typeGroup1")->isVisible());
  EXPECT_FALSE(Group(*editor, "typeGroup2")->isVisible());
  EXPECT_FALSE(Group(*editor, "typeGroup3")->isVisible());
  // The four boxes come in the order solubility, vapour pressure, log Kow, melting point. The
  // expected values of the OK test and the box numbers in the fault table rely on the same order.
  EXPECT_EQ(Texts(TypeEdits(*editor, 1)), (QStringList{"1780", "12700", "2.13", "5.53"}));
  // A stored 1E+11 shows through the formatter with its box ticked.
  EXPECT_EQ(Texts(HalfLifeEdits(*editor)),
            (QStringList{"170", "550", "1700", "5500", "5500", "1.00E+11", "170"}));
  EXPECT_EQ(Ticks(*editor), (QList<int>{0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(editor->UntickText(6), QString());  // unticking it empties the half-life
  // For a box that is not ticked, the remembered text is the one on show. Ticking it later can
  // then be undone without loss.
  EXPECT_EQ(editor->UntickText(1), QStringLiteral("170"));

  // The load took the first snapshot, its texts as shown.
  const ChemicalDraft& snapshot = context.Snapshots.Chemical.Draft;
  EXPECT_EQ(snapshot.Name, QStringLiteral("Benzene"));
  EXPECT_EQ(snapshot.Type, ChemicalType::One);
  EXPECT_EQ(snapshot.Text(ChemicalField::MolarMass), QStringLiteral("78.11"));
  EXPECT_EQ(snapshot.Text(ChemicalField::HalfLifeFish), QStringLiteral("1.00E+11"));
  // The flags are indexed by the half-life number counted from 1, so index 6 is the sixth box, the
  // one holding 1.00E+11.
  EXPECT_TRUE(snapshot.Negligible[6]);
  EXPECT_EQ(messages.Count(), 0);
}

TEST_F(EditorTest, APickShowsItsTypesFramesAndFieldsAndLeavesTheOtherTypesBoxes) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Lead")));
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("2"));
  EXPECT_FALSE(Group(*editor, "typeGroup1")->isVisible());
  EXPECT_TRUE(Group(*editor, "typeGroup2")->isVisible());
  // The leading 0 is a stored value that the editor has to accept: a later test presses OK on this
  // record, while a 0 in the second box of the same type is a fault.
  EXPECT_EQ(Texts(TypeEdits(*editor, 2)), (QStringList{"0", "5000", "130000", "400000", "45", "800000"}));
  EXPECT_EQ(Texts(HalfLifeEdits(*editor)), QStringList(7, QStringLiteral("1.00E+11")));
  EXPECT_EQ(Ticks(*editor), QList<int>(7, 1));
  // Benzene's values are still in the hidden type-1 boxes. A pick fills only the boxes of the
  // record's own type, so code that reads boxes must go by the current type and not by which boxes
  // have text.
  EXPECT_EQ(Texts(TypeEdits(*editor, 1)), (QStringList{"1780", "12700", "2.13", "5.53"}));

  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Octamethylcyclotetrasiloxane (D4)")));
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("3"));
  EXPECT_TRUE(Group(*editor, "typeGroup3")->isVisible());
  EXPECT_FALSE(Group(*editor, "typeGroup2")->isVisible());
  EXPECT_EQ(Texts(TypeEdits(*editor, 3)), (QStringList{"0.002", "1.6", "3.1", "9.7", "25", "45000"}));
  EXPECT_EQ(Texts(HalfLifeEdits(*editor)),
            (QStringList{"250", "94", "500", "50000", "50000", "1.00E+11", "250"}));

  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("p,p'-DDT")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("354.49"));
  EXPECT_EQ(Texts(TypeEdits(*editor, 1)), (QStringList{"0.0055", "2E-05", "6.19", "109"}));
}

TEST_F(EditorTest, APickComparesExactlyWhileATypedNameLooksNothingUp) {
  // The copy differs from its original only in the case of the name and in the molar mass, so 99
  // or 78.11 tells which record a pick found. It is inserted before the editor opens so that the
  // load lists it.
  InsertCopy(QStringLiteral("Benzene"), QStringLiteral("benzene"), {{ChemicalField::MolarMass, 99}});
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("benzene")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("99"));
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Benzene")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("78.11"));

  // The beginning of a stored name, typed into the box, is not completed to
  // that name.
  ASSERT_TRUE(test::FocusNameBox(*NameCombo(*editor)));
  TypeName(QStringLiteral("Ben"));
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Ben"));
  // Inline completion would add the rest of the name as a selection. The check for selected text
  // catches that even though both Benzene and benzene begin with these letters, apart from case.
  EXPECT_FALSE(NameCombo(*editor)->lineEdit()->hasSelectedText());

  // Typed and accepted with Enter: the name stays as typed and the values on
  // show go with it.
  TypeName(QStringLiteral("lead"));
  QTest::keyClick(NameCombo(*editor)->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("lead"));
  // The database has a type-2 record named Lead. The type staying at 1, and the molar mass at
  // 78.11 below, shows that accepting the typed name did not load that record.
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("1"));
  EXPECT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 1);
  EXPECT_EQ(context.State.Sim.CurrentChemName, "lead");
  EXPECT_EQ(context.State.ChemProp.MW, 78.11f);
}

TEST_F(EditorTest, OkHandsTheShownTypeToTheStateNarrowedToSingles) {
  OpenEditor();
  Button(*editor, "okButton")->click();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 1);
  // This is a reference into the state, not a copy, so the checks after the second OK read the new
  // values through it.
  const ChemPropData& c = context.State.ChemProp;
  EXPECT_EQ(context.State.Sim.CurrentChemName, "Benzene");
  EXPECT_EQ(c.ChemType, 1.0f);
  EXPECT_EQ(c.MW, 78.11f);
  EXPECT_EQ(c.S, 1780.0f);
  EXPECT_EQ(c.VP, 12700.0f);
  EXPECT_EQ(c.LogKow, 2.13f);
  EXPECT_EQ(c.MP, 5.53f);
  EXPECT_EQ(c.HL[1], 170.0f);
  EXPECT_EQ(c.HL[6], 1E+11f);
  // The box holds 25 in degrees Celsius and the state gets kelvin: 25 + 273.15 = 298.15.
  EXPECT_EQ(context.State.ChemPara.PropertyTemp_K, 298.15f);
  EXPECT_EQ(context.State.EnvProp.Density[1][1], 1.18541324f);
  model::ComputeZValuesType1(context.State);
  // Kow is 10 to the power of log Kow. With 2.13 in double precision that is about 134.89629; the
  // single nearest to 2.13 is slightly larger, which moves the result to the value expected here.
  // An exact comparison thus also shows that the narrowing happened before the model's
  // calculation.
  EXPECT_EQ(context.State.ChemPara.Kow, 134.8963165283203f);

  // A type-2 chemical writes its own six inputs and leaves the type-1 ones.
  ReopenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Cadmium")));
  Button(*editor, "okButton")->click();
  EXPECT_EQ(c.ChemType, 2.0f);
  // Cadmium's boxes hold 0, 800, 4000, 50000, 60 and 100000, so these three checks tie the second,
  // fourth and sixth box to their members. A swap of two boxes in the hand-over would show here.
  EXPECT_EQ(c.Ksoil_wat, 800.0f);
  EXPECT_EQ(c.Kpart_wat, 50000.0f);
  EXPECT_EQ(c.Kaer_wat, 100000.0f);
  // This is still Benzene's solubility from the first OK. The state can hold inputs of a type that
  // is no longer current, so readers must look at ChemType first, while the molar mass is shared
  // by all types and is overwritten.
  EXPECT_EQ(c.S, 1780.0f);
  EXPECT_EQ(c.MW, 112.41f);
}

// One faulty field: what the editor does to it and what it says.
struct CheckCase {
  const char* Name;
  // Runs once the editor is open and puts the fault in. It gets the fixture as well as the editor,
  // because picking a record and typing a name are fixture methods.
  std::function<void(ChemicalTest&, ChemicalEditor&)> Edit;
  // A function rather than a pointer, because the table is built without an editor and the widget
  // can only be looked up once the test has opened one.
  std::function<QWidget*(ChemicalEditor&)> Field;
  QString Title;
  QString Text;
  // Compared as a plain number. The row for a zero half-life expects 64 and the other rows expect
  // 48, so that fault has its own style as well as its own text.
  int Style;
  QString TextAfter;  // the field's text after the fault
};

// GoogleTest finds this overload through the namespace of CheckCase and prints the row's name on a
// failure. Without it the report would show the raw bytes of the struct.
void PrintTo(const CheckCase& check, std::ostream* os) { *os << check.Name; }

class EditorCheckTest : public ChemicalTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(EditorCheckTest, TheFirstFaultIsReportedOnItsFieldAndOkIsRefused) {
  const CheckCase& c = GetParam();
  OpenEditor();
  // An ASSERT inside the row's function only leaves that function. The wrapper passes the failure
  // on, so OK is not pressed on an editor whose pick did not work.
  ASSERT_NO_FATAL_FAILURE(c.Edit(*this, *editor));
  Button(*editor, "okButton")->click();

  // Exactly one message is allowed even when a row plants two faults, so the checks have to stop
  // at the first. The assertion is fatal because the following lines read the last message.
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, c.Title);
  EXPECT_EQ(messages.Last().Text, c.Text);
  EXPECT_EQ(messages.Last().Style, c.Style);
  QWidget* field = c.Field(*editor);
  EXPECT_TRUE(EntryOf(field).IsFault());
  EXPECT_EQ(EntryOf(field).Text(), c.TextAfter);
  EXPECT_EQ(Focused(), field);
  EXPECT_TRUE(context.CheckRecord.HasFault());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 0);
  // The empty name and the zero molar mass are the state's values from before any hand-over.
  // Together they show that a refused OK writes nothing, not even the fields that passed before
  // the fault was met.
  EXPECT_EQ(context.State.Sim.CurrentChemName, "");
  EXPECT_EQ(context.State.ChemProp.MW, 0.0f);

  // Typing into the field gives it its normal background back.
  if (auto* box = qobject_cast<QLineEdit*>(field))
    QTest::keyClicks(box, QStringLiteral("1"));
  else
    TypeName(QStringLiteral("x"));
  // The name combo is not a QLineEdit, so the cast yields null for it and the text goes in through
  // TypeName. Either way one edit has to be enough to clear the fault mark.
  EXPECT_FALSE(EntryOf(field).IsFault());
}

// The lambda keeps the two pointers, not the texts, and runs long after this call has returned.
// The arguments must therefore live as long as the table; the string literals used below do.
auto SetBox(const char* box, const char* text) {
  return [box, text](ChemicalTest&, ChemicalEditor& e) {
    Edit(e, QLatin1String(box))->setText(QString::fromUtf8(text));
  };
}
// The number counts from 1, as with the half-life boxes themselves, whereas the box number in
// SetType1 counts from 0.
auto SetHalfLife(int i, const char* text) {
  return
      [i, text](ChemicalTest&, ChemicalEditor& e) { HalfLifeEdit(e, i)->setText(QString::fromUtf8(text)); };
}
auto SetType1(int k, const char* text) {
  return [k, text](ChemicalTest&, ChemicalEditor& e) { TypeEdit(e, 1, k)->setText(QString::fromUtf8(text)); };
}
// The pick has to come before the text is set, since it fills the boxes of the record's type and
// would overwrite the fault. It also makes that type current, without which the box would be
// hidden and go unchecked.
auto PickAndSet(const char* name, int type, int k, const char* text) {
  return [=](ChemicalTest& t, ChemicalEditor& e) {
    ASSERT_NO_FATAL_FAILURE(t.Pick(QString::fromUtf8(name)));
    TypeEdit(e, type, k)->setText(QString::fromUtf8(text));
  };
}
auto FieldOf(const char* box) {
  return [box](ChemicalEditor& e) -> QWidget* { return Edit(e, QLatin1String(box)); };
}
auto HalfLife(int i) {
  return [i](ChemicalEditor& e) -> QWidget* { return HalfLifeEdit(e, i); };
}
auto Type1Box(int k) {
  return [k](ChemicalEditor& e) -> QWidget* { return TypeEdit(e, 1, k); };
}
auto TypeBox(int type, int k) {
  return [type, k](ChemicalEditor& e) -> QWidget* { return TypeEdit(e, type, k); };
}

const QString kEmpty;
using namespace kestrin::messages;

// The rows follow the order of the checks: name, molar mass, temperature, boxes of the type,
// half-lives. A single space counts as non-numeric and not as incomplete, and 1,000 is refused for
// its group separator. 4E+38 is above the largest single, about 3.4E+38, and -1e400 is reported
// for its size rather than as below absolute zero. The names become parts of the test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, EditorCheckTest,
                         ::testing::Values(CheckCase{
                                               "EmptyName",
                                               [](ChemicalTest& t, ChemicalEditor& e) {
                                                 t.TypeName({});
                                                 // Both the name and the molar mass are now empty and
                                                 // would give the same message, so only the reported
                                                 // field tells which was checked first. The row
                                                 // expects the name.
                                                 Edit(e, "molarMassEdit")->clear();
                                               },
                                               [](ChemicalEditor& e) -> QWidget* { return NameCombo(e); },
                                               TitleIncomplete, MsgIncomplete, 48, kEmpty},
                                           CheckCase{"EmptyMolarMass", SetBox("molarMassEdit", ""),
                                                     FieldOf("molarMassEdit"), TitleIncomplete, MsgIncomplete,
                                                     48, kEmpty},
                                           CheckCase{"BlankMolarMass", SetBox("molarMassEdit", " "),
                                                     FieldOf("molarMassEdit"), TitleNonNumeric, MsgNonNumeric,
                                                     48, kEmpty},
                                           CheckCase{"GroupedMolarMass", SetBox("molarMassEdit", "1,000"),
                                                     FieldOf("molarMassEdit"), TitleNonNumeric, MsgNonNumeric,
                                                     48, kEmpty},
                                           CheckCase{"HugeMolarMass", SetBox("molarMassEdit", "4E+38"),
                                                     FieldOf("molarMassEdit"), TitleBounds, MsgExponent, 48,
                                                     kEmpty},
                                           CheckCase{"ZeroMolarMass", SetBox("molarMassEdit", "0"),
                                                     FieldOf("molarMassEdit"), TitleZero, MsgZero, 48,
                                                     kEmpty},
                                           CheckCase{"MinusZeroMolarMass", SetBox("molarMassEdit", "-0"),
                                                     FieldOf("molarMassEdit"), TitleZero, MsgZero, 48,
                                                     kEmpty},
                                           CheckCase{"NegativeMolarMass", SetBox("molarMassEdit", "-5"),
                                                     FieldOf("molarMassEdit"), TitleNegative, MsgNegative, 48,
                                                     kEmpty},
                                           CheckCase{"AbsoluteZero", SetBox("temperatureEdit", "-273.15"),
                                                     FieldOf("temperatureEdit"), TitleBounds, MsgAbsoluteZero,
                                                     48, kEmpty},
                                           CheckCase{"BelowAbsoluteZero", SetBox("temperatureEdit", "-1000"),
                                                     FieldOf("temperatureEdit"), TitleBounds, MsgAbsoluteZero,
                                                     48, kEmpty},
                                           CheckCase{"HugeTemperature", SetBox("temperatureEdit", "-1e400"),
                                                     FieldOf("temperatureEdit"), TitleBounds, MsgExponent, 48,
                                                     kEmpty},
                                           CheckCase{"TextTemperature", SetBox("temperatureEdit", "warm"),
                                                     FieldOf("temperatureEdit"), TitleNonNumeric,
                                                     MsgNonNumeric, 48, kEmpty},
                                           CheckCase{"NegativeSolubility", SetType1(0, "-1"), Type1Box(0),
                                                     TitleNegative, MsgNegative, 48, kEmpty},
                                           CheckCase{"ZeroSolubility", SetType1(0, "0"), Type1Box(0),
                                                     TitleZero, MsgZero, 48, kEmpty},
                                           CheckCase{"ZeroVapourPressure", SetType1(1, "0"), Type1Box(1),
                                                     TitleZero, MsgZero, 48, kEmpty},
                                           CheckCase{"LowLogKow", SetType1(2, "-3.5"), Type1Box(2),
                                                     TitleBounds, MsgLogKow, 48, kEmpty},
                                           CheckCase{"HighLogKow", SetType1(2, "12.1"), Type1Box(2),
                                                     TitleBounds, MsgLogKow, 48, kEmpty},
                                           CheckCase{"EmptyMeltingPoint", SetType1(3, ""), Type1Box(3),
                                                     TitleIncomplete, MsgIncomplete, 48, kEmpty},
                                           // The editor finishes each type-1 box before the next one.
                                           CheckCase{
                                               "ZeroSolubilityBeforeEmptyMeltingPoint",
                                               [](ChemicalTest&, ChemicalEditor& e) {
                                                 // If the editor looked for empty boxes first and for
                                                 // zeros afterwards, the melting point would be the
                                                 // fault reported here. Splitting the checks into
                                                 // such passes would break this row.
                                                 TypeEdit(e, 1, 0)->setText(QStringLiteral("0"));
                                                 TypeEdit(e, 1, 3)->clear();
                                               },
                                               Type1Box(0), TitleZero, MsgZero, 48, kEmpty},
                                           CheckCase{"ZeroSoilWater", PickAndSet("Lead", 2, 1, "0"),
                                                     TypeBox(2, 1), TitleZero, MsgZero, 48, kEmpty},
                                           CheckCase{"NegativeAerosolWater", PickAndSet("Lead", 2, 5, "-1"),
                                                     TypeBox(2, 5), TitleNegative, MsgNegative, 48, kEmpty},
                                           CheckCase{
                                               "NegativeWaterAir",
                                               PickAndSet("Octamethylcyclotetrasiloxane (D4)", 3, 0, "-1e-3"),
                                               TypeBox(3, 0), TitleNegative, MsgNegative, 48, kEmpty},
                                           CheckCase{
                                               "ZeroFishAir",
                                               PickAndSet("Octamethylcyclotetrasiloxane (D4)", 3, 4, "0"),
                                               TypeBox(3, 4), TitleZero, MsgZero, 48, kEmpty},
                                           CheckCase{"ZeroHalfLife", SetHalfLife(3, "0"), HalfLife(3),
                                                     TitleZero, MsgHalfLife, 64, kEmpty},
                                           CheckCase{"NegativeHalfLife", SetHalfLife(1, "-1"), HalfLife(1),
                                                     TitleNegative, MsgNegative, 48, kEmpty},
                                           CheckCase{
                                               "MolarMassBeforeHalfLife",
                                               [](ChemicalTest&, ChemicalEditor& e) {
                                                 // Both faults are present at once, and the empty
                                                 // molar mass has to win over the negative half-life,
                                                 // because the half-lives are checked later.
                                                 Edit(e, "molarMassEdit")->clear();
                                                 HalfLifeEdit(e, 1)->setText(QStringLiteral("-1"));
                                               },
                                               FieldOf("molarMassEdit"), TitleIncomplete, MsgIncomplete, 48,
                                               kEmpty}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditorTest, EdgeValuesAndHiddenTypeBoxesPass) {
  OpenEditor();
  // The current type is 1, so these boxes are hidden and their text must not stop OK. The junk is
  // written once, before the loop, and no pass removes it on purpose.
  for (QLineEdit* box : TypeEdits(*editor, 2)) box->setText(QStringLiteral("junk"));
  for (const char* logKow : {"-3", "12"}) {
    for (const char* temperature : {"0", "-40", "-273.14"}) {
      // Every OK in the loop closes the editor, so each pass opens it again before setting its
      // values. The six passes cover both ends of the log Kow range, which are allowed, and
      // temperatures down to -273.14, just above the refused -273.15.
      ReopenEditor();
      TypeEdit(*editor, 1, 2)->setText(QString::fromLatin1(logKow));
      // A negative melting point is valid, unlike a negative solubility, which the fault table
      // refuses.
      TypeEdit(*editor, 1, 3)->setText(QStringLiteral("-100"));
      Edit(*editor, "temperatureEdit")->setText(QString::fromLatin1(temperature));
      Button(*editor, "okButton")->click();
      // The count is never reset, so a message from one pass also fails the passes after it. The
      // first combination printed is the one to look at.
      EXPECT_EQ(messages.Count(), 0) << logKow << " " << temperature;
      EXPECT_FALSE(editor->isVisible());
    }
  }
  // The last pass used 12, so this shows that OK really handed the limit over and did not just
  // close the editor.
  EXPECT_EQ(context.State.ChemProp.LogKow, 12.0f);

  ReopenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Lead")));  // Kaw 0 passes
  Button(*editor, "okButton")->click();
  EXPECT_EQ(messages.Count(), 0);
}

TEST_F(EditorTest, AMissingDatabaseGivesOneMessageAnEmptyEditorAndNoFile) {
  // The folder does not exist either. The path has to appear in the message, and the check further
  // down makes sure that trying to open the database leaves no file behind.
  const QString missing = db.Folder() + QStringLiteral("/nowhere/Zqdata.db");
  context.DatabasePath = missing.toStdString();
  OpenEditor();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Last().Text.contains(missing));
  EXPECT_EQ(NameCombo(*editor)->count(), 0);
  EXPECT_EQ(NameCombo(*editor)->currentText(), QString());
  // No record was shown, so both labels hold texts that a successful load replaces; with Benzene
  // they read 1 and the temperature caption. This value is not one of the three types, so none of
  // the type groups is visible.
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("5"));
  EXPECT_EQ(Label(*editor, "temperatureLabel")->text(), QStringLiteral("label7"));
  EXPECT_FALSE(Group(*editor, "typeGroup1")->isVisible() || Group(*editor, "typeGroup2")->isVisible() ||
               Group(*editor, "typeGroup3")->isVisible());
  EXPECT_FALSE(QFileInfo::exists(missing));

  // Without a type nothing can be accepted or saved.
  TypeName(QStringLiteral("Something"));
  Button(*editor, "okButton")->click();
  EXPECT_EQ(messages.Last().Title, messages::TitleNoType);
  EXPECT_EQ(messages.Last().Text, messages::MsgNoType);
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(messages.Last().Title, messages::TitleNoType);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 0);
  // Save has to stop at the missing type before it opens any dialog.
  EXPECT_TRUE(modals.Shown().empty());
}

TEST_F(EditorTest, TypedHalfLivesTickAndUntickTheirNegligibleBoxes) {
  OpenEditor();
  Type(HalfLifeEdit(*editor, 1), QStringLiteral("1E+11"));
  EXPECT_EQ(NegligibleCheck(*editor, 1)->isChecked(), true);
  // Reaching 1E+11 by typing ticks the box but leaves the text alone. Rewriting it as 1.00E+11, as
  // a click on the tick box does, would disturb the user in the middle of an entry.
  EXPECT_EQ(HalfLifeEdit(*editor, 1)->text(), QStringLiteral("1E+11"));

  // This is 1 below the limit of 1E+11, so it stays unticked and is itself the text to remember.
  Type(HalfLifeEdit(*editor, 2), QStringLiteral("99999999999"));
  EXPECT_EQ(NegligibleCheck(*editor, 2)->isChecked(), false);
  EXPECT_EQ(editor->UntickText(2), QStringLiteral("99999999999"));

  // Typed key by key, 2E+11 ticks at the last key and remembers 2E+1.
  Type(HalfLifeEdit(*editor, 3), QStringLiteral("2E+11"));
  // The box passes through 2, 2E, 2E+ and 2E+1 before it reaches 2E+11. Each text below the limit
  // is remembered in turn, and the last key only ticks, so 2E+1 is what unticking brings back.
  EXPECT_EQ(NegligibleCheck(*editor, 3)->isChecked(), true);
  EXPECT_EQ(editor->UntickText(3), QStringLiteral("2E+1"));
  QTest::mouseClick(NegligibleCheck(*editor, 3), Qt::LeftButton);
  EXPECT_EQ(HalfLifeEdit(*editor, 3)->text(), QStringLiteral("2E+1"));
  EXPECT_EQ(NegligibleCheck(*editor, 3)->isChecked(), false);

  Type(HalfLifeEdit(*editor, 4), QString());
  EXPECT_EQ(NegligibleCheck(*editor, 4)->isChecked(), false);
  // Emptying the box also replaces the remembered text, so the 5500 that was loaded cannot return
  // through a tick and an untick.
  EXPECT_EQ(editor->UntickText(4), QString());
}

TEST_F(EditorTest, TickingWritesTheNegligibleTextAndUntickingBringsTheTextBack) {
  OpenEditor();
  // Keyboard focus needs an active window; without this the focus checks below could fail for
  // reasons unrelated to the editor.
  editor->activateWindow();
  HalfLifeEdit(*editor, 3)->setText(QStringLiteral("1234.5"));
  QTest::mouseClick(NegligibleCheck(*editor, 3), Qt::LeftButton);
  EXPECT_EQ(HalfLifeEdit(*editor, 3)->text(), QStringLiteral("1.00E+11"));
  // Ticking moves on to the next half-life, since nothing is left to enter in this one. Unticking
  // keeps the focus on the tick box, as checked below.
  EXPECT_EQ(Focused(), HalfLifeEdit(*editor, 4));
  QTest::mouseClick(NegligibleCheck(*editor, 3), Qt::LeftButton);
  EXPECT_EQ(HalfLifeEdit(*editor, 3)->text(), QStringLiteral("1234.5"));
  EXPECT_EQ(NegligibleCheck(*editor, 3)->isChecked(), false);
  EXPECT_EQ(Focused(), NegligibleCheck(*editor, 3));

  QTest::mouseClick(NegligibleCheck(*editor, 7), Qt::LeftButton);
  // Box 7 is the last, so the move to the next half-life wraps round to box 1.
  EXPECT_EQ(Focused(), HalfLifeEdit(*editor, 1));

  // The stored negligible fish half-life: unticking empties it.
  QTest::mouseClick(NegligibleCheck(*editor, 6), Qt::LeftButton);
  EXPECT_EQ(HalfLifeEdit(*editor, 6)->text(), QString());

  // A shown half-life above 1E+11, ticked and unticked, ticks itself again.
  HalfLifeEdit(*editor, 5)->setText(QStringLiteral("3E+11"));
  // Starts from an unticked box whatever setting the text did, so that the first click below ticks
  // and the second unticks. setChecked does not emit clicked, so it is not the same as a user's
  // click.
  NegligibleCheck(*editor, 5)->setChecked(false);
  QTest::mouseClick(NegligibleCheck(*editor, 5), Qt::LeftButton);
  QTest::mouseClick(NegligibleCheck(*editor, 5), Qt::LeftButton);
  // The second click puts 3E+11 back, which is at or above the limit, so the box ticks itself
  // again. A text that large can't stay on show unticked after a click.
  EXPECT_EQ(HalfLifeEdit(*editor, 5)->text(), QStringLiteral("3E+11"));
  EXPECT_EQ(NegligibleCheck(*editor, 5)->isChecked(), true);
}

TEST_F(EditorTest, ArrowKeysWalkTheFieldsIntoTheShownTypeAndEndAtSave) {
  OpenEditor();
  editor->activateWindow();
  // The pick makes type 2 current, so the walk has to pass through its six boxes, 0 to 5, and skip
  // those of type 1.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Lead")));
  struct Step {
    QWidget* From;
    Qt::Key Key;
    QWidget* To;
  };
  const std::vector<Step> walk = {
      {Edit(*editor, "molarMassEdit"), Qt::Key_Up, NameCombo(*editor)},
      {Edit(*editor, "molarMassEdit"), Qt::Key_Down, Edit(*editor, "temperatureEdit")},
      {Edit(*editor, "temperatureEdit"), Qt::Key_Down, TypeEdit(*editor, 2, 0)},
      {TypeEdit(*editor, 2, 0), Qt::Key_Up, Edit(*editor, "temperatureEdit")},
      {TypeEdit(*editor, 2, 5), Qt::Key_Down, HalfLifeEdit(*editor, 1)},
      {HalfLifeEdit(*editor, 1), Qt::Key_Up, TypeEdit(*editor, 2, 5)},
      {HalfLifeEdit(*editor, 4), Qt::Key_Down, HalfLifeEdit(*editor, 5)},
      {HalfLifeEdit(*editor, 7), Qt::Key_Down, Button(*editor, "saveButton")},
  };
  for (const Step& step : walk) {
    // Each step sets its own starting focus instead of relying on where the last one ended, so one
    // wrong move does not make the later steps fail too.
    step.From->setFocus();
    QTest::keyClick(step.From, step.Key);
    EXPECT_EQ(Focused(), step.To) << step.From->objectName().toStdString();
  }
}

TEST_F(EditorTest, ATypeOneBoxLosesItsHighlightWithTheFocusAnotherTypesBoxKeepsIt) {
  OpenEditor();
  // Moving the focus only produces a focus-out event in an active window, and that event is what
  // the highlight of a type-1 box depends on.
  QApplication::setActiveWindow(editor.get());
  // Log Kow may be at most 12, so 20 makes this box the fault that OK reports.
  TypeEdit(*editor, 1, 2)->setText(QStringLiteral("20"));
  Button(*editor, "okButton")->click();
  EXPECT_TRUE(EntryOf(TypeEdit(*editor, 1, 2)).IsFault());
  Edit(*editor, "molarMassEdit")->setFocus();
  EXPECT_FALSE(EntryOf(TypeEdit(*editor, 1, 2)).IsFault());

  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Lead")));
  TypeEdit(*editor, 2, 2)->setText(QStringLiteral("0"));
  Button(*editor, "okButton")->click();
  EXPECT_TRUE(EntryOf(TypeEdit(*editor, 2, 2)).IsFault());
  Edit(*editor, "molarMassEdit")->setFocus();
  // The same move of the focus as before, but here the mark stays. Making the type-1 handling
  // apply to all types would change this behaviour.
  EXPECT_TRUE(EntryOf(TypeEdit(*editor, 2, 2)).IsFault());
}

TEST_F(EditorTest, CancelPutsBackTheSnapshotsTextsAsTheyWereShown) {
  OpenEditor();
  // 78.110 and 78.11 are the same number, as are 5500.0 and 5500. Only a snapshot that keeps the
  // texts themselves can bring back the extra zero after Cancel.
  Edit(*editor, "molarMassEdit")->setText(QStringLiteral("78.110"));
  HalfLifeEdit(*editor, 2)->setText(QStringLiteral("5500.0"));
  // Replaces the snapshot from the load, so Cancel must return to the edited texts and not to the
  // stored record.
  editor->StoreSnapshot();

  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Cadmium")));
  TypeName(QStringLiteral("Other"));
  Edit(*editor, "temperatureEdit")->setText(QStringLiteral("10"));
  HalfLifeEdit(*editor, 6)->setText(QStringLiteral("12"));
  Button(*editor, "cancelButton")->click();

  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("1"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("78.110"));
  EXPECT_EQ(Edit(*editor, "temperatureEdit")->text(), QStringLiteral("25"));
  // The editor is hidden by now, and isVisible is false for children of a hidden window.
  // isVisibleTo asks whether the group would show if the editor did.
  EXPECT_TRUE(Group(*editor, "typeGroup1")->isVisibleTo(editor.get()));
  EXPECT_FALSE(Group(*editor, "typeGroup2")->isVisibleTo(editor.get()));
  EXPECT_EQ(Texts(TypeEdits(*editor, 1)), (QStringList{"1780", "12700", "2.13", "5.53"}));
  // These are still Cadmium's values. Cancel refills the boxes of the snapshot's type and leaves
  // the other types' boxes as the pick filled them.
  EXPECT_EQ(Texts(TypeEdits(*editor, 2)), (QStringList{"0", "800", "4000", "50000", "60", "100000"}));
  EXPECT_EQ(Texts(HalfLifeEdits(*editor)),
            (QStringList{"170", "5500.0", "1700", "5500", "5500", "1.00E+11", "170"}));
  EXPECT_EQ(Ticks(*editor), (QList<int>{0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(context.State.Sim.CurrentChemName, "");
  EXPECT_TRUE(steps.focused.empty());  // the step was never accepted

  // Once accepted, a re-opening stores anew, and Cancel returns the focus to
  // the next step.
  ReopenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Lead")));
  Button(*editor, "okButton")->click();
  ReopenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  Button(*editor, "cancelButton")->click();
  // Lead and not Benzene: opening after an accepted OK took a new snapshot of what had been
  // accepted.
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Lead"));
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QStringLiteral("2"));
  // One entry in all, so the first Cancel, before any OK, moved no focus in the main window, and
  // only this one did.
  EXPECT_EQ(steps.focused, (std::vector<MainButton>{MainButton::Environment}));
}

// Values stored to the last of their 17 digits, accepted by OK: the next
// opening's Cancel (Esc) gives back every digit, so that Save with nothing
// typed finds them stored and writes nothing, and OK hands over the same
// numbers as before.
TEST_F(EditorTest, CancelGivesBackLongValuesToTheLastDigit) {
  // A single holds about 7 significant digits, so these values can't survive a trip through the
  // state. 2.1234567890123457, for example, would come back different from about the eighth digit
  // on.
  InsertCopy(QStringLiteral("Benzene"), QStringLiteral("Long"),
             {{ChemicalField::MolarMass, 123456789012},
              {ChemicalField::Temperature, 25.123456789012345},
              {ChemicalField::LogKow, 2.1234567890123457},
              {ChemicalField::HalfLifeAir, 1234567.8901234567}});
  OpenEditor();
  Pick(QStringLiteral("Long"));
  // Taken before OK, so that the later comparison is with the texts as loaded and not with
  // something already narrowed.
  const QStringList shown = EditorTexts();
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("123456789012"));
  EXPECT_EQ(TypeEdit(*editor, 1, 2)->text(), QStringLiteral("2.1234567890123457"));
  Button(*editor, "okButton")->click();
  ASSERT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 1);
  // A copy on purpose, because the second OK writes into the same state and a reference would
  // compare the new values with themselves.
  const ChemPropData accepted = context.State.ChemProp;

  ReopenEditor();
  Type(Edit(*editor, "molarMassEdit"), QStringLiteral("1"));
  QTest::keyClick(editor.get(), Qt::Key_Escape);
  ASSERT_FALSE(editor->isVisible());
  ReopenEditor();
  EXPECT_EQ(EditorTexts(), shown);

  // Read before Save, so that equal rows afterwards prove that nothing was inserted or changed.
  const QStringList stored = db.Rows(QStringLiteral("SELECT * FROM Chemicals ORDER BY rowid"));
  Button(*editor, "saveButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
  // Save compares what is shown with the stored record and finds it identical. A single lost digit
  // would make it count as a changed chemical and lead to something other than this message.
  EXPECT_EQ(messages.Last().Text, messages::MsgChemExists);
  EXPECT_TRUE(modals.Shown().empty());
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT * FROM Chemicals ORDER BY rowid")), stored);

  Button(*editor, "okButton")->click();
  ASSERT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 2);
  EXPECT_EQ(context.State.ChemProp.MW, accepted.MW);
  EXPECT_EQ(context.State.ChemProp.PropertyTemp, accepted.PropertyTemp);
  EXPECT_EQ(context.State.ChemProp.LogKow, accepted.LogKow);
  EXPECT_EQ(context.State.ChemProp.HL, accepted.HL);
}

// A box that was empty when the snapshot was taken comes back empty, so that
// OK reports it incomplete rather than taking a 0 nobody typed.
TEST_F(EditorTest, CancelGivesBackAnEmptyBoxEmpty) {
  // The two columns belong to type-1 box 0 and half-life box 3. They are set to NULL before the
  // editor opens, so that both boxes are empty in the snapshot the load takes.
  db.Exec(QStringLiteral("UPDATE Chemicals SET S = NULL, HLSoil_h = NULL WHERE ChemName = 'Benzene'"));
  OpenEditor();
  ASSERT_EQ(TypeEdit(*editor, 1, 0)->text(), QString());
  Type(TypeEdit(*editor, 1, 0), QStringLiteral("12"));
  Type(HalfLifeEdit(*editor, 3), QStringLiteral("34"));
  Button(*editor, "cancelButton")->click();
  EXPECT_EQ(TypeEdit(*editor, 1, 0)->text(), QString());
  EXPECT_EQ(HalfLifeEdit(*editor, 3)->text(), QString());
}

// A box filled by the editor shows the start of its text, and a number in a
// form that fits the box: the plain text 100000000000 of a reload is too wide
// for a half-life box and shows as 1E+11.
TEST_F(EditorTest, EveryBoxShowsTheStartOfItsTextWhenTheEditorFillsIt) {
  // The lambda looks the boxes up at each call. findChildren goes through all levels, so it also
  // reaches the hidden type boxes and the line edit inside the name combo. Setting a text leaves
  // the cursor at its end, which in a narrow box scrolls the start out of view.
  auto expectStartsShown = [this](const char* when) {
    for (QLineEdit* box : editor->findChildren<QLineEdit*>())
      EXPECT_TRUE(test::ShowsStartOfText(*box)) << when << " " << box->objectName().toStdString();
  };
  OpenEditor();
  expectStartsShown("load");
  // A long name, which makes a box that shows the end of its text easy to catch.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Octamethylcyclotetrasiloxane (D4)")));
  expectStartsShown("pick");

  // The reload after a deletion from the simulation writes the plain texts.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Lead")));
  Type(Edit(*editor, "molarMassEdit"), QStringLiteral("207"));
  // Queued before the click, because the click opens the dialog and a modal dialog waits for an
  // answer.
  modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) { Button(d, "okButton")->click(); });
  Button(*editor, "deleteButton")->click();
  expectStartsShown("reload");
  // Lead has 1E+11 in every half-life, so the reload puts the wide plain text into all seven
  // boxes.
  for (int medium = 1; medium <= kHalfLifeCount; ++medium) {
    const NumberEdit& box = *HalfLifeEdit(*editor, medium);
    // text() keeps the full number and ShownText() only the shorter form that is painted. Code
    // that reads a value must use text(), or it would pick up the display form.
    EXPECT_EQ(box.text(), QStringLiteral("100000000000"));
    EXPECT_EQ(box.ShownText(), QStringLiteral("1E+11"));
    EXPECT_TRUE(test::FitsWhatItShows(box)) << medium;
  }

  // Fifteen digits move the view along while they are typed, so Cancel has to both put the old
  // text back and show its start again.
  Type(HalfLifeEdit(*editor, 2), QStringLiteral("123456789012345"));
  Button(*editor, "cancelButton")->click();
  expectStartsShown("cancel");
}

TEST_F(EditorTest, HelpGreysTheBandAndTheViewerGivesItBack) {
  OpenEditor();
  // The band is grey only while the viewer is open, so this has to be checked inside the handler.
  // The handler must also close the viewer, since the click on Help returns only after that.
  modals.QueueAs<HelpViewerDialog>([this](HelpViewerDialog& viewer) {
    EXPECT_TRUE(Title(*editor)->IsGrey());
    EXPECT_EQ(viewer.Topic(), QStringLiteral("CHEMPROP"));
    viewer.CloseViewer();
  });
  Button(*editor, "helpButton")->click();
  ASSERT_EQ(modals.Shown().size(), 1u);
  EXPECT_EQ(modals.Shown()[0], QStringLiteral("kestrin::LargeHelpViewer"));
  EXPECT_FALSE(Title(*editor)->IsGrey());
  // The focus goes to OK and does not stay on the Help button that was clicked.
  EXPECT_EQ(Focused(), Button(*editor, "okButton"));
}

}  // namespace
}  // namespace kestrin::chemtest
