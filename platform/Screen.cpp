#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kestrin {
namespace {

std::optional<ScreenAreas> injected;

// The longest logical length whose device pixels fit the screen's. At a
// scale factor that does not divide the screen's pixels Qt reports the
// logical length rounded, which may reach half a pixel beyond the screen
// (1024 pixels at 1.5 are 682.67, reported as 683, and a window 683 wide is
// drawn 1025 pixels wide).
int WholeDevicePixels(int logical, double ratio) {
  const double device = logical * ratio;
  if (device == std::floor(device)) return logical;
  const double fewestPixels = std::ceil((logical - 0.5) * ratio);
  return static_cast<int>(std::floor(fewestPixels / ratio));
}

// The primary screen's areas, or the injected ones.
ScreenAreas Areas() {
  if (injected) return *injected;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {QSize(0, 0), QRect()};
  const QRect area = screen->availableGeometry();
  const double ratio = screen->devicePixelRatio();
  return {screen->geometry().size(), QRect(area.topLeft(), QSize(WholeDevicePixels(area.width(), ratio),
                                                                 WholeDevicePixels(area.height(), ratio)))};
}

}  // namespace

QSize ScreenSize() { return Areas().Whole; }

void CentreOnScreen(QWidget& window) {
  const QSize screen = ScreenSize();
  const QSize size = window.frameGeometry().size();
  // A window larger than the screen keeps its top left corner, and with it
  // its title band, on the available area.
  const QRect area = AvailableScreenArea();
  window.move(std::max(area.left(), (screen.width() - size.width()) / 2),
              std::max(area.top(), (screen.height() - size.height()) / 2));
}

QRect AvailableScreenArea() { return Areas().Available; }

void KeepOnScreen(QWidget& window) {
  const QRect area = AvailableScreenArea();
  const QRect frame = window.frameGeometry();
  // Right and bottom edges first, so that a frame larger than the area
  // keeps its top left corner, and with it its caption, on screen.
  const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  if (left != frame.left() || top != frame.top()) window.move(left, top);
}

ScreenSizeOverride::ScreenSizeOverride(QSize size) : ScreenSizeOverride(size, QRect(QPoint(0, 0), size)) {}

ScreenSizeOverride::ScreenSizeOverride(QSize size, QRect available) : previous_(injected) {
  injected = ScreenAreas{size, available};
}

ScreenSizeOverride::~ScreenSizeOverride() { injected = previous_; }

}  // namespace kestrin

namespace kestrin {

QString GetResolution() {
  const QSize size = kestrin::ScreenSize();
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace kestrin
