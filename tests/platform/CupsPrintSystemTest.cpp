// The CUPS layer against a real CUPS: a cupsd of the test's own (its
// configuration, queues and spool in a temporary folder, its socket there,
// CUPS_SERVER pointing at it for the test alone), and a server that takes
// the connection and never answers. Where cupsd cannot run here, the tests
// say so and are skipped.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/PrintSystem.h"
#include "platform/PrintTarget.h"
#include "platform/PrinterSurface.h"

namespace kestrin {
namespace {

// The environment of the CUPS client for the test alone: the server given,
// no default printer from the environment or a person's or the system's
// lpoptions; put back when the test ends.
class CupsClientEnvironment {
 public:
  CupsClientEnvironment(const QString& server, const QString& clientFolder) {
    Set("CUPS_SERVER", server.toUtf8());
    Set("CUPS_SERVERROOT", clientFolder.toUtf8());
    Set("HOME", clientFolder.toUtf8());
    Set("LPDEST", std::nullopt);
    Set("PRINTER", std::nullopt);
  }
  ~CupsClientEnvironment() {
    for (const auto& [name, value] : saved_)
      if (value)
        qputenv(name, *value);
      else
        qunsetenv(name);
  }
  CupsClientEnvironment(const CupsClientEnvironment&) = delete;
  CupsClientEnvironment& operator=(const CupsClientEnvironment&) = delete;

 private:
  void Set(const char* name, const std::optional<QByteArray>& value) {
    saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
  }

  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// Each call of the CUPS library on a thread of its own, as the program
// makes it: the library reads the client's environment once per thread.
template <typename Call>
auto OnItsOwnThread(Call call) {
  std::optional<decltype(call())> answer;
  std::thread([&] { answer = call(); }).join();
  return std::move(*answer);
}

// The queues a cupsd of the test serves.
struct Queue {
  const char* Name;
  const char* Settings;  // the lines of its printers.conf entry
  const char* Ppd;       // the PPD it prints through, nullptr for a raw queue
};

// A PPD whose only paper is its default page size.
QByteArray PpdWithPageSize(const char* size, const char* dimensions) {
  return QByteArray(
             "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
             "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n"
             "*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n*ModelName: \"Test Paper\"\n"
             "*ShortNickName: \"Test Paper\"\n*NickName: \"Test Paper\"\n*PSVersion: \"(3010.000) 0\"\n"
             "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
             "*FileSystem: False\n*Throughput: \"1\"\n*TTRasterizer: Type42\n"
             "*OpenUI *PageSize: PickOne\n*DefaultPageSize: ") +
         size + "\n*PageSize " + size + ": \"\"\n*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n" +
         "*DefaultPageRegion: " + size + "\n*PageRegion " + size + ": \"\"\n*CloseUI: *PageRegion\n" +
         "*DefaultImageableArea: " + size + "\n*ImageableArea " + size + ": \"18 36 " + dimensions +
         "\"\n*DefaultPaperDimension: " + size + "\n*PaperDimension " + size + ": \"" + dimensions + "\"\n";
}

// A cupsd of the test's own, serving the queues given on a socket in its
// folder, as long as the object lives.
class OwnCups {
 public:
  OwnCups(const std::vector<Queue>& queues, const char* defaultQueue) {
    if (!folder_.isValid()) {
      whyNot_ = "no temporary folder";
      return;
    }
    const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin"});
    if (cupsd.isEmpty()) {
      whyNot_ = "cupsd is not installed (Debian package cups)";
      return;
    }
    const QDir dir(folder_.path());
    for (const char* sub : {"etc/ppd", "spool", "tmp", "cache", "state", "log", "client"}) dir.mkpath(sub);
    socket_ = dir.filePath("cups.sock");
    Write("etc/cupsd.conf", "Listen " + socket_.toUtf8() +
                                "\nLogLevel warn\nBrowsing No\nWebInterface No\nErrorPolicy abort-job\n"
                                "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                                "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                "  </Limit>\n</Policy>\n");
    const QByteArray root = folder_.path().toUtf8();
    Write("etc/cups-files.conf", "ServerRoot " + root + "/etc\nRequestRoot " + root + "/spool\nTempDir " +
                                     root + "/tmp\nCacheDir " + root + "/cache\nStateDir " + root +
                                     "/state\nErrorLog " + root + "/log/error_log\nAccessLog " + root +
                                     "/log/access_log\nPageLog " + root + "/log/page_log\nFileDevice Yes\n");
    QByteArray printers;
    for (const Queue& queue : queues) {
      const bool isDefault = defaultQueue != nullptr && std::strcmp(queue.Name, defaultQueue) == 0;
      printers += QByteArray(isDefault ? "<DefaultPrinter " : "<Printer ") + queue.Name +
                  ">\nDeviceURI file:///dev/null\n" + queue.Settings + "\n" +
                  (isDefault ? "</DefaultPrinter>\n" : "</Printer>\n");
      if (queue.Ppd) Write(QStringLiteral("etc/ppd/%1.ppd").arg(queue.Name), queue.Ppd);
    }
    Write("etc/printers.conf", printers);
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    daemon_.start(cupsd,
                  {"-f", "-c", dir.filePath("etc/cupsd.conf"), "-s", dir.filePath("etc/cups-files.conf")});
    if (!daemon_.waitForStarted()) {
      whyNot_ = "cupsd could not be started: " + daemon_.errorString().toStdString();
      return;
    }
    // Up once its socket takes connections: tried a bounded number of times.
    for (int attempt = 0; attempt < 200 && !Answers(); ++attempt) {
      if (daemon_.waitForFinished(50)) {
        whyNot_ = "cupsd ended at once: " + daemon_.readAll().toStdString() + ReadLog();
        return;
      }
    }
    if (!Answers()) whyNot_ = "cupsd does not take connections on its socket" + ReadLog();
  }
  ~OwnCups() {
    if (daemon_.state() == QProcess::NotRunning) return;
    daemon_.terminate();
    if (!daemon_.waitForFinished(10000)) daemon_.kill();
    daemon_.waitForFinished();
  }
  OwnCups(const OwnCups&) = delete;
  OwnCups& operator=(const OwnCups&) = delete;

