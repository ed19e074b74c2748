// The checks of the four tabs, run by the editor's OK on the "Default 1"
// record with some boxes edited: the one fault reported, its message, which
// boxes are emptied and highlighted, the tab in front while the message is up
// and after it, and where the focus ends.

#include <vector>

#include "EnvironmentFixture.h"
#include "common/Messages.h"

namespace kestrin::testing {
namespace {

using EditList = std::vector<std::pair<const char*, const char*>>;

struct FaultCase {
  const char* Label;
  EditList Edits;
  int StartTab;
  const QString* Title;
  const QString* Text;
  const char* FaultBox;  // the box whose text the fault clears or keeps
  bool Cleared;
  std::vector<const char*> Highlighted;
  int TabAtMessage;
  int TabAfter;
  const char* Focus;  // "cmdEP_OK" where the fault moves the focus nowhere
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.Label; }

const QString& kIncomplete = messages::MsgIncomplete;

std::vector<FaultCase> FaultCases() {
  using namespace kestrin::messages;
  return {
      {"air area empty", {{"txtArea(1)", ""}}, 3, &TitleIncomplete, &MsgIncomplete, "txtArea(1)", false, {"txtArea(1)"}, 0, 0, "txtArea(1)"},
      {"air area not a number", {{"txtArea(1)", "12abc"}}, 3, &TitleNonNumeric, &MsgNonNumeric, "txtArea(1)", true, {"txtArea(1)"}, 0, 0, "txtArea(1)"},
      {"air area with a group separator", {{"txtArea(1)", "1,000"}}, 3, &TitleNonNumeric, &MsgNonNumeric, "txtArea(1)", true, {"txtArea(1)"}, 0, 0, "txtArea(1)"},
      {"air area of blanks", {{"txtArea(1)", "   "}}, 2, &TitleNonNumeric, &MsgNonNumeric, "txtArea(1)", true, {"txtArea(1)"}, 0, 0, "txtArea(1)"},
      {"air area too small", {{"txtArea(1)", "1E-40"}}, 3, &TitleBounds, &MsgExponent, "txtArea(1)", true, {"txtArea(1)"}, 3, 0, "txtArea(1)"},
      {"air area zero", {{"txtArea(1)", "0"}}, 3, &TitleZero, &MsgZero, "txtArea(1)", true, {"txtArea(1)"}, 0, 0, "txtArea(1)"},
      {"air area negative", {{"txtArea(1)", "-1E+11"}}, 1, &TitleNegative, &MsgNegative, "txtArea(1)", true, {"txtArea(1)"}, 0, 0, "txtArea(1)"},
      {"water area negative", {{"txtArea(2)", "-5"}}, 1, &TitleNegative, &MsgNegative, "txtArea(2)", true, {"txtArea(2)"}, 0, 0, "txtArea(2)"},
      {"water area above air area", {{"txtArea(2)", "2.00E+11"}}, 2, &TitleBounds, &MsgWaterArea, "txtArea(2)", true, {"txtArea(2)"}, 2, 0, "txtArea(2)"},
      {"air depth zero", {{"txtDepth(1)", "0"}}, 3, &TitleZero, &MsgZero, "txtDepth(1)", true, {"txtDepth(1)"}, 0, 0, "txtDepth(1)"},
      {"water depth zero under water", {{"txtDepth(2)", "0"}}, 3, &TitleZero, &MsgZero, "txtDepth(2)", true, {"txtDepth(2)"}, 0, 0, "txtDepth(2)"},
      {"sediment depth negative", {{"txtDepth(4)", "-0.01"}}, 3, &TitleNegative, &MsgNegative, "txtDepth(4)", true, {"txtDepth(4)"}, 0, 0, "txtDepth(4)"},
      {"sediment depth zero under all-water", {{"txtArea(2)", "1.00E+11"}, {"txtDepth(3)", "0"}, {"txtDepth(4)", "0"}}, 3, &TitleZero, &MsgZero, "txtDepth(4)", true, {"txtDepth(4)"}, 0, 0, "txtDepth(4)"},
      {"aerosol fraction above 1", {{"txtVolFract(1)", "1.5"}}, 3, &TitleBounds, &MsgZeroToOne, "txtVolFract(1)", true, {"txtVolFract(1)"}, 0, 0, "txtVolFract(1)"},
      {"soil water fraction negative", {{"txtVolFract(5)", "-0.1"}}, 3, &TitleBounds, &MsgZeroToOne, "txtVolFract(5)", true, {"txtVolFract(5)"}, 0, 0, "txtVolFract(5)"},
      {"fraction too small", {{"txtVolFract(3)", "1E-40"}}, 1, &TitleBounds, &MsgExponent, "txtVolFract(3)", true, {"txtVolFract(3)"}, 1, 0, "txtVolFract(3)"},
      {"water sum 0.6 + 0.6", {{"txtVolFract(2)", "0.6"}, {"txtVolFract(3)", "0.6"}}, 3, &TitleBounds, &MsgVolFract, "txtVolFract(2)", false, {"txtVolFract(2)", "txtVolFract(3)"}, 0, 0, "txtVolFract(3)"},
      {"water sum 0.7 + 0.4", {{"txtVolFract(2)", "0.7"}, {"txtVolFract(3)", "0.4"}}, 3, &TitleBounds, &MsgVolFract, "txtVolFract(2)", false, {"txtVolFract(2)", "txtVolFract(3)"}, 0, 0, "txtVolFract(2)"},
      {"water sum just above 1 in single", {{"txtVolFract(2)", "0.5"}, {"txtVolFract(3)", "0.5000001"}}, 3, &TitleBounds, &MsgVolFract, "txtVolFract(3)", false, {"txtVolFract(2)", "txtVolFract(3)"}, 0, 0, "txtVolFract(3)"},
      {"soil sum 0.4 0.4 0.1: no focus", {{"txtVolFract(4)", "0.4"}, {"txtVolFract(5)", "0.4"}, {"txtVolFract(6)", "0.1"}}, 3, &TitleBounds, &MsgVolFract, "txtVolFract(6)", false, {"txtVolFract(4)", "txtVolFract(5)", "txtVolFract(6)"}, 0, 0, "cmdEP_OK"},
      {"soil sum 0.2 0.5 0.2", {{"txtVolFract(4)", "0.2"}, {"txtVolFract(5)", "0.5"}, {"txtVolFract(6)", "0.2"}}, 3, &TitleBounds, &MsgVolFract, "txtVolFract(5)", false, {"txtVolFract(4)", "txtVolFract(5)", "txtVolFract(6)"}, 0, 0, "txtVolFract(5)"},
      {"soil sum 0.333 three times", {{"txtVolFract(4)", "0.333"}, {"txtVolFract(5)", "0.333"}, {"txtVolFract(6)", "0.333"}}, 3, &TitleBounds, &MsgVolFract, "txtVolFract(4)", false, {"txtVolFract(4)", "txtVolFract(5)", "txtVolFract(6)"}, 0, 0, "cmdEP_OK"},
      {"soil sum just below 1 in single", {{"txtVolFract(6)", "0.49999997"}}, 3, &TitleBounds, &MsgVolFract, "txtVolFract(6)", false, {"txtVolFract(4)", "txtVolFract(5)", "txtVolFract(6)"}, 0, 0, "txtVolFract(6)"},
      {"sediment sum 0.4 0.4", {{"txtVolFract(7)", "0.4"}, {"txtVolFract(8)", "0.4"}}, 3, &TitleBounds, &MsgVolFract, "txtVolFract(7)", false, {"txtVolFract(7)", "txtVolFract(8)"}, 0, 0, "txtVolFract(8)"},
      {"sediment sum 0.5 0.4", {{"txtVolFract(7)", "0.5"}, {"txtVolFract(8)", "0.4"}}, 3, &TitleBounds, &MsgVolFract, "txtVolFract(7)", false, {"txtVolFract(7)", "txtVolFract(8)"}, 0, 0, "txtVolFract(7)"},
      {"fish density zero", {{"txtDensity(3)", "0"}}, 0, &TitleZero, &MsgZero, "txtDensity(3)", true, {"txtDensity(3)"}, 1, 1, "txtDensity(3)"},
      {"aerosol density negative", {{"txtDensity(1)", "-1"}}, 3, &TitleNegative, &MsgNegative, "txtDensity(1)", true, {"txtDensity(1)"}, 1, 1, "txtDensity(1)"},
      {"density minus zero", {{"txtDensity(1)", "-0"}}, 0, &TitleZero, &MsgZero, "txtDensity(1)", true, {"txtDensity(1)"}, 1, 1, "txtDensity(1)"},
      {"density too small", {{"txtDensity(2)", "1E-40"}}, 3, &TitleBounds, &MsgExponent, "txtDensity(2)", true, {"txtDensity(2)"}, 3, 1, "txtDensity(2)"},
      {"sediment density empty", {{"txtDensity(5)", ""}}, 0, &TitleIncomplete, &kIncomplete, "txtDensity(5)", false, {"txtDensity(5)"}, 1, 1, "txtDensity(5)"},
      {"soil carbon above 1", {{"txtOrgCarb(3)", "1.5"}}, 0, &TitleNotValid, &MsgOrgCarb, "txtOrgCarb(3)", true, {"txtOrgCarb(3)"}, 2, 2, "txtOrgCarb(3)"},
      {"particle carbon negative", {{"txtOrgCarb(5)", "-0.1"}}, 3, &TitleNotValid, &MsgOrgCarb, "txtOrgCarb(5)", true, {"txtOrgCarb(5)"}, 2, 2, "txtOrgCarb(5)"},
      {"carbon at the largest magnitude", {{"txtOrgCarb(3)", "3E+38"}}, 0, &TitleNotValid, &MsgOrgCarb, "txtOrgCarb(3)", true, {"txtOrgCarb(3)"}, 2, 2, "txtOrgCarb(3)"},
      {"sediment carbon empty", {{"txtOrgCarb(4)", ""}}, 0, &TitleIncomplete, &kIncomplete, "txtOrgCarb(4)", false, {"txtOrgCarb(4)"}, 2, 2, "txtOrgCarb(4)"},
      {"lipid above 1", {{"txtLipid", "2"}}, 0, &TitleNotValid, &MsgLipid, "txtLipid", true, {"txtLipid"}, 2, 2, "txtLipid"},
      {"air residence time zero", {{"txtResTimeH(1)", "0"}}, 0, &TitleZero, &MsgResTime, "txtResTimeH(1)", true, {"txtResTimeH(1)"}, 2, 2, "txtResTimeH(1)"},
      {"burial time negative", {{"txtResTimeH(4)", "-24"}}, 1, &TitleNegative, &MsgNegative, "txtResTimeH(4)", true, {"txtResTimeH(4)"}, 2, 2, "txtResTimeH(4)"},
      {"water residence time too small", {{"txtResTimeH(2)", "1E-40"}}, 0, &TitleBounds, &MsgExponent, "txtResTimeH(2)", true, {"txtResTimeH(2)"}, 0, 2, "txtResTimeH(2)"},
      {"deposition negative", {{"txtTransVelocities(9)", "-0.5"}}, 0, &TitleNegative, &MsgNegative, "txtTransVelocities(9)", true, {"txtTransVelocities(9)"}, 3, 3, "txtTransVelocities(9)"},
      {"velocity not a number", {{"txtTransVelocities(1)", "fast"}}, 1, &TitleNonNumeric, &MsgNonNumeric, "txtTransVelocities(1)", true, {"txtTransVelocities(1)"}, 3, 3, "txtTransVelocities(1)"},
      {"scavenging negative", {{"txtScavenging", "-1"}}, 0, &TitleNegative, &MsgNegative, "txtScavenging", true, {"txtScavenging"}, 0, 3, "txtScavenging"},
      {"scavenging empty", {{"txtScavenging", ""}}, 1, &TitleIncomplete, &kIncomplete, "txtScavenging", false, {"txtScavenging"}, 1, 3, "txtScavenging"},
      {"lipid before residence time", {{"txtLipid", "2"}, {"txtResTimeH(1)", "0"}}, 0, &TitleNotValid, &MsgLipid, "txtLipid", true, {"txtLipid"}, 2, 2, "txtLipid"},
      {"last velocity before scavenging", {{"txtTransVelocities(12)", "-1"}, {"txtScavenging", ""}}, 0, &TitleNegative, &MsgNegative, "txtTransVelocities(12)", true, {"txtTransVelocities(12)"}, 3, 3, "txtTransVelocities(12)"},
      {"density before velocity", {{"txtDensity(4)", "0"}, {"txtTransVelocities(2)", "-1"}}, 3, &TitleZero, &MsgZero, "txtDensity(4)", true, {"txtDensity(4)"}, 1, 1, "txtDensity(4)"},
      {"water sum before soil sum", {{"txtVolFract(2)", "0.6"}, {"txtVolFract(3)", "0.6"}, {"txtVolFract(4)", "0.9"}}, 3, &TitleBounds, &MsgVolFract, "txtVolFract(2)", false, {"txtVolFract(2)", "txtVolFract(3)"}, 0, 0, "txtVolFract(3)"},
  };
}

class CheckFaultTest : public EnvironmentTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CheckFaultTest, ReportsTheFirstFaultOnly) {
  const FaultCase& c = GetParam();
  OpenEditor();
  const QStringList shown = BoxTexts();
  const std::vector<QString> names = ValueBoxNames();
  for (const auto& [box, text] : c.Edits) SetText(QString::fromLatin1(box), QString::fromLatin1(text));
  Tabs().setCurrentIndex(c.StartTab);
  int tabAtMessage = -1;
  bool highlightedAtMessage = false;
  messages_.OnShow([&](const ShownMessage&) {
    tabAtMessage = Tabs().currentIndex();
    highlightedAtMessage = Highlighted(QString::fromLatin1(c.FaultBox));
  });
  editor_->cmdEP_OK->setFocus();
  editor_->cmdEP_OK->click();

  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, *c.Title);
  EXPECT_EQ(messages_.Last().Text, *c.Text);
  EXPECT_EQ(messages_.Last().Style, 48);
  EXPECT_EQ(tabAtMessage, c.TabAtMessage);
  EXPECT_EQ(Tabs().currentIndex(), c.TabAfter);
  EXPECT_EQ(FocusName(), c.Focus);
  // The water-area fault alone shows its message before the highlight.
  EXPECT_EQ(highlightedAtMessage, *c.Text != messages::MsgWaterArea);

