/*
 * Fills a read-only window of three tabs with the current environment's data. The rows are not
 * written out here: the dimensions come from the shared tables kCompartmentRows and
 * kDimensionColumns, the rest from LinesOf for each block. The constructor places the grids and
 * calls FillTables, whose three loaders shape each grid to the length of its table and then write
 * the cells. FillLines does the writing for the block grids, with a dash for a missing figure and
 * an empty line for a missing row.
 */
#include "results/EnvironmentParametersWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "model/Compartments.h"
#include "model/ProgramTexts.h"
#include "output/EnvironmentOutputRows.h"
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

// The values are the page numbers of the tab control, in the order the tabs stand.
enum Tab { kDimensions, kOrgCarbon, kTransport };

// The dimensions table lines its captions up: a bulk row " Air:   Bulk",
// " Water: Bulk" (the compartment's name and colon padded to seven places),
// the air and water phases indented by eight blanks, the soil and sediment
// phases by seven.
std::string DimensionCaption(const CompartmentRow& row) {
  if (!row.IsBulk()) {
    // The comparison relies on air and water coming before soil and sediment in Compartment; a
    // reordered enumeration would change the indents.
    const bool airOrWater = row.compartment <= Compartment::Water;
    return std::string(airOrWater ? 8 : 7, ' ') + row.name;
  }
  std::string head = std::string(row.name) + ":";
  // Pads to seven places but leaves at least one blank. "Air:" has four characters and gets three
  // blanks, "Water:" has six and gets one, while a head of nine such as "Sediment:" grows to ten
  // instead of being cut to seven.
  head.resize(std::max<std::size_t>(head.size() + 1, 7), ' ');
  return " " + head + "Bulk";
}

// A row's caption as the window writes it: its own wording, or the block's
// indent before the caption the other outputs write.
QString WindowCaption(const EnvironmentOutputRow& row, const char* indent) {
  // The indent is added only to the shared caption. A row with wording of its own must bring its
  // leading blanks with it.
  if (row.WindowCaption != nullptr) return QString::fromUtf8(row.WindowCaption);
  return QString::fromUtf8(indent) + QString::fromUtf8(row.Caption);
}

// A figure of a row, "-" where the row has none.
QString Figure(const SimulationState& s, const EnvironmentOutputRow& row, ElementNumber number) {
  // The figure is a function that reads the state for the row's element; a null one means that the
  // row has no such figure.
  return number != nullptr ? Utf8(DisplayedText(number(s, row.Element))) : QStringLiteral("-");
}

// A block's lines from grid row first on: the caption, the figure and, in a
// grid of two units, the derived figure.
enum class Units { One, Two };
void FillLines(Grid& grid, int first, const std::vector<std::optional<EnvironmentOutputRow>>& lines,
               const char* indent, Units units, const SimulationState& s) {
  // The grid must already have at least first + lines.size() rows, since the lines are written
  // without a check against its size.
  int line = first;
  for (const std::optional<EnvironmentOutputRow>& row : lines) {
    if (row) {
      grid.SetText(line, 0, WindowCaption(*row, indent));
      grid.SetText(line, 1, Figure(s, *row, row->Value));
      if (units == Units::Two) grid.SetText(line, 2, Figure(s, *row, row->Derived));
    }
    // Counted for an absent row too, which is what leaves the gap: with first at 2 and the second
    // entry absent, the entries go to rows 2 and 4 and row 3 stays empty.
    ++line;
  }
}

}  // namespace

