// The model's edge cases: what a run writes and clears, the tests inside the
// formulas, and the compartments that drop out of the balance.

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "CaseHelpers.h"
#include "model/MassBalance.h"
#include "model/NumberText.h"

namespace kestrin::test {
namespace {

// Runs cases and reads single fields of the resulting state. RunInOrder puts several files through
// one SimulationState without resetting it, so a test can see what a later run overwrites, clears
// or leaves behind. Other tests change a loaded ModelCase before RunCase, or change a finished
// state and call model::Compute again. Values that are copied, cleared or rounded in a known way
// are compared exactly, computed ones mostly within a tolerance.
SimulationState RunInOrder(std::initializer_list<const char*> files) {
  SimulationState s;
  for (const char* file : files) {
    std::string error;
    EXPECT_TRUE(RunCase(s, LoadCase(file), error)) << error;
  }
  return s;
}

TEST(ChemicalTypes, TypeOneRunReplacesTheTypedCoefficientsByDerivedOnes) {
  const SimulationState s = RunInOrder({"type2.json", "example-hcb.json"});
  const auto& Z = s.ZValue.Zphase;
  // Exact equality holds only if the quotient is formed in long double and rounded to float once;
  // dividing in another precision could change the last bit.
  EXPECT_EQ(s.ChemProp.Kaw, static_cast<float>(static_cast<long double>(Z[1][1]) / Z[2][2]));
  EXPECT_EQ(s.ChemProp.Kaer_air, static_cast<float>(static_cast<long double>(Z[1][3]) / Z[1][1]));
  EXPECT_NE(s.ChemProp.Ksoil_wat, 25.0f);
}

TEST(ChemicalTypes, TypeTwoRunClearsTheTypeOneProperties) {
  const SimulationState s = RunInOrder({"example-hcb.json", "type2.json"});
  const auto& p = s.ChemPara;
  // The example-hcb.json run comes first, so a type-2 run that merely skipped these fields would
  // leave its values here.
  for (float v : {p.MP_K, p.FugRatio, p.SubcoolVP, p.S_mol, p.HenryConst, p.Kow, p.Koc, p.KFish_wat_T1})
    EXPECT_EQ(v, 0.0f);
  // 5000 over 0.002 is about 2.5 million; the L suffix keeps the division in long double until the
  // one rounding to float.
  EXPECT_EQ(s.ChemProp.Kaer_air, static_cast<float>(5000.0L / 0.002f));
  EXPECT_EQ(s.ZValue.Zphase[2][2], 1.0f);
  // Not all of ChemPara is cleared: a type-2 run still fills the dimensionless coefficients.
  EXPECT_NE(p.Ksoil_wat_dimless, 0.0f);
}

TEST(ChemicalTypes, TypeThreeRunClearsEveryDerivedCoefficient) {
  const SimulationState s = RunInOrder({"example-hcb.json", "type3.json"});
  const auto& p = s.ChemPara;
  const auto& c = s.ChemProp;
  for (float v : {p.Kow, p.Koc, p.Ksoil_wat_dimless, p.Ksed_wat_dimless, p.Kpart_wat_dimless,
                  p.KFish_wat_dimless, c.Kaw, c.Ksoil_wat, c.Ksed_wat, c.Kpart_wat, c.BCF_Fish})
    EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(c.Kaer_air, 1e9f);  // a type-3 input, kept
}

TEST(ChemicalTypes, AnUnknownTypeRunsNoPartitioning) {
  SimulationState s = RunCaseFile("example-hcb.json");
  const auto zBefore = s.ZValue.Zphase;
  s.ChemProp.ChemType = 4;
  // A marker value: deriving Kaw as for type 1 would overwrite it, and clearing it as for type 3
  // would make it 0. That it is still 123 after Compute shows that neither branch ran.
  s.ChemProp.Kaw = 123;
  model::Compute(s);
  EXPECT_EQ(s.ZValue.Zphase, zBefore);
  EXPECT_EQ(s.ChemProp.Kaw, 123.0f);
}

TEST(Partitioning, ALiquidHasAFugacityRatioOfExactlyOne) {
  const SimulationState s = RunCaseFile("type1-liquid.json");
  EXPECT_EQ(s.ChemPara.FugRatio, 1.0f);
  // With a ratio of exactly 1 the subcooled vapour pressure must equal the given one to the bit,
  // so no tolerance is used.
  EXPECT_EQ(s.ChemPara.SubcoolVP, s.ChemProp.VP);
}

TEST(Partitioning, TypeTwoWithoutAirWaterPartitioningHasNoAirCapacity) {
  const SimulationState s = RunCaseFile("type2-kaw0-no-aerosol.json");
  const auto& Z = s.ZValue.Zphase;
  EXPECT_EQ(Z[1][1], 0.0f);
  EXPECT_EQ(Z[3][1], 0.0f);
  // With both coefficients 0 a plain quotient would be 0/0 and give NaN; the result has to be 0.
  EXPECT_EQ(s.ChemProp.Kaer_air, 0.0f);
  EXPECT_EQ(s.ZValue.Zbulk[1], 0.0f);
  EXPECT_EQ(s.DValue.DAirWat_Overall, 0.0f);
  EXPECT_EQ(s.DValue.DSoilAir_Overall, 0.0f);
  // A half-time has the bulk Z value in its numerator, as
  // HalfTimeIsVolumeTimesCapacityOverTransferD shows, so without air capacity it is 0 towards
  // every compartment.
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(s.Intermedia.EquivFlow[1][j], 0.0) << j;
    EXPECT_EQ(s.Intermedia.HTInter_h[1][j], 0.0f) << j;
  }
  EXPECT_GT(s.FugConcAmount.Fug[1], 0.0);  // air still takes part through rain
}

TEST(Partitioning, TypeThreeWithoutWaterAirPartitioningHasNoWaterZValue) {
  ModelCase c = LoadCase("type3.json");
  c.Chemical.KWat_air = 0;
  SimulationState s;
  std::string error;
  ASSERT_TRUE(RunCase(s, c, error));
  // The second index is the phase: water by itself, then the water within soil and within
  // sediment, must all lose their Z value together.
  EXPECT_EQ(s.ZValue.Zphase[2][2], 0.0f);
  EXPECT_EQ(s.ZValue.Zphase[3][2], 0.0f);
  EXPECT_EQ(s.ZValue.Zphase[4][2], 0.0f);
  EXPECT_FALSE(model::HasNonFiniteResults(s));
}

TEST(ReactionAndTransfer, RateConstantsUseTheRoundedConstant) {
  SimulationState s = RunCaseFile("example-hcb.json");
  s.ChemProp.HL[1] = 10;
  model::Compute(s);
  // 0.693 / 10 is 0.0693, whereas the full ln 2 would give 0.0693147. EXPECT_DOUBLE_EQ allows only
  // a few units in the last place, so a more precise constant in the model fails here.
  EXPECT_DOUBLE_EQ(s.DValue.RateConst[1], 0.0693);
  // The half-life is stored as a float, and the float nearest to 1e11 is 99999997952. The expected
  // value must divide by that float, not by the double 1e11.
  EXPECT_DOUBLE_EQ(s.DValue.RateConst[6], 0.693 / static_cast<double>(1e11f));
}

TEST(ReactionAndTransfer, HalfTimeIsVolumeTimesCapacityOverTransferD) {
  const SimulationState s = RunCaseFile("example-hcb.json");
  const auto& im = s.Intermedia;
  // The cast on the first factor makes the whole product run in double.
  const double expected =
      static_cast<double>(s.EnvPara.Volume[1]) * 0.693 * s.ZValue.Zbulk[1] / im.DInter[1][2];
  EXPECT_NEAR(im.HTInter_h[1][2], expected, 1e-6 * expected);
  EXPECT_EQ(im.HTInter_h[1][1], 0.0f);
  EXPECT_EQ(im.HTInter_h[1][4], 0.0f);
}

TEST(WithoutWater, NothingOfAnEarlierRunStaysInWaterOrSediment) {
  const SimulationState s = RunInOrder({"example-hcb.json", "no-water.json"});
  const auto& f = s.FugConcAmount;
  EXPECT_EQ(f.Fug[2], 0.0);
  EXPECT_EQ(f.Fug[4], 0.0);
  for (const auto& phase : {std::pair{2, 2}, {2, 3}, {2, 4}, {4, 2}, {4, 3}})
    EXPECT_EQ(f.FugPhase[phase.first][phase.second], 0.0);
  // Each pair is source, then target. Transfers out of and into the missing compartments must be
  // reset in all three tables, or the figures of the first run would show up in the results of the
  // second.
  for (const auto& pair : {std::pair{2, 1}, {2, 4}, {4, 2}, {1, 2}}) {
    EXPECT_EQ(s.Intermedia.TransRate_mol[pair.first][pair.second], 0.0);
    EXPECT_EQ(s.Intermedia.TransRate_kg[pair.first][pair.second], 0.0);
    EXPECT_EQ(s.Intermedia.HTInter_h[pair.first][pair.second], 0.0f);
  }
  EXPECT_EQ(s.Intermedia.HTInter_d[1], "0");         // air to water
  EXPECT_EQ(s.Intermedia.HTInter_d[3], "0");         // water to air
  EXPECT_GT(s.Intermedia.TransRate_mol[3][2], 0.0);  // runoff still leaves soil
  EXPECT_EQ(f.Amount_mol[2], 0.0);
  EXPECT_EQ(f.Amount_mol[4], 0.0);
}

TEST(WithoutWater, EmissionsIntoWaterCountAsInputOnly) {
  const SimulationState s = RunCaseFile("no-water.json");
  // Repeats the model's sum with a rounding to float after each addition, in the order 1, 2, 3;
  // another order or a single rounding at the end could miss the exact match. Entry 2 is in the
  // sum although there is no water.
  const float expected = static_cast<float>(
      static_cast<float>(static_cast<float>(s.Emis.EmisRate_mol[1]) + s.Emis.EmisRate_mol[2]) +
      s.Emis.EmisRate_mol[3]);
  EXPECT_EQ(s.Emis.TotEmis_mol, expected);
  EXPECT_EQ(s.Emis.InflowRate_mol[2], 0.0f);  // no water flows in
  EXPECT_EQ(s.Emis.TotEmis_kg, 2500.0f);
}

// Without water the balance misses the emissions into water and sediment and
// the runoff from soil towards the missing water; the help texts give the
// runoff of the standard environment without water as an example.
TEST(WithoutWater, TheBalanceMissesTheWaterEmissionsAndTheSoilRunoff) {
  const SimulationState s = RunCaseFile("default2-benzene.json");
  const double runoff_kg = s.Intermedia.TransRate_kg[3][2];
  const double missing_kg = s.Emis.TotInput_kg - s.LossRate.TotLoss_kg;
  EXPECT_NEAR(missing_kg, s.Emis.EmisRate[2] + s.Emis.EmisRate[4] + runoff_kg, 1e-3);
  // Ties the computed runoff to the figure searched for in the help texts below. If a model change
  // alters this text, both help files and the two literals here have to change with it.
  EXPECT_EQ(FormatNumber(runoff_kg), "10.9");

  for (const char* help : {"/HelpFile/Results.rtf", "/HelpFile/Calcs.rtf"}) {
    std::ifstream file(std::string(KESTRIN_SOURCE_DIR) + help);
    // A file that does not open gives an empty text, so both searches fail and name the file.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("10.9 kg/h"), std::string::npos) << help;
    EXPECT_NE(text.find("\"Default 2\""), std::string::npos) << help;
  }
}

TEST(SoilWithoutArea, SoilDropsOutOfTheBalance) {
  const SimulationState s = RunCaseFile("all-water.json");
  EXPECT_EQ(s.EnvProp.Area[3], 0.0f);
  EXPECT_EQ(s.FugConcAmount.Fug[3], 0.0);
  EXPECT_GT(s.FugConcAmount.Fug[1], 0.0);
  EXPECT_GT(s.FugConcAmount.Fug[2], 0.0);
  EXPECT_EQ(s.Emis.TotEmis_kg, 400.0f);
  EXPECT_FALSE(model::HasNonFiniteResults(s));
}

TEST(NoInput, EveryResultIsZero) {
  ModelCase c = LoadCase("example-hcb.json");
  // Value initialisation sets every entry to 0, so neither emissions nor inflow bring anything in.
  c.EmisRate = {};
  c.AdvConc = {};
  SimulationState s;
  std::string error;
  ASSERT_TRUE(RunCase(s, c, error));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(s.FugConcAmount.Fug[i], 0.0);
    // Shares of a total of 0 would be 0/0; they have to come out as 0 instead of NaN.
    EXPECT_EQ(s.FugConcAmount.Amount_pct[i], 0.0);
    EXPECT_EQ(s.LossRate.ReactPctBulk[i], 0.0);
  }
  EXPECT_EQ(s.ResTime.ResTimeOverall_h, 0.0f);
  EXPECT_FALSE(model::HasNonFiniteResults(s));
}

