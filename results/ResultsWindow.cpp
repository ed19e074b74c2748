/*
 * Shows the results of the current simulation as tables on seven tabbed pages, under the names of
 * the chemical and the environment. The constructor creates and places the controls, then calls
 * FillTables, which has one Load method for each page. These methods read the shared state in the
 * window's context and write formatted text into the grids. They calculate nothing but a share of
 * the total loss, so the results have to be in the state before the window is made. When the state
 * calls for aquivalence instead of fugacity, captions and units change but the same fields are
 * shown.
 */
#include "results/ResultsWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <tuple>
#include <vector>

#include "model/Compartments.h"
#include "output/NumberForms.h"
#include "output/OutputCaptions.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/MousePointer.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"
#include "results/GridSetup.h"
#include "results/OutputControls.h"
#include "results/TabControl.h"

namespace kestrin {

namespace {

// These serve as page numbers from 0 on for captions, pages and placing, so their order is that of
// the tabs and their count has to match the 7 given to the TabControl.
enum Tab { kMassBalance, kFugacity, kPhaseProperties, kAdvection, kReaction, kIntermedia, kDValues };

// The row captions of the phase table ("Air: Bulk", "     Aerosol") and of
// the reaction and advection tables ("    Aerosol").
constexpr RowCaptionStyle kPhaseRowCaptions{"", " ", "     "};
constexpr RowCaptionStyle kLossRowCaptions{"", " ", "    "};

// The rows of the reaction and advection tables, in their order; a TOTAL row follows.
std::vector<CompartmentRow> LossRows() {
  // Both loss tables take their captions and figures from this list, so row i means the same
  // compartment or phase in both. At most nine rows fit, in grid rows 2 to 10, before the TOTAL in
  // row 11.
  std::vector<CompartmentRow> rows;
  for (const CompartmentRow& row : kCompartmentRows)
    if (IsLossRow(row)) rows.push_back(row);
  return rows;
}

// Each column's heading from column 1 on, in the given row, and its unit in
// the row below.
template <std::size_t Columns>
void SetHeadings(Grid& g, int row, const QString (&heads)[Columns], const QString (&units)[Columns]) {
  // Index 0 goes to column 1, as column 0 holds the row captions. Both arrays share one length, so
  // a heading without a unit does not compile.
  for (std::size_t i = 0; i < Columns; ++i) {
    const int col = 1 + static_cast<int>(i);
    g.SetText(row, col, heads[i]);
    g.SetText(row + 1, col, units[i]);
  }
}

// The row captions of the reaction and advection tables below their two
// heading rows, and their TOTAL row.
void SetLossRowCaptions(Grid& g, const std::vector<CompartmentRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    g.SetText(2 + static_cast<int>(i), 0, QString::fromStdString(RowCaption(rows[i], kLossRowCaptions)));
  g.SetText(11, 0, QStringLiteral("TOTAL"));
}

// The share of the total loss that a total in kg/h stands for, 0 when
// nothing is lost.
double ShareOfLoss(double total_kg, double totLoss_kg) {
  // A percentage: 50 kg/h out of a total of 200 gives 50 * 100 / 200 = 25. The test for zero keeps
  // the result of a division by zero out of the table.
  return totLoss_kg == 0 ? 0.0 : total_kg * 100 / totLoss_kg;
}

}  // namespace

// The controls have to exist before FillTables writes to them, and the title band before the
// buttons, as the Help handler keeps its pointer. The sizes given here to the grids are
// provisional: SizeGrid sets width and height again during loading.
ResultsWindow::ResultsWindow(WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("ResultsWindow"));
  setFont(DialogFont());

  titleBand_ = AddTitleBand(*this, QStringLiteral("Kestrin  Results "), 0, -15, 9075);

