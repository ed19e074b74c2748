/*
 * Lays out the simulation report on the printer and numbers its pages. PrintReport runs PrintPages
 * twice over the same sections, first measuring and then drawing, so both runs must take the same
 * path for the page count to hold. Section heads and empty lines wait in pending_; the next table
 * or labelled input asks KeepTogether whether everything fits, which changes the page if needed,
 * and then prints the queue before itself. The methods share the printer's position and font, so
 * the size set for a head also governs how the table after it is measured.
 */
#include "report/SimulationReport.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "model/Compartments.h"
#include "model/ProgramTexts.h"
#include "output/EnvironmentOutputRows.h"
#include "output/NumberForms.h"
#include "output/OutputCaptions.h"
#include "platform/PrinterSurface.h"
#include "platform/TextWrap.h"
#include "report/ComputedValues.h"
#include "report/StampText.h"

namespace kestrin {

namespace {

constexpr double kLeftMargin = 500;
constexpr double kPageTop = 1000;
constexpr int kPageLabelColumn = 116;
constexpr bool kItalic = true;

// The row captions of the compartment tables ("Air:  Bulk", "       Aerosol");
// the advection and reaction tables start their bulk rows with a blank.
constexpr RowCaptionStyle kRowCaptions{"", "  ", "       "};
constexpr RowCaptionStyle kLossRowCaptions{" ", "  ", "       "};

QString Caption(const CompartmentRow& row, const RowCaptionStyle& style) {
  return QString::fromStdString(RowCaption(row, style));
}

}  // namespace

SimulationReport::SimulationReport(PrinterSurface& printer, const SimulationState& state, DateStamp dateStamp,
                                   const QDateTime& stamp)
    : printer_(printer), state_(state), dateStamp_(dateStamp), stamp_(stamp) {}

// The pages are placed once without ink, to count them for the labels,
// then printed.
bool SimulationReport::PrintReport() {
  // The measuring pass also prints page labels, with whatever count pageCount_ holds then, but a
  // label has a line to itself, so its text cannot move a page break. The result of this pass is
  // dropped; the drawing pass decides what is returned.
  printer_.SetPass(PrinterSurface::Pass::Measure);
  PrintPages();
  pageCount_ = page_;
  printer_.SetPass(PrinterSurface::Pass::Draw);
  return PrintPages();
}

bool SimulationReport::PrintPages() {
  // Both passes must start from the same page number, queue, font and position, or the second
  // could break pages elsewhere than the first counted. Resetting failed_ also keeps a failure of
  // the measuring pass out of the result.
  page_ = 1;
  failed_ = false;
  pending_.clear();
  printer_.SetFontSize(10);
  printer_.SetFontItalic(false);
  printer_.SetFontUnderline(false);
  printer_.SetCurrentX(0);
  printer_.SetCurrentY(0);
  PrintHeader();
  PrintChemical();
  // Four forced page starts divide the report into five parts. A part that does not fit goes on on
  // a further page, which the measuring pass has counted.
  StartPage();
  PrintEnvironment();
  PrintTransportVelocities();
  StartPage();
  PrintMassBalance();
  PrintFugacity();
  PrintPhaseProperties();
  StartPage();
  PrintAdvection();
  PrintReaction();
  PrintIntermediaTransport();
  StartPage();
  PrintProcessDValues();
  return !failed_;
}

// A page of its own for what follows: the empty lines that would have ended
// the last page are not printed.
void SimulationReport::StartPage() {
  // The sections before a StartPage have printed their heads with their tables, so only closing
  // empty lines can be waiting here. A head queued with nothing after it would be lost.
  pending_.clear();
  StartNextPage();
}

// Every page after the first begins with its label at the top right, in the
// size and style that the last section left.
void SimulationReport::StartNextPage() {
  // A failed page change is remembered and the layout goes on, so page_ still advances and
  // PrintPages reports the failure at its end.
  if (!printer_.NewPage()) failed_ = true;
  ++page_;
  printer_.SetFontName(QStringLiteral("Arial"));
  printer_.SetCurrentY(kPageTop);
  printer_.SetCurrentX(kLeftMargin);
  printer_.Tab(kPageLabelColumn);
  printer_.Print(QStringLiteral("Page %1 of %2").arg(page_).arg(pageCount_));
  printer_.EndLine();
  // The place right under the label stands for an empty page: KeepTogether compares the current
  // line with it.
  pageContentTop_ = printer_.CurrentY();
}

double SimulationReport::PendingHeight() const {
  // Each line counts with the height recorded when it was queued, so 12-point heads and 10-point
  // lines add up whatever the font size is now.
  double height = 0;
  for (const PendingLine& line : pending_) height += line.Height;
  return height;
}

// What follows goes on the next page when it, with the heads and empty lines
// before it, would reach below the printable area, unless the page holds
// nothing yet; the heads go with it.
void SimulationReport::KeepTogether(double height) {
  const double top = printer_.CurrentY();
  // With a printable height of 15000, a current line at 12000 and 600 of pending lines, a table of
  // 2400 just fits and stays, while one of 2500 moves. On a page that holds nothing yet it stays
  // in any case, since changing the page would only leave an empty one behind.
  if (top + PendingHeight() + height <= printer_.PrintableHeight() || top <= pageContentTop_) return;
  // The empty lines that end the last page do not begin the next.
  const auto firstText = std::find_if(pending_.begin(), pending_.end(),
                                      [](const PendingLine& line) { return !line.Text.isEmpty(); });
  // Only the empty lines before the first text go; those between heads stay, and a queue without
  // text is emptied. The rest is not printed here, so a caller with lines waiting must call
  // PrintPending next.
  pending_.erase(pending_.begin(), firstText);
  StartNextPage();
}

void SimulationReport::PrintPending() {
  // The queued lines bring their own sizes. The caller's size is put back afterwards, because
  // PrintTable has already measured its columns and height in it.
  const double size = printer_.FontSize();
  for (const PendingLine& line : pending_) {
    printer_.SetFontSize(line.Points);
    MoveToLeftMargin();
    printer_.SetFontUnderline(line.Underline);
    PrintText(line.Text);
    EndLine();
    printer_.SetFontUnderline(false);
  }
  pending_.clear();
  printer_.SetFontSize(size);
}

void SimulationReport::AddPendingLine(const QString& text, bool underline) {
  // Size and line height are taken now, so the font size must be set before a line is queued; the
  // printer may have another size by the time the line is printed.
  pending_.push_back({text, printer_.FontSize(), underline, printer_.LineHeight()});
}

void SimulationReport::MoveToLeftMargin() { printer_.SetCurrentX(kLeftMargin); }
void SimulationReport::PrintText(const QString& text) { printer_.Print(text); }
void SimulationReport::EndLine() { printer_.EndLine(); }

// Empty lines and heads wait for what follows them, which decides the page
// they stand on.
void SimulationReport::PrintEmptyLines(int count) {
  // An empty line is as high as a line of the current size: 12 points after PrintMainHead, 10
  // points after PrintSubHead.
  for (int i = 0; i < count; ++i) AddPendingLine(QString());
}

void SimulationReport::PrintMainHead(const QString& head) {
  printer_.SetFontSize(12);
  AddPendingLine(head);
}

void SimulationReport::PrintSubHead(const QString& head) {
  // Size 10 remains set after the head, and the table that follows is placed and printed in it.
  // The empty line queued behind the head separates the two and moves to the next page with them.
  printer_.SetFontSize(10);
  AddPendingLine(head, true);
  AddPendingLine(QString());
}

// A table is never split: it stands whole, with its heads, on this page or
// the next.
void SimulationReport::PrintTable(const ReportTable& table) {
  PrintTable(table, ReportTable::Place(printer_, kLeftMargin, {&table}));
}

void SimulationReport::PrintTable(const ReportTable& table, const ReportTable::ColumnPlaces& places) {
  // KeepTogether must come before PrintPending, because it counts the queue towards the space
  // needed. Were the heads printed first, they could be left alone at the foot of a page.
  KeepTogether(table.Lines() * printer_.LineHeight());
  PrintPending();
  table.Print(printer_, kLeftMargin, places);
}

// A value too long for the page goes on on the next, line by line.
void SimulationReport::PrintLabelledInput(const QString& label, int column, const QString& value) {
  // The label and the first line of the value share one printed line, so one line height is enough
  // to keep them with the heads before them.
  KeepTogether(printer_.LineHeight());
  PrintPending();
  MoveToLeftMargin();
  PrintText(label);
  // Column 0 means no column: the value starts right behind its label.
  if (column > 0) printer_.Tab(column);
  const double start = printer_.CurrentX();
  // The value stops one left margin short of the right edge: with a printable width of 11000 and a
  // start at 2500, its lines may be 8000 wide.
  const double width = printer_.PrintableWidth() - kLeftMargin - start;
  // Measured in italics because the lines are printed in italics; upright widths could let a line
  // run past the limit.
  const TextMeasure italicWidth = [this](const QString& text) { return printer_.TextWidth(text, true); };
  bool first = true;
  for (const QString& line : WrapText(value, width, italicWidth)) {
    // The queue is empty by now, so this asks only whether one more line fits. The label is not
    // repeated on the next page, but the value keeps its indent there.
    if (!first) KeepTogether(printer_.LineHeight());
    first = false;
    printer_.SetCurrentX(start);
    // Italics are switched off again after each line, so that a page label printed between two
    // lines stands upright.
    printer_.SetFontItalic(true);
    PrintText(line);
    printer_.SetFontItalic(false);
    EndLine();
  }
}

void SimulationReport::PrintHeader() {
  const auto& sim = state_.Sim;
  printer_.SetFontName(QStringLiteral("Arial"));
  printer_.SetFontSize(14);
  printer_.SetCurrentY(kPageTop);
  MoveToLeftMargin();
  // The first page has no label, so its content begins right at the page top. The title lines go
  // straight to the printer instead of the queue, because they open the page and have no page to
  // choose.
  pageContentTop_ = kPageTop;
  PrintText(QStringLiteral("Kestrin MODEL"));
  EndLine();

  printer_.SetFontSize(10);
  MoveToLeftMargin();
  PrintText(Utf8(state_.Texts.VersionText) + ' ' + Utf8(state_.Texts.ReleaseText));
  EndLine();

  printer_.SetFontItalic(true);
  MoveToLeftMargin();
  PrintText(QStringLiteral("Input values are in italics."));
  EndLine();
  printer_.SetFontItalic(false);
  PrintEmptyLines(1);

  PrintLabelledInput(QStringLiteral("Simulation ID:  "), 0, Utf8(sim.SimID));
  // The time is a cell of a one-line table, so a long date moves it to the right instead of
  // running into it.
  if (dateStamp_ == DateStamp::Printed) {
    ReportTable stamp;
    stamp.Row(QStringLiteral("Date:  ") + DateText(stamp_),
              {{45, QStringLiteral("Time:  ") + TimeText(stamp_)}});
    PrintTable(stamp);
  }
  // Without comments the whole line is left out, label included, whereas the simulation ID is
  // printed without such a test.
  if (!sim.SimComments.empty())
    PrintLabelledInput(QStringLiteral("Addition Description/Comments:  "), 0, Utf8(sim.SimComments));
  PrintEmptyLines(1);

  // Size 12 stays set after the two names, so the empty line below and the one that opens the
  // chemical section are 12-point lines too.
  printer_.SetFontSize(12);
  PrintLabelledInput(QStringLiteral("CHEMICAL NAME:"), 40, Utf8(sim.CurrentChemName));
  PrintLabelledInput(QStringLiteral("ENVIRONMENT NAME:"), 40, Utf8(sim.CurrentEnvName));
  PrintEmptyLines(1);
}

void SimulationReport::PrintChemical() {
  const auto& cp = state_.ChemProp;
  const auto& pa = state_.ChemPara;
  const QString deg = Utf8(state_.Texts.DegreeSign);
  const QString cube = Utf8(state_.Texts.SuperscriptThree);

  PrintEmptyLines(1);
  PrintMainHead(QStringLiteral("CHEMICAL PARAMETERS"));
  PrintEmptyLines(1);
  PrintSubHead(QStringLiteral("Partitioning Properties"));
  // Column 39 holds the main figure of a row, and column 61, where it is used, the same quantity
  // in a second unit, such as the temperature in kelvin.
  ReportTable t;
  t.Row(QStringLiteral("Chemical Type "), {{39, Plain(cp.ChemType), kItalic}});
  t.EmptyLine();
  t.Row(QStringLiteral("Molar Mass"), {{39, Plain(cp.MW) + QStringLiteral(" g/mol"), kItalic}});
  t.Row(QStringLiteral("Data Temperature"),
        {{39, Plain(cp.PropertyTemp) + QStringLiteral("  ") + deg + 'C', kItalic},
         {61, Plain(pa.PropertyTemp_K) + QStringLiteral("  K")}});
  t.EmptyLine();

  // Only type 1 prints Log Kow, solubility, vapour pressure and the figures that go with them. For
  // other types the table ends with the empty line above.
  if (cp.ChemType == 1) {
    t.Row(QStringLiteral("Log Kow"), {{39, TwoDecimals(cp.LogKow), kItalic}});
    t.Row(QStringLiteral("Water Solubility"),
          {{39, Formatted(cp.S) + QStringLiteral("  g/m") + cube, kItalic},
           {61, Formatted(pa.S_mol) + QStringLiteral("  mol/m") + cube}});
    t.Row(QStringLiteral("Vapour Pressure"), {{39, Formatted(cp.VP) + QStringLiteral("  Pa"), kItalic}});
    // The melting point and what follows from it stand indented under the
    // vapour pressure.
    t.Row(QString(), {{10, QStringLiteral("Melting Point")},
                      {39, Plain(cp.MP) + QStringLiteral("  ") + deg + 'C', kItalic},
                      {61, Plain(pa.MP_K) + QStringLiteral("  K")}});
    t.Row(QString(), {{10, QStringLiteral("Fugacity Ratio     ")}, {39, Formatted(pa.FugRatio)}});
    t.Row(QString(), {{10, QStringLiteral("Sub-cooled Liquid VP")},
                      {39, Formatted(pa.SubcoolVP) + QStringLiteral("  Pa")}});
    t.Row(QStringLiteral("Henry's Law Constant"),
          {{39, Formatted(pa.HenryConst) + QStringLiteral("  Pa.m") + cube + QStringLiteral("/mol")}});
  }
  PrintTable(t);

  PrintEmptyLines(2);
  PrintSubHead(QStringLiteral("Partition Coefficients"));
  PrintPartitionCoefficients();
  PrintEmptyLines(2);
  PrintSubHead(QStringLiteral("Half-lives"));
  PrintHalfLives();
}

void SimulationReport::PrintPartitionCoefficients() {
  const auto& cp = state_.ChemProp;
  const auto& pa = state_.ChemPara;
  // In the tables of types 1 and 2 the dash fills the cell of a unit in which a coefficient is not
  // given, so that each row has both columns.
  const QString dash = QStringLiteral("-");
  ReportTable t;
  // The type decides which figures count as input. For type 1 only Log Kow is in italics. For type
  // 2 Kaw, Kqw and the L/kg coefficients are, while the dimensionless forms of the latter are
  // upright. The last branch takes every other type and prints a single column, all in italics.
  if (cp.ChemType == 1) {
    t.Row(QString(), {{47, QStringLiteral("Dimensionless")}, {67, QStringLiteral("L/kg")}});
    t.Row(QStringLiteral("Log Octanol-Water (logKow)"), {{47, TwoDecimals(cp.LogKow), kItalic}, {67, dash}});
    t.Row(QStringLiteral("Octanol-Water (Kow)"), {{47, Formatted(pa.Kow)}, {67, dash}});
    t.Row(QStringLiteral("Organic Carbon-Water (Koc)"), {{47, dash}, {67, Formatted(pa.Koc)}});
    t.Row(QStringLiteral("Air-Water (Kaw)"), {{47, Formatted(cp.Kaw)}, {67, dash}});
    t.Row(QStringLiteral("Soil Solids-Water"),
          {{47, Formatted(pa.Ksoil_wat_dimless)}, {67, Formatted(cp.Ksoil_wat)}});
    t.Row(QStringLiteral("Sediment Solids-Water"),
          {{47, Formatted(pa.Ksed_wat_dimless)}, {67, Formatted(cp.Ksed_wat)}});
    t.Row(QStringLiteral("Suspended Particles-Water"),
          {{47, Formatted(pa.Kpart_wat_dimless)}, {67, Formatted(cp.Kpart_wat)}});
    // The dimensionless fish coefficient comes from KFish_wat_T1 here but from KFish_wat_dimless
    // for type 2, so the two rows are not interchangeable.
    t.Row(QStringLiteral("Fish-Water (Kfw)"),
          {{47, Formatted(pa.KFish_wat_T1)}, {67, Formatted(cp.BCF_Fish)}});
    t.Row(QStringLiteral("Aerosol-Air (Kqa)"), {{47, Formatted(cp.Kaer_air)}, {67, dash}});
  } else if (cp.ChemType == 2) {
    t.Row(QString(), {{47, QStringLiteral("Dimensionless")}, {67, QStringLiteral("L/kg")}});
    t.Row(QStringLiteral("Air-Water (Kaw)"), {{47, Formatted(cp.Kaw), kItalic}, {67, dash}});
    t.Row(QStringLiteral("Soil Solids-Water"),
          {{47, Formatted(pa.Ksoil_wat_dimless)}, {67, Formatted(cp.Ksoil_wat), kItalic}});
    t.Row(QStringLiteral("Sediment Solids-Water"),
          {{47, Formatted(pa.Ksed_wat_dimless)}, {67, Formatted(cp.Ksed_wat), kItalic}});
    t.Row(QStringLiteral("Suspended Particles-Water"),
          {{47, Formatted(pa.Kpart_wat_dimless)}, {67, Formatted(cp.Kpart_wat), kItalic}});
    t.Row(QStringLiteral("Fish-Water (Kfw)"),
          {{47, Formatted(pa.KFish_wat_dimless)}, {67, Formatted(cp.BCF_Fish), kItalic}});
    t.Row(QStringLiteral("Aerosol-Water (Kqw)"), {{47, Formatted(cp.Kaer_wat), kItalic}, {67, dash}});
  } else {
    t.Row(QString(), {{37, QStringLiteral("Dimensionless")}});
    t.Row(QStringLiteral("Water-Air"), {{37, Formatted(cp.KWat_air), kItalic}});
    t.Row(QStringLiteral("Soil Solids-Air"), {{37, Formatted(cp.Ksoil_air), kItalic}});
    t.Row(QStringLiteral("Sediment Solids-Air"), {{37, Formatted(cp.Ksed_air), kItalic}});
    t.Row(QStringLiteral("Suspended Particles-Air"), {{37, Formatted(cp.Kpart_air), kItalic}});
    t.Row(QStringLiteral("Fish-Air"), {{37, Formatted(cp.KFish_air), kItalic}});
    t.Row(QStringLiteral("Aerosol-Air (Kqa)"), {{37, Formatted(cp.Kaer_air), kItalic}});
  }
  PrintTable(t);
}

void SimulationReport::PrintHalfLives() {
  ReportTable t;
  t.Row(QString(), {{39, QStringLiteral("h")}, {60, QStringLiteral("d")}});
  // The loop counts through the media, so Air to Aerosol must stay consecutive numbers, and HL,
  // HL_d and kMediumNames must all be indexed by them.
  for (int m = Medium::Air; m <= Medium::Aerosol; ++m)
    // The report calls the soil and sediment media "Bulk Soil" and "Bulk Sediment".
    t.Row((m == Medium::Soil || m == Medium::Sediment ? QStringLiteral("Bulk ") : QString()) +
              QString::fromLatin1(kMediumNames[m]),
          {{39, Formatted(state_.ChemProp.HL[m]), kItalic}, {60, Formatted(state_.ChemPara.HL_d[m])}});
  PrintTable(t);
}

void SimulationReport::PrintEnvironment() {
  const QString dash = QStringLiteral("-");

  PrintEmptyLines(1);
  PrintMainHead(QStringLiteral("ENVIRONMENTAL PARAMETERS"));
  PrintEmptyLines(1);
  PrintSubHead(QStringLiteral("Dimensions and Densities"));
  // Two lists make up this table, kDimensionColumns across and kCompartmentRows down. A column
  // brings its own heading, unit, tab column and value, so a new one needs no change here, but the
  // list must keep ascending tab columns for the placing to work.
  ReportTable dimensions;
  std::vector<ReportTable::Cell> headings;
  std::vector<ReportTable::Cell> units;
  for (const DimensionColumn& column : kDimensionColumns) {
    headings.push_back({column.ReportColumn, QString::fromUtf8(column.Heading)});
    units.push_back({column.ReportColumn, Utf8(model::WithProgramSigns(column.Unit, state_.Texts))});
  }
  dimensions.Row(QString(), std::move(headings));
  dimensions.Row(QString(), std::move(units));
  dimensions.EmptyLine();
  for (const CompartmentRow& row : kCompartmentRows) {
    std::vector<ReportTable::Cell> cells;
    for (const DimensionColumn& column : kDimensionColumns) {
      // No value gives a dash. Typed is tested for null before it is called, so a column without
      // it prints all its figures upright.
      const std::optional<OutputNumber> value = column.Value(state_, row);
      if (value)
        cells.push_back(
            {column.ReportColumn, Utf8(DisplayedText(*value)), column.Typed != nullptr && column.Typed(row)});
      else
        cells.push_back({column.ReportColumn, dash});
    }
    dimensions.Row(Caption(row, kRowCaptions), std::move(cells));
  }
  PrintTable(dimensions);
  PrintEmptyLines(1);

  // The organic carbon fractions and, beside them, the residence times
  // under their units.
  PrintSubHead(QStringLiteral("Organic Carbon and Advection"));
  // Two lists share the lines of this table: the fractions as labels with figures at column 27,
  // and the residence times from column 56 on.
  ReportTable advection;
  advection.Row(QStringLiteral("Organic Carbon Mass Fractions  g/g"),
                {{56, QStringLiteral("Advection Residence Times")}});
  const std::vector<std::optional<EnvironmentOutputRow>> fractions = LinesOf(EnvironmentBlock::OrganicCarbon);
  // The units take the first line on the right, so the first fraction stands beside "h" and "d",
  // and the residence times begin one line lower.
  std::vector<std::vector<ReportTable::Cell>> times = {
      {{69, QStringLiteral("h")}, {84, QStringLiteral("d")}}};
  for (const std::optional<EnvironmentOutputRow>& row : LinesOf(EnvironmentBlock::ResidenceTime)) {
    if (row)
      times.push_back({{56, QString::fromUtf8(row->Caption)},
                       FigureCell(69, *row, row->Value),
                       FigureCell(84, *row, row->Derived)});
    else
      times.emplace_back();
  }
  // The longer side sets the number of lines: 4 fractions beside 6 lines of times give 6 lines,
  // the last two without a label. A line with neither comes out empty.
  for (std::size_t line = 0; line < std::max(fractions.size(), times.size()); ++line) {
    std::vector<ReportTable::Cell> cells;
    const bool fraction = line < fractions.size() && fractions[line];
    if (fraction) {
      cells.push_back(FigureCell(27, *fractions[line], fractions[line]->Value));
      // The unit follows its figure without a column of its own, and upright even when the figure
      // is in italics. Its width still counts when column 56 is placed.
      if (*fractions[line]->Unit != '\0')
        cells.push_back(
            {ReportTable::kFollows, QStringLiteral("  ") + QString::fromUtf8(fractions[line]->Unit)});
    }
    // The right-hand cells are added last, because ReportTable::Place needs the cells of a line in
    // ascending column order.
    if (line < times.size()) cells.insert(cells.end(), times[line].begin(), times[line].end());
    if (fraction)
      advection.Row(QString::fromUtf8(fractions[line]->Caption), std::move(cells));
    else
      advection.TabRow(std::move(cells));
  }
  PrintTable(advection);
  PrintEmptyLines(1);
}

// A row's figure at a tab column, "-" where the row has none; the typed
// figure stands in italics, the one derived from it upright.
ReportTable::Cell SimulationReport::FigureCell(int column, const EnvironmentOutputRow& row,
                                               ElementNumber number) const {
  if (number == nullptr) return {column, QStringLiteral("-")};
  // Italics depend on which accessor was passed: row.Value gives an italic figure and row.Derived
  // an upright one, as long as the two are different functions.
  return {column, Utf8(DisplayedText(number(state_, row.Element))), number == row.Value};
}

void SimulationReport::PrintTransportVelocities() {
  PrintEmptyLines(1);
  PrintSubHead(QStringLiteral("Transport Velocities"));
  ReportTable t;
  t.Row(QString(), {{42, QStringLiteral(" m/h")}, {61, QStringLiteral(" m/y")}});
  // A gap in a block becomes an empty line. A row without a derived figure gets one cell and no
  // dash, unlike the residence times, where both cells are made for each row.
  const auto addLines = [&](EnvironmentBlock block) {
    for (const std::optional<EnvironmentOutputRow>& row : LinesOf(block)) {
      if (!row) {
        t.EmptyLine();
        continue;
      }
      std::vector<ReportTable::Cell> cells = {FigureCell(42, *row, row->Value)};
      if (row->Derived != nullptr) cells.push_back(FigureCell(61, *row, row->Derived));
      t.Row(QString::fromUtf8(row->Caption), std::move(cells));
    }
  };
  // Both blocks go into one table, so they share their columns and move to another page together.
  addLines(EnvironmentBlock::TransportVelocity);
  t.EmptyLine();
  addLines(EnvironmentBlock::Scavenging);
  PrintTable(t);
  PrintEmptyLines(1);
}

void SimulationReport::PrintMassBalance() {
  const auto& em = state_.Emis;
  const auto& fa = state_.FugConcAmount;
  const auto& lr = state_.LossRate;
  const auto& rt = state_.ResTime;
  const QString cube = Utf8(state_.Texts.SuperscriptThree);

  PrintEmptyLines(1);
  PrintMainHead(QStringLiteral("RESULTS"));
  PrintEmptyLines(2);
  PrintSubHead(QStringLiteral("Mass Balance"));
  printer_.SetFontSize(10);
  // Three blocks stand side by side here: emissions and inflow rates at columns 27 and 41, inflow
  // concentrations from column 59, and the total amount from column 69. A line can therefore join
  // unrelated figures: the one labelled Soil has the soil emission on the left and the
  // concentration in the inflowing air on the right. A row inserted on the left also moves the
  // texts on the right.
  ReportTable input;
  input.Row(QStringLiteral("Emission Rate"), {});
  input.Row(QString(), {{27, QStringLiteral(" kg/h")}, {41, QStringLiteral(" mol/h")}});
  // The emission arrays are indexed 1 air, 2 water, 3 soil and 4 sediment; the inflow
  // concentrations and rates use 1 and 2 in the same sense.
  input.Row(QStringLiteral("     Air"), {{27, Formatted(em.EmisRate[1]), kItalic},
                                         {41, Formatted(em.EmisRate_mol[1])},
                                         {59, QStringLiteral("Inflow Concentration of Chemical")}});
  input.Row(QStringLiteral("     Water"), {{27, Formatted(em.EmisRate[2]), kItalic},
                                           {41, Formatted(em.EmisRate_mol[2])},
                                           {96, QStringLiteral("kg/m") + cube},
                                           {108, QStringLiteral("mol/m") + cube}});
  input.Row(QStringLiteral("     Soil"), {{27, Formatted(em.EmisRate[3]), kItalic},
                                          {41, Formatted(em.EmisRate_mol[3])},
                                          {59, QStringLiteral("   Air")},
                                          {76, Formatted(em.AdvConc[1]), kItalic},
                                          {87, QStringLiteral(" ng/m") + cube, kItalic},
                                          {96, Formatted(em.AdvConc_kg[1])},
                                          {108, Formatted(em.AdvConc_mol[1])}});
  input.Row(QStringLiteral("     Sediment"), {{27, Formatted(em.EmisRate[4]), kItalic},
                                              {41, Formatted(em.EmisRate_mol[4])},
                                              {59, QStringLiteral("   Water")},
                                              {76, Formatted(em.AdvConc[2]), kItalic},
                                              {87, QStringLiteral(" ng/L"), kItalic},
                                              {96, Formatted(em.AdvConc_kg[2])},
                                              {108, Formatted(em.AdvConc_mol[2])}});
  input.Row(QStringLiteral("Inflow Rate"), {});
  input.Row(QStringLiteral("     Air"),
            {{27, Formatted(em.InflowRate_kg[1])}, {41, Formatted(em.InflowRate_mol[1])}});
  input.Row(QStringLiteral("     Water"), {{27, Formatted(em.InflowRate_kg[2])},
                                           {41, Formatted(em.InflowRate_mol[2])},
                                           {69, QStringLiteral("Total Amount of Chemical in System ")}});
  input.Row(QStringLiteral("Total"), {{27, Formatted(em.TotInput_kg)},
                                      {41, Formatted(em.TotInput_mol)},
                                      {79, Formatted(fa.TotAmount_kg)},
                                      {92, QStringLiteral("kg")}});
  input.Row(QString(), {{79, Formatted(fa.TotAmount_mol)}, {92, QStringLiteral(" mol")}});
  PrintTable(input);
  PrintEmptyLines(1);
  ReportTable losses;
  // The headings have tab columns of their own, such as 54 above figures at 53. Shifts carry over
  // from left to right, so a heading moves at least as far as the figure column just left of it.
  losses.Row(QString(), {{26, QStringLiteral("Loss Rate")}, {54, QStringLiteral("Residence Time")}});
  losses.Row(QString(), {{25, QStringLiteral("kg/h")},
                         {37, QStringLiteral("mol/h")},
                         {54, QStringLiteral("  h")},
                         {68, QStringLiteral("  d")}});
  losses.Row(QStringLiteral("Advection"), {{25, Formatted(lr.TotAdv_kg)},
                                           {37, Formatted(lr.TotAdv_mol)},
                                           {53, Formatted(rt.ResTimeAdv_h)},
                                           {65, Formatted(rt.ResTimeAdv_d)}});
  losses.Row(QStringLiteral("Reaction"), {{25, Formatted(lr.TotReact_kg)},
                                          {37, Formatted(lr.TotReact_mol)},
                                          {53, Formatted(rt.ResTimeReact_h)},
                                          {65, Formatted(rt.ResTimeReact_d)}});
  losses.Row(QStringLiteral("Overall"), {{25, Formatted(lr.TotLoss_kg)},
                                         {37, Formatted(lr.TotLoss_mol)},
                                         {53, Formatted(rt.ResTimeOverall_h)},
                                         {65, Formatted(rt.ResTimeOverall_d)}});
  PrintTable(losses);
  PrintEmptyLines(1);
}

void SimulationReport::PrintFugacity() {
  // The switch changes names and units only; the figures come from Fug and VZ in both cases.
  // Either pair of units multiplies to an amount in mol: mol/m3 by m3, or Pa by mol/Pa.
  const bool aquivalence = ShowsAquivalence(state_);
  const QString cube = Utf8(state_.Texts.SuperscriptThree);
  const QString name = aquivalence ? QStringLiteral("Aquivalence") : QStringLiteral("Fugacity");

  PrintEmptyLines(1);
  PrintSubHead(name);
  ReportTable t;
  t.Row(QString(), {{25, name}, {41, QStringLiteral(" VZ")}});
  t.Row(QString(), {{25, aquivalence ? QStringLiteral("mol/m") + cube : QStringLiteral("   Pa")},
                    {41, aquivalence ? QStringLiteral("m") + cube : QStringLiteral("mol/Pa")}});
  for (int c = Compartment::Air; c <= Compartment::Sediment; ++c)
    t.Row(QString::fromLatin1(kCompartmentNames[c]),
          {{25, Formatted(state_.FugConcAmount.Fug[c])}, {41, Formatted(state_.ZValue.VZ[c])}});
  PrintTable(t);
  PrintEmptyLines(1);
}

void SimulationReport::PrintPhaseProperties() {
  const auto& fa = state_.FugConcAmount;
  const auto& z = state_.ZValue;
  const QString cube = Utf8(state_.Texts.SuperscriptThree);

  PrintEmptyLines(1);
  PrintSubHead(QStringLiteral("Phase Properties"));
  ReportTable t;
  t.Row(QString(), {{32, QStringLiteral("Z Value")},
                    {46, QStringLiteral("Amount")},
                    {60, QStringLiteral("Amount")},
                    {74, QStringLiteral("Amount")},
                    {88, QStringLiteral("Conc.")},
                    {102, QStringLiteral("Conc.")},
                    {114, QStringLiteral("Conc.")}});
  t.TabRow({{32, ShowsAquivalence(state_) ? QStringLiteral("dim'less")
                                          : QStringLiteral("mol/m") + cube + QStringLiteral(".Pa")},
            {46, QStringLiteral("  mol")},
            {60, QStringLiteral("  kg")},
            {74, QStringLiteral("   %")},
            {88, QStringLiteral("mol/m") + cube},
            {102, QStringLiteral("g/m") + cube},
            {114, Utf8(state_.Texts.MicroSign) + QStringLiteral("g/g")}});

  // Both helpers fill the same seven columns, from arrays indexed by compartment for a bulk row
  // and by compartment and phase for the others. A column added to one must be added to the other
  // and to the two heading lines.
  const auto bulk = [&](const QString& label, int c) {
    t.Row(label, {{32, Formatted(z.Zbulk[c])},
                  {46, Formatted(fa.Amount_mol[c])},
                  {60, Formatted(fa.Amount_kg[c])},
                  {74, Formatted(fa.Amount_pct[c])},
                  {88, Formatted(fa.Conc_mol[c])},
                  {102, Formatted(fa.Conc_g[c])},
                  {114, Formatted(fa.Conc_ug[c])}});
  };
  const auto phase = [&](const QString& label, int c, int p) {
    t.Row(label, {{32, Formatted(z.Zphase[c][p])},
                  {46, Formatted(fa.AmountPhase_mol[c][p])},
                  {60, Formatted(fa.AmountPhase_kg[c][p])},
                  {74, Formatted(fa.AmountPhase_pct[c][p])},
                  {88, Formatted(fa.ConcPhase_mol[c][p])},
                  {102, Formatted(fa.ConcPhase_g[c][p])},
                  {114, Formatted(fa.ConcPhase_ug[c][p])}});
  };
  // The rows come from the list that the dimensions table uses, so both tables show the same
  // compartments and phases in the same order.
  for (const CompartmentRow& row : kCompartmentRows) {
    if (row.IsBulk())
      bulk(Caption(row, kRowCaptions), row.compartment);
    else
      phase(Caption(row, kRowCaptions), row.compartment, row.phase);
  }
  PrintTable(t);
  PrintEmptyLines(1);
}

void SimulationReport::StartSection(const QString& subHead) {
  // Nothing is printed yet: the empty line and the head wait for the section's table.
  PrintEmptyLines(1);
  PrintSubHead(subHead);
}

QString SimulationReport::DValueUnit() const {
  // The advection and reaction tables both take their unit from here, so their headings agree.
  return ShowsAquivalence(state_)
             ? QStringLiteral("m") + Utf8(state_.Texts.SuperscriptThree) + QStringLiteral("/h")
             : QStringLiteral("mol/Pa.h");
}

// Builds the table without printing it, because PrintReaction needs it too, to place its own
// columns. The tab columns must match those in BuildReactionTable, or the two tables would no
// longer align.
ReportTable SimulationReport::BuildAdvectionTable() const {
  const auto& ep = state_.EnvProp;
  const auto& ea = state_.EnvPara;
  const auto& dv = state_.DValue;
  const auto& lr = state_.LossRate;
  const QString dash = QStringLiteral("-");

  ReportTable t;
  t.TabRow({{28, QStringLiteral("Residence Time")},
            {52, QStringLiteral("Flow Rate")},
            {64, QStringLiteral("D Value")},
            {77, QStringLiteral("Removal Rate")},
            {102, QStringLiteral("% of Total")}});
  t.TabRow({{28, QStringLiteral("h")},
            {40, QStringLiteral("d")},
            {52, QStringLiteral("m") + Utf8(state_.Texts.SuperscriptThree) + QStringLiteral("/h")},
            {64, DValueUnit()},
            {77, QStringLiteral(" kg/h")},
            {89, QStringLiteral(" mol/h")},
            {102, QStringLiteral("Losses")}});

  // Residence times belong to whole compartments, so bulk rows print them and the medium rows get
  // dashes. The bulk arrays are indexed by compartment and the others by medium; the two
  // numberings must not be mixed.
  const auto bulk = [&](const QString& label, int c) {
    t.Row(label, {{28, Formatted(ep.AdvResTime[c]), kItalic},
                  {40, Formatted(ea.AdvResTime_d[c])},
                  {52, Formatted(ea.AdvFlowBulk[c])},
                  {64, Formatted(dv.DAdvBulk[c])},
                  {77, Formatted(lr.AdvRateBulk_kg[c])},
                  {89, Formatted(lr.AdvRateBulk_mol[c])},
                  {102, Formatted(lr.AdvPctBulk[c])}});
  };
  const auto medium = [&](const QString& label, int k) {
    t.Row(label, {{28, dash},
                  {40, dash},
                  {52, Formatted(ea.AdvFlow[k])},
                  {64, Formatted(dv.DAdv[k])},
                  {77, Formatted(lr.AdvRate_kg[k])},
                  {89, Formatted(lr.AdvRate_mol[k])},
                  {102, Formatted(lr.AdvPct[k])}});
  };
  for (const CompartmentRow& row : kCompartmentRows) {
    if (!IsLossRow(row)) continue;
    const QString label = Caption(row, kLossRowCaptions);
    // Soil is tested before IsBulk, so that its row gets dashes instead of the figures the bulk
    // helper would read for it.
    if (row.compartment == Compartment::Soil)  // soil has no advection
      t.Row(label, {{28, dash}, {40, dash}, {52, dash}, {64, dash}, {77, dash}, {89, dash}, {102, dash}});
    else if (row.IsBulk())
      bulk(label, row.compartment);
    else
      medium(label, row.medium);
  }
  // The share of the total is worked out here by ShareOfLoss from the total in kg, while the
  // shares in the rows above are read ready from the state.
  t.Row(QStringLiteral(" TOTAL"), {{77, Formatted(lr.TotAdv_kg)},
                                   {89, Formatted(lr.TotAdv_mol)},
                                   {102, Formatted(ShareOfLoss(state_, lr.TotAdv_kg))}});
  return t;
}

// Uses the advection table's tab columns for other quantities: half-lives at 28 and 40 and the
// rate constant at 52. Like that table it is only built here, from the state alone, so building it
// twice gives the same rows.
ReportTable SimulationReport::BuildReactionTable() const {
  const auto& cp = state_.ChemProp;
  const auto& pa = state_.ChemPara;
  const auto& dv = state_.DValue;
  const auto& lr = state_.LossRate;
  const QString dash = QStringLiteral("-");

  ReportTable t;
  t.TabRow({{28, QStringLiteral("Half-life")},
            {40, QStringLiteral("Half-life")},
            {52, QStringLiteral("Rate Const.")},
            {64, QStringLiteral("D Value")},
            {77, QStringLiteral("Removal Rate")},
            {102, QStringLiteral("% of Total")}});
  t.TabRow({{28, QStringLiteral("h")},
            {40, QStringLiteral("d")},
            {52, QStringLiteral("  1/h")},
            {64, DValueUnit()},
            {77, QStringLiteral(" kg/h")},
            {89, QStringLiteral(" mol/h")},
            {102, QStringLiteral("Losses")}});

  // Half-lives and rate constants are kept by medium, and these bulk rows have no medium of their
  // own, so the first three columns show dashes.
  const auto airOrWaterBulk = [&](const QString& label, int c) {
    t.Row(label, {{28, dash},
                  {40, dash},
                  {52, dash},
                  {64, Formatted(dv.DReactBulk[c])},
                  {77, Formatted(lr.ReactRateBulk_kg[c])},
                  {89, Formatted(lr.ReactRateBulk_mol[c])},
                  {102, Formatted(lr.ReactPctBulk[c])}});
  };
  const auto medium = [&](const QString& label, int k) {
    t.Row(label, {{28, Formatted(cp.HL[k]), kItalic},
                  {40, Formatted(pa.HL_d[k])},
                  {52, Formatted(dv.RateConst[k])},
                  {64, Formatted(dv.DReact[k])},
                  {77, Formatted(lr.ReactRate_kg[k])},
                  {89, Formatted(lr.ReactRate_mol[k])},
                  {102, Formatted(lr.ReactPct[k])}});
  };
  // Soil and sediment have no phase rows here: their bulk rows carry the
  // half-lives and rate constants of their media.
  const auto soilOrSedimentBulk = [&](const QString& label, int c, int k) {
    // Two indexes are needed: k finds the half-life and rate constant by medium, c the D value and
    // removal rates by compartment.
    t.Row(label, {{28, Formatted(cp.HL[k]), kItalic},
                  {40, Formatted(pa.HL_d[k])},
                  {52, Formatted(dv.RateConst[k])},
                  {64, Formatted(dv.DReactBulk[c])},
                  {77, Formatted(lr.ReactRateBulk_kg[c])},
                  {89, Formatted(lr.ReactRateBulk_mol[c])},
                  {102, Formatted(lr.ReactPctBulk[c])}});
  };
  for (const CompartmentRow& row : kCompartmentRows) {
    if (!IsLossRow(row)) continue;
    const QString label = Caption(row, kLossRowCaptions);
    // A row that is not bulk shows its medium. Of the bulk rows, one with a medium number is soil
    // or sediment, and one with medium 0 is air or water.
    if (!row.IsBulk())
      medium(label, row.medium);
    else if (row.medium != 0)
      soilOrSedimentBulk(label, row.compartment, row.medium);
    else
      airOrWaterBulk(label, row.compartment);
  }
  t.Row(QStringLiteral(" TOTAL"), {{77, Formatted(lr.TotReact_kg)},
                                   {89, Formatted(lr.TotReact_mol)},
                                   {102, Formatted(ShareOfLoss(state_, lr.TotReact_kg))}});
  return t;
}

// The advection and reaction tables stand one under the other on page 4
// with the same columns, placed together so that their columns align.
void SimulationReport::PrintAdvection() {
  // The section must be started before the columns are placed, because its head sets the font size
  // in which they are measured.
  StartSection(QStringLiteral("Advection"));
  const ReportTable advection = BuildAdvectionTable();
  const ReportTable reaction = BuildReactionTable();
  PrintTable(advection, ReportTable::Place(printer_, kLeftMargin, {&advection, &reaction}));
  PrintEmptyLines(1);
}

void SimulationReport::PrintReaction() {
  StartSection(QStringLiteral("Reaction"));
  const ReportTable advection = BuildAdvectionTable();
  const ReportTable reaction = BuildReactionTable();
  // Placing the same pair again gives the reaction table the very columns the advection table had,
  // without keeping any places between the two methods. This holds as long as both are measured in
  // the same font size.
  PrintTable(reaction, ReportTable::Place(printer_, kLeftMargin, {&advection, &reaction}));
  PrintEmptyLines(1);
}

void SimulationReport::PrintIntermediaTransport() {
  const auto& im = state_.Intermedia;
  const QString cube = Utf8(state_.Texts.SuperscriptThree);

  StartSection(QStringLiteral("Intermedia Transport"));
  ReportTable t;
  t.TabRow({{32, QStringLiteral("Half Time")},
            {46, QStringLiteral("Half Time")},
            {60, QStringLiteral("Equiv. Flow")},
            {74, QStringLiteral("D Value")},
            {88, QStringLiteral("Rate of Transport")}});
  t.TabRow({{32, QStringLiteral(" h")},
            {46, QStringLiteral("  d")},
            {60, QStringLiteral("  m") + cube + QStringLiteral("/h")},
            {74, ShowsAquivalence(state_) ? QStringLiteral("  m") + cube + QStringLiteral("/h")
                                          : QStringLiteral("mol/Pa.h")},
            {88, QStringLiteral("kg/h")},
            {102, QStringLiteral("mol/h")}});

  // Counting starts at 1 because HTInter_d is indexed by the number of the pair, while the list
  // starts at 0. The first row thus reads kTransferPairs[0] and HTInter_d[1]; the other figures
  // are found by the pair's i and j.
  for (int n = 1; n <= kTransferPairCount; ++n) {
    const auto& [i, j, caption] = kTransferPairs[n - 1];
    t.Row(QString::fromLatin1(caption), {{32, Formatted(im.HTInter_h[i][j])},
                                         {46, Formatted(im.HTInter_d[n])},
                                         {60, Formatted(im.EquivFlow[i][j])},
                                         {74, Formatted(im.DInter[i][j])},
                                         {88, Formatted(im.TransRate_kg[i][j])},
                                         {102, Formatted(im.TransRate_mol[i][j])}});
  }
  PrintTable(t);
  PrintEmptyLines(1);
}

void SimulationReport::PrintProcessDValues() {
  const auto& dv = state_.DValue;
  StartSection(QStringLiteral("Process D Values"));
  const QString unit =
      ShowsAquivalence(state_)
          ? QStringLiteral("  m") + Utf8(state_.Texts.SuperscriptThree) + QStringLiteral("/h")
          : QStringLiteral("mol/Pa.h");
  ReportTable t;
  t.TabRow({{50, unit}});

  for (std::size_t n = 0; n < kProcessDValues.size(); ++n) {
    const ProcessDValue& process = kProcessDValues[n];
    // Member points to a field of the D values, so an entry in the list supplies both the caption
    // and the figure, and a new process needs no code here.
    t.Row(QString::fromLatin1(process.Caption), {{50, Formatted(dv.*process.Member)}});
    if (EndsGroup(n)) t.EmptyLine();
  }
  // No empty line is queued after this table: it is the last of the report, and nothing would
  // follow to print the queue.
  PrintTable(t);
}

}  // namespace kestrin
