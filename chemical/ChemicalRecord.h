#pragma once
// The record of the "Chemicals" table as the chemical windows use it: its
// name and type columns beside the number fields of the field table
// (common/ChemicalFieldTable.h), and every conversion of a chemical (a stored
// record to a draft, whether a stored record holds a draft, the Cancel
// snapshot, the values a write binds, the model's input), each a loop over
// that table. environment/EnvironmentRecord.h holds the same for the
// environment.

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

// Every column of the table, as the table declares it: the name as text,
// the type as an integer, each number field as a 64-bit number; in the
// table's order.
QList<TableColumn> Columns();

// The half-life field of medium 1 to kHalfLifeCount.
constexpr ChemicalField HalfLifeField(int medium) {
  return FieldAtSlotIn(kChemicalFields, ChemicalRow::HalfLives, medium);
}

// What the type caption shows: "1", "2" or "3", nothing for no type.
QString TypeCaption(ChemicalType type);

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

// Whether the stored record holds the values the draft shows: the type and
// every field the type uses, a number field equal as a number, a text field
// letter for letter. A stored field without a value equals only an empty
// box, so that a value typed into it counts as a change; a text whose number
// does not fit a double differs.
bool HoldsShownValues(const StoredRecord& stored, const ChemicalDraft& draft);

// The values a write binds: the name, the type and each number field the
// type uses, as the checks read it, in the table's order. A field whose
// text the checks would refuse (an empty box, left so only where a field
// only stored allows it) is bound as no value.
QList<FieldValue> BoundValues(const ChemicalDraft& draft);

// What the editor's OK hands the model: the name, the type and the numbers
// of every field the type uses, as the checks read them; none when one of
// them holds a text the checks refuse, which no value stands in for.
std::optional<ChemicalInput> InputOf(const ChemicalDraft& draft);

}  // namespace kestrin::chemicals
