// The editor's OK (the hand-over to the model and the "User defined - "
// prefix), its Cancel with the snapshot, the arrow-key chain, and whole
// simulations run from what the editor accepts.

#include <cmath>

#include "EnvironmentFixture.h"
#include "model/HandOver.h"
#include "model/NumberText.h"
#include "common/Messages.h"
#include "common/SnapshotValues.h"
#include "common/HelpViewer.h"

namespace kestrin::testing {
namespace {

// What a box shows after a Cancel that restores the text: the plain text of
// its single.
QString Restored(const QString& text) { return RestoredText(StoredNumber(text)); }

TEST_F(EnvironmentTest, OkHandsTheEnvironmentToTheModel) {
  OpenEditor();
  SetText("txtTransVelocities(1)", "1.23456789012345");
  editor_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 0);
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 1);
  EXPECT_EQ(app_.State.Sim.ErrFlag, False);

  const EnvPropData& e = app_.State.EnvProp;
  EXPECT_EQ(app_.State.Sim.CurrentEnvName, "Default 1");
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

TEST_F(EnvironmentTest, EditedStandardEnvironmentBecomesUserDefined) {
  OpenEditor();
  Pick("Vrelle Environment");
  SetText("txtLipid", "0.06");
  editor_->cmdEP_OK->click();
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(app_.State.Sim.CurrentEnvName, "User defined - Vrelle Environment");
  ShowEditor();
  EXPECT_EQ(Name(), "User defined - Vrelle Environment");
  EXPECT_TRUE(editor_->cmdSave->isEnabled());
  EXPECT_TRUE(editor_->cmdDBDel->isEnabled());
}

TEST_F(EnvironmentTest, UneditedStandardAndOtherShippedNamesKeepTheirName) {
  OpenEditor();
  Pick("Vrelle Environment");
  SetText("txtDensity(2)", "2.40E+03");  // the same number written otherwise
  editor_->cmdEP_OK->click();
  EXPECT_EQ(app_.State.Sim.CurrentEnvName, "Vrelle Environment");

  ShowEditor();
  Pick("Default 1");
  SetText("txtLipid", "0.06");
  editor_->cmdEP_OK->click();
  EXPECT_EQ(app_.State.Sim.CurrentEnvName, "Default 1");
}

TEST_F(EnvironmentTest, PrefixStaysWhenTheChecksFail) {
  OpenEditor();
  Pick("KVZ - standard environment");
  Tabs().setCurrentIndex(kTabTransVel);
  SetText("txtDepth(3)", "-1");
  editor_->cmdEP_OK->click();
  EXPECT_TRUE(editor_->isVisible());
  EXPECT_EQ(Name(), "User defined - KVZ - standard environment");
  EXPECT_EQ(messages_.Last().Title, messages::TitleNegative);
  EXPECT_EQ(Tabs().currentIndex(), kTabDimensions);
  SetText("txtDepth(3)", "0.1");
  editor_->cmdEP_OK->click();
  EXPECT_EQ(app_.State.Sim.CurrentEnvName, "User defined - KVZ - standard environment");
}

TEST_F(EnvironmentTest, StandardNameIsComparedWithItsOwnRecord) {
  OpenEditor();
  // Default 1's values under the name of another shipped environment.
  TypeName("Vrelle Environment");
  editor_->cmdEP_OK->click();
  EXPECT_EQ(app_.State.Sim.CurrentEnvName, "User defined - Vrelle Environment");

  ShowEditor();
  Pick("Vrelle Environment");
  // A search behind Delete finds Default 2 ...
  TypeName("default 2");
  dialogs_.Queue([](QDialog& dialog) { dialog.findChild<QPushButton*>("cmdDB_Canc")->click(); });
  editor_->cmdDBDel->click();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  // ... yet Vrelle's own values still count as unedited.
  TypeName("Vrelle Environment");
  editor_->cmdEP_OK->click();
  EXPECT_EQ(app_.State.Sim.CurrentEnvName, "Vrelle Environment");
}

TEST_F(EnvironmentTest, EmptyNameIsAnIncompleteField) {
  OpenEditor();
  Tabs().setCurrentIndex(kTabDensities);
  TypeName("");
  editor_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleIncomplete);
  EXPECT_EQ(messages_.Last().Text, messages::MsgIncomplete);
  EXPECT_EQ(FocusName(), "cboEnvName");
  EXPECT_EQ(Tabs().currentIndex(), kTabDensities);
  EXPECT_EQ(app_.State.Sim.ErrFlag, True);
  EXPECT_TRUE(editor_->isVisible());
  // Choosing a name clears the highlight.
  EntryField name(*editor_->cboEnvName);
  ASSERT_TRUE(name.IsFault());
  Pick("Default 2");
  EXPECT_FALSE(name.IsFault());
}


