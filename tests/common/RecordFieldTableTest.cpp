// The shape every field table has: the order checks the compiler runs, the
// fields of a row by slot, the widget names, and the hand-over that passes
// over a field handed to nothing.

#include "common/RecordFieldTable.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace kestrin {
namespace {

enum class Field { Alpha, Beta, Gamma, Delta };
enum class Row { First, Second };
enum class Check { Any };
struct Input {
  double Alpha = 0;
  std::array<double, 4> Values{};
};
using Entry = RecordField<Field, Row, Check, Input>;

constexpr std::array kTable = {
    Entry{Field::Alpha, "A", "alpha", Row::First, 0, {}, nullptr, Check::Any, InputElement<&Input::Alpha>},
    Entry{
        Field::Beta, "B", "value#", Row::Second, 3, {}, nullptr, Check::Any, InputElement<&Input::Values, 3>},
    Entry{Field::Gamma,
          "G",
          "value#",
          Row::Second,
          1,
          {},
          nullptr,
          Check::Any,
          InputElement<&Input::Values, 1>},
    // Stored and shown, handed to nothing.
    Entry{Field::Delta, "D", "delta", Row::First, 1, {}, nullptr, Check::Any, nullptr},
};

// A table with a text field beside a number: the text fills nothing and has
// no rule but its length.
enum class Rule { None, Positive };
using KindEntry = RecordField<Field, Row, Rule, Input>;
constexpr std::array kKindTable = {
    KindEntry{
        Field::Alpha, "A", "alpha", Row::First, 0, {}, nullptr, Rule::Positive, InputElement<&Input::Alpha>},
    KindEntry{Field::Beta,
              "CAS",
              "cas",
              Row::First,
              1,
              {},
              nullptr,
              Rule::None,
              nullptr,
              {},
              OlderRecords{""},
              FieldKind::Text,
              12},
};

TEST(RecordFieldTable, RefusesATextFieldThatFillsTheInputOrHasARule) {
  static_assert(TextsFillNothing(kKindTable));
  const auto changed = [](std::size_t n, void (*change)(KindEntry&)) {
    auto table = kKindTable;
    change(table[n]);
    return table;
  };
  EXPECT_FALSE(TextsFillNothing(changed(1, [](KindEntry& e) { e.Fills = InputElement<&Input::Values, 2>; })))
      << "a text that fills the model's input";
  EXPECT_FALSE(TextsFillNothing(changed(1, [](KindEntry& e) { e.Rule = Rule::Positive; })))
      << "a text with a number's rule";
  EXPECT_FALSE(TextsFillNothing(changed(0, [](KindEntry& e) { e.MaxLength = 4; })))
      << "a number with a length";
}

// A text field is compared letter for letter, an empty box equal only to an
// empty or absent value, and bound as it stands, an empty box as no value.
TEST(RecordFieldTable, ComparesAndBindsATextAsItStands) {
  EXPECT_FALSE(TextDiffers(QStringLiteral("71-43-2"), QStringLiteral("71-43-2")));
  EXPECT_TRUE(TextDiffers(QStringLiteral("71-43-2"), QStringLiteral("71-43-02")));
  EXPECT_TRUE(TextDiffers(QStringLiteral("71-43-2"), QStringLiteral("71-43-2 ")));
  EXPECT_TRUE(TextDiffers(QStringLiteral("50-00-0"), std::nullopt));
  EXPECT_FALSE(TextDiffers(QString(), std::nullopt));
  EXPECT_FALSE(TextDiffers(QString(), QString()));
  EXPECT_TRUE(BoundText(QString()).isNull());
  EXPECT_EQ(BoundText(QStringLiteral("007")), QVariant(QStringLiteral("007")));
}

TEST(RecordFieldTable, ChecksTheOrderOfTheEntriesAndTheirSlots) {
  static_assert(InFieldOrder(kTable) && SlotsDistinct(kTable));
  constexpr std::array swapped = {kTable[1], kTable[0], kTable[2], kTable[3]};
  static_assert(!InFieldOrder(swapped), "an entry out of place reads another field's column");
  constexpr std::array twice = {kTable[0], kTable[1], kTable[1], kTable[3]};
  static_assert(!InFieldOrder(twice));
  Entry clash = kTable[2];
  clash.Slot = 3;
  const std::array shared = {kTable[0], kTable[1], clash, kTable[3]};
  EXPECT_FALSE(SlotsDistinct(shared));
}

TEST(RecordFieldTable, GivesARowByItsSlotsAndNamesEachWidget) {
  EXPECT_EQ(FieldsOfRowIn(kTable, Row::Second), (std::vector<Field>{Field::Gamma, Field::Beta}));
  EXPECT_EQ(FieldsOfRowIn(kTable, Row::First), (std::vector<Field>{Field::Alpha, Field::Delta}));
  EXPECT_EQ(WidgetName(kTable[1], "Edit"), QStringLiteral("valueEdit3"));
  EXPECT_EQ(WidgetName(kTable[0], "Label"), QStringLiteral("alphaLabel"));
  EXPECT_EQ(LabelText("Melting Point  ({deg}C), g/m{cubed}", "\u00B0", "\u00B3"),
            QStringLiteral("Melting Point  (\u00B0C), g/m\u00B3"));
}

TEST(RecordFieldTable, FillsEveryMemberOfTheInputAndPassesOverAFieldHandedToNothing) {
  Input input;
  int asked = 0;
  FillInput(kTable, input, [&](const Entry& entry) -> std::optional<double> {
    ++asked;
    if (entry.Id == Field::Gamma) return std::nullopt;  // a field the record does not use
    return static_cast<double>(entry.Slot + 10);
  });
  EXPECT_EQ(asked, 3) << "Delta fills nothing and is not read";
  EXPECT_EQ(input.Alpha, 10);
  EXPECT_EQ(input.Values[3], 13);
  EXPECT_EQ(input.Values[1], 0);
}

// A growing member takes whatever slot a field gives it, and a table of
// optional values marks the elements given and no other.
TEST(RecordFieldTable, FillsAGrowingMemberAndATableOfGivenValues) {
  struct Given {
    std::vector<double> Rates;
    std::array<std::array<std::optional<double>, 3>, 3> ByPlace{};
  } given;
  InputElement<&Given::Rates, 13>(given) = 4.5;
  InputElement<&Given::Rates, 2>(given) = 1.5;
  EXPECT_EQ(given.Rates, (std::vector<double>{0, 0, 1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4.5}));
  InputElement<&Given::ByPlace, 2, 1>(given) = 7;
  EXPECT_EQ(given.ByPlace[2][1], 7.0);
  EXPECT_FALSE(given.ByPlace[1][2].has_value());
  EXPECT_FALSE(given.ByPlace[2][2].has_value());
  InputElement<&Given::ByPlace, 2, 1>(given) += 1;
  EXPECT_EQ(given.ByPlace[2][1], 8.0) << "a value given is kept, not cleared";
}

}  // namespace
}  // namespace kestrin
