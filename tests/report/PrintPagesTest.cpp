// The printed diagram page and chart page: their texts, and what reaches the
// paper when they are printed.

#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "output/ChartBuilder.h"
#include "platform/PrintTarget.h"
#include "platform/PrinterSurface.h"
#include "platform/ProgramFolder.h"
#include "report/ChartsPrintPage.h"
#include "report/DiagramPrintPage.h"
#include "support/ReportPdf.h"
#include "support/StateFromJson.h"
#include "support/WholeTextChecks.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

class PrintPages : public testing::Test {
 protected:
  PrintPages() : folder_(KESTRIN_SOURCE_DIR) { context_.State = LoadReportState("type2-comments"); }

  std::vector<PdfPage> PrintPage(QWidget& page) {
    const QString pdf = dir_.filePath(QStringLiteral("page-%1.pdf").arg(++jobs_));
    lastPdf_ = pdf;
    PrintTargetOverride target(pdf);
    PrintRun run;
    PrintJob job(run, QStringLiteral("page"), QStringLiteral("page"));
    EXPECT_TRUE(job.Begin());
    PrinterSurface(job).PrintWidget(page, 0, 0);
    EXPECT_TRUE(job.Finish());
    return ReadPdf(pdf);
  }

  QTemporaryDir dir_;
  ProgramFolderOverride folder_;
  WindowContext context_;
  int jobs_ = 0;
  QString lastPdf_;
};

// Whether the page's image holds dark pixels inside the item's box.
bool Inked(const QImage& page, const PdfItem& item) {
  const QRect box = QRectF(item.Left, item.Top, item.Width, item.Height).toAlignedRect() & page.rect();
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (qGray(page.pixel(x, y)) < 160) return true;
  return false;
}

