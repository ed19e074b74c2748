/*
 * Fills a read-only window of three tabs with the current chemical's data. The constructor builds
 * every grid for every chemical type, gives each a provisional shape and ends with FillTables,
 * which looks at the chemical type, shows the one property grid and the one partition grid that
 * fit it and hides the rest. The loader of each chosen grid then sets its real size and writes its
 * cells from ChemProp and ChemPara in the shared state. The half-life grid is common to all types.
 */
#include "results/ChemicalParametersWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>

#include "model/Compartments.h"
#include "output/NumberForms.h"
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

// The values are the page numbers of the tab control, which is built with three pages; a new tab
// needs an entry here, a larger count there and a caption.
enum Tab { kProperties, kCoefficients, kHalfLives };

// The designed shape of a type grid before its loader sets it up.
void DesignShape(Grid& grid) {
  // Grids of the types that are not shown never reach their loader and keep this shape, two by two
  // at the default column width.
  grid.SetRows(2);
  grid.SetCols(2);
  SizeGrid(grid, 2 * Grid::kDefaultColWidthTwips);
}

// Rows, columns and the widths of the first columns, then the grid's size.
void Shape(Grid& g, int rows, int cols, std::initializer_list<int> widths, int width) {
  // The columns must exist before their widths are set, and the grid is sized last. The callers
  // pass as width the sum of the listed columns, for instance 2500 + 1200 + 1000 = 4700, so a
  // further column without a listed width falls outside the visible grid.
  g.SetRows(rows);
  g.SetCols(cols);
  int col = 0;
  for (int w : widths) g.SetColWidth(col++, w);
  SizeGrid(g, width);
}

}  // namespace

ChemicalParametersWindow::ChemicalParametersWindow(WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("ChemicalParametersWindow"));
  setFont(DialogFont());

  titleBand_ = AddTitleBand(*this, QStringLiteral("Chemical Parameters"), 0, 0, 6720);

  chemicalNameGroup_ = AddNameGroup(*this, QStringLiteral("chemicalNameGroup"), 240, 285, 4215);
  chemicalNameLabel_ = AddNameLabel(*chemicalNameGroup_, QStringLiteral("chemicalNameLabel"), 135, 165, 3960);

  parameterTabs_ = new TabControl(3, 375, this);
  parameterTabs_->setObjectName(QStringLiteral("parameterTabs"));
  PlaceTwips(*parameterTabs_, 240, 960, 6150, 4830);
  // The letter after the ampersand is the tab's Alt key: O, E and L on these three tabs. They must
  // differ from one another and from the keys of the buttons.
  parameterTabs_->SetCaption(kProperties, QStringLiteral("Partitioning Pr&operties"));
  parameterTabs_->SetCaption(kCoefficients, QStringLiteral("Partition Co&efficients"));
  parameterTabs_->SetCaption(kHalfLives, QStringLiteral("Half-&lives"));  // Alt+H is the Help button's

  // Each grid is placed at its top left; its loader sets its size.
  for (int i = 0; i < 2; ++i)
    propertyGrids_[i] =
        AddPageGrid(*parameterTabs_->Page(kProperties), QStringLiteral("propertyGrid%1").arg(i));
  parameterTabs_->Place(*propertyGrids_[0], kProperties, 360, 1320, 1920, 480);
  parameterTabs_->Place(*propertyGrids_[1], kProperties, 1200, 1560, 1920, 480);
  for (int i = 0; i < 3; ++i)
    partitionGrids_[i] =
        AddPageGrid(*parameterTabs_->Page(kCoefficients), QStringLiteral("partitionGrid%1").arg(i));
  // The first two partition grids share one place. That works because FillTables shows at most one
  // of the three partition grids.
  parameterTabs_->Place(*partitionGrids_[0], kCoefficients, 720, 1320, 1920, 480);
  parameterTabs_->Place(*partitionGrids_[1], kCoefficients, 720, 1320, 1920, 480);
  parameterTabs_->Place(*partitionGrids_[2], kCoefficients, 1200, 1320, 1920, 480);
  halfLifeGrid_ = AddPageGrid(*parameterTabs_->Page(kHalfLives), QStringLiteral("halfLifeGrid"));
  parameterTabs_->Place(*halfLifeGrid_, kHalfLives, 1080, 1320, 1920, 480);
  for (Grid* grid : Grids()) DesignShape(*grid);

  const OutputButtons buttons = AddOutputButtons(*this, context_,
                                                 {.Left = 4200,
                                                  .Top = 5940,
                                                  .HelpTopic = QStringLiteral("CHEMPARA"),
                                                  .Band = titleBand_,
                                                  .NextStep = MainButton::EnvironmentParameters});
  // The buttons are made by the shared helper; the window keeps them only to pass OK to the chrome
  // as both default and close button.
  okButton_ = buttons.Ok;
  helpButton_ = buttons.Help;

  DialogChrome chrome;
  chrome.WidthTwips = 6645;
  chrome.HeightTwips = 6450;
  chrome.DefaultButton = okButton_;
  chrome.CloseButton = okButton_;
  ApplyDialogChrome(*this, chrome);
  // Must stay last: it needs the grids, the tabs and the name label, and it matches the grids'
  // colour to what lies behind them.
  FillTables();
}

