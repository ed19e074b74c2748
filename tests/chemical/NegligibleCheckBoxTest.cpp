// The "Negligible" check box: drawn pixel by pixel, toggled only by a
// person's click, which alone emits clicked().

#include "chemical/NegligibleCheckBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "platform/Twips.h"

namespace kestrin {
namespace {

// The ticked three-dimensional box as drawn: G &H808080, W white, K black,
// P &HD0D0D0, F the fill (the palette's Base), T the tick (its Text), . the surface.
constexpr const char* kTickedBox[13] = {"GGGGGGGGGGGGW", "GKKKKKKKKKKPW", "GKFFFFFFFFFPW", "GKFFFFFFFTFPW",
                                        "GKFFFFFFTTFPW", "GKFTFFFTTTFPW", "GKFTTFTTTFFPW", "GKFTTTTTFFFPW",
                                        "GKFFTTTFFFFPW", "GKFFFTFFFFFPW", "GKFFFFFFFFFPW", "GKPPPPPPPPPPW",
                                        "GWWWWWWWWWWWW"};

QImage Painted(NegligibleCheckBox& box) { return box.grab().toImage(); }

// The colour each letter of the map stands for.
QColor Expected(char letter, const NegligibleCheckBox& box, const QColor& surface) {
  switch (letter) {
    case 'G':
      return VbColor(0x808080);
    case 'W':
      return VbColor(0xFFFFFF);
    case 'K':
      return Qt::black;
    case 'P':
      return VbColor(0xD0D0D0);
    case 'F':
      return box.palette().color(QPalette::Active, QPalette::Base);
    case 'T':
      return box.palette().color(QPalette::Active, QPalette::Text);
    default:
      return surface;
  }
}

// The box painted on a screen of the given device pixel ratio: scale device
// pixels for each pixel of the 17 x 17 surface.
QImage PaintedAtScale(NegligibleCheckBox& box, int scale) {
  QImage image(box.size() * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::magenta);
  box.render(&image);
  return image;
}

// Compares the painted image with the map, where mapped() gives the letter of
// each pixel of the 17 x 17 surface: each is a solid block of scale x scale
// device pixels.
template <typename Map>
void ExpectPixelsOf(const QImage& image, const NegligibleCheckBox& box, Map mapped, int scale = 1) {
  ASSERT_EQ(image.size(), QSize(17, 17) * scale);
  const QColor surface = box.palette().color(QPalette::Active, QPalette::Button);
  for (int y = 0; y < 17 * scale; ++y) {
    for (int x = 0; x < 17 * scale; ++x) {
      const char letter = mapped(x / scale, y / scale);
      EXPECT_EQ(image.pixelColor(x, y).rgb(), Expected(letter, box, surface).rgb())
          << "device pixel (" << x << "," << y << ") should be " << letter;
    }
  }
}

template <typename Map>
void ExpectPixels(NegligibleCheckBox& box, Map mapped) {
  ExpectPixelsOf(Painted(box), box, mapped);
}

char InTickedBox(int x, int y) { return x < 13 && y < 13 ? kTickedBox[y][x] : '.'; }
char InUntickedBox(int x, int y) { return InTickedBox(x, y) == 'T' ? 'F' : InTickedBox(x, y); }
// Flat: a black outline around the fill.
char InFlatBox(int x, int y) {
  const char letter = InTickedBox(x, y);
  if (letter == 'G' || letter == 'W') return 'K';
  if (x >= 1 && x <= 11 && y >= 1 && y <= 11 && letter != 'F' && letter != 'T') return '.';
  return letter;
}

TEST(NegligibleCheckBox, DrawsTheThreeDimensionalBoxAndTheTickPixelByPixel) {
  NegligibleCheckBox box;
  box.setChecked(true);
  ExpectPixels(box, InTickedBox);

  box.setChecked(false);
  ExpectPixels(box, InUntickedBox);
}

// On a screen of two or three device pixels to the pixel the box is the same
// pattern, each pixel a solid block: the tick and the frame have no gaps, so
// that a ticked box stands apart from an unticked one.
TEST(NegligibleCheckBox, IsTheSamePatternInSolidBlocksAtEveryScale) {
  NegligibleCheckBox box;
  for (const int scale : {2, 3}) {
    SCOPED_TRACE(scale);
    box.setChecked(true);
    ExpectPixelsOf(PaintedAtScale(box, scale), box, InTickedBox, scale);
    box.setChecked(false);
    ExpectPixelsOf(PaintedAtScale(box, scale), box, InUntickedBox, scale);
    box.setShape(NegligibleCheckBox::Shape::Flat);
    box.setChecked(true);
    ExpectPixelsOf(PaintedAtScale(box, scale), box, InFlatBox, scale);
    box.setShape(NegligibleCheckBox::Shape::Sunken);
  }
}

// As the screen draws it: the test program runs this once more with
// QT_SCALE_FACTOR=2 (chemical_tests.scaled), where each pixel of the pattern
// is a block of two by two device pixels.
TEST(NegligibleCheckBox, OnTheScreenEachPixelIsABlockOfDevicePixels) {
  NegligibleCheckBox box;
  box.show();
  const int scale = qRound(box.devicePixelRatioF());
  box.setChecked(true);
  ExpectPixelsOf(Painted(box), box, InTickedBox, scale);
  box.setChecked(false);
  ExpectPixelsOf(Painted(box), box, InUntickedBox, scale);
}

TEST(NegligibleCheckBox, ShapeAndColoursChangeOnlyWhatTheyDraw) {
  NegligibleCheckBox box;
  box.setChecked(true);
  QPalette colours = box.palette();
  colours.setColor(QPalette::Base, QColor(10, 20, 30));
  colours.setColor(QPalette::Text, QColor(200, 0, 0));
  box.setPalette(colours);
  ExpectPixels(box, InTickedBox);

  box.setShape(NegligibleCheckBox::Shape::Flat);
  ExpectPixels(box, InFlatBox);

  box.setShape(NegligibleCheckBox::Shape::NoFrame);  // no box at all, the tick still drawn
  ExpectPixels(box, [](int x, int y) { return InTickedBox(x, y) == 'T' ? 'T' : '.'; });
}

TEST(NegligibleCheckBox, OnlyAClickTogglesAndEmitsClicked) {
  NegligibleCheckBox box;
  box.show();
  QSignalSpy clicks(&box, &NegligibleCheckBox::clicked);

  box.setChecked(true);
  EXPECT_EQ(clicks.count(), 0);

  QTest::mouseClick(&box, Qt::LeftButton);
  EXPECT_FALSE(box.isChecked());
  QTest::mouseClick(&box, Qt::LeftButton);
  EXPECT_TRUE(box.isChecked());
  ASSERT_EQ(clicks.count(), 2);
  EXPECT_EQ(clicks[0][0].toBool(), false);
  EXPECT_EQ(clicks[1][0].toBool(), true);

  QTest::keyClick(&box, Qt::Key_Space);  // no keyboard handling
  EXPECT_TRUE(box.isChecked());

  box.setEnabled(false);
  QTest::mouseClick(&box, Qt::LeftButton);
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(clicks.count(), 2);
  ExpectPixels(box, InTickedBox);  // a disabled box looks the same
}

TEST(NegligibleCheckBox, WithoutACaptionNoFocusRectangleIsDrawn) {
  NegligibleCheckBox box;
  box.resize(80, 17);
  box.show();
  box.setFocus();
  const QColor surface = box.palette().color(QPalette::Active, QPalette::Button);
  const QImage image = Painted(box);
  for (int x = 13; x < 80; ++x) EXPECT_EQ(image.pixelColor(x, 0).rgb(), surface.rgb()) << x;

  box.setText(QStringLiteral("Negligible"));
  const QImage withCaption = Painted(box);
  EXPECT_EQ(withCaption.pixelColor(16, 0).rgb(),
            box.palette().color(QPalette::Active, QPalette::Base).rgb());  // solid without the focus
}

}  // namespace
}  // namespace kestrin
