// Properties every steady state must have, over a table of cases: the types,
// with and without water, a liquid and a solid, soil without area, and air
// without capacity.

#include <cmath>
#include <numeric>
#include <string>

#include "CaseHelpers.h"
#include "StateJson.h"
#include "model/MassBalance.h"

namespace kestrin::test {
namespace {

// Checks physical and numerical properties that do not depend on a case's exact figures. Each
// TEST_P runs once per entry of the table at the end and computes its state afresh, so no test
// depends on another. The two flags tell InputReachingTheBalance which emissions never enter the
// balance; the other tests need only the file name.
struct InvariantCase {
  const char* file;
  bool hasWater;
  bool soilTakesPart;
};

class Invariants : public ::testing::TestWithParam<InvariantCase> {};

// Entry 0 is skipped, since compartments count from 1, so the container must have at least one
// entry. The start value 0.0 makes the sum run in double for float arrays too.
double Sum(const auto& values) { return std::accumulate(values.begin() + 1, values.end(), 0.0); }

// The input that reaches a compartment of the balance: emissions into
// compartments that do not exist or take no part count in the totals only.
double InputReachingTheBalance(const SimulationState& s, const InvariantCase& c) {
  double input = s.Emis.TotInput_mol;
  if (!c.hasWater) {
    input -= s.Emis.EmisRate_mol[2] + s.Emis.EmisRate_mol[4];
    // Runoff still leaves soil towards the missing water.
    input -= s.Intermedia.TransRate_mol[3][2];
  }
  if (!c.soilTakesPart) input -= s.Emis.EmisRate_mol[3];
  return input;
}

TEST_P(Invariants, TotalLossEqualsTheInputThatReachesTheBalance) {
  const SimulationState s = RunCaseFile(GetParam().file);
  const double input = InputReachingTheBalance(s, GetParam());
  EXPECT_NEAR(s.LossRate.TotLoss_mol, input, 1e-6 * input);
}

TEST_P(Invariants, EveryCompartmentBalances) {
  const SimulationState s = RunCaseFile(GetParam().file);
  // DInter is indexed by source, then target.
  const auto& DI = s.Intermedia.DInter;
  const auto& fug = s.FugConcAmount.Fug;
  for (int c = 1; c <= 4; ++c) {
    // Fugacity 0 marks a compartment outside the balance; its emissions would count as input with
    // no loss to match them.
    if (fug[c] == 0) continue;
    // Inflow is added for air and water only, compartments 1 and 2.
    double in = s.Emis.EmisRate_mol[c] + (c <= 2 ? s.Emis.InflowRate_mol[c] : 0);
    double out = (s.DValue.DAdvBulk[c] + s.DValue.DReactBulk[c]) * fug[c];
    // The term with j equal to c adds the same amount to both sides and cancels. Runoff towards
    // missing water counts in the loss of soil, while a fugacity of 0 keeps water from adding
    // input.
    for (int j = 1; j <= 4; ++j) {
      in += fug[j] * DI[j][c];
      out += fug[c] * DI[c][j];
    }
    EXPECT_NEAR(out, in, 1e-5 * in) << "compartment " << c;
  }
}

TEST_P(Invariants, SharesAddUpToOneHundred) {
  const SimulationState s = RunCaseFile(GetParam().file);
  EXPECT_NEAR(Sum(s.FugConcAmount.Amount_pct), 100.0, 1e-9);
  double phases = 0;
  // Unlike Sum, this adds entry 0 of every row as well, so those unused entries have to be 0.
  for (const auto& row : s.FugConcAmount.AmountPhase_pct)
    phases += std::accumulate(row.begin(), row.end(), 0.0);
  EXPECT_NEAR(phases, 100.0, 1e-5);
  // Reaction and advection divide one total loss between them, so only both sums together give
  // 100.
  EXPECT_NEAR(Sum(s.LossRate.ReactPctBulk) + Sum(s.LossRate.AdvPctBulk), 100.0, 1e-9);
  EXPECT_NEAR(Sum(s.LossRate.ReactPct) + Sum(s.LossRate.AdvPct), 100.0, 1e-9);
}

TEST_P(Invariants, ASecondComputeLeavesTheSameState) {
  SimulationState s = RunCaseFile(GetParam().file);
  const std::string first = StateToJson(s);
  model::Compute(s);
  // Comparing the whole state as text catches a field that Compute adds to instead of setting, and
  // an input that it changes.
  EXPECT_EQ(StateToJson(s), first);
}

TEST_P(Invariants, DoublingTheInputsDoublesTheAmountsAndKeepsTheResidenceTimes) {
  const SimulationState once = RunCaseFile(GetParam().file);
  // The balance is linear in emissions and inflow concentrations, so both must be doubled
  // together. Amounts then double, while residence times, being ratios, stay the same.
  ModelCase doubled = LoadCase(GetParam().file);
  for (double& e : doubled.EmisRate) e *= 2;
  for (double& a : doubled.AdvConc) a *= 2;
  SimulationState twice;
  std::string error;
  ASSERT_TRUE(RunCase(twice, doubled, error)) << error;
  // For a compartment without any amount the tolerance is 0, so the doubled run must give exactly
  // 0 too.
  for (int c = 1; c <= 4; ++c)
    EXPECT_NEAR(twice.FugConcAmount.Amount_mol[c], 2 * once.FugConcAmount.Amount_mol[c],
                1e-5 * once.FugConcAmount.Amount_mol[c])
        << "compartment " << c;
  EXPECT_NEAR(twice.ResTime.ResTimeOverall_h, once.ResTime.ResTimeOverall_h,
              1e-5 * once.ResTime.ResTimeOverall_h);
  EXPECT_NEAR(twice.ResTime.ResTimeReact_h, once.ResTime.ResTimeReact_h, 1e-5 * once.ResTime.ResTimeReact_h);
  EXPECT_NEAR(twice.ResTime.ResTimeAdv_h, once.ResTime.ResTimeAdv_h, 1e-5 * once.ResTime.ResTimeAdv_h);
}

TEST_P(Invariants, EveryResultIsFinite) {
  const SimulationState s = RunCaseFile(GetParam().file);
  EXPECT_FALSE(model::HasNonFiniteResults(s));
}

// The flags must match what the case file holds. A case with results that are not finite, such as
// emission-beyond-float.json, cannot join the table, because EveryResultIsFinite would fail.
INSTANTIATE_TEST_SUITE_P(Cases, Invariants,
                         ::testing::Values(InvariantCase{"example-hcb.json", true, true},
                                           InvariantCase{"type1-liquid.json", true, true},
                                           InvariantCase{"type2.json", true, true},
                                           InvariantCase{"type3.json", true, true},
                                           InvariantCase{"no-water.json", false, true},
                                           InvariantCase{"all-water.json", true, false},
                                           InvariantCase{"type2-kaw0-no-aerosol.json", true, true}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique: "no-water.json" becomes "no_water".
                           name = name.substr(0, name.find('.'));
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace kestrin::test
