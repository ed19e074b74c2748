#pragma once
// A read-only table of text cells laid out in twips, as the output windows
// build their tables: every cell, headings and unit texts included, is an
// ordinary cell addressed by (row, column) from (0, 0); column widths are set
// in twips; columns take the classic grid alignment codes; the grid's own width
// and height are set in twips too, and what lies beyond them is not shown.

#include <QTableWidget>

namespace kestrin {

// The alignment codes of a grid column: horizontal left, centre or right,
// vertical top, centre or bottom; General puts numbers on the right and other
// texts on the left, vertically centred.
enum class GridAlignment {
  LeftTop = 0,
  LeftCenter = 1,
  LeftBottom = 2,
  CenterTop = 3,
  CenterCenter = 4,
  CenterBottom = 5,
  RightTop = 6,
  RightCenter = 7,
  RightBottom = 8,
  General = 9
};

class Grid : public QTableWidget {
  Q_OBJECT

 public:
  explicit Grid(QWidget* parent = nullptr);

  // Rows and columns; cells that exist keep their texts.
  void SetRows(int rows);
  void SetCols(int cols);
  int Rows() const { return rowCount(); }
  int Cols() const { return columnCount(); }

  void SetColWidth(int col, int twips);
  int ColWidth(int col) const;   // twips
  int RowHeight(int row) const;  // twips

  void SetColAlignment(int col, GridAlignment alignment);
  GridAlignment ColAlignment(int col) const;

  // The size of the visible table in twips; the frame is added outside it.
  void SetWidth(int twips);
  void SetHeight(int twips);
  int Width() const;   // twips
  int Height() const;  // twips

  // The colour behind every cell.
  void SetBackColor(const QColor& color);

  void SetText(int row, int col, const QString& text);
  QString Text(int row, int col) const;

  // The default width of a column whose width is never set, in twips.
  static constexpr int kDefaultColWidthTwips = 960;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fitRowHeight();
  void layoutColumns();
  void applyFixedSize();

  QList<GridAlignment> alignments_;
  QList<int> colWidths_;  // twips, -1 where not set
  int widthTwips_ = -1;
  int heightTwips_ = -1;
};

}  // namespace kestrin
