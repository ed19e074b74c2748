#include "platform/NumberEdit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

#include "platform/BoxText.h"

namespace kestrin {

// A context menu over the box leaves it the focus of its window, and so
// being edited.
bool NumberEdit::IsBeingEdited() const { return isActiveWindow() && window()->focusWidget() == this; }

QString NumberEdit::ShownText() const {
  if (IsBeingEdited()) return text();
  return FittedNumberText(text(), fontMetrics(), TextAreaWidth(*this));
}

// A fitted form is drawn where and as the line edit draws a text of its own
// that fits: the panel, then one line at the left of the text area, centred
// in its height.
void NumberEdit::paintEvent(QPaintEvent* event) {
  const QString shown = ShownText();
  if (shown == text()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

  const QRect area = TextArea(*this);
  painter.setClipRect(area);
  const QFontMetrics metrics = fontMetrics();
  const int lineHeight = std::max(metrics.boundingRect(text()).height(), metrics.height());
  const int lineTop = area.y() + (area.height() - lineHeight + 1) / 2;

  QTextLayout layout(shown, font());
  QTextOption option = layout.textOption();
  option.setTextDirection(layoutDirection());
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  painter.setPen(palette().text().color());
  layout.draw(&painter, QPointF(area.x(), lineTop - (qRound(line.ascent()) - metrics.ascent())));
}

}  // namespace kestrin
