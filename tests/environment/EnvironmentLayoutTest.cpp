// The environment windows' layout rules that a new field leans on: every
// field of a grid takes its cell and headings from its table entry, whose
// check refuses a table with a bad entry, a row filled column by column
// keeps every field where it was when one more field comes at its end, and
// each row stands where its entry of the row table puts it.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "environment/EnvironmentLayout.h"
#include "environment/EnvironmentTabs.h"

namespace kestrin {
namespace {

using environmentlayout::AddGridRow;
using environmentlayout::FrameCaptions;
using environmentlayout::FrameOfRow;
using environmentlayout::FramePlace;
using environmentlayout::GridColumns;
using environmentlayout::kGridValueTop;
using environmentlayout::LabelsOf;
using environmentlayout::LayoutOfRow;
using environmentlayout::PlaceOfRow;
using environmentlayout::RowLayout;
using environmentlayout::RowShape;

constexpr GridColumns kColumns{
    .FirstLeft = 1320, .ColumnStep = 1380, .HeadingWidth = 1320, .ValueWidth = 1200};

// The environment's table with one entry changed.
constexpr auto Changed(EnvironmentField field, void (*change)(EnvironmentFieldEntry&)) {
  auto table = kEnvironmentFields;
  change(table[static_cast<std::size_t>(field)]);
  return table;
}
constexpr bool Placed(const decltype(kEnvironmentFields)& table) {
  return CellsPlaceGrids(table, IsGridRow, kGridLines);
}

// An entry made wrong in one way, which the check must refuse.
struct BadEntry {
  const char* fault;
  EnvironmentField field;
  void (*change)(EnvironmentFieldEntry&);
};
constexpr BadEntry kBadEntries[] = {
    {"a density without a cell", EnvironmentField::FishDensity,
     [](EnvironmentFieldEntry& e) { e.Cell = {}; }},
    {"a cell below the grid's four lines", EnvironmentField::FishDensity,
     [](EnvironmentFieldEntry& e) { e.Cell.Line = kGridLines; }},
    {"two densities in one cell of the confirmation", EnvironmentField::FishDensity,
     [](EnvironmentFieldEntry& e) { e.Cell.ConfirmationColumn = 1; }},
    {"two densities in one cell of the tabs", EnvironmentField::FishDensity,
     [](EnvironmentFieldEntry& e) { e.Cell.Column = 1; }},
    {"a fraction without its heading in the confirmation", EnvironmentField::FishFraction,
     [](EnvironmentFieldEntry& e) { e.Labels.Confirmation = nullptr; }},
    {"a field outside the grids with a cell", EnvironmentField::TransportVelocity3,
     [](EnvironmentFieldEntry& e) {
       e.Cell = {0, 3, 3};
     }},
};

// The environment's own table stops the build when the check refuses it
// (beside the table); here the check runs on copies of the table with one
// bad entry each, so a check that lets one through fails the test.
TEST(EnvironmentGridRow, AFieldOfAGridWithoutItsOwnCellIsRefused) {
  EXPECT_TRUE(Placed(kEnvironmentFields));
  for (const BadEntry& bad : kBadEntries) EXPECT_FALSE(Placed(Changed(bad.field, bad.change))) << bad.fault;
}

// The table stops the build when a velocity the model has is no field of
// it; here the check runs on copies that lose one each way.
TEST(EnvironmentVelocityFields, AVelocityTheModelHasAndTheRecordLacksIsRefused) {
  EXPECT_TRUE(EveryModelVelocityIsAField(kEnvironmentFields));
  const BadEntry lost[] = {
      {"the last velocity moved past the model's", EnvironmentField::TransportVelocity12,
       [](EnvironmentFieldEntry& e) { e.Slot = Velocity::Count + 1; }},
      {"a velocity in another row", EnvironmentField::TransportVelocity1,
       [](EnvironmentFieldEntry& e) { e.InRow = EnvironmentRow::ScavengingRatio; }},
  };
  for (const BadEntry& bad : lost)
    EXPECT_FALSE(EveryModelVelocityIsAField(Changed(bad.field, bad.change))) << bad.fault;
}

// The table stops the build when a field added after those every file has
// had leaves out what older records hold; here the last field of the table
// stands for one added.
TEST(EnvironmentOlderRecords, AFieldAddedWithoutWhatOlderRecordsHoldIsRefused) {
  EXPECT_TRUE(OlderRecordsNamedPast(kEnvironmentFields, kEnvironmentFieldsOfEveryFile));
  const std::size_t lastOfEveryFile = kEnvironmentFieldsOfEveryFile - 1;
  EXPECT_FALSE(OlderRecordsNamedPast(kEnvironmentFields, lastOfEveryFile));
  EXPECT_TRUE(OlderRecordsNamedPast(Changed(EnvironmentField::ScavengingRatio,
                                            [](EnvironmentFieldEntry& e) { e.Older = OlderRecords{"0"}; }),
                                    lastOfEveryFile));
}

// A density field that gives a phase's density, which the program gives
// otherwise, takes the program's figure off the Densities tab and the
// confirmation: the model runs with the field's value, so the windows show
// that and not a figure nothing uses. Here a copy of the table whose
// sediment solids' field gives the sediment's pore water instead.
TEST(EnvironmentDensities, AFieldThatGivesADensityReplacesTheProgramsFigure) {
  const auto namesShown = [](const auto& table) {
    std::vector<std::string> names;
    for (const std::size_t n : environmentlayout::ProgramDensitiesShownWith(table))
      names.push_back(environmentlayout::kProgramDensityPlaces[n].Name);
    return names;
  };
  const std::vector<std::string> all = {"airDensityLabel", "waterDensityLabel", "soilAirDensityLabel",
                                        "soilWaterDensityLabel", "sedimentWaterDensityLabel"};
  EXPECT_EQ(namesShown(kEnvironmentFields), all);
  const auto poreWater = Changed(EnvironmentField::SedimentSolidsDensity, [](EnvironmentFieldEntry& e) {
    e.Fills = InputElement<&EnvironmentInput::Density, Compartment::Sediment, Phase::Water>;
  });
  EXPECT_EQ(namesShown(poreWater), std::vector<std::string>(all.begin(), all.end() - 1));
}

// Each field of a grid has its value at its entry's cell in the window's
// columns, under its heading in that window, and no other heading.
TEST(EnvironmentGridRow, PlacesEveryFieldAtItsCellUnderItsHeading) {
  for (const EnvironmentRow row : {EnvironmentRow::VolumeFraction, EnvironmentRow::Density}) {
    for (const LabelsOf labels : {LabelsOf::Tabs, LabelsOf::Confirmation}) {
      const bool tabs = labels == LabelsOf::Tabs;
      SCOPED_TRACE(tabs ? "tabs" : "confirmation");
      QWidget frame;
      std::map<EnvironmentField, QRect> placed;
      AddGridRow(frame, row, labels, kColumns, [&](EnvironmentField field, int left, int top, int width) {
        placed[field] = {left, top, width, 1};
      });
      const std::vector<EnvironmentField> fields = FieldsOfRow(row);
      ASSERT_EQ(placed.size(), fields.size());
      const QList<QLabel*> headings = frame.findChildren<QLabel*>();
      ASSERT_EQ(headings.size(), static_cast<qsizetype>(fields.size()));
      for (std::size_t n = 0; n < fields.size(); ++n) {
        const EnvironmentFieldEntry& entry = FieldEntry(fields[n]);
        SCOPED_TRACE(entry.Column);
        const int column = tabs ? entry.Cell.Column : entry.Cell.ConfirmationColumn;
        const QRect value(kColumns.Left(column), kGridValueTop[entry.Cell.Line], kColumns.ValueWidth, 1);
        EXPECT_EQ(placed[fields[n]], value);
        EXPECT_EQ(headings[static_cast<qsizetype>(n)]->text(),
                  QString::fromLatin1(tabs ? entry.Labels.Editor : entry.Labels.Confirmation));
      }
    }
  }
}

// The transport velocities fill two columns, the first six lines deep: the
// fields after the twelfth go under the second column, and the first twelve
// keep their column and line whatever the row's length.
TEST(EnvironmentFieldRow, FieldAddedAtTheEndOfAColumnRowMovesNoOther) {
  const RowPlace place = PlaceOfRow(EnvironmentRow::TransportVelocity);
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

  const RowPlace oneColumn = PlaceOfRow(EnvironmentRow::ResidenceTime);
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(oneColumn.ColumnOf(n), 0);
    EXPECT_EQ(oneColumn.LineOf(n), n);
    EXPECT_EQ(oneColumn.LinesFor(n + 1), n + 1);
  }
}

// Every box stands on the tab of its row's entry in the row table, a row of
// labelled fields in the frame that entry names under the caption of the
// window, and the frames of a tab keep apart: a row given no place of its
// own, or another row's, fails here.
TEST(EnvironmentRowFrames, EachRowStandsInItsOwnFrameOnItsTab) {
  struct Window {
    EnvironmentTabs::Variant Variant;
    const char* FrameCaptions::*Caption;
  };
  for (const Window window :
       {Window{EnvironmentTabs::Variant::Editor, &FrameCaptions::Editor},
        Window{EnvironmentTabs::Variant::NewEnvironment, &FrameCaptions::NewEnvironment}}) {
    const EnvironmentTabs tabs(window.Variant, nullptr);
    for (const EnvironmentField field : environments::ValueFields()) {
      const EnvironmentFieldEntry& entry = FieldEntry(field);
      SCOPED_TRACE(entry.Column);
      const RowLayout layout = LayoutOfRow(entry.InRow);
      const QLineEdit* box = tabs.Edit(field);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(tabs.TabOf(box), layout.Tab);
      EXPECT_TRUE(tabs.widget(layout.Tab)->isAncestorOf(box));
      if (layout.Shape == RowShape::Frame || layout.Shape == RowShape::Grid) {
        const auto* frame = qobject_cast<const QGroupBox*>(box->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->objectName(), QString::fromLatin1(layout.FrameName));
        // A caption with the program's signs in it is written when the
        // window loads, the signs known then.
        const QString caption = QString::fromUtf8(layout.Captions.*window.Caption);
        if (!caption.contains(QLatin1Char('{'))) {
          EXPECT_EQ(frame->title(), caption);
        }
      }
    }
  }

  std::vector<EnvironmentRow> framed;
  for (const EnvironmentFieldEntry& entry : kEnvironmentFields)
    if (LayoutOfRow(entry.InRow).Shape == RowShape::Frame &&
        std::find(framed.begin(), framed.end(), entry.InRow) == framed.end())
      framed.push_back(entry.InRow);
  auto rect = [](const FramePlace& place) { return QRect(place.Left, place.Top, place.Width, place.Height); };
  for (std::size_t a = 0; a < framed.size(); ++a) {
    for (std::size_t b = a + 1; b < framed.size(); ++b) {
      if (LayoutOfRow(framed[a]).Tab != LayoutOfRow(framed[b]).Tab) continue;
      SCOPED_TRACE(std::string(LayoutOfRow(framed[a]).FrameName) + " and " +
                   LayoutOfRow(framed[b]).FrameName);
      EXPECT_FALSE(rect(FrameOfRow(framed[a])).intersects(rect(FrameOfRow(framed[b]))));
    }
  }
}

}  // namespace
}  // namespace kestrin