TEST(AirDensity, FollowsTheDataTemperature) {
  SimulationState s;
  s.ChemProp.PropertyTemp = 25;
  model::ComputeAirDensity(s);
  EXPECT_EQ(s.ChemPara.PropertyTemp_K, 298.15f);
  // About 1.1854, which the label below shows with three decimals.
  EXPECT_NEAR(s.EnvProp.Density[1][1], 2938.425 / 8.314 / 298.15, 1e-6);
  EXPECT_EQ(model::AirDensityLabel(s), "1.185");
}

TEST(AirDensity, ANewChemicalWithoutANewEnvironmentKeepsTheSoilAirDensity) {
  SimulationState s = RunCaseFile("example-hcb.json");
  ChemicalInput colder = LoadCase("example-hcb.json").Chemical;
  // 0 degrees is 273.15 K, so the density of air rises from about 1.185 to about 1.294.
  // AcceptEnvironment is not called again, which is why the air in soil keeps its earlier value.
  colder.PropertyTemp = 0;
  model::AcceptChemical(s, colder);
  model::Compute(s);
  EXPECT_NEAR(s.EnvProp.Density[1][1], 2938.425 / 8.314 / 273.15, 1e-6);  // unrounded, new temperature
  EXPECT_EQ(s.EnvProp.Density[3][1], 1.185f);  // as the last environment OK read it
}

TEST(FiniteCheck, FindsANonFiniteResult) {
  SimulationState s = RunCaseFile("example-hcb.json");
  ASSERT_FALSE(model::HasNonFiniteResults(s));
  s.FugConcAmount.ConcPhase_ug[2][3] = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(model::HasNonFiniteResults(s));
  // A fresh run removes the infinity, so the NaN alone has to trigger the check.
  s = RunCaseFile("example-hcb.json");
  s.ResTime.ResTimeAdv_d = std::nanf("");
  EXPECT_TRUE(model::HasNonFiniteResults(s));
}

}  // namespace
}  // namespace kestrin::test
