#pragma once
// The shape of a record's field table, the same for the chemical and the
// environment. One entry for each field of the record, in the order of the
// field's enum: its column in the table of the database file, the row of
// boxes it belongs to and its slot in that row, the label each window writes
// beside it, the caption the program writes over that label at run time,
// the check of its text, the member of the model's input it fills, and the
// value that records made before the field hold.
// Everything a window does field by field is a loop over its table.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QString>
#include <QVariant>

namespace kestrin {

// The labels a field has in the windows that show it: the editor, the New
// dialog and the confirmation dialog. nullptr where the window draws no
// label of the field's own (a heading over a grid of boxes names it).
struct FieldLabels {
  const char* Editor = nullptr;
  const char* NewDialog = nullptr;
  const char* Confirmation = nullptr;
};

// The labels of a field that every window words alike, written once.
constexpr FieldLabels AlikeInEveryWindow(const char* label) { return {label, label, label}; }

// The cell of a field whose boxes stand in a grid of four lines, one for
// each compartment (0 air, 1 water, 2 soil, 3 sediment), each a line of
// column headings over a line of values: the field's labels are its
// headings. The confirmation's grid has columns of its own. A field outside
// the grids has none.
struct GridCell {
  int Line = -1;
  int Column = -1;
  int ConfirmationColumn = -1;

  constexpr bool Placed() const { return Line >= 0; }
};

// What records stored before a field was added hold in it, once an older
// file is given the field's column: Text is that value as the field's
// column stores it (for a field the model reads, the value the model would
// take), "" for a field only stored, which they leave empty and whose check
// accepts an empty box, and nullptr for a field every file has had.
struct OlderRecords {
  const char* Text = nullptr;

  constexpr bool Named() const { return Text != nullptr; }
  constexpr bool EmptyAccepted() const { return Named() && Text[0] == '\0'; }
};

// What a field holds, which decides its column, its check, its comparison,
// what a write binds and its box. A number: a REAL column in the chemical's
// table (a TEXT one in the environment's, which stores its confirmation's
// texts), the number check and then its rule, compared with the stored
// value as a number, bound as its record binds numbers and shown in a number
// box. A text: a TEXT column in either table, no check but its length (at
// most MaxLength characters; 0 for any), compared letter for letter (an
// empty box equals only an empty or absent value), bound as it stands (an
// empty box as no value) and shown in a plain text box; it fills nothing of
// the model's input and its rule is None.
enum class FieldKind { Number, Text };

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
  FieldLabels Labels{};
  // The caption the editor and the confirmation write over the label when
  // they show a record; nullptr where they write none.
  const char* WrittenCaption = nullptr;
  Check Rule;
  // The member of the model's input the field fills (InputElement<...>);
  // nullptr for a field that is stored and shown but handed to nothing.
  double& (*Fills)(Input&) = nullptr;
  // Its cell, for a field of a grid.
  GridCell Cell{};
  OlderRecords Older{};
  FieldKind Kind = FieldKind::Number;
  // The most characters a text field takes; 0 for any number of them.
  int MaxLength = 0;
};

// Whether every text field fills nothing of the model's input and has no
// number rule, and no number field has a length.
template <class Entry, std::size_t N>
constexpr bool TextsFillNothing(const std::array<Entry, N>& table) {
  for (const Entry& entry : table) {
    switch (entry.Kind) {
      case FieldKind::Number:
        if (entry.MaxLength != 0) return false;
        break;
      case FieldKind::Text:
        if (entry.Fills != nullptr || entry.Rule != decltype(entry.Rule)::None || entry.MaxLength < 0)
          return false;
        break;
    }
  }
  return true;
}

// Whether a text field's box text differs from its stored value (none where
// the record holds no value): letter for letter, an empty box equal only to
// an empty or absent value.
inline bool TextDiffers(const QString& shown, const std::optional<QString>& stored) {
  return shown != stored.value_or(QString());
}

// Whether every field left empty in older records is one the model does
// not read: an empty box is accepted only where nothing takes its number.
template <class Entry, std::size_t N>
constexpr bool EmptyOnlyWhereNothingReads(const std::array<Entry, N>& table) {
  for (const Entry& entry : table) {
    if (entry.Older.EmptyAccepted() && entry.Fills != nullptr) return false;
  }
  return true;
}

// Whether every field after the first fieldsOfEveryFile, which every database
// file has had since the first, names what older records hold in it: a
// field added later without it would leave them without its value.
template <class Entry, std::size_t N>
constexpr bool OlderRecordsNamedPast(const std::array<Entry, N>& table, std::size_t fieldsOfEveryFile) {
  for (std::size_t n = fieldsOfEveryFile; n < N; ++n) {
    if (!table[n].Older.Named()) return false;
  }
  return true;
}

