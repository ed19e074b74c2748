#pragma once
// The colour a widget is drawn in, read from its image: a text view's page
// beside its first line, and the inside of an entry field (the palette's
// Base colour of every box that takes typing).

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include "platform/Controls.h"

namespace kestrin::test {

// The pixel at the top-right corner of what the widget draws, above the
// first line of text and beside it.
inline QColor DrawnCornerColour(QWidget& widget) {
  const QImage drawn = widget.grab().toImage();
  return drawn.pixelColor(drawn.width() - 3, 1);
}

// The inside of an entry field as drawn, right of its (empty) text.
inline QColor DrawnEntryFieldColour() {
  QWidget window;
  QLineEdit* field = AddEntryBox(window, QStringLiteral("entryField"), 0, 0);
  window.show();
  const QImage drawn = field->grab().toImage();
  return drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
}

}  // namespace kestrin::test
