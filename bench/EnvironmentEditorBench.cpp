// The environment editor over 10,000 environments.

#include <benchmark/benchmark.h>

#include "LargeDatabase.h"
#include "environment/frmEnvProp.h"
#include "common/RecordingMainWindow.h"
#include "shell/AppContext.h"

namespace kestrin::bench {
namespace {

struct EnvironmentEditorContext {
  EnvironmentEditorContext() {
    app.State.Sim.DBName = SharedLargeDatabase().Path().toStdString();
    app.Main = &steps;
  }
  AppContext app;
  test::RecordingMainWindow steps;
};

void BM_EnvironmentEditorFirstOpen(benchmark::State& state) {
  EnvironmentEditorContext context;
  for (auto _ : state) {
    frmEnvProp editor(context.app);
    editor.show();
    benchmark::DoNotOptimize(editor);
  }
}
BENCHMARK(BM_EnvironmentEditorFirstOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrin::bench
