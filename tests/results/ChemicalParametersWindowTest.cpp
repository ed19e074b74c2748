// The chemical parameters window: the grids of each chemical type cell by
// cell against the number form of the state value, which grids show, OK.

#include <QLabel>
#include <QPushButton>
#include <cstdio>

#include "ResultsSupport.h"
#include "model/NumberText.h"
#include "results/ChemicalParametersWindow.h"
#include "results/TabControl.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

// Compares the grids of ChemicalParametersWindow with text rebuilt from the same state the window
// was given. The expected cells are collected in a Cells object and passed to ExpectGrid with the
// grid's size. The chemical type decides which property and partition grids are shown and what
// they hold, while the half-life grid is filled for an unknown type too. The windows read the
// state when they are built, so tests that alter a value do so before construction.
QString T(float value) { return QString::fromStdString(PlainSingle(value)); }
// Always gives two decimals, so 5 becomes "5.00". Even the largest float, 39 digits before the
// point, fits in 64 characters.
QString TwoPlaces(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return QString::fromLatin1(text);
}

class ChemParaCase : public ::testing::TestWithParam<std::string> {
 protected:
  // The window is shown here because the type test relies on isVisible, which is false for every
  // child of a window that is not shown.
  ChemParaCase() : context_(GetParam()), window_(context_.App) { window_.show(); }
  const SimulationState& s() const { return context_.App.State; }
  Grid& grid(const QString& name) const { return *Child<Grid>(window_, name); }
  TabControl& tabs() const { return *Child<TabControl>(window_, "parameterTabs"); }
  OutputContext context_;
  ChemicalParametersWindow window_;
};

