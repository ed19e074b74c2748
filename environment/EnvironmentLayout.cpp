/*
 * Works out where the boxes of the environment windows stand, in twips, and adds their labels and
 * frames, while the value widgets come from a callback that each window passes in. LayoutOfRow
 * holds the fixed figures of a row; PlaceOfRow and FrameOfRow turn them into positions, measuring
 * a row that stands below another from that row's computed bottom. AddFieldRowsOfTab draws the
 * framed rows and those on the page from these results, and the grid functions draw the other tabs
 * from columns and lines. No state is kept between calls, so the tabs and the confirmation get the
 * same geometry from the same tables.
 */
#include "environment/EnvironmentLayout.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace kestrin::environmentlayout {

namespace {

// The lines of a row of labelled fields in its frame, and of the scavenging
// ratio from its top on its page.
constexpr LineTops kFieldLines = EvenTops(420, 420);
// Between the frames stacked at the left of the page.
constexpr int kGapBetweenFrames = 120;
// Between the velocities' frame and the scavenging ratio below it.
constexpr int kGapAboveScavengingRatio = 240;
// A grid heading stands this far left of its value, being wider.
constexpr int kHeadingLeftOfValue = 60;
// From one compartment's line of the area and depth grid to the next, and
// from the headings to the first.
constexpr int kAreaDepthLineStep = 480;
constexpr int kAreaDepthHeadingAbove = 360;

const char* LabelIn(const FieldLabels& texts, LabelsOf labels) {
  return labels == LabelsOf::Tabs ? texts.Editor : texts.Confirmation;
}

}  // namespace

