// What a chemical's draft hands the model and binds for a write, for a text
// the checks refuse in one of its fields: no number stands in for it, the
// model is handed nothing and the write binds no value.

#include <gtest/gtest.h>

#include "chemical/ChemicalRecord.h"

namespace kestrin {
namespace {

// A type-1 draft with a number in every field.
ChemicalDraft TypeOneDraft() {
  ChemicalDraft draft;
  draft.Name = QStringLiteral("Benzene");
  draft.Type = ChemicalType::One;
  for (QString& text : draft.Texts) text = QStringLiteral("2.5");
  return draft;
}

QVariant BoundValueOf(const QList<FieldValue>& values, const char* column) {
  for (const FieldValue& value : values)
    if (value.Name == QLatin1String(column)) return value.Value;
  ADD_FAILURE() << "no bound value for " << column;
  return {};
}

TEST(ChemicalHandOver, EveryFieldTheTypeUsesIsHandedOverAsTheChecksReadIt) {
  ChemicalDraft draft = TypeOneDraft();
  draft.Text(ChemicalField::MolarMass) = QStringLiteral(" 78.11 ");
  // A field of another type is not the type's to hand over, whatever it holds.
  draft.Text(ChemicalField::AirWater) = QString();
  const std::optional<ChemicalInput> input = chemicals::InputOf(draft);
  ASSERT_TRUE(input.has_value());
  EXPECT_EQ(input->MW, 78.11);
  EXPECT_EQ(BoundValueOf(chemicals::BoundValues(draft), "MW"), QVariant(78.11));
}

TEST(ChemicalHandOver, ATextTheChecksRefuseIsNoNumber) {
  for (const char* text : {"", "   ", "abc", "12abc", "1e999"}) {
    SCOPED_TRACE(text);
    ChemicalDraft draft = TypeOneDraft();
    draft.Text(ChemicalField::MolarMass) = QString::fromLatin1(text);
    EXPECT_FALSE(chemicals::InputOf(draft).has_value());
    const QVariant bound = BoundValueOf(chemicals::BoundValues(draft), "MW");
    EXPECT_TRUE(bound.isNull()) << bound.toString().toStdString();
  }
}

}  // namespace
}  // namespace kestrin
