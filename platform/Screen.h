#pragma once
// The size of the desktop in pixels, by which windows are centred and the
// main window places its frames. Tests set a size of their own.

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace kestrin {

// The desktop size: the primary screen's full geometry, or the size that a
// ScreenSizeOverride has set.
QSize ScreenSize();

// Centres a window on the desktop: left = (screen width - window width) / 2,
// top likewise, but never left of or above the available area.
void CentreOnScreen(QWidget& window);

// The part of the desktop that windows may take: the primary screen's
// available geometry (the desktop less its task bars and panels) in whole
// device pixels, or the area that a ScreenSizeOverride has set.
QRect AvailableScreenArea();

// Moves a window by the least that puts its frame inside the available
// area, as far as the frame fits there; a window inside it stays put.
void KeepOnScreen(QWidget& window);

// A desktop: its whole size, and the part of it that windows may take.
struct ScreenAreas {
  QSize Whole;
  QRect Available;
};

// While one exists, ScreenSize() reports the given size, and
// AvailableScreenArea() the available area given (all of it by default).
class ScreenSizeOverride {
 public:
  explicit ScreenSizeOverride(QSize size);
  ScreenSizeOverride(QSize size, QRect available);
  ~ScreenSizeOverride();
  ScreenSizeOverride(const ScreenSizeOverride&) = delete;
  ScreenSizeOverride& operator=(const ScreenSizeOverride&) = delete;

 private:
  std::optional<ScreenAreas> previous_;
};

}  // namespace kestrin

namespace kestrin {

// The desktop size as text: width, a small "x", height ("1024x768").
QString GetResolution();

}  // namespace kestrin