// Fields left out of an entry keep their defaults. Place and At matter for the Frame and OnPage
// shapes; the name, area, depth and grid rows leave them at zero because other code positions
// those.
RowLayout LayoutOfRow(EnvironmentRow row) {
  switch (row) {
    case EnvironmentRow::Name:
      return {.Tab = kTabDimensions, .Shape = RowShape::Name};
    case EnvironmentRow::Area:
      return {.Tab = kTabDimensions, .Shape = RowShape::AreaDepth, .Placeholder = "99"};
    case EnvironmentRow::Depth:
      return {.Tab = kTabDimensions, .Shape = RowShape::AreaDepth, .Placeholder = "d99"};
    case EnvironmentRow::VolumeFraction:
      // The three captions are for the editor, the New Environment dialog and the confirmation, in
      // that order. They differ in the trailing space, so Alike, which repeats one text, would
      // change two or one of them.
      return {.Tab = kTabDimensions,
              .Shape = RowShape::Grid,
              .Placeholder = "vf99",
              .FrameName = "volumeFractionsGroup",
              .Captions = {"Volume Fractions", "Volume Fractions ", "Volume Fractions "}};
    // The caption holds the {cubed} mark, so it has to pass through FrameCaption before it is
    // shown.
    case EnvironmentRow::Density:
      return {.Tab = kTabDensities,
              .Shape = RowShape::Grid,
              .Placeholder = "den99",
              .FrameName = "densitiesGroup",
              .Captions = FrameCaptions::Alike("Densities for subcompartments (kg/m{cubed})")};
    case EnvironmentRow::OrganicCarbon:
      return {
          .Tab = kTabOrganicCarbon,
          .Shape = RowShape::Frame,
          .Placeholder = "org99",
          .FrameName = "organicCarbonGroup",
          .Captions = {"Organic Carbon Mass Fraction (g/g)", "Organic Carbon (g/g)", "Organic Carbon (g/g)"},
          .Place = {.Tops = kFieldLines,
                    .BottomMargin = 255,
                    .LabelLeft = 240,
                    .LabelWidth = 1920,
                    .ValueLeft = 2280,
                    .ValueWidth = 1320},
          .At = {.Left = 120, .Top = 120, .Width = 4080}};
    // No Top is given because TopOfRow ignores it once Below is set. The frame starts 120 under
    // the organic carbon frame and moves down by itself when that one gains a line.
    case EnvironmentRow::Lipid:
      return {
          .Tab = kTabOrganicCarbon,
          .Shape = RowShape::Frame,
          .Placeholder = "L99",
          .FrameName = "lipidGroup",
          .Captions = {"Lipid Mass Fraction (g/g)", "Lipid (g/g)", "Lipid (g/g)"},
          .Place = {.Tops = kFieldLines,
                    .BottomMargin = 135,
                    .LabelLeft = 240,
                    .LabelWidth = 1920,
                    .ValueLeft = 2280,
                    .ValueWidth = 1320},
          .At = {
              .Left = 120, .Width = 4080, .Below = EnvironmentRow::OrganicCarbon, .Gap = kGapBetweenFrames}};
    // Stands to the right of the organic carbon and lipid frames, which end at 120 + 4080 = 4200.
    // Its right edge is 4380 + 4140 = 8520, the same as that of the velocities', fraction and
    // density frames, so a change of Left needs the opposite change of Width.
    case EnvironmentRow::ResidenceTime:
      return {.Tab = kTabOrganicCarbon,
              .Shape = RowShape::Frame,
              .Placeholder = "R99",
              .FrameName = "residenceTimesGroup",
              .Captions = FrameCaptions::Alike("Advective Flow Residence Times (h)"),
              .Place = {.Tops = kFieldLines,
                        .BottomMargin = 255,
                        .LabelLeft = 240,
                        .LabelWidth = 1920,
                        .ValueLeft = 2340,
                        .ValueWidth = 1320},
              .At = {.Left = 4380, .Top = 120, .Width = 4140}};
    // ColumnStep shifts label and value together: in the second column the label stands at 240 +
    // 4020 = 4260 and the value at 2880 + 4020 = 6900. The first column's values end at 2880 +
    // 1200 = 4080, short of those labels, and the second's at 8100, inside the width of 8400.
    case EnvironmentRow::TransportVelocity:
      return {.Tab = kTabTransportVelocities,
              .Shape = RowShape::Frame,
              .Placeholder = "TV999",
              .FrameName = "transportVelocitiesGroup",
              .Captions = FrameCaptions::Alike("Transport Velocities (m/h)"),
              .Place = {.Tops = kFieldLines,
                        .BottomMargin = 195,
                        .LabelLeft = 240,
                        .LabelWidth = 2580,
                        .ValueLeft = 2880,
                        .ValueWidth = 1200,
                        .Columns = 2,
                        .ColumnLines = 6,
                        .ColumnStep = 4020},
              .At = {.Left = 120, .Top = 120, .Width = 8400}};
    // The lefts count from the page, not from a frame, so they include the velocities' frame's own
    // left of 120: 360 is 120 + 240 and 3000 is 120 + 2880. That keeps this line in step with the
    // first column above it; move one and the other must follow.
    case EnvironmentRow::ScavengingRatio:
      // On the page under the velocities' frame: its tops count from there.
      return {.Tab = kTabTransportVelocities,
              .Shape = RowShape::OnPage,
              .Placeholder = "lblScavenging",
              .Place = {.Tops = EvenTops(0, kFieldLines.Step),
                        .LabelLeft = 360,
                        .LabelWidth = 2580,
                        .ValueLeft = 3000,
                        .ValueWidth = 1200},
              .At = {.Below = EnvironmentRow::TransportVelocity, .Gap = kGapAboveScavengingRatio}};
  }
  // Each case returns, so this is reached only by a value that is none of the enumerators, such as
  // a bad cast.
  StopAtValueOfNoCase("EnvironmentRow", static_cast<int>(row));
}

namespace {

// The top of a row's frame, or of the first line of a row on its page.
int TopOfRow(const FrameAnchor& at) { return at.Below ? FrameOfRow(*at.Below).Bottom() + at.Gap : at.Top; }

}  // namespace

// A framed row keeps its tops relative to its frame, which will be the parent of its widgets. A
// row on the page has the page as parent, so its tops are shifted: with the frame above ending at
// 3200 and a gap of 240, First goes from 0 to 3440. Step is a distance between lines and stays as
// it is.
RowPlace PlaceOfRow(EnvironmentRow row) {
  const RowLayout layout = LayoutOfRow(row);
  RowPlace place = layout.Place;
  if (layout.Shape == RowShape::OnPage) {
    const int top = TopOfRow(layout.At);
    place.Tops.First += top;
    place.Tops.Second += top;
  }
  return place;
}

// The height follows from the number of fields the table gives the row, so a new field deepens the
// frame without a change here. Finding the top calls this function again for the row named in
// Below; the chain of Below must therefore end at a row with a Top of its own, as a circle would
// recurse without end.
FramePlace FrameOfRow(EnvironmentRow row) {
  const RowLayout layout = LayoutOfRow(row);
  const RowPlace place = PlaceOfRow(row);
  const int height = GroupHeight(place, place.LinesFor(RowLengthIn(kEnvironmentFields, row)), kBoxHeight);
  return {layout.At.Left, TopOfRow(layout.At), layout.At.Width, height};
}

