#pragma once
// Where the lines of a row of fields stand in the group that holds them, and
// how deep that group is, in twips: the one shape of every window that lays
// out a row of its field table, so that a group grows by a line for each
// field its row gains and what stands below it moves down with it.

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

// A row in its group: the tops of its lines and the space below the last
// line to the group's bottom.
struct RowPlace {
  LineTops Tops;
  int BottomMargin;
};

// The height of the group that holds lines lines of a row, each lineHeight
// deep (a box's height where the row is of boxes, a label's where it shows
// values).
constexpr int GroupHeight(const RowPlace& place, int lines, int lineHeight) {
  return place.Tops.Of(lines - 1) + lineHeight + place.BottomMargin;
}

}  // namespace kestrin
