/*
 * Moves what the dialogs and case files collected into the shared SimulationState, narrowing as it
 * goes, and then starts the run. The chemical has to be accepted first, because its data
 * temperature yields the air density that is rounded for display and then handed to the
 * environment step. Compute expects chemical, environment and emissions to be in place.
 */
#include "model/HandOver.h"

#include "model/MassBalance.h"
#include "model/NumberText.h"

namespace kestrin::model {

namespace {

// Each element of an input from 1 up, narrowed, into the state's element of
// the same index. An input longer than the state's array does not build, so
// that no value a field fills is dropped.
template <std::size_t N, std::size_t M>
void NarrowEach(std::array<float, M>& to, const std::array<double, N>& from) {
  static_assert(N <= M, "the state's array holds every element of the input: raise its count in model/");
  for (std::size_t k = 1; k < N; ++k) to[k] = NarrowToFloat(from[k]);
}

}  // namespace

void AcceptChemical(SimulationState& s, const ChemicalInput& in) {
  auto& c = s.ChemProp;
  s.Sim.CurrentChemName = in.Name;
  c.ChemType = NarrowToFloat(in.ChemType);
  c.MW = NarrowToFloat(in.MW);
  c.PropertyTemp = NarrowToFloat(in.PropertyTemp);
  NarrowEach(c.HL, in.HL);
  // The test reads the narrowed field, which holds 1, 2 and 3 exactly. Fields of the other types
  // keep their earlier values here; the Z-value step of the run derives or clears some of them.
  if (c.ChemType == 1.0f) {
    c.S = NarrowToFloat(in.S);
    c.VP = NarrowToFloat(in.VP);
    c.LogKow = NarrowToFloat(in.LogKow);
    c.MP = NarrowToFloat(in.MP);
  } else if (c.ChemType == 2.0f) {
    c.Kaw = NarrowToFloat(in.Kaw);
    c.Ksoil_wat = NarrowToFloat(in.Ksoil_wat);
    c.Ksed_wat = NarrowToFloat(in.Ksed_wat);
    c.Kpart_wat = NarrowToFloat(in.Kpart_wat);
    c.BCF_Fish = NarrowToFloat(in.BCF_Fish);
    c.Kaer_wat = NarrowToFloat(in.Kaer_wat);
  } else if (c.ChemType == 3.0f) {
    c.KWat_air = NarrowToFloat(in.KWat_air);
    c.Ksoil_air = NarrowToFloat(in.Ksoil_air);
    c.Ksed_air = NarrowToFloat(in.Ksed_air);
    c.Kpart_air = NarrowToFloat(in.Kpart_air);
    c.KFish_air = NarrowToFloat(in.KFish_air);
    c.Kaer_air = NarrowToFloat(in.Kaer_air);
  }
  model::ComputeAirDensity(s);
}

std::string AirDensityLabel(const SimulationState& s) {
  return FormatHashThreeDecimals(s.EnvProp.Density[Compartment::Air][Phase::Air]);
}

// At 20 °C the computed 1.2056 kg/m³ becomes the text "1.206", and 1.206 is what the model gets.
float ShownAirDensity(const SimulationState& s) {
  return NarrowToFloat(LeadingNumberOrZero(AirDensityLabel(s)));
}

void AcceptEnvironment(SimulationState& s, const EnvironmentInput& in, float air, float water) {
  auto& e = s.EnvProp;
  s.Sim.CurrentEnvName = in.Name;
  // Only the air and water areas arrive; ComputeVolumes derives those of soil and sediment.
  NarrowEach(e.Area, in.Area);
  NarrowEach(e.Depth, in.Depth);
  for (std::size_t n = 1; n < in.VolFract.size(); ++n)
    e.VolFract[kEnteredVolFract[n].compartment][kEnteredVolFract[n].phase] = NarrowToFloat(in.VolFract[n]);
  // These go in before the record's densities, so that the next loop can replace them.
  for (const ProgramDensity& own : kProgramDensities)
    e.Density[own.Compartment][own.Phase] = own.Value == OwnDensity::OfAir ? air : water;
  for (std::size_t c = 1; c < in.Density.size(); ++c)
    for (std::size_t p = 1; p < in.Density[c].size(); ++p)
      if (in.Density[c][p]) e.Density[c][p] = NarrowToFloat(*in.Density[c][p]);
  NarrowEach(e.OrgCarb, in.OrgCarb);
  e.Lipid = NarrowToFloat(in.Lipid);
  NarrowEach(e.AdvResTime, in.AdvResTime);
  // The loop runs over the state's array, so a shorter input also overwrites velocities left by an
  // earlier environment, and surplus ones are ignored.
  for (std::size_t n = 1; n < e.TransVel.size(); ++n)
    e.TransVel[n] = n < in.TransVel.size() ? in.TransVel[n] : kVelocityNotGiven;
  e.Scavenging = NarrowToFloat(in.Scavenging);
}

void AcceptEmissions(SimulationState& s, const EmissionRates& emisRate, const InflowConcentrations& advConc) {
  NarrowEach(s.Emis.EmisRate, emisRate);
  NarrowEach(s.Emis.AdvConc, advConc);
}

void Compute(SimulationState& s) {
  // The run comes first: the later two steps read the times, concentrations and fugacities it
  // stores.
  model::RunModel(s);
  model::ConvertUnits(s);
  model::ComputeDiagramValues(s);
}

}  // namespace kestrin::model
