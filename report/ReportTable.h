#pragma once
// Lines of the report whose texts stand in Tab(n) columns of one font size.
// Each column starts at its tab stop, unless a text before it on one of the
// lines would come closer than a blank's width: then the column moves right
// just far enough, and every column right of it moves as far, so that no two
// texts of a line ever touch and the table keeps its shape. Tables that
// print one under another with the same columns can be placed together, so
// that their columns stay aligned.
//
//   ReportTable table;
//   table.TabRow({{52, "Rate Const."}, {64, "D Value"}});
//   table.Row("Air", {{52, "4.08E-05"}, {64, "1.64E+06"}});
//   table.Print(printer, 500);

#include <QString>
#include <initializer_list>
#include <map>
#include <vector>

namespace kestrin {

class PrinterSurface;

class ReportTable {
 public:
  // A text at a tab column, upright or in italics. Column kFollows prints
  // it right behind the text before it, at no column of its own.
  struct Cell {
    int Column;
    QString Text;
    bool Italic = false;
  };
  static constexpr int kFollows = 0;

  // Where each column of the tables starts, in twips from the left edge.
  using ColumnPlaces = std::map<int, double>;

  // A line: the label at the left margin, then the cells.
  void Row(const QString& label, std::vector<Cell> cells);
  // A line that starts with its first cell, without the left margin.
  void TabRow(std::vector<Cell> cells);
  void EmptyLine();
  // The number of lines the table prints.
  int Lines() const { return static_cast<int>(lines_.size()); }

  // The columns of the tables placed together, measured in the printer's
  // current font size, the labels standing at leftMargin twips.
  static ColumnPlaces Place(const PrinterSurface& printer, double leftMargin,
                            std::initializer_list<const ReportTable*> tables);

  // Prints the lines from the printer's current line on, each ended; the
  // columns placed for this table alone, or as given.
  void Print(PrinterSurface& printer, double leftMargin) const;
  void Print(PrinterSurface& printer, double leftMargin, const ColumnPlaces& places) const;

 private:
  struct Line {
    bool AtMargin = false;
    QString Label;
    std::vector<Cell> Cells;
  };

  std::vector<Line> lines_;
};

}  // namespace kestrin
