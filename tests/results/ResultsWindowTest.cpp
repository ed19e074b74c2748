// The results window: every cell of its ten grids for each case against the
// display text of the state value it stands for, the wording that switches
// for a type-2 chemical, the layout of the tabs, OK and Help.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ResultsSupport.h"
#include "model/NumberText.h"
#include "platform/TitleBand.h"
#include "results/ResultsWindow.h"
#include "results/TabControl.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

// Computes each output case, builds the results window over it and compares every grid with cells
// formatted from the same state, one test for each tab. The expected rows are assembled in Cells
// from compartment, phase or medium numbers and handed to ExpectGrid, which also fails on text in
// a cell that was not listed. type2() picks the expected headings and units, as they differ for
// that chemical type. The later plain tests build their own context, and where they alter the
// state they do so before constructing the window, since the texts are read right after
// construction.
class ResultsCase : public ::testing::TestWithParam<std::string> {
 protected:
  // The window is not shown here: texts, captions and the current tab can be read without it.
  // context_ must stay declared before window_, which is built from its App.
  ResultsCase() : context_(GetParam()), window_(context_.App) {}

  const SimulationState& s() const { return context_.App.State; }
  Grid& grid(const char* name) { return *Child<Grid>(window_, QLatin1String(name)); }
  // A missing label is reported by name and read as an empty text, so the test carries on instead
  // of dereferencing null.
  QString label(const char* name) {
    auto* l = window_.findChild<QLabel*>(QLatin1String(name));
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text() : QString();
  }
  // ChemType is a float and is compared exactly; 2.0f has an exact representation, so no tolerance
  // is needed.
  bool type2() const { return s().ChemProp.ChemType == 2.0f; }

  OutputContext context_;
  ResultsWindow window_;
};

TEST_P(ResultsCase, MassBalanceTab) {
  const auto& e = s().Emis;
  Cells rates;
  rates.Row(0, {"Emission Rate", "         kg/h", "        mol/h"});
  // The empty first name lets compartments 1 to 4 index the names, the state arrays and the grid
  // rows alike: water is names[2], EmisRate[2] and row 2.
  const char* names[] = {"", "  Air", "  Water", "  Soil", "  Sediment"};
  for (int c = 1; c <= 4; ++c) rates.Row(c, {names[c], F(e.EmisRate[c]), F(e.EmisRate_mol[c])});
  // Only column 0 is set, so the rest of this heading row must be empty, as must the whole of row
  // 8, which is not listed.
  rates.Set(5, 0, "Inflow Rate");
  rates.Row(6, {"  Air", F(e.InflowRate_kg[1]), F(e.InflowRate_mol[1])});
  rates.Row(7, {"  Water", F(e.InflowRate_kg[2]), F(e.InflowRate_mol[2])});
  rates.Row(9, {"Total", F(e.TotInput_kg), F(e.TotInput_mol)});
  ExpectGrid(grid("inputRateGrid"), 10, 3, rates, GetParam() + " inputRateGrid");

  // This grid has no heading row. The unit of the first concentration stands in column 2, and the
  // units of the last two columns are separate labels, checked below.
  Cells conc;
  conc.Row(0, {"Air", F(e.AdvConc[1]), " ng/m" + kCube, F(e.AdvConc_kg[1]), F(e.AdvConc_mol[1])});
  conc.Row(1, {"Water", F(e.AdvConc[2]), " ng/L", F(e.AdvConc_kg[2]), F(e.AdvConc_mol[2])});
  ExpectGrid(grid("inflowConcentrationGrid"), 2, 5, conc, GetParam() + " inflowConcentrationGrid");

  EXPECT_EQ(label("inflowHeadingLabel"), "Inflow Conc. of Chemical");
  EXPECT_EQ(label("inflowMassUnitLabel"), "kg/m" + kCube);
  EXPECT_EQ(label("inflowMoleUnitLabel"), "mol/m" + kCube);
  // The amounts share one label, so the line breaks, the six leading spaces and the space before
  // the first break are all part of the comparison.
  EXPECT_EQ(label("totalAmountLabel"), "Total Amount of Chemical in System \n      " +
                                           F(s().FugConcAmount.TotAmount_kg) + " kg\n      " +
                                           F(s().FugConcAmount.TotAmount_mol) + " mol");

  const auto& l = s().LossRate;
  const auto& t = s().ResTime;
  Cells loss;
  loss.Row(0, {"", "Loss Rate", "Loss Rate", "Residence", "Residence"});
  loss.Row(1, {"", " kg/h    ", " mol/h   ", "Time, h", "Time, d"});
  loss.Row(2, {"Advection", F(l.TotAdv_kg), F(l.TotAdv_mol), F(t.ResTimeAdv_h), F(t.ResTimeAdv_d)});
  loss.Row(3, {"Reaction", F(l.TotReact_kg), F(l.TotReact_mol), F(t.ResTimeReact_h), F(t.ResTimeReact_d)});
  loss.Row(4, {"Overall", F(l.TotLoss_kg), F(l.TotLoss_mol), F(t.ResTimeOverall_h), F(t.ResTimeOverall_d)});
  ExpectGrid(grid("lossRateGrid"), 5, 5, loss, GetParam() + " lossRateGrid");
}

