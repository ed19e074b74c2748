#include "platform/WholeTextLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "platform/TextWrap.h"

namespace kestrin {

QStringList WholeTextLabel::Lines() const {
  if (text().isEmpty()) return {};
  const QFontMetricsF metrics(font());
  return WrapText(text(), contentsRect().width(),
                  [&metrics](const QString& part) { return metrics.horizontalAdvance(part); });
}

void WholeTextLabel::ShowWhole(const QString& text) {
  if (placedHeight_ < 0) placedHeight_ = height();
  setText(text);
  const int margins = height() - contentsRect().height();
  const int linesHeight =
      static_cast<int>(std::ceil(Lines().size() * QFontMetricsF(font()).lineSpacing())) + margins;
  GrowDownward(*this, std::max(placedHeight_, linesHeight) - height());
}

// One line is drawn as any label draws it; more stand one under the other,
// each aligned as the label is, inside the label's frame.
void WholeTextLabel::paintEvent(QPaintEvent* event) {
  const QStringList lines = Lines();
  if (lines.size() <= 1) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  const int flags = static_cast<int>((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(),
                        lines.join(QLatin1Char('\n')), foregroundRole());
}

void GrowDownward(QWidget& widget, int delta) {
  if (delta == 0) return;
  QWidget* grown = &widget;
  while (true) {
    const int oldBottom = grown->geometry().bottom();
    const int newHeight = grown->height() + delta;
    if (grown->isWindow()) {
      // A dialog of fixed size keeps a fixed size, the new one.
      if (grown->minimumHeight() == grown->maximumHeight()) grown->setFixedHeight(newHeight);
      grown->resize(grown->width(), newHeight);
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

}  // namespace kestrin
