/*
 * Paints a push button in two passes: the style draws the control without a caption, then the
 * caption goes over it, word-wrapped and centred.
 */
#include "platform/CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kestrin {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void CommandButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // Cleared in the option alone, or the style would draw the caption on one line beneath the
  // wrapped one.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);

  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette,
                       isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace kestrin