TEST_P(ResultsCase, FugacityTab) {
  Cells cells;
  cells.Set(0, 1, type2() ? "Aquivalence" : "Fugacity");
  cells.Set(0, 2, "VZ");
  cells.Set(1, 1, type2() ? "mol/m" + kCube : "Pa");
  cells.Set(1, 2, type2() ? "(m" + kCube + ")" : "mol/Pa");
  const char* names[] = {"", "Air", "Water", "Soil", "Sediment"};
  // Two heading rows come first, so compartment c stands in row c + 1: air in row 2, sediment in
  // row 5, the last of six.
  for (int c = 1; c <= 4; ++c) cells.Row(c + 1, {names[c], F(s().FugConcAmount.Fug[c]), F(s().ZValue.VZ[c])});
  ExpectGrid(grid("fugacityGrid"), 6, 3, cells, GetParam() + " fugacityGrid");
  EXPECT_EQ(Child<TabControl>(window_, "resultTabs")->Caption(1),
            type2() ? "  Aquivalence " : "   Fugacity   ");
}

TEST_P(ResultsCase, PhasePropertiesTab) {
  const auto& f = s().FugConcAmount;
  const auto& z = s().ZValue;
  Cells cells;
  cells.Row(0, {"", "Z Value", " Amount", " Amount", " Amount", " Conc. ", " Conc. ", " Conc. "});
  cells.Row(1, {"", type2() ? "dim'less" : "mol/m" + kCube + ".Pa", "  mol", "   kg", "%", "mol/m" + kCube,
                "g/m" + kCube, kMicro + "g/g"});
  // c is the compartment and p the phase within it; p = 0 marks a bulk row, whose values come from
  // the arrays indexed by compartment alone.
  struct Row {
    const char* label;
    int c, p;
  };
  const Row rows[] = {{"Air: Bulk", 1, 0},   {"     Air Vapour", 1, 1}, {"     Aerosol", 1, 3},
                      {"Water: Bulk", 2, 0}, {"     Water", 2, 2},      {"     Susp. Particles", 2, 3},
                      {"     Fish", 2, 4},   {"Soil: Bulk", 3, 0},      {"     Air", 3, 1},
                      {"     Water", 3, 2},  {"     Solids", 3, 3},     {"Sediment: Bulk", 4, 0},
                      {"     Water", 4, 2},  {"     Solids", 4, 3}};
  // The 14 entries follow the two heading rows and fill rows 2 to 15. Their order in the table is
  // therefore the order on screen: the fish entry {2, 4} is the seventh and lands in row 8.
  int row = 2;
  for (const Row& r : rows) {
    // Both branches fill the same seven value columns. The bulk values are separate state fields
    // and are not summed here from the phases.
    if (r.p == 0)
      cells.Row(row++, {r.label, F(z.Zbulk[r.c]), F(f.Amount_mol[r.c]), F(f.Amount_kg[r.c]),
                        F(f.Amount_pct[r.c]), F(f.Conc_mol[r.c]), F(f.Conc_g[r.c]), F(f.Conc_ug[r.c])});
    else
      cells.Row(row++,
                {r.label, F(z.Zphase[r.c][r.p]), F(f.AmountPhase_mol[r.c][r.p]),
                 F(f.AmountPhase_kg[r.c][r.p]), F(f.AmountPhase_pct[r.c][r.p]), F(f.ConcPhase_mol[r.c][r.p]),
                 F(f.ConcPhase_g[r.c][r.p]), F(f.ConcPhase_ug[r.c][r.p])});
  }
  ExpectGrid(grid("phasePropertiesGrid"), 16, 8, cells, GetParam() + " phasePropertiesGrid");
}