TEST_F(EnvironmentTest, CancelBeforeTheStepIsAcceptedReturnsToTheLoadedRecord) {
  OpenEditor();
  QStringList expected;
  for (const QString& text : Stored("Default 1").mid(1)) expected << Restored(text);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    Pick("Tarnmoor Lake Region");
    TypeName("Somewhere");
    SetText("txtLipid", "0.9");
    editor_->cmdEP_Canc->click();
    EXPECT_FALSE(editor_->isVisible());
    EXPECT_EQ(Name(), "Default 1");
    EXPECT_EQ(BoxTexts(), expected);
    ShowEditor();
  }
  EXPECT_EQ(Text("txtArea(1)"), "1E+11");
  EXPECT_EQ(Text("txtOrgCarb(3)"), "0.02");
  EXPECT_EQ(Text("txtDepth(2)"), "20");
  EXPECT_TRUE(steps_.focused.empty());
}

TEST_F(EnvironmentTest, CancelAfterAnAcceptedStepReturnsToTheOpening) {
  OpenEditor();
  Pick("Tarnmoor Lake Region");
  SetText("txtTransVelocities(2)", "0.0512345678");
  editor_->cmdEP_OK->click();
  ASSERT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 1);
  const EnvPropData accepted = app_.State.EnvProp;

  ShowEditor();
  const QStringList opening = BoxTexts();
  TypeName("Elsewhere");
  for (QLineEdit* box : Tabs().ValueBoxes()) box->setText("7");
  for (int i = 1; i <= 8; ++i) SetText(QStringLiteral("txtVolFract(%1)").arg(i), "0.5");
  editor_->cmdEP_OK->click();  // a failed OK: the soil fractions
  ASSERT_TRUE(Highlighted("txtVolFract(4)"));
  editor_->cmdEP_Canc->click();

  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(Name(), "Tarnmoor Lake Region");
  QStringList expected;
  for (const QString& text : opening) expected << Restored(text);
  EXPECT_EQ(BoxTexts(), expected);
  EXPECT_EQ(Text("txtArea(2)"), "2E+10");
  EXPECT_EQ(Text("txtScavenging"), "200000");
  EXPECT_EQ(Text("txtTransVelocities(2)"), "0.05123457");  // seven digits
  EXPECT_FALSE(Highlighted("txtVolFract(4)"));
  // Cancel writes nothing into the model, except what the failed check wrote.
  EXPECT_EQ(app_.State.EnvProp.TransVel, accepted.TransVel);
  EXPECT_EQ(app_.State.EnvProp.VolFract, accepted.VolFract);
  EXPECT_EQ(app_.State.Sim.CurrentEnvName, "Tarnmoor Lake Region");
  EXPECT_EQ(steps_.focused, std::vector<MainButton>{MainButton::Emissions});
  EXPECT_EQ(app_.State.Sim.RestorePrev, False);
}

TEST_F(EnvironmentTest, CancelKeepsDisabledDepthsDisabled) {
  OpenEditor();
  Box("txtArea(2)")->setFocus();
  SetText("txtArea(2)", "0");
  Box("txtArea(1)")->setFocus();
  ASSERT_FALSE(Box("txtDepth(2)")->isEnabled());
  editor_->cmdEP_Canc->click();
  EXPECT_EQ(Text("txtArea(2)"), "1E+10");
  EXPECT_FALSE(Box("txtDepth(2)")->isEnabled());
  EXPECT_FALSE(Box("txtDepth(4)")->isEnabled());
}

TEST_F(EnvironmentTest, EscapeRunsCancel) {
  OpenEditor();
  SetText("txtLipid", "0.9");
  QTest::keyClick(Box("txtLipid"), Qt::Key_Escape);
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(Text("txtLipid"), "0.05");
}

TEST_F(EnvironmentTest, HelpGreysTheBandWhileTheViewerIsUp) {
  OpenEditor();
  bool grey = false;
  std::string key;
  dialogs_.Queue([&](QDialog& viewer) {
    grey = editor_->lblTitle->IsGrey();
    auto& help = dynamic_cast<HelpViewerDialog&>(viewer);
    key = help.Topic().toStdString();
    help.CloseViewer();
  });
  editor_->cmdEP_Help->click();
  EXPECT_TRUE(grey);
  EXPECT_EQ(key, "ENVPROP");
  EXPECT_EQ(dialogs_.Shown(), std::vector<QString>{"kestrin::LargeHelpViewer"});
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
  EXPECT_EQ(FocusName(), "cmdEP_OK");
}

struct ChainCase {
  const char* From;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  int StartTab;
  const char* To;
  int Tab;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.From << (c.Key == Qt::Key_Down ? " down" : " up"); }

