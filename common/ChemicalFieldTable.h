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
inline constexpr std::array kChemicalFields = {
    // clang-format off
    ChemicalFieldEntry{ChemicalField::MolarMass, "MW", "molarMass", ChemicalRow::Properties, 0,
        {"Molar Mass (g/mol)", "Molar Mass (g/mol)", "Molar Mass"}, nullptr,
        ChemicalCheck::MolarMass, &Filling<&ChemicalInput::MW>::Of},
    ChemicalFieldEntry{ChemicalField::Temperature, "PropertyTemp", "temperature", ChemicalRow::Properties, 1,
        {kTemperatureCaptionUntilShown, "Data Temperature ({deg}C)", ""}, "Data Temperature ({deg}C)",
        ChemicalCheck::AboveAbsoluteZero, &Filling<&ChemicalInput::PropertyTemp>::Of},

    ChemicalFieldEntry{ChemicalField::Solubility, "S", "typeOne#", ChemicalRow::TypeOne, 0,
        {"water solubility g/m3", "Water Solubility (g/m{cubed})", ""}, "Water Solubility (g/m{cubed})",
        ChemicalCheck::Positive, &Filling<&ChemicalInput::S>::Of},
    ChemicalFieldEntry{ChemicalField::VapourPressure, "VP", "typeOne#", ChemicalRow::TypeOne, 1,
        {"Vapour Pressure (Pa)", "Vapour Pressure (Pa)", "Vapour Pressure (Pa) "}, nullptr,
        ChemicalCheck::Positive, &Filling<&ChemicalInput::VP>::Of},
    ChemicalFieldEntry{ChemicalField::LogKow, "LogKow", "typeOne#", ChemicalRow::TypeOne, 2,
        {"Log Kow", "log Kow", "Log Kow"}, nullptr,
        ChemicalCheck::LogKowRange, &Filling<&ChemicalInput::LogKow>::Of},
    ChemicalFieldEntry{ChemicalField::MeltingPoint, "MP", "typeOne#", ChemicalRow::TypeOne, 3,
        {"melt point (C)", "Melting Point  ({deg}C)", ""}, "Melting Point  ({deg}C)",
        ChemicalCheck::AnyNumber, &Filling<&ChemicalInput::MP>::Of},

    ChemicalFieldEntry{ChemicalField::AirWater, "Kaw", "typeTwo#", ChemicalRow::TypeTwo, 0,
        {"Air-Water (dimensionless ratio)", "Air-Water (dimensionless ratio)", "Air-Water"}, nullptr,
        ChemicalCheck::CoefficientOrZero, &Filling<&ChemicalInput::Kaw>::Of},
    ChemicalFieldEntry{ChemicalField::SoilWater, "Ksoil_wat", "typeTwo#", ChemicalRow::TypeTwo, 1,
        AlikeInEveryWindow("Soil Solids-Water  (L/kg)"), nullptr,
        ChemicalCheck::Coefficient, &Filling<&ChemicalInput::Ksoil_wat>::Of},
    ChemicalFieldEntry{ChemicalField::FishWater, "BCF_Fish", "typeTwo#", ChemicalRow::TypeTwo, 4,
        AlikeInEveryWindow("Fish-Water  (L/kg)"), nullptr,
        ChemicalCheck::Coefficient, &Filling<&ChemicalInput::BCF_Fish>::Of},
    ChemicalFieldEntry{ChemicalField::ParticlesWater, "Kpart_wat", "typeTwo#", ChemicalRow::TypeTwo, 3,
        {"Suspended Particles-Water  (L/kg)", "Suspended Particles-Water  (L/kg)",
         "Suspended Particles-Water  (L/kg)"}, nullptr,
        ChemicalCheck::Coefficient, &Filling<&ChemicalInput::Kpart_wat>::Of},
    ChemicalFieldEntry{ChemicalField::SedimentWater, "Ksed_wat", "typeTwo#", ChemicalRow::TypeTwo, 2,
        AlikeInEveryWindow("Sediment Solids-Water  (L/kg)"),
        nullptr, ChemicalCheck::Coefficient, &Filling<&ChemicalInput::Ksed_wat>::Of},
    ChemicalFieldEntry{ChemicalField::AerosolWater, "Kaer_wat", "typeTwo#", ChemicalRow::TypeTwo, 5,
        {"Aerosol-Water (dimensionless ratio)", "Aerosol-Water (dimensionless ratio)", "Aerosol-Water"}, nullptr,
        ChemicalCheck::Coefficient, &Filling<&ChemicalInput::Kaer_wat>::Of},

    ChemicalFieldEntry{ChemicalField::WaterAir, "Kwat_air", "typeThree#", ChemicalRow::TypeThree, 0,
        AlikeInEveryWindow("Water-Air"), nullptr,
        ChemicalCheck::CoefficientOrZero, &Filling<&ChemicalInput::KWat_air>::Of},
    ChemicalFieldEntry{ChemicalField::SoilAir, "Ksoil_air", "typeThree#", ChemicalRow::TypeThree, 1,
        AlikeInEveryWindow("Soil Solids-Air"), nullptr,
        ChemicalCheck::Coefficient, &Filling<&ChemicalInput::Ksoil_air>::Of},
    ChemicalFieldEntry{ChemicalField::FishAir, "KFish_air", "typeThree#", ChemicalRow::TypeThree, 4,
        AlikeInEveryWindow("Fish-Air"), nullptr,
        ChemicalCheck::Coefficient, &Filling<&ChemicalInput::KFish_air>::Of},
    ChemicalFieldEntry{ChemicalField::ParticlesAir, "Kpart_air", "typeThree#", ChemicalRow::TypeThree, 3,
        AlikeInEveryWindow("Suspended Particles-Air"), nullptr,
        ChemicalCheck::Coefficient, &Filling<&ChemicalInput::Kpart_air>::Of},
    ChemicalFieldEntry{ChemicalField::SedimentAir, "Ksed_air", "typeThree#", ChemicalRow::TypeThree, 2,
        AlikeInEveryWindow("Sediment Solids-Air"), nullptr,
        ChemicalCheck::Coefficient, &Filling<&ChemicalInput::Ksed_air>::Of},
    ChemicalFieldEntry{ChemicalField::AerosolAir, "Kaer_air", "typeThree#", ChemicalRow::TypeThree, 5,
        AlikeInEveryWindow("Aerosol-Air"), nullptr,
        ChemicalCheck::Coefficient, &Filling<&ChemicalInput::Kaer_air>::Of},

    // A half-life's slot is its medium, from 1.
    ChemicalFieldEntry{ChemicalField::HalfLifeAir, "HLAir_h", "halfLife#", ChemicalRow::HalfLives, 1,
        AlikeInEveryWindow("Air (gaseous)"), nullptr,
        ChemicalCheck::HalfLife, &Filling<&ChemicalInput::HL, 1>::Of},
    ChemicalFieldEntry{ChemicalField::HalfLifeWater, "HLWater_h", "halfLife#", ChemicalRow::HalfLives, 2,
        {"Water (no sus. part.)", "Water (no susp. part.)", "Water (no susp. part.)"}, nullptr,
        ChemicalCheck::HalfLife, &Filling<&ChemicalInput::HL, 2>::Of},
    ChemicalFieldEntry{ChemicalField::HalfLifeSoil, "HLSoil_h", "halfLife#", ChemicalRow::HalfLives, 3,
        AlikeInEveryWindow("Soil"), nullptr,
        ChemicalCheck::HalfLife, &Filling<&ChemicalInput::HL, 3>::Of},
    ChemicalFieldEntry{ChemicalField::HalfLifeSediment, "HLSed_h", "halfLife#", ChemicalRow::HalfLives, 4,
        AlikeInEveryWindow("Sediment"), nullptr,
        ChemicalCheck::HalfLife, &Filling<&ChemicalInput::HL, 4>::Of},
    ChemicalFieldEntry{ChemicalField::HalfLifeParticles, "HLSusSed_h", "halfLife#", ChemicalRow::HalfLives, 5,
        {"Suspended Particles", "Suspended Particles", "Susp. Particles"}, nullptr,
        ChemicalCheck::HalfLife, &Filling<&ChemicalInput::HL, 5>::Of},
    ChemicalFieldEntry{ChemicalField::HalfLifeFish, "HLFish_h", "halfLife#", ChemicalRow::HalfLives, 6,
        AlikeInEveryWindow("Fish"), nullptr,
        ChemicalCheck::HalfLife, &Filling<&ChemicalInput::HL, 6>::Of},
    ChemicalFieldEntry{ChemicalField::HalfLifeAerosol, "HLAer_h", "halfLife#", ChemicalRow::HalfLives, 7,
        {"Aerosol", "Aerosol", "Aerosols"}, nullptr,
        ChemicalCheck::HalfLife, &Filling<&ChemicalInput::HL, 7>::Of},
    // clang-format on
};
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
  return EntryIn(kChemicalFields, field);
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
