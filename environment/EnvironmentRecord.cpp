#include "environment/EnvironmentRecord.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "model/NumberText.h"

namespace kestrin {
namespace {

const std::array<QString, 6>& ReservedNames() {
  static const std::array<QString, 6> names = {
      QStringLiteral("Default 1"),
      QStringLiteral("Default 2"),
      QStringLiteral("Default 3"),
      QStringLiteral("Vrelle Environment"),
      QStringLiteral("KVZ - standard environment"),
      QStringLiteral("Tarnmoor Lake Region"),
  };
  return names;
}

}  // namespace

EnvironmentField FieldAt(EnvironmentRow row, int slot) {
  return FieldAtIn(kEnvironmentFields, row, slot).value_or(EnvironmentField::Name);
}

const std::array<EnvironmentField, kEnvironmentValueCount>& ValueFields() {
  static const std::array<EnvironmentField, kEnvironmentValueCount> fields = [] {
    std::array<EnvironmentField, kEnvironmentValueCount> list{};
    for (int n = 0; n < kEnvironmentValueCount; ++n) list[n] = kEnvironmentFields[n + 1].Id;
    return list;
  }();
  return fields;
}

const std::array<EnvironmentField, kEnvironmentValueCount>& EntryOrder() {
  static const std::array<EnvironmentField, kEnvironmentValueCount> order = [] {
    std::array<EnvironmentField, kEnvironmentValueCount> list = ValueFields();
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

EnvironmentInput InputOf(const EnvironmentDraft& draft) {
  EnvironmentInput input;
  input.Name = draft[EnvironmentField::Name].toStdString();
  FillInput(kEnvironmentFields, input, [&draft](const EnvironmentFieldEntry& entry) -> std::optional<double> {
    return HandOverNumber(entry.Id, draft[entry.Id]);
  });
  return input;
}

double HandOverNumber(EnvironmentField field, const QString& text) {
  if (FieldEntry(field).Rule == EnvironmentCheck::Density)
    return DecimalNumber(text.toStdString()).value_or(0.0);
  return LeadingNumberOrZero(text.toStdString());
}

QString EnvironmentTable() { return QStringLiteral("Environment"); }

QString EnvironmentColumn(EnvironmentField field) { return QString::fromLatin1(FieldEntry(field).Column); }

const std::array<QString, kEnvironmentFieldCount>& EnvironmentColumns() {
  static const std::array<QString, kEnvironmentFieldCount> columns = [] {
    std::array<QString, kEnvironmentFieldCount> list;
    for (int n = 0; n < kEnvironmentFieldCount; ++n)
      list[n] = QString::fromLatin1(kEnvironmentFields[n].Column);
    return list;
  }();
  return columns;
}

QString StoredFieldText(const StoredRecord& record, EnvironmentField field) {
  return record.Field(EnvironmentColumn(field)).value_or(QVariant()).toString();
}

EnvironmentDraft EnvironmentDraftOf(const StoredRecord& record) {
  EnvironmentDraft texts;
  for (const EnvironmentFieldEntry& entry : kEnvironmentFields)
    texts[entry.Id] = StoredFieldText(record, entry.Id);
  return texts;
}

EnvironmentDraft TextsToStore(const EnvironmentDraft& shown) {
  EnvironmentDraft stored;
  stored[EnvironmentField::Name] = shown[EnvironmentField::Name];
  for (EnvironmentField field : ValueFields()) {
    const std::string text = shown[field].toStdString();
    // The ratio's text itself goes to the formatter; a text that is no
    // number (a deletion from the simulation runs no checks) shows its
    // leading number.
    const bool wholeText = field == EnvironmentField::ScavengingRatio && DecimalNumber(text);
    stored[field] =
        QString::fromStdString(wholeText ? FormatNumber(text) : FormatNumber(LeadingNumberOrZero(text)));
  }
  return stored;
}

bool IsReservedEnvironment(const QString& name) {
  for (const QString& reserved : ReservedNames())
    if (name == reserved) return true;
  return false;
}

bool IsReservedEnvironmentInAnyCase(const QString& name) {
  for (const QString& reserved : ReservedNames())
    if (SameEnvironmentName(name, reserved)) return true;
  return false;
}

bool SameEnvironmentName(const QString& a, const QString& b) { return a.toLower() == b.toLower(); }

}  // namespace kestrin
