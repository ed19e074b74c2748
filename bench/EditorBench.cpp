// The editors over a database of 10,000 and one of 100,000 chemicals and environments:
// the first opening, a pick, the Save search and the reload after a write.
// The benchmarks of each editor are in ChemicalEditorBench.cpp and
// EnvironmentEditorBench.cpp; this is their main.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