EnvironmentParametersWindow::EnvironmentParametersWindow(WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("EnvironmentParametersWindow"));
  setFont(DialogFont());

  titleBand_ = AddTitleBand(*this, QStringLiteral("Environmental Parameters "), 0, -15, 9510);

  environmentNameGroup_ = AddNameGroup(*this, QStringLiteral("environmentNameGroup"), 5640, 360, 3615);
  environmentNameLabel_ =
      AddNameLabel(*environmentNameGroup_, QStringLiteral("environmentNameLabel"), 135, 180, 3375);

  parameterTabs_ = new TabControl(3, 375, this);
  parameterTabs_->setObjectName(QStringLiteral("parameterTabs"));
  PlaceTwips(*parameterTabs_, 150, 960, 9120, 5085);
  // The doubled ampersand stands for one that is shown; the single one marks the Alt key, here I.
  parameterTabs_->SetCaption(kDimensions, QStringLiteral("D&imensions && Densities"));
  parameterTabs_->SetCaption(kOrgCarbon, QStringLiteral("O&rg Carbon && Advection"));
  parameterTabs_->SetCaption(kTransport, QStringLiteral("Transport &Velocities"));

  // Each grid is placed at its top left; its loader sets its size.
  dimensionsGrid_ = AddPageGrid(*parameterTabs_->Page(kDimensions), QStringLiteral("dimensionsGrid"));
  parameterTabs_->Place(*dimensionsGrid_, kDimensions, 1440, 600, 6500, 3840);
  organicCarbonGrid_ = AddPageGrid(*parameterTabs_->Page(kOrgCarbon), QStringLiteral("organicCarbonGrid"));
  residenceTimeGrid_ = AddPageGrid(*parameterTabs_->Page(kOrgCarbon), QStringLiteral("residenceTimeGrid"));
  // The two grids of this tab stand side by side: the fractions end at 840 + 3300 = 4140, and the
  // residence times begin at 5160.
  parameterTabs_->Place(*organicCarbonGrid_, kOrgCarbon, 840, 1560, 3300, 1680);
  parameterTabs_->Place(*residenceTimeGrid_, kOrgCarbon, 5160, 1920, 3000, 1440);
  for (int i = 0; i < 3; ++i)
    headingLabels_[i] =
        AddPageLabel(*parameterTabs_->Page(kOrgCarbon), QStringLiteral("headingLabel%1").arg(i));
  // Of the three headings only the last is used: the loader hides the first two and puts its text
  // on the third, just above the residence times.
  parameterTabs_->Place(*headingLabels_[0], kOrgCarbon, 840, 1080, 3300, 255);
  parameterTabs_->Place(*headingLabels_[1], kOrgCarbon, 3240, 4680, 3300, 255);
  parameterTabs_->Place(*headingLabels_[2], kOrgCarbon, 5160, 1560, 3000, 255);
  transportVelocityGrid_ =
      AddPageGrid(*parameterTabs_->Page(kTransport), QStringLiteral("transportVelocityGrid"));
  parameterTabs_->Place(*transportVelocityGrid_, kTransport, 2280, 720, 4600, 3120);
  scavengingGrid_ = AddPageGrid(*parameterTabs_->Page(kTransport), QStringLiteral("scavengingGrid"));
  parameterTabs_->Place(*scavengingGrid_, kTransport, 2745, 4200, 4000, 240);

  const OutputButtons buttons = AddOutputButtons(*this, context_,
                                                 {.Left = 7080,
                                                  .Top = 6240,
                                                  .HelpTopic = QStringLiteral("ENVPARA"),
                                                  .Band = titleBand_,
                                                  .NextStep = MainButton::Results});
  okButton_ = buttons.Ok;
  helpButton_ = buttons.Help;

  DialogChrome chrome;
  chrome.WidthTwips = 9495;
  chrome.HeightTwips = 6705;
  chrome.DefaultButton = okButton_;
  chrome.CloseButton = okButton_;
  ApplyDialogChrome(*this, chrome);
  // Last, because the loaders write into the grids, labels and tabs made above.
  FillTables();
}

void EnvironmentParametersWindow::FillTables() {
  const BusyPointer busy;
  environmentNameLabel_->ShowWhole(Utf8(context_.State.Sim.CurrentEnvName));
  // The scavenging grid is not in this list; its background is set by LoadTransportVelocities.
  for (Grid* grid : {dimensionsGrid_, organicCarbonGrid_, residenceTimeGrid_, transportVelocityGrid_})
    grid->SetBackColor(BackgroundBehind(*grid));
  LoadDimensions();
  LoadOrganicCarbonAndAdvection();
  LoadTransportVelocities();
  parameterTabs_->SetTab(kDimensions);
}

void EnvironmentParametersWindow::LoadDimensions() {
  const SimulationState& s = context_.State;
  // The number of columns follows the shared table, but the widths do not: 1500 for the captions
  // and 1000 for each figure fill the grid's 6500 with five figure columns. A sixth would not fit
  // without a wider grid.
  const int columns = static_cast<int>(kDimensionColumns.size());
  Grid& g = *dimensionsGrid_;
  // Two rows of headings over the compartment rows; an empty column at the right.
  g.SetRows(2 + static_cast<int>(std::size(kCompartmentRows)));
  g.SetCols(columns + 2);
  g.SetColWidth(0, 1500);
  for (int col = 1; col <= columns; ++col) g.SetColWidth(col, 1000);
  AlignColumns(g, 1, columns);
  SizeGrid(g, 6500);

  for (int col = 1; col <= columns; ++col) {
    // Grid column 0 holds the captions, so table entry 0 belongs to grid column 1.
    const DimensionColumn& column = kDimensionColumns[col - 1];
    g.SetText(0, col, QString::fromUtf8(column.WindowHeading));
    g.SetText(1, col, Utf8(model::WithProgramSigns(column.WindowUnit, s.Texts)));
  }
  int line = 2;
  for (const CompartmentRow& r : kCompartmentRows) {
    g.SetText(line, 0, QString::fromStdString(DimensionCaption(r)));
    for (int col = 1; col <= columns; ++col) {
      // The dash stands for a value that does not exist for this row and column. A value of zero
      // does exist and is written as a number.
      const std::optional<OutputNumber> value = WindowValue(kDimensionColumns[col - 1])(s, r);
      g.SetText(line, col, value ? Utf8(DisplayedText(*value)) : QStringLiteral("-"));
    }
    ++line;
  }
}

