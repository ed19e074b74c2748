// The environment windows' layout rules that a new field leans on: every
// field of a grid takes its cell and headings from its table entry, which
// the compiler checks, and a row filled column by column keeps every field
// where it was when one more field comes at its end.

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "environment/EnvironmentLayout.h"

namespace kestrin {
namespace {

using environmentlayout::AddGridRow;
using environmentlayout::FieldRowPlace;
using environmentlayout::GridPlace;
using environmentlayout::kGridValueTop;
using environmentlayout::LabelsOf;
using environmentlayout::PlaceOfRow;

constexpr GridPlace kPlace{.FirstLeft = 1320, .ColumnStep = 1380, .HeadingWidth = 1320};

// The environment's table with one entry changed.
constexpr auto Changed(EnvironmentField field, void (*change)(EnvironmentFieldEntry&)) {
  auto table = kEnvironmentFields;
  change(table[static_cast<std::size_t>(field)]);
  return table;
}
constexpr bool Placed(const decltype(kEnvironmentFields)& table) {
  return CellsPlaceGrids(table, IsGridRow, kGridLines);
}

TEST(EnvironmentGridRow, AFieldOfAGridWithoutItsOwnCellDoesNotCompile) {
  static_assert(Placed(kEnvironmentFields));
  static_assert(
      !Placed(Changed(EnvironmentField::FishDensity, [](EnvironmentFieldEntry& e) { e.Cell = {}; })),
      "a density without a cell");
  static_assert(!Placed(Changed(EnvironmentField::FishDensity,
                                [](EnvironmentFieldEntry& e) { e.Cell.Line = kGridLines; })),
                "a cell below the grid's four lines");
  static_assert(!Placed(Changed(EnvironmentField::FishDensity,
                                [](EnvironmentFieldEntry& e) { e.Cell.ConfirmationColumn = 1; })),
                "two densities in one cell of the confirmation");
  static_assert(
      !Placed(Changed(EnvironmentField::FishDensity, [](EnvironmentFieldEntry& e) { e.Cell.Column = 1; })),
      "two densities in one cell of the tabs");
  static_assert(!Placed(Changed(EnvironmentField::FishFraction,
                                [](EnvironmentFieldEntry& e) { e.Labels.Confirmation = nullptr; })),
                "a fraction without its heading in the confirmation");
  static_assert(!Placed(Changed(EnvironmentField::TransportVelocity3,
                                [](EnvironmentFieldEntry& e) {
                                  e.Cell = {0, 3, 3};
                                })),
                "a field outside the grids with a cell");
}

// Each density's value and heading stand at its entry's cell, in each
// window's columns with that window's heading.
TEST(EnvironmentGridRow, PlacesEveryFieldAtItsCellWithItsHeading) {
  for (const LabelsOf labels : {LabelsOf::Tabs, LabelsOf::Confirmation}) {
    SCOPED_TRACE(labels == LabelsOf::Tabs ? "tabs" : "confirmation");
    QWidget frame;
    std::map<EnvironmentField, std::pair<int, int>> placed;
    AddGridRow(frame, EnvironmentRow::Density, labels, kPlace,
               [&](EnvironmentField field, int left, int top) {
                 placed[field] = {left, top};
               });
    ASSERT_EQ(placed.size(), FieldsOfRow(EnvironmentRow::Density).size());
    const bool tabs = labels == LabelsOf::Tabs;
    EXPECT_EQ(placed[EnvironmentField::AerosolDensity],
              std::make_pair(kPlace.Left(tabs ? 1 : 0), kGridValueTop[0]));
    EXPECT_EQ(placed[EnvironmentField::SoilSolidsDensity],
              std::make_pair(kPlace.Left(tabs ? 2 : 1), kGridValueTop[2]));
    QStringList headings;
    for (const QLabel* heading : frame.findChildren<QLabel*>()) headings << heading->text();
    EXPECT_EQ(headings,
              (QStringList{"Aerosol", tabs ? "Susp. Particles" : "Susp. Part.", "Fish", "Solid", "Solid"}));
  }
}

// The transport velocities fill two columns, the first six lines deep: the
// fields after the twelfth go under the second column, and the first twelve
// keep their column and line whatever the row's length.
TEST(EnvironmentFieldRow, FieldAddedAtTheEndOfAColumnRowMovesNoOther) {
  const FieldRowPlace place = PlaceOfRow(EnvironmentRow::TransportVelocity);
  for (int n = 0; n < 12; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(place.ColumnOf(n), n / 6);
    EXPECT_EQ(place.LineOf(n), n % 6);
  }
  EXPECT_EQ(place.LinesFor(12), 6);
  for (int n = 12; n < 15; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(place.ColumnOf(n), 1);
    EXPECT_EQ(place.LineOf(n), n - 6);
    EXPECT_EQ(place.LinesFor(n + 1), n - 5);
  }

  const FieldRowPlace oneColumn = PlaceOfRow(EnvironmentRow::ResidenceTime);
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(oneColumn.ColumnOf(n), 0);
    EXPECT_EQ(oneColumn.LineOf(n), n);
    EXPECT_EQ(oneColumn.LinesFor(n + 1), n + 1);
  }
}

}  // namespace
}  // namespace kestrin
