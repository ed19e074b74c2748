#include "chemical/NegligibleCheckBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/Twips.h"

namespace kestrin {

namespace {

// The tick: three pixels in each column from 3 to 9, lowest at column 5.
constexpr int kTickTopRow[7] = {5, 6, 7, 6, 5, 4, 3};

// A line of the box's pattern, across or down, from one pixel to the other,
// both included. It is filled as whole pixels of the widget, so that on a
// screen of several device pixels to the pixel each one is a solid block,
// where a hairline pen would draw a single row of device pixels.
void Line(QPainter& painter, const QColor& color, int x1, int y1, int x2, int y2) {
  painter.fillRect(
      QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))), color);
}

}  // namespace

NegligibleCheckBox::NegligibleCheckBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
  resize(Twips(255), Twips(255));
}

QSize NegligibleCheckBox::sizeHint() const { return {Twips(255), Twips(255)}; }

void NegligibleCheckBox::setChecked(bool checked) {
  checked_ = checked;
  update();
}

void NegligibleCheckBox::setShape(Shape shape) {
  shape_ = shape;
  update();
}

void NegligibleCheckBox::setText(const QString& text) {
  text_ = text;
  update();
}

// The active colours throughout: a box looks the same in an inactive window
// and when disabled.
QColor NegligibleCheckBox::Interior() const { return palette().color(QPalette::Active, QPalette::Base); }
QColor NegligibleCheckBox::Tick() const { return palette().color(QPalette::Active, QPalette::Text); }

void NegligibleCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The surface keeps the platform's colours for a control of its own kind.
  painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Button));

  if (shape_ == Shape::Flat) {
    Line(painter, Qt::black, 0, 0, 12, 0);
    Line(painter, Qt::black, 12, 0, 12, 12);
    Line(painter, Qt::black, 12, 12, 0, 12);
    Line(painter, Qt::black, 0, 12, 0, 0);
  } else if (shape_ == Shape::Sunken) {
    const QColor shadow = VbColor(0x808080);
    const QColor light = VbColor(0xFFFFFF);
    const QColor pale = VbColor(0xD0D0D0);
    Line(painter, shadow, 0, 0, 12, 0);
    Line(painter, light, 12, 0, 12, 12);
    Line(painter, light, 12, 12, 0, 12);
    Line(painter, shadow, 0, 12, 0, 0);
    Line(painter, Qt::black, 1, 1, 11, 1);
    Line(painter, pale, 11, 1, 11, 11);
    Line(painter, pale, 11, 11, 1, 11);
    Line(painter, Qt::black, 1, 11, 1, 1);
  }
  if (shape_ != Shape::NoFrame) painter.fillRect(QRect(QPoint(2, 2), QPoint(10, 10)), Interior());

  if (checked_) {
    for (int column = 0; column < 7; ++column)
      Line(painter, Tick(), 3 + column, kTickTopRow[column], 3 + column, kTickTopRow[column] + 2);
  }

  if (!text_.isEmpty()) {
    painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(QPoint(18, QFontMetrics(font()).ascent()), text_);
    if (isEnabled()) {
      const QRect focus(16, 0, width() - 8 - 16, height() - 2);  // outline from (16,0) to (w-8,h-2)
      painter.setBrush(Qt::NoBrush);
      painter.setPen(hasFocus() ? QPen(Tick(), 0, Qt::DotLine) : QPen(Interior(), 0, Qt::SolidLine));
      painter.drawRect(focus);
    }
  }
}

void NegligibleCheckBox::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void NegligibleCheckBox::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (!click || !isEnabled()) return;
  checked_ = !checked_;
  update();
  emit clicked(checked_);
}

void NegligibleCheckBox::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void NegligibleCheckBox::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void NegligibleCheckBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(event);
}

}  // namespace kestrin
