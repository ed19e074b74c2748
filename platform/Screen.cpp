#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

ScreenSizeOverride::ScreenSizeOverride(QSize size) : previous_(injectedSize) { injectedSize = size; }

ScreenSizeOverride::~ScreenSizeOverride() { injectedSize = previous_; }

}  // namespace kestrin

namespace kestrin {

QString GetResolution() {
  const QSize size = kestrin::ScreenSize();
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace kestrin