  // Empty when the cupsd serves; else why it cannot.
  const std::string& WhyNot() const { return whyNot_; }
  QString Socket() const { return socket_; }
  QString ClientFolder() const { return QDir(folder_.path()).filePath("client"); }
  // The job files the cupsd keeps of the jobs it took (d00001-001, ...).
  QStringList SpooledDocuments() const {
    return QDir(QDir(folder_.path()).filePath("spool")).entryList({"d*"}, QDir::Files);
  }

 private:
  void Write(const QString& relative, const QByteArray& bytes) {
    QFile file(QDir(folder_.path()).filePath(relative));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
  bool Answers() const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = socket_.toUtf8();
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
  }
  std::string ReadLog() const {
    QFile log(QDir(folder_.path()).filePath("log/error_log"));
    return log.open(QIODevice::ReadOnly) ? "; its log: " + log.readAll().toStdString() : std::string();
  }

  QTemporaryDir folder_;
  QString socket_;
  QProcess daemon_;
  std::string whyNot_;
};

// A server that takes every connection on its socket and never answers.
class SilentServer {
 public:
  SilentServer() : socket_(folder_.filePath("silent.sock")) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = socket_.toUtf8();
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    listening_ =
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 16) == 0;
  }
  ~SilentServer() { ::close(fd_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  bool Listening() const { return listening_; }
  QString Socket() const { return socket_; }
  QString ClientFolder() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
  QString socket_;
  int fd_ = -1;
  bool listening_ = false;
};

const Queue kOffice{"Office", "State Idle\nAccepting Yes", nullptr};
const Queue kRejecting{"Rejecting", "State Idle\nStateMessage Out of paper in tray 2\nAccepting No", nullptr};
const Queue kStopped{
    "Stopped", "State Stopped\nStateMessage Paused for maintenance\nReason paused\nAccepting Yes", nullptr};

QByteArray SmallPdf() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    QPainter painter(&pdf);
    painter.drawText(100, 100, QStringLiteral("A page"));
  }
  return bytes;
}

#define SKIP_WITHOUT_CUPSD(cups)                                                    \
  if (!(cups).WhyNot().empty()) {                                                   \
    GTEST_SKIP() << "no cupsd of the test's own can run here: " << (cups).WhyNot(); \
  }

TEST(CupsPrintSystem, NamesTheDefaultPrinterAndItsPaper) {
  const QByteArray letter = PpdWithPageSize("Letter", "612 792");
  const QByteArray a5 = PpdWithPageSize("A5", "420 595");
  const Queue letterQueue{"LetterQueue", "State Idle\nAccepting Yes", letter.constData()};
  const Queue a5Queue{"A5Queue", "State Idle\nAccepting Yes", a5.constData()};
  struct Case {
    const char* label;
    std::vector<Queue> queues;
    const char* defaultQueue;
    PrinterLookup::Outcome outcome;
    std::optional<QPageSize::PageSizeId> paper;  // nullopt: none named
  };
  const Case cases[] = {
      {"a queue whose PPD gives Letter",
       {kOffice, letterQueue},
       "LetterQueue",
       PrinterLookup::Outcome::Found,
       QPageSize::Letter},
      {"a queue whose PPD gives A5",
       {a5Queue, kOffice},
       "A5Queue",
       PrinterLookup::Outcome::Found,
       QPageSize::A5},
      {"a raw queue, which names no paper", {kOffice}, "Office", PrinterLookup::Outcome::Found, std::nullopt},
      {"printers, none the default",
       {kOffice, letterQueue},
       nullptr,
       PrinterLookup::Outcome::NoDefault,
       std::nullopt},
      {"no printer at all", {}, nullptr, PrinterLookup::Outcome::NoPrinter, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    OwnCups cups(c.queues, c.defaultQueue);
    SKIP_WITHOUT_CUPSD(cups);
    const CupsClientEnvironment client(cups.Socket(), cups.ClientFolder());
    const PrinterLookup lookup = OnItsOwnThread([] { return SystemPrintSystem().DefaultPrinter(); });
    EXPECT_EQ(lookup.Result, c.outcome) << lookup.Reason.toStdString();
    if (c.outcome == PrinterLookup::Outcome::Found) {
      EXPECT_EQ(lookup.Printer, c.defaultQueue);
    }
    ASSERT_EQ(lookup.Paper.has_value(), c.paper.has_value());
    if (c.paper) {
      EXPECT_EQ(lookup.Paper->pageSize().id(), *c.paper) << lookup.Paper->pageSize().name().toStdString();
    }
  }
}

TEST(CupsPrintSystem, TakesAJobOrSaysWhyNot) {
  OwnCups cups({kOffice, kRejecting, kStopped}, "Office");
  SKIP_WITHOUT_CUPSD(cups);
  const CupsClientEnvironment client(cups.Socket(), cups.ClientFolder());
  const QByteArray pdf = SmallPdf();
  const auto submit = [&](const char* printer) {
    return OnItsOwnThread([&] {
      return SystemPrintSystem().Submit(QString::fromUtf8(printer), QStringLiteral("Kestrin Test"), pdf);
    });
  };

  const PrintSubmission taken = submit("Office");
  EXPECT_EQ(taken.Result, PrintSubmission::Outcome::Taken) << taken.Reason.toStdString();
  EXPECT_GT(taken.JobId, 0);

  const PrintSubmission rejected = submit("Rejecting");
  EXPECT_EQ(rejected.Result, PrintSubmission::Outcome::Refused);
  EXPECT_TRUE(rejected.Reason.contains("not accepting jobs")) << rejected.Reason.toStdString();
  EXPECT_TRUE(rejected.Reason.endsWith("Out of paper in tray 2")) << rejected.Reason.toStdString();

  const PrintSubmission stopped = submit("Stopped");
  EXPECT_EQ(stopped.Result, PrintSubmission::Outcome::Refused);
  EXPECT_EQ(stopped.Reason, "The printer is stopped (paused). Paused for maintenance");

  const PrintSubmission missing = submit("Removed");
  EXPECT_EQ(missing.Result, PrintSubmission::Outcome::Refused);
  EXPECT_FALSE(missing.Reason.isEmpty());
}

// No cupsd on the socket: not running, with CUPS's words; nothing taken.
TEST(CupsPrintSystem, AServiceNotRunningIsSaid) {
  QTemporaryDir folder;
  const CupsClientEnvironment client(folder.filePath("cups.sock"), folder.path());
  const PrinterLookup lookup = OnItsOwnThread([] { return SystemPrintSystem().DefaultPrinter(); });
  EXPECT_EQ(lookup.Result, PrinterLookup::Outcome::NotRunning);
  EXPECT_TRUE(lookup.Reason.startsWith(folder.filePath("cups.sock") + ": ")) << lookup.Reason.toStdString();
  const PrintSubmission submission = OnItsOwnThread([] {
    return SystemPrintSystem().Submit(QStringLiteral("Office"), QStringLiteral("Test"), QByteArray());
  });
  EXPECT_EQ(submission.Result, PrintSubmission::Outcome::NotRunning);
}

// A service that takes the connection and never answers: every call gives
// up after its bound, and says so.
TEST(CupsPrintSystem, AServiceThatNeverAnswersIsGivenUpOn) {
  SilentServer silent;
  ASSERT_TRUE(silent.Listening());
  const CupsClientEnvironment client(silent.Socket(), silent.ClientFolder());
  const PrinterLookup lookup = OnItsOwnThread([] { return SystemPrintSystem().DefaultPrinter(); });
  EXPECT_EQ(lookup.Result, PrinterLookup::Outcome::NotAnswering);
  EXPECT_EQ(
      lookup.Reason,
      silent.Socket() + QStringLiteral(": no answer within %1 seconds").arg(kPrintServiceAnswerSeconds));
  const PrintSubmission submission = OnItsOwnThread([] {
    return SystemPrintSystem().Submit(QStringLiteral("Office"), QStringLiteral("Test"), SmallPdf());
  });
  EXPECT_EQ(submission.Result, PrintSubmission::Outcome::NotAnswering);
}

// While the print system is asked, the program goes on with its events (it
// draws its windows, its timers run); a service that never answers is
// said before the PDF file dialog.
TEST(CupsPrintSystem, TheProgramStaysResponsiveWhileTheServiceIsSilent) {
  SilentServer silent;
  ASSERT_TRUE(silent.Listening());
  const CupsClientEnvironment client(silent.Socket(), silent.ClientFolder());
  const PrintTargetOverride target(SystemPrintSystem());
  ScriptedMessages messages;
  ScriptedFileDialog files;
  files.QueueCancel();
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(100);
  PrintRun run;
  PrintJob job(run, QStringLiteral("Kestrin Test"), QStringLiteral("Test"));
  EXPECT_FALSE(job.Begin());
  EXPECT_GT(ticks, 0);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Last().Text.startsWith("The print service (CUPS) does not answer (" + silent.Socket()))
      << messages.Last().Text.toStdString();
  EXPECT_EQ(files.Asked().size(), 1u);
}

}  // namespace
}  // namespace kestrin
