/*
 * Converts twips to whole pixels for Qt, each number rounded by itself: 100 becomes 7.
 */
#include "platform/Twips.h"

#include <QWidget>

namespace kestrin {

void PlaceTwips(QWidget& widget, int left, int top, int width, int height) {
  widget.setGeometry(TwipsRect(left, top, width, height));
}

void MoveTwips(QWidget& widget, TwipsPoint place) { widget.move(Twips(place.Left), Twips(place.Top)); }

}  // namespace kestrin
