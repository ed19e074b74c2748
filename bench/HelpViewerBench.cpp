// The help viewer with a help file of each odd shape, as the user meets it:
// the viewer opened on the file and drawn (on screen), its text box taken to
// the end of the text and drawn again (end reached), and Close clicked and
// the viewer gone (closed). Each stage is a counter in milliseconds; the
// time of an iteration is the three together.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>
#include <string>

#include "common/HelpViewer.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfReader.h"
#include "support/RtfTables.h"

namespace {

// Bytes is the size of the whole file, frame and padding included. Unit must not be empty, since
// FileOfShape divides by its size.
struct Shape {
  QByteArray Head;  // what follows "{\rtf1\ansi" before the units
  QByteArray Unit;  // repeated up to the size
  qint64 Bytes;
};

constexpr qint64 kLimit = kestrin::kRtfMaxFileBytes;

// A file of exactly shape.Bytes: the head, then the unit over and over.
QByteArray FileOfShape(const Shape& shape) {
  // The blank ends the last control word; without it a unit of plain letters would run on into
  // that word, as in "\ansia".
  const QByteArray head = "{\\rtf1\\ansi" + shape.Head + " ";
  // The 1 is the closing brace. For 64 KiB with \fs3000 the head takes 19 bytes, which leaves
  // 65536 - 19 - 1 = 65516: 6551 units of 10 bytes and 6 blanks.
  const qsizetype room = shape.Bytes - head.size() - 1;
  QByteArray body = shape.Unit.repeated(room / shape.Unit.size());
  // Blanks fill the rest, because a unit cut short could leave half a control word or an open
  // group.
  body.append(room - body.size(), ' ');
  return head + body + "}";
}

using kestrin::test::EveryColor;
using kestrin::test::EveryFont;

double Milliseconds(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// The file is written once, before the timed loop; each iteration builds a new viewer on it and
// adds its three stages to running totals.
void BM_HelpShape(benchmark::State& bench, const Shape& shape) {
  QTemporaryDir folder;
  QDir(folder.path()).mkdir(QStringLiteral("HelpFile"));
  QFile file(folder.filePath(QStringLiteral("HelpFile/ChProp.rtf")));
  if (!file.open(QIODevice::WriteOnly) || file.write(FileOfShape(shape)) != shape.Bytes) {
    bench.SkipWithError("the help file could not be written");
    return;
  }
  // Bytes may still wait in QFile's buffer, so the file is closed before a viewer reads it.
  file.close();
  // Declared after folder, so it is destroyed before the temporary folder is removed.
  const kestrin::ProgramFolderOverride programFolder(folder.path());

  double onScreen = 0;
  double endReached = 0;
  double closed = 0;
  for (auto _ : bench) {
    QElapsedTimer clock;
    clock.start();
    auto viewer = std::make_unique<kestrin::LargeHelpViewer>(QStringLiteral("CHEMPROP"));
    viewer->show();
    // grab renders the widget at once, so layout and drawing fall within this stage instead of
    // waiting for the event loop.
    viewer->grab();
    onScreen += Milliseconds(clock);

    clock.restart();
    auto* text = viewer->findChild<QTextEdit*>(QStringLiteral("helpText"));
    // Ctrl+End moves the text cursor to the end and scrolls there. sendEvent returns after the
    // event is handled, so the event can live on the stack.
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::sendEvent(text, &end);
    viewer->grab();
    endReached += Milliseconds(clock);

    clock.restart();
    viewer->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    viewer.reset();
    // Runs what closing left in the event queue, so that it counts here and not in the next
    // iteration.
    QCoreApplication::processEvents();
    closed += Milliseconds(clock);
  }
  // kAvgIterations divides the total by the number of iterations: 30 ms over 3 iterations is shown
  // as 10.
  const auto perIteration = [&](double total) {
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
  };
  bench.counters["OnScreenMs"] = perIteration(onScreen);
  bench.counters["EndReachedMs"] = perIteration(endReached);
  bench.counters["ClosedMs"] = perIteration(closed);
}

// The fixed count of 3 keeps the library from choosing its own number of repeats for each shape.
void Register(const char* name, const Shape& shape) {
  benchmark::RegisterBenchmark(name, BM_HelpShape, shape)->Unit(benchmark::kMillisecond)->Iterations(3);
}

void RegisterShapes() {
  Register("OneWord", {"", "a", kLimit});
  Register("OneParagraphOfWords", {"", "word ", kLimit});
  Register("ShortParagraphs", {"", "a\\par ", kLimit});
  for (const qint64 bytes : {qint64{64} << 10, qint64{256} << 10, kLimit})
    Register(("HugeFontWords/" + std::to_string(bytes >> 10) + "KiB").c_str(),
             {"\\fs3000", "huge text ", bytes});
  Register("OneWordAtTheLargestSize", {"\\fs65535", "a", kLimit});
  Register("SizeChangingAtEveryCharacter", {"", "\\fs8 a\\fs800 b\\fs24 c", kLimit});
  Register("FormatChangingAtEveryCharacter", {"", "{\\b x}{\\i y}", kLimit});
  Register("FontTableOf50000", {EveryFont(50000), "word ", kLimit});
  Register("ColorTableOf50000", {EveryColor(50000), "word ", kLimit});
  Register("WideCharacters", {"", "\x89", kLimit});
  Register("Tabs", {"", "a\t", kLimit});
  Register("IndentsWiderThanTheLine", {"\\li14400\\ri14400\\fi14400", "a ", kLimit});
  Register("ParagraphsSpacedFarApart", {"", "\\sb14400\\sa14400 a\\par ", kLimit});
  Register("EmptyParagraphsAtTheLargestSize", {"\\fs800", "\\par ", kLimit});
  Register("LineBreaksAtTheLargestSize", {"\\fs800", "\\line ", kLimit});
  Register("ScriptChangingAtEveryCharacter", {"", "a\\u945?", kLimit});
  Register("ZeroWidthSpaces", {"", "\\u8203?", kLimit});
  Register("ZeroWidthNonJoiners", {"", "\\u8204?", kLimit});
  Register("ZeroWidthJoiners", {"", "\\u8205?", kLimit});
  Register("SoftHyphens", {"", "\\u173?", kLimit});
  Register("SoftHyphenBytes", {"", "\xAD", kLimit});
  Register("CombiningMarks", {"", "\\u769?", kLimit});
  Register("LettersWithCombiningMarks", {"", "a\\u769?", kLimit});
  // \fs24 is RTF's default size, so each unit sets the size already in force.
  Register("SizeThatChangesNothing", {"", "\\fs24 a", kLimit});
  Register("BoldThatChangesNothing", {"\\b", "\\b a", kLimit});
  Register("GroupAroundEveryCharacter", {"", "{a}", kLimit});
  Register("ParagraphResetAtEveryCharacter", {"", "\\pard a", kLimit});
  Register("PlainAtEveryCharacter", {"", "\\plain a", kLimit});
  Register("AutomaticColourAtEveryCharacter", {"", "\\cf0 a", kLimit});
}

}  // namespace

int main(int argc, char** argv) {
  // QApplication chooses its platform when it is constructed, so the default must be set before
  // it; a platform already named is kept.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Registration happens at run time and must come before RunSpecifiedBenchmarks, which runs what
  // is registered by then.
  RegisterShapes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
