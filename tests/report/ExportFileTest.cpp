// The export file: its text against files derived by hand from the layout,
// its encoding, and the safe writing that never damages an earlier file.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "report/ExportFile.h"
#include "support/FileSizeLimit.h"
#include "support/StateFromJson.h"

namespace kestrin::test {
namespace {

const QDateTime kStamp(QDate(2026, 12, 16), QTime(14, 5, 9));

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start != text.size()) lines.push_back(text.substr(start));  // an unterminated rest
  return lines;
}

std::string ReadBytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll().toStdString();
}

bool WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// The lines of an export without its date-and-time line, which names the moment of writing.
std::vector<std::string> LinesWithoutStamp(const std::string& text) {
  std::vector<std::string> lines = SplitLines(text);
  std::erase_if(lines, [](const std::string& l) { return l.starts_with("Date:,"); });
  return lines;
}

struct ExportCase {
  const char* name;
  std::size_t lines;
};

class ExportLayout : public testing::TestWithParam<ExportCase> {};

// The expected files were derived from the layout, statement by statement, and
// the expected states; they cover type 1 with and without water, type 2 with
// comments (texts with commas, in double quotes, and degree and micro signs)
// and type 3.
TEST_P(ExportLayout, MatchesTheFileDerivedFromTheLayout) {
  const SimulationState s = LoadReportState(GetParam().name);
  const std::string text = ExportFileText(s, kStamp);
  const std::string expected = ReadBytes(QString("%1/%2.export.csv").arg(ReportCasesDir(), GetParam().name));

  const auto actualLines = SplitLines(text);
  const auto expectedLines = SplitLines(expected);
  EXPECT_EQ(actualLines.size(), GetParam().lines);
  for (std::size_t i = 0; i < std::min(actualLines.size(), expectedLines.size()); ++i)
    EXPECT_EQ(actualLines[i], expectedLines[i]) << "line " << i + 1;
  EXPECT_EQ(actualLines.size(), expectedLines.size());
  EXPECT_EQ(text, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportLayout,
                         testing::Values(ExportCase{"example-hcb", 229}, ExportCase{"type2-comments", 219},
                                         ExportCase{"type3", 218}, ExportCase{"no-water", 229}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

using Row = std::vector<std::string>;

// The cells of a file as a spreadsheet reads it (RFC 4180): a field that
// begins with a double quote runs to the next lone double quote, a doubled one
// standing for one quote, and may hold commas and line breaks; outside the
// quotes a comma ends a cell, and CR LF, a lone CR or a lone LF a row.
std::vector<Row> ReadCells(const std::string& text) {
  std::vector<Row> rows;
  Row row;
  std::string cell;
  bool quoted = false;
  bool wasQuoted = false;
  const auto endCell = [&] {
    row.push_back(std::exchange(cell, {}));
    wasQuoted = false;
  };
  const auto endRow = [&] {
    endCell();
    rows.push_back(std::exchange(row, {}));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"')
        cell += c;
      else if (i + 1 < text.size() && text[i + 1] == '"')
        cell += text[++i];
      else
        quoted = false;
    } else if (c == '"' && cell.empty() && !wasQuoted) {
      quoted = wasQuoted = true;
    } else if (c == ',') {
      endCell();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRow();
    } else {
      cell += c;
    }
  }
  EXPECT_FALSE(quoted) << "a double quote that never closes";
  if (!cell.empty() || !row.empty() || wasQuoted) endRow();
  return rows;
}

// Where a text of the state stands in the file: the row that the caption in
// its first cell heads, the text in the cell after it.
enum class StateText { Identifier, Comments, ChemicalName, EnvironmentName };

struct TextCase {
  const char* name;
  StateText where;
  std::string text;  // as the state holds it
  std::string cell;  // as the spreadsheet shows it
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

std::string& TextOf(SimulationState& s, StateText where) {
  switch (where) {
    case StateText::Identifier:
      return s.Sim.SimID;
    case StateText::Comments:
      return s.Sim.SimComments;
    case StateText::ChemicalName:
      return s.Sim.CurrentChemName;
    case StateText::EnvironmentName:
      return s.Sim.CurrentEnvName;
  }
  return s.Sim.SimID;
}

const char* CaptionOf(StateText where) {
  switch (where) {
    case StateText::Identifier:
      return "Simulation ID:";
    case StateText::Comments:
      return "Addition Description/Comments:";
    case StateText::ChemicalName:
      return "CHEMICAL NAME:";
    case StateText::EnvironmentName:
      return "ENVIRONMENT NAME:";
  }
  return "";
}

class ExportCells : public testing::TestWithParam<TextCase> {};

// The file of a case with one text changed reads, cell by cell, as the
// case's own file but for that one cell: the text is whole in its cell, and
// every other cell and row stays in its place (Molar Mass on its row).
TEST_P(ExportCells, EachTextIsOneCellAndEveryRowStaysInItsPlace) {
  SimulationState s = LoadReportState("example-hcb");
  s.Sim.SimComments = "Plain comments";
  const std::vector<Row> before = ReadCells(ExportFileText(s, kStamp));
  TextOf(s, GetParam().where) = GetParam().text;
  const std::vector<Row> after = ReadCells(ExportFileText(s, kStamp));

  std::vector<Row> expected = before;
  const auto row = std::find_if(expected.begin(), expected.end(), [&](const Row& r) {
    return !r.empty() && r[0] == CaptionOf(GetParam().where);
  });
  ASSERT_NE(row, expected.end());
  ASSERT_EQ(row->size(), 2u);
  (*row)[1] = GetParam().cell;
  ASSERT_EQ(after.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(after[i], expected[i]) << "row " << i + 1;

  const auto molarMass = std::find_if(after.begin(), after.end(),
                                      [](const Row& r) { return !r.empty() && r[0] == "Molar Mass"; });
  ASSERT_NE(molarMass, after.end());
  EXPECT_EQ(molarMass - after.begin(), 17);
  EXPECT_EQ(*molarMass, (Row{"Molar Mass", "284.78", "g/mol"}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ExportCells,
    testing::Values(
        TextCase{"CommasInAChemicalName", StateText::ChemicalName, "1,2,4-Trichlorobenzene",
                 "1,2,4-Trichlorobenzene"},
        TextCase{"CommaAndApostrophe", StateText::ChemicalName, "p,p'-DDT", "p,p'-DDT"},
        TextCase{"ThreeCommas", StateText::ChemicalName, "2,3,7,8-TCDD", "2,3,7,8-TCDD"},
        TextCase{"DoubleQuotesInAName", StateText::ChemicalName, "Aroclor \"1254\", technical",
                 "Aroclor \"1254\", technical"},
        TextCase{"AnIdentifierBeginningWithADoubleQuote", StateText::Identifier, "\"Lake\" run",
                 "\"Lake\" run"},
        TextCase{"CommasInAnEnvironmentName", StateText::EnvironmentName, "Basin, lakes, wetlands",
                 "Basin, lakes, wetlands"},
        TextCase{"ALinkFormula", StateText::ChemicalName, "=HYPERLINK(\"http://example.org\";\"click me\")",
                 "'=HYPERLINK(\"http://example.org\";\"click me\")"},
        TextCase{"ASum", StateText::EnvironmentName, "=1+2", "'=1+2"},
        TextCase{"APlus", StateText::Comments, "+1+2", "'+1+2"},
        TextCase{"AMinus", StateText::Identifier, "-2+3,run", "'-2+3,run"},
        TextCase{"AnAt", StateText::Comments, "@SUM(A1:A9)", "'@SUM(A1:A9)"},
        TextCase{"ANegativeNumber", StateText::Identifier, "-5", "-5"},
        TextCase{"ASignedNumber", StateText::Comments, "+1.5", "+1.5"},
        TextCase{"ALineFeed", StateText::Comments, "first line\nsecond line", "first line\nsecond line"},
        TextCase{"ACrLf", StateText::Identifier, "run 1\r\nrun 2", "run 1\r\nrun 2"},
        TextCase{"ACr", StateText::EnvironmentName, "Lake\rshore", "Lake\rshore"}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts that need neither quotes nor the guard are written as they are.
TEST(ExportText, PlainTextsAreWrittenAsTheyAre) {
  SimulationState s = LoadReportState("example-hcb");
  s.Sim.SimID = "Lake 'A' - 2026; 5% @ 20 °C";
  s.Sim.SimComments = "'kept' as typed: 1-2 = 3 +/- 1";
  const auto lines = SplitLines(ExportFileText(s, kStamp));
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ(lines[3], "Simulation ID:,Lake 'A' - 2026; 5% @ 20 °C");
  EXPECT_EQ(lines[4], "Addition Description/Comments:,'kept' as typed: 1-2 = 3 +/- 1");
}

TEST(ExportText, IsUtf8WithCrLfLineEndsAndNoByteOrderMark) {
  const std::string text = ExportFileText(LoadReportState("type2-comments"), kStamp);
  ASSERT_GE(text.size(), 3u);
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_TRUE(text.ends_with("\r\n"));
  std::size_t lineFeeds = 0, crLfs = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ++lineFeeds;
    if (text[i] == '\r') {
      ASSERT_LT(i + 1, text.size());
      EXPECT_EQ(text[i + 1], '\n') << "a lone CR at byte " << i;
      ++crLfs;
    }
  }
  EXPECT_EQ(lineFeeds, crLfs);
  EXPECT_TRUE(QString::fromStdString(text).toStdString() == text);  // valid UTF-8
  EXPECT_NE(text.find("Data Temperature,20,\xC2\xB0"
                      "C,"),
            std::string::npos);
  EXPECT_NE(text.find(",m\xC2\xB2,m,Fraction,m\xC2\xB3,kg/m\xC2\xB3\r\n"), std::string::npos);
  EXPECT_NE(text.find("Date:,2026-12-16,Time:,14:05:09\r\n"), std::string::npos);
}

TEST(ExportText, WithoutCommentsTheDateLineFollowsTheIdentifier) {
  SimulationState s = LoadReportState("type2-comments");
  s.Sim.SimComments.clear();
  const auto lines = SplitLines(ExportFileText(s, kStamp));
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ(lines[3], "Simulation ID:,\"Phenol, run 2\"");
  EXPECT_EQ(lines[4], "Date:,2026-12-16,Time:,14:05:09");
  EXPECT_EQ(lines.size(), 218u);
}

TEST(ExportText, NoLossGivesTotalSharesOfZero) {
  SimulationState s = LoadReportState("example-hcb");
  s.LossRate.TotLoss_kg = 0;
  const auto lines = SplitLines(ExportFileText(s, kStamp));
  std::vector<std::string> totals;
  for (const auto& l : lines)
    if (l.starts_with(" TOTAL,")) totals.push_back(l);
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[0], " TOTAL,,,,,2154.16972819637,7564.32943826872,0");
  EXPECT_EQ(totals[1], " TOTAL,,,,,845.830405506048,2970.11872017586,0");
}

TEST(ExportText, AnyTypeButOneAndTwoTakesTheAirCoefficients) {
  SimulationState s = LoadReportState("type3");
  s.ChemProp.ChemType = 4;
  const auto lines = SplitLines(ExportFileText(s, kStamp));
  ASSERT_GT(lines.size(), 22u);
  EXPECT_EQ(lines[15], "Chemical Type,4");
  EXPECT_EQ(lines[20], ",Dimensionless");
  EXPECT_EQ(lines.size(), 218u);
}

class SaveFileTest : public testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QStringList Entries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }

  QTemporaryDir dir_;
  SimulationState state_ = LoadReportState("example-hcb");
};

TEST_F(SaveFileTest, ReplacesAnExistingFileWithTheWholeExport) {
  const QString target = Path("Sim1.csv");
  ASSERT_TRUE(WriteBytes(target, "an older file\r\n"));
  QString reason;
  ASSERT_TRUE(SaveFile(state_, target, reason)) << reason.toStdString();
  EXPECT_EQ(LinesWithoutStamp(ReadBytes(target)), LinesWithoutStamp(ExportFileText(state_, kStamp)));
  EXPECT_EQ(Entries(), QStringList{"Sim1.csv"});  // no temporary file left
}

TEST_F(SaveFileTest, AFolderThatCannotHoldTheFileIsReported) {
  ASSERT_TRUE(WriteBytes(Path("plain-file"), "x"));
  for (const QString& target : {Path("missing/Sim1.csv"), Path("plain-file/Sim1.csv")}) {
    QString reason;
    EXPECT_FALSE(SaveFile(state_, target, reason)) << target.toStdString();
    EXPECT_FALSE(reason.isEmpty());
  }
}

// A write that fails part-way (here: the file-size limit of the process)
// leaves the earlier file as it was and no temporary file behind.
TEST_F(SaveFileTest, AFailureInTheMiddleLeavesTheEarlierFile) {
  const QString target = Path("Sim1.csv");
  const std::string earlier = "the earlier export\r\n";
  ASSERT_TRUE(WriteBytes(target, earlier));

  QString reason;
  const bool saved = [&] {
    const FileSizeLimit full(4096);
    return SaveFile(state_, target, reason);
  }();

  EXPECT_FALSE(saved);
  EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
  EXPECT_EQ(ReadBytes(target), earlier);
  EXPECT_EQ(Entries(), QStringList{"Sim1.csv"});
}

// model-case --export runs the case through the model and the same writer.
TEST_F(SaveFileTest, TheCaseToolWritesTheSameFile) {
  const QString tool = QCoreApplication::applicationDirPath() + "/model-case";
  ASSERT_TRUE(QFile::exists(tool)) << tool.toStdString();
  const QString toolFile = Path("tool.csv");
  QProcess process;
  process.start(tool, {"--export", toolFile, QString("%1/example-hcb.json").arg(ReportCasesDir())});
  ASSERT_TRUE(process.waitForFinished(30000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

  std::string error;
  const auto modelCase = ReadCaseFile(std::string(ReportCasesDir()) + "/example-hcb.json", error);
  ASSERT_TRUE(modelCase) << error;
  SimulationState computed;
  computed.Texts = state_.Texts;
  ASSERT_TRUE(RunCase(computed, *modelCase, error)) << error;
  const QString appFile = Path("app.csv");
  QString reason;
  ASSERT_TRUE(SaveFile(computed, appFile, reason)) << reason.toStdString();

  EXPECT_EQ(LinesWithoutStamp(ReadBytes(toolFile)), LinesWithoutStamp(ReadBytes(appFile)));
  EXPECT_EQ(ReadBytes(toolFile).size(), ReadBytes(appFile).size());
}

}  // namespace
}  // namespace kestrin::test
