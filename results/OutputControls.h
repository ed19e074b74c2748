#pragma once
// The controls the output windows are built of, each given the object name
// a test finds it by, and the OK and Help buttons that every output window
// ends with.

#include <QString>
#include <optional>

#include "common/WindowContext.h"

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kestrin {

class Grid;
class TitleBand;

// A plain-text label with its text at the top, aligned as given.
QLabel* NewLabel(QWidget* parent, const QString& name, Qt::Alignment alignment = Qt::AlignLeft);

// A grid without cells; its loader sets it up.
Grid* NewGrid(QWidget* parent, const QString& name);

// An "O&K" or "&Help" button: 975 x 375 twips at left, top, in the bold dialog font.
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, int left, int top);

// The window's title band "titleBand" across the top: 255 twips high at the
// left edge, top and width in twips.
TitleBand* NewTitleBand(QWidget* parent, const QString& caption, int top, int width);

// The untitled frame around the name a window shows: 500 twips high, the
// place in twips.
QGroupBox* NewNameGroup(QWidget* parent, const QString& name, int left, int top, int width);

// The name inside that frame: a centred bold label 255 twips high, placed
// in twips within the frame.
QLabel* NewNameLabel(QGroupBox* group, const QString& name, int left, int top, int width);

// Where an output window's OK and Help buttons stand and what they do: OK
// closes the window and then, when NextStep is given, moves the main window's
// focus to that button; Help shows HelpTopic, the title band (when there is
// one) grey while the viewer is up.
struct OutputButtonsSetup {
  int Left = 0;  // of OK, in twips; Help stands 1200 twips to its right
  int Top = 0;
  QString HelpTopic;
  TitleBand* Band = nullptr;
  std::optional<MainButton> NextStep;
};

struct OutputButtons {
  QPushButton* Ok = nullptr;    // "okButton"
  QPushButton* Help = nullptr;  // "helpButton"
};

// Builds OK and Help on the window and connects them. OK accepts the window;
// Help first gives OK the focus, so that the focus is there when the viewer
// closes.
OutputButtons AddOutputButtons(QDialog& window, WindowContext& context, const OutputButtonsSetup& setup);

}  // namespace kestrin
