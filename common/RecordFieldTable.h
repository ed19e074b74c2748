#pragma once
// The shape of a record's field table, the same for the chemical and the
// environment. One entry for each field of the record, in the order of the
// field's enum: its column in the table of the database file, the row of
// boxes it belongs to and its slot in that row, the label each window writes
// beside it, the caption the program writes over that label at run time,
// the check of its text, and the member of the model's input it fills.
// Everything a window does field by field is a loop over its table.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QString>

namespace kestrin {

// The labels a field has in the windows that show it: the editor, the New
// dialog and the confirmation dialog. nullptr where the window draws no
// label of the field's own (a heading over a grid of boxes names it).
struct FieldLabels {
  const char* Editor = nullptr;
  const char* NewDialog = nullptr;
  const char* Confirmation = nullptr;
};

template <class Field, class Row, class Check, class Input>
struct RecordField {
  Field Id;
  const char* Column;
  // What its widgets are named for: "molarMass" names "molarMassEdit" and
  // "molarMassLabel"; a trailing '#' stands for its slot after the kind
  // ("halfLife#": "halfLifeEdit3").
  const char* Name;
  Row InRow;
  int Slot;  // its place in the row, counted as the row counts its boxes
  FieldLabels Labels;
  // The caption the editor and the confirmation write over the label when
  // they show a record; nullptr where they write none.
  const char* WrittenCaption;
  Check Rule;
  // The member of the model's input the field fills; nullptr for a field
  // that is stored and shown but handed to nothing.
  double& (*Fills)(Input&);
};

// Whether an index names an element of an array member (1 up; element 0 is
// unused): an array's size is the model's count of its kind.
template <class Value, int Index>
constexpr bool IndexFits() {
  if constexpr (Index < 0)
    return true;
  else
    return Index >= 1 && Index < static_cast<int>(std::tuple_size_v<Value>);
}

// The member of an input a field fills: Filling<&Input::Member>::Of, or
// Filling<&Input::Array, index>::Of for an element of an array member. An
// index past the array does not compile: the model's input counts one more
// of that kind first.
template <auto Member, int Index = -1>
struct Filling;
template <class Input, class Value, Value Input::*Member, int Index>
struct Filling<Member, Index> {
  static_assert(IndexFits<Value, Index>(),
                "the field's slot lies past the model's input array: raise its count in model/");
  static double& Of(Input& input) {
    if constexpr (Index < 0)
      return input.*Member;
    else
      return (input.*Member)[Index];
  }
};

// Fills the model's input from a table: each field that fills a member and
// that numberOf gives a number for (std::optional<double>; none for a field
// the record does not use). A field handed to nothing is passed over.
template <class Entry, std::size_t N, class Input, class NumberOf>
void FillInput(const std::array<Entry, N>& table, Input& input, NumberOf numberOf) {
  for (const Entry& entry : table) {
    if (entry.Fills == nullptr) continue;
    if (const std::optional<double> number = numberOf(entry)) entry.Fills(input) = *number;
  }
}

// The object name of a field's widget of a kind ("Edit", "Label").
template <class Entry>
QString WidgetName(const Entry& entry, const char* kind) {
  QString stem = QString::fromLatin1(entry.Name);
  if (!stem.endsWith(QLatin1Char('#'))) return stem + QLatin1String(kind);
  stem.chop(1);
  return stem + QLatin1String(kind) + QString::number(entry.Slot);
}

// A label of the table, with {deg} and {cubed} written as the program's
// degree sign and superscript three.
QString LabelText(const char* label, const std::string& degreeSign, const std::string& superscriptThree);

// Entry n is the table's entry of field n: so every field of the enum up to
// the table's last appears once, in the enum's order, and a field's entry is
// found by its value.
template <class Entry, std::size_t N>
constexpr bool InFieldOrder(const std::array<Entry, N>& table) {
  for (std::size_t n = 0; n < N; ++n) {
    if (static_cast<std::size_t>(table[n].Id) != n) return false;
  }
  return true;
}

// No two fields share a slot of a row.
template <class Entry, std::size_t N>
constexpr bool SlotsDistinct(const std::array<Entry, N>& table) {
  for (std::size_t a = 0; a < N; ++a) {
    for (std::size_t b = a + 1; b < N; ++b) {
      if (table[a].InRow == table[b].InRow && table[a].Slot == table[b].Slot) return false;
    }
  }
  return true;
}

// The number of fields in a row.
template <class Entry, std::size_t N, class Row>
constexpr int RowLengthIn(const std::array<Entry, N>& table, Row row) {
  int length = 0;
  for (const Entry& entry : table) {
    if (entry.InRow == row) ++length;
  }
  return length;
}

// The slots of a row are first, first + 1, ... up to one for each field:
// with SlotsDistinct, every slot of that run holds one field.
template <class Entry, std::size_t N, class Row>
constexpr bool SlotsRunFrom(const std::array<Entry, N>& table, Row row, int first) {
  for (const Entry& entry : table) {
    if (entry.InRow == row && (entry.Slot < first || entry.Slot >= first + RowLengthIn(table, row)))
      return false;
  }
  return true;
}

template <class Entry, std::size_t N, class Field>
constexpr const Entry& EntryIn(const std::array<Entry, N>& table, Field field) {
  return table[static_cast<std::size_t>(field)];
}

// The field at a slot of a row; none where the row has no such slot.
template <class Entry, std::size_t N, class Row>
constexpr std::optional<decltype(Entry::Id)> FieldAtIn(const std::array<Entry, N>& table, Row row, int slot) {
  for (const Entry& entry : table) {
    if (entry.InRow == row && entry.Slot == slot) return entry.Id;
  }
  return std::nullopt;
}

// Stops the program where a caller names a slot that its row does not have,
// which is a fault of the caller: acting on another field would show, check
// or store the wrong value. Not constexpr, so that such a call in a constant
// expression does not compile.
[[noreturn]] void StopAtMissingSlot(int slot);

// The field at a slot of a row, which the row must have.
template <class Entry, std::size_t N, class Row>
constexpr decltype(Entry::Id) FieldAtSlotIn(const std::array<Entry, N>& table, Row row, int slot) {
  if (const std::optional<decltype(Entry::Id)> field = FieldAtIn(table, row, slot)) return *field;
  StopAtMissingSlot(slot);
}

// The fields of a row, from its first slot to its last.
template <class Entry, std::size_t N, class Row>
std::vector<decltype(Entry::Id)> FieldsOfRowIn(const std::array<Entry, N>& table, Row row) {
  std::vector<const Entry*> entries;
  for (const Entry& entry : table) {
    if (entry.InRow == row) entries.push_back(&entry);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry* a, const Entry* b) { return a->Slot < b->Slot; });
  std::vector<decltype(Entry::Id)> fields;
  for (const Entry* entry : entries) fields.push_back(entry->Id);
  return fields;
}

}  // namespace kestrin