std::array<Grid*, 6> ChemicalParametersWindow::Grids() const {
  return {propertyGrids_[0],  propertyGrids_[1],  partitionGrids_[0],
          partitionGrids_[1], partitionGrids_[2], halfLifeGrid_};
}

void ChemicalParametersWindow::FillTables() {
  const BusyPointer busy;
  // All six grids get their background, the hidden ones too, so the colour does not depend on the
  // chemical's type.
  for (Grid* grid : Grids()) grid->SetBackColor(BackgroundBehind(*grid));
  chemicalNameLabel_->ShowWhole(Utf8(context_.State.Sim.CurrentChemName));

  // The type is stored as a float. Comparing it exactly is sound for 1, 2 and 3, which a float
  // holds without rounding.
  const float type = context_.State.ChemProp.ChemType;
  // Each branch sets the visibility of all five type grids, not just of its own, so the outcome
  // does not depend on what was visible before. Any other type value takes no branch: the five
  // grids keep their visibility and provisional shape, and only the half-lives are loaded.
  if (type == 1.0f) {
    propertyGrids_[0]->show();
    partitionGrids_[0]->show();
    propertyGrids_[1]->hide();
    partitionGrids_[1]->hide();
    partitionGrids_[2]->hide();
    LoadTypeOneProperties();
    LoadTypeOnePartitionCoefficients();
  } else if (type == 2.0f) {
    propertyGrids_[0]->hide();
    partitionGrids_[0]->hide();
    propertyGrids_[1]->show();
    partitionGrids_[1]->show();
    partitionGrids_[2]->hide();
    // Types 2 and 3 share this property grid and differ only in their partition coefficients.
    LoadTypeTwoAndThreeProperties();
    LoadTypeTwoPartitionCoefficients();
  } else if (type == 3.0f) {
    propertyGrids_[0]->hide();
    partitionGrids_[0]->hide();
    partitionGrids_[1]->hide();
    propertyGrids_[1]->show();
    partitionGrids_[2]->show();
    LoadTypeTwoAndThreeProperties();
    LoadTypeThreePartitionCoefficients();
  }
  // Outside the branches, because half-lives are listed for every type.
  LoadHalfLives();
  // The window opens on the first tab whatever was selected while the pages were being built.
  parameterTabs_->SetTab(kProperties);
}

