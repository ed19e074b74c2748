#pragma once
// The set-up every output table goes through before its cells are written:
// the colour of the page or window it lies on, rows and columns, column
// widths in twips, the alignment of the value columns; then the grid's own
// size.

#include <initializer_list>

#include "platform/Grid.h"

namespace kestrin {

// Back colour from what the grid lies on, rows, columns and the widths of the
// first columns (twips); columns beyond the list keep the default width.
void SetUpGrid(Grid& grid, int rows, int cols, std::initializer_list<int> colWidths);

// Columns first..last take the alignment (7: right, vertically centred).
void AlignColumns(Grid& grid, int first, int last, GridAlignment alignment = GridAlignment::RightCenter);

// Width in twips, and the height of row 0 times the number of rows.
void SizeGrid(Grid& grid, int widthTwips);

}  // namespace kestrin
