// "Save To File": the dialog's request, the counter, the focus, and what the
// user is told when nothing can be saved.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/StartState.h"
#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramFolder.h"
#include "report/SaveToFile.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingMainWindow.h"
#include "support/StateFromJson.h"

namespace kestrin::test {
namespace {

// Runs SaveToFile against a scripted dialog, scripted message boxes and a recording main window,
// with a temporary folder standing in for the program folder. A test queues the dialog's answers
// first, because SaveToFile takes them during the call. It then compares the recorded requests,
// messages and focus moves with the counter in the context and the files on disk. The counter is
// the state that links one call to the next, so several tests call SaveToFile twice and read the
// second proposal.
class SaveToFileTest : public testing::Test {
 protected:
  // Members are built in the order they are declared: dir_ must exist before folder_ takes its
  // path. Teardown runs in reverse, so the override ends before the folder is removed.
  SaveToFileTest() : folder_(dir_.path()) {
    SetStartValues(context_);
    context_.State = LoadReportState("example-hcb");
    // Steps is a plain pointer, so main_ is declared before context_ and outlives it.
    context_.Steps = &main_;
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
  ProgramFolderOverride folder_;
  ScriptedFileDialog dialog_;
  ScriptedMessages messages_;
  RecordingMainWindow main_;
  WindowContext context_;
};

TEST_F(SaveToFileTest, ProposesSimAndTheCounterInTheProgramFolder) {
  // A cancel ends the call once the request is recorded, so the proposal can be read without
  // writing a file.
  dialog_.QueueCancel();
  SaveToFile(context_);
  ASSERT_EQ(dialog_.Asked().size(), 1u);
  const SaveFileRequest& asked = dialog_.Asked().front();
  EXPECT_EQ(asked.Title, "Save Simulation Data");
  EXPECT_EQ(asked.Filter, "CSV (*.csv)|*.csv");
  EXPECT_EQ(asked.DefaultSuffix, "csv");
  EXPECT_EQ(asked.InitialFolder, dir_.path());
  // The counter starts at 1, giving "Sim1". The name carries no ".csv", since the suffix travels
  // in DefaultSuffix.
  EXPECT_EQ(asked.FileName, "Sim1");
}

TEST_F(SaveToFileTest, ACompletedSaveAdvancesTheCounterAndMovesTheFocus) {
  dialog_.QueuePath(Path("Sim1.csv"));
  dialog_.QueuePath(Path("Sim2.csv"));
  SaveToFile(context_);
  SaveToFile(context_);
  ASSERT_EQ(dialog_.Asked().size(), 2u);
  // The first save takes the counter from 1 to 2, hence "Sim2"; the second takes it to 3.
  EXPECT_EQ(dialog_.Asked()[1].FileName, "Sim2");
  EXPECT_EQ(context_.ExportFileNumber, 3);
  EXPECT_TRUE(QFile::exists(Path("Sim1.csv")));
  EXPECT_TRUE(QFile::exists(Path("Sim2.csv")));
  EXPECT_EQ(main_.focused, (std::vector<MainButton>{MainButton::About, MainButton::About}));
  EXPECT_EQ(messages_.Count(), 0);
}

TEST_F(SaveToFileTest, ACancelLeavesEverythingAsItWas) {
  // The second call is there to show that the first cancel did not use up a number.
  dialog_.QueueCancel();
  dialog_.QueueCancel();
  SaveToFile(context_);
  SaveToFile(context_);
  ASSERT_EQ(dialog_.Asked().size(), 2u);
  EXPECT_EQ(dialog_.Asked()[1].FileName, "Sim1");
  EXPECT_EQ(context_.ExportFileNumber, 1);
  EXPECT_TRUE(main_.focused.empty());
  EXPECT_EQ(messages_.Count(), 0);
}

// The writer's failure (here a disk that fills up) is reported with the file
// and the system's reason; the earlier file and the counter stay as they were.
TEST_F(SaveToFileTest, AFailedWriteIsReportedWithTheFileAndKeepsTheCounter) {
  const QString target = Path("Sim1.csv");
  {
    // The block closes the file, and so flushes it, before SaveToFile touches the same path.
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier export\r\n");
  }
  dialog_.QueuePath(target);
  {
    // The limit ends with the block, before the checks below. The export must be longer than 4096
    // bytes for the write to fail here.
    FileSizeLimit full(4096);
    SaveToFile(context_);
  }
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Style, kStyleExclamation);
  EXPECT_EQ(messages_.Last().Title, "Save Simulation Data");
  // The reason is built at run time because strerror's wording depends on the platform and locale.
  EXPECT_EQ(messages_.Last().Text, SaveFailedText(target, QString::fromLocal8Bit(std::strerror(EFBIG))));
  EXPECT_EQ(context_.ExportFileNumber, 1);
  EXPECT_TRUE(main_.focused.empty());
  // Reading the old bytes back shows that the failed export neither cut short nor replaced the
  // target.
  QFile earlier(target);
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "an earlier export\r\n");
}

// A name in a folder that does not exist is refused by the dialog, which is
// asked again with that name in the nearest folder that exists.
TEST_F(SaveToFileTest, TheDialogInsistsOnAFolderThatExists) {
  // The temporary QFile leaves an empty file behind and closes at the end of the statement. Its
  // path exists but is not a folder, which is the second way a parent can be refused.
  ASSERT_TRUE(QFile(Path("plain-file")).open(QIODevice::WriteOnly));
  dialog_.QueuePath(Path("missing/deeper/Run7.csv"));
  dialog_.QueuePath(Path("plain-file/Run7.csv"));
  dialog_.QueuePath(Path("Run7.csv"));
  SaveToFile(context_);

  ASSERT_EQ(dialog_.Asked().size(), 3u);
  EXPECT_TRUE(dialog_.Asked()[0].FolderMustExist);
  for (std::size_t again : {1u, 2u}) {
    // "missing/deeper" has to climb two levels to reach dir_, "plain-file" only one.
    EXPECT_EQ(dialog_.Asked()[again].InitialFolder, dir_.path());
    EXPECT_EQ(dialog_.Asked()[again].FileName, "Run7.csv");
    EXPECT_EQ(dialog_.Asked()[again].Title, "Save Simulation Data");
  }
  ASSERT_EQ(messages_.Count(), 2);
  EXPECT_EQ(messages_.Shown()[0].Text, MissingFolderText(Path("missing/deeper")));
  EXPECT_EQ(messages_.Shown()[1].Text, MissingFolderText(Path("plain-file")));
  for (const ShownMessage& m : messages_.Shown()) {
    EXPECT_EQ(m.Title, "Save Simulation Data");
    EXPECT_EQ(m.Style, kStyleExclamation);
  }
  EXPECT_TRUE(QFile::exists(Path("Run7.csv")));
  // Two refusals and one save move the counter once, from 1 to 2.
  EXPECT_EQ(context_.ExportFileNumber, 2);
}

TEST_F(SaveToFileTest, CancelAfterAMissingFolderSavesNothing) {
  dialog_.QueuePath(Path("missing/Sim1.csv"));
  dialog_.QueueCancel();
  SaveToFile(context_);
  EXPECT_EQ(dialog_.Asked().size(), 2u);
  EXPECT_EQ(messages_.Count(), 1);
  // The refused folder must not be created as a side effect.
  EXPECT_FALSE(QDir(Path("missing")).exists());
  EXPECT_EQ(context_.ExportFileNumber, 1);
  EXPECT_TRUE(main_.focused.empty());
}

TEST_F(SaveToFileTest, WhileACheckHasFailedItSaysSoAndAsksNothing) {
  // No answer is queued, because the fault has to stop the call before the dialog opens.
  context_.CheckRecord.ReportFault();
  SaveToFile(context_);
  EXPECT_TRUE(dialog_.Asked().empty());
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Style, kStyleInformation);
  EXPECT_EQ(messages_.Last().Text, kSaveCheckFailed);
  EXPECT_EQ(context_.ExportFileNumber, 1);
  EXPECT_TRUE(main_.focused.empty());
}

TEST_F(SaveToFileTest, TheCounterStopsAtTheTopOfItsRange) {
  // 32767 is the largest signed 16-bit value. The save at that number still goes through, but the
  // counter stays put, so the next proposal repeats "Sim32767".
  context_.ExportFileNumber = 32767;
  dialog_.QueuePath(Path("Sim32767.csv"));
  dialog_.QueueCancel();
  SaveToFile(context_);
  SaveToFile(context_);
  EXPECT_TRUE(QFile::exists(Path("Sim32767.csv")));
  EXPECT_EQ(context_.ExportFileNumber, 32767);
  ASSERT_EQ(dialog_.Asked().size(), 2u);
  EXPECT_EQ(dialog_.Asked()[1].FileName, "Sim32767");
}

}  // namespace
}  // namespace kestrin::test