TEST_P(ResultsCase, ProcessDValuesTab) {
  const auto& d = s().DValue;
  // Rows 3, 6 and 10 are left out because they separate the groups, and ExpectGrid requires them
  // to be empty.
  Cells left;
  left.Row(0, {"Air-water  diffusion (air-side)", F(d.DAirWat_AirSide)});
  left.Row(1, {"Air-water  diffusion (water-side)", F(d.DAirWat_WatSide)});
  left.Row(2, {"Air-water  diffusion (overall)", F(d.DAirWat_Overall)});
  left.Row(4, {"Rain dissolution to water", F(d.DRainWat)});
  left.Row(5, {"Rain dissolution to soil", F(d.DRainSoil)});
  left.Row(7, {"Aerosol deposition to water (dry)", F(d.DAerWat_Dry)});
  left.Row(8, {"Aerosol deposition to water (wet)", F(d.DAerWat_Wet)});
  left.Row(9, {"Aerosol deposition to water (total)", F(d.DAerWat_Total)});
  left.Row(11, {"Aerosol deposition to soil (dry)", F(d.DAerSoil_Dry)});
  left.Row(12, {"Aerosol deposition to soil (wet)", F(d.DAerSoil_Wet)});
  left.Row(13, {"Aerosol deposition to soil (total)", F(d.DAerSoil_Total)});
  // The grid has five columns although only two carry text; the other three must stay empty.
  ExpectGrid(grid("dValueGrid0"), 14, 5, left, GetParam() + " dValueGrid0");

  // Here row 0 is blank too, along with the separators in rows 3, 8 and 10.
  Cells right;
  right.Row(1, {"Soil to water runoff (water)", F(d.DRunoff_Water)});
  right.Row(2, {"Soil to water runoff (solids)", F(d.DRunoff_Solids)});
  right.Row(4, {"Soil-air diffusion (air-phase)", F(d.DSoilAir_AirPhase)});
  right.Row(5, {"Soil-air diffusion (water-phase)", F(d.DSoilAir_WatPhase)});
  right.Row(6, {"Soil-air diffusion (boundary layer)", F(d.DSoilAir_Boundary)});
  right.Row(7, {"Soil-air diffusion (overall)", F(d.DSoilAir_Overall)});
  right.Row(9, {"Water-sediment diffusion", F(d.DWatSed_Diff)});
  right.Row(11, {"Water to sediment deposition", F(d.DWatSed_Depos)});
  right.Row(12, {"Sediment to water resuspension", F(d.DSedWat_Resusp)});
  ExpectGrid(grid("dValueGrid1"), 13, 3, right, GetParam() + " dValueGrid1");

  // These grids have no unit column, so the switch between the two units shows only in this label.
  EXPECT_EQ(label("dValueUnitsLabel"), type2() ? "D Values are in units of m" + kCube + "/h"
                                               : QString("D Values are in units of mol/Pa.h"));
}

TEST_P(ResultsCase, IntermediaTab) {
  const auto& m = s().Intermedia;
  Cells cells;
  // Row 0 stays blank and the headings take rows 1 and 2, so the transfers start in row 3.
  cells.Row(1, {"", "Half Times", "Half Times", "Equiv. Flows", "D Values", "Transport", "Transport"});
  cells.Row(2, {"", " h  ", " d  ", "m" + kCube + "/h  ", type2() ? "m" + kCube + "/h  " : "mol/Pa.h  ",
                "Rate  kg/h", "Rate  mol/h"});
  // from and to are compartment numbers: 1 air, 2 water, 3 soil, 4 sediment.
  struct Transfer {
    const char* label;
    int from, to;
  };
  const Transfer transfers[] = {{"  Air to water", 1, 2},     {"  Air to soil", 1, 3},
                                {"  Water to air", 2, 1},     {"  Water to sediment", 2, 4},
                                {"  Soil to air", 3, 1},      {"  Soil to water", 3, 2},
                                {"  Sediment to water", 4, 2}};
  // n is the number of the transfer, which indexes HTInter_d, while the other fields are indexed
  // by the pair of compartments. For n = 4, water to sediment, the hours come from
  // HTInter_h[2][4], the days from HTInter_d[4], and the row is 6. Reordering the table would
  // break this match.
  for (int n = 1; n <= 7; ++n) {
    const auto [label, i, j] = transfers[n - 1];
    cells.Row(n + 2, {label, F(m.HTInter_h[i][j]), F(m.HTInter_d[n]), F(m.EquivFlow[i][j]), F(m.DInter[i][j]),
                      F(m.TransRate_kg[i][j]), F(m.TransRate_mol[i][j])});
  }
  ExpectGrid(grid("intermediaGrid"), 10, 7, cells, GetParam() + " intermediaGrid");
}

