#include "model/DeclarsCalcs.h"

#include <cmath>

#include "model/NumberText.h"
#include "model/StateFields.h"

namespace DeclarsCalcs {

namespace {

// Each formula is evaluated in long double and narrowed when stored; a later
// formula reads the stored value. L() starts an expression in long double so
// that every following operation stays there; constants such as 0.693 or
// 8.314 are the double literals that the formulas name.
using LD = long double;
constexpr LD L(float x) { return x; }
constexpr LD L(double x) { return x; }
float F(LD x) { return kestrin::NarrowToFloat(x); }
double D(LD x) { return kestrin::NarrowToDouble(x); }

// The seven intermedia pairs (from, to), in the order of their transfer numbers.
constexpr int kPairs[8][2] = {{0, 0}, {1, 2}, {1, 3}, {2, 1}, {2, 4}, {3, 1}, {3, 2}, {4, 2}};
// The ten phases (compartment, phase).
constexpr int kPhases[10][2] = {{1, 1}, {1, 3}, {2, 2}, {2, 3}, {2, 4},
                                {3, 1}, {3, 2}, {3, 3}, {4, 2}, {4, 3}};
// The compartment that holds each medium 1..7.
constexpr int kCompartmentOfMedium[8] = {0, 1, 2, 3, 4, 2, 2, 1};

void StoreTransferRate(SimulationState& s, int from, int to) {
  auto& im = s.Intermedia;
  im.TransRate_mol[from][to] = D(L(s.FugConcAmount.Fug[from]) * im.DInter[from][to]);
  im.TransRate_kg[from][to] = D(L(s.ChemProp.MW) * im.TransRate_mol[from][to] / 1000);
}

}  // namespace

void CalcAirDensity(SimulationState& s) {
  s.ChemPara.PropertyTemp_K = F(L(s.ChemProp.PropertyTemp) + 273.15);
  s.EnvProp.Density[1][1] = F(L(2938.425) / 8.314 / s.ChemPara.PropertyTemp_K);
}

void RunModel(SimulationState& s) {
  if (s.ChemProp.ChemType == 1.0f) {
    ZValuesType1(s);
  } else if (s.ChemProp.ChemType == 2.0f) {
    ZValuesType2(s);
  } else if (s.ChemProp.ChemType == 3.0f) {
    ZValuesType3(s);
  }
  CalcVolumes(s);
  CalcBulkZ(s);
  CalcBulkDensity(s);
  CalcAdvFlows(s);
  CalcInputs(s);
  CalcTransferD(s);
  CalcReactAdvD(s);
  if (s.EnvProp.Area[2] != 0) {
    SolveFourCompartments(s);
  } else {
    SolveNoWater(s);
  }
  CalcAmounts(s);
  CalcLossRates(s);
  CalcResidenceTimes(s);
}

void ZValuesType1(SimulationState& s) {
  auto& c = s.ChemProp;
  auto& p = s.ChemPara;
  auto& Z = s.ZValue.Zphase;
  const auto& Dn = s.EnvProp.Density;
  const auto& oc = s.EnvProp.OrgCarb;
  const float T = p.PropertyTemp_K;

  p.S_mol = F(L(c.S) / c.MW);
  p.HenryConst = F(L(c.VP) / p.S_mol);
  p.Kow = F(std::pow(10.0, static_cast<double>(c.LogKow)));
  p.Koc = F(L(0.41) * p.Kow);
  p.KFish_wat_T1 = F(L(s.EnvProp.Lipid) * p.Kow);
  p.MP_K = F(L(c.MP) + 273.15);
  p.FugRatio = p.MP_K > T ? F(std::exp(L(6.79) * (1 - L(p.MP_K) / T))) : 1.0f;
  p.SubcoolVP = F(L(c.VP) / p.FugRatio);
  Z[1][1] = F(1 / L(8.314) / T);
  Z[1][3] = F(L(Z[1][1]) * 6000000 / p.SubcoolVP);
  Z[2][2] = F(1 / L(p.HenryConst));
  Z[2][3] = F(L(Dn[2][3]) * Z[2][2] * oc[5] * p.Koc / 1000);
  Z[2][4] = F(L(p.KFish_wat_T1) * Z[2][2]);
  Z[3][1] = Z[1][1];
  Z[3][2] = Z[2][2];
  Z[3][3] = F(L(Dn[3][3]) * Z[2][2] * oc[3] * p.Koc / 1000);
  Z[4][2] = Z[2][2];
  Z[4][3] = F(L(Dn[4][3]) * Z[2][2] * oc[4] * p.Koc / 1000);
  c.Kaw = F(L(Z[1][1]) / Z[2][2]);
  p.Ksoil_wat_dimless = F(L(Z[3][3]) / Z[2][2]);
  p.Ksed_wat_dimless = F(L(Z[4][3]) / Z[2][2]);
  p.Kpart_wat_dimless = F(L(Z[2][3]) / Z[2][2]);
  p.KFish_wat_dimless = F(L(Z[2][4]) / Z[2][2]);
  c.Kaer_air = F(L(Z[1][3]) / Z[1][1]);
  c.Ksoil_wat = F(L(p.Ksoil_wat_dimless) * 1000 / Dn[3][3]);
  c.Ksed_wat = F(L(p.Ksed_wat_dimless) * 1000 / Dn[4][3]);
  c.Kpart_wat = F(L(p.Kpart_wat_dimless) * 1000 / Dn[2][3]);
  c.BCF_Fish = F(L(p.KFish_wat_T1) * 1000 / Dn[2][4]);
}

namespace {

// A type-2 or type-3 run does not derive the type-1 properties; they are
// cleared so that no value of an earlier run is shown as if it were this one's.
void ClearTypeOneProperties(kestrin::ChemParaData& p) {
  p.MP_K = p.FugRatio = p.SubcoolVP = p.S_mol = p.HenryConst = 0;
  p.Kow = p.Koc = p.KFish_wat_T1 = 0;
}

}  // namespace

void ZValuesType2(SimulationState& s) {
  auto& c = s.ChemProp;
  auto& p = s.ChemPara;
  auto& Z = s.ZValue.Zphase;
  const auto& Dn = s.EnvProp.Density;

  ClearTypeOneProperties(p);
  p.Ksoil_wat_dimless = F(L(c.Ksoil_wat) * Dn[3][3] / 1000);
  p.Ksed_wat_dimless = F(L(c.Ksed_wat) * Dn[4][3] / 1000);
  p.Kpart_wat_dimless = F(L(c.Kpart_wat) * Dn[2][3] / 1000);
  p.KFish_wat_dimless = F(L(c.BCF_Fish) * Dn[2][4] / 1000);
  Z[2][2] = 1;
  Z[1][1] = F(L(c.Kaw) * Z[2][2]);
  Z[3][3] = F(L(p.Ksoil_wat_dimless) * Z[2][2]);
  Z[4][3] = F(L(p.Ksed_wat_dimless) * Z[2][2]);
  Z[2][3] = F(L(p.Kpart_wat_dimless) * Z[2][2]);
  Z[2][4] = F(L(p.KFish_wat_dimless) * Z[2][2]);
  Z[1][3] = F(L(c.Kaer_wat) * Z[2][2]);
  Z[4][2] = Z[2][2];
  Z[3][1] = Z[1][1];
  Z[3][2] = Z[2][2];
  c.Kaer_air = Z[1][1] == 0 ? 0.0f : F(L(c.Kaer_wat) / c.Kaw);
}

void ZValuesType3(SimulationState& s) {
  auto& c = s.ChemProp;
  auto& p = s.ChemPara;
  auto& Z = s.ZValue.Zphase;

  ClearTypeOneProperties(p);
  p.Ksoil_wat_dimless = p.Ksed_wat_dimless = p.Kpart_wat_dimless = p.KFish_wat_dimless = 0;
  c.Kaw = c.Ksoil_wat = c.Ksed_wat = c.Kpart_wat = c.BCF_Fish = 0;
  Z[1][1] = F(1 / L(8.314) / p.PropertyTemp_K);
  Z[2][2] = F(L(c.KWat_air) * Z[1][1]);
  Z[3][3] = F(L(c.Ksoil_air) * Z[1][1]);
  Z[4][3] = F(L(c.Ksed_air) * Z[1][1]);
  Z[2][3] = F(L(c.Kpart_air) * Z[1][1]);
  Z[2][4] = F(L(c.KFish_air) * Z[1][1]);
  Z[1][3] = F(L(c.Kaer_air) * Z[1][1]);
  Z[3][1] = Z[1][1];
  Z[3][2] = Z[2][2];
  Z[4][2] = Z[2][2];
}

void CalcVolumes(SimulationState& s) {
  auto& e = s.EnvProp;
  auto& v = s.EnvPara.Volume;
  auto& PV = s.EnvPara.PhaseVolume;
  auto& VF = e.VolFract;

  e.Area[3] = F(L(e.Area[1]) - e.Area[2]);
  e.Area[4] = e.Area[2];
  for (int c = 1; c <= 4; ++c) v[c] = F(L(e.Depth[c]) * e.Area[c]);
  VF[1][1] = F(1 - L(VF[1][3]));
  VF[2][2] = F(1 - L(VF[2][3]) - VF[2][4]);
  // The remainders again at full precision, not from the stored fractions.
  PV[1][1] = F((1 - L(VF[1][3])) * v[1]);
  PV[2][2] = F((1 - L(VF[2][3]) - VF[2][4]) * v[2]);
  PV[1][3] = F(L(VF[1][3]) * v[1]);
  PV[2][3] = F(L(VF[2][3]) * v[2]);
  PV[2][4] = F(L(VF[2][4]) * v[2]);
  for (int p = 1; p <= 3; ++p) PV[3][p] = F(L(VF[3][p]) * v[3]);
  for (int p = 2; p <= 3; ++p) PV[4][p] = F(L(VF[4][p]) * v[4]);
}

void CalcBulkZ(SimulationState& s) {
  const auto& Z = s.ZValue.Zphase;
  const auto& VF = s.EnvProp.VolFract;
  auto& zb = s.ZValue.Zbulk;
  zb[1] = F(L(Z[1][3]) * VF[1][3] + L(Z[1][1]) * VF[1][1]);
  zb[2] = F(L(Z[2][3]) * VF[2][3] + L(Z[2][2]) * VF[2][2] + L(Z[2][4]) * VF[2][4]);
  zb[3] = F(L(Z[3][3]) * VF[3][3] + L(Z[3][1]) * VF[3][1] + L(Z[3][2]) * VF[3][2]);
  zb[4] = F(L(Z[4][3]) * VF[4][3] + L(Z[4][2]) * VF[4][2]);
}

void CalcBulkDensity(SimulationState& s) {
  const auto& Dn = s.EnvProp.Density;
  const auto& VF = s.EnvProp.VolFract;
  auto& bd = s.EnvPara.BulkDensity;
  bd[1] = F(L(Dn[1][3]) * VF[1][3] + L(Dn[1][1]) * VF[1][1]);
  bd[2] = F(L(Dn[2][3]) * VF[2][3] + L(Dn[2][2]) * VF[2][2] + L(Dn[2][4]) * VF[2][4]);
  bd[3] = F(L(Dn[3][2]) * VF[3][2] + L(Dn[3][1]) * VF[3][1] + L(Dn[3][3]) * VF[3][3]);
  bd[4] = F(L(Dn[4][3]) * VF[4][3] + L(Dn[4][2]) * VF[4][2]);
}

void CalcAdvFlows(SimulationState& s) {
  const auto& PV = s.EnvPara.PhaseVolume;
  const auto& v = s.EnvPara.Volume;
  const auto& art = s.EnvProp.AdvResTime;
  auto& flow = s.EnvPara.AdvFlow;
  auto& bulk = s.EnvPara.AdvFlowBulk;
  flow[1] = D(L(PV[1][1]) / art[1]);
  flow[2] = D(L(PV[2][2]) / art[2]);
  flow[3] = 0;
  flow[4] = D(L(v[4]) / art[4]);
  flow[5] = D(L(PV[2][3]) / art[2]);
  flow[6] = D(L(PV[2][4]) / art[2]);
  flow[7] = D(L(PV[1][3]) / art[1]);
  bulk[1] = D(L(v[1]) / art[1]);
  bulk[2] = D(L(v[2]) / art[2]);
  bulk[3] = 0;
  bulk[4] = D(L(v[4]) / art[4]);
}

void CalcInputs(SimulationState& s) {
  auto& em = s.Emis;
  const float mw = s.ChemProp.MW;
  em.TotEmis_mol = 0;
  em.TotEmis_kg = 0;
  for (int c = 1; c <= 4; ++c) {
    em.EmisRate_mol[c] = F(L(em.EmisRate[c]) * 1000 / mw);
    em.TotEmis_mol = F(L(em.TotEmis_mol) + em.EmisRate_mol[c]);
    em.TotEmis_kg = F(L(em.TotEmis_kg) + em.EmisRate[c]);
  }
  em.AdvConc_mol[1] = F(L(1e-9) * em.AdvConc[1] / mw);
  em.AdvConc_mol[2] = F(L(1e-6) * em.AdvConc[2] / mw);
  em.AdvConc_kg[1] = F(L(em.AdvConc[1]) * 1e-12);
  em.AdvConc_kg[2] = F(L(em.AdvConc[2]) * 1e-9);
  for (int k = 1; k <= 2; ++k) {
    em.InflowRate_mol[k] = F(L(em.AdvConc_mol[k]) * s.EnvPara.AdvFlowBulk[k]);
    em.InflowRate_kg[k] = F(L(mw) * em.InflowRate_mol[k] / 1000);
  }
  em.TotInput_mol = D(L(em.TotEmis_mol) + em.InflowRate_mol[1] + em.InflowRate_mol[2]);
  em.TotInput_kg = D(L(mw) * em.TotInput_mol / 1000);
}

void CalcTransferD(SimulationState& s) {
  auto& d = s.DValue;
  auto& DI = s.Intermedia.DInter;
  const auto& Z = s.ZValue.Zphase;
  const auto& VF = s.EnvProp.VolFract;
  const auto& A = s.EnvProp.Area;
  const auto& TV = s.EnvProp.TransVel;
  const float scav = s.EnvProp.Scavenging;

  d.DAirWat_AirSide = F(L(A[2]) * TV[1] * Z[1][1]);
  d.DAirWat_WatSide = F(L(A[2]) * TV[2] * Z[2][2]);
  d.DAirWat_Overall = (Z[1][1] != 0 && d.DAirWat_AirSide != 0 && d.DAirWat_WatSide != 0)
                          ? F(1 / (1 / L(d.DAirWat_WatSide) + 1 / L(d.DAirWat_AirSide)))
                          : 0.0f;
  d.DRainWat = F(L(A[2]) * TV[3] * Z[2][2]);
  d.DAerWat_Dry = F(L(VF[1][3]) * A[2] * TV[4] * Z[1][3]);
  d.DAerWat_Wet = F(L(VF[1][3]) * A[2] * TV[3] * Z[1][3] * scav);
  d.DAerWat_Total = F(L(d.DAerWat_Wet) + d.DAerWat_Dry);
  DI[2][1] = D(L(d.DAirWat_Overall));
  DI[1][2] = D(L(d.DAerWat_Total) + d.DAirWat_Overall + d.DRainWat);

  d.DSoilAir_Boundary = F(L(A[3]) * TV[7] * Z[1][1]);
  d.DSoilAir_AirPhase = F(L(A[3]) * TV[5] * Z[1][1]);
  d.DSoilAir_WatPhase = F(L(A[3]) * TV[6] * Z[2][2]);
  d.DRainSoil = F(L(A[3]) * TV[3] * Z[2][2]);
  d.DAerSoil_Dry = F(L(VF[1][3]) * A[3] * TV[4] * Z[1][3]);
  d.DAerSoil_Wet = F(L(VF[1][3]) * A[3] * TV[3] * Z[1][3] * scav);
  d.DAerSoil_Total = F(L(d.DAerSoil_Wet) + d.DAerSoil_Dry);
  const LD soilPhases = L(d.DSoilAir_WatPhase) + d.DSoilAir_AirPhase;
  d.DSoilAir_Overall = (Z[1][1] != 0 && d.DSoilAir_Boundary != 0 && F(soilPhases) != 0)
                           ? F(1 / (1 / soilPhases + 1 / L(d.DSoilAir_Boundary)))
                           : 0.0f;
  DI[3][1] = D(L(d.DSoilAir_Overall));
  DI[1][3] = D(L(d.DSoilAir_Overall) + d.DRainSoil + d.DAerSoil_Total);

  d.DWatSed_Diff = F(L(A[2]) * TV[8] * Z[2][2]);
  d.DWatSed_Depos = F(L(A[2]) * TV[9] * Z[2][3]);
  d.DSedWat_Resusp = F(L(A[4]) * TV[10] * Z[4][3]);
  DI[2][4] = D(L(d.DWatSed_Depos) + d.DWatSed_Diff);
  DI[4][2] = D(L(d.DSedWat_Resusp) + d.DWatSed_Diff);

  d.DRunoff_Water = F(L(A[3]) * TV[11] * Z[2][2]);
  d.DRunoff_Solids = F(L(A[3]) * TV[12] * Z[3][3]);
  DI[3][2] = D(L(d.DRunoff_Solids) + d.DRunoff_Water);
}

void CalcReactAdvD(SimulationState& s) {
  auto& d = s.DValue;
  const auto& Z = s.ZValue.Zphase;
  const auto& zb = s.ZValue.Zbulk;
  const auto& PV = s.EnvPara.PhaseVolume;
  const auto& v = s.EnvPara.Volume;
  const auto& flow = s.EnvPara.AdvFlow;
  auto& rc = d.RateConst;

  for (int k = 1; k <= 7; ++k) rc[k] = D(L(0.693) / s.ChemProp.HL[k]);

  d.DReact[1] = D(L(PV[1][1]) * Z[1][1] * rc[1]);
  d.DAdv[1] = D(L(Z[1][1]) * flow[1]);
  d.DReact[7] = D(L(PV[1][3]) * Z[1][3] * rc[7]);
  d.DAdv[7] = D(L(Z[1][3]) * flow[7]);
  d.DReact[2] = D(L(PV[2][2]) * Z[2][2] * rc[2]);
  d.DAdv[2] = D(L(Z[2][2]) * flow[2]);
  d.DReact[5] = D(L(PV[2][3]) * Z[2][3] * rc[5]);
  d.DAdv[5] = D(L(Z[2][3]) * flow[5]);
  d.DReact[6] = D(L(PV[2][4]) * Z[2][4] * rc[6]);
  d.DAdv[6] = D(L(Z[2][4]) * flow[6]);
  d.DReact[3] = D(L(v[3]) * zb[3] * rc[3]);
  d.DAdv[3] = 0;
  d.DReact[4] = D(L(v[4]) * zb[4] * rc[4]);
  d.DAdv[4] = D(L(zb[4]) * flow[4]);

  d.DReactBulk[1] = D(L(d.DReact[7]) + d.DReact[1]);
  d.DReactBulk[2] = D(L(d.DReact[5]) + d.DReact[2] + d.DReact[6]);
  d.DReactBulk[3] = d.DReact[3];
  d.DReactBulk[4] = d.DReact[4];
  d.DAdvBulk[1] = D(L(d.DAdv[7]) + d.DAdv[1]);
  d.DAdvBulk[2] = D(L(d.DAdv[5]) + d.DAdv[2] + d.DAdv[6]);
  d.DAdvBulk[3] = 0;
  d.DAdvBulk[4] = d.DAdv[4];

  auto& im = s.Intermedia;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      // A compartment without capacity (bulk Z of 0) has no equivalent flow.
      im.EquivFlow[i][j] = zb[i] != 0 ? D(L(im.DInter[i][j]) / zb[i]) : 0.0;
      im.HTInter_h[i][j] =
          im.EquivFlow[i][j] != 0 ? F(L(v[i]) * 0.693 / im.EquivFlow[i][j]) : 0.0f;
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
  bool Takes(int c) const { return DT[c] != 0; }
};

Balance AirAndSoilTerms(const SimulationState& s) {
  const auto& DI = s.Intermedia.DInter;
  const auto& dab = s.DValue.DAdvBulk;
  const auto& drb = s.DValue.DReactBulk;
  const auto& EM = s.Emis.EmisRate_mol;
  const auto& IR = s.Emis.InflowRate_mol;
  Balance b;
  b.DT[1] = F(L(dab[1]) + drb[1] + DI[1][2] + DI[1][3]);
  b.DT[2] = F(L(dab[2]) + drb[2] + DI[2][1] + DI[2][4]);
  b.DT[3] = F(L(dab[3]) + drb[3] + DI[3][1] + DI[3][2]);
  b.DT[4] = F(L(dab[4]) + drb[4] + DI[4][2]);
  const bool air = b.Takes(1);
  const bool airAndSoil = air && b.Takes(3);
  b.J[1] = F((airAndSoil ? L(EM[3]) * DI[3][1] / (L(b.DT[3]) * b.DT[1]) : 0) +
             (air ? (L(IR[1]) + EM[1]) / b.DT[1] : 0));
  b.J[2] = air ? F(L(DI[2][1]) / b.DT[1]) : 0.0f;
  b.J[3] = F(1 - (airAndSoil ? L(DI[1][3]) * DI[3][1] / (L(b.DT[3]) * b.DT[1]) : 0));
  b.J[4] = F((b.Takes(3) ? L(DI[1][3]) * DI[3][2] / b.DT[3] : 0) + DI[1][2]);
  return b;
}

void SetPhaseFugacities(SimulationState& s, int compartment) {
  auto& f = s.FugConcAmount;
  for (const auto& phase : kPhases)
    if (phase[0] == compartment) f.FugPhase[phase[0]][phase[1]] = f.Fug[compartment];
}

}  // namespace

