#include "platform/SidewaysScroll.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/Controls.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

namespace {

const QString kCanvasName = QStringLiteral("rowsCanvas");

}  // namespace

SidewaysScroll& SidewaysScroll::Of(QWidget& holder) {
  if (auto* scroll = holder.findChild<SidewaysScroll*>(QString(), Qt::FindDirectChildrenOnly)) return *scroll;
  return *new SidewaysScroll(holder);
}

SidewaysScroll* SidewaysScroll::OfCanvas(const QWidget& widget) {
  if (widget.objectName() != kCanvasName || widget.parentWidget() == nullptr) return nullptr;
  return dynamic_cast<SidewaysScroll*>(widget.parentWidget()->parentWidget());
}

// The scroll covers the band of the holder's widgets, from the top of the
// highest to the bottom of the lowest, across the holder's inside; the
// scroll bar goes below that band, in the room the holder has there, and
// the holder grows downward by what that room lacks.
SidewaysScroll::SidewaysScroll(QWidget& holder) : QScrollArea(&holder), holder_(holder) {
  setObjectName(QStringLiteral("rowsScroll"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  horizontalScrollBar()->setObjectName(QStringLiteral("rowsScrollBar"));

  std::vector<QWidget*> rows;
  int top = INT_MAX;
  int bottom = 0;
  for (QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child == this || child->isWindow()) continue;
    rows.push_back(child);
    top = std::min(top, child->y());
    bottom = std::max(bottom, child->geometry().bottom() + 1);
  }
  if (rows.empty()) top = bottom = 0;

  const QRect inside = ContentsOf(holder);
  left_ = inside.left();
  sides_ = holder.width() - inside.width();
  auto* canvas = new QWidget;
  canvas->setObjectName(kCanvasName);
  canvas->resize(inside.width(), bottom - top);
  const QPoint origin(left_, top);
  for (QWidget* row : rows) {
    const bool hidden = row->isHidden();
    const QPoint place = row->pos() - origin;
    row->setParent(canvas);
    row->move(place);
    row->setVisible(!hidden);
  }
  setWidget(canvas);
  // The holder's ground shows through, as it did behind its rows.
  viewport()->setAutoFillBackground(false);
  canvas->setAutoFillBackground(false);

  const int bar = horizontalScrollBar()->sizeHint().height();
  setGeometry(left_, top, inside.width(), canvas->height() + bar);
  holder.installEventFilter(this);
  show();
  // The bar takes the room below the rows, as far as it reaches.
  const int roomBelow = inside.bottom() + 1 - bottom;
  GrowDownward(holder, std::max(0, bar - roomBelow));
  // The names of the window give up the height the scroll bar takes where
  // the window would otherwise leave the screen.
  FitNamesOnScreen(*holder.window());
}

bool SidewaysScroll::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &holder_ && event->type() == QEvent::Resize) resize(holder_.width() - sides_, height());
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace kestrin
