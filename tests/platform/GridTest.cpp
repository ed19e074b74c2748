// The grid: cells from (0, 0), widths and sizes in twips, alignments as
// drawn, read-only, rows low enough for a 16-row table.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "platform/Grid.h"
#include "platform/Twips.h"

namespace kestrin {
namespace {

// The leftmost and rightmost columns of dark pixels in a rendered grid row,
// inside the frame and away from the grid lines.
std::pair<int, int> InkColumns(Grid& grid) {
  grid.show();
  QApplication::processEvents();
  const QImage image = grid.viewport()->grab().toImage();
  int first = -1, last = -1;
  const int height = grid.rowHeight(0) - 2;  // above the row's bottom line
  for (int x = 0; x < image.width() - 2; ++x)
    for (int y = 1; y < height; ++y)
      if (qGray(image.pixel(x, y)) < 100) {
        if (first < 0) first = x;
        last = x;
      }
  EXPECT_GE(first, 0) << "no text drawn";
  return {first, last};
}

Grid& OneCell(Grid& grid, GridAlignment alignment, const QString& text) {
  grid.SetRows(1);
  grid.SetCols(1);
  grid.SetColWidth(0, 3000);
  grid.SetColAlignment(0, alignment);
  grid.SetWidth(3000);
  grid.SetHeight(grid.RowHeight(0));
  grid.SetBackColor(Qt::white);
  grid.SetText(0, 0, text);
  return grid;
}

TEST(Grid, CellsAreAddressedFromTheTopLeft) {
  Grid grid;
  grid.SetRows(3);
  grid.SetCols(2);
  grid.SetText(0, 0, "heading");
  grid.SetText(2, 1, "last");
  EXPECT_EQ(grid.Text(0, 0), "heading");
  EXPECT_EQ(grid.Text(2, 1), "last");
  EXPECT_EQ(grid.Text(1, 1), "");
  // Cells outside the grid are neither written nor read.
  grid.SetText(3, 0, "outside");
  grid.SetText(0, 2, "outside");
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cols(), 2);
  EXPECT_EQ(grid.Text(3, 0), "");
  // Growing keeps what is written.
  grid.SetRows(5);
  EXPECT_EQ(grid.Text(2, 1), "last");
}

TEST(Grid, WidthsAndSizesInTwips) {
  Grid grid;
  grid.SetRows(16);
  grid.SetCols(8);
  grid.SetColWidth(0, 1500);
  for (int col = 1; col < 7; ++col) grid.SetColWidth(col, 1000);
  EXPECT_EQ(grid.ColWidth(0), 1500);
  EXPECT_EQ(grid.ColWidth(3), 1000);
  EXPECT_EQ(grid.ColWidth(7), Grid::kDefaultColWidthTwips);  // never set
  grid.SetColWidth(7, 1000);
  // The columns add up to the grid's width in pixels, rounding and all.
  int sum = 0;
  for (int col = 0; col < 8; ++col) sum += grid.columnWidth(col);
  EXPECT_EQ(sum, Twips(8500));

  grid.SetWidth(8500);
  grid.SetHeight(grid.RowHeight(0) * grid.Rows());
  EXPECT_EQ(grid.Width(), 8500);
  EXPECT_EQ(grid.Height(), grid.RowHeight(0) * 16);
  grid.show();
  QApplication::processEvents();
  EXPECT_EQ(grid.viewport()->width(), Twips(8500));
  EXPECT_EQ(grid.viewport()->height(), grid.rowHeight(0) * 16);
}

TEST(Grid, RowsAreCompactButHoldTheirText) {
  Grid grid;
  grid.SetRows(16);
  grid.SetCols(1);
  EXPECT_GE(grid.rowHeight(0), grid.fontMetrics().height());
  // Sixteen rows fit in the 4035-twip table of a results tab.
  EXPECT_LE(grid.RowHeight(0) * 16, 4035);
  EXPECT_EQ(grid.RowHeight(0) % kTwipsPerPixel, 0);
}

TEST(Grid, AlignmentsPlaceTheText) {
  const int width = Twips(3000);
  {
    Grid grid;
    const auto [first, last] = InkColumns(OneCell(grid, GridAlignment::RightCenter, "8"));
    EXPECT_GT(first, width - 20);
  }
  {
    Grid grid;
    const auto [first, last] = InkColumns(OneCell(grid, GridAlignment::LeftCenter, "8"));
    EXPECT_LT(last, 20);
  }
  {
    Grid grid;
    const auto [first, last] = InkColumns(OneCell(grid, GridAlignment::CenterCenter, "8"));
    EXPECT_NEAR((first + last) / 2, width / 2, 6);
  }
  {
    // Trailing blanks take their room: the text stands clear of the right edge.
    Grid grid;
    OneCell(grid, GridAlignment::RightCenter, "8    ");
    const int blanks = grid.fontMetrics().horizontalAdvance("    ");
    const auto [first, last] = InkColumns(grid);
    EXPECT_LT(last, width - blanks);
    EXPECT_GT(last, width - blanks - 20);
  }
  {
    // General: a number on the right, a word on the left.
    Grid number;
    EXPECT_GT(InkColumns(OneCell(number, GridAlignment::General, "1.00E+11")).first, width / 2);
    Grid word;
    EXPECT_LT(InkColumns(OneCell(word, GridAlignment::General, "Air")).second, width / 2);
  }
}

TEST(Grid, LongTextIsCutNotShortened) {
  Grid grid;
  OneCell(grid, GridAlignment::LeftCenter, QString(80, QLatin1Char('W')));
  grid.SetColWidth(0, 600);
  const auto [first, last] = InkColumns(grid);
  EXPECT_GE(last, Twips(600) - 4);  // ink runs to the column's edge: no "..."
  EXPECT_EQ(grid.Text(0, 0), QString(80, QLatin1Char('W')));
}

TEST(Grid, IsReadOnly) {
  Grid grid;
  grid.SetRows(2);
  grid.SetCols(2);
  grid.SetText(0, 0, "kept");
  grid.show();
  grid.setCurrentCell(0, 0);
  QTest::keyClicks(grid.viewport(), "typed");
  QTest::keyClick(grid.viewport(), Qt::Key_F2);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 0)).center());
  EXPECT_EQ(grid.Text(0, 0), "kept");
  EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr);  // no editor opened
  EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsEditable);
}

}  // namespace
}  // namespace kestrin