  QString faultText = shown[static_cast<int>(
      std::find(names.begin(), names.end(), QString::fromLatin1(c.FaultBox)) - names.begin())];
  for (const auto& [box, text] : c.Edits)
    if (QString::fromLatin1(box) == c.FaultBox) faultText = QString::fromLatin1(text);
  EXPECT_EQ(Text(c.FaultBox), c.Cleared ? QString() : faultText);
  for (const QString& name : names) {
    const bool expected = std::find_if(c.Highlighted.begin(), c.Highlighted.end(), [&](const char* h) {
                            return name == QString::fromLatin1(h);
                          }) != c.Highlighted.end();
    EXPECT_EQ(Highlighted(name), expected) << name.toStdString();
  }
  EXPECT_EQ(app_.State.Sim.ErrFlag, True);
  EXPECT_TRUE(editor_->isVisible());
  EXPECT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 0);
  EXPECT_EQ(Name(), "Default 1");
}

INSTANTIATE_TEST_SUITE_P(Faults, CheckFaultTest, ::testing::ValuesIn(FaultCases()));

struct PassCase {
  const char* Label;
  EditList Edits;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.Label; }

class CheckPassTest : public EnvironmentTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(CheckPassTest, AcceptsTheEnvironment) {
  OpenEditor();
  for (const auto& [box, text] : GetParam().Edits) SetText(QString::fromLatin1(box), QString::fromLatin1(text));
  app_.State.Sim.ErrFlag = True;
  editor_->cmdEP_OK->click();
  EXPECT_EQ(messages_.Count(), 0) << (messages_.Count() ? messages_.Last().Title.toStdString() : "");
  EXPECT_EQ(app_.State.Sim.ErrFlag, False);
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, CheckPassTest,
    ::testing::Values(
        PassCase{"the stored record", {}},
        PassCase{"water area equal to air area, no soil depth", {{"txtArea(2)", "1.00E+11"}, {"txtDepth(3)", "0"}}},
        PassCase{"soil thirds that round to 1", {{"txtVolFract(4)", "0.33333333"}, {"txtVolFract(5)", "0.33333333"}, {"txtVolFract(6)", "0.33333333"}}},
        PassCase{"soil sum just above 1", {{"txtVolFract(6)", "0.50000005"}}},
        PassCase{"soil 0.1 0.2 0.7", {{"txtVolFract(4)", "0.1"}, {"txtVolFract(5)", "0.2"}, {"txtVolFract(6)", "0.7"}}},
        PassCase{"no particles or fish", {{"txtVolFract(2)", "0"}, {"txtVolFract(3)", "0"}}},
        PassCase{"water halves", {{"txtVolFract(2)", "0.5"}, {"txtVolFract(3)", "0.5"}}},
        PassCase{"water sum rounding to 1", {{"txtVolFract(2)", "0.5"}, {"txtVolFract(3)", "0.50000005"}}},
        PassCase{"fraction ends", {{"txtVolFract(1)", "1"}, {"txtVolFract(7)", "0"}, {"txtVolFract(8)", "1"}}},
        PassCase{"magnitude limits", {{"txtResTimeH(1)", "1e+11"}, {"txtResTimeH(2)", "3E-38"}, {"txtResTimeH(4)", "3E+38"}}},
        PassCase{"carbon and lipid ends", {{"txtOrgCarb(3)", "0"}, {"txtOrgCarb(4)", "1"}, {"txtOrgCarb(5)", "0"}, {"txtLipid", "1"}}},
        PassCase{"zero velocity and scavenging", {{"txtTransVelocities(1)", "0"}, {"txtScavenging", "0"}}},
        PassCase{"densities at the limits", {{"txtDensity(1)", "3E-38"}, {"txtDensity(2)", "3E+38"}}},
        PassCase{"blanks around numbers", {{"txtDepth(1)", " 1000 "}, {"txtLipid", "0.05 "}}}));