void SolveFourCompartments(SimulationState& s) {
  const auto& DI = s.Intermedia.DInter;
  const auto& EM = s.Emis.EmisRate_mol;
  const auto& IR = s.Emis.InflowRate_mol;
  auto& fug = s.FugConcAmount.Fug;
  const Balance b = AirAndSoilTerms(s);
  const float* DT = b.DT;
  const float* J = b.J;

  fug[2] = b.Takes(2)
               ? D((L(IR[2]) + EM[2] + L(J[1]) * J[4] / J[3] +
                    (b.Takes(3) ? L(EM[3]) * DI[3][2] / DT[3] : 0) +
                    (b.Takes(4) ? L(EM[4]) * DI[4][2] / DT[4] : 0)) /
                   (L(DT[2]) - L(J[2]) * J[4] / J[3] -
                    (b.Takes(4) ? L(DI[2][4]) * DI[4][2] / DT[4] : 0)))
               : 0.0;
  fug[1] = b.Takes(1) ? D((L(J[2]) * fug[2] + J[1]) / J[3]) : 0.0;
  fug[3] = b.Takes(3) ? D((L(fug[1]) * DI[1][3] + EM[3]) / DT[3]) : 0.0;
  fug[4] = b.Takes(4) ? D((L(DI[2][4]) * fug[2] + EM[4]) / DT[4]) : 0.0;
  for (int c = 1; c <= 4; ++c) SetPhaseFugacities(s, c);
  for (int n = 1; n <= 7; ++n) StoreTransferRate(s, kPairs[n][0], kPairs[n][1]);
}

