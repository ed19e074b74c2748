#pragma once
// Every variable of the model's groups, by group and name, in one list: the
// case tool prints the state from it, the tests compare with it, and Compute
// checks from it that every shown value is finite.

#include <array>
#include <string>
#include <type_traits>

#include "model/SimulationState.h"

namespace kestrin {

// Calls visit(group, name, member) for every variable, in the order of the groups.
template <typename State, typename Visit>
void ForEachStateField(State& s, Visit&& visit) {
#define KESTRIN_FIELD(group, label, name) visit(label, #name, s.group.name)
  KESTRIN_FIELD(ChemProp, "ChemPropData", ChemType);
  KESTRIN_FIELD(ChemProp, "ChemPropData", PropertyTemp);
  KESTRIN_FIELD(ChemProp, "ChemPropData", MW);
  KESTRIN_FIELD(ChemProp, "ChemPropData", HL);
  KESTRIN_FIELD(ChemProp, "ChemPropData", S);
  KESTRIN_FIELD(ChemProp, "ChemPropData", VP);
  KESTRIN_FIELD(ChemProp, "ChemPropData", LogKow);
  KESTRIN_FIELD(ChemProp, "ChemPropData", MP);
  KESTRIN_FIELD(ChemProp, "ChemPropData", Kaw);
  KESTRIN_FIELD(ChemProp, "ChemPropData", Ksoil_wat);
  KESTRIN_FIELD(ChemProp, "ChemPropData", Ksed_wat);
  KESTRIN_FIELD(ChemProp, "ChemPropData", Kpart_wat);
  KESTRIN_FIELD(ChemProp, "ChemPropData", BCF_Fish);
  KESTRIN_FIELD(ChemProp, "ChemPropData", Kaer_wat);
  KESTRIN_FIELD(ChemProp, "ChemPropData", KWat_air);
  KESTRIN_FIELD(ChemProp, "ChemPropData", Ksoil_air);
  KESTRIN_FIELD(ChemProp, "ChemPropData", Ksed_air);
  KESTRIN_FIELD(ChemProp, "ChemPropData", Kpart_air);
  KESTRIN_FIELD(ChemProp, "ChemPropData", KFish_air);
  KESTRIN_FIELD(ChemProp, "ChemPropData", Kaer_air);

  KESTRIN_FIELD(ChemPara, "ChemParaData", PropertyTemp_K);
  KESTRIN_FIELD(ChemPara, "ChemParaData", MP_K);
  KESTRIN_FIELD(ChemPara, "ChemParaData", FugRatio);
  KESTRIN_FIELD(ChemPara, "ChemParaData", SubcoolVP);
  KESTRIN_FIELD(ChemPara, "ChemParaData", S_mol);
  KESTRIN_FIELD(ChemPara, "ChemParaData", HenryConst);
  KESTRIN_FIELD(ChemPara, "ChemParaData", Kow);
  KESTRIN_FIELD(ChemPara, "ChemParaData", Koc);
  KESTRIN_FIELD(ChemPara, "ChemParaData", KFish_wat_T1);
  KESTRIN_FIELD(ChemPara, "ChemParaData", Ksoil_wat_dimless);
  KESTRIN_FIELD(ChemPara, "ChemParaData", Ksed_wat_dimless);
  KESTRIN_FIELD(ChemPara, "ChemParaData", Kpart_wat_dimless);
  KESTRIN_FIELD(ChemPara, "ChemParaData", KFish_wat_dimless);
  KESTRIN_FIELD(ChemPara, "ChemParaData", HL_d);

  KESTRIN_FIELD(EnvProp, "EnvPropData", Area);
  KESTRIN_FIELD(EnvProp, "EnvPropData", Depth);
  KESTRIN_FIELD(EnvProp, "EnvPropData", Density);
  KESTRIN_FIELD(EnvProp, "EnvPropData", VolFract);
  KESTRIN_FIELD(EnvProp, "EnvPropData", OrgCarb);
  KESTRIN_FIELD(EnvProp, "EnvPropData", Lipid);
  KESTRIN_FIELD(EnvProp, "EnvPropData", AdvResTime);
  KESTRIN_FIELD(EnvProp, "EnvPropData", TransVel);
  KESTRIN_FIELD(EnvProp, "EnvPropData", Scavenging);

  KESTRIN_FIELD(EnvPara, "EnvParaData", Volume);
  KESTRIN_FIELD(EnvPara, "EnvParaData", PhaseVolume);
  KESTRIN_FIELD(EnvPara, "EnvParaData", BulkDensity);
  KESTRIN_FIELD(EnvPara, "EnvParaData", AdvFlow);
  KESTRIN_FIELD(EnvPara, "EnvParaData", AdvFlowBulk);
  KESTRIN_FIELD(EnvPara, "EnvParaData", AdvResTime_d);
  KESTRIN_FIELD(EnvPara, "EnvParaData", TransVel_my);

  KESTRIN_FIELD(Emis, "EmisData", EmisRate);
  KESTRIN_FIELD(Emis, "EmisData", AdvConc);
  KESTRIN_FIELD(Emis, "EmisData", EmisRate_mol);
  KESTRIN_FIELD(Emis, "EmisData", TotEmis_kg);
  KESTRIN_FIELD(Emis, "EmisData", TotEmis_mol);
  KESTRIN_FIELD(Emis, "EmisData", AdvConc_mol);
  KESTRIN_FIELD(Emis, "EmisData", AdvConc_kg);
  KESTRIN_FIELD(Emis, "EmisData", InflowRate_mol);
  KESTRIN_FIELD(Emis, "EmisData", InflowRate_kg);
  KESTRIN_FIELD(Emis, "EmisData", TotInput_mol);
  KESTRIN_FIELD(Emis, "EmisData", TotInput_kg);

  KESTRIN_FIELD(ZValue, "ZValueData", Zphase);
  KESTRIN_FIELD(ZValue, "ZValueData", Zbulk);
  KESTRIN_FIELD(ZValue, "ZValueData", VZ);

  KESTRIN_FIELD(DValue, "DValueData", RateConst);
  KESTRIN_FIELD(DValue, "DValueData", DReact);
  KESTRIN_FIELD(DValue, "DValueData", DReactBulk);
  KESTRIN_FIELD(DValue, "DValueData", DAdv);
  KESTRIN_FIELD(DValue, "DValueData", DAdvBulk);
  KESTRIN_FIELD(DValue, "DValueData", DAirWat_AirSide);
  KESTRIN_FIELD(DValue, "DValueData", DAirWat_WatSide);
  KESTRIN_FIELD(DValue, "DValueData", DAirWat_Overall);
  KESTRIN_FIELD(DValue, "DValueData", DRainWat);
  KESTRIN_FIELD(DValue, "DValueData", DRainSoil);
  KESTRIN_FIELD(DValue, "DValueData", DAerWat_Dry);
  KESTRIN_FIELD(DValue, "DValueData", DAerWat_Wet);
  KESTRIN_FIELD(DValue, "DValueData", DAerWat_Total);
  KESTRIN_FIELD(DValue, "DValueData", DAerSoil_Dry);
  KESTRIN_FIELD(DValue, "DValueData", DAerSoil_Wet);
  KESTRIN_FIELD(DValue, "DValueData", DAerSoil_Total);
  KESTRIN_FIELD(DValue, "DValueData", DSoilAir_AirPhase);
  KESTRIN_FIELD(DValue, "DValueData", DSoilAir_WatPhase);
  KESTRIN_FIELD(DValue, "DValueData", DSoilAir_Boundary);
  KESTRIN_FIELD(DValue, "DValueData", DSoilAir_Overall);
  KESTRIN_FIELD(DValue, "DValueData", DWatSed_Diff);
  KESTRIN_FIELD(DValue, "DValueData", DWatSed_Depos);
  KESTRIN_FIELD(DValue, "DValueData", DSedWat_Resusp);
  KESTRIN_FIELD(DValue, "DValueData", DRunoff_Water);
  KESTRIN_FIELD(DValue, "DValueData", DRunoff_Solids);

  KESTRIN_FIELD(Intermedia, "IntermediaData", DInter);
  KESTRIN_FIELD(Intermedia, "IntermediaData", EquivFlow);
  KESTRIN_FIELD(Intermedia, "IntermediaData", HTInter_h);
  KESTRIN_FIELD(Intermedia, "IntermediaData", HTInter_d);
  KESTRIN_FIELD(Intermedia, "IntermediaData", TransRate_mol);
  KESTRIN_FIELD(Intermedia, "IntermediaData", TransRate_kg);

  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", Fug);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", FugPhase);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", Conc_mol);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", ConcPhase_mol);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", Conc_g);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", ConcPhase_g);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", Conc_ug);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", ConcPhase_ug);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", Amount_mol);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", AmountPhase_mol);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", Amount_kg);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", AmountPhase_kg);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", Amount_pct);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", AmountPhase_pct);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", TotAmount_mol);
  KESTRIN_FIELD(FugConcAmount, "FugConcAmountData", TotAmount_kg);

  KESTRIN_FIELD(LossRate, "LossRateData", ReactRate_mol);
  KESTRIN_FIELD(LossRate, "LossRateData", ReactRate_kg);
  KESTRIN_FIELD(LossRate, "LossRateData", ReactRateBulk_mol);
  KESTRIN_FIELD(LossRate, "LossRateData", ReactRateBulk_kg);
  KESTRIN_FIELD(LossRate, "LossRateData", AdvRate_mol);
  KESTRIN_FIELD(LossRate, "LossRateData", AdvRate_kg);
  KESTRIN_FIELD(LossRate, "LossRateData", AdvRateBulk_mol);
  KESTRIN_FIELD(LossRate, "LossRateData", AdvRateBulk_kg);
  KESTRIN_FIELD(LossRate, "LossRateData", ReactPct);
  KESTRIN_FIELD(LossRate, "LossRateData", ReactPctBulk);
  KESTRIN_FIELD(LossRate, "LossRateData", AdvPct);
  KESTRIN_FIELD(LossRate, "LossRateData", AdvPctBulk);
  KESTRIN_FIELD(LossRate, "LossRateData", TotReact_mol);
  KESTRIN_FIELD(LossRate, "LossRateData", TotReact_kg);
  KESTRIN_FIELD(LossRate, "LossRateData", TotAdv_mol);
  KESTRIN_FIELD(LossRate, "LossRateData", TotAdv_kg);
  KESTRIN_FIELD(LossRate, "LossRateData", TotLoss_mol);
  KESTRIN_FIELD(LossRate, "LossRateData", TotLoss_kg);

  KESTRIN_FIELD(ResTime, "ResTimeData", ResTimeReact_h);
  KESTRIN_FIELD(ResTime, "ResTimeData", ResTimeAdv_h);
  KESTRIN_FIELD(ResTime, "ResTimeData", ResTimeOverall_h);
  KESTRIN_FIELD(ResTime, "ResTimeData", ResTimeReact_d);
  KESTRIN_FIELD(ResTime, "ResTimeData", ResTimeAdv_d);
  KESTRIN_FIELD(ResTime, "ResTimeData", ResTimeOverall_d);

  KESTRIN_FIELD(Diagram, "DiagramData", Fug_uPa);
  KESTRIN_FIELD(Diagram, "DiagramData", Conc_ng);

  KESTRIN_FIELD(Sim, "SimState", CurrentChemName);
  KESTRIN_FIELD(Sim, "SimState", CurrentEnvName);
#undef KESTRIN_FIELD
}

namespace detail {

template <typename Value, typename Visit>
void VisitScalars(const char* group, const char* name, Value& value, Visit& visit) {
  if constexpr (std::is_arithmetic_v<std::remove_const_t<Value>> ||
                std::is_same_v<std::remove_const_t<Value>, std::string>) {
    visit(group, name, value);
  } else {
    for (auto& element : value) VisitScalars(group, name, element, visit);
  }
}

}  // namespace detail

// Calls visit(group, name, scalar) for every number and text, arrays flattened.
template <typename State, typename Visit>
void ForEachStateValue(State& s, Visit&& visit) {
  ForEachStateField(s, [&visit](const char* group, const char* name, auto& member) {
    detail::VisitScalars(group, name, member, visit);
  });
}

}  // namespace kestrin
