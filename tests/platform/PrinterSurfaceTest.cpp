// The printer surface's measures and its current position: Tab(n) columns
// in Arial's average character width as Windows counts it, line heights,
// and a tab to a column already passed.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/PrintTarget.h"
#include "platform/PrinterSurface.h"

namespace kestrin {
namespace {

// Arial's classic average width is 904.46 and its line spacing 2355 of 2048
// units; in twips at 10 point (200 twips to the em):
constexpr double kColumn10pt = 904.463 / 2048 * 200;
constexpr double kLine10pt = 2355.0 / 2048 * 200;

class PrinterSurfaceTest : public testing::Test {
 protected:
  PrinterSurfaceTest()
      : target_(dir_.filePath(QStringLiteral("surface.pdf"))),
        job_(run_, QStringLiteral("surface"), QStringLiteral("surface")) {}
  void SetUp() override { ASSERT_TRUE(job_.Begin()); }
  void TearDown() override { EXPECT_TRUE(job_.Finish()); }

  QTemporaryDir dir_;
  PrintTargetOverride target_;
  PrintRun run_;
  PrintJob job_;
};

TEST_F(PrinterSurfaceTest, MeasuresScaleWithTheFontSize) {
  PrinterSurface printer(job_);
  EXPECT_NEAR(printer.TabColumnWidth(), kColumn10pt, 0.01);
  EXPECT_NEAR(printer.LineHeight(), kLine10pt, 0.01);
  printer.SetFontSize(12);
  EXPECT_NEAR(printer.TabColumnWidth(), kColumn10pt * 1.2, 0.01);
  EXPECT_NEAR(printer.LineHeight(), kLine10pt * 1.2, 0.01);
  // "Arial" and "MS Sans Serif" both stand for Liberation Sans.
  printer.SetFontName(QStringLiteral("MS Sans Serif"));
  EXPECT_NEAR(printer.TabColumnWidth(), kColumn10pt * 1.2, 0.01);
}

TEST_F(PrinterSurfaceTest, PrintTabAndLineEndsMoveTheCurrentPosition) {
  PrinterSurface printer(job_);
  printer.SetCurrentX(500);
  printer.SetCurrentY(1000);
  printer.Print(QStringLiteral("Molar Mass"));
  EXPECT_NEAR(printer.CurrentX(), 500 + printer.TextWidth(QStringLiteral("Molar Mass")), 0.01);
  EXPECT_GT(printer.TextWidth(QStringLiteral("Molar Mass")), 0);
  printer.Tab(39);
  EXPECT_NEAR(printer.CurrentX(), 38 * kColumn10pt, 0.01);
  EXPECT_EQ(printer.CurrentY(), 1000);
  // A column already passed is found on the next line.
  printer.Tab(10);
  EXPECT_NEAR(printer.CurrentX(), 9 * kColumn10pt, 0.01);
  EXPECT_NEAR(printer.CurrentY(), 1000 + kLine10pt, 0.01);
  printer.EndLine();
  EXPECT_EQ(printer.CurrentX(), 0);
  EXPECT_NEAR(printer.CurrentY(), 1000 + 2 * kLine10pt, 0.01);
  ASSERT_TRUE(printer.NewPage());
  EXPECT_EQ(printer.CurrentX(), 0);
  EXPECT_EQ(printer.CurrentY(), 0);
}

}  // namespace
}  // namespace kestrin
