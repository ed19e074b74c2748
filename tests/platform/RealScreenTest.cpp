// The areas the program takes from the real screen, not injected ones: each
// in a program of its own, started on the screen the test gives it. On an
// offscreen desktop of 1024x768 device pixels at a scale factor of 1.5 Qt
// reports 683x512 logical pixels, which would be drawn 1025 wide. On Qt's X
// platform, against an X server of the test's own whose desktop leaves a
// work area to windows (as a desktop with panels does), the available area
// is that work area, in whole device pixels. Where that X server or Qt's X
// platform cannot be had, the test says so and is skipped.

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <string>

#include "platform/Screen.h"

namespace kestrin {
namespace {

// Set in the program the test starts, which reports what it finds.
const char* const kReporter = "KESTRIN_REAL_SCREEN";

// The areas as a line of text: the available area, the whole desktop, and
// the device pixels per logical pixel, which the platform took from the
// scale factor given.
QString AreasLine() {
  const QRect available = AvailableScreenArea();
  const QSize whole = ScreenSize();
  return QStringLiteral("available %1,%2 %3x%4; whole %5x%6; ratio %7 on %8")
      .arg(available.x())
      .arg(available.y())
      .arg(available.width())
      .arg(available.height())
      .arg(whole.width())
      .arg(whole.height())
      .arg(QGuiApplication::primaryScreen()->devicePixelRatio())
      .arg(QGuiApplication::platformName());
}

// In the program the test starts: prints its areas and tells the test body
// to stop there.
bool ReportedAreas() {
  if (!qEnvironmentVariableIsSet(kReporter)) return false;
  std::printf("areas: %s\n", qPrintable(AreasLine()));
  return true;
}

// Starts this test program again for the one test named, on the platform
// and at the scale factor given, and gives the areas it reports, or what
// it printed instead when it reports none.
std::string AreasOf(const char* test, const QString& platform, const QString& scale,
                    const QProcessEnvironment& extra = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The one test runs whole, whatever shard of the suite starts it; the
  // screen's scale is the one given alone.
  for (const char* name : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE",
                           "GTEST_OUTPUT", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                           "QT_FONT_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"})
    environment.remove(QLatin1String(name));
  environment.insert(QLatin1String(kReporter), QStringLiteral("1"));
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  environment.insert(extra);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
  if (!program.waitForFinished(-1)) return "not started: " + program.errorString().toStdString();
  const QString output = QString::fromLocal8Bit(program.readAll());
  const QRegularExpressionMatch areas =
      QRegularExpression(QStringLiteral("^areas: (.*)$"), QRegularExpression::MultilineOption).match(output);
  if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0 || !areas.hasMatch())
    return QStringLiteral("exit code %1: %2").arg(program.exitCode()).arg(output).toStdString();
  return areas.captured(1).toStdString();
}

TEST(RealScreen, AreasInWholeDevicePixels) {
  if (ReportedAreas()) return;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile config(folder.filePath(QStringLiteral("screen.json")));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1024, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  config.close();
  EXPECT_EQ(AreasOf("RealScreen.AreasInWholeDevicePixels",
                    QStringLiteral("offscreen:configfile=") + config.fileName(), QStringLiteral("1.5")),
            "available 0,0 682x512; whole 683x512; ratio 1.5 on offscreen");
}

