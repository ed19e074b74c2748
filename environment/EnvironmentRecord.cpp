/*
 * Converts an environment between its forms: a stored record, a draft of texts, the texts and
 * values a write stores, and the model's numbers. The conversions loop over the field table, where
 * a field's Kind and Rule decide how its text is read. On the way to the table BoundValues builds
 * on TextsToStore; on the way to the model InputOf builds on HandOverNumber. The questions about
 * shipped names are answered from one list kept here.
 */
#include "environment/EnvironmentRecord.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "model/NumberText.h"

namespace kestrin::environments {

namespace {

// What the editor's OK does with a shipped environment shown under its name:
// nothing, or compare it with its stored record.
enum class OnOk { Nothing, CompareWithStored };

// A name the program ships its own record under.
struct ShippedEnvironment {
  QString Name;
  OnOk AtOk = OnOk::Nothing;
};

// As many as the list names: a name added here is shipped without a count to raise.
const auto& ShippedEnvironments() {
  static const auto shipped = std::to_array<ShippedEnvironment>({
      {QStringLiteral("Default 1"), OnOk::Nothing},
      {QStringLiteral("Default 2"), OnOk::Nothing},
      {QStringLiteral("Default 3"), OnOk::Nothing},
      {QStringLiteral("Vrelle Environment"), OnOk::CompareWithStored},
      {QStringLiteral("KVZ - standard environment"), OnOk::CompareWithStored},
      {QStringLiteral("Tarnmoor Lake Region"), OnOk::Nothing},
  });
  return shipped;
}

}  // namespace

const std::array<EnvironmentField, kEnvironmentValueCount>& ValueFields() {
  static const std::array<EnvironmentField, kEnvironmentValueCount> fields = [] {
    std::array<EnvironmentField, kEnvironmentValueCount> list{};
    // Entry 0 of the field table is the name, so value n comes from entry n + 1. The name must
    // stay first in that table, or it would turn up here as a value and a real value would drop
    // out.
    for (int n = 0; n < kEnvironmentValueCount; ++n) list[n] = kEnvironmentFields[n + 1].Id;
    return list;
  }();
  return fields;
}

const std::array<EnvironmentField, kEnvironmentValueCount>& EntryOrder() {
  static const std::array<EnvironmentField, kEnvironmentValueCount> order = [] {
    std::array<EnvironmentField, kEnvironmentValueCount> list = ValueFields();
    // The slot counts only within one row: slot 2 of an earlier row comes before slot 0 of a later
    // one.
    std::stable_sort(list.begin(), list.end(), [](EnvironmentField a, EnvironmentField b) {
      const EnvironmentFieldEntry& x = FieldEntry(a);
      const EnvironmentFieldEntry& y = FieldEntry(b);
      return x.InRow != y.InRow ? x.InRow < y.InRow : x.Slot < y.Slot;
    });
    return list;
  }();
  return order;
}

QString EditName(EnvironmentField field) { return WidgetName(FieldEntry(field), "Edit"); }

QString ConfirmLabelName(EnvironmentField field) { return WidgetName(FieldEntry(field), "Label"); }

QString EnvironmentTable() { return QStringLiteral("Environment"); }

QString EnvironmentColumn(EnvironmentField field) { return QString::fromLatin1(FieldEntry(field).Column); }

QList<TableColumn> Columns() {
  QList<TableColumn> columns;
  for (const EnvironmentFieldEntry& entry : kEnvironmentFields) {
    QVariant older;
    if (entry.Older.Named() && !entry.Older.EmptyAccepted()) older = QString::fromLatin1(entry.Older.Text);
    // The size before the append is the index of this entry, so the flag depends on the table's
    // order. With a limit of 3, entries 0 to 2 would be marked and entry 3 not; a field inserted
    // near the front would push another one over the limit.
    const bool inEveryFile = static_cast<std::size_t>(columns.size()) < kEnvironmentFieldsOfEveryFile;
    columns.append({QLatin1String(entry.Column), ColumnType::Text, older, inEveryFile});
  }
  return columns;
}

QString StoredFieldText(const StoredRecord& record, EnvironmentField field) {
  // A missing column becomes a null QVariant, whose text is empty, so a caller cannot tell it from
  // a column that holds no value or an empty text.
  return record.Field(EnvironmentColumn(field)).value_or(QVariant()).toString();
}

EnvironmentDraft DraftOf(const StoredRecord& record) {
  EnvironmentDraft texts;
  for (const EnvironmentFieldEntry& entry : kEnvironmentFields)
    texts[entry.Id] = StoredFieldText(record, entry.Id);
  return texts;
}

bool HoldsShownValues(const StoredRecord& stored, const EnvironmentDraft& draft) {
  for (EnvironmentField field : ValueFields()) {
    const auto value = stored.Field(EnvironmentColumn(field));
    // An empty stored value differs from any value typed over it, so that
    // a field an older file lacks can be filled in and saved.
    if (FieldEntry(field).Kind == FieldKind::Text) {
      // A missing or null value is passed as none and not as an empty text, which leaves it to
      // TextDiffers to tell the two apart.
      if (TextDiffers(draft[field],
                      value && !value->isNull() ? std::optional(value->toString()) : std::nullopt))
        return false;
      continue;
    }
    // This must come before the comparison of numbers: there a missing value could not be read,
    // and a null one would count as zero and equal a typed "0". Here a typed "0" differs from no
    // value, and only an empty box matches it.
    if (!value || value->isNull()) {
      if (!draft[field].isEmpty()) return false;
      continue;
    }
    // Compared as numbers and not as texts, so a typed "1.50" equals a stored "1.5" and raises no
    // conflict.
    if (LeadingNumberOrZero(draft[field].toStdString()) !=
        LeadingNumberOrZero(value->toString().toStdString()))
      return false;
  }
  return true;
}

EnvironmentDraft TextsToStore(const EnvironmentDraft& shown) {
  EnvironmentDraft stored;
  stored[EnvironmentField::Name] = shown[EnvironmentField::Name];
  for (EnvironmentField field : ValueFields()) {
    const EnvironmentFieldEntry& entry = FieldEntry(field);
    // The break leaves only the switch, so a number goes on to the formatting below. The continue
    // belongs to the loop: a text field is stored letter for letter and never reaches the
    // formatter.
    switch (entry.Kind) {
      case FieldKind::Number:
        break;
      case FieldKind::Text:
        stored[field] = shown[field];
        continue;
    }
    // The field keeps the text of a fresh draft, not a formatted zero, so that BoundValues can
    // apply the same test to it and bind no value.
    if (EmptyAsInOlderRecords(entry, shown[field])) continue;
    const std::string text = shown[field].toStdString();
    // A text that is no number (a deletion from the simulation runs no
    // checks) shows its leading number.
    const bool wholeText = ReadingOf(entry.Rule).StoresWholeText && DecimalNumber(text);
    stored[field] =
        QString::fromStdString(wholeText ? FormatNumber(text) : FormatNumber(LeadingNumberOrZero(text)));
  }
  return stored;
}

QList<FieldValue> BoundValues(const EnvironmentDraft& shown) {
  const EnvironmentDraft stored = TextsToStore(shown);
  QList<FieldValue> values;
  for (const EnvironmentFieldEntry& entry : kEnvironmentFields) {
    // A field only stored and left empty stays empty, as in older records;
    // so does a text field left empty.
    const QString& text = stored[entry.Id];
    // Tested on the texts to store, not on those shown. A number box left empty that
    // EmptyAsInOlderRecords does not accept is no longer empty here: TextsToStore has already
    // written it as a formatted zero.
    const bool empty =
        EmptyAsInOlderRecords(entry, text) || (entry.Kind == FieldKind::Text && text.isEmpty());
    values.append({EnvironmentColumn(entry.Id), empty ? QVariant() : QVariant(text)});
  }
  return values;
}

std::optional<EnvironmentInput> InputOf(const EnvironmentDraft& draft) {
  EnvironmentInput input;
  input.Name = draft[EnvironmentField::Name].toStdString();
  bool everyNumberGiven = true;
  FillInput(kEnvironmentFields, input, [&](const EnvironmentFieldEntry& entry) -> std::optional<double> {
    const std::optional<double> number = HandOverNumber(entry.Id, draft[entry.Id]);
    // Once one text is refused the flag stays false whatever later fields give, so a partly filled
    // input is never returned.
    everyNumberGiven = everyNumberGiven && number.has_value();
    return number;
  });
  if (!everyNumberGiven) return std::nullopt;
  return input;
}

// A refused text gives none and not zero, and InputOf then gives no input at all. TextsToStore is
// more lenient: it writes a zero for a text without a leading number.
std::optional<double> HandOverNumber(EnvironmentField field, const QString& text) {
  if (ReadingOf(FieldEntry(field).Rule).HandsOverWholeText) return DecimalNumber(text.toStdString());
  return CheckedNumber(text.toStdString());
}

// Letter case counts here: "default 1" is not reserved by this test, but it is by
// IsReservedEnvironmentInAnyCase.
bool IsReservedEnvironment(const QString& name) {
  for (const ShippedEnvironment& shipped : ShippedEnvironments())
    if (name == shipped.Name) return true;
  return false;
}

bool IsReservedEnvironmentInAnyCase(const QString& name) {
  for (const ShippedEnvironment& shipped : ShippedEnvironments())
    if (SameEnvironmentName(name, shipped.Name)) return true;
  return false;
}

// False has two meanings: the name is not a shipped one, or it is shipped but OK does nothing with
// it, as with "Default 1". Use IsReservedEnvironment to tell them apart.
bool ComparedWithStoredOnOk(const QString& name) {
  for (const ShippedEnvironment& shipped : ShippedEnvironments())
    if (name == shipped.Name) return shipped.AtOk == OnOk::CompareWithStored;
  return false;
}

bool SameEnvironmentName(const QString& a, const QString& b) { return a.toLower() == b.toLower(); }

}  // namespace kestrin::environments
