#pragma once
// The layout pieces of the environment windows that the other windows do not
// share: the grid of the fraction and density frames, the velocity captions,
// the rows of labelled fields. Labels and notes, boxes, frames, buttons and
// tab pages come from platform/Controls.h.

#include <QString>
#include <Qt>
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
#include "platform/Twips.h"

class QGroupBox;
class QLabel;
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
// FirstLeft + c * ColumnStep, ValueWidth wide, its heading from 60 twips to
// the left of it.
struct GridColumns {
  int FirstLeft;
  int ColumnStep;
  int HeadingWidth;
  int ValueWidth;

  constexpr int Left(int column) const { return FirstLeft + column * ColumnStep; }
};

// The column of a cell in a window's grid.
constexpr int ColumnIn(const GridCell& cell, LabelsOf labels) {
  return labels == LabelsOf::Tabs ? cell.Column : cell.ConfirmationColumn;
}

// A frame on its page, in twips.
struct FramePlace {
  int Left;
  int Top;
  int Width;
  int Height;

  constexpr int Bottom() const { return Top + Height; }
};

// The frames of the Dimensions and Densities tabs and the columns of the
// densities' grid, the same in the tabs and in the confirmation.
inline constexpr FramePlace kAreaDepthFrame{120, 120, 3720, 2640};
inline constexpr FramePlace kVolumeFractionsFrame{3960, 120, 4560, 3240};
inline constexpr FramePlace kDensitiesFrame{2880, 120, 5640, 3240};
inline constexpr GridColumns kDensityColumns{
    .FirstLeft = 1320, .ColumnStep = 1380, .HeadingWidth = 1320, .ValueWidth = 1200};

// Adds a frame at its place on the page.
QGroupBox* AddFrameAt(QWidget& page, const char* name, const QString& caption, const FramePlace& place);

// The compartments' names down the left of a grid.
void AddGridLineNames(QWidget& frame, const std::array<const char*, kGridLines>& names, int width);
// The heading over the value at a cell of the window's grid, and where the
// value goes.
TwipsPoint AddGridHeading(QWidget& frame, const GridColumns& columns, const GridCell& cell, LabelsOf labels,
                          const char* heading);
// Each field of the grid row, in slot order, at its cell of the field table
// in the window's columns: its heading (its label there), and the value
// widget that addValue(field, left, top, width) adds.
void AddGridRow(QWidget& frame, EnvironmentRow row, LabelsOf labels, const GridColumns& columns,
                const std::function<void(EnvironmentField field, int left, int top, int width)>& addValue);

// The area and depth grid of the Dimensions tab, drawn into its frame: the
// headings "Area" and "Depth (m)" above a line for each compartment from
// firstTop down, with its name, its area and its depth, each the value
// widget that addValue(field, left, top, width) adds. The soil and sediment
// areas follow from the typed ones: they show the texts given. Returns the
// area's heading, whose unit a window may write in.
QLabel* AddAreaDepthGrid(
    QWidget& frame, int firstTop, const QString& soilArea, const QString& sedimentArea,
    const std::function<void(EnvironmentField field, int left, int top, int width)>& addValue);

// The volume-fraction grid of the Dimensions tab, drawn into its frame: the
// compartments' names, then each fraction at its cell.
void AddVolumeFractionGrid(
    QWidget& frame, LabelsOf labels,
    const std::function<void(EnvironmentField field, int left, int top, int width)>& addValue);

// The compartments' names down the left of the densities' grid.
void AddDensityLineNames(QWidget& frame);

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
// frame's name and caption, its place in the frame (for a row on its page,
// its tops from its first line) and the frame's on the page. Placeholder is
// the text the confirmation's value labels hold until it shows a request,
// which every request replaces.
struct RowLayout {
  int Tab;
  RowShape Shape;
  const char* Placeholder = "";
  const char* FrameName = "";
  FrameCaptions Captions{};
  RowPlace Place{};
  FrameAnchor At{};
};

// The row table: every row of the environment names its layout here, so a
// new row does not build until it has one. A frame of its own is one entry.
RowLayout LayoutOfRow(EnvironmentRow row);

// Where each row of labelled fields goes (a row of Frame or OnPage shape).
RowPlace PlaceOfRow(EnvironmentRow row);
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