TEST_F(EnvironmentTest, WaterAreaZeroWithDisabledDepthsPasses) {
  OpenEditor();
  Pick("Default 2");
  Box("txtArea(2)")->setFocus();
  Box("txtArea(1)")->setFocus();
  ASSERT_FALSE(Box("txtDepth(2)")->isEnabled());
  editor_->cmdEP_OK->click();
  EXPECT_EQ(messages_.Count(), 0);
  EXPECT_EQ(app_.State.EnvProp.Area[2], 0.0f);
  EXPECT_EQ(app_.State.EnvProp.Depth[2], 0.0f);
  EXPECT_EQ(app_.State.EnvProp.Depth[4], 0.0f);
}

TEST_F(EnvironmentTest, DisabledDepthAtFaultKeepsTheFocusWhereItWas) {
  OpenEditor();
  Pick("Default 2");
  Box("txtArea(2)")->setFocus();
  Box("txtArea(1)")->setFocus();
  editor_->cmdEP_OK->setFocus();
  SetText("txtDepth(4)", "-1");  // written while the box is disabled
  editor_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleNegative);
  EXPECT_TRUE(Highlighted("txtDepth(4)"));
  EXPECT_EQ(Text("txtDepth(4)"), "");
  EXPECT_EQ(FocusName(), "cmdEP_OK");
}

