#include "EditorOpening.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "LargeDatabase.h"
#include "app/MainWindow.h"
#include "common/StartState.h"
#include "platform/Fonts.h"

namespace kestrin::bench {
namespace {

// The arguments of one opening: this, the editor's name, the database file.
constexpr char kOpenArgument[] = "--open-editor";

const char* NameOf(OpenedEditor editor) {
  return editor == OpenedEditor::Chemical ? "chemical" : "environment";
}

// Watches for the editor's first paint and closes the editor once that paint
// is done and shown, taking the time from the clock then.
class FirstPaint final : public QObject {
 public:
  FirstPaint(const char* editorClass, const QElapsedTimer& clock) : editorClass_(editorClass), clock_(clock) {
    qApp->installEventFilter(this);
  }
  ~FirstPaint() override { qApp->removeEventFilter(this); }

  // Milliseconds from the start of the clock; negative while none was painted.
  double PaintedAfter() const { return paintedAfter_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->inherits(editorClass_)) {
      seen_ = true;
      auto* editor = static_cast<QDialog*>(watched);
      QTimer::singleShot(0, editor, [this, editor] {
        paintedAfter_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        editor->reject();
      });
    }
    return false;
  }

 private:
  const char* editorClass_;
  const QElapsedTimer& clock_;
  bool seen_ = false;
  double paintedAfter_ = -1;
};

// Lets a window come up and everything it started settle, as it has by the
// time a person clicks in it.
void Settle() {
  QEventLoop settling;
  QTimer::singleShot(500, &settling, &QEventLoop::quit);
  settling.exec();
}

int OpenEditor(OpenedEditor editor, const QString& databasePath) {
  // A database fault would leave a message box waiting for an answer.
  QTimer::singleShot(60000, qApp, [] {
    std::fputs("the editor did not open\n", stderr);
    std::exit(2);
  });
  InstallFontSubstitutions();
  WindowContext start;
  SetStartValues(start);
  start.DatabasePath = databasePath.toStdString();
  MainWindow main(std::move(start));
  main.SimulationIdAccepted();
  if (editor == OpenedEditor::Environment) main.ChemicalAccepted();
  main.showMaximized();
  Settle();

  const bool chemical = editor == OpenedEditor::Chemical;
  auto* button = main.findChild<QPushButton*>(chemical ? QStringLiteral("chemicalButton")
                                                       : QStringLiteral("environmentButton"));
  QElapsedTimer clock;
  const FirstPaint painted(chemical ? "kestrin::ChemicalEditor" : "kestrin::EnvironmentEditor", clock);
  clock.start();
  button->click();
  if (painted.PaintedAfter() < 0) return 1;
  std::printf("%.3f\n", painted.PaintedAfter());
  return 0;
}

}  // namespace

std::optional<int> OpenEditorIfAsked(int argc, char** argv) {
  if (argc != 4 || std::strcmp(argv[1], kOpenArgument) != 0) return std::nullopt;
  const OpenedEditor editor = std::strcmp(argv[2], NameOf(OpenedEditor::Chemical)) == 0
                                  ? OpenedEditor::Chemical
                                  : OpenedEditor::Environment;
  return OpenEditor(editor, QString::fromLocal8Bit(argv[3]));
}

void BM_EditorOpening(benchmark::State& state, OpenedEditor editor) {
  const QString databasePath = SharedLargeDatabase(static_cast<int>(state.range(0))).Path();
  for (auto _ : state) {
    QProcess opening;
    opening.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    opening.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kOpenArgument), QString::fromLatin1(NameOf(editor)), databasePath});
    const bool finished = opening.waitForFinished(120000) && opening.exitStatus() == QProcess::NormalExit &&
                          opening.exitCode() == 0;
    bool read = false;
    const double milliseconds =
        QString::fromLatin1(opening.readAllStandardOutput()).trimmed().toDouble(&read);
    if (!finished || !read) {
      state.SkipWithError("the editor did not open");
      break;
    }
    state.SetIterationTime(milliseconds / 1000);
  }
}

}  // namespace kestrin::bench
