// A write that fails in the program as it starts: with the process set-up of
// main() (which the test main runs as well), Save To File and a PDF printout
// over an earlier file, beyond the file-size limit or on a full disk, are
// reported with the system's reason, leave the earlier file and nothing
// beside it, and the program goes on. The program itself, started as a
// person starts it, ignores the file-size signal.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/MainWindow.h"
#include "app/SplashScreen.h"
#include "dialogs/EmissionsDialog.h"
#include "dialogs/SimulationIdDialog.h"
#include "model/HandOver.h"
#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/PrintTarget.h"
#include "platform/Screen.h"
#include "report/PrintDialog.h"
#include "report/SaveToFile.h"
#include "support/ExampleChemical.h"
#include "support/ExampleEnvironment.h"
#include "support/FileSizeLimit.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

constexpr rlim_t kSizeLimit = 4096;  // ulimit -f 4
// The earlier file is bigger than the limit, so that a write in place
// could not have put it back.
const QByteArray kEarlier = QByteArray("an earlier file\r\n").repeated(1000);

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// A tmpfs of a few pages of its own on a temporary folder, unmounted when it
// ends, also when the test fails. Mounting needs root and a system that
// allows it; Reason() says why it did not mount.
class SmallDisk {
 public:
  SmallDisk() {
    if (!dir_.isValid()) {
      reason_ = QStringLiteral("no temporary folder");
    } else if (geteuid() != 0) {
      reason_ = QStringLiteral("mounting a tmpfs needs root");
    } else if (mount("tmpfs", Native(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k,mode=0700") !=
               0) {
      reason_ = QStringLiteral("mount -t tmpfs failed: ") + SystemReason(errno);
    } else {
      mounted_ = true;
    }
  }
  ~SmallDisk() {
    if (mounted_ && umount(Native()) != 0) umount2(Native(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const QString& Reason() const { return reason_; }
  QString Path() const { return dir_.path(); }

  // Writes a file of that name until not one more byte fits on the disk.
  bool Fill(const QString& name) {
    const int fd =
        open(QFile::encodeName(dir_.filePath(name)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    const std::vector<char> block(16384, 'x');
    bool full = false;
    for (std::size_t size = block.size(); size > 0;) {
      if (write(fd, block.data(), size) >= 0) continue;
      if (errno != ENOSPC) break;
      if (size == 1) full = true;
      size /= 2;
    }
    close(fd);
    return full;
  }

 private:
  const char* Native() const { return native_.constData(); }

  QTemporaryDir dir_;
  QByteArray native_ = QFile::encodeName(dir_.path());
  bool mounted_ = false;
  QString reason_;
};

// The main window as main() makes it, after the four steps and Compute.
std::unique_ptr<MainWindow> ComputedMainWindow() {
  std::unique_ptr<MainWindow> main;
  SplashScreen splash([&main](WindowContext start) {
    main = std::make_unique<MainWindow>(std::move(start));
    main->showMaximized();
  });
  splash.show();
  splash.OnSplashTimerTimeout();
  EXPECT_NE(main, nullptr);
  if (!main) return main;

  ModalScript script;
  script.QueueAs<SimulationIdDialog>(
      [](SimulationIdDialog& d) { Child<QPushButton>(d, "okButton")->click(); });
  Child<QPushButton>(*main, "simulationIdButton")->click();
  SimulationState& state = main->App().State;
  model::AcceptChemical(state, ExampleChemical());
  main->ChemicalAccepted();
  model::AcceptEnvironment(state, ExampleEnvironment("Example region"), model::ShownAirDensity(state),
                           kWaterDensity);
  main->EnvironmentAccepted();
  script.QueueAs<EmissionsDialog>([](EmissionsDialog& d) {
    Child<QPushButton>(d, "sampleValuesButton")->click();
    Child<QPushButton>(d, "okButton")->click();
  });
  Child<QPushButton>(*main, "emissionsButton")->click();
  Child<QPushButton>(*main, "computeButton")->click();
  EXPECT_EQ(script.LeftOpen(), 0);
  return main;
}

enum class Output { SaveToFile, PdfPrintout };
enum class Limit { FileSize, FullDisk };

struct WriteFailure {
  const char* name;
  Output output;
  Limit limit;
  const char* file;
  int error;
};

void PrintTo(const WriteFailure& failure, std::ostream* out) { *out << failure.name; }

// One output of the main window into the file, with no printer for a
// printout: Save To File, or "Tables" through the print dialog, which stays
// open after a failure and is closed then.
void WriteOutput(MainWindow& main, Output output, const QString& file) {
  ScriptedFileDialog files;
  files.QueuePath(file);
  if (output == Output::SaveToFile) {
    Child<QPushButton>(main, "saveToFileButton")->click();
    return;
  }
  const PrintTargetOverride noPrinter(kNoPrinter);
  ModalScript script;
  script.QueueAs<PrintDialog>([](PrintDialog& d) {
    Child<QCheckBox>(d, "printoutCheck0")->setChecked(true);
    Child<QPushButton>(d, "printButton")->click();
    if (d.isVisible()) Child<QPushButton>(d, "cancelButton")->click();
  });
  Child<QPushButton>(main, "printButton")->click();
  EXPECT_EQ(script.LeftOpen(), 0);
}

class WriteFailureTest : public testing::TestWithParam<WriteFailure> {
 protected:
  const ScreenSizeOverride screen_{QSize(1280, 1024)};
  ScriptedMessages messages_;
};

TEST_P(WriteFailureTest, IsReportedAndLeavesTheEarlierFileAndTheProgramGoesOn) {
  const WriteFailure& failure = GetParam();
  std::optional<QTemporaryDir> plainFolder;
  std::optional<SmallDisk> disk;
  QString folder;
  if (failure.limit == Limit::FullDisk) {
    disk.emplace();
    if (!disk->Mounted()) GTEST_SKIP() << disk->Reason().toStdString();
    folder = disk->Path();
  } else {
    folder = plainFolder.emplace().path();
  }
  const QString target = QDir(folder).filePath(QString::fromLatin1(failure.file));
  {
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    ASSERT_EQ(earlier.write(kEarlier), kEarlier.size());
  }
  QStringList entries{QString::fromLatin1(failure.file)};
  if (disk) {
    ASSERT_TRUE(disk->Fill(QStringLiteral("filler")));
    entries.append(QStringLiteral("filler"));
  }

  const std::unique_ptr<MainWindow> main = ComputedMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(messages_.Count(), 0);
  {
    std::optional<FileSizeLimit> limit;
    if (failure.limit == Limit::FileSize) limit.emplace(kSizeLimit);
    WriteOutput(*main, failure.output, target);
  }

  // A printout without a printer is told why before its file dialog.
  const int toldWhy = failure.output == Output::PdfPrintout ? 1 : 0;
  ASSERT_EQ(messages_.Count(), 1 + toldWhy);
  const ShownMessage& shown = messages_.Last();
  EXPECT_EQ(shown.Style, kStyleExclamation);
  if (failure.output == Output::SaveToFile) {
    EXPECT_EQ(shown.Title, kSaveTitle);
    EXPECT_EQ(shown.Text, SaveFailedText(target, SystemReason(failure.error)));
    EXPECT_EQ(main->App().ExportFileNumber, 1);
  } else {
    EXPECT_TRUE(shown.Text.contains(
        QStringLiteral("could not be written to the file %1").arg(QDir::toNativeSeparators(target))))
        << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.endsWith(SystemReason(failure.error))) << shown.Text.toStdString();
  }
  EXPECT_EQ(ReadBytes(target), kEarlier);
  QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  left.sort();
  entries.sort();
  EXPECT_EQ(left, entries);

  // The program goes on: the same output to a disk with room is written.
  QTemporaryDir roomy;
  const QString elsewhere = roomy.filePath(QString::fromLatin1(failure.file));
  messages_.Clear();
  WriteOutput(*main, failure.output, elsewhere);
  EXPECT_EQ(messages_.Count(), toldWhy) << (messages_.Count() ? messages_.Last().Text.toStdString() : "");
  EXPECT_GT(QFileInfo(elsewhere).size(), static_cast<qint64>(kSizeLimit));
}

INSTANTIATE_TEST_SUITE_P(
    SaveAndPrint, WriteFailureTest,
    testing::Values(
        WriteFailure{"SaveToFileBeyondTheFileSizeLimit", Output::SaveToFile, Limit::FileSize, "Sim1.csv",
                     EFBIG},
        WriteFailure{"PdfPrintoutBeyondTheFileSizeLimit", Output::PdfPrintout, Limit::FileSize, "Report.pdf",
                     EFBIG},
        WriteFailure{"SaveToFileOnAFullDisk", Output::SaveToFile, Limit::FullDisk, "Sim1.csv", ENOSPC},
        WriteFailure{"PdfPrintoutOnAFullDisk", Output::PdfPrintout, Limit::FullDisk, "Report.pdf", ENOSPC}),
    [](const testing::TestParamInfo<WriteFailure>& info) { return std::string(info.param.name); });

// The signal dispositions of a process as the system reports them.
bool SignalIgnoredBy(qint64 pid, int signal) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("SigIgn:")) continue;
    bool ok = false;
    const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
    return ok && ((mask >> (signal - 1)) & 1U) != 0;
  }
  return false;
}

// The program started as a person starts it, with the signal's default
// action (which ends the process) handed down: it ignores the signal before
// anything could be written.
TEST(TheProgram, IgnoresTheFileSizeSignalFromItsStart) {
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/kestrin");
  ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
  QProcess process;
  process.setProgram(program);
  process.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
  process.start();
  ASSERT_TRUE(process.waitForStarted(10000)) << process.errorString().toStdString();
  bool ignored = false;
  const QDeadlineTimer deadline(20000);
  while (!ignored && process.state() == QProcess::Running && !deadline.hasExpired()) {
    ignored = SignalIgnoredBy(process.processId(), SIGXFSZ);
    if (!ignored) QThread::msleep(20);
  }
  const bool running = process.state() == QProcess::Running;
  process.kill();
  process.waitForFinished(10000);
  EXPECT_TRUE(running) << "the program ended: " << process.readAllStandardError().toStdString();
  EXPECT_TRUE(ignored);
}

}  // namespace
}  // namespace kestrin::test