  chemicalInEnvironmentGroup_ =
      AddNameGroup(*this, QStringLiteral("chemicalInEnvironmentGroup"), 120, 285, 8820);
  chemicalInEnvironmentLabel_ = AddNameLabel(*chemicalInEnvironmentGroup_,
                                             QStringLiteral("chemicalInEnvironmentLabel"), 120, 180, 8595);

  resultTabs_ = new TabControl(7, 500, this);
  resultTabs_->setObjectName(QStringLiteral("resultTabs"));
  PlaceTwips(*resultTabs_, 120, 840, 8760, 5145);
  resultTabs_->SetCaption(kMassBalance, QStringLiteral("   Mass    Balance"));
  resultTabs_->SetCaption(kFugacity, QStringLiteral("Fugacity   "));
  resultTabs_->SetCaption(kPhaseProperties, QStringLiteral("Phase  Properties"));
  resultTabs_->SetCaption(kAdvection, QStringLiteral("Advection "));
  resultTabs_->SetCaption(kReaction, QStringLiteral("Reaction "));
  resultTabs_->SetCaption(kIntermedia, QStringLiteral("Intermedia Transport "));
  resultTabs_->SetCaption(kDValues, QStringLiteral("Process D Values"));

  // A page's controls are made in the order they are placed, which stacks
  // them as the layout draws them.
  QWidget& massBalance = *resultTabs_->Page(kMassBalance);
  inputRateGrid_ = AddPageGrid(massBalance, QStringLiteral("inputRateGrid"));
  inflowHeadingLabel_ = AddPageLabel(massBalance, QStringLiteral("inflowHeadingLabel"));
  inflowMassUnitLabel_ = AddPageLabel(massBalance, QStringLiteral("inflowMassUnitLabel"), Qt::AlignRight);
  inflowMoleUnitLabel_ = AddPageLabel(massBalance, QStringLiteral("inflowMoleUnitLabel"), Qt::AlignRight);
  inflowConcentrationGrid_ = AddPageGrid(massBalance, QStringLiteral("inflowConcentrationGrid"));
  totalAmountLabel_ = AddPageLabel(massBalance, QStringLiteral("totalAmountLabel"));
  lossRateGrid_ = AddPageGrid(massBalance, QStringLiteral("lossRateGrid"));
  resultTabs_->Place(*inputRateGrid_, kMassBalance, 360, 840, 3105, 2505);
  // The three labels do the work of a heading row, which the inflow grid lacks. Its column 3
  // begins at 4200 + 500 + 1000 + 600 = 6300 twips and column 4 at 7300; the right-aligned unit
  // labels end within them, at 7215 and 8055.
  resultTabs_->Place(*inflowHeadingLabel_, kMassBalance, 4200, 1320, 2295, 255);
  resultTabs_->Place(*inflowMassUnitLabel_, kMassBalance, 6600, 1320, 615, 255);
  resultTabs_->Place(*inflowMoleUnitLabel_, kMassBalance, 7440, 1320, 615, 255);
  resultTabs_->Place(*inflowConcentrationGrid_, kMassBalance, 4200, 1560, 4095, 495);
  resultTabs_->Place(*totalAmountLabel_, kMassBalance, 4200, 2400, 3975, 855);
  resultTabs_->Place(*lossRateGrid_, kMassBalance, 1800, 3720, 4995, 1245);

  fugacityGrid_ = AddPageGrid(*resultTabs_->Page(kFugacity), QStringLiteral("fugacityGrid"));
  resultTabs_->Place(*fugacityGrid_, kFugacity, 2760, 1500, 3000, 2205);
  phasePropertiesGrid_ =
      AddPageGrid(*resultTabs_->Page(kPhaseProperties), QStringLiteral("phasePropertiesGrid"));
  resultTabs_->Place(*phasePropertiesGrid_, kPhaseProperties, 120, 720, 8505, 4035);
  advectionGrid_ = AddPageGrid(*resultTabs_->Page(kAdvection), QStringLiteral("advectionGrid"));
  resultTabs_->Place(*advectionGrid_, kAdvection, 120, 1260, 7725, 3300);
  reactionGrid_ = AddPageGrid(*resultTabs_->Page(kReaction), QStringLiteral("reactionGrid"));
  resultTabs_->Place(*reactionGrid_, kReaction, 120, 1200, 8505, 3000);
  intermediaGrid_ = AddPageGrid(*resultTabs_->Page(kIntermedia), QStringLiteral("intermediaGrid"));
  resultTabs_->Place(*intermediaGrid_, kIntermedia, 360, 1380, 8175, 2700);

