// One whole Compute (the run, the unit conversions, the display values) on the
// example case, and each of its three steps on its own.

#include <benchmark/benchmark.h>

#include <string>

#include "CaseFile.h"
#include "model/HandOver.h"
#include "model/MassBalance.h"

namespace {

kestrin::SimulationState ExampleInputs() {
  std::string error;
  auto modelCase = kestrin::ReadCaseFile(KESTRIN_CASES_DIR "/example-hcb.json", error);
  kestrin::SimulationState state;
  if (!modelCase) return state;
  modelCase->Flow = {"chem_ok", "env_ok", "emis_ok", "compute"};
  kestrin::RunCase(state, *modelCase, error);
  return state;
}

template <void (*Step)(kestrin::SimulationState&)>
void BM_Step(benchmark::State& bench) {
  kestrin::SimulationState state = ExampleInputs();
  for (auto _ : bench) {
    Step(state);
    benchmark::DoNotOptimize(state);
  }
}

}  // namespace

BENCHMARK(BM_Step<kestrin::model::Compute>)->Name("Compute");
BENCHMARK(BM_Step<kestrin::model::RunModel>)->Name("RunModel");
BENCHMARK(BM_Step<kestrin::model::ConvertUnits>)->Name("ConvertUnits");
BENCHMARK(BM_Step<kestrin::model::ComputeDiagramValues>)->Name("ComputeDiagramValues");

BENCHMARK_MAIN();
