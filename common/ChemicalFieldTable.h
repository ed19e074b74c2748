#pragma once
// The field table of a chemical: every number field of the "Chemicals"
// table with its column, its row of boxes and slot there, its labels in the
// chemical editor, the New Chemical dialog and the confirmation dialog, the
// caption written over its label when a record is shown, its check, the
// member of the model's input it fills and, for a field added later, what
// records made before it hold (a number in the text the column reads). The fields come in the order a write
// binds them, the table's column order but for the partition coefficients of
// types 2 and 3, bound as air, soil, fish, particles, sediment, aerosol (only
// the fault of a table that lacks two of them tells the orders apart); their
// boxes, and the checks, go from the top: air, soil, sediment, particles,
// fish, aerosol, as their slots say.

#include <cstddef>
#include <optional>

#include "common/RecordFieldTable.h"
#include "model/HandOver.h"

namespace kestrin {

// The chemical types; None where no type 1, 2 or 3 is known (nothing shown
// yet, or a stored record of another type).
enum class ChemicalType { None = 0, One = 1, Two = 2, Three = 3 };

// The number of chemical types: a type's number runs from 1 to
// kChemicalTypeCount, and what is kept by type has kChemicalTypeCount + 1
// elements, element 0 (no type) unused.
inline constexpr int kChemicalTypeCount = static_cast<int>(ChemicalType::Three);

// The number fields of a chemical, in the order of their table's entries.
enum class ChemicalField {
  MolarMass,
  Temperature,
  // Type 1
  Solubility,
  VapourPressure,
  LogKow,
  MeltingPoint,
  // Type 2: partition coefficients with water
  AirWater,
  SoilWater,
  FishWater,
  ParticlesWater,
  SedimentWater,
  AerosolWater,
  // Type 3: partition coefficients with air
  WaterAir,
  SoilAir,
  FishAir,
  ParticlesAir,
  SedimentAir,
  AerosolAir,
  // The reaction half-lives
  HalfLifeAir,
  HalfLifeWater,
  HalfLifeSoil,
  HalfLifeSediment,
  HalfLifeParticles,
  HalfLifeFish,
  HalfLifeAerosol,
};

// The rows of boxes. Those of the partitioning data belong to their type:
// only the row of the type shown is used.
enum class ChemicalRow { Properties, TypeOne, TypeTwo, TypeThree, HalfLives };

// The check of a field's text: first the number check every field has, then
// the rule named here.
enum class ChemicalCheck {
  None,               // a text field's, whose kind checks its length
  MolarMass,          // not 0, not negative
  AboveAbsoluteZero,  // above -273.15 °C
  Positive,           // not negative, not 0 (solubility, vapour pressure)
  LogKowRange,        // from -3 to 12
  AnyNumber,          // the melting point
  Coefficient,        // not negative, not 0
  CoefficientOrZero,  // not negative (the air-water and water-air ratios)
  HalfLife,           // not negative; 0 is refused with the half-life message
};

using ChemicalFieldEntry = RecordField<ChemicalField, ChemicalRow, ChemicalCheck, ChemicalInput>;

// The editor's temperature label reads this until it shows a record (a
// database that cannot be read leaves it on show), then its written caption.
inline constexpr const char* kTemperatureCaptionUntilShown = "label7";

// Labels may hold {deg} (the degree sign) and {cubed} (superscript three).
inline constexpr auto kChemicalFields = std::to_array<ChemicalFieldEntry>({
    {.Id = ChemicalField::MolarMass,
     .Column = "MW",
     .Name = "molarMass",
     .InRow = ChemicalRow::Properties,
     .Slot = 0,
     .Labels = {"Molar Mass (g/mol)", "Molar Mass (g/mol)", "Molar Mass"},
     .Rule = ChemicalCheck::MolarMass,
     .Fills = InputElement<&ChemicalInput::MW>},
    {.Id = ChemicalField::Temperature,
     .Column = "PropertyTemp",
     .Name = "temperature",
     .InRow = ChemicalRow::Properties,
     .Slot = 1,
     .Labels = {kTemperatureCaptionUntilShown, "Data Temperature ({deg}C)", ""},
     .WrittenCaption = "Data Temperature ({deg}C)",
     .Rule = ChemicalCheck::AboveAbsoluteZero,
     .Fills = InputElement<&ChemicalInput::PropertyTemp>},

    {.Id = ChemicalField::Solubility,
     .Column = "S",
     .Name = "typeOne#",
     .InRow = ChemicalRow::TypeOne,
     .Slot = 0,
     .Labels = {"water solubility g/m3", "Water Solubility (g/m{cubed})", ""},
     .WrittenCaption = "Water Solubility (g/m{cubed})",
     .Rule = ChemicalCheck::Positive,
     .Fills = InputElement<&ChemicalInput::S>},
    {.Id = ChemicalField::VapourPressure,
     .Column = "VP",
     .Name = "typeOne#",
     .InRow = ChemicalRow::TypeOne,
     .Slot = 1,
     .Labels = {"Vapour Pressure (Pa)", "Vapour Pressure (Pa)", "Vapour Pressure (Pa) "},
     .Rule = ChemicalCheck::Positive,
     .Fills = InputElement<&ChemicalInput::VP>},
    {.Id = ChemicalField::LogKow,
     .Column = "LogKow",
     .Name = "typeOne#",
     .InRow = ChemicalRow::TypeOne,
     .Slot = 2,
     .Labels = {"Log Kow", "log Kow", "Log Kow"},
     .Rule = ChemicalCheck::LogKowRange,
     .Fills = InputElement<&ChemicalInput::LogKow>},
    {.Id = ChemicalField::MeltingPoint,
     .Column = "MP",
     .Name = "typeOne#",
     .InRow = ChemicalRow::TypeOne,
     .Slot = 3,
     .Labels = {"melt point (C)", "Melting Point  ({deg}C)", ""},
     .WrittenCaption = "Melting Point  ({deg}C)",
     .Rule = ChemicalCheck::AnyNumber,
     .Fills = InputElement<&ChemicalInput::MP>},

    {.Id = ChemicalField::AirWater,
     .Column = "Kaw",
     .Name = "typeTwo#",
     .InRow = ChemicalRow::TypeTwo,
     .Slot = 0,
     .Labels = {"Air-Water (dimensionless ratio)", "Air-Water (dimensionless ratio)", "Air-Water"},
     .Rule = ChemicalCheck::CoefficientOrZero,
     .Fills = InputElement<&ChemicalInput::Kaw>},
    {.Id = ChemicalField::SoilWater,
     .Column = "Ksoil_wat",
     .Name = "typeTwo#",
     .InRow = ChemicalRow::TypeTwo,
     .Slot = 1,
     .Labels = AlikeInEveryWindow("Soil Solids-Water  (L/kg)"),
     .Rule = ChemicalCheck::Coefficient,
     .Fills = InputElement<&ChemicalInput::Ksoil_wat>},
    {.Id = ChemicalField::FishWater,
     .Column = "BCF_Fish",
     .Name = "typeTwo#",
     .InRow = ChemicalRow::TypeTwo,
     .Slot = 4,
     .Labels = AlikeInEveryWindow("Fish-Water  (L/kg)"),
     .Rule = ChemicalCheck::Coefficient,
     .Fills = InputElement<&ChemicalInput::BCF_Fish>},
    {.Id = ChemicalField::ParticlesWater,
     .Column = "Kpart_wat",
     .Name = "typeTwo#",
     .InRow = ChemicalRow::TypeTwo,
     .Slot = 3,
     .Labels = {"Suspended Particles-Water  (L/kg)", "Suspended Particles-Water  (L/kg)",
                "Suspended Particles-Water  (L/kg)"},
     .Rule = ChemicalCheck::Coefficient,
     .Fills = InputElement<&ChemicalInput::Kpart_wat>},
    {.Id = ChemicalField::SedimentWater,
     .Column = "Ksed_wat",
     .Name = "typeTwo#",
     .InRow = ChemicalRow::TypeTwo,
     .Slot = 2,
     .Labels = AlikeInEveryWindow("Sediment Solids-Water  (L/kg)"),
     .Rule = ChemicalCheck::Coefficient,
     .Fills = InputElement<&ChemicalInput::Ksed_wat>},
    {.Id = ChemicalField::AerosolWater,
     .Column = "Kaer_wat",
     .Name = "typeTwo#",
     .InRow = ChemicalRow::TypeTwo,
     .Slot = 5,
     .Labels = {"Aerosol-Water (dimensionless ratio)", "Aerosol-Water (dimensionless ratio)",
                "Aerosol-Water"},
     .Rule = ChemicalCheck::Coefficient,
     .Fills = InputElement<&ChemicalInput::Kaer_wat>},

    {.Id = ChemicalField::WaterAir,
     .Column = "Kwat_air",
     .Name = "typeThree#",
     .InRow = ChemicalRow::TypeThree,
     .Slot = 0,
     .Labels = AlikeInEveryWindow("Water-Air"),
     .Rule = ChemicalCheck::CoefficientOrZero,
     .Fills = InputElement<&ChemicalInput::KWat_air>},
    {.Id = ChemicalField::SoilAir,
     .Column = "Ksoil_air",
     .Name = "typeThree#",
     .InRow = ChemicalRow::TypeThree,
     .Slot = 1,
     .Labels = AlikeInEveryWindow("Soil Solids-Air"),
     .Rule = ChemicalCheck::Coefficient,
     .Fills = InputElement<&ChemicalInput::Ksoil_air>},
    {.Id = ChemicalField::FishAir,
     .Column = "KFish_air",
     .Name = "typeThree#",
     .InRow = ChemicalRow::TypeThree,
     .Slot = 4,
     .Labels = AlikeInEveryWindow("Fish-Air"),
     .Rule = ChemicalCheck::Coefficient,
     .Fills = InputElement<&ChemicalInput::KFish_air>},
    {.Id = ChemicalField::ParticlesAir,
     .Column = "Kpart_air",
     .Name = "typeThree#",
     .InRow = ChemicalRow::TypeThree,
     .Slot = 3,
     .Labels = AlikeInEveryWindow("Suspended Particles-Air"),
     .Rule = ChemicalCheck::Coefficient,
     .Fills = InputElement<&ChemicalInput::Kpart_air>},
    {.Id = ChemicalField::SedimentAir,
     .Column = "Ksed_air",
     .Name = "typeThree#",
     .InRow = ChemicalRow::TypeThree,
     .Slot = 2,
     .Labels = AlikeInEveryWindow("Sediment Solids-Air"),
     .Rule = ChemicalCheck::Coefficient,
     .Fills = InputElement<&ChemicalInput::Ksed_air>},
    {.Id = ChemicalField::AerosolAir,
     .Column = "Kaer_air",
     .Name = "typeThree#",
     .InRow = ChemicalRow::TypeThree,
     .Slot = 5,
     .Labels = AlikeInEveryWindow("Aerosol-Air"),
     .Rule = ChemicalCheck::Coefficient,
     .Fills = InputElement<&ChemicalInput::Kaer_air>},

    // A half-life's slot is its medium, from 1.
    {.Id = ChemicalField::HalfLifeAir,
     .Column = "HLAir_h",
     .Name = "halfLife#",
     .InRow = ChemicalRow::HalfLives,
     .Slot = 1,
     .Labels = AlikeInEveryWindow("Air (gaseous)"),
     .Rule = ChemicalCheck::HalfLife,
     .Fills = InputElement<&ChemicalInput::HL, 1>},
    {.Id = ChemicalField::HalfLifeWater,
     .Column = "HLWater_h",
     .Name = "halfLife#",
     .InRow = ChemicalRow::HalfLives,
     .Slot = 2,
     .Labels = {"Water (no sus. part.)", "Water (no susp. part.)", "Water (no susp. part.)"},
     .Rule = ChemicalCheck::HalfLife,
     .Fills = InputElement<&ChemicalInput::HL, 2>},
    {.Id = ChemicalField::HalfLifeSoil,
     .Column = "HLSoil_h",
     .Name = "halfLife#",
     .InRow = ChemicalRow::HalfLives,
     .Slot = 3,
     .Labels = AlikeInEveryWindow("Soil"),
     .Rule = ChemicalCheck::HalfLife,
     .Fills = InputElement<&ChemicalInput::HL, 3>},
    {.Id = ChemicalField::HalfLifeSediment,
     .Column = "HLSed_h",
     .Name = "halfLife#",
     .InRow = ChemicalRow::HalfLives,
     .Slot = 4,
     .Labels = AlikeInEveryWindow("Sediment"),
     .Rule = ChemicalCheck::HalfLife,
     .Fills = InputElement<&ChemicalInput::HL, 4>},
    {.Id = ChemicalField::HalfLifeParticles,
     .Column = "HLSusSed_h",
     .Name = "halfLife#",
     .InRow = ChemicalRow::HalfLives,
     .Slot = 5,
     .Labels = {"Suspended Particles", "Suspended Particles", "Susp. Particles"},
     .Rule = ChemicalCheck::HalfLife,
     .Fills = InputElement<&ChemicalInput::HL, 5>},
    {.Id = ChemicalField::HalfLifeFish,
     .Column = "HLFish_h",
     .Name = "halfLife#",
     .InRow = ChemicalRow::HalfLives,
     .Slot = 6,
     .Labels = AlikeInEveryWindow("Fish"),
     .Rule = ChemicalCheck::HalfLife,
     .Fills = InputElement<&ChemicalInput::HL, 6>},
    {.Id = ChemicalField::HalfLifeAerosol,
     .Column = "HLAer_h",
     .Name = "halfLife#",
     .InRow = ChemicalRow::HalfLives,
     .Slot = 7,
     .Labels = {"Aerosol", "Aerosol", "Aerosols"},
     .Rule = ChemicalCheck::HalfLife,
     .Fills = InputElement<&ChemicalInput::HL, 7>},
});
static_assert(InFieldOrder(kChemicalFields), "every chemical field has one entry, in the order of its enum");
static_assert(SlotsDistinct(kChemicalFields), "no two chemical fields share a box");
// The fields every database file has had: a field added after them names
// what older records hold in it.
inline constexpr std::size_t kChemicalFieldsOfEveryFile = 25;
static_assert(OlderRecordsNamedPast(kChemicalFields, kChemicalFieldsOfEveryFile),
              "a chemical field added to the table names what older records hold: OlderRecords{...}");
static_assert(EmptyOnlyWhereNothingReads(kChemicalFields),
              "older records leave empty only a chemical field that the model does not read");
static_assert(TextsFillNothing(kChemicalFields),
              "a chemical text field fills nothing of the model's input, with ChemicalCheck::None");

inline constexpr std::size_t kChemicalFieldCount = kChemicalFields.size();

// The number of reaction half-lives. A half-life's slot is its medium, 1 to
// kHalfLifeCount: what is kept by medium has kHalfLifeCount + 1 elements,
// element 0 unused.
inline constexpr int kHalfLifeCount = RowLengthIn(kChemicalFields, ChemicalRow::HalfLives);
static_assert(SlotsRunFrom(kChemicalFields, ChemicalRow::HalfLives, 1),
              "the half-lives' slots are their media, 1 to kHalfLifeCount");

constexpr const ChemicalFieldEntry& FieldEntry(ChemicalField field) {
  return kChemicalFields[static_cast<std::size_t>(field)];
}
// The fields of a row, from the top box down.
inline std::vector<ChemicalField> FieldsOfRow(ChemicalRow row) { return FieldsOfRowIn(kChemicalFields, row); }

// The type whose partitioning data a row holds; None for a row of every type.
constexpr ChemicalType TypeOfRow(ChemicalRow row) {
  switch (row) {
    case ChemicalRow::TypeOne:
      return ChemicalType::One;
    case ChemicalRow::TypeTwo:
      return ChemicalType::Two;
    case ChemicalRow::TypeThree:
      return ChemicalType::Three;
    case ChemicalRow::Properties:
    case ChemicalRow::HalfLives:
      return ChemicalType::None;
  }
  StopAtValueOfNoCase("ChemicalRow", static_cast<int>(row));
}

// The row of a type's partitioning data; none for no type.
constexpr std::optional<ChemicalRow> RowOfType(ChemicalType type) {
  for (const ChemicalRow row : {ChemicalRow::TypeOne, ChemicalRow::TypeTwo, ChemicalRow::TypeThree}) {
    if (type != ChemicalType::None && TypeOfRow(row) == type) return row;
  }
  return std::nullopt;
}

static_assert(
    [] {
      for (int type = 1; type <= kChemicalTypeCount; ++type) {
        if (!RowOfType(static_cast<ChemicalType>(type))) return false;
      }
      return true;
    }(),
    "every chemical type has its row of partitioning data");

// The caption of the group that holds a row, the same in every window that
// shows the row; empty for the properties, whose group has none.
constexpr const char* GroupCaption(ChemicalRow row) {
  switch (row) {
    case ChemicalRow::TypeOne:
      return "Partitioning Data for Type 1";
    case ChemicalRow::TypeTwo:
      return "Partition Coefficients for Type 2";
    case ChemicalRow::TypeThree:
      return "Partition Coefficients for Type 3";
    case ChemicalRow::HalfLives:
      return "Reaction Half-lives (h)";
    case ChemicalRow::Properties:
      return "";
  }
  StopAtValueOfNoCase("ChemicalRow", static_cast<int>(row));
}

// Whether a chemical of the type uses the field: every type uses the fields
// of no type; a chemical of no type uses only those.
constexpr bool UsedBy(const ChemicalFieldEntry& entry, ChemicalType type) {
  const ChemicalType rowType = TypeOfRow(entry.InRow);
  return rowType == ChemicalType::None || rowType == type;
}

}  // namespace kestrin