  dValueUnitsLabel_ =
      AddPageLabel(*resultTabs_->Page(kDValues), QStringLiteral("dValueUnitsLabel"), Qt::AlignHCenter);
  resultTabs_->Place(*dValueUnitsLabel_, kDValues, 720, 840, 7215, 255);
  for (int i = 0; i < 2; ++i)
    dValueGrids_[i] = AddPageGrid(*resultTabs_->Page(kDValues), QStringLiteral("dValueGrid%1").arg(i));
  resultTabs_->Place(*dValueGrids_[0], kDValues, 720, 1200, 3405, 3495);
  resultTabs_->Place(*dValueGrids_[1], kDValues, 4560, 1200, 3405, 3255);

  const OutputButtons buttons = AddOutputButtons(*this, context_,
                                                 {.Left = 6720,
                                                  .Top = 6120,
                                                  .HelpTopic = QStringLiteral("RESULTS"),
                                                  .Band = titleBand_,
                                                  .NextStep = MainButton::Diagram});
  okButton_ = buttons.Ok;
  helpButton_ = buttons.Help;

  DialogChrome chrome;
  chrome.WidthTwips = 9030;
  chrome.HeightTwips = 6555;
  chrome.CloseButton = okButton_;
  ApplyDialogChrome(*this, chrome);
  FillTables();
  okButton_->setFocus();  // so that Space closes the window from the start
}

void ResultsWindow::FillTables() {
  // Held until the function returns, so the busy pointer covers the loading of all the pages.
  const BusyPointer busy;
  const SimulationState& s = context_.State;
  chemicalInEnvironmentLabel_->ShowWhole(Utf8(s.Sim.CurrentChemName) + " in " + Utf8(s.Sim.CurrentEnvName));
  resultTabs_->SetCaption(
      kFugacity, ShowsAquivalence(s) ? QStringLiteral("  Aquivalence ") : QStringLiteral("   Fugacity   "));
  LoadMassBalance();
  LoadFugacities();
  LoadPhaseProperties();
  LoadDValues();
  LoadIntermediaTransport();
  LoadReaction();
  LoadAdvection();
  resultTabs_->SetTab(kMassBalance);
}

