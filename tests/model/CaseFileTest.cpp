// A case file is read strictly: a member the model takes that is missing,
// of another kind, given twice, beyond a double or outside what the input
// dialogs accept is refused in one line that names the file and the member,
// and nothing is computed from the case. Only a regular file of bounded
// size is read.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <array>

#include "CaseFile.h"
#include "support/WriterlessFifo.h"

namespace kestrin::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

QByteArray ExampleCase() {
  QFile file(QStringLiteral(KESTRIN_CASES_DIR "/example-hcb.json"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// The example case with one text replaced: the change must be there to make.
QByteArray ExampleWith(const QByteArray& from, const QByteArray& to) {
  QByteArray text = ExampleCase();
  EXPECT_TRUE(text.contains(from)) << from.toStdString();
  return text.replace(from, to);
}

QString WriteCase(const QTemporaryDir& folder, const QByteArray& text) {
  const QString path = folder.filePath(QStringLiteral("case.json"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  return path;
}

// The one line that reading the text as a case file gives; empty where the
// case is read.
std::string ErrorOf(const QTemporaryDir& folder, const QByteArray& text) {
  const std::string path = WriteCase(folder, text).toStdString();
  std::string error;
  const std::optional<ModelCase> c = ReadCaseFile(path, error);
  if (c) return {};
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_THAT(error, StartsWith(path + ": ")) << "the error names the file";
  return error.substr(path.size() + 2);
}

TEST(CaseFile, EveryShippedCaseIsRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  EXPECT_EQ(ErrorOf(folder, ExampleCase()), "");
  for (const char* dir : {"/tests/model/cases", "/tests/report/cases", "/tests/results/cases"}) {
    for (const QString& name :
         QDir(QStringLiteral(KESTRIN_SOURCE_DIR) + dir).entryList({QStringLiteral("*.json")}, QDir::Files)) {
      if (name.endsWith(QStringLiteral(".out.json"))) continue;
      const std::string path = (QStringLiteral(KESTRIN_SOURCE_DIR) + dir + "/" + name).toStdString();
      std::string error;
      EXPECT_TRUE(ReadCaseFile(path, error)) << error;
    }
  }
}

// Each change to the example case, and the start of the line that refuses it.
TEST(CaseFile, AMemberTheModelTakesMustBeGivenWholeAndAsTheDialogsAcceptIt) {
  struct Case {
    const char* Name;
    QByteArray From;
    QByteArray To;
    std::string Error;
  };
  const QByteArray depth = "\"Depth\": [0, 1000, 20, 0.1, 0.05],";
  const QByteArray type = "\"ChemType\": 1,";
  const QByteArray area = "\"Area\": [0, 1E+11, 1E+10, 0, 0],";
  const QByteArray emissions = "\"EmisRate\": [0, 1000, 1000, 1000, 0],";
  const QByteArray flow = "\"flow\": [\"chem_ok\", \"env_ok\", \"emis_ok\", \"compute\"]";
  const QByteArray halfLives = "\"HL\": [0, 17000, 55000, 55000, 55000, 55000, 1E+11, 17000],";
  const Case cases[] = {
      {"no depth", depth, "", "EnvPropData.Depth: missing"},
      {"a depth of 0 under an area", depth, "\"Depth\": [0, 0, 20, 0.1, 0.05],",
       "EnvPropData.Depth[1] = 0: Zero Not Permitted: The highlighted field may not hold a zero value."},
      {"a negative depth", depth, "\"Depth\": [0, 1000, -20, 0.1, 0.05],",
       "EnvPropData.Depth[2] = -20: Negative Value Detected"},
      {"a depth as a text", depth, "\"Depth\": [0, \"1000\", 20, 0.1, 0.05],",
       "EnvPropData.Depth[1]: a text, not a number"},
      {"a negative molar mass", "\"MW\": 284.78,", "\"MW\": -284.78,",
       "ChemPropData.MW = -284.78: Negative Value Detected"},
      {"a molar mass given twice", "\"MW\": 284.78,", "\"MW\": 284.78, \"MW\": 100,",
       "ChemPropData.MW: given twice"},
      {"a molar mass given twice in two letter cases", "\"MW\": 284.78,", "\"MW\": 284.78, \"mw\": 100,",
       "ChemPropData.mw: given twice, also as ChemPropData.MW"},
      {"no molar mass", "\"MW\": 284.78,", "", "ChemPropData.MW: missing"},
      {"a type as a text", type, "\"ChemType\": \"1\",", "ChemPropData.ChemType: a text, not a number"},
      {"no type", type, "", "ChemPropData.ChemType: missing"},
      {"type 0", type, "\"ChemType\": 0,", "ChemPropData.ChemType = 0: No Chemical Type"},
      {"type 7", type, "\"ChemType\": 7,", "ChemPropData.ChemType = 7: No Chemical Type"},
      {"type 1.5", type, "\"ChemType\": 1.5,", "ChemPropData.ChemType = 1.5: No Chemical Type"},
      {"type 2147483648", type, "\"ChemType\": 2147483648,",
       "ChemPropData.ChemType = 2147483648: No Chemical Type"},
      {"a type-2 chemical without its coefficients", type, "\"ChemType\": 2,", "ChemPropData.Kaw: missing"},
      {"a log Kow outside its range", "\"LogKow\": 5.5,", "\"LogKow\": 13,",
       "ChemPropData.LogKow = 13: Outside Reasonable Bounds: The value entered for the Log Kow is outside "
       "reasonable bounds."},
      {"a half-life of 0", halfLives, "\"HL\": [0, 0, 55000, 55000, 55000, 55000, 1E+11, 17000],",
       "ChemPropData.HL[1] = 0: Zero Not Permitted: If there is no degradation"},
      {"a half-life list too long", halfLives,
       "\"HL\": [0, 17000, 55000, 55000, 55000, 55000, 1E+11, 17000, 1],",
       "ChemPropData.HL: a list of 9, not a list of 8 numbers"},
      {"a number beyond a double", "\"Lipid\": 0.05,", "\"Lipid\": 1e999,",
       "EnvPropData.Lipid: 1e999 is beyond the range of a number"},
      {"a lipid fraction above 1", "\"Lipid\": 0.05,", "\"Lipid\": 1.5,",
       "EnvPropData.Lipid = 1.5: Not Valid Entry: The fish lipid content must be between zero and one."},
      {"a number past the single range", "\"Scavenging\": 200000", "\"Scavenging\": 1E+39",
       "EnvPropData.Scavenging = 1e+39: Outside Reasonable Bounds"},
      {"an area as an object", area, "\"Area\": {\"air\": 1E+11},",
       "EnvPropData.Area: an object, not a list of 5 numbers"},
      {"no area", area, "", "EnvPropData.Area: missing"},
      {"more water than air", area, "\"Area\": [0, 1E+10, 1E+11, 0, 0],",
       "EnvPropData.Area[2] = 1e+11: Outside Reasonable Bounds: The area of water must not be greater"},
      {"soil fractions that do not add to 1", "[0, 0.2, 0.3, 0.5, 0]", "[0, 0.2, 0.3, 0.6, 0]",
       "EnvPropData.VolFract[3]: Outside Reasonable Bounds: The volume fractions"},
      {"a velocity list too short", "5e-05, 1e-08]", "5e-05]",
       "EnvPropData.TransVel: a list of 12, not a list of 13 numbers"},
      {"a residence time of 0", "\"AdvResTime\": [0, 100,", "\"AdvResTime\": [0, 0,",
       "EnvPropData.AdvResTime[1] = 0: Zero Not Permitted: If there is no flow"},
      {"a density table of four lines", "[0, 0, 0, 2400, 0],\n      [0, 0, 0, 2400, 0]", "[0, 0, 0, 2400, 0]",
       "EnvPropData.Density: a list of 4, not a list of 5 lists"},
      {"no emissions", emissions, "", "EmisData.EmisRate: missing"},
      {"no emissions at all", emissions, "\"EmisRate\": [0, 0, 0, 0, 0],",
       "EmisData.EmisRate and EmisData.AdvConc: Total Must Exceed Zero"},
      {"an emission past the single range", emissions, "\"EmisRate\": [0, 1E+39, 1000, 1000, 0],",
       "EmisData.EmisRate[1] = 1e+39: Outside Reasonable Bounds"},
      {"a flow as a text", flow, "\"flow\": \"compute\"", "flow: a text, not a list of steps"},
      {"an empty flow", flow, "\"flow\": []", "flow: an empty list, not a list of steps"},
      {"an unknown step", flow, "\"flow\": [\"chem_ok\", \"run\"]", "flow[1]: \"run\" is no step"},
      {"an empty name", "\"CurrentChemName\": \"Hexachlorobenzene\"", "\"CurrentChemName\": \"\"",
       "ChemPropData.CurrentChemName: Incomplete Field"},
      {"an identifier as a number", "\"SimID\": \"Example run\"", "\"SimID\": 7",
       "SimState.SimID: a number, not a text"},
      {"a group given twice", "\"SimState\": {", "\"SimState\": {}, \"SimState\": {",
       "SimState: given twice"},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string error = ErrorOf(folder, ExampleWith(c.From, c.To));
    EXPECT_THAT(error, StartsWith(c.Error));
  }
}

TEST(CaseFile, WhatIsNoCaseIsRefusedByWhatItIs) {
  struct Case {
    const char* Name;
    QByteArray Text;
    std::string Error;
  };
  const Case cases[] = {
      {"a list", "[1,2,3]", "a list, not a case: a case file holds one JSON object"},
      {"a number", "7", "a number, not a case"},
      {"nothing", "", "line 1: the text ends where a value should be"},
      {"a list not closed", "{\n\"ChemPropData\": [1,", "line 2: the text ends where a value should be"},
      {"text after the object", "{} {}", "line 1: text after the end of the JSON value"},
      {"a leading zero", "{\"a\": 01}", "a: not a JSON value"},
      {"nesting deeper than a case", QByteArray(100, '[') + QByteArray(100, ']'),
       "nested deeper than a case file"},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_THAT(ErrorOf(folder, c.Text), HasSubstr(c.Error));
  }
}

// A field added to the table after those every case file has had is given
// by its column's name, and a case without it takes what older records
// hold, as an older record does: here a density of the sediment's pore
// water, which older case files do not give (their Density[4][2] is a
// placeholder).
TEST(CaseFile, AFieldAddedLaterTakesWhatOlderRecordsHoldWhereTheCaseLacksIt) {
  constexpr auto fields = [] {
    std::array<EnvironmentFieldEntry, kEnvironmentFieldCount + 1> table{};
    std::copy(kEnvironmentFields.begin(), kEnvironmentFields.end(), table.begin());
    table.back() = {.Id = static_cast<EnvironmentField>(kEnvironmentFieldCount),
                    .Column = "Density_Sed_wat",
                    .Name = "density#",
                    .InRow = EnvironmentRow::Density,
                    .Slot = 6,
                    .Labels = AlikeInEveryWindow("Pore Water"),
                    .Rule = EnvironmentCheck::Density,
                    .Fills = InputElement<&EnvironmentInput::Density, Compartment::Sediment, Phase::Water>,
                    .Cell = {.Line = 3, .Column = 2, .ConfirmationColumn = 2},
                    .Older = OlderRecords{"1000"}};
    return table;
  }();
  const QJsonObject example = QJsonDocument::fromJson(ExampleCase()).object();
  const auto densityOf = [&](const QJsonObject& environment) -> std::optional<double> {
    std::string error;
    const std::optional<EnvironmentInput> input =
        ReadCaseEnvironment(environment, fields, kEnvironmentFieldsOfEveryFile, error);
    if (!input) {
      ADD_FAILURE() << error;
      return std::nullopt;
    }
    return input->Density[Compartment::Sediment][Phase::Water];
  };
  QJsonObject environment = example.value("EnvPropData").toObject();
  EXPECT_EQ(densityOf(environment), 1000.0);
  environment.insert("Density_Sed_wat", 1100);
  EXPECT_EQ(densityOf(environment), 1100.0);

  environment.insert("Density_Sed_wat", 0);
  std::string error;
  EXPECT_FALSE(ReadCaseEnvironment(environment, fields, kEnvironmentFieldsOfEveryFile, error));
  EXPECT_THAT(error, StartsWith("EnvPropData.Density_Sed_wat = 0: Zero Not Permitted"));
  // A field that every case file has had is read from its place in the
  // state, never from older records: here the 0 of the example's densities.
  EXPECT_FALSE(ReadCaseEnvironment(environment, fields, kEnvironmentFieldsOfEveryFile + 1, error));
  EXPECT_THAT(error, StartsWith("EnvPropData.Density[4][2] = 0: Zero Not Permitted"));
}

// A field added later that fills a member of the state of its own, one that
// no field every case file has had fills, is read there by the member's
// name, as model-case prints it; a case without the member takes what older
// records hold. Here the transport velocities, taken for fields added after
// all the others but the scavenging ratio.
TEST(CaseFile, AFieldAddedLaterInAMemberOfItsOwnIsReadByTheMembersName) {
  constexpr auto firstVelocity = static_cast<std::size_t>(EnvironmentField::TransportVelocity1);
  constexpr auto fields = [] {
    std::array<EnvironmentFieldEntry, kEnvironmentFieldCount> table = kEnvironmentFields;
    for (EnvironmentFieldEntry& entry : table)
      if (entry.InRow == EnvironmentRow::TransportVelocity) entry.Older = OlderRecords{"0"};
    return table;
  }();
  const QJsonObject example = QJsonDocument::fromJson(ExampleCase()).object();
  QJsonObject environment = example.value("EnvPropData").toObject();
  const auto velocitiesOf = [&](const QJsonObject& given) {
    std::string error;
    const std::optional<EnvironmentInput> input = ReadCaseEnvironment(given, fields, firstVelocity, error);
    EXPECT_TRUE(input) << error;
    return input ? input->TransVel : std::vector<double>{};
  };
  std::vector<double> inCase;
  for (const QJsonValue velocity : environment.value("TransVel").toArray())
    inCase.push_back(velocity.toDouble());
  ASSERT_EQ(inCase.size(), 13u);
  EXPECT_EQ(velocitiesOf(environment), inCase);

  environment.remove("TransVel");
  EXPECT_EQ(velocitiesOf(environment), std::vector<double>(13, 0.0));

  // Given by its column's name, a field takes that value first.
  environment.insert("TransVel_3", 0.25);
  EXPECT_EQ(velocitiesOf(environment).at(3), 0.25);
}

struct ToolRun {
  int ExitCode = -1;
  QByteArray Out;
  QString Err;
};

ToolRun RunTool(const QString& casePath) {
  QProcess process;
  process.start(QStringLiteral(KESTRIN_MODEL_CASE), {casePath});
  ToolRun run;
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Out = process.readAllStandardOutput();
  run.Err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// A refused case prints no state, one line on standard error and exits
// with 1; so do a FIFO, a device, a folder and a file too large for a case,
// and nothing waits for a writer.
TEST(CaseTool, RefusesInOneLineWhatIsNoCase) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString refused = folder.filePath(QStringLiteral("refused.json"));
  {
    QFile file(refused);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ExampleWith("\"Depth\": [0, 1000,", "\"Depth\": [0, 0,"));
  }
  const QString fifoPath = folder.filePath(QStringLiteral("fifo.json"));
  const WriterlessFifo fifo(fifoPath);
  const QString zeroLink = folder.filePath(QStringLiteral("zero.json"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroLink));
  const QString folderPath = folder.filePath(QStringLiteral("folder.json"));
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.json")));
  const QString large = folder.filePath(QStringLiteral("large.json"));
  {
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kCaseFileMaxBytes + 1));
  }
  const struct {
    QString Path;
    QString Error;
  } cases[] = {
      {refused, ": EnvPropData.Depth[1] = 0: Zero Not Permitted"},
      {fifoPath, ": not a regular file"},
      {zeroLink, ": not a regular file"},
      {folderPath, ": not a regular file"},
      {large, ": larger than 1 MiB, which no case file is"},
      {folder.filePath(QStringLiteral("none.json")), ": No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.toStdString());
    const ToolRun run = RunTool(c.Path);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_EQ(run.Err.count(u'\n'), 1) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.startsWith(QStringLiteral("model-case: ") + c.Path + c.Error))
        << run.Err.toStdString();
  }
  EXPECT_FALSE(fifo.WaitWasReleased()) << "the tool waited for a writer";
}

}  // namespace
}  // namespace kestrin::test