void SolveNoWater(SimulationState& s) {
  const auto& DI = s.Intermedia.DInter;
  const auto& EM = s.Emis.EmisRate_mol;
  auto& fug = s.FugConcAmount.Fug;
  const Balance b = AirAndSoilTerms(s);

  fug[1] = b.Takes(1) ? D(L(b.J[1]) / b.J[3]) : 0.0;
  fug[3] = b.Takes(3) ? D((L(fug[1]) * DI[1][3] + EM[3]) / b.DT[3]) : 0.0;
  // Water and sediment do not exist: nothing of an earlier run stays there.
  fug[2] = 0;
  fug[4] = 0;
  for (int c = 1; c <= 4; ++c) SetPhaseFugacities(s, c);
  for (int n = 1; n <= 7; ++n) StoreTransferRate(s, kPairs[n][0], kPairs[n][1]);
}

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
    f.Conc_mol[c] = D(L(zb[c]) * f.Fug[c]);
    f.Amount_mol[c] = D(L(v[c]) * f.Conc_mol[c]);
    f.Amount_kg[c] = D(L(mw) * f.Amount_mol[c] / 1000);
    f.Conc_g[c] = D(L(mw) * f.Conc_mol[c]);
    f.Conc_ug[c] = D(L(f.Conc_g[c]) * 1000 / s.EnvPara.BulkDensity[c]);
    f.TotAmount_mol = D(L(f.TotAmount_mol) + f.Amount_mol[c]);
  }
  for (int c = 1; c <= 4; ++c) {
    for (int p = 1; p <= 4; ++p) {
      if (Dn[c][p] == 0) continue;
      f.ConcPhase_mol[c][p] = D(L(Z[c][p]) * f.FugPhase[c][p]);
      f.AmountPhase_mol[c][p] = D(L(PV[c][p]) * f.ConcPhase_mol[c][p]);
      f.AmountPhase_kg[c][p] = D(L(mw) * f.AmountPhase_mol[c][p] / 1000);
      f.ConcPhase_g[c][p] = D(L(mw) * f.ConcPhase_mol[c][p]);
      f.ConcPhase_ug[c][p] = D(L(f.ConcPhase_g[c][p]) * 1000 / Dn[c][p]);
    }
  }
  for (int c = 1; c <= 4; ++c) s.ZValue.VZ[c] = F(L(v[c]) * zb[c]);
  const bool anyAmount = f.TotAmount_mol != 0;
  for (int c = 1; c <= 4; ++c)
    for (int p = 1; p <= 4; ++p)
      f.AmountPhase_pct[c][p] =
          anyAmount ? D(L(f.AmountPhase_mol[c][p]) * 100 / f.TotAmount_mol) : 0.0;
  for (int c = 1; c <= 4; ++c)
    f.Amount_pct[c] = anyAmount ? D(L(f.Amount_mol[c]) * 100 / f.TotAmount_mol) : 0.0;
  f.TotAmount_kg = D(L(mw) * f.TotAmount_mol / 1000);
}