TEST_F(EnvironmentTest, DimensionCheckWritesSoilAndSedimentAreasEvenOnAFault) {
  OpenEditor();
  SetText("txtArea(1)", "3E+10");
  SetText("txtArea(2)", "1E+10");
  SetText("txtVolFract(8)", "0.5");
  editor_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(app_.State.EnvProp.Area[3], 2E+10f);
  EXPECT_EQ(app_.State.EnvProp.Area[4], 1E+10f);
  EXPECT_EQ(app_.State.EnvProp.Area[1], 0.0f);  // nothing handed over
}

TEST_F(EnvironmentTest, SaveRunsTheSameChecks) {
  OpenEditor();
  TypeName("My Lake");
  SetText("txtDensity(2)", "0");
  Tabs().setCurrentIndex(kTabDimensions);
  editor_->cmdSave->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleZero);
  EXPECT_EQ(Tabs().currentIndex(), kTabDensities);
  EXPECT_EQ(dialogs_.Shown().size(), 0u);
  EXPECT_EQ(app_.State.Sim.ErrFlag, True);
}

TEST_F(EnvironmentTest, HighlightResetOnChange) {
  OpenEditor();
  SetText("txtVolFract(4)", "0.4");
  SetText("txtVolFract(5)", "0.4");
  SetText("txtVolFract(6)", "0.1");
  editor_->cmdEP_OK->click();
  ASSERT_TRUE(Highlighted("txtVolFract(4)"));
  // Any fraction's change clears the highlight of all eight.
  Box("txtVolFract(5)")->setFocus();
  QTest::keyClick(Box("txtVolFract(5)"), Qt::Key_5);
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(Highlighted(QStringLiteral("txtVolFract(%1)").arg(i)));

  SetText("txtVolFract(5)", "0.5");
  SetText("txtDensity(3)", "0");
  editor_->cmdEP_OK->click();
  ASSERT_TRUE(Highlighted("txtDensity(3)"));
  QTest::keyClick(Box("txtDensity(2)"), Qt::Key_0);
  EXPECT_TRUE(Highlighted("txtDensity(3)"));
  SetText("txtDensity(3)", "1000");  // a write by the program clears it too
  EXPECT_FALSE(Highlighted("txtDensity(3)"));
}

}  // namespace
}  // namespace kestrin::testing
