#pragma once
// The "Chemicals" table as the chemical windows use it: its columns, and the
// field table that says for each number field its column, its box, the types
// that use it and the model input it fills. Every conversion of a chemical
// (a stored record to a draft, a draft to the values a write binds, to the
// model's input and to the Cancel snapshot, the comparison with a stored
// record) is derived from that table.

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

#include "common/ChemicalSnapshot.h"
#include "model/HandOver.h"
#include "platform/DataConnection.h"

namespace kestrin::chemicals {

inline const QString kTableName = QStringLiteral("Chemicals");
// The two columns beside the numbers: the name (the name box,
// ChemicalInput::Name) and the type, 1, 2 or 3 (the type caption,
// ChemicalInput::ChemType).
inline const QString kNameField = QStringLiteral("ChemName");
inline const QString kTypeField = QStringLiteral("Type");

// The groups of entry boxes of ChemicalFields.
enum class BoxGroup { Properties, TypeOne, TypeTwo, TypeThree, HalfLives };

struct ChemicalColumn {
  ChemicalField Field;
  const char* Column;
  BoxGroup Group;
  int Box;            // its place in the group from the top: 0, 1, ..; a half-life's is its medium 1..7
  ChemicalType Type;  // the type whose partitioning data it is; None for a field of every type
  double& (*Input)(ChemicalInput&);  // the member of the model's input it fills
};

// The number fields in the order a write binds them: the table's column
// order, but for the partition coefficients of types 2 and 3, which are bound
// as air, soil, fish, particles, sediment, aerosol (only the fault of a
// table that lacks two of them tells the orders apart). The checks of those
// two types keep the order of their boxes, from the top.
inline constexpr std::array<ChemicalColumn, kChemicalFieldCount> kColumns = {{
    // clang-format off
    {ChemicalField::MolarMass,         "MW",           BoxGroup::Properties, 0, ChemicalType::None,  [](ChemicalInput& c) -> double& { return c.MW; }},
    {ChemicalField::Temperature,       "PropertyTemp", BoxGroup::Properties, 1, ChemicalType::None,  [](ChemicalInput& c) -> double& { return c.PropertyTemp; }},
    {ChemicalField::Solubility,        "S",            BoxGroup::TypeOne,    0, ChemicalType::One,   [](ChemicalInput& c) -> double& { return c.S; }},
    {ChemicalField::VapourPressure,    "VP",           BoxGroup::TypeOne,    1, ChemicalType::One,   [](ChemicalInput& c) -> double& { return c.VP; }},
    {ChemicalField::LogKow,            "LogKow",       BoxGroup::TypeOne,    2, ChemicalType::One,   [](ChemicalInput& c) -> double& { return c.LogKow; }},
    {ChemicalField::MeltingPoint,      "MP",           BoxGroup::TypeOne,    3, ChemicalType::One,   [](ChemicalInput& c) -> double& { return c.MP; }},
    {ChemicalField::AirWater,          "Kaw",          BoxGroup::TypeTwo,    0, ChemicalType::Two,   [](ChemicalInput& c) -> double& { return c.Kaw; }},
    {ChemicalField::SoilWater,         "Ksoil_wat",    BoxGroup::TypeTwo,    1, ChemicalType::Two,   [](ChemicalInput& c) -> double& { return c.Ksoil_wat; }},
    {ChemicalField::FishWater,         "BCF_Fish",     BoxGroup::TypeTwo,    4, ChemicalType::Two,   [](ChemicalInput& c) -> double& { return c.BCF_Fish; }},
    {ChemicalField::ParticlesWater,    "Kpart_wat",    BoxGroup::TypeTwo,    3, ChemicalType::Two,   [](ChemicalInput& c) -> double& { return c.Kpart_wat; }},
    {ChemicalField::SedimentWater,     "Ksed_wat",     BoxGroup::TypeTwo,    2, ChemicalType::Two,   [](ChemicalInput& c) -> double& { return c.Ksed_wat; }},
    {ChemicalField::AerosolWater,      "Kaer_wat",     BoxGroup::TypeTwo,    5, ChemicalType::Two,   [](ChemicalInput& c) -> double& { return c.Kaer_wat; }},
    {ChemicalField::WaterAir,          "Kwat_air",     BoxGroup::TypeThree,  0, ChemicalType::Three, [](ChemicalInput& c) -> double& { return c.KWat_air; }},
    {ChemicalField::SoilAir,           "Ksoil_air",    BoxGroup::TypeThree,  1, ChemicalType::Three, [](ChemicalInput& c) -> double& { return c.Ksoil_air; }},
    {ChemicalField::FishAir,           "KFish_air",    BoxGroup::TypeThree,  4, ChemicalType::Three, [](ChemicalInput& c) -> double& { return c.KFish_air; }},
    {ChemicalField::ParticlesAir,      "Kpart_air",    BoxGroup::TypeThree,  3, ChemicalType::Three, [](ChemicalInput& c) -> double& { return c.Kpart_air; }},
    {ChemicalField::SedimentAir,       "Ksed_air",     BoxGroup::TypeThree,  2, ChemicalType::Three, [](ChemicalInput& c) -> double& { return c.Ksed_air; }},
    {ChemicalField::AerosolAir,        "Kaer_air",     BoxGroup::TypeThree,  5, ChemicalType::Three, [](ChemicalInput& c) -> double& { return c.Kaer_air; }},
    {ChemicalField::HalfLifeAir,       "HLAir_h",      BoxGroup::HalfLives,  1, ChemicalType::None,  [](ChemicalInput& c) -> double& { return c.HL[1]; }},
    {ChemicalField::HalfLifeWater,     "HLWater_h",    BoxGroup::HalfLives,  2, ChemicalType::None,  [](ChemicalInput& c) -> double& { return c.HL[2]; }},
    {ChemicalField::HalfLifeSoil,      "HLSoil_h",     BoxGroup::HalfLives,  3, ChemicalType::None,  [](ChemicalInput& c) -> double& { return c.HL[3]; }},
    {ChemicalField::HalfLifeSediment,  "HLSed_h",      BoxGroup::HalfLives,  4, ChemicalType::None,  [](ChemicalInput& c) -> double& { return c.HL[4]; }},
    {ChemicalField::HalfLifeParticles, "HLSusSed_h",   BoxGroup::HalfLives,  5, ChemicalType::None,  [](ChemicalInput& c) -> double& { return c.HL[5]; }},
    {ChemicalField::HalfLifeFish,      "HLFish_h",     BoxGroup::HalfLives,  6, ChemicalType::None,  [](ChemicalInput& c) -> double& { return c.HL[6]; }},
    {ChemicalField::HalfLifeAerosol,   "HLAer_h",      BoxGroup::HalfLives,  7, ChemicalType::None,  [](ChemicalInput& c) -> double& { return c.HL[7]; }},
    // clang-format on
}};

// The table's entry of a field.
const ChemicalColumn& ColumnOf(ChemicalField field);
// Whether a chemical of the type uses the field: every type uses the fields
// of no type; a chemical of no type uses only those.
constexpr bool UsedBy(const ChemicalColumn& column, ChemicalType type) {
  return column.Type == ChemicalType::None || column.Type == type;
}
// The fields of a group, from the top box down.
QList<ChemicalField> FieldsOfGroup(BoxGroup group);
// The half-life field of medium 1..7.
ChemicalField HalfLifeField(int medium);

// What the type caption shows: "1", "2" or "3", nothing for no type.
QString TypeCaption(ChemicalType type);

// The half-life that stands for no degradation, and the text a tick writes.
inline constexpr double kNegligibleHalfLife = 1E+11;
QString NegligibleText();

// The checks accept only data temperatures above absolute zero, where an
// air density exists.
inline constexpr double kAbsoluteZeroCelsius = -273.15;

// The plain text form of a stored value: a number as its shortest plain text
// that reads back to the same 64-bit value ("78.11", "25", "100000000000"),
// a text as it stands; nullopt for a field that holds no value.
std::optional<QString> StoredValueText(const std::optional<QVariant>& value);
// A stored value as a number (a text by its leading number); nullopt for a
// field that holds no value.
std::optional<double> StoredValueNumber(const std::optional<QVariant>& value);

// The name of a record; nullopt when it holds none.
std::optional<QString> NameOf(const StoredRecord& record);
// The type of a record: the one whose number its type field holds as "1",
// "2" or "3"; None for any other value and for none.
ChemicalType TypeOf(const StoredRecord& record);
// A stored record as a draft: its name, its type and the plain text of every
// number field (empty where it holds no value); no tick is set.
ChemicalDraft DraftOf(const StoredRecord& record);

// Whether the draft's type and every number field its type uses equal the
// stored record's, as numbers. A stored field without a value equals only an
// empty text, so that a value typed into it counts as a change; a text whose
// number does not fit a double differs.
bool Matches(const ChemicalDraft& draft, const StoredRecord& stored);

// The values a write binds: the name, the type and each number field the
// type uses, by the program's number reading, in the table's order.
QList<FieldValue> BoundValues(const ChemicalDraft& draft);

// What the editor's OK hands the model: the name, the type and the numbers
// of every field the type uses.
ChemicalInput InputOf(const ChemicalDraft& draft);

// The draft as the Cancel snapshot keeps it: each number text as the single
// it reads as, written back in its plain text (SnapshotValues).
ChemicalDraft SnapshotTexts(ChemicalDraft draft);

}  // namespace kestrin::chemicals
