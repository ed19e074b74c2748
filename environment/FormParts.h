#pragma once
// Building blocks of the environment windows, placed in twips: labels, entry
// boxes, frames and buttons with the dialog font, and the names of control
// arrays ("txtArea(1)"), by which the windows and their tests find them.

#include <QString>
#include <Qt>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kestrin::envform {

inline constexpr int kLabelHeight = 255;
inline constexpr int kBoxHeight = 285;
inline constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// The grid of the volume-fraction and density frames: four rows, each a line
// of column headings above a line of values.
inline constexpr int kGridValueTop[4] = {540, 1260, 1980, 2700};
inline constexpr int kGridHeadingAbove = 240;

// The captions of the twelve transport velocities, 1 to 12 (0 unused).
extern const char* const kVelocityCaptions[13];

inline QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The name of element index of a control array: "txtArea(1)".
QString Indexed(const char* base, int index);

// A plain-text label in the dialog font; name may be empty.
QLabel* AddLabel(QWidget& parent, const QString& name, const QString& text, int left, int top,
                 int width, int height = kLabelHeight,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A word-wrapped label, top-aligned.
QLabel* AddNote(QWidget& parent, const QString& name, const QString& text, int left, int top,
                int width, int height);
QLineEdit* AddBox(QWidget& parent, const QString& name, int left, int top, int width,
                  int height = kBoxHeight);
// A frame whose caption is bold; what it holds keeps the plain dialog font.
QGroupBox* AddFrame(QWidget& parent, const QString& name, const QString& caption, int left,
                    int top, int width, int height);
// A tab page in the dialog font.
QWidget* AddPage(QTabWidget& tabs, const QString& caption);
QPushButton* AddButton(QWidget& parent, const QString& name, const QString& caption, int left,
                       int top, int width, int height, bool bold);

}  // namespace kestrin::envform
