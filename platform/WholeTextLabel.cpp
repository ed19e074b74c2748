#include "platform/WholeTextLabel.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/RoomScroll.h"
#include "platform/Screen.h"
#include "platform/SidewaysScroll.h"
#include "platform/TextWrap.h"
#include "platform/Twips.h"

namespace kestrin {

namespace {

// What a widened value keeps clear of the next widget in its row and of its
// group's edge: the frame's line and a little air.
constexpr int kValueClearance = Twips(60);

// The width right of widget that it may take: up to the nearest widget of
// its parent that stands beside it on its right, or to the parent's edge.
int FreeWidthRight(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (parent == nullptr) return 0;
  const QRect place = widget.geometry();
  int limit = parent->width() - kValueClearance;
  for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect other = sibling->geometry();
    const bool beside =
        other.left() > place.right() && other.top() <= place.bottom() && other.bottom() >= place.top();
    if (sibling != &widget && !sibling->isWindow() && beside)
      limit = std::min(limit, other.left() - kValueClearance);
  }
  return std::max(0, limit - (place.right() + 1));
}

// How much wider the window may grow with its frame inside the screen's
// available width. The frame is known once the window has its native
// window, which is made for that.
int WidthRoom(QWidget& window) {
  window.winId();
  return std::max(0, AvailableScreenArea().width() - window.frameGeometry().width());
}

}  // namespace

WholeTextLabel::WholeTextLabel(QWidget* parent, TextBreaks breaks)
    : QLabel(parent), breaks_(breaks), scrollBar_(new QScrollBar(Qt::Vertical, this)) {
  scrollBar_->setObjectName(QStringLiteral("linesScrollBar"));
  scrollBar_->hide();
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { update(); });
}

QStringList WholeTextLabel::Lines() const {
  if (text().isEmpty()) return {};
  if (breaks_ == TextBreaks::Never) return {text()};
  const int width = LineWidth();
  if (broken_.Text != text() || broken_.Width != width || broken_.Font != font()) {
    const QFontMetricsF metrics(font());
    broken_ = {text(), width, font(), WrapText(text(), width, [&metrics](const QString& part) {
                 return metrics.horizontalAdvance(part);
               })};
  }
  return broken_.Lines;
}

int WholeTextLabel::LineWidth() const {
  return contentsRect().width() - (Scrolls() ? scrollBar_->width() : 0);
}

bool WholeTextLabel::Scrolls() const { return !scrollBar_->isHidden(); }

void WholeTextLabel::ShowWhole(const QString& text) {
  if (!placedSize_.isValid()) placedSize_ = size();
  setText(text);
  if (breaks_ == TextBreaks::Never)
    ShowOneLine();
  else
    FitNamesOnScreen(*window());
}

int WholeTextLabel::WantedHeight() {
  scrollBar_->hide();
  scrollBar_->setRange(0, 0);
  setFocusPolicy(Qt::NoFocus);
  const int margins = height() - contentsRect().height();
  const auto lines = static_cast<double>(Lines().size());
  return std::max(placedSize_.height(),
                  static_cast<int>(std::ceil(lines * QFontMetricsF(font()).lineSpacing())) + margins);
}

// Lines that scroll show whole: the label takes the height of the whole
// lines that fit the height given (one at least, and as many as its placed
// height holds), so that no line is drawn cut through its middle.
void WholeTextLabel::TakeHeight(int height, int wanted) {
  if (height < wanted) {
    const int margins = this->height() - contentsRect().height();
    const double lineSpacing = QFontMetricsF(font()).lineSpacing();
    int lines = std::max(1, static_cast<int>(std::floor((height - margins) / lineSpacing)));
    // Never less than the label was placed with.
    while (std::ceil(lines * lineSpacing) + margins < placedSize_.height()) ++lines;
    height = static_cast<int>(std::ceil(lines * lineSpacing)) + margins;
  }
  GrowDownward(*this, height - this->height());
  if (height >= wanted) return;
  scrollBar_->show();
  setFocusPolicy(Qt::TabFocus);
  PlaceScrollBar();
  scrollBar_->setValue(0);
}

