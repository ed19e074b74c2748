#include "model/HandOver.h"

#include "model/MassBalance.h"
#include "model/NumberText.h"

namespace kestrin::model {

void AcceptChemical(SimulationState& s, const ChemicalInput& in) {
  auto& c = s.ChemProp;
  s.Sim.CurrentChemName = in.Name;
  c.ChemType = NarrowToFloat(in.ChemType);
  c.MW = NarrowToFloat(in.MW);
  c.PropertyTemp = NarrowToFloat(in.PropertyTemp);
  for (int k = 1; k <= 7; ++k) c.HL[k] = NarrowToFloat(in.HL[k]);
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

float ShownAirDensity(const SimulationState& s) {
  return NarrowToFloat(LeadingNumberOrZero(AirDensityLabel(s)));
}

void AcceptEnvironment(SimulationState& s, const EnvironmentInput& in, float air, float water) {
  auto& e = s.EnvProp;
  s.Sim.CurrentEnvName = in.Name;
  for (std::size_t c = 1; c < in.Area.size(); ++c) e.Area[c] = NarrowToFloat(in.Area[c]);
  for (std::size_t c = 1; c < in.Depth.size(); ++c) e.Depth[c] = NarrowToFloat(in.Depth[c]);
  for (std::size_t n = 1; n < in.VolFract.size(); ++n)
    e.VolFract[kEnteredVolFract[n].compartment][kEnteredVolFract[n].phase] = NarrowToFloat(in.VolFract[n]);
  e.Density[Compartment::Air][Phase::Air] = air;
  e.Density[Compartment::Soil][Phase::Air] = air;
  e.Density[Compartment::Water][Phase::Water] = water;
  e.Density[Compartment::Soil][Phase::Water] = water;
  e.Density[Compartment::Sediment][Phase::Water] = water;
  for (std::size_t c = 1; c < in.Density.size(); ++c)
    for (std::size_t p = 1; p < in.Density[c].size(); ++p)
      if (in.Density[c][p]) e.Density[c][p] = NarrowToFloat(*in.Density[c][p]);
  for (std::size_t k = 1; k < in.OrgCarb.size(); ++k) e.OrgCarb[k] = NarrowToFloat(in.OrgCarb[k]);
  e.Lipid = NarrowToFloat(in.Lipid);
  for (std::size_t c = 1; c < in.AdvResTime.size(); ++c) e.AdvResTime[c] = NarrowToFloat(in.AdvResTime[c]);
  for (std::size_t n = 1; n < e.TransVel.size(); ++n)
    e.TransVel[n] = n < in.TransVel.size() ? in.TransVel[n] : 0;
  e.Scavenging = NarrowToFloat(in.Scavenging);
}

void AcceptEmissions(SimulationState& s, const std::array<double, 5>& emisRate,
                     const std::array<double, 3>& advConc) {
  for (int c = 1; c <= 4; ++c) s.Emis.EmisRate[c] = NarrowToFloat(emisRate[c]);
  for (int k = 1; k <= 2; ++k) s.Emis.AdvConc[k] = NarrowToFloat(advConc[k]);
}

void Compute(SimulationState& s) {
  model::RunModel(s);
  model::ConvertUnits(s);
  model::ComputeDiagramValues(s);
}

}  // namespace kestrin::model
