/*
 * Converts a chemical between its stored record, the text draft the windows edit, the values a
 * write binds and the model's input, and declares the table's columns. Reading runs from the
 * record through StoredValueText into DraftOf; writing and computing run from the draft through
 * CheckedNumber into BoundValues and InputOf. HoldsShownValues compares a record with a draft and
 * changes neither. UsedBy leaves out the fields of other types in comparing, writing and
 * computing, while DraftOf reads them all.
 */
#include "chemical/ChemicalRecord.h"

#include <algorithm>
#include <cstdio>

#include "model/NumberText.h"

namespace kestrin::chemicals {

QList<TableColumn> Columns() {
  QList<TableColumn> columns = {{kNameField, ColumnType::Text, {}, true},
                                {kTypeField, ColumnType::Integer, {}, true}};
  for (const ChemicalFieldEntry& entry : kChemicalFields) {
    // What older records hold: none where they leave the field empty; else
    // in a number's column the number of the table's text (a text that is
    // none is a fault of the table, which its test finds), in a text's the
    // text.
    const bool olderHoldValue = entry.Older.Named() && !entry.Older.EmptyAccepted();
    // The list starts with the name and the type, and each entry appends one column, so the size
    // less 2 is the entry's index: 0 for the first entry, when the size is 2. An entry that
    // appended nothing would shift the index of those after it.
    const bool inEveryFile = static_cast<std::size_t>(columns.size() - 2) < kChemicalFieldsOfEveryFile;
    switch (entry.Kind) {
      case FieldKind::Number:
        columns.append({QLatin1String(entry.Column), ColumnType::Real,
                        olderHoldValue ? QVariant(DecimalNumber(entry.Older.Text).value()) : QVariant(),
                        inEveryFile});
        break;
      case FieldKind::Text:
        columns.append({QLatin1String(entry.Column), ColumnType::Text,
                        olderHoldValue ? QVariant(QString::fromUtf8(entry.Older.Text)) : QVariant(),
                        inEveryFile});
        break;
    }
  }
  return columns;
}

QString TypeCaption(ChemicalType type) {
  return type == ChemicalType::None ? QString() : QString::number(static_cast<int>(type));
}

std::optional<QString> StoredValueText(const std::optional<QVariant>& value) {
  if (!value || value->isNull()) return std::nullopt;
  switch (value->typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
      const double number = value->toDouble();
      // 15 digits as every plain double text; the rare value that needs more
      // to read back unchanged gets 17, so an unedited record stays unchanged.
      std::string text = PlainDouble(number);
      // The sum 0.1 + 0.2, for example, is stored as 0.30000000000000004; 15 digits give 0.3,
      // which reads back as another number, so the 17-digit form is used.
      if (LeadingNumberOrZero(text) != number) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17G", number);
        text = buffer;
      }
      return QString::fromStdString(text);
    }
    default:
      return value->toString();
  }
}

std::optional<double> StoredValueNumber(const std::optional<QVariant>& value) {
  if (!value || value->isNull()) return std::nullopt;
  if (value->typeId() == QMetaType::QString) return LeadingNumberOrZero(value->toString().toStdString());
  return value->toDouble();
}

std::optional<QString> NameOf(const StoredRecord& record) {
  const auto name = record.Field(kNameField);
  if (!name || name->isNull()) return std::nullopt;
  return name->toString();
}

ChemicalType TypeOf(const StoredRecord& record) {
  // Going through the text lets an integer 2, a double 2.0 and a text "2" all match the caption
  // "2", while 2.5 or an empty field falls through to None.
  const QString text = StoredValueText(record.Field(kTypeField)).value_or(QString());
  for (int n = 1; n <= kChemicalTypeCount; ++n) {
    const auto type = static_cast<ChemicalType>(n);
    if (text == TypeCaption(type)) return type;
  }
  return ChemicalType::None;
}

ChemicalDraft DraftOf(const StoredRecord& record) {
  ChemicalDraft draft;
  draft.Name = NameOf(record).value_or(QString());
  draft.Type = TypeOf(record);
  for (const ChemicalFieldEntry& column : kChemicalFields)
    draft.Text(column.Id) = StoredValueText(record.Field(QLatin1String(column.Column))).value_or(QString());
  return draft;
}

bool HoldsShownValues(const StoredRecord& stored, const ChemicalDraft& draft) {
  const std::optional<double> storedType = StoredValueNumber(stored.Field(kTypeField));
  // A stored type without a value is nullopt, which is unequal to any number, so such a record
  // never matches.
  if (draft.Type == ChemicalType::None || storedType != static_cast<double>(draft.Type)) return false;
  // The lambda answers true for a field that differs, so the first difference settles the result.
  return std::none_of(kChemicalFields.begin(), kChemicalFields.end(), [&](const ChemicalFieldEntry& column) {
    if (!UsedBy(column, draft.Type)) return false;
    const QString& text = draft.Text(column.Id);
    const std::optional<QVariant> storedValue = stored.Field(QLatin1String(column.Column));
    switch (column.Kind) {
      case FieldKind::Number:
        break;
      case FieldKind::Text:
        return TextDiffers(text, StoredValueText(storedValue));
    }
    const std::optional<double> value = StoredValueNumber(storedValue);
    if (!value) return !text.isEmpty();
    // The exact comparison works because StoredValueText writes a text that reads back to the same
    // double; a box retyped from 25 to 25.0 still counts as unchanged.
    const std::optional<double> shown = LeadingNumber(text.toStdString());
    return !shown || *shown != *value;
  });
}

QList<FieldValue> BoundValues(const ChemicalDraft& draft) {
  QList<FieldValue> fields = {{kNameField, draft.Name},
                              {kTypeField, static_cast<qlonglong>(static_cast<int>(draft.Type))}};
  for (const ChemicalFieldEntry& column : kChemicalFields) {
    // A field of another type is left out of the list altogether, unlike a used field without a
    // number, which is bound as null.
    if (!UsedBy(column, draft.Type)) continue;
    const QString& text = draft.Text(column.Id);
    switch (column.Kind) {
      case FieldKind::Number: {
        // A text no check passes (an empty box among them) is no value: the
        // record is written without one, never with a number the text lacks.
        const std::optional<double> number = CheckedNumber(text.toStdString());
        fields.append({QLatin1String(column.Column), number ? QVariant(*number) : QVariant()});
        break;
      }
      case FieldKind::Text:
        fields.append({QLatin1String(column.Column), BoundText(text)});
        break;
    }
  }
  return fields;
}

std::optional<ChemicalInput> InputOf(const ChemicalDraft& draft) {
  ChemicalInput input;
  input.Name = draft.Name.toStdString();
  input.ChemType = static_cast<int>(draft.Type);
  // The callback returns nullopt both for a field the type does not use and for a text
  // CheckedNumber refuses. Only the second clears this flag, and once cleared it stays so; then
  // the partly filled input is dropped.
  bool everyNumberGiven = true;
  FillInput(kChemicalFields, input, [&](const ChemicalFieldEntry& entry) -> std::optional<double> {
    if (!UsedBy(entry, draft.Type)) return std::nullopt;
    const std::optional<double> number = CheckedNumber(draft.Text(entry.Id).toStdString());
    everyNumberGiven = everyNumberGiven && number.has_value();
    return number;
  });
  if (!everyNumberGiven) return std::nullopt;
  return input;
}

}  // namespace kestrin::chemicals