TEST_P(ChemParaCase, TypeGridsHoldTheChemical) {
  const auto& c = s().ChemProp;
  const auto& p = s().ChemPara;
  // The cast drops any fraction, so it suits only cases whose type is exactly 1, 2 or 3; a value
  // of 2.5 has a test of its own.
  const int type = static_cast<int>(c.ChemType);
  const std::string where = GetParam();
  // Tab 1 shows the partition grid of the type, so its grids are visible there.
  tabs().SetTab(1);
  // Type 1 expects partitionGrid0, type 2 partitionGrid1 and type 3 partitionGrid2, with the other
  // two hidden.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(grid(QStringLiteral("partitionGrid%1").arg(i)).isVisible(), i == type - 1)
        << where << " partitionGrid" << i;
  // Two property grids serve three types: the first is for type 1, the second is shared by types 2
  // and 3.
  tabs().SetTab(0);
  EXPECT_EQ(grid("propertyGrid0").isVisible(), type == 1) << where;
  EXPECT_EQ(grid("propertyGrid1").isVisible(), type != 1) << where;

  // The leading spaces are part of the cell text and must match exactly.
  const QString none = "        -";
  if (type == 1) {
    // Rows are set by number, so the gaps at 1 and 4 are rows with no expected text.
    Cells props;
    props.Row(0, {"Chemical Type", T(c.ChemType)});
    props.Row(2, {"Molar Mass", T(c.MW), "  g/mol"});
    // Type 1 puts Celsius and Kelvin side by side in one row; the grid for the other types uses
    // two rows, 4 and 5.
    props.Row(3, {"Data Temperature", T(c.PropertyTemp), "  " + kDegree + "C", T(p.PropertyTemp_K), "   K"});
    props.Row(5, {"Log Kow", TwoPlaces(c.LogKow)});
    props.Row(6, {"Water Solubility", F(c.S), "  g/m" + kCube, F(p.S_mol), "  mol/m" + kCube});
    props.Row(7, {"Vapour Pressure", F(c.VP), "  Pa"});
    props.Row(8, {"   Melting Point", T(c.MP), "  " + kDegree + "C", T(p.MP_K), "   K"});
    props.Row(9, {"   Fugacity Ratio", F(p.FugRatio)});
    props.Row(10, {"   Sub-cooled Liquid VP", F(p.SubcoolVP), "  Pa"});
    props.Row(11, {"Henry's Law Constant", F(p.HenryConst), "  Pa.m" + kCube + "/mol"});
    // The widest row fills five cells, yet the grid has six columns, so the size is stated rather
    // than taken from the cells.
    ExpectGrid(grid("propertyGrid0"), 12, 6, props, where + " propertyGrid0");

    Cells coef;
    coef.Row(0, {"", "Dimensionless", "        L/kg"});
    coef.Row(1, {"Log Octanol-Water (logKow)", TwoPlaces(c.LogKow), none});
    coef.Row(2, {"Octanol-Water        (Kow)", F(p.Kow), none});
    // Koc has only a value in L/kg, so the dash moves to the dimensionless column, where it has
    // four leading spaces instead of the eight in "none".
    coef.Row(3, {"Organic C-Water      (Koc)", "    -", F(p.Koc)});
    coef.Row(4, {"Air-Water                 (Kaw)", F(c.Kaw), none});
    // In the solids rows the dimensionless value comes from ChemPara and the L/kg value from
    // ChemProp. Swapping c and p would swap the columns.
    coef.Row(5, {"Soil Solids-Water", F(p.Ksoil_wat_dimless), F(c.Ksoil_wat)});
    coef.Row(6, {"Sediment Solids-Water", F(p.Ksed_wat_dimless), F(c.Ksed_wat)});
    coef.Row(7, {"Suspended Particles-Water", F(p.Kpart_wat_dimless), F(c.Kpart_wat)});
    // Type 1 reads its fish value from KFish_wat_T1, whereas type 2 reads KFish_wat_dimless.
    coef.Row(8, {"Fish-Water                (Kfw)", F(p.KFish_wat_T1), F(c.BCF_Fish)});
    coef.Row(9, {"Aerosol-Air                (Kqa)", F(c.Kaer_air), none});
    ExpectGrid(grid("partitionGrid0"), 10, 4, coef, where + " partitionGrid0");
  } else {
    Cells props;
    props.Row(0, {"Chemical Type", T(c.ChemType)});
    props.Row(2, {"Molar Mass", T(c.MW), "  g/mol"});
    props.Row(4, {"Data Temperature", T(c.PropertyTemp), "  " + kDegree + "C"});
    props.Row(5, {"Data Temperature", T(p.PropertyTemp_K), "   K"});
    ExpectGrid(grid("propertyGrid1"), 7, 4, props, where + " propertyGrid1");
    EXPECT_EQ(grid("propertyGrid1").Height(), 1650) << where;
  }
  if (type == 2) {
    Cells coef;
    coef.Row(0, {"", "Dimensionless", "        L/kg"});
    coef.Row(1, {"Air-Water           (Kaw)", F(c.Kaw), none});
    coef.Row(2, {"Soil Solids-Water", F(p.Ksoil_wat_dimless), F(c.Ksoil_wat)});
    coef.Row(3, {"Sediment Solids-Water", F(p.Ksed_wat_dimless), F(c.Ksed_wat)});
    coef.Row(4, {"Suspended Particles-Water", F(p.Kpart_wat_dimless), F(c.Kpart_wat)});
    coef.Row(5, {"Fish-Water         (Kfw)", F(p.KFish_wat_dimless), F(c.BCF_Fish)});
    // The aerosol row is relative to water here, from Kaer_wat; for types 1 and 3 it is relative
    // to air, from Kaer_air.
    coef.Row(6, {"Aerosol-Water    (Kqw)", F(c.Kaer_wat), none});
    ExpectGrid(grid("partitionGrid1"), 8, 4, coef, where + " partitionGrid1");
    // The type-2 case holds a Kaw of 0.01 in single precision: below the
    // formatter's bound, so in the scientific form.
    EXPECT_EQ(grid("partitionGrid1").Text(1, 1), "1.00E-02");
  }
  if (type == 3) {
    // For type 3 the coefficients are read straight from ChemProp and have no L/kg column, which
    // leaves the grid one column narrower.
    Cells coef;
    coef.Row(0, {"", "Dimensionless"});
    coef.Row(1, {"Water-Air", F(c.KWat_air)});
    coef.Row(2, {"Soil Solids-Air", F(c.Ksoil_air)});
    coef.Row(3, {"Sediment Solids-Air", F(c.Ksed_air)});
    coef.Row(4, {"Suspended Particles-Air", F(c.Kpart_air)});
    coef.Row(5, {"Fish-Air", F(c.KFish_air)});
    coef.Row(6, {"Aerosol-Air  (Kqa)", F(c.Kaer_air)});
    ExpectGrid(grid("partitionGrid2"), 8, 3, coef, where + " partitionGrid2");
  }
}