// What a write binds for a text field: the text as it stands, an empty one
// as no value.
inline QVariant BoundText(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// Whether a box's text is the empty value that older records hold in a
// field only stored: every check accepts it, and a write stores it empty.
template <class Entry>
bool EmptyAsInOlderRecords(const Entry& entry, const QString& text) {
  return entry.Older.EmptyAccepted() && text.isEmpty();
}

// The element of a member that a field fills, indexed in turn by each index
// (from 1; element 0 is unused). A member sized by the model (std::array) is
// as long as the model's count of its kind: an index past it does not
// compile. A growing member (std::vector) is as long as the fields that fill
// it make it, so a field reaches the input by its table entry alone. A
// member of optional values marks the elements the record gives.
template <class Value>
double& ElementOf(Value& value) {
  if constexpr (requires { value.emplace(); })
    return value.has_value() ? *value : value.emplace();
  else
    return value;
}
template <class Value, int Index, int... More>
double& ElementOf(Value& value) {
  static_assert(Index >= 1, "element 0 of an input array is unused");
  if constexpr (requires { value.resize(0); }) {
    if (value.size() <= static_cast<std::size_t>(Index)) value.resize(static_cast<std::size_t>(Index) + 1);
  } else {
    static_assert(Index < static_cast<int>(std::tuple_size_v<Value>),
                  "the field's slot lies past the model's input array: raise its count in model/");
  }
  return ElementOf<typename Value::value_type, More...>(value[static_cast<std::size_t>(Index)]);
}

// The member of an input a field fills, as its entry's Fills:
// InputElement<&Input::Member>, InputElement<&Input::Array, index> for an
// element of an array member, and InputElement<&Input::Table, compartment,
// phase> for an element of a table.
template <auto Member, int... Index>
struct InputMember;
template <class Input, class Value, Value Input::*Member, int... Index>
struct InputMember<Member, Index...> {
  static double& In(Input& input) { return ElementOf<Value, Index...>(input.*Member); }
};
template <auto Member, int... Index>
inline constexpr auto InputElement = &InputMember<Member, Index...>::In;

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

// Whether every box of a row is one field's: two fields at one slot would
// draw their boxes over each other and read one text for both.
template <class Entry, std::size_t N>
constexpr bool SlotsDistinct(const std::array<Entry, N>& table) {
  for (std::size_t a = 0; a < N; ++a) {
    for (std::size_t b = a + 1; b < N; ++b) {
      if (table[a].InRow == table[b].InRow && table[a].Slot == table[b].Slot) return false;
    }
  }
  return true;
}

// How many fields a row has, and so how deep its group is drawn.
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

// Whether the fields in grids are the fields of the grid rows (isGridRow),
// each with its cell on one of the grid's lines and its heading in every
// window, no two of a row sharing a cell in either window's grid.
template <class Entry, std::size_t N, class IsGridRow>
constexpr bool CellsPlaceGrids(const std::array<Entry, N>& table, IsGridRow isGridRow, int lines) {
  for (std::size_t a = 0; a < N; ++a) {
    const GridCell& cell = table[a].Cell;
    if (cell.Placed() != isGridRow(table[a].InRow)) return false;
    if (!cell.Placed()) continue;
    if (cell.Line >= lines || cell.Column < 0 || cell.ConfirmationColumn < 0) return false;
    const FieldLabels& headings = table[a].Labels;
    if (headings.Editor == nullptr || headings.NewDialog == nullptr || headings.Confirmation == nullptr)
      return false;
    for (std::size_t b = a + 1; b < N; ++b) {
      const GridCell& other = table[b].Cell;
      if (table[b].InRow != table[a].InRow || other.Line != cell.Line) continue;
      if (other.Column == cell.Column || other.ConfirmationColumn == cell.ConfirmationColumn) return false;
    }
  }
  return true;
}

// Stops the program where a caller names a slot that its row does not have,
// which is a fault of the caller: acting on another field would show, check
// or store the wrong value. Not constexpr, so that such a call in a constant
// expression does not compile.
[[noreturn]] void StopAtMissingSlot(int slot);

// Where a switch over the rows, the checks or the kinds of fields, which
// names each of them, ends without a case: only a value that is none of them
// (a number cast to the enum) gets there. Going on with another case's rule
// would place, check or store a field by the wrong one, so the program stops.
[[noreturn]] void StopAtValueOfNoCase(const char* enumName, int value);

// The field at a slot of a row, which the row must have.
template <class Entry, std::size_t N, class Row>
constexpr decltype(Entry::Id) FieldAtSlotIn(const std::array<Entry, N>& table, Row row, int slot) {
  for (const Entry& entry : table) {
    if (entry.InRow == row && entry.Slot == slot) return entry.Id;
  }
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
