#pragma once
// The record of the "Environment" table as the environment windows use it,
// through its field table (common/EnvironmentFieldTable.h): the boxes' and
// the confirmation's labels' names, the model's input of each field, the
// columns, a stored record as a draft and the texts a write stores. Every
// window maps its widgets, the snapshot, the hand-over and the writes
// through it. Also the six names the program ships and protects.

#include <QString>
#include <array>
#include <vector>

#include "common/EnvironmentSnapshot.h"
#include "model/HandOver.h"
#include "platform/DataConnection.h"

namespace kestrin {

// The field of the box at a slot of a row.
EnvironmentField FieldAt(EnvironmentRow row, int slot = 0);
// The value fields (every field but the name) in table order.
const std::array<EnvironmentField, kEnvironmentValueCount>& ValueFields();
// The value fields in the order of the boxes on the tabs, which the arrow keys
// and the checks follow: row by row, and by slot in each row.
const std::array<EnvironmentField, kEnvironmentValueCount>& EntryOrder();

// The object names of a field's box ("areaEdit1", "lipidEdit") and of the
// confirmation's label of it ("areaLabel1", "lipidLabel").
QString EditName(EnvironmentField field);
QString ConfirmLabelName(EnvironmentField field);
// What the editor's OK hands the model: the name and the number of every
// field that fills a member of the input.
EnvironmentInput InputOf(const EnvironmentDraft& draft);
// The number a field's text hands to the model: the densities read it as a
// decimal text (their check found it one), every other field its leading
// number.
double HandOverNumber(EnvironmentField field, const QString& text);

// "Environment".
QString EnvironmentTable();
// The column of a field, and the columns in table order.
QString EnvironmentColumn(EnvironmentField field);
const std::array<QString, kEnvironmentFieldCount>& EnvironmentColumns();

// A stored record as a draft: its texts, by field; a field without a value,
// or one the table does not have, as an empty text.
EnvironmentDraft EnvironmentDraftOf(const StoredRecord& record);
QString StoredFieldText(const StoredRecord& record, EnvironmentField field);
// The texts a write stores of what a window shows: the name as it is, each
// value as the number formatter writes it (three significant digits).
EnvironmentDraft TextsToStore(const EnvironmentDraft& shown);

// One of the six shipped names, compared exactly (letter case included).
bool IsReservedEnvironment(const QString& name);
// One of the six shipped names in any letter case: a record the program
// never changes or deletes.
bool IsReservedEnvironmentInAnyCase(const QString& name);

// Names compared as the table's searches compare them: letter case ignored.
bool SameEnvironmentName(const QString& a, const QString& b);

}  // namespace kestrin
