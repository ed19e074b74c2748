#pragma once
// The record of the "Environment" table and the one table of its fields: for
// each field its column, the row of entry boxes it belongs to and its index
// there (the chemists' 1-based one), and so the box's name, the confirmation's
// label and the member of the model's input it fills. Every window maps its
// widgets, the snapshot, the hand-over and the writes through it. Also the six
// names the program ships and protects.

#include <QString>
#include <array>
#include <vector>

#include "common/EnvironmentSnapshot.h"
#include "model/HandOver.h"
#include "platform/DataConnection.h"

namespace kestrin {

// The rows of entry boxes; the name is a group of its own.
enum class EnvironmentGroup {
  Name,
  Area,               // 1 air, 2 water
  Depth,              // 1..4
  VolumeFraction,     // 1..8, in the order of the compartment table
  Density,            // 1..5, in the order of the compartment table
  OrganicCarbon,      // 3 soil, 4 sediment, 5 particles
  ResidenceTime,      // 1 air, 2 water, 4 sediment burial
  Lipid,              // a group of one
  TransportVelocity,  // 1..12
  ScavengingRatio,    // a group of one
};

struct EnvironmentFieldEntry {
  EnvironmentField Field;
  const char* Column;
  EnvironmentGroup Group;
  // The index in the group's row of boxes; 0 for a group of one.
  int Index;
};

// Every field, in table order (position 0 is the name, by which records are found).
const std::array<EnvironmentFieldEntry, kEnvironmentFieldCount>& EnvironmentFieldTable();
const EnvironmentFieldEntry& FieldEntry(EnvironmentField field);
// The field of the box at index of a group.
EnvironmentField FieldAt(EnvironmentGroup group, int index = 0);
// The fields of a group, in table order.
std::vector<EnvironmentFieldEntry> FieldsIn(EnvironmentGroup group);
// The value fields (every field but the name) in table order.
const std::array<EnvironmentField, kEnvironmentValueCount>& ValueFields();
// The value fields in the order of the boxes on the tabs, which the arrow keys
// and the checks follow: the table's, but the lipid fraction (under the
// organic carbon on its tab) before the residence times.
const std::array<EnvironmentField, kEnvironmentValueCount>& EntryOrder();

// The object names of a field's box ("areaEdit1", "lipidEdit") and of the
// confirmation's label of it ("areaLabel1", "lipidLabel").
QString EditName(EnvironmentField field);
QString ConfirmLabelName(EnvironmentField field);
// The member of the model's input that a value field fills.
double& InputMember(EnvironmentInput& input, EnvironmentField field);
// The number a field's text hands to the model: the densities read the whole
// text (the checks found it numeric), every other field its leading number.
double HandedOverNumber(EnvironmentField field, const QString& text);

// "Environment".
QString EnvironmentTable();
// The column of a field, and the columns in table order.
QString EnvironmentColumn(EnvironmentField field);
const std::array<QString, kEnvironmentFieldCount>& EnvironmentColumns();

// The texts of a record, by field; a field without a value, or one the table
// does not have, as an empty text.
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