int WholeTextLabel::ShownLines() const {
  return std::max(
      1, static_cast<int>(std::floor(contentsRect().height() / QFontMetricsF(font()).lineSpacing())));
}

// The lines begin with the scroll bar at their right, inside the label's
// frame; it scrolls through all of them, a line at a step, its value the
// first line shown.
void WholeTextLabel::PlaceScrollBar() {
  const QRect area = contentsRect();
  const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBar_);
  scrollBar_->setGeometry(area.right() + 1 - width, area.top(), width, area.height());
  const int shown = ShownLines();
  scrollBar_->setRange(0, std::max(0, static_cast<int>(Lines().size()) - shown));
  scrollBar_->setPageStep(shown);
  scrollBar_->setSingleStep(1);
}

// A value wider than the label takes what it needs of the free width right
// of it, with a blank's width of air, and its window widens by the rest.
void WholeTextLabel::ShowOneLine() {
  const QFontMetricsF metrics(font());
  const int margins = width() - contentsRect().width();
  const double textWidth = metrics.horizontalAdvance(text());
  if (std::ceil(textWidth) + margins <= width()) return;
  const int wanted =
      static_cast<int>(std::ceil(textWidth + metrics.horizontalAdvance(QLatin1Char(' ')))) + margins;
  const int delta = wanted - width();
  const int taken = std::min(delta, FreeWidthRight(*this));
  resize(width() + taken, height());
  GrowRightward(*this, delta - taken);
}

