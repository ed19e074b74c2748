/*
 * Solves the steady-state fugacity balance of a chemical over air (1), water (2), soil (3) and
 * sediment (4). All steps work on one SimulationState: RunModel turns the inputs into Z values,
 * volumes, flows and D values, solves for the four fugacities, and derives amounts, loss rates and
 * residence times from them. Later steps read what earlier ones stored, already narrowed, so their
 * order matters. CalcAirDensity supplies the kelvin temperature and has to come before RunModel,
 * which does not call it. ConvertUnits and CalcDiagramValues rescale finished results, and
 * HasNonFiniteResults tests the state for values that are not finite.
 */
#include "model/DeclarsCalcs.h"

#include <cmath>

#include "model/NumberText.h"
#include "model/StateFields.h"

namespace DeclarsCalcs {

namespace {

// Each formula is evaluated in long double and narrowed when stored (Store);
// a later formula reads the stored value. L() starts an expression in long
// double so that every following operation stays there; constants such as
// 0.693 or 8.314 are the double literals that the formulas name.
using LD = long double;
constexpr LD L(float x) { return x; }
constexpr LD L(double x) { return x; }
void Store(float& target, LD value) { kestrin::StoreNarrowed(target, value); }
void Store(double& target, LD value) { kestrin::StoreNarrowed(target, value); }
// Narrows without storing, so that a test for zero sees the value a float field would hold.
float F(LD x) { return kestrin::NarrowToFloat(x); }

// The seven intermedia pairs (from, to), in the order of their transfer numbers.
constexpr int kPairs[8][2] = {{0, 0}, {1, 2}, {1, 3}, {2, 1}, {2, 4}, {3, 1}, {3, 2}, {4, 2}};
// The ten phases (compartment, phase).
constexpr int kPhases[10][2] = {{1, 1}, {1, 3}, {2, 2}, {2, 3}, {2, 4},
                                {3, 1}, {3, 2}, {3, 3}, {4, 2}, {4, 3}};
// The compartment that holds each medium 1..7.
constexpr int kCompartmentOfMedium[8] = {0, 1, 2, 3, 4, 2, 2, 1};

// The rate is the source compartment's fugacity times the D value of the pair, so Fug and DInter
// must be final. The mass follows from the molar mass in g/mol: 5 mol/h at 200 g/mol is 1 kg/h.
void StoreTransferRate(SimulationState& s, int from, int to) {
  auto& im = s.Intermedia;
  Store(im.TransRate_mol[from][to], L(s.FugConcAmount.Fug[from]) * im.DInter[from][to]);
  Store(im.TransRate_kg[from][to], L(s.ChemProp.MW) * im.TransRate_mol[from][to] / 1000);
}

}  // namespace

// Besides the density of air this stores the temperature in kelvin that the type-1 and type-3 Z
// values divide by, so it must run again after a change of temperature. At 25 degrees the
// temperature is 298.15 K and the density about 1.185.
void CalcAirDensity(SimulationState& s) {
  Store(s.ChemPara.PropertyTemp_K, L(s.ChemProp.PropertyTemp) + 273.15);
  Store(s.EnvProp.Density[1][1], L(2938.425) / 8.314 / s.ChemPara.PropertyTemp_K);
}

// ChemType is a float but is compared exactly, so it must hold 1, 2 or 3 for the Z values to be
// worked out.
void RunModel(SimulationState& s) {
  if (s.ChemProp.ChemType == 1.0f) {
    ZValuesType1(s);
  } else if (s.ChemProp.ChemType == 2.0f) {
    ZValuesType2(s);
  } else if (s.ChemProp.ChemType == 3.0f) {
    ZValuesType3(s);
  }
  // Volumes come first because they also set the soil and sediment areas and the remainder
  // fractions of air and water, which the bulk and transfer steps read. CalcInputs needs the bulk
  // flows of CalcAdvFlows.
  CalcVolumes(s);
  CalcBulkZ(s);
  CalcBulkDensity(s);
  CalcAdvFlows(s);
  CalcInputs(s);
  CalcTransferD(s);
  CalcReactAdvD(s);
  // Sediment has the area of the water, so a water area of 0 takes both compartments out of the
  // balance.
  if (s.EnvProp.Area[2] != 0) {
    SolveFourCompartments(s);
  } else {
    SolveNoWater(s);
  }
  CalcAmounts(s);
  CalcLossRates(s);
  CalcResidenceTimes(s);
}

// Derives the Z values from solubility, vapour pressure, LogKow and melting point. The partition
// coefficients in ChemProp that are inputs for the other types (Kaw, Ksoil_wat and so on) are
// results here and are overwritten.
void ZValuesType1(SimulationState& s) {
  auto& c = s.ChemProp;
  auto& p = s.ChemPara;
  auto& Z = s.ZValue.Zphase;
  const auto& Dn = s.EnvProp.Density;
  const auto& oc = s.EnvProp.OrgCarb;
  const float T = p.PropertyTemp_K;

  Store(p.S_mol, L(c.S) / c.MW);
  Store(p.HenryConst, L(c.VP) / p.S_mol);
  Store(p.Kow, std::pow(10.0, static_cast<double>(c.LogKow)));
  Store(p.Koc, L(0.41) * p.Kow);
  Store(p.KFish_wat_T1, L(s.EnvProp.Lipid) * p.Kow);
  Store(p.MP_K, L(c.MP) + 273.15);
  // Only a chemical that is solid at the run's temperature gets a ratio below 1; at or above its
  // melting point the ratio is 1. Melting at 125 degrees in a run at 25 gives exp(6.79 * (1 -
  // 398.15 / 298.15)), about 0.103, and the next line then raises the vapour pressure to that of
  // the subcooled liquid.
  Store(p.FugRatio, p.MP_K > T ? std::exp(L(6.79) * (1 - L(p.MP_K) / T)) : 1);
  Store(p.SubcoolVP, L(c.VP) / p.FugRatio);
  Store(Z[1][1], 1 / L(8.314) / T);
  Store(Z[1][3], L(Z[1][1]) * 6000000 / p.SubcoolVP);
  Store(Z[2][2], 1 / L(p.HenryConst));
  // Density in kg/m3 times a Koc in L/kg needs the division by 1000 to become a ratio of volumes.
  // A density of 2400, an organic carbon fraction of 0.02 and a Koc of 10000 give 480 times the Z
  // value of water. OrgCarb is indexed by medium, so 5 means the suspended particles.
  Store(Z[2][3], L(Dn[2][3]) * Z[2][2] * oc[5] * p.Koc / 1000);
  Store(Z[2][4], L(p.KFish_wat_T1) * Z[2][2]);
  Z[3][1] = Z[1][1];
  Z[3][2] = Z[2][2];
  Store(Z[3][3], L(Dn[3][3]) * Z[2][2] * oc[3] * p.Koc / 1000);
  Z[4][2] = Z[2][2];
  Store(Z[4][3], L(Dn[4][3]) * Z[2][2] * oc[4] * p.Koc / 1000);
  Store(c.Kaw, L(Z[1][1]) / Z[2][2]);
  Store(p.Ksoil_wat_dimless, L(Z[3][3]) / Z[2][2]);
  Store(p.Ksed_wat_dimless, L(Z[4][3]) / Z[2][2]);
  Store(p.Kpart_wat_dimless, L(Z[2][3]) / Z[2][2]);
  Store(p.KFish_wat_dimless, L(Z[2][4]) / Z[2][2]);
  Store(c.Kaer_air, L(Z[1][3]) / Z[1][1]);
  // Goes back from the ratio of volumes to L/kg: 480 * 1000 / 2400 is 200, which is again 0.02 *
  // 10000.
  Store(c.Ksoil_wat, L(p.Ksoil_wat_dimless) * 1000 / Dn[3][3]);
  Store(c.Ksed_wat, L(p.Ksed_wat_dimless) * 1000 / Dn[4][3]);
  Store(c.Kpart_wat, L(p.Kpart_wat_dimless) * 1000 / Dn[2][3]);
  Store(c.BCF_Fish, L(p.KFish_wat_T1) * 1000 / Dn[2][4]);
}

namespace {

// A type-2 or type-3 run does not derive the type-1 properties; they are
// cleared so that no value of an earlier run is shown as if it were this one's.
void ClearTypeOneProperties(kestrin::ChemParaData& p) {
  p.MP_K = p.FugRatio = p.SubcoolVP = p.S_mol = p.HenryConst = 0;
  p.Kow = p.Koc = p.KFish_wat_T1 = 0;
}

}  // namespace

// Takes the partition coefficients to water as given and sets the Z value of water to 1, so every
// other Z value is simply that phase's dimensionless coefficient. Fugacity then has the scale of a
// concentration in water, not of a pressure. The L/kg inputs are converted the opposite way to
// type 1: 200 * 2400 / 1000 is 480.
void ZValuesType2(SimulationState& s) {
  auto& c = s.ChemProp;
  auto& p = s.ChemPara;
  auto& Z = s.ZValue.Zphase;
  const auto& Dn = s.EnvProp.Density;

  ClearTypeOneProperties(p);
  Store(p.Ksoil_wat_dimless, L(c.Ksoil_wat) * Dn[3][3] / 1000);
  Store(p.Ksed_wat_dimless, L(c.Ksed_wat) * Dn[4][3] / 1000);
  Store(p.Kpart_wat_dimless, L(c.Kpart_wat) * Dn[2][3] / 1000);
  Store(p.KFish_wat_dimless, L(c.BCF_Fish) * Dn[2][4] / 1000);
  Z[2][2] = 1;
  Store(Z[1][1], L(c.Kaw) * Z[2][2]);
  Store(Z[3][3], L(p.Ksoil_wat_dimless) * Z[2][2]);
  Store(Z[4][3], L(p.Ksed_wat_dimless) * Z[2][2]);
  Store(Z[2][3], L(p.Kpart_wat_dimless) * Z[2][2]);
  Store(Z[2][4], L(p.KFish_wat_dimless) * Z[2][2]);
  Store(Z[1][3], L(c.Kaer_wat) * Z[2][2]);
  Z[4][2] = Z[2][2];
  Z[3][1] = Z[1][1];
  Z[3][2] = Z[2][2];
  // An involatile chemical may have a Kaw of 0; the aerosol-air coefficient is then 0 instead of a
  // division by zero.
  Store(c.Kaer_air, Z[1][1] == 0 ? 0 : L(c.Kaer_wat) / c.Kaw);
}

// Builds every Z value on that of air, 1/(RT), multiplied by the given coefficient to air. The
// water-based coefficients play no part in such a run and are cleared, so that no earlier run's
// values remain on show.
void ZValuesType3(SimulationState& s) {
  auto& c = s.ChemProp;
  auto& p = s.ChemPara;
  auto& Z = s.ZValue.Zphase;

  ClearTypeOneProperties(p);
  p.Ksoil_wat_dimless = p.Ksed_wat_dimless = p.Kpart_wat_dimless = p.KFish_wat_dimless = 0;
  c.Kaw = c.Ksoil_wat = c.Ksed_wat = c.Kpart_wat = c.BCF_Fish = 0;
  Store(Z[1][1], 1 / L(8.314) / p.PropertyTemp_K);
  Store(Z[2][2], L(c.KWat_air) * Z[1][1]);
  Store(Z[3][3], L(c.Ksoil_air) * Z[1][1]);
  Store(Z[4][3], L(c.Ksed_air) * Z[1][1]);
  Store(Z[2][3], L(c.Kpart_air) * Z[1][1]);
  Store(Z[2][4], L(c.KFish_air) * Z[1][1]);
  Store(Z[1][3], L(c.Kaer_air) * Z[1][1]);
  Z[3][1] = Z[1][1];
  Z[3][2] = Z[2][2];
  Z[4][2] = Z[2][2];
}

void CalcVolumes(SimulationState& s) {
  auto& e = s.EnvProp;
  auto& v = s.EnvPara.Volume;
  auto& PV = s.EnvPara.PhaseVolume;
  auto& VF = e.VolFract;

  // Soil is what the water leaves of the total area, and sediment lies under all of the water: a
  // total of 100 with 10 of water gives 90 of soil and 10 of sediment.
  Store(e.Area[3], L(e.Area[1]) - e.Area[2]);
  e.Area[4] = e.Area[2];
  for (int c = 1; c <= 4; ++c) Store(v[c], L(e.Depth[c]) * e.Area[c]);
  // Air and water fill what their other phases leave, so these two fractions are overwritten on
  // each run. Soil and sediment get no remainder here; their fractions must already add up to 1.
  Store(VF[1][1], 1 - L(VF[1][3]));
  Store(VF[2][2], 1 - L(VF[2][3]) - VF[2][4]);
  // The remainders again at full precision, not from the stored fractions.
  Store(PV[1][1], (1 - L(VF[1][3])) * v[1]);
  Store(PV[2][2], (1 - L(VF[2][3]) - VF[2][4]) * v[2]);
  Store(PV[1][3], L(VF[1][3]) * v[1]);
  Store(PV[2][3], L(VF[2][3]) * v[2]);
  Store(PV[2][4], L(VF[2][4]) * v[2]);
  for (int p = 1; p <= 3; ++p) Store(PV[3][p], L(VF[3][p]) * v[3]);
  for (int p = 2; p <= 3; ++p) Store(PV[4][p], L(VF[4][p]) * v[4]);
}

// Each bulk Z value is the mean of the phases' Z values weighted by volume fraction, so the
// remainders of CalcVolumes must be in place. Water with a Z of 1 and a fraction of 0.00001 of
// particles with a Z of 480 comes to about 1.0048.
void CalcBulkZ(SimulationState& s) {
  const auto& Z = s.ZValue.Zphase;
  const auto& VF = s.EnvProp.VolFract;
  auto& zb = s.ZValue.Zbulk;
  Store(zb[1], L(Z[1][3]) * VF[1][3] + L(Z[1][1]) * VF[1][1]);
  Store(zb[2], L(Z[2][3]) * VF[2][3] + L(Z[2][2]) * VF[2][2] + L(Z[2][4]) * VF[2][4]);
  Store(zb[3], L(Z[3][3]) * VF[3][3] + L(Z[3][1]) * VF[3][1] + L(Z[3][2]) * VF[3][2]);
  Store(zb[4], L(Z[4][3]) * VF[4][3] + L(Z[4][2]) * VF[4][2]);
}

void CalcBulkDensity(SimulationState& s) {
  const auto& Dn = s.EnvProp.Density;
  const auto& VF = s.EnvProp.VolFract;
  auto& bd = s.EnvPara.BulkDensity;
  Store(bd[1], L(Dn[1][3]) * VF[1][3] + L(Dn[1][1]) * VF[1][1]);
  Store(bd[2], L(Dn[2][3]) * VF[2][3] + L(Dn[2][2]) * VF[2][2] + L(Dn[2][4]) * VF[2][4]);
  Store(bd[3], L(Dn[3][2]) * VF[3][2] + L(Dn[3][1]) * VF[3][1] + L(Dn[3][3]) * VF[3][3]);
  Store(bd[4], L(Dn[4][3]) * VF[4][3] + L(Dn[4][2]) * VF[4][2]);
}

// A flow is a volume over its compartment's residence time: 1000000 m3 over 100 h is 10000 m3/h.
// The flows are numbered by medium, so particles (5) and fish (6) leave with the water's time and
// aerosol (7) with the air's, while the bulk flows are numbered by compartment. Soil does not flow
// out and has 0 in both.
void CalcAdvFlows(SimulationState& s) {
  const auto& PV = s.EnvPara.PhaseVolume;
  const auto& v = s.EnvPara.Volume;
  const auto& art = s.EnvProp.AdvResTime;
  auto& flow = s.EnvPara.AdvFlow;
  auto& bulk = s.EnvPara.AdvFlowBulk;
  Store(flow[1], L(PV[1][1]) / art[1]);
  Store(flow[2], L(PV[2][2]) / art[2]);
  flow[3] = 0;
  Store(flow[4], L(v[4]) / art[4]);
  Store(flow[5], L(PV[2][3]) / art[2]);
  Store(flow[6], L(PV[2][4]) / art[2]);
  Store(flow[7], L(PV[1][3]) / art[1]);
  Store(bulk[1], L(v[1]) / art[1]);
  Store(bulk[2], L(v[2]) / art[2]);
  bulk[3] = 0;
  Store(bulk[4], L(v[4]) / art[4]);
}

void CalcInputs(SimulationState& s) {
  auto& em = s.Emis;
  const float mw = s.ChemProp.MW;
  em.TotEmis_mol = 0;
  em.TotEmis_kg = 0;
  for (int c = 1; c <= 4; ++c) {
    // An emission in kg becomes moles through grams: 10 kg/h at 200 g/mol is 50 mol/h.
    Store(em.EmisRate_mol[c], L(em.EmisRate[c]) * 1000 / mw);
    Store(em.TotEmis_mol, L(em.TotEmis_mol) + em.EmisRate_mol[c]);
    Store(em.TotEmis_kg, L(em.TotEmis_kg) + em.EmisRate[c]);
  }
  // The factors to grams per m3 differ between air and water by 1000, and are the inverse of those
  // in CalcDiagramValues; the kg lines below take off another 1000.
  Store(em.AdvConc_mol[1], L(1e-9) * em.AdvConc[1] / mw);
  Store(em.AdvConc_mol[2], L(1e-6) * em.AdvConc[2] / mw);
  Store(em.AdvConc_kg[1], L(em.AdvConc[1]) * 1e-12);
  Store(em.AdvConc_kg[2], L(em.AdvConc[2]) * 1e-9);
  // Only air and water bring chemical in with their flow; soil and sediment receive it by emission
  // or from their neighbours.
  for (int k = 1; k <= 2; ++k) {
    Store(em.InflowRate_mol[k], L(em.AdvConc_mol[k]) * s.EnvPara.AdvFlowBulk[k]);
    Store(em.InflowRate_kg[k], L(mw) * em.InflowRate_mol[k] / 1000);
  }
  Store(em.TotInput_mol, L(em.TotEmis_mol) + em.InflowRate_mol[1] + em.InflowRate_mol[2]);
  Store(em.TotInput_kg, L(mw) * em.TotInput_mol / 1000);
}

// A D value is an area times a velocity times the Z value of the phase that moves. Diffusion
// counts in both directions of a pair with the same D value; rain, aerosol, settling particles,
// resuspension and runoff count in one only. DInter[from][to] sums the paths of a direction.
void CalcTransferD(SimulationState& s) {
  auto& d = s.DValue;
  auto& DI = s.Intermedia.DInter;
  const auto& Z = s.ZValue.Zphase;
  const auto& VF = s.EnvProp.VolFract;
  const auto& A = s.EnvProp.Area;
  const auto& TV = s.EnvProp.TransVel;
  const float scav = s.EnvProp.Scavenging;

  Store(d.DAirWat_AirSide, L(A[2]) * TV[1] * Z[1][1]);
  Store(d.DAirWat_WatSide, L(A[2]) * TV[2] * Z[2][2]);
  // The two films lie in series, so their resistances 1/D add: 20 and 5 give 1 / (0.05 + 0.2) = 4,
  // less than the smaller one. If either side is 0 nothing passes, and the test also keeps the
  // reciprocals from dividing by zero.
  Store(d.DAirWat_Overall, (Z[1][1] != 0 && d.DAirWat_AirSide != 0 && d.DAirWat_WatSide != 0)
                               ? 1 / (1 / L(d.DAirWat_WatSide) + 1 / L(d.DAirWat_AirSide))
                               : 0);
  Store(d.DRainWat, L(A[2]) * TV[3] * Z[2][2]);
  Store(d.DAerWat_Dry, L(VF[1][3]) * A[2] * TV[4] * Z[1][3]);
  // Wet deposition follows the rain rate multiplied by the scavenging ratio, dry deposition its
  // own velocity; both carry only the aerosol's fraction of the air.
  Store(d.DAerWat_Wet, L(VF[1][3]) * A[2] * TV[3] * Z[1][3] * scav);
  Store(d.DAerWat_Total, L(d.DAerWat_Wet) + d.DAerWat_Dry);
  Store(DI[2][1], L(d.DAirWat_Overall));
  Store(DI[1][2], L(d.DAerWat_Total) + d.DAirWat_Overall + d.DRainWat);

  Store(d.DSoilAir_Boundary, L(A[3]) * TV[7] * Z[1][1]);
  Store(d.DSoilAir_AirPhase, L(A[3]) * TV[5] * Z[1][1]);
  Store(d.DSoilAir_WatPhase, L(A[3]) * TV[6] * Z[2][2]);
  Store(d.DRainSoil, L(A[3]) * TV[3] * Z[2][2]);
  Store(d.DAerSoil_Dry, L(VF[1][3]) * A[3] * TV[4] * Z[1][3]);
  Store(d.DAerSoil_Wet, L(VF[1][3]) * A[3] * TV[3] * Z[1][3] * scav);
  Store(d.DAerSoil_Total, L(d.DAerSoil_Wet) + d.DAerSoil_Dry);
  // Inside the soil the air and water phases are parallel paths, so their D values add, and the
  // sum is in series with the boundary layer: 3 + 1 against 12 gives 1 / (1/4 + 1/12) = 3. The sum
  // is tested for zero as a float but used at full precision.
  const LD soilPhases = L(d.DSoilAir_WatPhase) + d.DSoilAir_AirPhase;
  Store(d.DSoilAir_Overall, (Z[1][1] != 0 && d.DSoilAir_Boundary != 0 && F(soilPhases) != 0)
                                ? 1 / (1 / soilPhases + 1 / L(d.DSoilAir_Boundary))
                                : 0);
  Store(DI[3][1], L(d.DSoilAir_Overall));
  Store(DI[1][3], L(d.DSoilAir_Overall) + d.DRainSoil + d.DAerSoil_Total);

  Store(d.DWatSed_Diff, L(A[2]) * TV[8] * Z[2][2]);
  Store(d.DWatSed_Depos, L(A[2]) * TV[9] * Z[2][3]);
  Store(d.DSedWat_Resusp, L(A[4]) * TV[10] * Z[4][3]);
  // Deposition carries the Z value of suspended particles down, resuspension that of sediment
  // solids up; only the diffusion term is common to both.
  Store(DI[2][4], L(d.DWatSed_Depos) + d.DWatSed_Diff);
  Store(DI[4][2], L(d.DSedWat_Resusp) + d.DWatSed_Diff);

  Store(d.DRunoff_Water, L(A[3]) * TV[11] * Z[2][2]);
  Store(d.DRunoff_Solids, L(A[3]) * TV[12] * Z[3][3]);
  Store(DI[3][2], L(d.DRunoff_Solids) + d.DRunoff_Water);
}

void CalcReactAdvD(SimulationState& s) {
  auto& d = s.DValue;
  const auto& Z = s.ZValue.Zphase;
  const auto& zb = s.ZValue.Zbulk;
  const auto& PV = s.EnvPara.PhaseVolume;
  const auto& v = s.EnvPara.Volume;
  const auto& flow = s.EnvPara.AdvFlow;
  auto& rc = d.RateConst;

  // First-order rate constant from the half-life: 100 h gives 0.00693 per hour.
  for (int k = 1; k <= 7; ++k) Store(rc[k], L(0.693) / s.ChemProp.HL[k]);

  Store(d.DReact[1], L(PV[1][1]) * Z[1][1] * rc[1]);
  Store(d.DAdv[1], L(Z[1][1]) * flow[1]);
  Store(d.DReact[7], L(PV[1][3]) * Z[1][3] * rc[7]);
  Store(d.DAdv[7], L(Z[1][3]) * flow[7]);
  Store(d.DReact[2], L(PV[2][2]) * Z[2][2] * rc[2]);
  Store(d.DAdv[2], L(Z[2][2]) * flow[2]);
  Store(d.DReact[5], L(PV[2][3]) * Z[2][3] * rc[5]);
  Store(d.DAdv[5], L(Z[2][3]) * flow[5]);
  Store(d.DReact[6], L(PV[2][4]) * Z[2][4] * rc[6]);
  Store(d.DAdv[6], L(Z[2][4]) * flow[6]);
  // Soil and sediment react as a whole, with one half-life each, and so use the bulk volume and
  // bulk Z value where the air and water media use those of their phase.
  Store(d.DReact[3], L(v[3]) * zb[3] * rc[3]);
  d.DAdv[3] = 0;
  Store(d.DReact[4], L(v[4]) * zb[4] * rc[4]);
  Store(d.DAdv[4], L(zb[4]) * flow[4]);

  // Air adds up vapour (1) and aerosol (7), water adds up water (2), particles (5) and fish (6).
  Store(d.DReactBulk[1], L(d.DReact[7]) + d.DReact[1]);
  Store(d.DReactBulk[2], L(d.DReact[5]) + d.DReact[2] + d.DReact[6]);
  d.DReactBulk[3] = d.DReact[3];
  d.DReactBulk[4] = d.DReact[4];
  Store(d.DAdvBulk[1], L(d.DAdv[7]) + d.DAdv[1]);
  Store(d.DAdvBulk[2], L(d.DAdv[5]) + d.DAdv[2] + d.DAdv[6]);
  d.DAdvBulk[3] = 0;
  d.DAdvBulk[4] = d.DAdv[4];

  auto& im = s.Intermedia;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      // A compartment without capacity (bulk Z of 0) has no equivalent flow.
      Store(im.EquivFlow[i][j], zb[i] != 0 ? L(im.DInter[i][j]) / zb[i] : 0);
      // A flow of 10 m3/h out of 1000 m3 gives a half-time of 69.3 h. Where there is no flow the 0
      // stands for no transfer, not for an instant one.
      Store(im.HTInter_h[i][j],
            im.EquivFlow[i][j] != 0 ? L(v[i]) * 0.693 / im.EquivFlow[i][j] : 0);
    }
  }
}