TEST_F(PrintPages, TheDiagramPageCarriesTheIdentificationAndItsOwnTotalsBlock) {
  DiagramPrintPage page(context_, DateStamp::Printed);
  EXPECT_TRUE(page.HasPicture());
  EXPECT_EQ(Child<QLabel>(page, "chemicalInEnvironmentLabel")->text(),
            "Phenol, 2°C µ-grade  in  Lake, 5 km²");
  EXPECT_EQ(Child<QLabel>(page, "programNameLabel")->text(), "Kestrin");
  EXPECT_EQ(Child<QLabel>(page, "versionLabel")->text(), "Version 2.80.1");
  // Both wrap within their boxes; the comment fills its three lines.
  EXPECT_EQ(Child<QLabel>(page, "simulationIdLabel")->text(), "Simulation Identifier:\nPhenol, run 2");
  EXPECT_EQ(Child<QLabel>(page, "commentsLabel")->text(),
            "Additional\nInformation:  Inflows\nat 25 °C, 5 µg/L;…");
  const QLabel* date = Child<QLabel>(page, "dateLabel");
  EXPECT_FALSE(date->isHidden());
  EXPECT_TRUE(
      QRegularExpression(R"(^Date: \d{4}-\d\d-\d\d,  Time: \d\d:\d\d:\d\d$)").match(date->text()).hasMatch())
      << date->text().toStdString();
  EXPECT_EQ(Child<QLabel>(page, "residenceTimeLabel")->text(),
            "Residence Time\n      Total = 416 h\n      Reaction = 570 h\n      Advection = 1538 h\n"
            "Total Emissions = 265 kg/h\nTotal Mass = 1.15E+05 kg\n      All emission, transfer, and\n"
            "loss rates have units of kg/h.");
  EXPECT_EQ(Child<QLabel>(page, "amountLabel1")->text(), "70355 kg\n (61.4 %)\nFug. = 3.74 µPa");
  EXPECT_EQ(Child<QLabel>(page, "concentrationLabel2")->text(), "Conc = 2.64 ng/g solids");
  EXPECT_EQ(Child<QLabel>(page, "emissionLabel3")->text(), "5.00");
  EXPECT_EQ(Child<QLabel>(page, "sedimentReactionLabel")->text(), "0.715");

  const auto pages = PrintPage(page);
  ASSERT_EQ(pages.size(), 1u);
  const QString text = pages[0].PlainText();
  for (const char* expected : {"Simulation Identifier:", "Additional", "Residence Time", "Total = 416 h",
                               "loss rates have units of kg/h.", "70355 kg", "Conc = 352 ng/L", "Date: "})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(PrintPages, TheDiagramPageLeavesOutEmptyCommentsAndAnUntickedDate) {
  context_.State.Sim.SimComments.clear();
  context_.State.Sim.SimID.clear();
  DiagramPrintPage page(context_, DateStamp::Omitted);
  EXPECT_EQ(Child<QLabel>(page, "simulationIdLabel")->text(), "Simulation Identifier:  ");
  EXPECT_EQ(Child<QLabel>(page, "commentsLabel")->text(), "");
  EXPECT_TRUE(Child<QLabel>(page, "dateLabel")->isHidden());
  const auto pages = PrintPage(page);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_FALSE(pages[0].PlainText().contains("Additional"));
  EXPECT_FALSE(pages[0].PlainText().contains("Date:"));
}

TEST_F(PrintPages, TheChartPageDrawsTheFourChartsAtOnce) {
  ChartsPrintPage page(context_, DateStamp::Printed);
  EXPECT_EQ(Child<QLabel>(page, "programNameLabel")->text(), "Kestrin");
  EXPECT_EQ(Child<QLabel>(page, "versionLabel")->text(), "Version 2.80.1");
  EXPECT_EQ(Child<QLabel>(page, "simulationIdLabel")->text(), "Simulation Identifier:  Phenol, run 2");
  EXPECT_EQ(Child<QLabel>(page, "commentsLabel")->text(),
            "Additional Information:  Inflows at 25 °C, 5 µg/L; check");
  EXPECT_EQ(Child<QLabel>(page, "chemicalInEnvironmentLabel")->text(),
            "Phenol, 2°C µ-grade  in  Lake, 5 km²");
  EXPECT_FALSE(Child<QLabel>(page, "dateLabel")->isHidden());

  const ChartOption options[] = {ChartOption::Fugacity, ChartOption::Concentration, ChartOption::Amount};
  const char* const titles[] = {"Fugacity (Pa)", "Concentration (g/m³)", "Amount (kg)"};
  const char* const charts[] = {"fugacityChart", "concentrationChart", "amountChart"};
  for (std::size_t i = 0; i < 3; ++i) {
    QChart* chart = Child<QChartView>(page, charts[i])->chart();
    EXPECT_EQ(chart->title(), QString::fromUtf8(titles[i]));
    EXPECT_FALSE(chart->legend()->isVisible());
    auto* bars = qobject_cast<QBarSeries*>(chart->series().value(0));
    ASSERT_NE(bars, nullptr);
    const auto values = ChartValues(options[i], context_.State);
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(bars->barSets().value(0)->at(c), values[static_cast<std::size_t>(c)]);
  }
  QChart* pie = Child<QChartView>(page, "relativeAmountChart")->chart();
  EXPECT_EQ(pie->title(), "Relative Amount (%)");
  EXPECT_TRUE(pie->legend()->isVisible());
  auto* slices = qobject_cast<QPieSeries*>(pie->series().value(0));
  ASSERT_NE(slices, nullptr);
  EXPECT_EQ(slices->count(), 4);

  const auto pages = PrintPage(page);
  ASSERT_EQ(pages.size(), 1u);
  const QString text = pages[0].PlainText();
  for (const char* expected :
       {"Kestrin", "Version 2.80.1", "Simulation Identifier:  Phenol, run 2",
        "Additional Information:  Inflows at 25 °C, 5 µg/L; check", "Date: ", "Fugacity (Pa)",
        "Concentration (g/m³)", "Amount (kg)", "Relative Amount (%)", "Air", "Water", "Soil", "Sediment"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// Each compartment's name stands under its bar in the three bar charts and
// begins its entry in the pie's legend, and each one is seen on the paper,
// not only held in the PDF's text.
TEST_F(PrintPages, TheChartPageShowsEveryCategoryAndLegendName) {
  ChartsPrintPage page(context_, DateStamp::Printed);
  const auto pages = PrintPage(page);
  ASSERT_EQ(pages.size(), 1u);
  const QImage image = DrawPdfPage(lastPdf_, 1);
  ASSERT_FALSE(image.isNull());
  for (const char* name : {"Air", "Water", "Soil", "Sediment"}) {
    int shown = 0, placed = 0;
    for (const PdfItem& item : pages[0].Items) {
      if (item.Plain != QLatin1String(name) && !item.Plain.startsWith(QLatin1String(name) + ':')) continue;
      ++placed;
      if (Inked(image, item)) ++shown;
    }
    EXPECT_EQ(placed, 4) << name;
    EXPECT_EQ(shown, 4) << name;
  }
}

TEST_F(PrintPages, TheChartPageLeavesOutEmptyCommentsAndAnUntickedDate) {
  context_.State.Sim.SimComments.clear();
  ChartsPrintPage page(context_, DateStamp::Omitted);
  EXPECT_EQ(Child<QLabel>(page, "commentsLabel")->text(), "");
  EXPECT_TRUE(Child<QLabel>(page, "dateLabel")->isHidden());
  const auto pages = PrintPage(page);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_FALSE(pages[0].PlainText().contains("Additional"));
  EXPECT_FALSE(pages[0].PlainText().contains("Date:"));
}

// The identifier and comment lines of a printed page, which wrap.
std::array<QLabel*, 2> HeadingLabels(const QWidget& page) {
  return {Child<QLabel>(page, "simulationIdLabel"), Child<QLabel>(page, "commentsLabel")};
}

// Whether every line of the label's text fits within its box.
bool FitsItsBox(const QLabel& label) {
  const QFontMetricsF metrics(label.font());
  const QStringList lines = label.text().split(QLatin1Char('\n'));
  if (lines.size() * metrics.lineSpacing() > label.height() + 1) return false;
  for (const QString& line : lines)
    if (metrics.horizontalAdvance(line) > label.contentsRect().width()) return false;
  return true;
}

QString Unwrapped(const QLabel& label) { return label.text().replace(QLatin1Char('\n'), QLatin1Char(' ')); }

// Long names stand whole on the diagram and chart pages: the heading wraps
// them at blanks into the lines they need, all of them drawn (none scrolled
// away or cut), what lies below it moves down by as much, and every word of
// both is printed inside the page. Names that fit keep the heading's one
// line and the page its layout.
TEST_F(PrintPages, BothPagesShowLongNamesWholeAndMoveTheirContentDown) {
  // The heading's lines, each fitting its width, all within its height.
  using HeadingLines = std::function<std::optional<QStringList>(const QWidget&)>;
  const HeadingLines wholeTextLines = [](const QWidget& page) -> std::optional<QStringList> {
    const WholeTextLabel& heading = WholeTextChild(page, "chemicalInEnvironmentLabel");
    if (!ShowsWholeText(heading, heading.text())) return std::nullopt;
    if (heading.Lines().size() * QFontMetricsF(heading.font()).lineSpacing() > heading.height() + 1)
      return std::nullopt;
    return heading.Lines();
  };
  const HeadingLines labelLines = [](const QWidget& page) -> std::optional<QStringList> {
    const QLabel& heading = *Child<QLabel>(page, "chemicalInEnvironmentLabel");
    if (!FitsItsBox(heading)) return std::nullopt;
    return heading.text().split('\n');
  };
  struct Page {
    const char* label;
    std::function<std::unique_ptr<QWidget>(WindowContext&)> make;
    HeadingLines lines;
    const char* below;  // a widget under the heading
  };
  const Page kinds[] = {
      {"diagram", [](WindowContext& c) { return std::make_unique<DiagramPrintPage>(c, DateStamp::Printed); },
       wholeTextLines, "amountLabel0"},
      {"charts", [](WindowContext& c) { return std::make_unique<ChartsPrintPage>(c, DateStamp::Printed); },
       labelLines, "fugacityChart"},
  };
  for (const Page& kind : kinds) {
    for (const int length : {119, 300, 1000}) {
      SCOPED_TRACE(std::string(kind.label) + " " + std::to_string(length));
      const QString chemical = LongName(length);
      const QString environment = LongName(127).replace(0, 3, QStringLiteral("Env"));
      const auto shortPage = kind.make(context_);
      const std::optional<QStringList> shortLines = kind.lines(*shortPage);
      ASSERT_TRUE(shortLines);
      EXPECT_EQ(shortLines->size(), 1);

      WindowContext longNames = context_;
      longNames.State.Sim.CurrentChemName = chemical.toStdString();
      longNames.State.Sim.CurrentEnvName = environment.toStdString();
      const auto page = kind.make(longNames);
      const std::optional<QStringList> lines = kind.lines(*page);
      ASSERT_TRUE(lines);
      EXPECT_GT(lines->size(), 1);
      EXPECT_EQ(lines->join(' ').simplified(),
                (chemical + QStringLiteral(" in ") + environment).simplified());
      const QWidget& heading = *Child<QWidget>(*page, "chemicalInEnvironmentLabel");
      const int grown = heading.height() - Child<QWidget>(*shortPage, "chemicalInEnvironmentLabel")->height();
      EXPECT_GT(grown, 0);
      EXPECT_EQ(Child<QWidget>(*page, kind.below)->y(), Child<QWidget>(*shortPage, kind.below)->y() + grown);
      EXPECT_EQ(page->height(), shortPage->height() + grown);

      const auto pages = PrintPage(*page);
      ASSERT_EQ(pages.size(), 1u);
      const auto words = ReadPdfWords(lastPdf_);
      ASSERT_EQ(words.size(), 1u);
      QStringList printed;
      for (const PdfWord& word : words[0]) {
        EXPECT_GE(word.Left, 0);
        EXPECT_LE(word.Right, pages[0].Width) << word.Text.toStdString();
        EXPECT_LE(word.Bottom, pages[0].Height) << word.Text.toStdString();
        printed << word.Text;
      }
      EXPECT_TRUE(printed.join(' ').contains((chemical + QStringLiteral(" in ") + environment).simplified()));
    }
  }
}

const char* const kLongIdentifier =
    "Lake Vrelle, sediment cores 3 to 7 of the survey of 16 December 2026, "
    "second run with the corrected half-lives and new inflow rates (B)";
const char* const kLongComment =
    "Core samples taken after the spring flood\nSecond series\nThird series with the longer extraction";

// On the diagram page a long identifier and comment wrap within their boxes
// and are cut with "…" where a box is full.
TEST_F(PrintPages, TheDiagramPageWrapsALongIdentifierWithinItsBox) {
  context_.State.Sim.SimID = kLongIdentifier;
  context_.State.Sim.SimComments = kLongComment;
  DiagramPrintPage page(context_, DateStamp::Printed);
  for (const QLabel* label : HeadingLabels(page)) {
    EXPECT_TRUE(FitsItsBox(*label)) << label->text().toStdString();
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
  }
  const QString shown = Unwrapped(*Child<QLabel>(page, "simulationIdLabel")).chopped(1).simplified();
  EXPECT_TRUE((QStringLiteral("Simulation Identifier:  ") + kLongIdentifier).simplified().startsWith(shown));
}

// On the chart page they wrap within the page's width, the lines below
// moving down to make room, and the whole identifier and comment are shown.
TEST_F(PrintPages, TheChartPageWrapsALongIdentifierAndMakesRoomForIt) {
  context_.State.Sim.SimID = kLongIdentifier;
  context_.State.Sim.SimComments = kLongComment;
  ChartsPrintPage page(context_, DateStamp::Printed);
  for (const QLabel* label : HeadingLabels(page))
    EXPECT_TRUE(FitsItsBox(*label)) << label->text().toStdString();
  EXPECT_EQ(Unwrapped(*Child<QLabel>(page, "simulationIdLabel")),
            QStringLiteral("Simulation Identifier:  ") + kLongIdentifier);
  EXPECT_EQ(Unwrapped(*Child<QLabel>(page, "commentsLabel")),
            QStringLiteral("Additional Information:  ") + QString::fromUtf8(kLongComment).replace('\n', ' '));
  // Each text stands below the one before, the charts below them all, on
  // the grown page.
  const QWidget* order[] = {Child<QLabel>(page, "simulationIdLabel"), Child<QLabel>(page, "commentsLabel"),
                            Child<QLabel>(page, "dateLabel"),
                            Child<QLabel>(page, "chemicalInEnvironmentLabel"),
                            Child<QChartView>(page, "fugacityChart")};
  for (std::size_t i = 1; i < std::size(order); ++i)
    EXPECT_GE(order[i]->y(), order[i - 1]->geometry().bottom() - 1) << order[i]->objectName().toStdString();
  EXPECT_LE(Child<QChartView>(page, "relativeAmountChart")->geometry().bottom(), page.height());

  const auto pages = PrintPage(page);
  ASSERT_EQ(pages.size(), 1u);
  for (const PdfItem& item : pages[0].Items) {
    EXPECT_LE(item.Right(), (8.5 - 0.25) * 72) << item.Plain.toStdString();
    EXPECT_LE(item.Bottom(), (11.0 - 0.25) * 72) << item.Plain.toStdString();
  }
}

// The chart page shows an identifier and comments whole as long as the page
// stays within Letter's printable height; beyond, they are cut with "…",
// each after at least its first lines, and the page stays within it.
TEST_F(PrintPages, TheChartPageShowsLongTextsWholeWhereItHasRoom) {
  constexpr int kLetterPrintableHeightTwips = 15120;
  struct Case {
    int identifier, comments;
    bool whole;
  };
  for (const Case& c : {Case{700, 900, true}, Case{20000, 20000, false}}) {
    SCOPED_TRACE(c.identifier);
    const QString identifier = LongName(c.identifier);
    const QString comments = LongName(c.comments);
    context_.State.Sim.SimID = identifier.toStdString();
    context_.State.Sim.SimComments = comments.toStdString();
    ChartsPrintPage page(context_, DateStamp::Printed);
    EXPECT_LE(page.height(), kLetterPrintableHeightTwips / 15);
    for (const QLabel* label : HeadingLabels(page)) {
      EXPECT_TRUE(FitsItsBox(*label)) << label->text().toStdString();
      EXPECT_EQ(label->text().endsWith(QChar(0x2026)), !c.whole);
      EXPECT_GE(label->text().count('\n'), 2);
    }
    if (c.whole) {
      EXPECT_EQ(Unwrapped(*Child<QLabel>(page, "simulationIdLabel")).simplified(),
                (QStringLiteral("Simulation Identifier:  ") + identifier).simplified());
      EXPECT_EQ(Unwrapped(*Child<QLabel>(page, "commentsLabel")).simplified(),
                (QStringLiteral("Additional Information:  ") + comments).simplified());
    }
  }
}

// The words that a page may print: those of its labels, of its charts'
// titles, categories and legends, of the diagram's picture, and numbers (the
// value axes).
bool PrintedWord(const QString& word, const QSet<QString>& words) {
  static const QRegularExpression number(QStringLiteral(R"(^-?\d*\.?\d+(E[+-]\d+)?$)"));
  return words.contains(word) || number.match(word).hasMatch();
}

QSet<QString> PageWords(const QWidget& page) {
  QStringList texts = {
      QStringLiteral("AIR WATER SOIL SEDIMENT Processes Emission Advection Transfer Reaction")};
  for (const QLabel* label : page.findChildren<QLabel*>()) texts << label->text();
  for (const QChartView* view : page.findChildren<QChartView*>()) {
    texts << view->chart()->title();
    for (const QLegendMarker* marker : view->chart()->legend()->markers()) texts << marker->label();
  }
  texts << ChartCompartments();
  QSet<QString> words;
  for (const QString& text : texts)
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      words.insert(word);
  return words;
}

// Read back with word boxes, no two texts of the diagram or chart page touch:
// each word is one the page printed (two touching texts come back as one
// word), and no two words overlap. With long texts and the widest numbers.
TEST_F(PrintPages, NoTwoTextsOfTheDiagramOrChartPageTouch) {
  for (const bool wide : {false, true}) {
    if (wide) context_.State = WideNumbersState("type2-comments", 123456.0);
    context_.State.Sim.SimID = kLongIdentifier;
    context_.State.Sim.SimComments = kLongComment;
    DiagramPrintPage diagram(context_, DateStamp::Printed);
    ChartsPrintPage charts(context_, DateStamp::Printed);
    for (QWidget* page : {static_cast<QWidget*>(&diagram), static_cast<QWidget*>(&charts)}) {
      const std::string where = page->objectName().toStdString() + (wide ? " wide" : "");
      PrintPage(*page);
      const auto pages = ReadPdfWords(lastPdf_);
      ASSERT_EQ(pages.size(), 1u) << where;
      const QSet<QString> words = PageWords(*page);
      for (std::size_t i = 0; i < pages[0].size(); ++i) {
        const PdfWord& word = pages[0][i];
        EXPECT_TRUE(PrintedWord(word.Text, words)) << where << ": " << word.Text.toStdString();
        for (std::size_t j = i + 1; j < pages[0].size(); ++j)
          EXPECT_FALSE(word.Box().intersects(pages[0][j].Box()))
              << where << ": " << word.Text.toStdString() << " / " << pages[0][j].Text.toStdString();
      }
    }
  }
}

// Both pages print at their size on the screen, 15 twips a pixel, from the
// corner of the printable area: they fit on A4 and on Letter.
TEST_F(PrintPages, ThePagesFitThePrintableArea) {
  DiagramPrintPage diagram(context_, DateStamp::Printed);
  ChartsPrintPage charts(context_, DateStamp::Printed);
  for (QWidget* page : {static_cast<QWidget*>(&diagram), static_cast<QWidget*>(&charts)}) {
    const auto pages = PrintPage(*page);
    ASSERT_EQ(pages.size(), 1u);
    double right = 0, bottom = 0;
    for (const PdfItem& item : pages[0].Items) {
      right = std::max(right, item.Right());
      bottom = std::max(bottom, item.Bottom());
    }
    EXPECT_LE(right, (8.5 - 0.25) * 72) << page->objectName().toStdString();
    EXPECT_LE(bottom, (11.69 - 0.25) * 72) << page->objectName().toStdString();
    EXPECT_NEAR(page->width() * 15, page == &diagram ? 8985 : 9810, 15);
  }
}

}  // namespace
}  // namespace kestrin::test