// An X server of the test's own, on a display number it picks free itself,
// with one screen of the size given whose desktop announces the work area
// given, as long as the object lives.
class OwnXServer {
 public:
  OwnXServer(QSize screen, QRect workArea) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    const QFileInfo plugin(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqxcb.so"));
    if (xvfb.isEmpty()) {
      missing_ = "Xvfb is not installed (Debian package xvfb)";
      return;
    }
    if (xprop.isEmpty()) {
      missing_ = "xprop is not installed (Debian package x11-utils)";
      return;
    }
    if (!plugin.exists()) {
      missing_ = "Qt's X platform is not installed (" + plugin.filePath().toStdString() + ")";
      return;
    }
    if (!folder_.isValid()) {
      fault_ = "no temporary folder";
      return;
    }
    // The server writes the number of the display it took to its output;
    // it keeps the desktop's settings when its last client leaves.
    server_.setStandardErrorFile(folder_.filePath(QStringLiteral("Xvfb.log")));
    // It ends with the test program, even one that dies before it stops it.
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_.start(xvfb,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server_.waitForStarted(-1)) {
      fault_ = "Xvfb could not be started: " + server_.errorString().toStdString();
      return;
    }
    QByteArray number;
    while (!number.endsWith('\n') && server_.waitForReadyRead(-1)) number += server_.readAllStandardOutput();
    number = number.trimmed();
    if (number.isEmpty()) {
      fault_ = "Xvfb named no display" + Log();
      return;
    }
    display_ = QStringLiteral(":") + QString::fromLatin1(number);
    // A desktop that keeps room for its panels says so, as window managers
    // do: it names the work area among what it supports, and gives it.
    const QString area = QStringLiteral("%1,%2,%3,%4")
                             .arg(workArea.x())
                             .arg(workArea.y())
                             .arg(workArea.width())
                             .arg(workArea.height());
    if (SetOnDesktop(xprop, QStringLiteral("_NET_SUPPORTED"), QStringLiteral("32a"),
                     QStringLiteral("_NET_WORKAREA")))
      SetOnDesktop(xprop, QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"), area);
  }
  ~OwnXServer() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    server_.waitForFinished(-1);
  }
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  // Empty when the tools are installed; else what is missing.
  const std::string& Missing() const { return missing_; }
  // Empty when the server runs with the work area set; else why not.
  const std::string& Fault() const { return fault_; }
  QString Display() const { return display_; }

 private:
  // Sets a property of the desktop's root window by xprop; false, with the
  // fault told, where it cannot.
  bool SetOnDesktop(const QString& xprop, const QString& name, const QString& format, const QString& value) {
    QProcess setter;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    setter.setProcessEnvironment(environment);
    setter.setProcessChannelMode(QProcess::MergedChannels);
    setter.start(xprop, {QStringLiteral("-root"), QStringLiteral("-f"), name, format, QStringLiteral("-set"),
                         name, value});
    if (setter.waitForFinished(-1) && setter.exitStatus() == QProcess::NormalExit && setter.exitCode() == 0)
      return true;
    fault_ = "xprop could not set " + name.toStdString() + ": " + setter.errorString().toStdString() + " " +
             setter.readAll().toStdString() + Log();
    return false;
  }
  std::string Log() const {
    QFile log(folder_.filePath(QStringLiteral("Xvfb.log")));
    return log.open(QIODevice::ReadOnly) ? "; its log: " + log.readAll().toStdString() : std::string();
  }

  QTemporaryDir folder_;
  QProcess server_;
  QString display_;
  std::string missing_;
  std::string fault_;
};

// A desktop of 1024x768 pixels with a panel of 60 along its left edge, one
// of 40 along its top and one of 28 along its bottom: at 1.5 its work area
// of 964x700 is 642.67x466.67 logical pixels, which Qt rounds up.
TEST(RealScreen, AvailableAreaIsTheDesktopsWorkArea) {
  if (ReportedAreas()) return;
  OwnXServer server(QSize(1024, 768), QRect(60, 40, 964, 700));
  if (!server.Missing().empty()) GTEST_SKIP() << "no X server of the test's own here: " << server.Missing();
  ASSERT_EQ(server.Fault(), "");
  QProcessEnvironment display;
  display.insert(QStringLiteral("DISPLAY"), server.Display());
  struct Case {
    const char* Scale;
    const char* Areas;
  };
  for (const Case& c : {Case{"1", "available 60,40 964x700; whole 1024x768; ratio 1 on xcb"},
                        Case{"1.5", "available 40,27 642x466; whole 683x512; ratio 1.5 on xcb"}})
    EXPECT_EQ(AreasOf("RealScreen.AvailableAreaIsTheDesktopsWorkArea", QStringLiteral("xcb"),
                      QLatin1String(c.Scale), display),
              c.Areas)
        << "at " << c.Scale;
}

}  // namespace
}  // namespace kestrin