TEST_P(ChemParaCase, HalfLivesInHoursAndDays) {
  Cells cells;
  cells.Row(0, {"", "           h", "             d"});
  // The empty first entry keeps the names in step with HL and HL_d, which are read from 1: k = 1
  // is the air row in the grid and HL[1] in the state.
  const char* media[] = {"",     "Air (gaseous)", "Water (no susp. part.)",
                         "Soil", "Sediment",      "Suspended Particles",
                         "Fish", "Aerosol"};
  for (int k = 1; k <= 7; ++k) cells.Row(k, {media[k], F(s().ChemProp.HL[k]), F(s().ChemPara.HL_d[k])});
  // The header and seven media take rows 0 to 7; the ninth row has no expected text.
  ExpectGrid(grid("halfLifeGrid"), 9, 4, cells, GetParam() + " halfLifeGrid");
}

TEST_P(ChemParaCase, OpensOnTheFirstTabWithNothingClipped) {
  EXPECT_EQ(tabs().Tab(), 0);
  EXPECT_EQ(Child<QLabel>(window_, "chemicalNameLabel")->text(), Q(s().Sim.CurrentChemName));
  // Each tab is brought to the front in turn, so the check is not limited to the one the window
  // opens on.
  for (int tab = 0; tab < 3; ++tab) {
    tabs().SetTab(tab);
    EXPECT_EQ(ClippedTexts(window_), std::vector<std::string>{}) << "tab " << tab;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChemParaCase, ::testing::ValuesIn(OutputCases()), [](const auto& info) {
  // Replaces the hyphen, which GoogleTest does not allow in a parameter name: "example-hcb" runs
  // as "example_hcb".
  std::string name = info.param;
  for (char& ch : name)
    if (ch == '-') ch = '_';
  return name;
});

// A type that is none of 1, 2 or 3 loads no type grid: they stay as designed.
TEST(ChemParaWindow, UnknownTypeLeavesTheTypeGridsAsDesigned) {
  OutputContext context("type2");
  // Cut to an integer, 2.5 would pass as type 2 and fill that type's grids. The test therefore
  // holds the window to comparing the value itself.
  context.App.State.ChemProp.ChemType = 2.5f;
  ChemicalParametersWindow window(context.App);
  for (const char* gridName :
       {"propertyGrid0", "propertyGrid1", "partitionGrid0", "partitionGrid1", "partitionGrid2"}) {
    Grid* grid = Child<Grid>(window, gridName);
    const std::string name = grid->objectName().toStdString();
    // The window is never shown, so isVisible would be false for every grid. isHidden is true only
    // for a grid that was hidden explicitly.
    EXPECT_FALSE(grid->isHidden()) << name;
    EXPECT_EQ(grid->Rows(), 2) << name;
    EXPECT_EQ(grid->Cols(), 2) << name;
    ExpectGrid(*grid, 2, 2, Cells{}, name);
  }
  // The half-life grid does not depend on the type and must still be filled.
  EXPECT_EQ(Child<Grid>(window, "halfLifeGrid")->Text(1, 1), F(context.App.State.ChemProp.HL[1]));
}

TEST(ChemParaWindow, LogKowShowsTwoDecimals) {
  OutputContext context("example-hcb");
  // A whole number shows the difference between the fixed two places and a plain number form,
  // which would drop the zeros.
  context.App.State.ChemProp.LogKow = 5.0f;
  ChemicalParametersWindow window(context.App);
  EXPECT_EQ(Child<Grid>(window, "propertyGrid0")->Text(5, 1), "5.00");
  EXPECT_EQ(Child<Grid>(window, "partitionGrid0")->Text(1, 1), "5.00");
}

TEST(ChemParaWindow, OkClosesAndMovesTheFocusToEnvironmentParameters) {
  OutputContext context("type3");
  ChemicalParametersWindow window(context.App);
  window.show();
  QPushButton* ok = Child<QPushButton>(window, "okButton");
  EXPECT_TRUE(ok->isDefault());
  ok->click();
  EXPECT_FALSE(window.isVisible());
  // Comparing the whole list also proves that the focus moved exactly once.
  EXPECT_EQ(context.Steps.focused, std::vector<MainButton>{MainButton::EnvironmentParameters});
}

}  // namespace
}  // namespace kestrin::test
