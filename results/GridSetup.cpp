/*
 * Forwards the shared set-up to a grid's own setters; SizeGrid multiplies the height of row 0 by
 * the row count, so SetUpGrid has to set the rows before it runs.
 */
#include "results/GridSetup.h"

#include "results/TabControl.h"

namespace kestrin {

void SetUpGrid(Grid& grid, int rows, int cols, std::initializer_list<int> colWidths) {
  grid.SetBackColor(BackgroundBehind(grid));
  grid.SetRows(rows);
  grid.SetCols(cols);
  int col = 0;
  for (int width : colWidths) grid.SetColWidth(col++, width);
}

void AlignColumns(Grid& grid, int first, int last, GridAlignment alignment) {
  for (int col = first; col <= last; ++col) grid.SetColAlignment(col, alignment);
}

void SizeGrid(Grid& grid, int widthTwips) {
  grid.SetWidth(widthTwips);
  grid.SetHeight(grid.RowHeight(0) * grid.Rows());
}

}  // namespace kestrin