// A row exists on a tab only through its fields: one without an entry in the field table is left
// out, and a tab without rows gives an empty list.
std::vector<EnvironmentRow> RowsOfTab(int tab) {
  std::vector<EnvironmentRow> rows;
  // Several fields share a row, so the search keeps a row from being listed, and later drawn, once
  // per field.
  for (const EnvironmentFieldEntry& entry : kEnvironmentFields)
    if (LayoutOfRow(entry.InRow).Tab == tab && std::find(rows.begin(), rows.end(), entry.InRow) == rows.end())
      rows.push_back(entry.InRow);
  // Sorting by enumerator makes the result independent of the order of the field table.
  std::sort(rows.begin(), rows.end());
  return rows;
}

namespace {

// Adds the row's fields to the frame at the row's place, each its label of
// the field table and the value widget that addValue(field, left, top,
// width) adds.
void AddFieldRow(QWidget& frame, EnvironmentRow row, LabelsOf labels,
                 const std::function<void(EnvironmentField field, int left, int top, int width)>& addValue) {
  const RowPlace place = PlaceOfRow(row);
  const std::vector<EnvironmentField> fields = FieldsOfRow(row);
  for (std::size_t n = 0; n < fields.size(); ++n) {
    // Labels and values take their line and column from the field's position in the row, not from
    // its slot number.
    const int top = place.Tops.Of(place.LineOf(static_cast<int>(n)));
    const int offset = place.ColumnOf(static_cast<int>(n)) * place.ColumnStep;
    AddLabel(frame, QString(), QString::fromUtf8(LabelIn(FieldEntry(fields[n]).Labels, labels)),
             place.LabelLeft + offset, top + kLabelBelowBoxTop, place.LabelWidth);
    addValue(fields[n], place.ValueLeft + offset, top, place.ValueWidth);
  }
}

}  // namespace

// The member pointer picks the window's wording, for example &FrameCaptions::Confirmation.
QString FrameCaption(EnvironmentRow row, const char* FrameCaptions::*window, const ProgTexts& texts) {
  return LabelText(LayoutOfRow(row).Captions.*window, texts.DegreeSign, texts.SuperscriptThree);
}

// For the Dimensions and Densities tabs this adds nothing, since their rows are all of the shapes
// skipped below.
void AddFieldRowsOfTab(QWidget& page, int tab, LabelsOf labels, const char* FrameCaptions::*caption,
                       const std::function<void(QWidget& parent, EnvironmentField field, int left, int top,
                                                int width)>& addValue) {
  for (const EnvironmentRow row : RowsOfTab(tab)) {
    const RowLayout layout = LayoutOfRow(row);
    // The widget that carries the row is also handed to addValue, because the positions count from
    // that widget; a value box given another parent would stand away from its label.
    auto addTo = [&](QWidget& parent) {
      AddFieldRow(parent, row, labels, [&](EnvironmentField field, int left, int top, int width) {
        addValue(parent, field, left, top, width);
      });
    };
    switch (layout.Shape) {
      case RowShape::Name:
      case RowShape::AreaDepth:
      case RowShape::Grid:
        // Drawn by their tab's own code.
        break;
      case RowShape::Frame: {
        // The caption goes in as the row table has it, without FrameCaption's replacement of
        // signs. The framed rows' captions hold no {cubed}; one that did would need that step.
        addTo(*AddFrameAt(page, layout.FrameName, QString::fromUtf8(layout.Captions.*caption),
                          FrameOfRow(row)));
        break;
      }
      case RowShape::OnPage:
        addTo(page);
        break;
    }
  }
}

void AddGridLineNames(QWidget& frame, const std::array<const char*, kGridLines>& names, int width) {
  for (int line = 0; line < kGridLines; ++line)
    AddLabel(frame, QString(), QString::fromLatin1(names[line]), 120, kGridValueTop[line] + kLabelBelowBoxTop,
             width);
}

QGroupBox* AddFrameAt(QWidget& page, const char* name, const QString& caption, const FramePlace& place) {
  return AddFrame(page, QString::fromLatin1(name), caption, place.Left, place.Top, place.Width, place.Height);
}

