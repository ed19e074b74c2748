#pragma once
// The frame and label of the name an output window shows, and the OK and
// Help buttons that every output window ends with.

#include <QString>
#include <optional>

#include "common/WindowContext.h"

class QDialog;
class QGroupBox;
class QPushButton;
class QWidget;

namespace kestrin {

class TitleBand;
class WholeTextLabel;

// The untitled frame around the name a window shows: 500 twips high, the
// place in twips.
QGroupBox* AddNameGroup(QWidget& parent, const QString& name, int left, int top, int width);

// The name inside that frame: a centred bold label 255 twips high, placed
// in twips within the frame. A name wider than the label wraps at its blanks
// onto more lines, and the frame and what lies below it move down.
WholeTextLabel* AddNameLabel(QGroupBox& group, const QString& name, int left, int top, int width);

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
