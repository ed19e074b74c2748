#pragma once
// The layout pieces of the environment windows that the other windows do not
// share: the grid of the fraction and density frames, the velocity captions,
// the rows of labelled fields, word-wrapped notes and tab pages in the dialog
// font. Labels, boxes, frames and buttons come from platform/Controls.h.

#include <QString>
#include <Qt>
#include <functional>
#include <string>

#include "common/EnvironmentFieldTable.h"
#include "platform/Controls.h"

class QLabel;
class QTabWidget;
class QWidget;

namespace kestrin::environmentlayout {

inline constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// The grid of the volume-fraction and density frames: four rows, each a line
// of column headings above a line of values.
inline constexpr int kGridValueTop[4] = {540, 1260, 1980, 2700};
inline constexpr int kGridHeadingAbove = 240;

// The volume-fraction grid of the Dimensions tab, drawn into its frame: the
// compartments' row names, then for each fraction 1..8 its heading and the
// value widget that addValue(fraction, left, top) adds. The windows differ
// only in the heading of the suspended particles.
void AddVolumeFractionGrid(QWidget& frame, const char* particlesHeading,
                           const std::function<void(int fraction, int left, int top)>& addValue);

// Where a row of fields goes in its frame: each field a line with its label
// at the left and its value at the right, from top down; a row longer than
// perColumn goes on in a column to the right.
struct FieldRowPlace {
  int LabelLeft;
  int LabelWidth;
  int ValueLeft;
  int Top;
  int Step = 420;
  int PerColumn = 0;  // 0: one column
  int ColumnStep = 0;
  int FrameHeight = 0;  // of the frame that holds the row; 0 for a row on its page
};

// Which window's labels of the field table a row shows.
enum class LabelsOf { Tabs, Confirmation };

// Where each row of labelled fields goes in its frame, the same in the tabs
// and in the confirmation: the organic carbon, the lipid fraction, the
// residence times, the transport velocities and the scavenging ratio.
const FieldRowPlace& PlaceOfRow(EnvironmentRow row);

// Adds the row's fields to the frame at the row's place, each its label of
// the field table and the value widget that addValue(field, left, top) adds.
void AddFieldRow(QWidget& frame, EnvironmentRow row, LabelsOf labels,
                 const std::function<void(EnvironmentField field, int left, int top)>& addValue);

inline QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// A word-wrapped label, top-aligned.
QLabel* AddNote(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                int height);
// A tab page in the dialog font.
QWidget* AddPage(QTabWidget& tabs, const QString& caption);

}  // namespace kestrin::environmentlayout
