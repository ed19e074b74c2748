// The chemical editor over 10,000 chemicals.

#include <benchmark/benchmark.h>

#include "LargeDatabase.h"
#include "chemical/frmChemProp.h"
#include "common/RecordingMainWindow.h"
#include "shell/AppContext.h"

namespace kestrin::bench {
namespace {

struct ChemicalEditorContext {
  ChemicalEditorContext() {
    app.State.Sim.DBName = SharedLargeDatabase().Path().toStdString();
    app.Main = &steps;
  }
  AppContext app;
  test::RecordingMainWindow steps;
};

void BM_ChemicalEditorFirstOpen(benchmark::State& state) {
  ChemicalEditorContext context;
  for (auto _ : state) {
    frmChemProp editor(context.app);
    editor.show();
    benchmark::DoNotOptimize(editor);
  }
}
BENCHMARK(BM_ChemicalEditorFirstOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrin::bench
