#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kestrin {
namespace {

std::optional<QSize> injectedSize;

}  // namespace

QSize ScreenSize() {
  if (injectedSize) return *injectedSize;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().size() : QSize(0, 0);
}

void CentreOnScreen(QWidget& window) {
  const QSize screen = ScreenSize();
  const QSize size = window.frameGeometry().size();
  window.move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

QRect AvailableScreenArea() {
  if (injectedSize) return QRect(QPoint(0, 0), *injectedSize);
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

void KeepOnScreen(QWidget& window) {
  const QRect area = AvailableScreenArea();
  const QRect frame = window.frameGeometry();
  // Right and bottom edges first, so that a frame larger than the area
  // keeps its top left corner, and with it its caption, on screen.
  const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  if (left != frame.left() || top != frame.top()) window.move(left, top);
}

ScreenSizeOverride::ScreenSizeOverride(QSize size) : previous_(injectedSize) { injectedSize = size; }

ScreenSizeOverride::~ScreenSizeOverride() { injectedSize = previous_; }

}  // namespace kestrin

namespace kestrin {

QString GetResolution() {
  const QSize size = kestrin::ScreenSize();
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace kestrin