void ResultsWindow::LoadMassBalance() {
  const SimulationState& s = context_.State;
  const QString cube = Utf8(s.Texts.SuperscriptThree);

  Grid& rates = *inputRateGrid_;
  // Row 0 holds the headings, rows 1 to 4 the emissions, row 5 a second heading, rows 6 and 7 the
  // inflows and row 9 the total; row 8 stays empty to set the total apart.
  SetUpGrid(rates, 10, 3, {1100, 1000, 1000});
  SizeGrid(rates, 3100);
  rates.SetText(0, 0, QStringLiteral("Emission Rate"));
  rates.SetText(0, 1, QStringLiteral("         kg/h"));
  rates.SetText(0, 2, QStringLiteral("        mol/h"));
  const auto compartment = [](int c) { return "  " + QLatin1String(kCompartmentNames[c]); };
  // The compartment number doubles as the row number, since a single heading row stands above; the
  // emission arrays are indexed by it too.
  for (int i = Compartment::Air; i <= Compartment::Sediment; ++i) {
    rates.SetText(i, 0, compartment(i));
    rates.SetText(i, 1, Formatted(s.Emis.EmisRate[i]));
    rates.SetText(i, 2, Formatted(s.Emis.EmisRate_mol[i]));
  }
  rates.SetText(5, 0, QStringLiteral("Inflow Rate"));
  // Inflow is shown for compartments 1 and 2 alone, in rows 6 and 7 under the heading in row 5.
  for (int i = 1; i <= 2; ++i) {
    rates.SetText(5 + i, 0, compartment(i));
    rates.SetText(5 + i, 1, Formatted(s.Emis.InflowRate_kg[i]));
    rates.SetText(5 + i, 2, Formatted(s.Emis.InflowRate_mol[i]));
  }
  rates.SetText(9, 0, QStringLiteral("Total"));
  rates.SetText(9, 1, Formatted(s.Emis.TotInput_kg));
  rates.SetText(9, 2, Formatted(s.Emis.TotInput_mol));

  inflowHeadingLabel_->setText(QStringLiteral("Inflow Conc. of Chemical"));
  Grid& conc = *inflowConcentrationGrid_;
  SetUpGrid(conc, 2, 5, {500, 1000, 600, 1000, 1000});
  SizeGrid(conc, 4100);
  const QString units[] = {" ng/m" + cube, QStringLiteral(" ng/L")};
  // The state's arrays count from 1, rows and units from 0: compartment 1 goes to row 0 with
  // units[0], ng per cubic metre, and compartment 2 to row 1 with ng/L. Columns 3 and 4 give the
  // concentration again in kg and mol.
  for (int i = 1; i <= 2; ++i) {
    conc.SetText(i - 1, 0, QLatin1String(kCompartmentNames[i]));
    conc.SetText(i - 1, 1, Formatted(s.Emis.AdvConc[i]));
    conc.SetText(i - 1, 2, units[i - 1]);
    conc.SetText(i - 1, 3, Formatted(s.Emis.AdvConc_kg[i]));
    conc.SetText(i - 1, 4, Formatted(s.Emis.AdvConc_mol[i]));
  }
  inflowMassUnitLabel_->setText("kg/m" + cube);
  inflowMoleUnitLabel_->setText("mol/m" + cube);

  totalAmountLabel_->setText(QStringLiteral("Total Amount of Chemical in System \n      ") +
                             Formatted(s.FugConcAmount.TotAmount_kg) + " kg\n      " +
                             Formatted(s.FugConcAmount.TotAmount_mol) + " mol");

  Grid& loss = *lossRateGrid_;
  SetUpGrid(loss, 5, 5, {1000, 1000, 1000, 1000, 1000});
  AlignColumns(loss, 1, 4);
  SizeGrid(loss, 5000);
  const char* heads[][5] = {{"", "Loss Rate", "Loss Rate", "Residence", "Residence"},
                            {"", " kg/h    ", " mol/h   ", "Time, h", "Time, d"}};
  for (int row = 0; row < 2; ++row)
    for (int col = 1; col < 5; ++col) loss.SetText(row, col, QLatin1String(heads[row][col]));
  const auto& l = s.LossRate;
  const auto& t = s.ResTime;
  // Each row pairs a loss rate in kg/h and mol/h with its residence time in hours and days, in the
  // column order of heads; the two arrays have to change together.
  const QString rows[][5] = {{"Advection", Formatted(l.TotAdv_kg), Formatted(l.TotAdv_mol),
                              Formatted(t.ResTimeAdv_h), Formatted(t.ResTimeAdv_d)},
                             {"Reaction", Formatted(l.TotReact_kg), Formatted(l.TotReact_mol),
                              Formatted(t.ResTimeReact_h), Formatted(t.ResTimeReact_d)},
                             {"Overall", Formatted(l.TotLoss_kg), Formatted(l.TotLoss_mol),
                              Formatted(t.ResTimeOverall_h), Formatted(t.ResTimeOverall_d)}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col) loss.SetText(2 + row, col, rows[row][col]);
}