void ChemicalParametersWindow::LoadTypeOneProperties() {
  const SimulationState& s = context_.State;
  const auto& c = s.ChemProp;
  const auto& p = s.ChemPara;
  const QString degreesC = "  " + Utf8(s.Texts.DegreeSign) + "C";
  const QString cube = Utf8(s.Texts.SuperscriptThree);
  Grid& g = *propertyGrids_[0];
  // Column 0 holds the caption, 1 the input or single value, 2 its unit, 3 the converted value and
  // 4 that unit. The five widths add up to 2000 + 4 * 900 = 5600, the grid's width, so the sixth
  // column stays out of sight. Rows 1 and 4 are left empty to separate the groups.
  Shape(g, 12, 6, {2000, 900, 900, 900, 900}, 5600);

  g.SetText(0, 0, QStringLiteral("Chemical Type"));
  g.SetText(0, 1, Plain(c.ChemType));
  g.SetText(2, 0, QStringLiteral("Molar Mass"));
  g.SetText(2, 1, Plain(c.MW));
  g.SetText(2, 2, QStringLiteral("  g/mol"));
  g.SetText(3, 0, QStringLiteral("Data Temperature"));
  g.SetText(3, 1, Plain(c.PropertyTemp));
  g.SetText(3, 2, degreesC);
  g.SetText(3, 3, Plain(p.PropertyTemp_K));
  g.SetText(3, 4, QStringLiteral("   K"));
  g.SetText(5, 0, QStringLiteral("Log Kow"));
  g.SetText(5, 1, TwoDecimals(c.LogKow));
  g.SetText(6, 0, QStringLiteral("Water Solubility"));
  g.SetText(6, 1, Formatted(c.S));
  g.SetText(6, 2, "  g/m" + cube);
  g.SetText(6, 3, Formatted(p.S_mol));
  g.SetText(6, 4, "  mol/m" + cube);
  g.SetText(7, 0, QStringLiteral("Vapour Pressure"));
  g.SetText(7, 1, Formatted(c.VP));
  g.SetText(7, 2, QStringLiteral("  Pa"));
  // The leading blanks set this row and the next two under the vapour pressure as its details.
  g.SetText(8, 0, QStringLiteral("   Melting Point"));
  g.SetText(8, 1, Plain(c.MP));
  g.SetText(8, 2, degreesC);
  g.SetText(8, 3, Plain(p.MP_K));
  g.SetText(8, 4, QStringLiteral("   K"));
  g.SetText(9, 0, QStringLiteral("   Fugacity Ratio"));
  // From here on the figures in column 1 come from ChemPara, the derived values, and no longer
  // from the inputs in ChemProp.
  g.SetText(9, 1, Formatted(p.FugRatio));
  g.SetText(10, 0, QStringLiteral("   Sub-cooled Liquid VP"));
  g.SetText(10, 1, Formatted(p.SubcoolVP));
  g.SetText(10, 2, QStringLiteral("  Pa"));
  g.SetText(11, 0, QStringLiteral("Henry's Law Constant"));
  g.SetText(11, 1, Formatted(p.HenryConst));
  g.SetText(11, 2, "  Pa.m" + cube + "/mol");
}

void ChemicalParametersWindow::LoadTypeTwoAndThreeProperties() {
  const SimulationState& s = context_.State;
  Grid& g = *propertyGrids_[1];
  g.SetRows(7);
  g.SetCols(4);
  // The three columns take 1500 + 900 + 900 = 3300 twips; the fourth gets no width of its own, and
  // the grid's 3400 leaves only 100 for it.
  for (int col = 0; col < 3; ++col) g.SetColWidth(col, col == 0 ? 1500 : 900);
  // This grid's height is a fixed one rather than its rows' height.
  g.SetWidth(3400);
  // That is 1650 twips for seven rows, of which the last one has no text.
  g.SetHeight(7 * 250 - 100);

  g.SetText(0, 0, QStringLiteral("Chemical Type"));
  g.SetText(0, 1, Plain(s.ChemProp.ChemType));
  g.SetText(2, 0, QStringLiteral("Molar Mass"));
  g.SetText(2, 1, Plain(s.ChemProp.MW));
  g.SetText(2, 2, QStringLiteral("  g/mol"));
  g.SetText(4, 0, QStringLiteral("Data Temperature"));
  g.SetText(4, 1, Plain(s.ChemProp.PropertyTemp));
  g.SetText(4, 2, "  " + Utf8(s.Texts.DegreeSign) + "C");
  // The same temperature again in kelvin. This narrower grid gives it a row of its own, where the
  // type 1 grid uses two more columns.
  g.SetText(5, 0, QStringLiteral("Data Temperature"));
  g.SetText(5, 1, Plain(s.ChemPara.PropertyTemp_K));
  g.SetText(5, 2, QStringLiteral("   K"));
}

void ChemicalParametersWindow::LoadTypeOnePartitionCoefficients() {
  const auto& c = context_.State.ChemProp;
  const auto& p = context_.State.ChemPara;
  Grid& g = *partitionGrids_[0];
  // One heading row and nine coefficients make ten rows. A new coefficient means changing this
  // count, the list below and the bound of the loop that copies it.
  Shape(g, 10, 4, {2500, 1200, 1000}, 4700);
  const QString none = QStringLiteral("        -");
  g.SetText(0, 1, QStringLiteral("Dimensionless"));
  g.SetText(0, 2, QStringLiteral("        L/kg"));
  // Each entry is the caption, the dimensionless figure and the figure in L/kg, with a dash where
  // a coefficient is not given in that form. The blanks inside captions and dashes line them up by
  // eye in a proportional font.
  const QString rows[][3] = {
      {"Log Octanol-Water (logKow)", TwoDecimals(c.LogKow), none},
      {"Octanol-Water        (Kow)", Formatted(p.Kow), none},
      {"Organic C-Water      (Koc)", QStringLiteral("    -"), Formatted(p.Koc)},
      {"Air-Water                 (Kaw)", Formatted(c.Kaw), none},
      {"Soil Solids-Water", Formatted(p.Ksoil_wat_dimless), Formatted(c.Ksoil_wat)},
      {"Sediment Solids-Water", Formatted(p.Ksed_wat_dimless), Formatted(c.Ksed_wat)},
      {"Suspended Particles-Water", Formatted(p.Kpart_wat_dimless), Formatted(c.Kpart_wat)},
      {"Fish-Water                (Kfw)", Formatted(p.KFish_wat_T1), Formatted(c.BCF_Fish)},
      {"Aerosol-Air                (Kqa)", Formatted(c.Kaer_air), none}};
  // The list starts below the heading: rows[0] goes to grid row 1 and rows[8] to grid row 9. The
  // fourth column gets no text.
  for (int i = 0; i < 9; ++i)
    for (int col = 0; col < 3; ++col) g.SetText(i + 1, col, rows[i][col]);
}

