// The environment windows' layout rules that a new field leans on: a grid
// row's field without a cell stops the program rather than reading past the
// cells, and a row filled column by column keeps every field where it was
// when one more field comes at its end.

#include <gtest/gtest.h>

#include <QWidget>

#include <string>

#include "environment/EnvironmentLayout.h"

namespace kestrin {
namespace {

using environmentlayout::AddGridRow;
using environmentlayout::CellsPlaceRow;
using environmentlayout::FieldRowPlace;
using environmentlayout::GridCells;
using environmentlayout::GridPlace;
using environmentlayout::PlaceOfRow;

constexpr GridPlace kPlace{.FirstLeft = 1320, .ColumnStep = 1380, .HeadingWidth = 1320};
constexpr int kDensities = RowLengthIn(kEnvironmentFields, EnvironmentRow::Density);

// N cells by slot, the first `placed` of them with a heading, one to a
// column of the four lines.
template <std::size_t N>
constexpr GridCells<N> CellsUpTo(int placed) {
  GridCells<N> cells{};
  for (int slot = 1; slot <= placed; ++slot) cells[slot] = {(slot - 1) % 4, (slot - 1) / 4, "Density"};
  return cells;
}

// The densities with a cell each; with the array one short of the last
// slot; and with the last slot's cell there but without its heading.
constexpr auto kFullCells = CellsUpTo<kDensities + 1>(kDensities);
constexpr auto kShortCells = CellsUpTo<kDensities>(kDensities - 1);
constexpr auto kHeadlessCells = CellsUpTo<kDensities + 1>(kDensities - 1);

TEST(EnvironmentGridRow, FieldWithoutCellDoesNotCompileAndStopsTheProgram) {
  static_assert(CellsPlaceRow(kFullCells, EnvironmentRow::Density));
  static_assert(!CellsPlaceRow(kShortCells, EnvironmentRow::Density));
  static_assert(!CellsPlaceRow(kHeadlessCells, EnvironmentRow::Density));
  constexpr auto kBelowTheGrid = [] {
    auto cells = kFullCells;
    cells[1].Line = 4;
    return cells;
  }();
  static_assert(!CellsPlaceRow(kBelowTheGrid, EnvironmentRow::Density),
                "a cell below the grid's four lines places nothing");

  QWidget frame;
  int added = 0;
  AddGridRow(frame, EnvironmentRow::Density, kPlace, kFullCells,
             [&](EnvironmentField, int, int) { ++added; });
  EXPECT_EQ(added, kDensities);

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto noValue = [](EnvironmentField, int, int) {};
  const std::string lastSlot = "No field at slot " + std::to_string(kDensities);
  EXPECT_DEATH(AddGridRow(frame, EnvironmentRow::Density, kPlace, kShortCells, noValue), lastSlot);
  EXPECT_DEATH(AddGridRow(frame, EnvironmentRow::Density, kPlace, kHeadlessCells, noValue), lastSlot);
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