TEST_P(ResultsCase, ReactionTab) {
  const auto& hl = s().ChemProp.HL;
  const auto& hld = s().ChemPara.HL_d;
  const auto& d = s().DValue;
  const auto& l = s().LossRate;
  Cells cells;
  cells.Row(0, {"", " Half-life", " Half-life", " Rate Constant", " D Value", " Removal", " Removal",
                "% of Total"});
  cells.Row(1, {"", "   h  ", "   d  ", "  1/h  ", type2() ? "m" + kCube + "/h  " : "mol/Pa.h", " Rate  kg/h",
                " Rate  mol/h", " Losses"});
  // Air and water show dashes for half-lives and rate constant in their bulk rows, because the
  // rows of their media carry them. Soil and sediment have no such rows, so their bulk rows show
  // the values, found under the compartment number.
  auto bulk = [&](int row, const char* label, int c, bool halfLives) {
    cells.Row(row, {label, halfLives ? F(hl[c]) : "-", halfLives ? F(hld[c]) : "-",
                    halfLives ? F(d.RateConst[c]) : "-", F(d.DReactBulk[c]), F(l.ReactRateBulk_kg[c]),
                    F(l.ReactRateBulk_mol[c]), F(l.ReactPctBulk[c])});
  };
  // k is the number of a medium, not of a compartment: 1 air vapour, 2 water, 5 suspended
  // particles, 6 fish, 7 aerosol. Aerosol thus reads index 7 although it stands directly below air
  // vapour.
  auto medium = [&](int row, const char* label, int k) {
    cells.Row(row, {label, F(hl[k]), F(hld[k]), F(d.RateConst[k]), F(d.DReact[k]), F(l.ReactRate_kg[k]),
                    F(l.ReactRate_mol[k]), F(l.ReactPct[k])});
  };
  bulk(2, "Air: Bulk", 1, false);
  medium(3, "    Air Vapour", 1);
  medium(4, "    Aerosol", 7);
  bulk(5, "Water: Bulk", 2, false);
  medium(6, "    Water", 2);
  medium(7, "    Susp. Particles", 5);
  medium(8, "    Fish", 6);
  bulk(9, "Soil: Bulk", 3, true);
  bulk(10, "Sediment: Bulk", 4, true);
  // The share is worked out from the kg totals: 30 reacted of 120 lost gives 30 * 100 / 120 = 25.
  // It is a double, so F formats it in that precision. A total loss of zero gives 0 without
  // dividing.
  const double share = l.TotLoss_kg == 0 ? 0.0 : l.TotReact_kg * 100 / l.TotLoss_kg;
  // The empty texts keep the totals under their columns; for ExpectGrid they mean the same as
  // cells left out.
  cells.Row(11, {"TOTAL", "", "", "", "", F(l.TotReact_kg), F(l.TotReact_mol), F(share)});
  ExpectGrid(grid("reactionGrid"), 12, 8, cells, GetParam() + " reactionGrid");
}

TEST_P(ResultsCase, AdvectionTab) {
  const auto& e = s().EnvProp;
  const auto& ep = s().EnvPara;
  const auto& d = s().DValue;
  const auto& l = s().LossRate;
  Cells cells;
  cells.Row(0, {"", "Residence", "Residence", "Flow Rate", "D Values", "Removal", "Removal", "% of Total"});
  cells.Row(1, {"", " Time   h", " Time   d", "m" + kCube + "/h", type2() ? "m" + kCube + "/h" : "mol/Pa.h",
                " Rate  kg/h", " Rate  mol/h", " Losses"});
  // Unlike the reaction tab, the bulk rows here carry the times, since a residence time belongs to
  // the whole compartment.
  auto bulk = [&](int row, const char* label, int c) {
    cells.Row(row, {label, F(e.AdvResTime[c]), F(ep.AdvResTime_d[c]), F(ep.AdvFlowBulk[c]), F(d.DAdvBulk[c]),
                    F(l.AdvRateBulk_kg[c]), F(l.AdvRateBulk_mol[c]), F(l.AdvPctBulk[c])});
  };
  // The media use the same numbers as on the reaction tab and show dashes for both residence
  // times.
  auto medium = [&](int row, const char* label, int k) {
    cells.Row(row, {label, "-", "-", F(ep.AdvFlow[k]), F(d.DAdv[k]), F(l.AdvRate_kg[k]), F(l.AdvRate_mol[k]),
                    F(l.AdvPct[k])});
  };
  bulk(2, "Air: Bulk", 1);
  medium(3, "    Air Vapour", 1);
  medium(4, "    Aerosol", 7);
  bulk(5, "Water: Bulk", 2);
  medium(6, "    Water", 2);
  medium(7, "    Susp. Particles", 5);
  medium(8, "    Fish", 6);
  // Soil shows a dash in all seven value columns, so its row is written out instead of being read
  // from the state through bulk().
  cells.Row(9, {"Soil: Bulk", "-", "-", "-", "-", "-", "-", "-"});
  bulk(10, "Sediment: Bulk", 4);
  const double share = l.TotLoss_kg == 0 ? 0.0 : l.TotAdv_kg * 100 / l.TotLoss_kg;
  cells.Row(11, {"TOTAL", "", "", "", "", F(l.TotAdv_kg), F(l.TotAdv_mol), F(share)});
  ExpectGrid(grid("advectionGrid"), 12, 8, cells, GetParam() + " advectionGrid");
}

