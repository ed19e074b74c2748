/*
 * Collects report lines, works out where their tab columns start and prints them. Place goes
 * through the distinct columns from left to right and carries one growing shift along; Print then
 * sets each cell at the place found for its column. The cells of a line must stand in ascending
 * column order, and the printer must have the same font size while placing and while printing.
 */
#include "report/ReportTable.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/PrinterSurface.h"

namespace kestrin {

void ReportTable::Row(const QString& label, std::vector<Cell> cells) {
  lines_.push_back({true, label, std::move(cells)});
}

void ReportTable::TabRow(std::vector<Cell> cells) { lines_.push_back({false, QString(), std::move(cells)}); }

void ReportTable::EmptyLine() { lines_.push_back({false, QString(), {}}); }

ReportTable::ColumnPlaces ReportTable::Place(const PrinterSurface& printer, double leftMargin,
                                             std::initializer_list<const ReportTable*> tables) {
  std::set<int> columns;
  for (const ReportTable* table : tables)
    for (const Line& line : table->lines_)
      for (const Cell& cell : line.Cells)
        if (cell.Column != kFollows) columns.insert(cell.Column);

  const double blank = printer.TextWidth(QStringLiteral(" "), false);
  const double columnWidth = printer.TabColumnWidth();
  ColumnPlaces places;
  double shift = 0;
  for (int column : columns) {
    const double stop = (column - 1) * columnWidth;
    // The right end of the texts before this column on each line that has it.
    for (const ReportTable* table : tables) {
      for (const Line& line : table->lines_) {
        // A line without a label starts at minus one blank, so that its first cell asks for no
        // shift.
        double end = line.AtMargin ? leftMargin + printer.TextWidth(line.Label, false) : -blank;
        for (const Cell& cell : line.Cells) {
          // With no shift so far, a stop at 5100, a text ending at 5200 and a blank of 50 give a
          // shift of 150: the column starts at 5250, and later columns inherit the 150.
          if (cell.Column == column) shift = std::max(shift, end + blank - stop);
          if (cell.Column != kFollows && cell.Column >= column) break;
          const double start = cell.Column == kFollows ? end : places.at(cell.Column);
          end = start + printer.TextWidth(cell.Text, cell.Italic);
        }
      }
    }
    places[column] = stop + shift;
  }
  return places;
}

void ReportTable::Print(PrinterSurface& printer, double leftMargin) const {
  Print(printer, leftMargin, Place(printer, leftMargin, {this}));
}

void ReportTable::Print(PrinterSurface& printer, double leftMargin, const ColumnPlaces& places) const {
  for (const Line& line : lines_) {
    if (line.AtMargin) {
      printer.SetCurrentX(leftMargin);
      printer.Print(line.Label);
    }
    for (const Cell& cell : line.Cells) {
      printer.SetFontItalic(cell.Italic);
      if (cell.Column != kFollows) printer.SetCurrentX(places.at(cell.Column));
      printer.Print(cell.Text);
      printer.SetFontItalic(false);
    }
    printer.EndLine();
  }
}

}  // namespace kestrin