namespace {

// The total loss D values and the terms of the closed-form solution, 32-bit
// as the solution carries them. A compartment whose total loss D value is 0
// takes no part: every term that divides by it drops out.
struct Balance {
  float DT[5] = {};
  float J[5] = {};
  // Tests the float as stored, the same value that the solution divides by.
  bool Takes(int c) const { return DT[c] != 0; }
};

// Removes soil from the air balance. Soil fugacity is (EM[3] + fug[1] * DI[1][3]) / DT[3]; put
// into the balance of air, this leaves J[3] * fug[1] = J[1] + J[2] * fug[2]. J[1] holds the inputs
// to air, direct and by way of soil, J[2] the share coming from water, and J[3] is 1 less the part
// that goes to soil and returns. J[4] is the D value from air to water, directly and through soil.
Balance AirAndSoilTerms(const SimulationState& s) {
  const auto& DI = s.Intermedia.DInter;
  const auto& dab = s.DValue.DAdvBulk;
  const auto& drb = s.DValue.DReactBulk;
  const auto& EM = s.Emis.EmisRate_mol;
  const auto& IR = s.Emis.InflowRate_mol;
  Balance b;
  // A total loss is reaction, advection and every transfer out of the compartment; sediment passes
  // chemical on to water only.
  Store(b.DT[1], L(dab[1]) + drb[1] + DI[1][2] + DI[1][3]);
  Store(b.DT[2], L(dab[2]) + drb[2] + DI[2][1] + DI[2][4]);
  Store(b.DT[3], L(dab[3]) + drb[3] + DI[3][1] + DI[3][2]);
  Store(b.DT[4], L(dab[4]) + drb[4] + DI[4][2]);
  const bool air = b.Takes(1);
  const bool airAndSoil = air && b.Takes(3);
  Store(b.J[1], (airAndSoil ? L(EM[3]) * DI[3][1] / (L(b.DT[3]) * b.DT[1]) : 0) +
                    (air ? (L(IR[1]) + EM[1]) / b.DT[1] : 0));
  Store(b.J[2], air ? L(DI[2][1]) / b.DT[1] : 0);
  // With 20 of air's total of 100 going to soil and 5 of soil's total of 50 coming back, J[3] is 1
  // - 20 * 5 / (50 * 100) = 0.98.
  Store(b.J[3], 1 - (airAndSoil ? L(DI[1][3]) * DI[3][1] / (L(b.DT[3]) * b.DT[1]) : 0));
  Store(b.J[4], (b.Takes(3) ? L(DI[1][3]) * DI[3][2] / b.DT[3] : 0) + DI[1][2]);
  return b;
}

// The last step of either solution: each phase takes its compartment's
// fugacity, and each intermedia pair its transfer rates.
void StorePhaseFugacitiesAndTransferRates(SimulationState& s) {
  auto& f = s.FugConcAmount;
  // The phases of a compartment are in equilibrium with each other, so they share one fugacity and
  // differ only in their Z values.
  for (const auto& phase : kPhases) f.FugPhase[phase[0]][phase[1]] = f.Fug[phase[0]];
  for (int n = 1; n <= 7; ++n) StoreTransferRate(s, kPairs[n][0], kPairs[n][1]);
}

}  // namespace