class FocusChainTest : public EnvironmentTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(FocusChainTest, MovesAlongTheChainAndTurnsTabs) {
  const ChainCase& c = GetParam();
  OpenEditor();
  Tabs().setCurrentIndex(c.StartTab);
  QWidget* from = QString::fromLatin1(c.From) == "cboEnvName" ? static_cast<QWidget*>(editor_->cboEnvName)
                                                                : Box(QString::fromLatin1(c.From));
  from->setFocus();
  const QString before = QString::fromLatin1(c.From) == "cboEnvName" ? Name() : Text(c.From);
  QTest::keyClick(from, c.Key, c.Modifiers);
  EXPECT_EQ(FocusName(), c.To);
  EXPECT_EQ(Tabs().currentIndex(), c.Tab);
  EXPECT_EQ(QString::fromLatin1(c.From) == "cboEnvName" ? Name() : Text(c.From), before);
}

INSTANTIATE_TEST_SUITE_P(
    Chain, FocusChainTest,
    ::testing::Values(ChainCase{"cboEnvName", Qt::Key_Down, Qt::NoModifier, 3, "txtArea(1)", 0},
                      ChainCase{"cboEnvName", Qt::Key_Up, Qt::NoModifier, 2, "cmdEP_OK", 2},
                      ChainCase{"txtArea(1)", Qt::Key_Up, Qt::NoModifier, 0, "cboEnvName", 0},
                      ChainCase{"txtDepth(4)", Qt::Key_Down, Qt::NoModifier, 0, "txtVolFract(1)", 0},
                      ChainCase{"txtVolFract(8)", Qt::Key_Down, Qt::NoModifier, 0, "txtDensity(1)", 1},
                      ChainCase{"txtDensity(1)", Qt::Key_Up, Qt::NoModifier, 1, "txtVolFract(8)", 0},
                      ChainCase{"txtDensity(5)", Qt::Key_Down, Qt::NoModifier, 1, "txtOrgCarb(3)", 2},
                      ChainCase{"txtOrgCarb(5)", Qt::Key_Down, Qt::NoModifier, 2, "txtLipid", 2},
                      ChainCase{"txtLipid", Qt::Key_Down, Qt::NoModifier, 2, "txtResTimeH(1)", 2},
                      ChainCase{"txtResTimeH(2)", Qt::Key_Down, Qt::NoModifier, 2, "txtResTimeH(4)", 2},
                      ChainCase{"txtResTimeH(4)", Qt::Key_Up, Qt::NoModifier, 2, "txtResTimeH(2)", 2},
                      ChainCase{"txtResTimeH(4)", Qt::Key_Down, Qt::NoModifier, 2, "txtTransVelocities(1)", 3},
                      ChainCase{"txtTransVelocities(1)", Qt::Key_Up, Qt::NoModifier, 3, "txtResTimeH(4)", 2},
                      ChainCase{"txtTransVelocities(6)", Qt::Key_Down, Qt::NoModifier, 3, "txtTransVelocities(7)", 3},
                      ChainCase{"txtTransVelocities(12)", Qt::Key_Down, Qt::NoModifier, 3, "txtScavenging", 3},
                      ChainCase{"txtScavenging", Qt::Key_Down, Qt::NoModifier, 3, "cmdEP_OK", 3},
                      ChainCase{"txtDensity(3)", Qt::Key_Up, Qt::ShiftModifier, 1, "txtDensity(2)", 1},
                      ChainCase{"txtDensity(3)", Qt::Key_Left, Qt::NoModifier, 1, "txtDensity(3)", 1},
                      ChainCase{"txtDensity(3)", Qt::Key_End, Qt::NoModifier, 1, "txtDensity(3)", 1}));

TEST_F(EnvironmentTest, ChainPassesOverDisabledDepths) {
  OpenEditor();
  Pick("Default 2");
  Box("txtArea(2)")->setFocus();
  Box("txtArea(1)")->setFocus();
  Box("txtDepth(1)")->setFocus();
  QTest::keyClick(Box("txtDepth(1)"), Qt::Key_Down);
  EXPECT_EQ(FocusName(), "txtDepth(3)");
  QTest::keyClick(Box("txtDepth(3)"), Qt::Key_Down);
  EXPECT_EQ(FocusName(), "txtVolFract(1)");
  QTest::keyClick(Box("txtVolFract(1)"), Qt::Key_Up);
  EXPECT_EQ(FocusName(), "txtDepth(3)");
  QTest::keyClick(Box("txtDepth(3)"), Qt::Key_Up);
  EXPECT_EQ(FocusName(), "txtDepth(1)");
}

