#pragma once
// The layout pieces of the environment windows that the other windows do not
// share: the grid of the fraction and density frames, the velocity captions,
// the rows of labelled fields. Labels and notes, boxes, frames, buttons and
// tab pages come from platform/Controls.h.

#include <QString>
#include <Qt>
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/EnvironmentFieldTable.h"
#include "common/RowPlace.h"
#include "model/SimulationState.h"
#include "platform/Controls.h"

class QGroupBox;
class QWidget;

namespace kestrin {

// The tabs of the environment windows, in their order.
inline constexpr int kTabDimensions = 0;
inline constexpr int kTabDensities = 1;
inline constexpr int kTabOrganicCarbon = 2;
inline constexpr int kTabTransportVelocities = 3;

}  // namespace kestrin

namespace kestrin::environmentlayout {

inline constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// The grid of the volume-fraction and density frames: four lines, one for
// each compartment, each a line of column headings above a line of values.
inline constexpr int kGridValueTop[kGridLines] = {540, 1260, 1980, 2700};
inline constexpr int kGridHeadingAbove = 240;
// How far a label's top stands below the top of the box on its line, so that
// their texts line up.
inline constexpr int kLabelBelowBoxTop = 15;

// Which window's labels of the field table a row shows, and in a grid which
// window's columns.
enum class LabelsOf { Tabs, Confirmation };

// A value of the program's own in a grid beside the fields (the densities
// of air and water, which no record stores): its line, column and heading.
struct GridValue {
  int Line;
  int Column;
  const char* Heading;
};

// Where each of the program's own densities (kProgramDensities, in its
// order) stands in the densities' grid: its label's name, its cell (a
// confirmation column of -1 where the confirmation shows none) and its
// heading.
struct ProgramDensityPlace {
  const char* Name;
  GridCell Cell;
  const char* Heading;
};
inline constexpr std::array<ProgramDensityPlace, kProgramDensities.size()> kProgramDensityPlaces = {{
    {"airDensityLabel", {0, 0, -1}, "Air "},
    {"waterDensityLabel", {1, 0, 0}, "Water"},
    {"soilAirDensityLabel", {2, 0, 0}, "Air"},
    {"soilWaterDensityLabel", {2, 1, 2}, "Water"},
    {"sedimentWaterDensityLabel", {3, 0, 0}, "Water"},
}};

// Whether a field of the table gives the density of a phase that the program
// otherwise gives itself: the model runs with the field's, so the windows
// show the field and not the program's figure.
template <std::size_t N>
bool DensityGivenIn(const std::array<EnvironmentFieldEntry, N>& table, const ProgramDensity& own) {
  for (const EnvironmentFieldEntry& entry : table) {
    if (entry.Fills == nullptr) continue;
    EnvironmentInput filled;
    entry.Fills(filled);
    if (filled.Density[own.Compartment][own.Phase]) return true;
  }
  return false;
}

// The program's own densities that the windows show beside the fields of the
// table, by their index in kProgramDensities: those no field gives.
template <std::size_t N>
std::vector<std::size_t> ProgramDensitiesShownWith(const std::array<EnvironmentFieldEntry, N>& table) {
  std::vector<std::size_t> shown;
  for (std::size_t n = 0; n < kProgramDensities.size(); ++n)
    if (!DensityGivenIn(table, kProgramDensities[n])) shown.push_back(n);
  return shown;
}
inline std::vector<std::size_t> ProgramDensitiesShown() {
  return ProgramDensitiesShownWith(kEnvironmentFields);
}

// Where a grid's columns go in its frame: the value of column c at
// FirstLeft + c * ColumnStep, its heading from 60 twips to the left of it.
struct GridPlace {
  int FirstLeft;
  int ColumnStep;
  int HeadingWidth;

  int Left(int column) const { return FirstLeft + column * ColumnStep; }
};

// The compartments' names down the left of a grid.
void AddGridLineNames(QWidget& frame, const std::array<const char*, kGridLines>& names, int width);
// The heading over a value of the program's own, and where the value goes.
struct GridSpot {
  int Left;
  int Top;
};
GridSpot AddGridHeading(QWidget& frame, const GridPlace& place, const GridValue& value);
// Each field of the grid row, in slot order, at its cell of the field table
// in the window's columns: its heading (its label there), and the value
// widget that addValue(field, left, top) adds.
void AddGridRow(QWidget& frame, EnvironmentRow row, LabelsOf labels, const GridPlace& place,
                const std::function<void(EnvironmentField field, int left, int top)>& addValue);

// The area and depth grid of the Dimensions tab, drawn into its frame: a
// line for each compartment from firstTop down, with its name, its area and
// its depth, each the value widget that addValue(field, left, top, width)
// adds. The soil and sediment areas follow from the typed ones: they show
// the texts given.
void AddAreaDepthGrid(
    QWidget& frame, int firstTop, const QString& soilArea, const QString& sedimentArea,
    const std::function<void(EnvironmentField field, int left, int top, int width)>& addValue);

// The volume-fraction grid of the Dimensions tab, drawn into its frame: the
// compartments' names, then each fraction at its cell.
void AddVolumeFractionGrid(QWidget& frame, LabelsOf labels,
                           const std::function<void(EnvironmentField field, int left, int top)>& addValue);

// Where a row of fields goes in its frame: each field a line with its label
// at the left and its value at the right, the lines at the tops and with the
// margin below of Place; a row of more than one column fills them one after
// the other, every column but the last ColumnLines deep and the last one with
// the rest, so that a field added at the end of the row goes under the last
// column and leaves every other field where it was.
struct FieldRowPlace {
  RowPlace Place;  // a margin of 0 for a row on its page
  int LabelLeft;
  int LabelWidth;
  int ValueLeft;
  int Columns = 1;
  int ColumnLines = 0;  // the lines of every column but the last; 0 for a row of one column
  int ColumnStep = 0;