TEST_P(ResultsCase, NothingClipped) {
  // Showing comes first because Qt applies pending styles and layouts then, and the check measures
  // texts against the actual sizes of the controls.
  window_.show();
  EXPECT_EQ(ClippedTexts(window_), std::vector<std::string>{});
}

TEST_P(ResultsCase, WindowOpensOnMassBalanceWithTheNames) {
  EXPECT_EQ(Child<TabControl>(window_, "resultTabs")->Tab(), 0);
  EXPECT_EQ(label("chemicalInEnvironmentLabel"),
            Q(s().Sim.CurrentChemName) + " in " + Q(s().Sim.CurrentEnvName));
}

// The dash is not allowed in a test name, so "example-hcb" runs as "example_hcb".
INSTANTIATE_TEST_SUITE_P(Cases, ResultsCase, ::testing::ValuesIn(OutputCases()), [](const auto& info) {
  std::string name = info.param;
  for (char& ch : name)
    if (ch == '-') ch = '_';
  return name;
});

// The wording switches only for a type stored as exactly 2.
TEST(ResultsWording, AquivalenceOnlyForTypeExactlyTwo) {
  struct Case {
    float type;
    bool aquivalence;
  };
  // The float next above 2 differs from it by about 0.00000024 and must still get the ordinary
  // wording, which rules out rounding, a tolerance or a comparison by "at least 2".
  for (const Case c : {Case{1.0f, false}, Case{2.0f, true}, Case{3.0f, false},
                       Case{std::nextafter(2.0f, 3.0f), false}, Case{0.0f, false}}) {
    // The numbers stay those computed for the type-2 case; only the type is replaced afterwards.
    // That is enough, as nothing but wording is compared here.
    OutputContext context("type2");
    context.App.State.ChemProp.ChemType = c.type;
    ResultsWindow window(context.App);
    const std::string where = "type " + std::to_string(c.type);
    EXPECT_EQ(Child<TabControl>(window, "resultTabs")->Caption(1),
              c.aquivalence ? "  Aquivalence " : "   Fugacity   ")
        << where;
    EXPECT_EQ(Child<Grid>(window, "fugacityGrid")->Text(0, 1), c.aquivalence ? "Aquivalence" : "Fugacity")
        << where;
    EXPECT_EQ(Child<Grid>(window, "phasePropertiesGrid")->Text(1, 1),
              c.aquivalence ? "dim'less" : "mol/m" + kCube + ".Pa")
        << where;
    EXPECT_EQ(Child<Grid>(window, "intermediaGrid")->Text(2, 4),
              c.aquivalence ? "m" + kCube + "/h  " : "mol/Pa.h  ")
        << where;
    // Trailing spaces belong to the expected text and differ between the grids: two after both
    // units in the intermedia grid, two after the type-2 unit only here, none in the advection
    // grid.
    EXPECT_EQ(Child<Grid>(window, "reactionGrid")->Text(1, 4),
              c.aquivalence ? "m" + kCube + "/h  " : "mol/Pa.h")
        << where;
    EXPECT_EQ(Child<Grid>(window, "advectionGrid")->Text(1, 4),
              c.aquivalence ? "m" + kCube + "/h" : "mol/Pa.h")
        << where;
  }
}