TEST_F(EnvironmentTest, FirstFocusIsOkAndTabOrderFollowsTheChain) {
  OpenEditor();
  EXPECT_EQ(FocusName(), "cmdEP_OK");
  QStringList order;
  QWidget* widget = editor_->cmdEP_OK;
  for (int i = 0; i < 6; ++i) {
    order << widget->objectName();
    widget = widget->nextInFocusChain();
    while (widget->focusPolicy() == Qt::NoFocus || widget->parentWidget() == editor_->cboEnvName)
      widget = widget->nextInFocusChain();
  }
  EXPECT_EQ(order, QStringList({"cmdEP_OK", "cmdEP_Canc", "cmdEP_Help", "cmdNewEnvP", "cboEnvName", "txtArea(1)"}));
  EXPECT_EQ(Box("txtScavenging")->nextInFocusChain(), editor_->cmdSave);
}

// A whole simulation: a stored chemical handed over as its editor would,
// then the environment accepted by the editor, then Compute.
class SimulationTest : public EnvironmentTest {
 protected:
  void AcceptStoredChemical(const QString& name) {
    DataConnection data(DataConnection::UniqueName("chemicals"));
    data.Bind(dbFile_, "Chemicals");
    const auto names = data.ReadNames("ChemName");
    ASSERT_TRUE(names);
    const auto row = FirstRowNamed(*names, name, Qt::CaseSensitive);
    ASSERT_TRUE(row);
    const auto record = data.ReadRecord(*row);
    ASSERT_TRUE(record);
    auto number = [&](const char* field) { return record->Field(QString::fromLatin1(field))->toDouble(); };
    ChemicalInput chemical;
    chemical.Name = name.toStdString();
    chemical.ChemType = number("Type");
    chemical.MW = number("MW");
    chemical.PropertyTemp = number("PropertyTemp");
    chemical.S = number("S");
    chemical.VP = number("VP");
    chemical.LogKow = number("LogKow");
    chemical.MP = number("MP");
    const char* halfLives[8] = {nullptr, "HLAir_h", "HLWater_h", "HLSoil_h", "HLSed_h", "HLSusSed_h", "HLFish_h", "HLAer_h"};
    for (int m = 1; m <= 7; ++m) chemical.HL[m] = number(halfLives[m]);
    AcceptChemical(app_.State, chemical);
    emissions_ = {0, 1000, 100, 100, 0};
  }
  void ComputeAndExpectFinite() {
    AcceptEmissions(app_.State, emissions_, {0, 0, 0});
    Compute(app_.State);
    for (int c = 1; c <= 4; ++c) EXPECT_TRUE(std::isfinite(app_.State.FugConcAmount.Fug[c])) << c;
    EXPECT_GT(app_.State.FugConcAmount.TotAmount_kg, 0);
    EXPECT_GT(app_.State.ResTime.ResTimeOverall_h, 0);
  }
  std::array<double, 5> emissions_{};
};

TEST_F(SimulationTest, RunsWithTheShippedEnvironments) {
  AcceptStoredChemical("Benzene");
  OpenEditor();
  EXPECT_EQ(Tabs().lblAirDens[0]->text(), "1.185");
  editor_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 0);
  ComputeAndExpectFinite();
  EXPECT_GT(app_.State.FugConcAmount.Fug[2], 0);

  ShowEditor();
  Pick("Default 2");
  editor_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 0);
  EXPECT_EQ(app_.State.Sim.CurrentEnvName, "Default 2");
  ComputeAndExpectFinite();
  EXPECT_EQ(app_.State.FugConcAmount.Fug[2], 0);  // no water
  EXPECT_GT(app_.State.FugConcAmount.Fug[3], 0);
}

TEST_F(SimulationTest, RunsWithATypedEnvironment) {
  AcceptStoredChemical("Naphthalene");
  OpenEditor();
  TypeName("Lakeside");
  const char* values[39] = {"5e9", "5e8", "800", "4", "0.15", "0.02", "3e-11", "1e-5", "2e-6", "0.25", "0.25", "0.5",
                            "0.75", "0.25", "1800", "2000", "1000", "2500", "2500", "0.03", "0.05", "0.15", "48",
                            "2400", "60000", "0.04", "4", "0.04", "8e-5", "9", "0.03", "2e-5", "4", "2e-4", "4e-7",
                            "1e-7", "4e-5", "2e-8", "150000"};
  for (int n = 0; n < 39; ++n) Tabs().ValueBoxes()[n]->setText(QString::fromLatin1(values[n]));
  editor_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 0);
  EXPECT_EQ(app_.State.EnvProp.Area[1], 5e9f);
  EXPECT_EQ(app_.State.EnvProp.Scavenging, 150000.0f);
  ComputeAndExpectFinite();
}

}  // namespace
}  // namespace kestrin::testing