void CalcLossRates(SimulationState& s) {
  auto& r = s.LossRate;
  const auto& d = s.DValue;
  const auto& fug = s.FugConcAmount.Fug;
  const float mw = s.ChemProp.MW;

  r.TotReact_mol = r.TotAdv_mol = r.TotReact_kg = r.TotAdv_kg = r.TotLoss_mol = r.TotLoss_kg = 0;
  for (int c = 1; c <= 4; ++c) {
    r.ReactRateBulk_mol[c] = D(L(d.DReactBulk[c]) * fug[c]);
    r.ReactRateBulk_kg[c] = D(L(mw) * r.ReactRateBulk_mol[c] / 1000);
    r.AdvRateBulk_mol[c] = D(L(d.DAdvBulk[c]) * fug[c]);
    r.AdvRateBulk_kg[c] = D(L(mw) * r.AdvRateBulk_mol[c] / 1000);
    r.TotReact_mol = D(L(r.TotReact_mol) + r.ReactRateBulk_mol[c]);
    r.TotAdv_mol = D(L(r.TotAdv_mol) + r.AdvRateBulk_mol[c]);
    r.TotReact_kg = D(L(r.TotReact_kg) + r.ReactRateBulk_kg[c]);
    r.TotAdv_kg = D(L(r.TotAdv_kg) + r.AdvRateBulk_kg[c]);
  }
  for (int k = 1; k <= 7; ++k) r.ReactRate_mol[k] = D(L(d.DReact[k]) * fug[kCompartmentOfMedium[k]]);
  for (int k = 1; k <= 7; ++k) r.AdvRate_mol[k] = D(L(d.DAdv[k]) * fug[kCompartmentOfMedium[k]]);
  for (int k = 1; k <= 7; ++k) {
    r.AdvRate_kg[k] = D(L(mw) * r.AdvRate_mol[k] / 1000);
    r.ReactRate_kg[k] = D(L(mw) * r.ReactRate_mol[k] / 1000);
  }
  r.TotLoss_mol = D(L(r.TotAdv_mol) + r.TotReact_mol);
  r.TotLoss_kg = D(L(mw) * r.TotLoss_mol / 1000);
  const bool anyLoss = r.TotLoss_mol != 0;
  for (int k = 1; k <= 7; ++k) {
    r.ReactPct[k] = anyLoss ? D(L(r.ReactRate_mol[k]) * 100 / r.TotLoss_mol) : 0.0;
    r.AdvPct[k] = anyLoss ? D(L(r.AdvRate_mol[k]) * 100 / r.TotLoss_mol) : 0.0;
  }
  for (int c = 1; c <= 4; ++c) {
    r.ReactPctBulk[c] = anyLoss ? D(L(r.ReactRateBulk_mol[c]) * 100 / r.TotLoss_mol) : 0.0;
    r.AdvPctBulk[c] = anyLoss ? D(L(r.AdvRateBulk_mol[c]) * 100 / r.TotLoss_mol) : 0.0;
  }
}

