// The case tool checks the results as Compute does: a state with values that
// are not finite is still printed, those values are named on standard error,
// no export file is written and the exit status is not 0.

#include <gmock/gmock.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "CaseHelpers.h"
#include "NonFiniteValues.h"
#include "model/MassBalance.h"

namespace kestrin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests the finiteness check on two levels. The NonFiniteValues tests run cases in memory, plant
// infinities and a NaN in a finished state or take them from a case, and compare the names with
// model::HasNonFiniteResults. The CaseTool tests start the built tool through RunTool and judge it
// from outside, by exit status, JSON on standard output and text on standard error.
TEST(NonFiniteValues, NamesEveryValueThatIsNotFiniteWithItsIndices) {
  SimulationState s = RunCaseFile("example-hcb.json");
  EXPECT_THAT(NonFiniteValues(s), IsEmpty());
  // ElementsAre also checks the order: the names come back as EmisData, FugConcAmountData,
  // ResTimeData, not in the order in which the values are set here.
  s.FugConcAmount.ConcPhase_ug[2][3] = std::numeric_limits<double>::infinity();
  s.ResTime.ResTimeAdv_d = std::nanf("");
  s.Emis.EmisRate[4] = -std::numeric_limits<float>::infinity();
  EXPECT_THAT(NonFiniteValues(s), ElementsAre("EmisData.EmisRate[4] = -Infinity",
                                              "FugConcAmountData.ConcPhase_ug[2][3] = Infinity",
                                              "ResTimeData.ResTimeAdv_d = NaN"));
}

// Compute refuses exactly the states that the case tool reports.
TEST(NonFiniteValues, AgreeWithComputesCheck) {
  for (const char* name : {"example-hcb.json", "no-water.json", "type2-kaw0-no-aerosol.json", "type3.json",
                           "emission-beyond-float.json"}) {
    const SimulationState s = RunCaseFile(name);
    EXPECT_EQ(NonFiniteValues(s).empty(), !model::HasNonFiniteResults(s)) << name;
  }
  // Keeps the loop above meaningful: at least this state must be non-finite, or agreement would be
  // shown for finite states only.
  EXPECT_TRUE(model::HasNonFiniteResults(RunCaseFile("emission-beyond-float.json")));
}

struct ToolRun {
  int exitCode = -1;
  QByteArray out;
  QString err;
};

ToolRun RunTool(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(KESTRIN_MODEL_CASE), arguments);
  ToolRun run;
  // False on a failed start as well as after 30 seconds; the run then keeps exit code -1 and empty
  // output, so the callers' checks fail.
  if (!process.waitForFinished(30000)) return run;
  // QProcess gives a valid exit code only for a normal exit, so a crash becomes -1.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

TEST(CaseTool, PrintsTheStateAndNamesTheValuesThatAreNotFinite) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString exportFile = folder.filePath(QStringLiteral("run.csv"));
  const ToolRun run = RunTool({QStringLiteral("--export"), exportFile,
                               QStringLiteral(KESTRIN_CASES_DIR "/emission-beyond-float.json")});

  EXPECT_EQ(run.exitCode, 3);
  const QJsonObject state = QJsonDocument::fromJson(run.out).object().value("state").toObject();
  // JSON has no number for infinity, so the state holds it as a string.
  EXPECT_EQ(state.value("EmisData").toObject().value("EmisRate_mol").toArray().at(1).toString(),
            QStringLiteral("Infinity"));
  EXPECT_TRUE(run.err.startsWith(
      QStringLiteral("model-case: The model could not compute finite results for these inputs.\n"
                     "model-case: not finite:\n"
                     "  EmisData.EmisRate_mol[1] = Infinity\n")))
      << run.err.toStdString();
  // The text after the equals sign is left open.
  EXPECT_TRUE(run.err.contains(QStringLiteral("\n  FugConcAmountData.Fug[1] = ")));
  EXPECT_TRUE(
      run.err.endsWith(QStringLiteral("model-case: ") + exportFile + QStringLiteral(": not written\n")));
  EXPECT_FALSE(QFile::exists(exportFile));
}

TEST(CaseTool, FiniteResultsExitWithZeroAndNothingOnStandardError) {
  const ToolRun run = RunTool({QStringLiteral(KESTRIN_CASES_DIR "/example-hcb.json")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  EXPECT_TRUE(QJsonDocument::fromJson(run.out).isObject());
}

}  // namespace
}  // namespace kestrin::test