// With nothing lost, the TOTAL shares show 0 instead of dividing by zero.
TEST(ResultsWording, TotalSharesAreZeroWithoutLoss) {
  OutputContext context("example-hcb");
  // Only the divisor is cleared. The reaction and advection totals keep their computed values, so
  // an unguarded division could not come out as 0.
  context.App.State.LossRate.TotLoss_kg = 0;
  ResultsWindow window(context.App);
  // Row 11 is the TOTAL row and column 7 its percentage.
  EXPECT_EQ(Child<Grid>(window, "reactionGrid")->Text(11, 7), "0");
  EXPECT_EQ(Child<Grid>(window, "advectionGrid")->Text(11, 7), "0");
}

TEST(ResultsLayout, GridsTakeTheirWidthsAndFitTheirPages) {
  OutputContext context("example-hcb");
  ResultsWindow window(context.App);
  // widths lists the columns meant to be seen and width is the outer width of the grid, in the
  // same unit.
  struct Expected {
    Grid* grid;
    std::vector<int> widths;
    int width;
  };
  // Each total is the sum of its columns: 500 + 1000 + 600 + 1000 + 1000 = 4100 for the inflow
  // concentrations. A change to one column width therefore needs the total changed with it.
  // dValueGrid0 has further columns, but its width covers just the two listed.
  const Expected grids[] = {
      {Child<Grid>(window, "inputRateGrid"), {1100, 1000, 1000}, 3100},
      {Child<Grid>(window, "inflowConcentrationGrid"), {500, 1000, 600, 1000, 1000}, 4100},
      {Child<Grid>(window, "lossRateGrid"), {1000, 1000, 1000, 1000, 1000}, 5000},
      {Child<Grid>(window, "fugacityGrid"), {1000, 1000, 1000}, 3000},
      {Child<Grid>(window, "phasePropertiesGrid"), {1500, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 8500},
      {Child<Grid>(window, "advectionGrid"), {1400, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 8400},
      {Child<Grid>(window, "reactionGrid"), {1400, 1000, 1000, 1100, 1000, 1000, 1000, 1000}, 8500},
      {Child<Grid>(window, "intermediaGrid"), {1500, 1000, 1000, 1000, 1000, 1000, 1000}, 7500},
      {Child<Grid>(window, "dValueGrid0"), {2400, 1000}, 3400},
      {Child<Grid>(window, "dValueGrid1"), {2400, 1000}, 3400}};
  for (const Expected& e : grids) {
    const std::string name = e.grid->objectName().toStdString();
    for (std::size_t col = 0; col < e.widths.size(); ++col)
      EXPECT_EQ(e.grid->ColWidth(static_cast<int>(col)), e.widths[col]) << name << " column " << col;
    EXPECT_EQ(e.grid->Width(), e.width) << name;
    // The first row stands for the height of all rows; a grid this high has room for each of them
    // without scrolling.
    EXPECT_EQ(e.grid->Height(), e.grid->RowHeight(0) * e.grid->Rows()) << name;
    // The whole grid lies on its page.
    const QWidget* page = e.grid->parentWidget();
    // geometry() is relative to the parent, so it can be compared with the page's own rect()
    // without mapping.
    EXPECT_TRUE(page->rect().contains(e.grid->geometry())) << name << " runs off its page";
  }
}

TEST(ResultsButtons, OkClosesAndMovesTheFocusToDiagram) {
  OutputContext context("example-hcb");
  ResultsWindow window(context.App);
  window.show();
  Child<QPushButton>(window, "okButton")->click();
  EXPECT_FALSE(window.isVisible());
  // The result is checked besides the hiding, since a rejected dialog would be hidden as well.
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(context.Steps.focused, std::vector<MainButton>{MainButton::Diagram});
}

TEST(ResultsButtons, TheWindowOpensWithTheFocusOnOkSoThatSpaceClosesIt) {
  OutputContext context("example-hcb");
  ResultsWindow window(context.App);
  window.show();
  // This has to stop the test on failure: the key goes to whichever widget has the focus, and that
  // could be null or another control.
  ASSERT_EQ(window.focusWidget(), Child<QPushButton>(window, "okButton"));
  // The key is sent directly to the widget, so the window need not be active as it must be for
  // shortcuts.
  QTest::keyClick(window.focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(window.isVisible());
  // Space has to take the same path as a click on OK, including the single focus step to Diagram.
  EXPECT_EQ(context.Steps.focused, std::vector<MainButton>{MainButton::Diagram});
}

}  // namespace
}  // namespace kestrin::test
