// The export file: its text against files derived by hand from the layout,
// its encoding, and the safe writing that never damages an earlier file.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>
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
// comments (and commas, degree and micro signs in the texts) and type 3.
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
  EXPECT_EQ(lines[3], "Simulation ID:,Phenol, run 2");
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
