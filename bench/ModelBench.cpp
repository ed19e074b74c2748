// One whole Compute (the run, the unit conversions, the display values) on the example case.

#include <benchmark/benchmark.h>

#include <string>

#include "CaseFile.h"
#include "model/HandOver.h"

static void BM_Compute(benchmark::State& bench) {
  std::string error;
  const auto modelCase = kestrin::ReadCaseFile(KESTRIN_CASES_DIR "/example-hcb.json", error);
  if (!modelCase) {
    bench.SkipWithError(error.c_str());
    return;
  }
  kestrin::SimulationState state;
  kestrin::ModelCase inputsOnly = *modelCase;
  inputsOnly.Flow = {"chem_ok", "env_ok", "emis_ok"};
  kestrin::RunCase(state, inputsOnly, error);
  for (auto _ : bench) {
    kestrin::Compute(state);
    benchmark::DoNotOptimize(state);
  }
}
BENCHMARK(BM_Compute);

BENCHMARK_MAIN();