// Water is solved first, with the other three compartments already substituted into its balance;
// air then follows from water, soil from air and sediment from water, so the four lines cannot be
// reordered.
void SolveFourCompartments(SimulationState& s) {
  const auto& DI = s.Intermedia.DInter;
  const auto& EM = s.Emis.EmisRate_mol;
  const auto& IR = s.Emis.InflowRate_mol;
  auto& fug = s.FugConcAmount.Fug;
  const Balance b = AirAndSoilTerms(s);
  const float* DT = b.DT;
  const float* J = b.J;

  // Above the line stand the inputs that reach water directly or through air, soil and sediment;
  // below it the water's losses less what returns from air and sediment. Air needs no test of its
  // own: without it J[1] and J[2] are 0 and J[3] is 1, so its terms vanish.
  Store(fug[2], b.Takes(2)
                    ? (L(IR[2]) + EM[2] + L(J[1]) * J[4] / J[3] +
                       (b.Takes(3) ? L(EM[3]) * DI[3][2] / DT[3] : 0) +
                       (b.Takes(4) ? L(EM[4]) * DI[4][2] / DT[4] : 0)) /
                          (L(DT[2]) - L(J[2]) * J[4] / J[3] -
                           (b.Takes(4) ? L(DI[2][4]) * DI[4][2] / DT[4] : 0))
                    : 0);
  Store(fug[1], b.Takes(1) ? (L(J[2]) * fug[2] + J[1]) / J[3] : 0);
  Store(fug[3], b.Takes(3) ? (L(fug[1]) * DI[1][3] + EM[3]) / DT[3] : 0);
  Store(fug[4], b.Takes(4) ? (L(DI[2][4]) * fug[2] + EM[4]) / DT[4] : 0);
  StorePhaseFugacitiesAndTransferRates(s);
}

