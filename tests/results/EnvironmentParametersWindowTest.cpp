// The environmental parameters window: its five grids cell by cell against
// the display text of the state value in its precision, OK.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ResultsSupport.h"
#include "model/NumberText.h"
#include "results/EnvironmentParametersWindow.h"
#include "results/TabControl.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

// Builds the window over the computed state of each output case and compares its grids with texts
// that F formats from the same state, so a wrong field, index or precision shows up as a differing
// cell. The fixture creates the context, then the window, and shows it. The parameterised tests
// find the grids by object name and pass a Cells expectation to ExpectGrid, which also requires
// the cells left out of it to be empty. The plain tests at the end build their own context, either
// to change the state first or to drive the window by keys and clicks.
class EnvParamCase : public ::testing::TestWithParam<std::string> {
 protected:
  // Members are initialised in declaration order and destroyed in reverse, so context_ must stay
  // declared before window_, which is built from context_.App.
  EnvParamCase() : context_(GetParam()), window_(context_.App) { window_.show(); }
  const SimulationState& s() const { return context_.App.State; }
  Grid& grid(const char* name) const { return *Child<Grid>(window_, name); }
  OutputContext context_;
  EnvironmentParametersWindow window_;
};

TEST_P(EnvParamCase, DimensionsAndDensities) {
  const auto& e = s().EnvProp;
  const auto& p = s().EnvPara;
  Cells cells;
  cells.Row(0, {"", "  Area", "    Depth", "  Volume", "    Volume", "       Density"});
  cells.Row(1, {"", "   m" + kSquare, "      m", "   Fractions", "     m" + kCube, "        kg/m" + kCube});
  // In these lambdas c is the compartment: 1 air, 2 water, 3 soil, 4 sediment. A bulk row has no
  // volume fraction and shows a dash there.
  auto bulk = [&](int row, const char* label, int c) {
    cells.Row(row, {label, F(e.Area[c]), F(e.Depth[c]), "-", F(p.Volume[c]), F(p.BulkDensity[c])});
  };
  // Area and depth belong to the whole compartment, so a phase row shows dashes for them. The
  // fraction arrives as finished text because it may be a dash, a plain "0" or a formatted value.
  auto phase = [&](int row, const char* label, int c, int ph, const QString& fraction) {
    cells.Row(row, {label, "-", "-", fraction, F(p.PhaseVolume[c][ph]), F(e.Density[c][ph])});
  };
  // Without water the fractions of particles and fish are expected as "0", whatever the state
  // holds for them.
  const bool noWater = p.Volume[2] == 0;
  bulk(2, " Air:   Bulk", 1);
  phase(3, "        Air Vapour", 1, 1, "-");
  phase(4, "        Aerosol", 1, 3, F(e.VolFract[1][3]));
  bulk(5, " Water: Bulk", 2);
  phase(6, "        Water", 2, 2, "-");
  phase(7, "        Susp. Particles", 2, 3, noWater ? "0" : F(e.VolFract[2][3]));
  phase(8, "        Fish", 2, 4, noWater ? "0" : F(e.VolFract[2][4]));
  bulk(9, " Soil:  Bulk", 3);
  phase(10, "       Air", 3, 1, F(e.VolFract[3][1]));
  phase(11, "       Water", 3, 2, F(e.VolFract[3][2]));
  phase(12, "       Solids", 3, 3, F(e.VolFract[3][3]));
  bulk(13, " Sediment: Bulk", 4);
  phase(14, "       Water", 4, 2, F(e.VolFract[4][2]));
  phase(15, "       Solids", 4, 3, F(e.VolFract[4][3]));
  // The rows fill six columns; the seventh must exist and stay empty.
  ExpectGrid(grid("dimensionsGrid"), 16, 7, cells, GetParam() + " dimensionsGrid");
  EXPECT_EQ(grid("dimensionsGrid").Width(), 6500);
}

TEST_P(EnvParamCase, OrganicCarbonAndAdvection) {
  const auto& e = s().EnvProp;
  const auto& p = s().EnvPara;
  // Rows 1 and 5 are left out as spacers, so they must be empty.
  Cells carbon;
  carbon.Row(0, {"Organic Carbon Mass Fraction", "  g/g"});
  carbon.Row(2, {"  Soil Solids", F(e.OrgCarb[3])});
  carbon.Row(3, {"  Sediment Solids", F(e.OrgCarb[4])});
  carbon.Row(4, {"  Susp. Particles", F(e.OrgCarb[5])});
  carbon.Row(6, {"Fish Lipid Mass Fraction   g/g", F(e.Lipid)});
  ExpectGrid(grid("organicCarbonGrid"), 7, 3, carbon, GetParam() + " organicCarbonGrid");

  Cells times;
  times.Row(0, {"", "         h", "            d"});
  times.Row(1, {" Air", F(e.AdvResTime[1]), F(p.AdvResTime_d[1])});
  times.Row(2, {" Water", F(e.AdvResTime[2]), F(p.AdvResTime_d[2])});
  times.Row(3, {" Soil", "-", "-"});
  times.Row(4, {" Sediment", F(e.AdvResTime[4]), F(p.AdvResTime_d[4])});
  ExpectGrid(grid("residenceTimeGrid"), 6, 4, times, GetParam() + " residenceTimeGrid");
  EXPECT_EQ(grid("organicCarbonGrid").Width(), 3300);
  EXPECT_EQ(grid("residenceTimeGrid").Width(), 3000);

  // isHidden() is true only for an explicitly hidden widget, so lying on a tab that is not in
  // front would not satisfy this.
  EXPECT_TRUE(Child<QLabel>(window_, "headingLabel0")->isHidden());
  EXPECT_TRUE(Child<QLabel>(window_, "headingLabel1")->isHidden());
  EXPECT_EQ(Child<QLabel>(window_, "headingLabel2")->text(), "Advection Residence Times");
}