void ChemicalParametersWindow::LoadTypeTwoPartitionCoefficients() {
  const auto& c = context_.State.ChemProp;
  const auto& p = context_.State.ChemPara;
  Grid& g = *partitionGrids_[1];
  // Six coefficients and the heading fill seven of the eight rows, so the last row stays empty.
  Shape(g, 8, 4, {2500, 1200, 1000}, 4700);
  const QString none = QStringLiteral("        -");
  g.SetText(0, 1, QStringLiteral("Dimensionless"));
  g.SetText(0, 2, QStringLiteral("        L/kg"));
  // There are no octanol or organic carbon lines here. The fish figure comes from
  // KFish_wat_dimless where type 1 reads KFish_wat_T1, and the aerosol is compared with water
  // instead of air.
  const QString rows[][3] = {
      {"Air-Water           (Kaw)", Formatted(c.Kaw), none},
      {"Soil Solids-Water", Formatted(p.Ksoil_wat_dimless), Formatted(c.Ksoil_wat)},
      {"Sediment Solids-Water", Formatted(p.Ksed_wat_dimless), Formatted(c.Ksed_wat)},
      {"Suspended Particles-Water", Formatted(p.Kpart_wat_dimless), Formatted(c.Kpart_wat)},
      {"Fish-Water         (Kfw)", Formatted(p.KFish_wat_dimless), Formatted(c.BCF_Fish)},
      {"Aerosol-Water    (Kqw)", Formatted(c.Kaer_wat), none}};
  for (int i = 0; i < 6; ++i)
    for (int col = 0; col < 3; ++col) g.SetText(i + 1, col, rows[i][col]);
}

void ChemicalParametersWindow::LoadTypeThreePartitionCoefficients() {
  const auto& c = context_.State.ChemProp;
  Grid& g = *partitionGrids_[2];
  // One figure column is enough, since these coefficients are all relative to air and given
  // without a unit. Row 7 and the third column stay empty.
  Shape(g, 8, 3, {2500, 1200}, 3700);
  g.SetText(0, 1, QStringLiteral("Dimensionless"));
  // All six are read straight from ChemProp; nothing derived from ChemPara is needed for this
  // type.
  const QString rows[][2] = {
      {"Water-Air", Formatted(c.KWat_air)},           {"Soil Solids-Air", Formatted(c.Ksoil_air)},
      {"Sediment Solids-Air", Formatted(c.Ksed_air)}, {"Suspended Particles-Air", Formatted(c.Kpart_air)},
      {"Fish-Air", Formatted(c.KFish_air)},           {"Aerosol-Air  (Kqa)", Formatted(c.Kaer_air)}};
  for (int i = 0; i < 6; ++i)
    for (int col = 0; col < 2; ++col) g.SetText(i + 1, col, rows[i][col]);
}

void ChemicalParametersWindow::LoadHalfLives() {
  const auto& hl = context_.State.ChemProp.HL;
  const auto& days = context_.State.ChemPara.HL_d;
  Grid& g = *halfLifeGrid_;
  Shape(g, 9, 4, {2000, 1000, 1000}, 4000);
  AlignColumns(g, 1, 2);
  g.SetText(0, 1, QStringLiteral("           h"));
  g.SetText(0, 2, QStringLiteral("             d"));
  // The medium's number serves as grid row and as index into the names, hours and days alike. It
  // must therefore start above 0, the heading row, and stay within the nine rows set above.
  for (int k = Medium::Air; k <= Medium::Aerosol; ++k) {
    g.SetText(k, 0, QLatin1String(kMediumNames[k]));
    g.SetText(k, 1, Formatted(hl[k]));
    g.SetText(k, 2, Formatted(days[k]));
  }
}

}  // namespace kestrin