void ResultsWindow::LoadFugacities() {
  const SimulationState& s = context_.State;
  const QString cube = Utf8(s.Texts.SuperscriptThree);
  const bool aquivalence = ShowsAquivalence(s);
  Grid& g = *fugacityGrid_;
  SetUpGrid(g, 6, 3, {1000, 1000, 1000});
  AlignColumns(g, 1, 2);
  SizeGrid(g, 3000);
  g.SetText(0, 1, aquivalence ? QStringLiteral("Aquivalence") : QStringLiteral("Fugacity"));
  // The units of the two columns go in pairs, so that their product is an amount in mol either
  // way: Pa times mol/Pa, or mol per cubic metre times cubic metres.
  g.SetText(1, 1, aquivalence ? "mol/m" + cube : QStringLiteral("Pa"));
  g.SetText(1, 2, aquivalence ? "(m" + cube + ")" : QStringLiteral("mol/Pa"));
  g.SetText(0, 2, QStringLiteral("VZ"));
  for (int c = Compartment::Air; c <= Compartment::Sediment; ++c)
    g.SetText(c + 1, 0, QLatin1String(kCompartmentNames[c]));
  // Two heading rows stand above, so compartment 1 goes to row 2 and compartment 4 to row 5, the
  // last of the 6.
  for (int c = 1; c <= 4; ++c) {
    g.SetText(c + 1, 1, Formatted(s.FugConcAmount.Fug[c]));
    g.SetText(c + 1, 2, Formatted(s.ZValue.VZ[c]));
  }
}

