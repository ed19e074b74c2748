// The five-page report printed to a PDF and read back: its lines, columns,
// italics, page breaks, and that everything lies on the printable page.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "platform/PrintTarget.h"
#include "platform/PrinterSurface.h"
#include "report/SimulationReport.h"
#include "support/ReportPdf.h"
#include "support/StateFromJson.h"
#include "support/WholeTextChecks.h"

namespace kestrin::test {
namespace {

const QDateTime kStamp(QDate(2026, 12, 16), QTime(14, 5, 9));

// Arial's average character width (the classic weighted one) is 904.46 of
// 2048 units: a Tab(n) column of 10 point text is 4.4163 points wide.
constexpr double kColumn10pt = 904.463 / 2048 * 10;
constexpr double kLineHeight10pt = 2355.0 / 2048 * 10;
// The report places labels at 500 twips, the title at 1000 twips from the top.
constexpr double kLabelLeft = 25;
constexpr double kPageTop = 50;

const char* const kLongIdentifier =
    "Lake Vrelle, sediment cores 3 to 7 of the survey of 16 December 2026, "
    "second run with the corrected half-lives and new inflow rates (B)";

class ReportPrint : public testing::Test {
 protected:
  std::vector<PdfPage> Print(const SimulationState& s, DateStamp dateStamp = DateStamp::Printed) {
    const QString pdf = dir_.filePath(QStringLiteral("report-%1.pdf").arg(++jobs_));
    PrintTargetOverride target(pdf);
    PrintRun run;
    PrintJob job(run, QStringLiteral("Kestrin Simulation Report"), QStringLiteral("Report"));
    EXPECT_TRUE(job.Begin());
    PrinterSurface printer(job);
    SimulationReport report(printer, s, dateStamp, kStamp);
    EXPECT_TRUE(report.PrintReport());
    EXPECT_TRUE(job.Finish());
    return ReadPdf(pdf);
  }

  // The corner of the printable area, found from the title at 500, 1000 twips.
  static QPointF Origin(const PdfPage& firstPage) {
    const PdfItem* title = firstPage.Find(QStringLiteral("Kestrin MODEL"));
    EXPECT_NE(title, nullptr);
    return title ? QPointF(title->Left - kLabelLeft, title->Top - kPageTop) : QPointF();
  }

