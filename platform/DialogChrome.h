#pragma once
// The frame every dialog of the program wears: a fixed size, no caption bar
// and no caption buttons, a thin frame drawn by the dialog itself (the window
// manager draws none without a caption bar) or no border at all, centred on
// the desktop. Esc and the window manager's close run the dialog's Cancel
// handler where it has one, press the Close or OK button of a window that has
// no other way out, and do nothing otherwise; Enter answers only the default
// button. Alt with a letter that no enabled button takes (a disabled
// button's access key) does nothing in any window: no letter reaches a box. The program hides its dialogs
// with hide(), accept() or reject(); close() counts as the window manager's close.

#include <QFont>
#include <functional>

#include "platform/Fonts.h"

class QDialog;
class QPushButton;

namespace kestrin {

struct DialogChrome {
  int WidthTwips = 0;
  int HeightTwips = 0;
  QPushButton* DefaultButton = nullptr;  // the one button that answers Enter, or none
  std::function<void()> Cancel = {};     // runs on Esc and on the window's close; empty: nothing
  bool Borderless = false;               // no frame at all (the diagram window)
  QFont Font = DialogFont();             // the form font, which controls without a font of their own take
  // The only way out of a window without Cancel (a Close or OK button): Esc
  // and the window's close press it. Not used together with Cancel.
  QPushButton* CloseButton = nullptr;
};

// Call at the end of the dialog's constructor, once its buttons exist.
void ApplyDialogChrome(QDialog& dialog, const DialogChrome& chrome);

// The width in pixels of the frame along each edge of a framed dialog.
inline constexpr int kDialogFramePx = 2;

}  // namespace kestrin