// With no water fugacity the air equation shrinks to J[1] / J[3], and soil follows from air as in
// the full solution.
void SolveNoWater(SimulationState& s) {
  const auto& DI = s.Intermedia.DInter;
  const auto& EM = s.Emis.EmisRate_mol;
  auto& fug = s.FugConcAmount.Fug;
  const Balance b = AirAndSoilTerms(s);

  Store(fug[1], b.Takes(1) ? L(b.J[1]) / b.J[3] : 0);
  Store(fug[3], b.Takes(3) ? (L(fug[1]) * DI[1][3] + EM[3]) / b.DT[3] : 0);
  // Water and sediment do not exist: nothing of an earlier run stays there.
  fug[2] = 0;
  fug[4] = 0;
  // Has to follow the two zeros, so that the phases of water and sediment and the rates out of
  // them become 0 as well.
  StorePhaseFugacitiesAndTransferRates(s);
}

// Concentration is Z times fugacity and amount is volume times concentration, first for whole
// compartments, then for phases. The percentages wait until the first loop has completed the
// total.
void CalcAmounts(SimulationState& s) {
  auto& f = s.FugConcAmount;
  const auto& zb = s.ZValue.Zbulk;
  const auto& Z = s.ZValue.Zphase;
  const auto& v = s.EnvPara.Volume;
  const auto& PV = s.EnvPara.PhaseVolume;
  const auto& Dn = s.EnvProp.Density;
  const float mw = s.ChemProp.MW;

  f.TotAmount_mol = 0;
  for (int c = 1; c <= 4; ++c) {
    Store(f.Conc_mol[c], L(zb[c]) * f.Fug[c]);
    Store(f.Amount_mol[c], L(v[c]) * f.Conc_mol[c]);
    Store(f.Amount_kg[c], L(mw) * f.Amount_mol[c] / 1000);
    Store(f.Conc_g[c], L(mw) * f.Conc_mol[c]);
    // g/m3 over kg/m3 is mg/g, hence the 1000 for ug/g: 0.24 g/m3 at a density of 2400 is 0.1
    // ug/g.
    Store(f.Conc_ug[c], L(f.Conc_g[c]) * 1000 / s.EnvPara.BulkDensity[c]);
    Store(f.TotAmount_mol, L(f.TotAmount_mol) + f.Amount_mol[c]);
  }
  for (int c = 1; c <= 4; ++c) {
    for (int p = 1; p <= 4; ++p) {
      // A phase without a density is passed over, since the last line of the loop divides by it.
      if (Dn[c][p] == 0) continue;
      Store(f.ConcPhase_mol[c][p], L(Z[c][p]) * f.FugPhase[c][p]);
      Store(f.AmountPhase_mol[c][p], L(PV[c][p]) * f.ConcPhase_mol[c][p]);
      Store(f.AmountPhase_kg[c][p], L(mw) * f.AmountPhase_mol[c][p] / 1000);
      Store(f.ConcPhase_g[c][p], L(mw) * f.ConcPhase_mol[c][p]);
      Store(f.ConcPhase_ug[c][p], L(f.ConcPhase_g[c][p]) * 1000 / Dn[c][p]);
    }
  }
  for (int c = 1; c <= 4; ++c) Store(s.ZValue.VZ[c], L(v[c]) * zb[c]);
  // Without any chemical in the system the shares are 0, not 0 divided by 0.
  const bool anyAmount = f.TotAmount_mol != 0;
  for (int c = 1; c <= 4; ++c)
    for (int p = 1; p <= 4; ++p)
      Store(f.AmountPhase_pct[c][p],
            anyAmount ? L(f.AmountPhase_mol[c][p]) * 100 / f.TotAmount_mol : 0);
  for (int c = 1; c <= 4; ++c)
    Store(f.Amount_pct[c], anyAmount ? L(f.Amount_mol[c]) * 100 / f.TotAmount_mol : 0);
  Store(f.TotAmount_kg, L(mw) * f.TotAmount_mol / 1000);
}

