// The editors over a database of 10,000 and one of 100,000 chemicals and environments:
// the first opening (from the click on the main window's button to the painted
// window, in a program just started), a pick, the Save search and the reload
// after a write.
// The benchmarks of each editor are in ChemicalEditorBench.cpp and
// EnvironmentEditorBench.cpp; this is their main.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <optional>

#include "EditorOpening.h"

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  // An editor's first opening is timed in a process of its own: this one, started again.
  if (const std::optional<int> status = kestrin::bench::OpenEditorIfAsked(argc, argv)) return *status;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
