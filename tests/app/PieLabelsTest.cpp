// The pie of the shares of the total amount, on the charts window and on the
// printed chart page, drawn to a PDF for distributions whose small slices lie
// side by side: every share is printed whole, in the results tables' digits,
// and no two texts overlap.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTemporaryDir>

#include "output/ChartBuilder.h"
#include "platform/PrintTarget.h"
#include "platform/PrinterSurface.h"
#include "platform/ProgramFolder.h"
#include "report/ChartsPrintPage.h"
#include "results/ChartsWindow.h"
#include "support/ReportPdf.h"
#include "support/StateFromJson.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

struct Distribution {
  const char* name;
  double air, water, soil, sediment;
  // The legend entries as the tables would show the shares.
  const char* entries[4];
};

const Distribution kDistributions[] = {
    {"OneSliceNearlyAll",
     99.9991,
     0.0005,
     0.0003,
     0.0001,
     {"Air: 100.0 %", "Water: 5.00E-04 %", "Soil: 3.00E-04 %", "Sediment: 1.00E-04 %"}},
    {"TwoTinyNeighbours",
     8.42,
     0.222,
     91.3,
     0.058,
     {"Air: 8.42 %", "Water: 0.222 %", "Soil: 91.3 %", "Sediment: 0.0580 %"}},
    // 0.5625 is exact in binary: its tie rounds to even, as printf does.
    {"FourUnderOnePercent",
     0.5625,
     0.25,
     0.125,
     0.0625,
     {"Air: 0.562 %", "Water: 0.250 %", "Soil: 0.125 %", "Sediment: 0.0625 %"}},
    {"NothingInTheSystem", 0, 0, 0, 0, {"Air: 0 %", "Water: 0 %", "Soil: 0 %", "Sediment: 0 %"}},
};

void PrintTo(const Distribution& d, std::ostream* os) { *os << d.name; }

class PieLabels : public testing::TestWithParam<Distribution> {
 protected:
  PieLabels() : folder_(KESTRIN_SOURCE_DIR) {
    context_.State = LoadReportState("example-hcb");
    const Distribution& d = GetParam();
    auto& pct = context_.State.FugConcAmount.Amount_pct;
    pct[1] = d.air;
    pct[2] = d.water;
    pct[3] = d.soil;
    pct[4] = d.sediment;
  }

  // The window or page drawn to a PDF: its words, and its picture.
  std::vector<PdfWord> Draw(QWidget& window) {
    pdf_ = dir_.filePath(QStringLiteral("pie-%1.pdf").arg(++jobs_));
    PrintTargetOverride target(pdf_);
    PrintRun run;
    PrintJob job(run, QStringLiteral("pie"), QStringLiteral("pie"));
    EXPECT_TRUE(job.Begin());
    PrinterSurface(job).PrintWidget(window, 0, 0);
    EXPECT_TRUE(job.Finish());
    const auto pages = ReadPdfWords(pdf_);
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? std::vector<PdfWord>{} : pages[0];
  }

  void ExpectEveryShareWholeAndClear(const std::vector<PdfWord>& words) {
    const QImage picture = DrawPdfPage(pdf_, 1);
    ASSERT_FALSE(picture.isNull());
    for (std::size_t i = 0; i < words.size(); ++i)
      for (std::size_t j = i + 1; j < words.size(); ++j)
        EXPECT_FALSE(words[i].Box().intersects(words[j].Box()))
            << words[i].Text.toStdString() << " / " << words[j].Text.toStdString();
    QStringList texts;
    for (const PdfWord& word : words) texts << word.Text;
    const QString all = texts.join(QLatin1Char(' '));
    for (const char* entry : GetParam().entries) {
      EXPECT_TRUE(all.contains(QString::fromUtf8(entry))) << entry;
      const QString first = QString::fromUtf8(entry).section(QLatin1Char(' '), 1, 1);
      for (const PdfWord& word : words)
        if (word.Text == first) {
          EXPECT_TRUE(Inked(picture, word.Box())) << entry;
        }
    }
  }

  // Whether the picture holds dark pixels inside the box.
  static bool Inked(const QImage& picture, const QRectF& box) {
    const QRect pixels = box.toAlignedRect() & picture.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
      for (int x = pixels.left(); x <= pixels.right(); ++x)
        if (qGray(picture.pixel(x, y)) < 160) return true;
    return false;
  }

  QTemporaryDir dir_;
  ProgramFolderOverride folder_;
  WindowContext context_;
  QString pdf_;
  int jobs_ = 0;
};

TEST_P(PieLabels, TheLegendCarriesEveryShare) {
  QStringList expected;
  for (const char* entry : GetParam().entries) expected << QString::fromUtf8(entry);
  EXPECT_EQ(PieLegendEntries(context_.State), expected);
}

TEST_P(PieLabels, TheChartsWindowShowsEveryShareClearOfTheOthers) {
  ChartsWindow window(context_);
  Child<QRadioButton>(window, "chartOption3")->setChecked(true);
  ExpectEveryShareWholeAndClear(Draw(window));
}

TEST_P(PieLabels, TheChartPageShowsEveryShareClearOfTheOthers) {
  ChartsPrintPage page(context_, DateStamp::Printed);
  ExpectEveryShareWholeAndClear(Draw(page));
}

INSTANTIATE_TEST_SUITE_P(Distributions, PieLabels, testing::ValuesIn(kDistributions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrin::test
