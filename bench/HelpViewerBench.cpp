// Reading, showing and laying out a help file of each odd shape at the size
// limit, as the help viewer does: the file into its text box, the box on
// screen and drawn, and then the whole document laid out.

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QByteArray>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include "common/RtfFileView.h"
#include "platform/RtfReader.h"

namespace {

// A file of exactly kRtfMaxFileBytes: unit over and over.
QByteArray FileOfShape(const QByteArray& unit) {
  const QByteArray head = "{\\rtf1\\ansi ";
  const qsizetype room = kestrin::kRtfMaxFileBytes - head.size() - 1;
  QByteArray body = unit.repeated(room / unit.size());
  body.append(room - body.size(), ' ');
  return head + body + "}";
}

void BM_HelpShape(benchmark::State& bench, const QByteArray& unit) {
  const QByteArray rtf = FileOfShape(unit);
  for (auto _ : bench) {
    QWidget viewer;
    QTextEdit* text = kestrin::AddRtfFileView(viewer, QStringLiteral("helpText"), 0, 240, 9000, 5490);
    kestrin::ReadRtf(rtf, *text->document());
    viewer.show();
    viewer.grab();
    benchmark::DoNotOptimize(text->document()->documentLayout()->documentSize());
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_HelpShape, OneWord, QByteArray("a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HelpShape, OneParagraphOfWords, QByteArray("word "))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HelpShape, ShortParagraphs, QByteArray("a\\par "))->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