void CalcLossRates(SimulationState& s) {
  auto& r = s.LossRate;
  const auto& d = s.DValue;
  const auto& fug = s.FugConcAmount.Fug;
  const float mw = s.ChemProp.MW;

  // The loop adds to these totals, so they must start from 0 on each run.
  r.TotReact_mol = r.TotAdv_mol = r.TotReact_kg = r.TotAdv_kg = r.TotLoss_mol = r.TotLoss_kg = 0;
  for (int c = 1; c <= 4; ++c) {
    Store(r.ReactRateBulk_mol[c], L(d.DReactBulk[c]) * fug[c]);
    Store(r.ReactRateBulk_kg[c], L(mw) * r.ReactRateBulk_mol[c] / 1000);
    Store(r.AdvRateBulk_mol[c], L(d.DAdvBulk[c]) * fug[c]);
    Store(r.AdvRateBulk_kg[c], L(mw) * r.AdvRateBulk_mol[c] / 1000);
    Store(r.TotReact_mol, L(r.TotReact_mol) + r.ReactRateBulk_mol[c]);
    Store(r.TotAdv_mol, L(r.TotAdv_mol) + r.AdvRateBulk_mol[c]);
    Store(r.TotReact_kg, L(r.TotReact_kg) + r.ReactRateBulk_kg[c]);
    Store(r.TotAdv_kg, L(r.TotAdv_kg) + r.AdvRateBulk_kg[c]);
  }
  // Loss by medium uses the fugacity of the compartment that holds it: aerosol (7) reads air,
  // particles (5) and fish (6) read water.
  for (int k = 1; k <= 7; ++k)
    Store(r.ReactRate_mol[k], L(d.DReact[k]) * fug[kCompartmentOfMedium[k]]);
  for (int k = 1; k <= 7; ++k)
    Store(r.AdvRate_mol[k], L(d.DAdv[k]) * fug[kCompartmentOfMedium[k]]);
  for (int k = 1; k <= 7; ++k) {
    Store(r.AdvRate_kg[k], L(mw) * r.AdvRate_mol[k] / 1000);
    Store(r.ReactRate_kg[k], L(mw) * r.ReactRate_mol[k] / 1000);
  }
  Store(r.TotLoss_mol, L(r.TotAdv_mol) + r.TotReact_mol);
  Store(r.TotLoss_kg, L(mw) * r.TotLoss_mol / 1000);
  const bool anyLoss = r.TotLoss_mol != 0;
  for (int k = 1; k <= 7; ++k) {
    // The shares are of reaction and advection together, so the two bulk sets add up to 100
    // between them, apart from rounding.
    Store(r.ReactPct[k], anyLoss ? L(r.ReactRate_mol[k]) * 100 / r.TotLoss_mol : 0);
    Store(r.AdvPct[k], anyLoss ? L(r.AdvRate_mol[k]) * 100 / r.TotLoss_mol : 0);
  }
  for (int c = 1; c <= 4; ++c) {
    Store(r.ReactPctBulk[c], anyLoss ? L(r.ReactRateBulk_mol[c]) * 100 / r.TotLoss_mol : 0);
    Store(r.AdvPctBulk[c], anyLoss ? L(r.AdvRateBulk_mol[c]) * 100 / r.TotLoss_mol : 0);
  }
}