void EnvironmentParametersWindow::LoadOrganicCarbonAndAdvection() {
  const SimulationState& s = context_.State;
  headingLabels_[0]->hide();
  headingLabels_[1]->hide();
  headingLabels_[2]->setText(QStringLiteral("Advection Residence Times"));
  // Fits the label to its new text, so it has to follow setText; the size given when the label was
  // placed no longer counts.
  headingLabels_[2]->adjustSize();

  // The fractions stand below their heading and an empty row.
  const std::vector<std::optional<EnvironmentOutputRow>> fractions = LinesOf(EnvironmentBlock::OrganicCarbon);
  Grid& carbon = *organicCarbonGrid_;
  // The 2 here and the first line passed to FillLines below belong together: heading in row 0,
  // nothing in row 1, fractions from row 2.
  carbon.SetRows(2 + static_cast<int>(fractions.size()));
  carbon.SetCols(3);
  carbon.SetColWidth(0, 2400);
  carbon.SetColWidth(1, 900);
  AlignColumns(carbon, 1, 1);
  // 2400 + 900 = 3300 covers the first two columns exactly, which keeps the third one out of view.
  SizeGrid(carbon, 3300);
  carbon.SetText(0, 0, QStringLiteral("Organic Carbon Mass Fraction"));
  carbon.SetText(0, 1, QStringLiteral("  g/g"));
  FillLines(carbon, 2, fractions, "  ", Units::One, s);

  // The residence times stand below their units, an empty row under them.
  const std::vector<std::optional<EnvironmentOutputRow>> residenceTimes =
      LinesOf(EnvironmentBlock::ResidenceTime);
  Grid& times = *residenceTimeGrid_;
  // For n lines the units take row 0, the lines rows 1 to n, and row n + 1 stays empty.
  times.SetRows(static_cast<int>(residenceTimes.size()) + 2);
  times.SetCols(4);
  times.SetColWidth(0, 1000);
  times.SetColWidth(1, 900);
  times.SetColWidth(2, 900);
  AlignColumns(times, 1, 2);
  // The three set columns use 2800 of the 3000 twips; the rest shows a strip of the empty fourth
  // column.
  SizeGrid(times, 3000);
  times.SetText(0, 1, QStringLiteral("         h"));
  times.SetText(0, 2, QStringLiteral("            d"));
  FillLines(times, 1, residenceTimes, " ", Units::Two, s);
}

void EnvironmentParametersWindow::LoadTransportVelocities() {
  const SimulationState& s = context_.State;
  const std::vector<std::optional<EnvironmentOutputRow>> velocities =
      LinesOf(EnvironmentBlock::TransportVelocity);
  Grid& g = *transportVelocityGrid_;
  // One row more than there are lines, for the units; FillLines therefore starts at row 1.
  g.SetRows(static_cast<int>(velocities.size()) + 1);
  g.SetCols(3);
  g.SetColWidth(0, 2600);
  g.SetColWidth(1, 1000);
  g.SetColWidth(2, 1000);
  // These figures are aligned to the left explicitly; the calls on the other two tabs leave the
  // alignment to the helper's default.
  AlignColumns(g, 1, 2, GridAlignment::LeftCenter);
  SizeGrid(g, 4600);
  g.SetText(0, 1, QStringLiteral("m/h"));
  g.SetText(0, 2, QStringLiteral("m/y"));
  // Each row's Value goes under m/h and its Derived figure under m/y. The indent is empty, so
  // shared captions start at the left edge.
  FillLines(g, 1, velocities, "", Units::Two, s);

  const std::vector<std::optional<EnvironmentOutputRow>> scavengingLines =
      LinesOf(EnvironmentBlock::Scavenging);
  Grid& scavenging = *scavengingGrid_;
  // Done here because FillTables passes over this grid; without it the grid would not match the
  // page behind it.
  scavenging.SetBackColor(BackgroundBehind(scavenging));
  // No heading row is added, so the grid has just as many rows as lines, and FillLines starts at
  // row 0.
  scavenging.SetRows(static_cast<int>(scavengingLines.size()));
  scavenging.SetCols(2);
  scavenging.SetColWidth(0, 2500);
  scavenging.SetColWidth(1, 1500);
  AlignColumns(scavenging, 1, 1, GridAlignment::LeftCenter);
  SizeGrid(scavenging, 4000);
  // With Units::One a derived figure is ignored, which suits a grid of only two columns.
  FillLines(scavenging, 0, scavengingLines, "", Units::One, s);
}

}  // namespace kestrin
