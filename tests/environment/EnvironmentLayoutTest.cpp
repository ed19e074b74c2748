// The environment windows' layout rules that a new field leans on: a grid
// row's field without a cell stops the program rather than reading past the
// cells, and a row filled column by column keeps every field where it was
// when one more field comes at its end.

#include <gtest/gtest.h>

#include <QWidget>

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

// The densities 1..5 with the last one's cell left out, and with it.
constexpr GridCells<5> kShortCells = {
    {{}, {0, 1, "Aerosol"}, {1, 1, "Particles"}, {1, 2, "Fish"}, {2, 2, "Solid"}}};
constexpr GridCells<6> kHeadlessCells = {
    {{}, {0, 1, "Aerosol"}, {1, 1, "Particles"}, {1, 2, "Fish"}, {2, 2, "Solid"}, {3, 1, nullptr}}};
constexpr GridCells<6> kFullCells = {
    {{}, {0, 1, "Aerosol"}, {1, 1, "Particles"}, {1, 2, "Fish"}, {2, 2, "Solid"}, {3, 1, "Solid"}}};

TEST(EnvironmentGridRow, FieldWithoutCellDoesNotCompileAndStopsTheProgram) {
  static_assert(CellsPlaceRow(kFullCells, EnvironmentRow::Density));
  static_assert(!CellsPlaceRow(kShortCells, EnvironmentRow::Density));
  static_assert(!CellsPlaceRow(kHeadlessCells, EnvironmentRow::Density));
  static_assert(
      !CellsPlaceRow(GridCells<6>{{{}, {0, 1, "A"}, {1, 1, "B"}, {1, 2, "C"}, {2, 2, "D"}, {4, 1, "E"}}},
                     EnvironmentRow::Density),
      "a cell below the grid's four lines places nothing");

  QWidget frame;
  int added = 0;
  AddGridRow(frame, EnvironmentRow::Density, kPlace, kFullCells,
             [&](EnvironmentField, int, int) { ++added; });
  EXPECT_EQ(added, 5);

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto noValue = [](EnvironmentField, int, int) {};
  EXPECT_DEATH(AddGridRow(frame, EnvironmentRow::Density, kPlace, kShortCells, noValue),
               "No field at slot 5");
  EXPECT_DEATH(AddGridRow(frame, EnvironmentRow::Density, kPlace, kHeadlessCells, noValue),
               "No field at slot 5");
}

// The transport velocities fill two columns of six; a thirteenth goes under
// the second column and the first twelve keep their column and line.
TEST(EnvironmentFieldRow, FieldAddedAtTheEndOfAColumnRowMovesNoOther) {
  const FieldRowPlace place = PlaceOfRow(EnvironmentRow::TransportVelocity);
  ASSERT_EQ(RowLengthIn(kEnvironmentFields, EnvironmentRow::TransportVelocity), 12);
  for (int n = 0; n < 12; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(place.ColumnOf(n), n / 6);
    EXPECT_EQ(place.LineOf(n), n % 6);
  }
  EXPECT_EQ(place.LinesFor(12), 6);
  EXPECT_EQ(place.ColumnOf(12), 1);
  EXPECT_EQ(place.LineOf(12), 6);
  EXPECT_EQ(place.LinesFor(13), 7);

  const FieldRowPlace oneColumn = PlaceOfRow(EnvironmentRow::ResidenceTime);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(oneColumn.ColumnOf(n), 0);
    EXPECT_EQ(oneColumn.LineOf(n), n);
  }
  EXPECT_EQ(oneColumn.LinesFor(4), 4);
}

}  // namespace
}  // namespace kestrin
