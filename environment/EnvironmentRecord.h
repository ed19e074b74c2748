#pragma once
// The record of the "Environment" table as the environment windows use it,
// through its field table (common/EnvironmentFieldTable.h): the boxes' and
// the confirmation's labels' names, the columns, and every conversion of an
// environment (a stored record to a draft, whether a stored record holds a
// draft, the Cancel snapshot, the texts and values a write stores, the
// model's input), each a loop over that table. chemical/ChemicalRecord.h
// holds the same for the chemical. Also the names the program ships its own
// records under.

#include <QList>
#include <QString>
#include <array>

#include "common/EnvironmentSnapshot.h"
#include "model/HandOver.h"
#include "platform/DataConnection.h"

namespace kestrin::environments {

// The field of the box at a slot of a row, which the row must have.
constexpr EnvironmentField FieldAtSlot(EnvironmentRow row, int slot = 0) {
  return FieldAtSlotIn(kEnvironmentFields, row, slot);
}
// Where a check's fields read their text otherwise than by the leading
// number the number check passes, written once for every check so that a new
// one says how its fields go: the densities hand the model their whole text
// as one number; the scavenging ratio is stored as the formatter writes its
// whole text, and its faults turn no tab (the whole check then shows the
// ratio's).
struct CheckReading {
  bool HandsOverWholeText = false;
  bool StoresWholeText = false;
  bool FaultTurnsTab = true;
};
constexpr CheckReading ReadingOf(EnvironmentCheck check) {
  switch (check) {
    case EnvironmentCheck::None:
    case EnvironmentCheck::Area:
    case EnvironmentCheck::Depth:
    case EnvironmentCheck::VolumeFraction:
    case EnvironmentCheck::OrganicCarbon:
    case EnvironmentCheck::Lipid:
    case EnvironmentCheck::ResidenceTime:
    case EnvironmentCheck::Velocity:
      return {};
    case EnvironmentCheck::Density:
      return {.HandsOverWholeText = true};
    case EnvironmentCheck::ScavengingRatio:
      return {.StoresWholeText = true, .FaultTurnsTab = false};
  }
  StopAtValueOfNoCase("EnvironmentCheck", static_cast<int>(check));
}

// The value fields (every field but the name) in table order.
const std::array<EnvironmentField, kEnvironmentValueCount>& ValueFields();
// The value fields in the order of the boxes on the tabs, which the arrow keys
// and the checks follow: row by row, and by slot in each row.
const std::array<EnvironmentField, kEnvironmentValueCount>& EntryOrder();

// The object names of a field's box ("areaEdit1", "lipidEdit") and of the
// confirmation's label of it ("areaLabel1", "lipidLabel").
QString EditName(EnvironmentField field);
QString ConfirmLabelName(EnvironmentField field);

// "Environment".
QString EnvironmentTable();
// The column of a field.
QString EnvironmentColumn(EnvironmentField field);

// Every column of the table in its order, each holding text: the name and
// the value texts a write stores.
QList<TableColumn> Columns();

// A stored field's text; empty for a field without a value, or one the
// table does not have.
QString StoredFieldText(const StoredRecord& record, EnvironmentField field);
// A stored record as a draft: its texts, by field.
EnvironmentDraft DraftOf(const StoredRecord& record);

// Whether the stored record holds the values the draft shows: every number
// field the same number as the record's (by its leading number), every text
// field letter for letter. A stored field without a value equals only an
// empty box; the name is not compared.
bool HoldsShownValues(const StoredRecord& stored, const EnvironmentDraft& draft);

// The texts a write stores of what a window shows: the name as it is, each
// value as the number formatter writes it (three significant digits).
EnvironmentDraft TextsToStore(const EnvironmentDraft& shown);
// The values a write binds: every field's column and its text to store.
QList<FieldValue> BoundValues(const EnvironmentDraft& shown);

// What the editor's OK hands the model: the name and the number of every
// field that fills a member of the input; none when one of them holds a
// text the checks refuse, which no value stands in for.
std::optional<EnvironmentInput> InputOf(const EnvironmentDraft& draft);
// The number a field's text hands to the model, as its check reads it: the
// densities the whole text, every other field a decimal text's leading
// number; none for a text the checks refuse.
std::optional<double> HandOverNumber(EnvironmentField field, const QString& text);

// One of the shipped names, compared exactly (letter case included).
bool IsReservedEnvironment(const QString& name);
// One of the shipped names in any letter case: a record the program
// never changes or deletes.
bool IsReservedEnvironmentInAnyCase(const QString& name);
// Whether OK compares what is shown under name with its stored record (one
// that differs is renamed "User defined - " and its name): two of the
// shipped names, exactly.
bool ComparedWithStoredOnOk(const QString& name);

// Names compared as the table's searches compare them: letter case ignored.
bool SameEnvironmentName(const QString& a, const QString& b);

}  // namespace kestrin::environments