// The amount present over a loss rate: 100 mol losing 5 mol/h stays 20 h. The tiny addend keeps a
// missing loss from dividing by zero and gives a huge time instead, 1e13 h for 100 mol. The
// overall time is shorter than either of the other two when both losses occur, because their rates
// add.
void CalcResidenceTimes(SimulationState& s) {
  auto& t = s.ResTime;
  const auto& r = s.LossRate;
  const double amount = s.FugConcAmount.TotAmount_mol;
  Store(t.ResTimeReact_h, L(amount) / (L(r.TotReact_mol) + 1E-11));
  Store(t.ResTimeAdv_h, L(amount) / (L(r.TotAdv_mol) + 1E-11));
  Store(t.ResTimeOverall_h, L(amount) / (L(r.TotLoss_mol) + 1E-11));
}

// Needs the hourly results of RunModel. Times go from hours to days, and velocities from m/h to
// m/year with 8760 hours: 0.001 m/h is 8.76 m/year.
void ConvertUnits(SimulationState& s) {
  for (int k = 1; k <= 7; ++k) Store(s.ChemPara.HL_d[k], L(s.ChemProp.HL[k]) / 24);
  for (int c = 1; c <= 4; ++c) Store(s.EnvPara.AdvResTime_d[c], L(s.EnvProp.AdvResTime[c]) / 24);
  auto& t = s.ResTime;
  Store(t.ResTimeReact_d, L(t.ResTimeReact_h) / 24);
  Store(t.ResTimeAdv_d, L(t.ResTimeAdv_h) / 24);
  Store(t.ResTimeOverall_d, L(t.ResTimeOverall_h) / 24);
  auto& im = s.Intermedia;
  // The half-times move from a table by from and to into a list by transfer number: number 4,
  // water to sediment, comes from HTInter_h[2][4].
  for (int n = 1; n <= 7; ++n)
    im.HTInter_d[n] = kestrin::PlainSingle(F(L(im.HTInter_h[kPairs[n][0]][kPairs[n][1]]) / 24));
  for (int n = 1; n <= 12; ++n) Store(s.EnvPara.TransVel_my[n], L(s.EnvProp.TransVel[n]) * 8760);
}

void CalcDiagramValues(SimulationState& s) {
  auto& dg = s.Diagram;
  Store(dg.Conc_ng[1], L(1e9) * s.FugConcAmount.Conc_g[1]);
  Store(dg.Conc_ng[2], L(1e6) * s.FugConcAmount.Conc_g[2]);
  for (int c = 1; c <= 4; ++c) Store(dg.Fug_uPa[c], L(1e6) * s.FugConcAmount.Fug[c]);
}

namespace {

// Visitor for ForEachStateValue: once set, the flag stays set, and the overload for strings does
// nothing because text has no finite test.
struct FiniteScan {
  bool nonFinite = false;
  void operator()(const char*, const char*, float v) { nonFinite |= !std::isfinite(v); }
  void operator()(const char*, const char*, double v) { nonFinite |= !std::isfinite(v); }
  void operator()(const char*, const char*, const std::string&) {}
};

}  // namespace

// A single infinite or NaN value among those visited is enough for true; which field holds it is
// not reported.
bool HasNonFiniteResults(const SimulationState& s) {
  FiniteScan scan;
  kestrin::ForEachStateValue(s, scan);
  return scan.nonFinite;
}

}  // namespace DeclarsCalcs