void ResultsWindow::LoadPhaseProperties() {
  const SimulationState& s = context_.State;
  const QString cube = Utf8(s.Texts.SuperscriptThree);
  Grid& g = *phasePropertiesGrid_;
  SetUpGrid(g, 16, 8, {1500, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
  AlignColumns(g, 1, 7);
  // Columns 1 to 7 share one width, which makes 1500 + 7 * 1000 = 8500 twips. The widths are read
  // back from the grid, so they have to be set first.
  SizeGrid(g, g.ColWidth(0) + (g.Cols() - 1) * g.ColWidth(1));

  const QString heads[] = {"Z Value", " Amount", " Amount", " Amount", " Conc. ", " Conc. ", " Conc. "};
  // Z is a concentration divided by a fugacity in Pa; divided by an aquivalence, itself in mol per
  // cubic metre, it loses its unit.
  const QString units[] = {ShowsAquivalence(s) ? QStringLiteral("dim'less") : "mol/m" + cube + ".Pa",
                           "  mol",
                           "   kg",
                           "%",
                           "mol/m" + cube,
                           "g/m" + cube,
                           Utf8(s.Texts.MicroSign) + "g/g"};
  SetHeadings(g, 0, heads, units);

  // Each row shows a compartment (phase 0) or one of its phases.
  const auto& rows = kCompartmentRows;
  for (int i = 0; i < 14; ++i)
    g.SetText(2 + i, 0, QString::fromStdString(RowCaption(rows[i], kPhaseRowCaptions)));

  const auto& f = s.FugConcAmount;
  for (int i = 0; i < 14; ++i) {
    const int row = 2 + i;
    const int c = rows[i].compartment;
    const int p = rows[i].phase;
    // Phase 0 stands for the compartment as a whole, whose figures are in arrays indexed by
    // compartment alone; a phase needs both indexes. Both branches list their cells in the order
    // of heads, with cells[0] going to column 1.
    if (p == 0) {
      const QString cells[] = {Formatted(s.ZValue.Zbulk[c]), Formatted(f.Amount_mol[c]),
                               Formatted(f.Amount_kg[c]),    Formatted(f.Amount_pct[c]),
                               Formatted(f.Conc_mol[c]),     Formatted(f.Conc_g[c]),
                               Formatted(f.Conc_ug[c])};
      for (int col = 1; col <= 7; ++col) g.SetText(row, col, cells[col - 1]);
    } else {
      const QString cells[] = {Formatted(s.ZValue.Zphase[c][p]),  Formatted(f.AmountPhase_mol[c][p]),
                               Formatted(f.AmountPhase_kg[c][p]), Formatted(f.AmountPhase_pct[c][p]),
                               Formatted(f.ConcPhase_mol[c][p]),  Formatted(f.ConcPhase_g[c][p]),
                               Formatted(f.ConcPhase_ug[c][p])};
      for (int col = 1; col <= 7; ++col) g.SetText(row, col, cells[col - 1]);
    }
  }
}

void ResultsWindow::LoadDValues() {
  const SimulationState& s = context_.State;
  // The two grids differ here only in rows and columns. Each is made as wide as its columns 0 and
  // 1 together, 2400 + 1000 = 3400 twips.
  for (auto [grid, rows, cols] : {std::tuple{dValueGrids_[0], 14, 5}, std::tuple{dValueGrids_[1], 13, 3}}) {
    SetUpGrid(*grid, rows, cols, {2400, 1000});
    SizeGrid(*grid, grid->ColWidth(1) + grid->ColWidth(0));
    AlignColumns(*grid, 1, 1);
  }
  // The left grid lists the processes from its first row, the right one
  // from the runoff on and from its second row; an empty row parts two
  // groups.
  Grid* grid = dValueGrids_[0];
  int row = 0;
  for (std::size_t n = 0; n < kProcessDValues.size(); ++n) {
    const ProcessDValue& process = kProcessDValues[n];
    // The second test lets the switch happen only once. Without it each further runoff process
    // would go back to row 1 and overwrite the one before. Nothing switches back, so processes
    // listed after the runoff stay in the right grid: the order of the table decides the grid.
    if (process.Group == ProcessGroup::Runoff && grid == dValueGrids_[0]) {
      grid = dValueGrids_[1];
      row = 1;
    }
    grid->SetText(row, 0, QLatin1String(WindowCaption(process)));
    grid->SetText(row, 1, Formatted(s.DValue.*process.Member));
    // A process in row 3 that ends its group sends the next one to row 5 and leaves row 4 empty.
    // The empty rows use up the 14 and 13 rows of the grids, so added processes or groups may need
    // more rows.
    row += EndsGroup(n) ? 2 : 1;
  }

  // D times a fugacity in Pa gives mol/h; with an aquivalence in mol per cubic metre, D has to be
  // in cubic metres per hour to give the same.
  dValueUnitsLabel_->setText(ShowsAquivalence(s)
                                 ? "D Values are in units of m" + Utf8(s.Texts.SuperscriptThree) + "/h"
                                 : QStringLiteral("D Values are in units of mol/Pa.h"));
}

void ResultsWindow::LoadIntermediaTransport() {
  const SimulationState& s = context_.State;
  const QString cube = Utf8(s.Texts.SuperscriptThree);
  Grid& g = *intermediaGrid_;
  // Row 0 stays empty, the headings take rows 1 and 2 and the transfers start at row 3, so 10 rows
  // hold up to 7 transfers. The width below is 1500 + 6 * 1000 = 7500 twips.
  SetUpGrid(g, 10, 7, {1500, 1000, 1000, 1000, 1000, 1000, 1000});
  AlignColumns(g, 1, 6);
  SizeGrid(g, 7500);

  const QString heads[] = {"Half Times", "Half Times", "Equiv. Flows", "D Values", "Transport", "Transport"};
  const QString units[] = {" h  ",
                           " d  ",
                           "m" + cube + "/h  ",
                           ShowsAquivalence(s) ? "m" + cube + "/h  " : QStringLiteral("mol/Pa.h  "),
                           "Rate  kg/h",
                           "Rate  mol/h"};
  SetHeadings(g, 1, heads, units);

  const auto& m = s.Intermedia;
  // The number n counts from 1 and the table of pairs from 0, hence n - 1. Half times in days are
  // stored by this number, the other figures by the pair's from and to, so the order of
  // kTransferPairs has to match that of HTInter_d.
  for (int n = 1; n <= kTransferPairCount; ++n) {
    const TransferPair& t = kTransferPairs[n - 1];
    const int row = n + 2;
    g.SetText(row, 0, "  " + QLatin1String(t.caption));
    g.SetText(row, 1, Formatted(m.HTInter_h[t.from][t.to]));
    g.SetText(row, 2, Formatted(m.HTInter_d[n]));
    g.SetText(row, 3, Formatted(m.EquivFlow[t.from][t.to]));
    g.SetText(row, 4, Formatted(m.DInter[t.from][t.to]));
    g.SetText(row, 5, Formatted(m.TransRate_kg[t.from][t.to]));
    g.SetText(row, 6, Formatted(m.TransRate_mol[t.from][t.to]));
  }
}

void ResultsWindow::LoadReaction() {
  const SimulationState& s = context_.State;
  const QString cube = Utf8(s.Texts.SuperscriptThree);
  Grid& g = *reactionGrid_;
  SetUpGrid(g, 12, 8, {1400, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
  // Widened before SizeGrid is called, because the grid's width is added up from the column widths
  // as they then stand: 6 * 1000 + 1100 + 1400 = 8500 twips.
  g.SetColWidth(3, 1100);
  AlignColumns(g, 1, 7);
  SizeGrid(g, (g.Cols() - 2) * g.ColWidth(1) + g.ColWidth(3) + g.ColWidth(0));

  const QString heads[] = {" Half-life", " Half-life", " Rate Constant", " D Value",
                           " Removal",   " Removal",   "% of Total"};
  const QString units[] = {
      "   h  ",      "   d  ",
      "  1/h  ",     ShowsAquivalence(s) ? "m" + cube + "/h  " : QStringLiteral("mol/Pa.h"),
      " Rate  kg/h", " Rate  mol/h",
      " Losses"};
  SetHeadings(g, 0, heads, units);
  const std::vector<CompartmentRow> rows = LossRows();
  SetLossRowCaptions(g, rows);

  const auto& hl = s.ChemProp.HL;
  const auto& hlDays = s.ChemPara.HL_d;
  const auto& d = s.DValue;
  const auto& l = s.LossRate;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = 2 + static_cast<int>(i);
    const int c = rows[i].compartment;
    const int k = rows[i].medium;
    // Bulk rows read their D value and removal from arrays indexed by compartment, phase rows from
    // arrays indexed by medium. The two numberings differ, so c and k must not be exchanged.
    if (rows[i].IsBulk()) {
      // Soil and sediment are media too: their bulk rows show the medium's
      // half-lives and rate constant.
      const bool ownMedium = k != 0;
      g.SetText(row, 1, ownMedium ? Formatted(hl[k]) : QStringLiteral("-"));
      g.SetText(row, 2, ownMedium ? Formatted(hlDays[k]) : QStringLiteral("-"));
      g.SetText(row, 3, ownMedium ? Formatted(d.RateConst[k]) : QStringLiteral("-"));
      g.SetText(row, 4, Formatted(d.DReactBulk[c]));
      g.SetText(row, 5, Formatted(l.ReactRateBulk_kg[c]));
      g.SetText(row, 6, Formatted(l.ReactRateBulk_mol[c]));
      g.SetText(row, 7, Formatted(l.ReactPctBulk[c]));
    } else {
      g.SetText(row, 1, Formatted(hl[k]));
      g.SetText(row, 2, Formatted(hlDays[k]));
      g.SetText(row, 3, Formatted(d.RateConst[k]));
      g.SetText(row, 4, Formatted(d.DReact[k]));
      g.SetText(row, 5, Formatted(l.ReactRate_kg[k]));
      g.SetText(row, 6, Formatted(l.ReactRate_mol[k]));
      g.SetText(row, 7, Formatted(l.ReactPct[k]));
    }
  }
  // The share comes from the kg totals and not from adding up the rows, where a compartment's bulk
  // and its phases can both be listed. Columns 1 to 4 of the TOTAL row stay empty.
  g.SetText(11, 7, Formatted(ShareOfLoss(l.TotReact_kg, l.TotLoss_kg)));
  g.SetText(11, 5, Formatted(l.TotReact_kg));
  g.SetText(11, 6, Formatted(l.TotReact_mol));
}

void ResultsWindow::LoadAdvection() {
  const SimulationState& s = context_.State;
  const QString cube = Utf8(s.Texts.SuperscriptThree);
  Grid& g = *advectionGrid_;
  SetUpGrid(g, 12, 8, {1400, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
  AlignColumns(g, 1, 7);
  SizeGrid(g, g.ColWidth(0) + 7000);

  const QString heads[] = {"Residence", "Residence", "Flow Rate", "D Values",
                           "Removal",   "Removal",   "% of Total"};
  const QString units[] = {
      " Time   h",       " Time   d",
      "m" + cube + "/h", ShowsAquivalence(s) ? "m" + cube + "/h" : QStringLiteral("mol/Pa.h"),
      " Rate  kg/h",     " Rate  mol/h",
      " Losses"};
  SetHeadings(g, 0, heads, units);
  const std::vector<CompartmentRow> rows = LossRows();
  SetLossRowCaptions(g, rows);

  const auto& e = s.EnvProp;
  const auto& ep = s.EnvPara;
  const auto& d = s.DValue;
  const auto& l = s.LossRate;
  const QString dash = QStringLiteral("-");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = 2 + static_cast<int>(i);
    const int c = rows[i].compartment;
    const int k = rows[i].medium;
    // Tested before IsBulk, so that the phases of the soil get dashes as well as its bulk row.
    if (c == Compartment::Soil) {
      // Soil has no advection.
      for (int col = 1; col <= 7; ++col) g.SetText(row, col, dash);
    } else if (rows[i].IsBulk()) {
      g.SetText(row, 1, Formatted(e.AdvResTime[c]));
      g.SetText(row, 2, Formatted(ep.AdvResTime_d[c]));
      g.SetText(row, 3, Formatted(ep.AdvFlowBulk[c]));
      g.SetText(row, 4, Formatted(d.DAdvBulk[c]));
      g.SetText(row, 5, Formatted(l.AdvRateBulk_kg[c]));
      g.SetText(row, 6, Formatted(l.AdvRateBulk_mol[c]));
      g.SetText(row, 7, Formatted(l.AdvPctBulk[c]));
    } else {
      // Residence times are stored by compartment and shown in the bulk row; a phase row has its
      // own flow, D value and removal, found by medium.
      g.SetText(row, 1, dash);
      g.SetText(row, 2, dash);
      g.SetText(row, 3, Formatted(ep.AdvFlow[k]));
      g.SetText(row, 4, Formatted(d.DAdv[k]));
      g.SetText(row, 5, Formatted(l.AdvRate_kg[k]));
      g.SetText(row, 6, Formatted(l.AdvRate_mol[k]));
      g.SetText(row, 7, Formatted(l.AdvPct[k]));
    }
  }
  // The divisor is the same as in the reaction table, so the two shares add up to 100 when the
  // total loss is the sum of both: 60 and 140 out of 200 kg/h give 30 and 70.
  g.SetText(11, 7, Formatted(ShareOfLoss(l.TotAdv_kg, l.TotLoss_kg)));
  g.SetText(11, 5, Formatted(l.TotAdv_kg));
  g.SetText(11, 6, Formatted(l.TotAdv_mol));
}

}  // namespace kestrin