  QTemporaryDir dir_;
  int jobs_ = 0;
};

// The expected lines of each page: the items of a line joined by "|", the
// italic parts between asterisks, the blanks as printed. They were written
// from the report's layout and the expected state of each case.
std::vector<QStringList> ExpectedPages(const QString& name) {
  QFile file(QStringLiteral("%1/%2.report.txt").arg(ReportCasesDir(), name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
  std::vector<QStringList> pages;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("==== page")))
      pages.emplace_back();
    else if (!pages.empty() && !line.isEmpty())
      pages.back() << line;
  }
  return pages;
}

class ReportLayout : public ReportPrint, public testing::WithParamInterface<const char*> {};

TEST_P(ReportLayout, EveryPageHoldsTheLinesOfTheLayout) {
  const auto pages = Print(LoadReportState(GetParam()));
  const auto expected = ExpectedPages(GetParam());
  ASSERT_EQ(pages.size(), 5u);
  ASSERT_EQ(expected.size(), 5u);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const QStringList lines = pages[p].Lines();
    for (qsizetype i = 0; i < std::min(lines.size(), expected[p].size()); ++i)
      EXPECT_EQ(lines[i].toStdString(), expected[p][i].toStdString())
          << "page " << p + 1 << ", line " << i + 1;
    EXPECT_EQ(lines.size(), expected[p].size()) << "page " << p + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportLayout, testing::Values("example-hcb", "type2-comments"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

class ReportPages : public ReportPrint, public testing::WithParamInterface<const char*> {};

// Pages 2 to 5 carry their label at Tab(116), 1000 twips from the top; page 1
// begins with the title at the same height.
TEST_P(ReportPages, FivePagesWithTheirLabels) {
  const auto pages = Print(LoadReportState(GetParam()));
  ASSERT_EQ(pages.size(), 5u);
  const QPointF origin = Origin(pages[0]);
  EXPECT_EQ(pages[0].Lines().value(0), "Kestrin MODEL");
  EXPECT_FALSE(pages[0].PlainText().contains(QLatin1String("Page ")));
  for (int n = 2; n <= 5; ++n) {
    const PdfPage& page = pages[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(page.Lines().value(0), QStringLiteral("Page %1 of 5").arg(n));
    const PdfItem* label = page.Find(QStringLiteral("Page %1 of 5").arg(n));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->Left - origin.x(), 115 * kColumn10pt, 1.0);
    EXPECT_NEAR(label->Top - origin.y(), kPageTop, 1.0);
  }
}

// Every item lies inside the printable area of both A4 and Letter paper
// (a quarter inch unprintable at each edge), and no two items of a line overlap.
TEST_P(ReportPages, EverythingLiesOnThePrintableAreaWithoutOverlaps) {
  constexpr double kWidth = (8.5 - 0.5) * 72;     // Letter is the narrower
  constexpr double kHeight = (11.69 - 0.5) * 72;  // A4 is the shorter
  const auto pages = Print(LoadReportState(GetParam()));
  ASSERT_EQ(pages.size(), 5u);
  const QPointF origin = Origin(pages[0]);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (const auto& line : pages[p].LineItems()) {
      for (std::size_t i = 0; i < line.size(); ++i) {
        const PdfItem& item = line[i];
        EXPECT_GE(item.Left - origin.x(), 0) << item.Plain.toStdString();
        EXPECT_LE(item.Right() - origin.x(), kWidth) << "page " << p + 1 << ": " << item.Plain.toStdString();
        EXPECT_LE(item.Bottom() - origin.y(), kHeight)
            << "page " << p + 1 << ": " << item.Plain.toStdString();
        if (i > 0) {
          EXPECT_GE(item.Left, line[i - 1].Right() - 1.0)
              << "page " << p + 1 << ": " << line[i - 1].Plain.toStdString() << " / "
              << item.Plain.toStdString();
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportPages,
                         testing::Values("example-hcb", "type2-comments", "type3", "no-water"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

// A page's words as pdftotext finds them, line by line, left to right.
std::vector<std::vector<PdfWord>> WordLines(const std::vector<PdfWord>& words) {
  std::vector<std::vector<PdfWord>> lines;
  for (const PdfWord& word : words) {
    auto line = std::find_if(lines.begin(), lines.end(),
                             [&](const auto& l) { return std::fabs(l.front().Top - word.Top) < 1.5; });
    if (line == lines.end())
      lines.push_back({word});
    else
      line->push_back(word);
  }
  for (auto& line : lines)
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.Left < b.Left; });
  return lines;
}

// The words of the expected lines of a case, page by page.
std::vector<QSet<QString>> ExpectedWords(const QString& name) {
  std::vector<QSet<QString>> pages;
  for (const QStringList& lines : ExpectedPages(name)) {
    QSet<QString> words;
    for (QString line : lines) {
      line.remove(QLatin1Char('*')).replace(QLatin1Char('|'), QLatin1Char(' '));
      for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) words.insert(word);
    }
    pages.push_back(words);
  }
  return pages;
}

struct WordCase {
  const char* name;
  const char* layout;  // the case whose expected lines hold the page's words
  bool wideNumbers;    // every number -123456: the formatter's widest texts
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class ReportWords : public ReportPrint, public testing::WithParamInterface<WordCase> {};

// Two texts that touch read as one word ("Const.D Value"): pdftotext then
// returns them as one word that the report never printed, or as two words
// less than a blank apart. Every two words of a line stand at least a blank
// apart (the blank between the words of one text, or more between columns),
// and each is a word of the layout or a number.
TEST_P(ReportWords, NoTwoTextsOfALineTouch) {
  const WordCase& c = GetParam();
  const SimulationState s = c.wideNumbers ? WideNumbersState(c.layout, -123456.0) : LoadReportState(c.layout);
  Print(s);
  const auto pages = ReadPdfWords(dir_.filePath(QStringLiteral("report-%1.pdf").arg(jobs_)));
  const auto expected = ExpectedWords(QString::fromLatin1(c.layout));
  ASSERT_EQ(pages.size(), 5u);
  ASSERT_EQ(expected.size(), 5u);
  const QRegularExpression number(QStringLiteral(R"(^-?\d+(\.\d*)?(E[+-]\d+)?$)"));
  constexpr double kBlank10pt = 569.0 / 2048 * 10;
  // Within one text a kerned pair such as " A" draws a blank 0.55 point
  // narrower.
  constexpr double kMeasureTolerance = 0.6;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (const auto& line : WordLines(pages[p])) {
      for (std::size_t i = 0; i < line.size(); ++i) {
        const QString& word = line[i].Text;
        EXPECT_TRUE(expected[p].contains(word) || number.match(word).hasMatch())
            << "page " << p + 1 << ": " << word.toStdString();
        if (i > 0) {
          EXPECT_GE(line[i].Left - line[i - 1].Right, kBlank10pt - kMeasureTolerance)
              << "page " << p + 1 << ": " << line[i - 1].Text.toStdString() << " / " << word.toStdString();
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportWords,
                         testing::Values(WordCase{"examplehcb", "example-hcb", false},
                                         WordCase{"type2comments", "type2-comments", false},
                                         WordCase{"examplehcbwide", "example-hcb", true},
                                         WordCase{"type2commentswide", "type2-comments", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The head "Rate Const." fills its twelve columns: the column of "D Value"
// moves right to stand a blank behind it, and the columns after it move as
// far, in the reaction table and in the advection table above it alike.
TEST_F(ReportPrint, AColumnMovesRightToStandABlankBehindTheTextBeforeIt) {
  Print(LoadReportState("example-hcb"));
  const auto pages = ReadPdfWords(dir_.filePath(QStringLiteral("report-%1.pdf").arg(jobs_)));
  ASSERT_EQ(pages.size(), 5u);
  std::vector<const PdfWord*> constant, value, losses;
  for (const PdfWord& word : pages[3]) {
    if (word.Text == QLatin1String("Const.")) constant.push_back(&word);
    if (word.Text == QLatin1String("D")) value.push_back(&word);
    if (word.Text == QLatin1String("Losses")) losses.push_back(&word);
  }
  ASSERT_EQ(constant.size(), 1u);
  ASSERT_EQ(value.size(), 3u);  // advection, reaction, intermedia transport
  ASSERT_EQ(losses.size(), 2u);
  constexpr double kBlank10pt = 569.0 / 2048 * 10;
  EXPECT_NEAR(value[1]->Left - constant[0]->Right, kBlank10pt, 0.2);
  EXPECT_NEAR(value[0]->Left, value[1]->Left, 0.01);
  EXPECT_NEAR(losses[0]->Left, losses[1]->Left, 0.01);
  // The last column moves as far: "Losses" keeps its distance from "D Value".
  EXPECT_NEAR(losses[1]->Left - value[1]->Left, (102 - 64) * kColumn10pt, 0.2);
}

// A 135-character identifier and a comment of several lines wrap within the
// printable width, their further lines under their first, every word kept.
TEST_F(ReportPrint, ALongIdentifierAndCommentWrapWithinThePrintableWidth) {
  SimulationState s = LoadReportState("example-hcb");
  s.Sim.SimID = kLongIdentifier;
  ASSERT_EQ(QString::fromUtf8(kLongIdentifier).size(), 135);
  s.Sim.SimComments =
      "Core samples taken after the spring flood, analysed twice in two laboratories\n"
      "Second series\nThird series with the longer extraction, corrected for the blank values";
  const auto items = Print(s);
  const auto pages = ReadPdfWords(dir_.filePath(QStringLiteral("report-%1.pdf").arg(jobs_)));
  ASSERT_EQ(pages.size(), 5u);
  const QPointF origin = Origin(items[0]);
  constexpr double kWidth = (8.5 - 0.5) * 72;  // Letter's printable width
  QStringList words;
  for (const PdfWord& word : pages[0]) {
    EXPECT_LE(word.Right - origin.x(), kWidth) << word.Text.toStdString();
    words << word.Text;
  }
  const QString text = words.join(QLatin1Char(' '));
  EXPECT_TRUE(text.contains(QStringLiteral("Simulation ID: ") + QString::fromUtf8(kLongIdentifier)));
  EXPECT_TRUE(
      text.contains(QStringLiteral("Comments: Core samples taken after the spring flood, analysed twice in "
                                   "two laboratories Second series Third series with the longer extraction, "
                                   "corrected for the blank values")));
  // The identifier's second line starts under its first.
  const auto lines = WordLines(pages[0]);
  const auto idLine = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
    return l.front().Text == QLatin1String("Simulation");
  });
  ASSERT_NE(idLine, lines.end());
  ASSERT_NE(idLine + 1, lines.end());
  EXPECT_NEAR((idLine + 1)->front().Left, idLine->at(2).Left, 0.01);
}

// The heads of the report's tables; a table stands whole on the page of its head.
const char* const kTableHeads[] = {"CHEMICAL PARAMETERS",
                                   "Partitioning Properties",
                                   "Partition Coefficients",
                                   "Half-lives",
                                   "ENVIRONMENTAL PARAMETERS",
                                   "Dimensions and Densities",
                                   "Organic Carbon and Advection",
                                   "Transport Velocities",
                                   "RESULTS",
                                   "Mass Balance",
                                   "Fugacity",
                                   "Phase Properties",
                                   "Advection",
                                   "Reaction",
                                   "Intermedia Transport",
                                   "Process D Values"};

// However long the identifier, the comments and the names, every line of
// the report from the chemical's parameters on reaches the paper in its
// order, each table whole on one page with its head, everything inside the
// printable area; the pages that follow the first carry their numbers out
// of the pages printed.
TEST_F(ReportPrint, LongTextsPushWhatDoesNotFitOntoTheNextPage) {
  struct Lengths {
    int identifier, comments, chemical, environment;
  };
  const Lengths cases[] = {{1500, 1500, 300, 127}, {8000, 12000, 300, 300}};
  const SimulationState normal = LoadReportState("type2-comments");
  const auto normalPages = Print(normal);
  ASSERT_EQ(normalPages.size(), 5u);
  // The normal report's lines from its first table head on, page labels left out.
  QStringList expected;
  for (const PdfPage& page : normalPages)
    for (const QString& line : page.Lines())
      if (!line.startsWith(QLatin1String("Page ")) && (!expected.isEmpty() || line == kTableHeads[0]))
        expected << line;
  const QSet<QString> heads(std::begin(kTableHeads), std::end(kTableHeads));
  for (const Lengths& lengths : cases) {
    SCOPED_TRACE(lengths.identifier);
    SimulationState s = normal;
    s.Sim.SimID = LongName(lengths.identifier).toStdString();
    s.Sim.SimComments = LongName(lengths.comments).toStdString();
    s.Sim.CurrentChemName = LongName(lengths.chemical).toStdString();
    s.Sim.CurrentEnvName = LongName(lengths.environment).toStdString();
    const auto pages = Print(s);
    ASSERT_GT(pages.size(), 5u);
    const QPointF origin = Origin(pages[0]);
    constexpr double kA4PrintableHeight = 842 - 2 * 10;
    qsizetype next = 0;  // the next expected line
    std::size_t headPage = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      if (p > 0) {
        EXPECT_EQ(pages[p].Lines().value(0), QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size()));
      }
      for (const PdfItem& item : pages[p].Items)
        EXPECT_LE(item.Bottom() - origin.y(), kA4PrintableHeight) << "page " << p + 1;
      for (const QString& line : pages[p].Lines()) {
        if (next == expected.size() || line != expected[next]) continue;
        if (heads.contains(line)) headPage = p;
        EXPECT_EQ(p, headPage) << "a line of the table under the head on page " << headPage + 1 << ": "
                               << line.toStdString();
        ++next;
      }
    }
    EXPECT_EQ(next, expected.size()) << "missing: " << expected.value(next).toStdString();
    // Every word of the long texts is on paper.
    QString all;
    for (const PdfPage& page : pages) all += page.PlainText() + ' ';
    all = all.simplified();
    for (const std::string& text :
         {s.Sim.SimID, s.Sim.SimComments, s.Sim.CurrentChemName, s.Sim.CurrentEnvName})
      for (const QString& word : QString::fromStdString(text).split(' ', Qt::SkipEmptyParts))
        ASSERT_TRUE(all.contains(word)) << word.toStdString();
  }
}

// Columns are counted in the average character width of the current font
// from the left edge; labels start at 500 twips.
TEST_F(ReportPrint, ColumnsFallOnTheirTabStops) {
  const auto pages = Print(LoadReportState("example-hcb"));
  ASSERT_EQ(pages.size(), 5u);
  const QPointF origin = Origin(pages[0]);
  struct Stop {
    std::size_t page;
    const char* text;
    int column;  // 0: the left margin of 500 twips
  };
  const Stop stops[] = {{1, "Molar Mass", 0},
                        {1, "284.78 g/mol", 39},
                        {1, "298.15  K", 61},
                        {1, "Melting Point", 10},
                        {1, "Dimensionless", 47},
                        {1, "L/kg", 67},
                        {1, "1.30E+05", 67},
                        {2, "Density", 84},
                        {2, "Fraction", 56},
                        {2, " m/y", 61},
                        {3, "Inflow Concentration of Chemical", 59},
                        {3, "mol/m³", 108},
                        {3, "Z Value", 32},
                        {3, "µg/g", 114},
                        {4, "Half-life", 28},
                        {4, "Rate of Transport", 88},
                        {5, "mol/Pa.h", 50}};
  for (const Stop& stop : stops) {
    const PdfItem* item = pages[stop.page - 1].Find(QString::fromUtf8(stop.text));
    ASSERT_NE(item, nullptr) << stop.text;
    const double expected = stop.column == 0 ? kLabelLeft : (stop.column - 1) * kColumn10pt;
    EXPECT_NEAR(item->Left - origin.x(), expected, 1.0) << stop.text;
  }
}

// Lines follow one another at the line height of their font: a type-2 or
// type-3 chemical has no partitioning properties, so three empty lines stand
// between the data temperature and the partition coefficients.
TEST_F(ReportPrint, EmptyLinesKeepTheirHeight) {
  for (const char* name : {"type2-comments", "type3"}) {
    const auto pages = Print(LoadReportState(name));
    ASSERT_FALSE(pages.empty());
    const PdfItem* temperature = pages[0].Find(QStringLiteral("Data Temperature"));
    const PdfItem* coefficients = pages[0].Find(QStringLiteral("Partition Coefficients"));
    ASSERT_TRUE(temperature && coefficients) << name;
    EXPECT_NEAR(coefficients->Top - temperature->Top, 4 * kLineHeight10pt, 1.0) << name;
  }
}

TEST_F(ReportPrint, ATypeThreeChemicalGetsItsCoefficientsAgainstAir) {
  const auto pages = Print(LoadReportState("type3"));
  ASSERT_EQ(pages.size(), 5u);
  const QStringList lines = pages[0].Lines();
  const qsizetype head = lines.indexOf(QStringLiteral("Partition Coefficients"));
  ASSERT_GE(head, 0);
  const QStringList expected = {"Dimensionless",
                                "Water-Air|*5000*",
                                "Soil Solids-Air|*2.00E+06*",
                                "Sediment Solids-Air|*4.00E+06*",
                                "Suspended Particles-Air|*2.00E+07*",
                                "Fish-Air|*3.00E+06*",
                                "Aerosol-Air (Kqa)|*1.00E+09*",
                                "Half-lives"};
  EXPECT_EQ(lines.mid(head + 1, expected.size()), expected);
  const QPointF origin = Origin(pages[0]);
  EXPECT_NEAR(pages[0].Find(QStringLiteral("Dimensionless"))->Left - origin.x(), 36 * kColumn10pt, 1.0);
  EXPECT_TRUE(pages[2].Lines().contains(QStringLiteral("Fugacity| VZ")));
  EXPECT_TRUE(pages[3].Lines().contains(QStringLiteral("h|d|m³/h|mol/Pa.h| kg/h| mol/h|Losses")));
}

TEST_F(ReportPrint, WithoutWaterTheFractionsOfItsPhasesAreZero) {
  const auto pages = Print(LoadReportState("no-water"));
  ASSERT_EQ(pages.size(), 5u);
  const QStringList lines = pages[1].Lines();
  for (const char* line : {"Water: Bulk|*0*|*20.0*|-|0|1000", "       Susp. Particles|-|-|*0*|0|*1500*",
                           "       Fish|-|-|*0*|0|*1000*", "Sediment: Bulk|0|*0.0500*|-|0|1280",
                           "       Water|-|-|*0*|0|1000", "       Solids|-|-|*0*|0|*2400*"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
}

TEST_F(ReportPrint, TheHeaderLeavesOutTheDateWhenUntickedAndEmptyComments) {
  SimulationState s = LoadReportState("type2-comments");
  s.Sim.SimComments.clear();
  const auto pages = Print(s, DateStamp::Omitted);
  ASSERT_FALSE(pages.empty());
  const QStringList expected = {"Kestrin MODEL",
                                "Version 2.80.1 Released July 2004.",
                                "*Input values are in italics.*",
                                "Simulation ID:  *Phenol, run 2*",
                                "CHEMICAL NAME:|*Phenol, 2°C µ-grade*",
                                "ENVIRONMENT NAME:|*Lake, 5 km²*",
                                "CHEMICAL PARAMETERS"};
  EXPECT_EQ(pages[0].Lines().mid(0, expected.size()), expected);
  // The identifier line is followed by the empty line before the names.
  const PdfItem* id = pages[0].Find(QStringLiteral("Simulation ID:  Phenol, run 2"));
  const PdfItem* name = pages[0].Find(QStringLiteral("CHEMICAL NAME:"));
  ASSERT_TRUE(id && name);
  EXPECT_NEAR(name->Top - id->Top, 2 * kLineHeight10pt, 1.0);
}

TEST_F(ReportPrint, NoLossGivesTotalSharesOfZero) {
  SimulationState s = LoadReportState("example-hcb");
  s.LossRate.TotLoss_kg = 0;
  const auto pages = Print(s);
  ASSERT_EQ(pages.size(), 5u);
  const QStringList lines = pages[3].Lines();
  EXPECT_TRUE(lines.contains(QStringLiteral(" TOTAL|2154|7564|0")));
  EXPECT_TRUE(lines.contains(QStringLiteral(" TOTAL|846|2970|0")));
}

}  // namespace
}  // namespace kestrin::test
