#pragma once
// Places and sizes are written in twips (15 to the pixel) and colours as
// &HBBGGRR values, the units the window layouts are designed in.

#include <QColor>
#include <QRect>
#include <cstdint>

class QWidget;

namespace kestrin {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel.
constexpr int Twips(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A rectangle given as left, top, width, height in twips.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// A widget's top left corner in twips.
struct TwipsPoint {
  int Left;
  int Top;
};

// Places a widget at left, top with width, height, all in twips, relative
// to its parent.
void PlaceTwips(QWidget& widget, int left, int top, int width, int height);
// Moves a widget's top left corner to a place in twips, keeping its size.
void MoveTwips(QWidget& widget, TwipsPoint place);

// A colour written as &HBBGGRR: blue in the high byte, red in the low one.
inline QColor VbColor(std::uint32_t bbggrr) {
  return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                static_cast<int>((bbggrr >> 16) & 0xFF));
}

inline constexpr std::uint32_t kTitleBandColor = 0x404000;
inline constexpr std::uint32_t kGreyBandColor = 0x808080;
inline constexpr std::uint32_t kErrorBackColor = 0xC0C000;

}  // namespace kestrin