TEST_P(EnvParamCase, TransportVelocitiesAndScavenging) {
  const auto& e = s().EnvProp;
  const auto& p = s().EnvPara;
  Cells cells;
  cells.Row(0, {"", "m/h", "m/y"});
  // Row 0 holds the units, so velocity i stands in row i and the grid has one row more than
  // Velocity::Count.
  for (int i = 1; i <= Velocity::Count; ++i)
    cells.Row(i, {kVelocityOutputNames[i], F(e.TransVel[i]), F(p.TransVel_my[i])});
  ExpectGrid(grid("transportVelocityGrid"), Velocity::Count + 1, 3, cells,
             GetParam() + " transportVelocityGrid");
  for (int col : {1, 2})
    EXPECT_EQ(grid("transportVelocityGrid").ColAlignment(col), GridAlignment::LeftCenter);

  Cells scavenging;
  scavenging.Row(0, {"Scavenging ratio (unitless)", F(e.Scavenging)});
  ExpectGrid(grid("scavengingGrid"), 1, 2, scavenging, GetParam() + " scavengingGrid");
}

TEST_P(EnvParamCase, OpensOnTheFirstTabWithNothingClipped) {
  EXPECT_EQ(Child<TabControl>(window_, "parameterTabs")->Tab(), 0);
  EXPECT_EQ(Child<QLabel>(window_, "environmentNameLabel")->text(), Q(s().Sim.CurrentEnvName));
  // Comparing with an empty list makes a failure print the clipped texts themselves.
  EXPECT_EQ(ClippedTexts(window_), std::vector<std::string>{});
}

// Test names may hold only letters, digits and underscores, so "no-water" becomes "no_water".
INSTANTIATE_TEST_SUITE_P(Cases, EnvParamCase, ::testing::ValuesIn(OutputCases()), [](const auto& info) {
  std::string name = info.param;
  for (char& ch : name)
    if (ch == '-') ch = '_';
  return name;
});

// The velocities are doubles and show 0.01 with four decimals; the
// scavenging ratio and the fractions are singles and show 0.01 scientific.
TEST(EnvParamWindow, EachValueInItsOwnPrecision) {
  OutputContext context("example-hcb");
  // The values go in before the window is built, because its grids are read straight after
  // construction.
  context.App.State.EnvProp.TransVel[3] = 0.01;
  context.App.State.EnvProp.Scavenging = 0.01f;
  context.App.State.EnvProp.Lipid = 0.01f;
  EnvironmentParametersWindow window(context.App);
  EXPECT_EQ(Child<Grid>(window, "transportVelocityGrid")->Text(3, 1), "0.0100");
  EXPECT_EQ(Child<Grid>(window, "scavengingGrid")->Text(0, 1), "1.00E-02");
  EXPECT_EQ(Child<Grid>(window, "organicCarbonGrid")->Text(6, 1), "1.00E-02");
}

TEST(EnvParamWindow, AccessKeysSwitchTabs) {
  OutputContext context("example-hcb");
  EnvironmentParametersWindow window(context.App);
  window.show();
  window.activateWindow();
  // Qt matches shortcuts only in the active window; without this wait the key clicks could go
  // unanswered.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const TabControl* tabs = Child<TabControl>(window, "parameterTabs");
  QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(tabs->Tab(), 2);
  QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(tabs->Tab(), 1);
  // The single ampersand marks the access key I, while the doubled one is drawn as an ordinary
  // ampersand.
  EXPECT_EQ(tabs->Caption(0), "D&imensions && Densities");
}

TEST(EnvParamWindow, OkClosesAndMovesTheFocusToResults) {
  OutputContext context("no-water");
  EnvironmentParametersWindow window(context.App);
  window.show();
  QPushButton* ok = Child<QPushButton>(window, "okButton");
  EXPECT_TRUE(ok->isDefault());
  ok->click();
  EXPECT_FALSE(window.isVisible());
  // The whole list is compared, so a second focus step would fail as well as a wrong one.
  EXPECT_EQ(context.Steps.focused, std::vector<MainButton>{MainButton::Results});
}

}  // namespace
}  // namespace kestrin::test
