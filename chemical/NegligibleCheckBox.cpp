#include "chemical/NegligibleCheckBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Twips.h"

namespace kestrin {

namespace {

// The tick: three pixels in each column from 3 to 9, lowest at column 5.
constexpr int kTickTopRow[7] = {5, 6, 7, 6, 5, 4, 3};

void Line(QPainter& painter, const QColor& color, int x1, int y1, int x2, int y2) {
  painter.setPen(QPen(color, 0, Qt::SolidLine));
  painter.drawLine(x1, y1, x2, y2);
}

}  // namespace

NegligibleCheckBox::NegligibleCheckBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(Twips(255), Twips(255));
}

QSize NegligibleCheckBox::sizeHint() const { return {Twips(255), Twips(255)}; }

void NegligibleCheckBox::SetValue(std::uint8_t value) {
  value_ = value;
  update();
}

void NegligibleCheckBox::SetAppearance(std::uint8_t appearance) {
  appearance_ = appearance;
  update();
}

void NegligibleCheckBox::SetBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

void NegligibleCheckBox::SetForeColor(const QColor& color) {
  foreColor_ = color;
  update();
}

void NegligibleCheckBox::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void NegligibleCheckBox::SetEnabled(bool enabled) {
  setEnabled(enabled);
  update();
}

void NegligibleCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The surface keeps the platform's colours for a control of its own kind.
  painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Button));

  if (appearance_ == 0) {
    Line(painter, Qt::black, 0, 0, 12, 0);
    Line(painter, Qt::black, 12, 0, 12, 12);
    Line(painter, Qt::black, 12, 12, 0, 12);
    Line(painter, Qt::black, 0, 12, 0, 0);
  } else if (appearance_ == 1) {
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
  if (appearance_ <= 1) painter.fillRect(QRect(QPoint(2, 2), QPoint(10, 10)), backColor_);

  if (value_ == 1) {
    painter.setPen(QPen(foreColor_, 0));
    for (int column = 0; column < 7; ++column) {
      for (int row = kTickTopRow[column]; row < kTickTopRow[column] + 3; ++row)
        painter.drawPoint(3 + column, row);
    }
  }

  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(QPoint(18, QFontMetrics(font()).ascent()), caption_);
    if (isEnabled()) {
      const QRect focus(16, 0, width() - 8 - 16, height() - 2);  // outline from (16,0) to (w-8,h-2)
      painter.setBrush(Qt::NoBrush);
      painter.setPen(hasFocus_ ? QPen(foreColor_, 0, Qt::DotLine) : QPen(backColor_, 0, Qt::SolidLine));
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
  value_ = value_ == 0 ? 1 : 0;
  update();
  emit Clicked();
}

void NegligibleCheckBox::focusInEvent(QFocusEvent* event) {
  hasFocus_ = true;
  update();
  QWidget::focusInEvent(event);
}

void NegligibleCheckBox::focusOutEvent(QFocusEvent* event) {
  hasFocus_ = false;
  update();
  QWidget::focusOutEvent(event);
}

}  // namespace kestrin
