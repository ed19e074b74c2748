#include "platform/SidewaysScroll.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/Controls.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

namespace {

const QString kCanvasName = QStringLiteral("rowsCanvas");

// How far a cut value fades before the edge, and the width of the arrow
// that marks it.
constexpr int kFadeWidth = 24;
constexpr int kMarkWidth = 7;

// Where a label draws its text, in its own coordinates.
QRect TextRect(const QLabel& label) {
  return label.fontMetrics().boundingRect(label.contentsRect(), static_cast<int>(label.alignment()),
                                          label.text());
}

// The fades and the marks over the view of a sideways scroll.
class CutMarks : public QWidget {
 public:
  explicit CutMarks(SidewaysScroll& scroll) : QWidget(&scroll), scroll_(scroll) {
    setObjectName(QStringLiteral("cutValueMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor ground = scroll_.Holder().palette().color(scroll_.Holder().backgroundRole());
    QColor clear = ground;
    clear.setAlpha(0);
    for (const SidewaysScroll::CutValue& cut : scroll_.CutValues()) {
      const auto& label = static_cast<const QLabel&>(*cut.Label);
      const QRect text(mapFromGlobal(label.mapToGlobal(TextRect(label).topLeft())), TextRect(label).size());
      const bool right = cut.Edge == SidewaysScroll::Cut::Right;
      const QRect fade(right ? width() - kFadeWidth : 0, text.top(), kFadeWidth, text.height());
      QLinearGradient gradient(fade.left(), 0, fade.right() + 1, 0);
      gradient.setColorAt(0, right ? clear : ground);
      gradient.setColorAt(right ? 0.7 : 0.3, ground);
      gradient.setColorAt(1, ground);
      painter.fillRect(fade, gradient);
      QStyleOption arrow;
      arrow.initFrom(&label);
      arrow.rect = QRect(right ? width() - kMarkWidth : 0, text.top(), kMarkWidth, text.height());
      style()->drawPrimitive(right ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft, &arrow,
                             &painter, this);
    }
    if (scroll_.hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = rect();
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }

 private:
  SidewaysScroll& scroll_;
};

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
SidewaysScroll::SidewaysScroll(QWidget& holder)
    : QScrollArea(&holder), holder_(holder), marks_(new CutMarks(*this)) {
  setObjectName(QStringLiteral("rowsScroll"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Reached by Tab, never by a click, which would take the focus from a box.
  setFocusPolicy(Qt::TabFocus);
  horizontalScrollBar()->setObjectName(QStringLiteral("rowsScrollBar"));
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, marks_, [this] { marks_->update(); });
  // An arrow key steps by four digits.
  horizontalScrollBar()->setSingleStep(fontMetrics().horizontalAdvance(QStringLiteral("0000")));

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

void SidewaysScroll::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  marks_->setGeometry(viewport()->geometry());
  marks_->raise();
}

std::vector<SidewaysScroll::CutValue> SidewaysScroll::CutValues() const {
  std::vector<CutValue> cuts;
  const int right = viewport()->width();
  for (QLabel* label : Canvas().findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->isHidden() || label->text().isEmpty()) continue;
    const QRect text = TextRect(*label).translated(label->mapTo(viewport(), QPoint(0, 0)));
    if (text.right() < 0 || text.left() >= right) continue;
    if (text.left() < 0) cuts.push_back({label, Cut::Left});
    if (text.right() >= right) cuts.push_back({label, Cut::Right});
  }
  return cuts;
}

void SidewaysScroll::keyPressEvent(QKeyEvent* event) {
  QScrollBar& bar = *horizontalScrollBar();
  switch (event->key()) {
    case Qt::Key_Home:
      bar.setValue(bar.minimum());
      return;
    case Qt::Key_End:
      bar.setValue(bar.maximum());
      return;
    default:
      QScrollArea::keyPressEvent(event);
  }
}

void SidewaysScroll::focusInEvent(QFocusEvent* event) {
  QScrollArea::focusInEvent(event);
  marks_->update();
}

void SidewaysScroll::focusOutEvent(QFocusEvent* event) {
  QScrollArea::focusOutEvent(event);
  marks_->update();
}

}  // namespace kestrin
