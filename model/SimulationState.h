#pragma once
// The simulation state: every value that the input dialogs, the model and the
// output windows exchange. Arrays are 1-based as the chemists' indexes are:
// element 0 is present and unused. Compartments 1 air, 2 water, 3 soil,
// 4 sediment; media 1 air, 2 water, 3 soil, 4 sediment, 5 suspended particles,
// 6 fish, 7 aerosol; phases 1 air, 2 water, 3 solids, 4 fish.
// The widths (float or double) are part of the behaviour: each formula is
// evaluated in long double and narrowed to its target's width when stored.

#include <array>
#include <cstdint>
#include <string>

#include "model/Compartments.h"

namespace kestrin {

template <typename T>
using ByCompartment = std::array<T, 5>;  // 0..4
template <typename T>
using ByMedium = std::array<T, 8>;  // 0..7, also by transfer number
template <typename T>
using ByVelocity = std::array<T, Velocity::Count + 1>;  // 0..Velocity::Count
template <typename T>
using ByPair = std::array<std::array<T, 5>, 5>;  // (compartment, phase) or (from, to)

struct ChemPropData {
  float ChemType = 0;
  float PropertyTemp = 0;
  float MW = 0;
  ByMedium<float> HL{};
  float S = 0;
  float VP = 0;
  float LogKow = 0;
  float MP = 0;
  float Kaw = 0;
  float Ksoil_wat = 0;
  float Ksed_wat = 0;
  float Kpart_wat = 0;
  float BCF_Fish = 0;
  float Kaer_wat = 0;
  float KWat_air = 0;
  float Ksoil_air = 0;
  float Ksed_air = 0;
  float Kpart_air = 0;
  float KFish_air = 0;
  float Kaer_air = 0;
};

struct ChemParaData {
  float PropertyTemp_K = 0;
  float MP_K = 0;
  float FugRatio = 0;
  float SubcoolVP = 0;
  float S_mol = 0;
  float HenryConst = 0;
  float Kow = 0;
  float Koc = 0;
  float KFish_wat_T1 = 0;
  float Ksoil_wat_dimless = 0;
  float Ksed_wat_dimless = 0;
  float Kpart_wat_dimless = 0;
  float KFish_wat_dimless = 0;
  ByMedium<float> HL_d{};
};

struct EnvPropData {
  ByCompartment<float> Area{};
  ByCompartment<float> Depth{};
  ByPair<float> Density{};
  ByPair<float> VolFract{};
  ByMedium<float> OrgCarb{};
  float Lipid = 0;
  ByCompartment<float> AdvResTime{};
  ByVelocity<double> TransVel{};
  float Scavenging = 0;
};

struct EnvParaData {
  ByCompartment<float> Volume{};
  ByPair<float> PhaseVolume{};
  ByCompartment<float> BulkDensity{};
  ByMedium<double> AdvFlow{};
  ByCompartment<double> AdvFlowBulk{};
  ByCompartment<float> AdvResTime_d{};
  ByVelocity<double> TransVel_my{};
};

struct EmisData {
  ByCompartment<float> EmisRate{};  // kg/h
  ByCompartment<float> AdvConc{};   // 1 air ng/m3, 2 water ng/L
  ByCompartment<float> EmisRate_mol{};
  float TotEmis_kg = 0;
  float TotEmis_mol = 0;
  ByCompartment<float> AdvConc_mol{};
  ByCompartment<float> AdvConc_kg{};
  ByCompartment<float> InflowRate_mol{};
  ByCompartment<float> InflowRate_kg{};
  double TotInput_mol = 0;
  double TotInput_kg = 0;
};

struct ZValueData {
  ByPair<float> Zphase{};
  ByCompartment<float> Zbulk{};
  ByCompartment<float> VZ{};
};

struct DValueData {
  ByMedium<double> RateConst{};
  ByMedium<double> DReact{};
  ByCompartment<double> DReactBulk{};
  ByMedium<double> DAdv{};
  ByCompartment<double> DAdvBulk{};
  float DAirWat_AirSide = 0;
  float DAirWat_WatSide = 0;
  float DAirWat_Overall = 0;
  float DRainWat = 0;
  float DRainSoil = 0;
  float DAerWat_Dry = 0;
  float DAerWat_Wet = 0;
  float DAerWat_Total = 0;
  float DAerSoil_Dry = 0;
  float DAerSoil_Wet = 0;
  float DAerSoil_Total = 0;
  float DSoilAir_AirPhase = 0;
  float DSoilAir_WatPhase = 0;
  float DSoilAir_Boundary = 0;
  float DSoilAir_Overall = 0;
  float DWatSed_Diff = 0;
  float DWatSed_Depos = 0;
  float DSedWat_Resusp = 0;
  float DRunoff_Water = 0;
  float DRunoff_Solids = 0;
};

struct IntermediaData {
  ByPair<double> DInter{};
  ByPair<double> EquivFlow{};
  ByPair<float> HTInter_h{};
  ByMedium<std::string> HTInter_d{};  // by transfer number 1..7
  ByPair<double> TransRate_mol{};
  ByPair<double> TransRate_kg{};
};

struct FugConcAmountData {
  ByCompartment<double> Fug{};
  ByPair<double> FugPhase{};
  ByCompartment<double> Conc_mol{};
  ByPair<double> ConcPhase_mol{};
  ByCompartment<double> Conc_g{};
  ByPair<double> ConcPhase_g{};
  ByCompartment<double> Conc_ug{};
  ByPair<double> ConcPhase_ug{};
  ByCompartment<double> Amount_mol{};
  ByPair<double> AmountPhase_mol{};
  ByCompartment<double> Amount_kg{};
  ByPair<double> AmountPhase_kg{};
  ByCompartment<double> Amount_pct{};
  ByPair<double> AmountPhase_pct{};
  double TotAmount_mol = 0;
  double TotAmount_kg = 0;
};

struct LossRateData {
  ByMedium<double> ReactRate_mol{};
  ByMedium<double> ReactRate_kg{};
  ByCompartment<double> ReactRateBulk_mol{};
  ByCompartment<double> ReactRateBulk_kg{};
  ByMedium<double> AdvRate_mol{};
  ByMedium<double> AdvRate_kg{};
  ByCompartment<double> AdvRateBulk_mol{};
  ByCompartment<double> AdvRateBulk_kg{};
  ByMedium<double> ReactPct{};
  ByCompartment<double> ReactPctBulk{};
  ByMedium<double> AdvPct{};
  ByCompartment<double> AdvPctBulk{};
  double TotReact_mol = 0;
  double TotReact_kg = 0;
  double TotAdv_mol = 0;
  double TotAdv_kg = 0;
  double TotLoss_mol = 0;
  double TotLoss_kg = 0;
};

struct ResTimeData {
  float ResTimeReact_h = 0;
  float ResTimeAdv_h = 0;
  float ResTimeOverall_h = 0;
  float ResTimeReact_d = 0;
  float ResTimeAdv_d = 0;
  float ResTimeOverall_d = 0;
};

struct DiagramData {
  ByCompartment<float> Fug_uPa{};
  ByMedium<float> Conc_ng{};  // 1 air ng/m3, 2 water ng/L
};

// The shared dialog state. Texts are UTF-8.
struct SimState {
  std::string SimID;
  std::string SimComments;
  std::string CurrentChemName;
  std::string CurrentEnvName;
};

// Program texts, set once at start-up.
struct ProgTexts {
  std::string DegreeSign;
  std::string SuperscriptTwo;
  std::string SuperscriptThree;
  std::string MicroSign;
  std::string VersionText;
  std::string ReleaseText;
};

// One simulation: what the model reads and writes, and the dialogs' shared state.
struct SimulationState {
  ChemPropData ChemProp;
  ChemParaData ChemPara;
  EnvPropData EnvProp;
  EnvParaData EnvPara;
  EmisData Emis;
  ZValueData ZValue;
  DValueData DValue;
  IntermediaData Intermedia;
  FugConcAmountData FugConcAmount;
  LossRateData LossRate;
  ResTimeData ResTime;
  DiagramData Diagram;
  SimState Sim;
  ProgTexts Texts;
};

}  // namespace kestrin
