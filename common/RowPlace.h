#pragma once
// Where a row of fields stands in the frame that holds it, and how deep that
// frame is, in twips: the one shape of every window that lays out a row of
// its field table, so that a frame grows by a line for each field its row
// gains and what stands below it moves down with it.

#include <algorithm>

namespace kestrin {

// The tops of a row's lines by their place in the row, counted from 0 at the
// top: the first at First, the second at Second, and each further one Step
// below the one before.
struct LineTops {
  int First;
  int Second;
  int Step;

  constexpr int Of(int line) const { return line == 0 ? First : Second + (line - 1) * Step; }
};

// Tops Step apart from the first on.
constexpr LineTops EvenTops(int first, int step) { return {first, first + step, step}; }

// A row in its frame: the tops of its lines and the space below the last
// line to the frame's bottom, each field's label at LabelLeft, LabelWidth
// wide (0 where the window sizes each label itself), and its value at
// ValueLeft, ValueWidth wide. A row of more than one column fills them one after the other, every
// column but the last ColumnLines deep and ColumnStep right of the one
// before, the last one with the rest, so that a field added at the end of
// the row goes under the last column and leaves every other field where it
// was.
struct RowPlace {
  LineTops Tops;
  int BottomMargin = 0;
  int LabelLeft = 0;
  int LabelWidth = 0;
  int ValueLeft = 0;
  int ValueWidth = 0;
  int Columns = 1;
  int ColumnLines = 0;
  int ColumnStep = 0;

  // The column and the line of a row's field n (0 up).
  constexpr int ColumnOf(int n) const { return Columns == 1 ? 0 : std::min(n / ColumnLines, Columns - 1); }
  constexpr int LineOf(int n) const { return n - ColumnOf(n) * ColumnLines; }
  // The lines of the deepest column for a row of count fields.
  constexpr int LinesFor(int count) const {
    return Columns == 1 ? count : std::max(ColumnLines, count - (Columns - 1) * ColumnLines);
  }
};

// The height of the frame that holds lines lines of a row, each lineHeight
// deep (a box's height where the row is of boxes, a label's where it shows
// values).
constexpr int GroupHeight(const RowPlace& place, int lines, int lineHeight) {
  return place.Tops.Of(lines - 1) + lineHeight + place.BottomMargin;
}

}  // namespace kestrin
