#pragma once
// Captions that the output windows and the printed report share.

#include <array>

#include "model/SimulationState.h"

namespace kestrin {

// The groups of the process D values: the outputs leave a blank line (the
// results window an empty row) between two groups.
enum class ProcessGroup {
  AirWater,
  Rain,
  AerosolToWater,
  AerosolToSoil,
  Runoff,
  SoilAir,
  WaterSediment,
  Sediment
};

// One process D value: its member of the state's D values, its group and its
// caption. The export file and the report write Caption; the results window
// writes WindowCaption where it has one of its own.
struct ProcessDValue {
  float DValueData::*Member;
  ProcessGroup Group;
  const char* Caption;
  const char* WindowCaption = nullptr;
};

// The twenty process D values in the order every output lists them.
inline constexpr std::array<ProcessDValue, 20> kProcessDValues = {{
    {&DValueData::DAirWat_AirSide, ProcessGroup::AirWater, "Air-water diffusion (air-side)",
     "Air-water  diffusion (air-side)"},
    {&DValueData::DAirWat_WatSide, ProcessGroup::AirWater, "Air-water diffusion (water-side)",
     "Air-water  diffusion (water-side)"},
    {&DValueData::DAirWat_Overall, ProcessGroup::AirWater, "Air-water diffusion (overall)",
     "Air-water  diffusion (overall)"},
    {&DValueData::DRainWat, ProcessGroup::Rain, "Rain dissolution to water"},
    {&DValueData::DRainSoil, ProcessGroup::Rain, "Rain dissolution to soil"},
    {&DValueData::DAerWat_Dry, ProcessGroup::AerosolToWater, "Aerosol deposition to water (dry)"},
    {&DValueData::DAerWat_Wet, ProcessGroup::AerosolToWater, "Aerosol deposition to water (wet)"},
    {&DValueData::DAerWat_Total, ProcessGroup::AerosolToWater, "Aerosol deposition to water (total)"},
    {&DValueData::DAerSoil_Dry, ProcessGroup::AerosolToSoil, "Aerosol deposition to soil (dry)"},
    {&DValueData::DAerSoil_Wet, ProcessGroup::AerosolToSoil, "Aerosol deposition to soil (wet)"},
    {&DValueData::DAerSoil_Total, ProcessGroup::AerosolToSoil, "Aerosol deposition to soil (total)"},
    {&DValueData::DRunoff_Water, ProcessGroup::Runoff, "Soil to water runoff (water)"},
    {&DValueData::DRunoff_Solids, ProcessGroup::Runoff, "Soil to water runoff (solids)"},
    {&DValueData::DSoilAir_AirPhase, ProcessGroup::SoilAir, "Soil-air diffusion (air-phase)"},
    {&DValueData::DSoilAir_WatPhase, ProcessGroup::SoilAir, "Soil-air diffusion (water-phase)"},
    {&DValueData::DSoilAir_Boundary, ProcessGroup::SoilAir, "Soil-air diffusion (boundary layer)"},
    {&DValueData::DSoilAir_Overall, ProcessGroup::SoilAir, "Soil-air diffusion(overall)",
     "Soil-air diffusion (overall)"},
    {&DValueData::DWatSed_Diff, ProcessGroup::WaterSediment, "Water-sediment diffusion"},
    {&DValueData::DWatSed_Depos, ProcessGroup::Sediment, "Water to sediment deposition"},
    {&DValueData::DSedWat_Resusp, ProcessGroup::Sediment, "Sediment to water resuspension"},
}};

// Whether a process is the last of its group in kProcessDValues.
constexpr bool EndsGroup(std::size_t index) {
  return index + 1 == kProcessDValues.size() ||
         kProcessDValues[index + 1].Group != kProcessDValues[index].Group;
}

// The caption the results window writes.
constexpr const char* WindowCaption(const ProcessDValue& process) {
  return process.WindowCaption != nullptr ? process.WindowCaption : process.Caption;
}

}  // namespace kestrin
