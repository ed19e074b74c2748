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
  Area,               // by compartment, the typed ones
  Depth,              // by compartment
  VolumeFraction,     // in the order of the compartment table
  Density,            // the densities a record gives, each at its cell
  OrganicCarbon,      // by medium
  Lipid,              // a row of one
  ResidenceTime,      // by compartment, the sediment's its burial
  TransportVelocity,  // by the velocity's number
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

inline constexpr auto kEnvironmentFields = std::to_array<EnvironmentFieldEntry>({
    {.Id = EnvironmentField::Name,
     .Column = "EnvName",
     .Name = "environmentName",
     .InRow = EnvironmentRow::Name,
     .Slot = 0,
     .Rule = EnvironmentCheck::None,
     .Kind = FieldKind::Text},
    {.Id = EnvironmentField::AirArea,
     .Column = "Area_Air",
     .Name = "area#",
     .InRow = EnvironmentRow::Area,
     .Slot = 1,
     .Rule = EnvironmentCheck::Area,
     .Fills = InputElement<&EnvironmentInput::Area, 1>},
    {.Id = EnvironmentField::WaterArea,
     .Column = "Area_Wat",
     .Name = "area#",
     .InRow = EnvironmentRow::Area,
     .Slot = 2,
     .Rule = EnvironmentCheck::Area,
     .Fills = InputElement<&EnvironmentInput::Area, 2>},
    {.Id = EnvironmentField::AirDepth,
     .Column = "Depth_Air",
     .Name = "depth#",
     .InRow = EnvironmentRow::Depth,
     .Slot = 1,
     .Rule = EnvironmentCheck::Depth,
     .Fills = InputElement<&EnvironmentInput::Depth, 1>},
    {.Id = EnvironmentField::WaterDepth,
     .Column = "Depth_Wat",
     .Name = "depth#",
     .InRow = EnvironmentRow::Depth,
     .Slot = 2,
     .Rule = EnvironmentCheck::Depth,
     .Fills = InputElement<&EnvironmentInput::Depth, 2>},
    {.Id = EnvironmentField::SoilDepth,
     .Column = "Depth_Soil",
     .Name = "depth#",
     .InRow = EnvironmentRow::Depth,
     .Slot = 3,
     .Rule = EnvironmentCheck::Depth,
     .Fills = InputElement<&EnvironmentInput::Depth, 3>},
    {.Id = EnvironmentField::SedimentDepth,
     .Column = "Depth_Sed",
     .Name = "depth#",
     .InRow = EnvironmentRow::Depth,
     .Slot = 4,
     .Rule = EnvironmentCheck::Depth,
     .Fills = InputElement<&EnvironmentInput::Depth, 4>},
    {.Id = EnvironmentField::AerosolFraction,
     .Column = "VolFract_A_aer",
     .Name = "volumeFraction#",
     .InRow = EnvironmentRow::VolumeFraction,
     .Slot = 1,
     .Labels = AlikeInEveryWindow("Aerosol"),
     .Rule = EnvironmentCheck::VolumeFraction,
     .Fills = InputElement<&EnvironmentInput::VolFract, 1>,
     .Cell = {.Line = 0, .Column = 0, .ConfirmationColumn = 0}},
    {.Id = EnvironmentField::WaterParticlesFraction,
     .Column = "VolFract_W_susSed",
     .Name = "volumeFraction#",
     .InRow = EnvironmentRow::VolumeFraction,
     .Slot = 2,
     .Labels = {"Susp. Particles", "Susp. Particles", "Susp. Part."},
     .Rule = EnvironmentCheck::VolumeFraction,
     .Fills = InputElement<&EnvironmentInput::VolFract, 2>,
     .Cell = {.Line = 1, .Column = 0, .ConfirmationColumn = 0}},
    {.Id = EnvironmentField::FishFraction,
     .Column = "VolFract_W_fish",
     .Name = "volumeFraction#",
     .InRow = EnvironmentRow::VolumeFraction,
     .Slot = 3,
     .Labels = AlikeInEveryWindow("Fish"),
     .Rule = EnvironmentCheck::VolumeFraction,
     .Fills = InputElement<&EnvironmentInput::VolFract, 3>,
     .Cell = {.Line = 1, .Column = 1, .ConfirmationColumn = 1}},
    {.Id = EnvironmentField::SoilAirFraction,
     .Column = "VolFract_Soi_air",
     .Name = "volumeFraction#",
     .InRow = EnvironmentRow::VolumeFraction,
     .Slot = 4,
     .Labels = AlikeInEveryWindow("Air"),
     .Rule = EnvironmentCheck::VolumeFraction,
     .Fills = InputElement<&EnvironmentInput::VolFract, 4>,
     .Cell = {.Line = 2, .Column = 0, .ConfirmationColumn = 0}},
    {.Id = EnvironmentField::SoilWaterFraction,
     .Column = "VolFract_Soi_wat",
     .Name = "volumeFraction#",
     .InRow = EnvironmentRow::VolumeFraction,
     .Slot = 5,
     .Labels = AlikeInEveryWindow("Water"),
     .Rule = EnvironmentCheck::VolumeFraction,
     .Fills = InputElement<&EnvironmentInput::VolFract, 5>,
     .Cell = {.Line = 2, .Column = 1, .ConfirmationColumn = 1}},
    {.Id = EnvironmentField::SoilSolidsFraction,
     .Column = "VolFract_Soi_solid",
     .Name = "volumeFraction#",
     .InRow = EnvironmentRow::VolumeFraction,
     .Slot = 6,
     .Labels = AlikeInEveryWindow("Solids"),
     .Rule = EnvironmentCheck::VolumeFraction,
     .Fills = InputElement<&EnvironmentInput::VolFract, 6>,
     .Cell = {.Line = 2, .Column = 2, .ConfirmationColumn = 2}},
    {.Id = EnvironmentField::SedimentWaterFraction,
     .Column = "VolFract_Sed_wat",
     .Name = "volumeFraction#",
     .InRow = EnvironmentRow::VolumeFraction,
     .Slot = 7,
     .Labels = AlikeInEveryWindow("Water"),
     .Rule = EnvironmentCheck::VolumeFraction,
     .Fills = InputElement<&EnvironmentInput::VolFract, 7>,
     .Cell = {.Line = 3, .Column = 0, .ConfirmationColumn = 0}},
    {.Id = EnvironmentField::SedimentSolidsFraction,
     .Column = "VolFract_Sed_solid",
     .Name = "volumeFraction#",
     .InRow = EnvironmentRow::VolumeFraction,
     .Slot = 8,
     .Labels = AlikeInEveryWindow("Solids"),
     .Rule = EnvironmentCheck::VolumeFraction,
     .Fills = InputElement<&EnvironmentInput::VolFract, 8>,
     .Cell = {.Line = 3, .Column = 1, .ConfirmationColumn = 1}},
    {.Id = EnvironmentField::AerosolDensity,
     .Column = "Density_A_aer",
     .Name = "density#",
     .InRow = EnvironmentRow::Density,
     .Slot = 1,
     .Labels = AlikeInEveryWindow("Aerosol"),
     .Rule = EnvironmentCheck::Density,
     .Fills = InputElement<&EnvironmentInput::Density, Compartment::Air, Phase::Solids>,
     .Cell = {.Line = 0, .Column = 1, .ConfirmationColumn = 0}},
    {.Id = EnvironmentField::WaterParticlesDensity,
     .Column = "Density_W_susSed",
     .Name = "density#",
     .InRow = EnvironmentRow::Density,
     .Slot = 2,
     .Labels = {"Susp. Particles", "Susp. Particles", "Susp. Part."},
     .Rule = EnvironmentCheck::Density,
     .Fills = InputElement<&EnvironmentInput::Density, Compartment::Water, Phase::Solids>,
     .Cell = {.Line = 1, .Column = 1, .ConfirmationColumn = 1}},
    {.Id = EnvironmentField::FishDensity,
     .Column = "Density_W_Fish",
     .Name = "density#",
     .InRow = EnvironmentRow::Density,
     .Slot = 3,
     .Labels = AlikeInEveryWindow("Fish"),
     .Rule = EnvironmentCheck::Density,
     .Fills = InputElement<&EnvironmentInput::Density, Compartment::Water, Phase::Fish>,
     .Cell = {.Line = 1, .Column = 2, .ConfirmationColumn = 2}},
    {.Id = EnvironmentField::SoilSolidsDensity,
     .Column = "Density_Soi_solid",
     .Name = "density#",
     .InRow = EnvironmentRow::Density,
     .Slot = 4,
     .Labels = AlikeInEveryWindow("Solid"),
     .Rule = EnvironmentCheck::Density,
     .Fills = InputElement<&EnvironmentInput::Density, Compartment::Soil, Phase::Solids>,
     .Cell = {.Line = 2, .Column = 2, .ConfirmationColumn = 1}},
    {.Id = EnvironmentField::SedimentSolidsDensity,
     .Column = "Density_Sed_solid",
     .Name = "density#",
     .InRow = EnvironmentRow::Density,
     .Slot = 5,
     .Labels = AlikeInEveryWindow("Solid"),
     .Rule = EnvironmentCheck::Density,
     .Fills = InputElement<&EnvironmentInput::Density, Compartment::Sediment, Phase::Solids>,
     .Cell = {.Line = 3, .Column = 1, .ConfirmationColumn = 1}},
    {.Id = EnvironmentField::SoilOrganicCarbon,
     .Column = "OrgCarb_Soil",
     .Name = "organicCarbon#",
     .InRow = EnvironmentRow::OrganicCarbon,
     .Slot = 3,
     .Labels = AlikeInEveryWindow("Soil"),
     .Rule = EnvironmentCheck::OrganicCarbon,
     .Fills = InputElement<&EnvironmentInput::OrgCarb, 3>},
    {.Id = EnvironmentField::SedimentOrganicCarbon,
     .Column = "OrgCarb_Sed",
     .Name = "organicCarbon#",
     .InRow = EnvironmentRow::OrganicCarbon,
     .Slot = 4,
     .Labels = AlikeInEveryWindow("Sediment"),
     .Rule = EnvironmentCheck::OrganicCarbon,
     .Fills = InputElement<&EnvironmentInput::OrgCarb, 4>},
    {.Id = EnvironmentField::ParticlesOrganicCarbon,
     .Column = "OrgCarb_SusSed",
     .Name = "organicCarbon#",
     .InRow = EnvironmentRow::OrganicCarbon,
     .Slot = 5,
     .Labels = AlikeInEveryWindow("Suspended Particles"),
     .Rule = EnvironmentCheck::OrganicCarbon,
     .Fills = InputElement<&EnvironmentInput::OrgCarb, 5>},
    {.Id = EnvironmentField::AirResidenceTime,
     .Column = "AdvResTime_Air",
     .Name = "residenceTime#",
     .InRow = EnvironmentRow::ResidenceTime,
     .Slot = 1,
     .Labels = AlikeInEveryWindow("Air"),
     .Rule = EnvironmentCheck::ResidenceTime,
     .Fills = InputElement<&EnvironmentInput::AdvResTime, 1>},
    {.Id = EnvironmentField::WaterResidenceTime,
     .Column = "AdvResTime_Wat",
     .Name = "residenceTime#",
     .InRow = EnvironmentRow::ResidenceTime,
     .Slot = 2,
     .Labels = AlikeInEveryWindow("Water"),
     .Rule = EnvironmentCheck::ResidenceTime,
     .Fills = InputElement<&EnvironmentInput::AdvResTime, 2>},
    {.Id = EnvironmentField::BurialResidenceTime,
     .Column = "AdvResTime_Sed",
     .Name = "residenceTime#",
     .InRow = EnvironmentRow::ResidenceTime,
     .Slot = 4,
     .Labels = AlikeInEveryWindow("Sediment (burial)"),
     .Rule = EnvironmentCheck::ResidenceTime,
     .Fills = InputElement<&EnvironmentInput::AdvResTime, 4>},
    {.Id = EnvironmentField::Lipid,
     .Column = "Lipid",
     .Name = "lipid",
     .InRow = EnvironmentRow::Lipid,
     .Slot = 0,
     .Labels = {"Fish ", "Fish ", "Fish Lipid"},
     .Rule = EnvironmentCheck::Lipid,
     .Fills = InputElement<&EnvironmentInput::Lipid>},
    {.Id = EnvironmentField::TransportVelocity1,
     .Column = "TransVel_1",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 1,
     .Labels = AlikeInEveryWindow("Air side air-water MTC"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 1>},
    {.Id = EnvironmentField::TransportVelocity2,
     .Column = "TransVel_2",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 2,
     .Labels = AlikeInEveryWindow("Water side air-water MTC"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 2>},
    {.Id = EnvironmentField::TransportVelocity3,
     .Column = "TransVel_3",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 3,
     .Labels = AlikeInEveryWindow("Rain rate"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 3>},
    {.Id = EnvironmentField::TransportVelocity4,
     .Column = "TransVel_4",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 4,
     .Labels = AlikeInEveryWindow("Aerosol dry deposition"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 4>},
    {.Id = EnvironmentField::TransportVelocity5,
     .Column = "TransVel_5",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 5,
     .Labels = AlikeInEveryWindow("Soil-air phase diffusion MTC"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 5>},
    {.Id = EnvironmentField::TransportVelocity6,
     .Column = "TransVel_6",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 6,
     .Labels = AlikeInEveryWindow("Soil-water phase diffusion MTC"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 6>},
    {.Id = EnvironmentField::TransportVelocity7,
     .Column = "TransVel_7",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 7,
     .Labels = AlikeInEveryWindow("Soil-air boundary layer MTC"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 7>},
    {.Id = EnvironmentField::TransportVelocity8,
     .Column = "TransVel_8",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 8,
     .Labels = AlikeInEveryWindow("Sediment-water diffusion MTC"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 8>},
    {.Id = EnvironmentField::TransportVelocity9,
     .Column = "TransVel_9",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 9,
     .Labels = AlikeInEveryWindow("Sediment deposition"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 9>},
    {.Id = EnvironmentField::TransportVelocity10,
     .Column = "TransVel_10",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 10,
     .Labels = AlikeInEveryWindow("Sediment resuspension "),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 10>},
    {.Id = EnvironmentField::TransportVelocity11,
     .Column = "TransVel_11",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 11,
     .Labels = AlikeInEveryWindow("Soil-water runoff rate"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 11>},
    {.Id = EnvironmentField::TransportVelocity12,
     .Column = "TransVel_12",
     .Name = "transportVelocity#",
     .InRow = EnvironmentRow::TransportVelocity,
     .Slot = 12,
     .Labels = AlikeInEveryWindow("Soil-solids runoff rate"),
     .Rule = EnvironmentCheck::Velocity,
     .Fills = InputElement<&EnvironmentInput::TransVel, 12>},
    {.Id = EnvironmentField::ScavengingRatio,
     .Column = "Scavenging",
     .Name = "scavengingRatio",
     .InRow = EnvironmentRow::ScavengingRatio,
     .Slot = 0,
     .Labels = AlikeInEveryWindow("Scavenging Ratio (unitless)"),
     .Rule = EnvironmentCheck::ScavengingRatio,
     .Fills = InputElement<&EnvironmentInput::Scavenging>},
});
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
  return kEnvironmentFields[static_cast<std::size_t>(field)];
}
// The fields of a row, by slot.
inline std::vector<EnvironmentField> FieldsOfRow(EnvironmentRow row) {
  return FieldsOfRowIn(kEnvironmentFields, row);
}

}  // namespace kestrin