// One line is drawn as any label draws it; more stand one under the other,
// each aligned as the label is, inside the label's frame, from the line
// scrolled to.
void WholeTextLabel::paintEvent(QPaintEvent* event) {
  const QStringList lines = Lines();
  if (lines.size() <= 1 && !Scrolls()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  QRect area = contentsRect();
  area.setWidth(LineWidth());
  painter.setClipRect(area);
  const int flags = static_cast<int>((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  if (!Scrolls()) {
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), lines.join(QLatin1Char('\n')),
                          foregroundRole());
    return;
  }
  // The whole lines that fit, from the line scrolled to.
  const double lineSpacing = QFontMetricsF(font()).lineSpacing();
  const int first = scrollBar_->value();
  const int last = std::min(static_cast<int>(lines.size()), first + ShownLines());
  for (int line = first; line < last; ++line) {
    const QRect place(area.left(), area.top() + static_cast<int>(std::lround((line - first) * lineSpacing)),
                      area.width(), static_cast<int>(std::ceil(lineSpacing)));
    style()->drawItemText(&painter, place, flags, palette(), isEnabled(), lines[line], foregroundRole());
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = area;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

// Lines that scroll take the keys: the arrows step a line, the page keys a
// box of lines, Home and End go to the first and the last.
void WholeTextLabel::keyPressEvent(QKeyEvent* event) {
  if (!Scrolls()) {
    QLabel::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Up:
      scrollBar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return;
    case Qt::Key_Down:
      scrollBar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return;
    case Qt::Key_PageUp:
      scrollBar_->triggerAction(QAbstractSlider::SliderPageStepSub);
      return;
    case Qt::Key_PageDown:
      scrollBar_->triggerAction(QAbstractSlider::SliderPageStepAdd);
      return;
    case Qt::Key_Home:
      scrollBar_->setValue(scrollBar_->minimum());
      return;
    case Qt::Key_End:
      scrollBar_->setValue(scrollBar_->maximum());
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void WholeTextLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void WholeTextLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

void WholeTextLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (Scrolls()) PlaceScrollBar();
}

// A window's frame is known only once it is on show: the names then take
// the height that fits again, and the window stays on screen.
void WholeTextLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (!placedSize_.isValid()) return;
  if (breaks_ == TextBreaks::IntoLines) FitNamesOnScreen(*window());
  KeepOnScreen(*window());
}

void WholeTextLabel::wheelEvent(QWheelEvent* event) {
  if (Scrolls())
    QCoreApplication::sendEvent(scrollBar_, event);
  else
    QLabel::wheelEvent(event);
}

void FitNamesOnScreen(QWidget& window) {
  struct Name {
    WholeTextLabel* Label;
    int Wanted;
  };
  std::vector<Name> names;
  // The height the names may take: what they have now and what the screen
  // leaves the window; no screen bounds a window that is only printed.
  int room = window.testAttribute(Qt::WA_DontShowOnScreen)
                 ? std::numeric_limits<int>::max() / 2
                 : AvailableScreenArea().height() - window.frameGeometry().height();
  QList<QLabel*> labels = window.findChildren<QLabel*>();
  if (auto* itself = qobject_cast<QLabel*>(&window)) labels.push_back(itself);
  for (QLabel* shown : labels) {
    auto* label = dynamic_cast<WholeTextLabel*>(shown);
    if (label == nullptr || label->window() != &window || label->breaks_ != TextBreaks::IntoLines ||
        !label->placedSize_.isValid())
      continue;
    names.push_back({label, label->WantedHeight()});
    room += label->height();
  }
  std::sort(names.begin(), names.end(), [](const Name& a, const Name& b) { return a.Wanted < b.Wanted; });
  for (std::size_t n = 0; n < names.size(); ++n) {
    const Name& name = names[n];
    const int evenShare = room / static_cast<int>(names.size() - n);
    const int height = std::max(name.Label->placedSize_.height(), std::min(name.Wanted, evenShare));
    name.Label->TakeHeight(height, name.Wanted);
    room -= height;
  }
}

void GrowDownward(QWidget& widget, int delta) {
  if (delta == 0) return;
  QWidget* grown = &widget;
  while (true) {
    if (RoomScroll* room = RoomScroll::OfCanvas(*grown)) {
      // The canvas of a window larger than its room grows, and the window
      // as far as the room lets it.
      grown->resize(grown->width(), grown->height() + delta);
      room->Refit();
      return;
    }
    const int oldBottom = grown->geometry().bottom();
    const int newHeight = grown->height() + delta;
    if (grown->isWindow()) {
      // A dialog of fixed size keeps a fixed size, the new one.
      if (grown->minimumHeight() == grown->maximumHeight()) grown->setFixedHeight(newHeight);
      grown->resize(grown->width(), newHeight);
      KeepOnScreen(*grown);
      return;
    }
    grown->resize(grown->width(), newHeight);
    QWidget* parent = grown->parentWidget();
    if (parent == nullptr) return;
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (sibling != grown && !sibling->isWindow() && sibling->y() > oldBottom)
        sibling->move(sibling->x(), sibling->y() + delta);
    }
    grown = parent;
  }
}

void GrowRightward(QWidget& widget, int delta) {
  if (delta == 0) return;
  QWidget* holder = widget.parentWidget();
  if (delta > WidthRoom(*widget.window()) && holder != nullptr && !widget.isWindow() &&
      SidewaysScroll::OfCanvas(*holder) == nullptr && RoomScroll::Of(*widget.window()) == nullptr)
    SidewaysScroll::Of(*holder);
  QWidget* grown = &widget;
  while (true) {
    if (RoomScroll* room = RoomScroll::OfCanvas(*grown)) {
      grown->resize(grown->width() + delta, grown->height());
      room->Refit();
      return;
    }
    if (const SidewaysScroll* scroll = SidewaysScroll::OfCanvas(*grown)) {
      // The canvas takes the whole growth, its holder what the screen has
      // room for.
      grown->resize(grown->width() + delta, grown->height());
      delta = std::min(delta, WidthRoom(*grown->window()));
      if (delta <= 0) return;
      grown = &scroll->Holder();
    }
    const int oldRight = grown->geometry().right();
    const int newWidth = grown->width() + delta;
    if (grown->isWindow()) {
      if (grown->minimumWidth() == grown->maximumWidth()) grown->setFixedWidth(newWidth);
      grown->resize(newWidth, grown->height());
      KeepOnScreen(*grown);
      return;
    }
    grown->resize(newWidth, grown->height());
    QWidget* parent = grown->parentWidget();
    if (parent == nullptr) return;
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (sibling == grown || sibling->isWindow()) continue;
      const QRect place = sibling->geometry();
      if (place.left() > oldRight)
        sibling->move(place.x() + delta, place.y());
      else if (place.left() <= grown->x() && place.right() > oldRight)
        sibling->resize(place.width() + delta, place.height());
    }
    grown = parent;
  }
}

}  // namespace kestrin