void CalcResidenceTimes(SimulationState& s) {
  auto& t = s.ResTime;
  const auto& r = s.LossRate;
  const double amount = s.FugConcAmount.TotAmount_mol;
  t.ResTimeReact_h = F(L(amount) / (L(r.TotReact_mol) + 1E-11));
  t.ResTimeAdv_h = F(L(amount) / (L(r.TotAdv_mol) + 1E-11));
  t.ResTimeOverall_h = F(L(amount) / (L(r.TotLoss_mol) + 1E-11));
}

void ConvertUnits(SimulationState& s) {
  for (int k = 1; k <= 7; ++k) s.ChemPara.HL_d[k] = F(L(s.ChemProp.HL[k]) / 24);
  for (int c = 1; c <= 4; ++c) s.EnvPara.AdvResTime_d[c] = F(L(s.EnvProp.AdvResTime[c]) / 24);
  auto& t = s.ResTime;
  t.ResTimeReact_d = F(L(t.ResTimeReact_h) / 24);
  t.ResTimeAdv_d = F(L(t.ResTimeAdv_h) / 24);
  t.ResTimeOverall_d = F(L(t.ResTimeOverall_h) / 24);
  auto& im = s.Intermedia;
  for (int n = 1; n <= 7; ++n)
    im.HTInter_d[n] = kestrin::PlainSingle(F(L(im.HTInter_h[kPairs[n][0]][kPairs[n][1]]) / 24));
  for (int n = 1; n <= 12; ++n) s.EnvPara.TransVel_my[n] = D(L(s.EnvProp.TransVel[n]) * 8760);
}

void CalcDiagramValues(SimulationState& s) {
  auto& dg = s.Diagram;
  dg.Conc_ng[1] = F(L(1e9) * s.FugConcAmount.Conc_g[1]);
  dg.Conc_ng[2] = F(L(1e6) * s.FugConcAmount.Conc_g[2]);
  for (int c = 1; c <= 4; ++c) dg.Fug_uPa[c] = F(L(1e6) * s.FugConcAmount.Fug[c]);
}

namespace {

struct FiniteScan {
  bool nonFinite = false;
  void operator()(const char*, const char*, float v) { nonFinite |= !std::isfinite(v); }
  void operator()(const char*, const char*, double v) { nonFinite |= !std::isfinite(v); }
  void operator()(const char*, const char*, const std::string&) {}
};

}  // namespace

bool HasNonFiniteResults(const SimulationState& s) {
  FiniteScan scan;
  kestrin::ForEachStateValue(s, scan);
  return scan.nonFinite;
}

}  // namespace DeclarsCalcs
