#include "platform/Grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "model/NumberText.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin {

namespace {

constexpr int kCellMarginPx = 2;
constexpr int kMinRowHeightPx = 16;

Qt::Alignment ToQt(GridAlignment alignment, const QString& text) {
  if (alignment == GridAlignment::General) {
    const bool number = IsDecimalText(text.toStdString());
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
  const int code = static_cast<int>(alignment);
  const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return horizontal[code / 3] | vertical[code % 3];
}

// Draws a cell's text as written: leading and trailing blanks take their
// room (a right-aligned " kg/h    " stands left of the cell's edge), and a
// text too long for its cell is cut at the edge, not shortened with dots.
class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(const Grid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return;
    const QRect area = option.rect.adjusted(kCellMarginPx, 0, -kCellMarginPx, 0);
    const Qt::Alignment alignment = ToQt(grid_->ColAlignment(index.column()), text);
    const QFontMetrics metrics(option.font);
    const int textWidth = metrics.horizontalAdvance(text);
    int x = area.left();
    if (alignment & Qt::AlignRight)
      x = area.right() + 1 - textWidth;
    else if (alignment & Qt::AlignHCenter)
      x = area.left() + (area.width() - textWidth) / 2;
    int y = area.top() + (area.height() - metrics.height()) / 2;
    if (alignment & Qt::AlignTop)
      y = area.top();
    else if (alignment & Qt::AlignBottom)
      y = area.bottom() + 1 - metrics.height();

    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(QPoint(x, y + metrics.ascent()), text);
    painter->restore();
  }

 private:
  const Grid* grid_;
};

}  // namespace

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Plain);
  setLineWidth(1);
  setWordWrap(false);
  setItemDelegate(new CellDelegate(this, this));

  // One size below the dialog font: the stand-in fonts run wider than the
  // fonts the column widths were designed for, and this keeps every text of
  // a designed column within it.
  setFont(VbFont(QStringLiteral("MS Sans Serif"), 7.5));
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  fitRowHeight();
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// The row height follows the font: its line height and a little room.
void Grid::fitRowHeight() {
  verticalHeader()->setDefaultSectionSize(std::max(kMinRowHeightPx, fontMetrics().height() + 3));
}

void Grid::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitRowHeight();
}

void Grid::SetRows(int rows) { setRowCount(rows); }

void Grid::SetCols(int cols) {
  setColumnCount(cols);
  alignments_.resize(cols, GridAlignment::General);
  colWidths_.resize(cols, -1);
  layoutColumns();
}

void Grid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= colWidths_.size()) return;
  colWidths_[col] = twips;
  layoutColumns();
}

// Column edges are rounded to pixels from their place in twips, so that the
// columns add up to the grid's width in twips without a pixel to spare.
void Grid::layoutColumns() {
  int start = 0;
  for (int col = 0; col < Cols(); ++col) {
    const int end = start + ColWidth(col);
    setColumnWidth(col, Twips(end) - Twips(start));
    start = end;
  }
}

int Grid::ColWidth(int col) const {
  if (col < 0 || col >= Cols()) return 0;
  return col < colWidths_.size() && colWidths_[col] >= 0 ? colWidths_[col] : kDefaultColWidthTwips;
}

int Grid::RowHeight(int row) const {
  const int px = row >= 0 && row < Rows() ? rowHeight(row) : verticalHeader()->defaultSectionSize();
  return px * kTwipsPerPixel;
}

void Grid::SetColAlignment(int col, GridAlignment alignment) {
  if (col < 0 || col >= alignments_.size()) return;
  alignments_[col] = alignment;
  viewport()->update();
}

GridAlignment Grid::ColAlignment(int col) const {
  return col >= 0 && col < alignments_.size() ? alignments_[col] : GridAlignment::General;
}

void Grid::SetWidth(int twips) {
  widthTwips_ = twips;
  applyFixedSize();
}

void Grid::SetHeight(int twips) {
  heightTwips_ = twips;
  applyFixedSize();
}

int Grid::Width() const {
  return widthTwips_ >= 0 ? widthTwips_ : (width() - 2 * frameWidth()) * kTwipsPerPixel;
}

int Grid::Height() const {
  return heightTwips_ >= 0 ? heightTwips_ : (height() - 2 * frameWidth()) * kTwipsPerPixel;
}

void Grid::applyFixedSize() {
  const int frame = 2 * frameWidth();
  if (widthTwips_ >= 0) setFixedWidth(Twips(widthTwips_) + frame);
  if (heightTwips_ >= 0) setFixedHeight(Twips(heightTwips_) + frame);
}

void Grid::SetBackColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, color);
  setPalette(p);
}

void Grid::SetText(int row, int col, const QString& text) {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return;
  QTableWidgetItem* cell = item(row, col);
  if (!cell) {
    cell = new QTableWidgetItem;
    cell->setFlags(Qt::ItemIsEnabled);
    setItem(row, col, cell);
  }
  cell->setText(text);
}

QString Grid::Text(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  return cell ? cell->text() : QString();
}

}  // namespace kestrin