  // The column and the line of a row's field n (0 up).
  int ColumnOf(int n) const { return Columns == 1 ? 0 : std::min(n / ColumnLines, Columns - 1); }
  int LineOf(int n) const { return n - ColumnOf(n) * ColumnLines; }
  // The lines of the deepest column for a row of count fields.
  int LinesFor(int count) const {
    return Columns == 1 ? count : std::max(ColumnLines, count - (Columns - 1) * ColumnLines);
  }
};

// A frame on its page, in twips.
struct FramePlace {
  int Left;
  int Top;
  int Width;
  int Height;

  int Bottom() const { return Top + Height; }
};

// The frames of the Dimensions and Densities tabs, which the tabs and the
// confirmation draw at one place each, and the columns of the densities'
// grid, the same in both.
inline constexpr FramePlace kAreaDepthFrame{120, 120, 3720, 2640};
inline constexpr FramePlace kVolumeFractionsFrame{3960, 120, 4560, 3240};
inline constexpr FramePlace kDensitiesFrame{2880, 120, 5640, 3240};

// How a row's boxes stand on its tab; each shape is drawn by its own code.
enum class RowShape {
  Name,       // the name box above the tabs
  AreaDepth,  // the area and depth grid of the Dimensions tab
  Grid,       // each field at its cell of its frame's grid
  Frame,      // a frame of its own, a line for each field (AddFieldRowsOfTab)
  OnPage,     // a line for each field on the page (AddFieldRowsOfTab)
};

// A frame's caption in the editor, the New Environment dialog and the
// confirmation, {cubed} standing for the program's superscript three.
struct FrameCaptions {
  const char* Editor = "";
  const char* NewEnvironment = "";
  const char* Confirmation = "";

  // A caption every window words alike, written once.
  static constexpr FrameCaptions Alike(const char* caption) { return {caption, caption, caption}; }
};

// Where a row's frame stands on its page, or for a row on its page its
// first line: at Top, or Gap below the frame of the row Below; as deep as
// its fields need.
struct FrameAnchor {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  std::optional<EnvironmentRow> Below = std::nullopt;
  int Gap = 0;
};

// A row of boxes in the environment windows, the same in the tabs and in
// the confirmation: its tab and shape, and for a row of labelled fields its
// frame's name and caption, its place in the frame and the frame's on the
// page, and its values' width. Placeholder is the text the confirmation's
// value labels hold until it shows a request, which every request replaces.
struct RowLayout {
  int Tab;
  RowShape Shape;
  const char* Placeholder = "";
  const char* FrameName = "";
  FrameCaptions Captions{};
  FieldRowPlace Place{};
  FrameAnchor At{};
  int ValueWidth = 0;
};

// The row table: every row of the environment names its layout here, so a
// new row does not build until it has one. A frame of its own is one entry.
RowLayout LayoutOfRow(EnvironmentRow row);

// Where each row of labelled fields goes (a row of Frame or OnPage shape).
FieldRowPlace PlaceOfRow(EnvironmentRow row);
// Where the frame of a row of labelled fields goes on its page.
FramePlace FrameOfRow(EnvironmentRow row);

// A row's frame caption in a window, the program's signs written in.
QString FrameCaption(EnvironmentRow row, const char* FrameCaptions::*window, const ProgTexts& texts);

// The rows of a tab in the order of EnvironmentRow, from the field table.
std::vector<EnvironmentRow> RowsOfTab(int tab);

// Adds each row of labelled fields of a tab to its page, in row order: a
// row of Frame shape in its frame under the caption its window shows, a
// row of OnPage shape on the page; each field its label of the field table
// and the value widget that addValue(parent, field, left, top, width) adds.
void AddFieldRowsOfTab(QWidget& page, int tab, LabelsOf labels, const char* FrameCaptions::*caption,
                       const std::function<void(QWidget& parent, EnvironmentField field, int left, int top,
                                                int width)>& addValue);

inline QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace kestrin::environmentlayout
