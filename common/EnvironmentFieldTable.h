#pragma once
// The field table of an environment: every field of the "Environment" table,
// in its column order, with its row of boxes and slot there (the chemists'
// 1-based index; 0 for a row of one), its labels in the editor, the New
// Environment dialog and the confirmation dialog where they write one of the
// field's own (in the grids of the Dimensions and Densities tabs, the
// headings over its boxes), its check, the member of the model's input it
// fills, in a grid its cell and, for a field added later, what records made
// before it hold (the text the program stores, such as "2.40"). The checks and the Up and Down keys follow
// the boxes row by row, as the rows are ordered, and by slot in each row.

#include "common/RecordFieldTable.h"
#include "model/HandOver.h"

namespace kestrin {

enum class EnvironmentField {
  Name,
  AirArea,
  WaterArea,
  AirDepth,
  WaterDepth,
  SoilDepth,
  SedimentDepth,
  AerosolFraction,
  WaterParticlesFraction,
  FishFraction,
  SoilAirFraction,
  SoilWaterFraction,
  SoilSolidsFraction,
  SedimentWaterFraction,
  SedimentSolidsFraction,
  AerosolDensity,
  WaterParticlesDensity,
  FishDensity,
  SoilSolidsDensity,
  SedimentSolidsDensity,
  SoilOrganicCarbon,
  SedimentOrganicCarbon,
  ParticlesOrganicCarbon,
  AirResidenceTime,
  WaterResidenceTime,
  BurialResidenceTime,
  Lipid,
  TransportVelocity1,
  TransportVelocity2,
  TransportVelocity3,
  TransportVelocity4,
  TransportVelocity5,
  TransportVelocity6,
  TransportVelocity7,
  TransportVelocity8,
  TransportVelocity9,
  TransportVelocity10,
  TransportVelocity11,
  TransportVelocity12,
  ScavengingRatio,
};

// The rows of entry boxes, in the order of the tabs and on each tab from
// the top (the lipid fraction under the organic carbon, before the
// residence times beside them): the order the Up and Down keys and the
// checks follow. The name is a row of its own.
enum class EnvironmentRow {
  Name,
  Area,               // 1 air, 2 water
  Depth,              // 1..4
  VolumeFraction,     // 1..8, in the order of the compartment table
  Density,            // 1..5: aerosol, particles, fish, soil and sediment solids
  OrganicCarbon,      // 3 soil, 4 sediment, 5 particles
  Lipid,              // a row of one
  ResidenceTime,      // 1 air, 2 water, 4 sediment burial
  TransportVelocity,  // 1..12
  ScavengingRatio,    // a row of one
};

// The check of a field's text: the number check every value has, then the
// rule of its row.
enum class EnvironmentCheck {
  None,             // a text field's: the name, which its own test checks, and any other
  Area,             // not negative; the air area not 0
  Depth,            // not negative; in the editor not 0 under an area
  VolumeFraction,   // from 0 to 1, then the sums of each compartment
  Density,          // not 0, not negative, the whole text a number
  OrganicCarbon,    // from 0 to 1
  Lipid,            // from 0 to 1
  ResidenceTime,    // not 0, not negative
  Velocity,         // not negative
  ScavengingRatio,  // not negative
};

using EnvironmentFieldEntry =
    RecordField<EnvironmentField, EnvironmentRow, EnvironmentCheck, EnvironmentInput>;

inline constexpr std::array kEnvironmentFields = {
    // clang-format off
    EnvironmentFieldEntry{EnvironmentField::Name, "EnvName", "environmentName", EnvironmentRow::Name, 0, {}, nullptr,
        EnvironmentCheck::None, nullptr, {}, {}, FieldKind::Text},
    EnvironmentFieldEntry{EnvironmentField::AirArea, "Area_Air", "area#", EnvironmentRow::Area, 1, {}, nullptr,
        EnvironmentCheck::Area, &Filling<&EnvironmentInput::Area, 1>::Of},
    EnvironmentFieldEntry{EnvironmentField::WaterArea, "Area_Wat", "area#", EnvironmentRow::Area, 2, {}, nullptr,
        EnvironmentCheck::Area, &Filling<&EnvironmentInput::Area, 2>::Of},
    EnvironmentFieldEntry{EnvironmentField::AirDepth, "Depth_Air", "depth#", EnvironmentRow::Depth, 1, {}, nullptr,
        EnvironmentCheck::Depth, &Filling<&EnvironmentInput::Depth, 1>::Of},
    EnvironmentFieldEntry{EnvironmentField::WaterDepth, "Depth_Wat", "depth#", EnvironmentRow::Depth, 2, {}, nullptr,
        EnvironmentCheck::Depth, &Filling<&EnvironmentInput::Depth, 2>::Of},
    EnvironmentFieldEntry{EnvironmentField::SoilDepth, "Depth_Soil", "depth#", EnvironmentRow::Depth, 3, {}, nullptr,
        EnvironmentCheck::Depth, &Filling<&EnvironmentInput::Depth, 3>::Of},
    EnvironmentFieldEntry{EnvironmentField::SedimentDepth, "Depth_Sed", "depth#", EnvironmentRow::Depth, 4, {}, nullptr,
        EnvironmentCheck::Depth, &Filling<&EnvironmentInput::Depth, 4>::Of},
    EnvironmentFieldEntry{EnvironmentField::AerosolFraction, "VolFract_A_aer", "volumeFraction#", EnvironmentRow::VolumeFraction, 1, AlikeInEveryWindow("Aerosol"), nullptr,
        EnvironmentCheck::VolumeFraction, &Filling<&EnvironmentInput::VolFract, 1>::Of, {0, 0, 0}},
    EnvironmentFieldEntry{EnvironmentField::WaterParticlesFraction, "VolFract_W_susSed", "volumeFraction#", EnvironmentRow::VolumeFraction, 2, {"Susp. Particles", "Susp. Particles", "Susp. Part."}, nullptr,
        EnvironmentCheck::VolumeFraction, &Filling<&EnvironmentInput::VolFract, 2>::Of, {1, 0, 0}},
    EnvironmentFieldEntry{EnvironmentField::FishFraction, "VolFract_W_fish", "volumeFraction#", EnvironmentRow::VolumeFraction, 3, AlikeInEveryWindow("Fish"), nullptr,
        EnvironmentCheck::VolumeFraction, &Filling<&EnvironmentInput::VolFract, 3>::Of, {1, 1, 1}},
    EnvironmentFieldEntry{EnvironmentField::SoilAirFraction, "VolFract_Soi_air", "volumeFraction#", EnvironmentRow::VolumeFraction, 4, AlikeInEveryWindow("Air"), nullptr,
        EnvironmentCheck::VolumeFraction, &Filling<&EnvironmentInput::VolFract, 4>::Of, {2, 0, 0}},
    EnvironmentFieldEntry{EnvironmentField::SoilWaterFraction, "VolFract_Soi_wat", "volumeFraction#", EnvironmentRow::VolumeFraction, 5, AlikeInEveryWindow("Water"), nullptr,
        EnvironmentCheck::VolumeFraction, &Filling<&EnvironmentInput::VolFract, 5>::Of, {2, 1, 1}},
    EnvironmentFieldEntry{EnvironmentField::SoilSolidsFraction, "VolFract_Soi_solid", "volumeFraction#", EnvironmentRow::VolumeFraction, 6, AlikeInEveryWindow("Solids"), nullptr,
        EnvironmentCheck::VolumeFraction, &Filling<&EnvironmentInput::VolFract, 6>::Of, {2, 2, 2}},
    EnvironmentFieldEntry{EnvironmentField::SedimentWaterFraction, "VolFract_Sed_wat", "volumeFraction#", EnvironmentRow::VolumeFraction, 7, AlikeInEveryWindow("Water"), nullptr,
        EnvironmentCheck::VolumeFraction, &Filling<&EnvironmentInput::VolFract, 7>::Of, {3, 0, 0}},
    EnvironmentFieldEntry{EnvironmentField::SedimentSolidsFraction, "VolFract_Sed_solid", "volumeFraction#", EnvironmentRow::VolumeFraction, 8, AlikeInEveryWindow("Solids"), nullptr,
        EnvironmentCheck::VolumeFraction, &Filling<&EnvironmentInput::VolFract, 8>::Of, {3, 1, 1}},
    EnvironmentFieldEntry{EnvironmentField::AerosolDensity, "Density_A_aer", "density#", EnvironmentRow::Density, 1, AlikeInEveryWindow("Aerosol"), nullptr,
        EnvironmentCheck::Density, &Filling<&EnvironmentInput::Density, Compartment::Air, Phase::Solids>::Of, {0, 1, 0}},
    EnvironmentFieldEntry{EnvironmentField::WaterParticlesDensity, "Density_W_susSed", "density#", EnvironmentRow::Density, 2, {"Susp. Particles", "Susp. Particles", "Susp. Part."}, nullptr,
        EnvironmentCheck::Density, &Filling<&EnvironmentInput::Density, Compartment::Water, Phase::Solids>::Of, {1, 1, 1}},
    EnvironmentFieldEntry{EnvironmentField::FishDensity, "Density_W_Fish", "density#", EnvironmentRow::Density, 3, AlikeInEveryWindow("Fish"), nullptr,
        EnvironmentCheck::Density, &Filling<&EnvironmentInput::Density, Compartment::Water, Phase::Fish>::Of, {1, 2, 2}},
    EnvironmentFieldEntry{EnvironmentField::SoilSolidsDensity, "Density_Soi_solid", "density#", EnvironmentRow::Density, 4, AlikeInEveryWindow("Solid"), nullptr,
        EnvironmentCheck::Density, &Filling<&EnvironmentInput::Density, Compartment::Soil, Phase::Solids>::Of, {2, 2, 1}},
    EnvironmentFieldEntry{EnvironmentField::SedimentSolidsDensity, "Density_Sed_solid", "density#", EnvironmentRow::Density, 5, AlikeInEveryWindow("Solid"), nullptr,
        EnvironmentCheck::Density, &Filling<&EnvironmentInput::Density, Compartment::Sediment, Phase::Solids>::Of, {3, 1, 1}},
    EnvironmentFieldEntry{EnvironmentField::SoilOrganicCarbon, "OrgCarb_Soil", "organicCarbon#", EnvironmentRow::OrganicCarbon, 3, AlikeInEveryWindow("Soil"), nullptr,
        EnvironmentCheck::OrganicCarbon, &Filling<&EnvironmentInput::OrgCarb, 3>::Of},
    EnvironmentFieldEntry{EnvironmentField::SedimentOrganicCarbon, "OrgCarb_Sed", "organicCarbon#", EnvironmentRow::OrganicCarbon, 4, AlikeInEveryWindow("Sediment"), nullptr,
        EnvironmentCheck::OrganicCarbon, &Filling<&EnvironmentInput::OrgCarb, 4>::Of},
    EnvironmentFieldEntry{EnvironmentField::ParticlesOrganicCarbon, "OrgCarb_SusSed", "organicCarbon#", EnvironmentRow::OrganicCarbon, 5, AlikeInEveryWindow("Suspended Particles"), nullptr,
        EnvironmentCheck::OrganicCarbon, &Filling<&EnvironmentInput::OrgCarb, 5>::Of},
    EnvironmentFieldEntry{EnvironmentField::AirResidenceTime, "AdvResTime_Air", "residenceTime#", EnvironmentRow::ResidenceTime, 1, AlikeInEveryWindow("Air"), nullptr,
        EnvironmentCheck::ResidenceTime, &Filling<&EnvironmentInput::AdvResTime, 1>::Of},
    EnvironmentFieldEntry{EnvironmentField::WaterResidenceTime, "AdvResTime_Wat", "residenceTime#", EnvironmentRow::ResidenceTime, 2, AlikeInEveryWindow("Water"), nullptr,
        EnvironmentCheck::ResidenceTime, &Filling<&EnvironmentInput::AdvResTime, 2>::Of},
    EnvironmentFieldEntry{EnvironmentField::BurialResidenceTime, "AdvResTime_Sed", "residenceTime#", EnvironmentRow::ResidenceTime, 4, AlikeInEveryWindow("Sediment (burial)"), nullptr,
        EnvironmentCheck::ResidenceTime, &Filling<&EnvironmentInput::AdvResTime, 4>::Of},
    EnvironmentFieldEntry{EnvironmentField::Lipid, "Lipid", "lipid", EnvironmentRow::Lipid, 0, {"Fish ", "Fish ", "Fish Lipid"}, nullptr,
        EnvironmentCheck::Lipid, &Filling<&EnvironmentInput::Lipid>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity1, "TransVel_1", "transportVelocity#", EnvironmentRow::TransportVelocity, 1, AlikeInEveryWindow("Air side air-water MTC"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 1>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity2, "TransVel_2", "transportVelocity#", EnvironmentRow::TransportVelocity, 2, AlikeInEveryWindow("Water side air-water MTC"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 2>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity3, "TransVel_3", "transportVelocity#", EnvironmentRow::TransportVelocity, 3, AlikeInEveryWindow("Rain rate"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 3>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity4, "TransVel_4", "transportVelocity#", EnvironmentRow::TransportVelocity, 4, AlikeInEveryWindow("Aerosol dry deposition"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 4>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity5, "TransVel_5", "transportVelocity#", EnvironmentRow::TransportVelocity, 5, AlikeInEveryWindow("Soil-air phase diffusion MTC"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 5>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity6, "TransVel_6", "transportVelocity#", EnvironmentRow::TransportVelocity, 6, AlikeInEveryWindow("Soil-water phase diffusion MTC"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 6>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity7, "TransVel_7", "transportVelocity#", EnvironmentRow::TransportVelocity, 7, AlikeInEveryWindow("Soil-air boundary layer MTC"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 7>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity8, "TransVel_8", "transportVelocity#", EnvironmentRow::TransportVelocity, 8, AlikeInEveryWindow("Sediment-water diffusion MTC"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 8>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity9, "TransVel_9", "transportVelocity#", EnvironmentRow::TransportVelocity, 9, AlikeInEveryWindow("Sediment deposition"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 9>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity10, "TransVel_10", "transportVelocity#", EnvironmentRow::TransportVelocity, 10, AlikeInEveryWindow("Sediment resuspension "), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 10>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity11, "TransVel_11", "transportVelocity#", EnvironmentRow::TransportVelocity, 11, AlikeInEveryWindow("Soil-water runoff rate"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 11>::Of},
    EnvironmentFieldEntry{EnvironmentField::TransportVelocity12, "TransVel_12", "transportVelocity#", EnvironmentRow::TransportVelocity, 12, AlikeInEveryWindow("Soil-solids runoff rate"), nullptr,
        EnvironmentCheck::Velocity, &Filling<&EnvironmentInput::TransVel, 12>::Of},
    EnvironmentFieldEntry{EnvironmentField::ScavengingRatio, "Scavenging", "scavengingRatio", EnvironmentRow::ScavengingRatio, 0, AlikeInEveryWindow("Scavenging Ratio (unitless)"), nullptr,
        EnvironmentCheck::ScavengingRatio, &Filling<&EnvironmentInput::Scavenging>::Of},
    // clang-format on
};
static_assert(InFieldOrder(kEnvironmentFields),
              "every environment field has one entry, in the order of its enum");
static_assert(SlotsDistinct(kEnvironmentFields), "no two environment fields share a box");
// The fields every database file has had: a field added after them names
// what older records hold in it.
inline constexpr std::size_t kEnvironmentFieldsOfEveryFile = 40;
static_assert(OlderRecordsNamedPast(kEnvironmentFields, kEnvironmentFieldsOfEveryFile),
              "an environment field added to the table names what older records hold: OlderRecords{...}");
static_assert(EmptyOnlyWhereNothingReads(kEnvironmentFields),
              "older records leave empty only an environment field that the model does not read");
static_assert(TextsFillNothing(kEnvironmentFields),
              "an environment text field fills nothing of the model's input, with EnvironmentCheck::None");

// Each velocity the model has is a field of the record, so that what the
// editor hands the model leaves none out.
template <std::size_t N>
constexpr bool EveryModelVelocityIsAField(const std::array<EnvironmentFieldEntry, N>& table) {
  for (int velocity = 1; velocity <= Velocity::Count; ++velocity) {
    bool found = false;
    for (const EnvironmentFieldEntry& entry : table)
      found = found || (entry.InRow == EnvironmentRow::TransportVelocity && entry.Slot == velocity);
    if (!found) return false;
  }
  return true;
}
static_assert(EveryModelVelocityIsAField(kEnvironmentFields),
              "every velocity the model has is a field of the environment");

// The rows whose boxes stand in a grid, each field at its cell (the
// Dimensions tab's volume fractions and the Densities tab's densities).
constexpr bool IsGridRow(EnvironmentRow row) {
  return row == EnvironmentRow::VolumeFraction || row == EnvironmentRow::Density;
}
inline constexpr int kGridLines = 4;
static_assert(CellsPlaceGrids(kEnvironmentFields, IsGridRow, kGridLines),
              "every field of a grid has its own cell and headings, and no other field has one");

inline constexpr int kEnvironmentFieldCount = static_cast<int>(kEnvironmentFields.size());
// The values of a record: every field but the name.
inline constexpr int kEnvironmentValueCount = kEnvironmentFieldCount - 1;

constexpr const EnvironmentFieldEntry& FieldEntry(EnvironmentField field) {
  return EntryIn(kEnvironmentFields, field);
}
// The fields of a row, by slot.
inline std::vector<EnvironmentField> FieldsOfRow(EnvironmentRow row) {
  return FieldsOfRowIn(kEnvironmentFields, row);
}

}  // namespace kestrin
