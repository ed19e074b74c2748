#include "environment/EnvironmentLayout.h"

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
// From one compartment's line of the area and depth grid to the next.
constexpr int kAreaDepthLineStep = 480;

const char* LabelIn(const FieldLabels& texts, LabelsOf labels) {
  return labels == LabelsOf::Tabs ? texts.Editor : texts.Confirmation;
}

}  // namespace

FieldRowPlace PlaceOfRow(EnvironmentRow row) {
  static constexpr FieldRowPlace kOrganicCarbon{
      .Place = {kFieldLines, 255}, .LabelLeft = 240, .LabelWidth = 1920, .ValueLeft = 2280};
  static constexpr FieldRowPlace kLipid{
      .Place = {kFieldLines, 135}, .LabelLeft = 240, .LabelWidth = 1920, .ValueLeft = 2280};
  static constexpr FieldRowPlace kResidenceTimes{
      .Place = {kFieldLines, 255}, .LabelLeft = 240, .LabelWidth = 1920, .ValueLeft = 2340};
  static constexpr FieldRowPlace kVelocities{.Place = {kFieldLines, 195},
                                             .LabelLeft = 240,
                                             .LabelWidth = 2580,
                                             .ValueLeft = 2880,
                                             .Columns = 2,
                                             .ColumnLines = 6,
                                             .ColumnStep = 4020};
  switch (row) {
    case EnvironmentRow::Lipid:
      return kLipid;
    case EnvironmentRow::ResidenceTime:
      return kResidenceTimes;
    case EnvironmentRow::TransportVelocity:
      return kVelocities;
    case EnvironmentRow::ScavengingRatio: {
      const int top = FrameOfRow(EnvironmentRow::TransportVelocity).Bottom() + kGapAboveScavengingRatio;
      return {.Place = {EvenTops(top, kFieldLines.Step), 0},
              .LabelLeft = 360,
              .LabelWidth = 2580,
              .ValueLeft = 3000};
    }
    default:
      return kOrganicCarbon;
  }
}

FramePlace FrameOfRow(EnvironmentRow row) {
  const FieldRowPlace place = PlaceOfRow(row);
  const int height =
      GroupHeight(place.Place, place.LinesFor(RowLengthIn(kEnvironmentFields, row)), kBoxHeight);
  switch (row) {
    case EnvironmentRow::Lipid:
      return {120, FrameOfRow(EnvironmentRow::OrganicCarbon).Bottom() + kGapBetweenFrames, 4080, height};
    case EnvironmentRow::ResidenceTime:
      return {4380, 120, 4140, height};
    case EnvironmentRow::TransportVelocity:
      return {120, 120, 8400, height};
    default:
      return {120, 120, 4080, height};
  }
}

QGroupBox* AddRowFrame(QWidget& page, EnvironmentRow row, const QString& name, const QString& caption) {
  const FramePlace frame = FrameOfRow(row);
  return AddFrame(page, name, caption, frame.Left, frame.Top, frame.Width, frame.Height);
}

void AddFieldRow(QWidget& frame, EnvironmentRow row, LabelsOf labels,
                 const std::function<void(EnvironmentField field, int left, int top)>& addValue) {
  const FieldRowPlace place = PlaceOfRow(row);
  const std::vector<EnvironmentField> fields = FieldsOfRow(row);
  for (std::size_t n = 0; n < fields.size(); ++n) {
    const int top = place.Place.Tops.Of(place.LineOf(static_cast<int>(n)));
    const int offset = place.ColumnOf(static_cast<int>(n)) * place.ColumnStep;
    AddLabel(frame, QString(), QString::fromUtf8(LabelIn(FieldEntry(fields[n]).Labels, labels)),
             place.LabelLeft + offset, top + kLabelBelowBoxTop, place.LabelWidth);
    addValue(fields[n], place.ValueLeft + offset, top);
  }
}

void AddGridLineNames(QWidget& frame, const std::array<const char*, kGridLines>& names, int width) {
  for (int line = 0; line < kGridLines; ++line)
    AddLabel(frame, QString(), QString::fromLatin1(names[line]), 120, kGridValueTop[line] + kLabelBelowBoxTop,
             width);
}

GridSpot AddGridHeading(QWidget& frame, const GridPlace& place, const GridValue& value) {
  const GridSpot spot{place.Left(value.Column), kGridValueTop[value.Line]};
  AddLabel(frame, QString(), QString::fromLatin1(value.Heading), spot.Left - kHeadingLeftOfValue,
           spot.Top - kGridHeadingAbove, place.HeadingWidth, {.Alignment = kCentred});
  return spot;
}

void AddGridRow(QWidget& frame, EnvironmentRow row, LabelsOf labels, const GridPlace& place,
                const std::function<void(EnvironmentField field, int left, int top)>& addValue) {
  for (const EnvironmentField field : FieldsOfRow(row)) {
    const EnvironmentFieldEntry& entry = FieldEntry(field);
    const int column = labels == LabelsOf::Tabs ? entry.Cell.Column : entry.Cell.ConfirmationColumn;
    const GridSpot spot =
        AddGridHeading(frame, place, {entry.Cell.Line, column, LabelIn(entry.Labels, labels)});
    addValue(field, spot.Left, spot.Top);
  }
}

void AddAreaDepthGrid(
    QWidget& frame, int firstTop, const QString& soilArea, const QString& sedimentArea,
    const std::function<void(EnvironmentField field, int left, int top, int width)>& addValue) {
  auto lineTop = [firstTop](int compartment) { return firstTop + (compartment - 1) * kAreaDepthLineStep; };
  const char* compartments[4] = {"Air", "Water", "Soil", "Sediment"};
  for (int compartment = 1; compartment <= 4; ++compartment)
    AddLabel(frame, QString(), QString::fromLatin1(compartments[compartment - 1]), 120,
             lineTop(compartment) + kLabelBelowBoxTop, 840);
  for (const EnvironmentField area : FieldsOfRow(EnvironmentRow::Area))
    addValue(area, 1020, lineTop(FieldEntry(area).Slot), 1440);
  AddLabel(frame, QStringLiteral("soilAreaLabel"), soilArea, 1020, lineTop(3) + kLabelBelowBoxTop, 1440,
           {.Alignment = kCentred});
  AddLabel(frame, QStringLiteral("sedimentAreaLabel"), sedimentArea, 1020, lineTop(4) + kLabelBelowBoxTop,
           1440, {.Alignment = kCentred});
  for (const EnvironmentField depth : FieldsOfRow(EnvironmentRow::Depth))
    addValue(depth, 2580, lineTop(FieldEntry(depth).Slot), 960);
}

void AddVolumeFractionGrid(QWidget& frame, LabelsOf labels,
                           const std::function<void(EnvironmentField field, int left, int top)>& addValue) {
  AddGridLineNames(frame, {"Air:", "Water:", "Soil:", "Sediment:"}, 960);
  AddGridRow(frame, EnvironmentRow::VolumeFraction, labels,
             {.FirstLeft = 1140, .ColumnStep = 1140, .HeadingWidth = 1140}, addValue);
}

}  // namespace kestrin::environmentlayout