// The soil water density, cell {2, 1, 2}, has its value in the tabs at 1320 + 1380 = 2700, top
// 1980, and its heading at 2640, top 1740. In the confirmation column 2 puts the value at 4080. A
// heading is centred over its value only while HeadingWidth is ValueWidth + 120. A confirmation
// column of -1 would land left of the frame, so callers must leave such cells out.
TwipsPoint AddGridHeading(QWidget& frame, const GridColumns& columns, const GridCell& cell, LabelsOf labels,
                          const char* heading) {
  const TwipsPoint value{columns.Left(ColumnIn(cell, labels)), kGridValueTop[cell.Line]};
  // The heading is read as Latin-1, so grid labels of the field table must be plain ASCII, while
  // AddFieldRow reads its labels as UTF-8.
  AddLabel(frame, QString(), QString::fromLatin1(heading), value.Left - kHeadingLeftOfValue,
           value.Top - kGridHeadingAbove, columns.HeadingWidth, {.Alignment = kCentred});
  return value;
}

void AddGridRow(QWidget& frame, EnvironmentRow row, LabelsOf labels, const GridColumns& columns,
                const std::function<void(EnvironmentField field, int left, int top, int width)>& addValue) {
  for (const EnvironmentField field : FieldsOfRow(row)) {
    const EnvironmentFieldEntry& entry = FieldEntry(field);
    const TwipsPoint value =
        AddGridHeading(frame, columns, entry.Cell, labels, LabelIn(entry.Labels, labels));
    addValue(field, value.Left, value.Top, columns.ValueWidth);
  }
}

// A firstTop of 600 puts the four lines at 600, 1080, 1560 and 2040 and the headings at 240; below
// 360 the headings would start above the frame.
QLabel* AddAreaDepthGrid(
    QWidget& frame, int firstTop, const QString& soilArea, const QString& sedimentArea,
    const std::function<void(EnvironmentField field, int left, int top, int width)>& addValue) {
  QLabel* areaHeading = AddLabel(frame, QStringLiteral("areaHeadingLabel"), QStringLiteral("Area"), 1020,
                                 firstTop - kAreaDepthHeadingAbove, 1440, {.Alignment = kCentred});
  AddLabel(frame, QStringLiteral("depthHeadingLabel"), QStringLiteral("Depth (m)"), 2580,
           firstTop - kAreaDepthHeadingAbove, 960, {.Alignment = kCentred});
  auto lineTop = [firstTop](int compartment) { return firstTop + (compartment - 1) * kAreaDepthLineStep; };
  const char* compartments[4] = {"Air", "Water", "Soil", "Sediment"};
  for (int compartment = 1; compartment <= 4; ++compartment)
    AddLabel(frame, QString(), QString::fromLatin1(compartments[compartment - 1]), 120,
             lineTop(compartment) + kLabelBelowBoxTop, 840);
  // The slot of an area or depth field serves as its compartment number, counted from 1. An area
  // field with slot 3 or 4 would cover the soil or sediment label drawn next.
  for (const EnvironmentField area : FieldsOfRow(EnvironmentRow::Area))
    addValue(area, 1020, lineTop(FieldEntry(area).Slot), 1440);
  AddLabel(frame, QStringLiteral("soilAreaLabel"), soilArea, 1020, lineTop(3) + kLabelBelowBoxTop, 1440,
           {.Alignment = kCentred});
  AddLabel(frame, QStringLiteral("sedimentAreaLabel"), sedimentArea, 1020, lineTop(4) + kLabelBelowBoxTop,
           1440, {.Alignment = kCentred});
  for (const EnvironmentField depth : FieldsOfRow(EnvironmentRow::Depth))
    addValue(depth, 2580, lineTop(FieldEntry(depth).Slot), 960);
  return areaHeading;
}

void AddVolumeFractionGrid(
    QWidget& frame, LabelsOf labels,
    const std::function<void(EnvironmentField field, int left, int top, int width)>& addValue) {
  AddGridLineNames(frame, {"Air:", "Water:", "Soil:", "Sediment:"}, 960);
  // The line names end at 120 + 960 = 1080, just where the first heading begins, and headings as
  // wide as the column step meet without overlapping. A third column ends at 3420 + 1020 = 4440,
  // within the frame's 4560; a fourth would not fit.
  AddGridRow(frame, EnvironmentRow::VolumeFraction, labels,
             {.FirstLeft = 1140, .ColumnStep = 1140, .HeadingWidth = 1140, .ValueWidth = 1020}, addValue);
}

// The names may be wider here than in the fraction grid: they end at 120 + 1080 = 1200, before the
// first density heading at 1320 - 60 = 1260.
void AddDensityLineNames(QWidget& frame) {
  AddGridLineNames(frame, {"Air: ", "Water:", "Soil:", "Sediment: "}, 1080);
}

}  // namespace kestrin::environmentlayout
