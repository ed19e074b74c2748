#pragma once
// The frame every dialog of the program wears: a fixed size, no caption bar
// and no caption buttons (or no border at all), centred on the desktop.
// Esc and the window manager's close run the dialog's Cancel handler where it
// has one and do nothing where it has none; Enter answers only the default
// button. The program hides its dialogs with hide(), accept() or reject();
// close() counts as the window manager's close.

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
};

// Call at the end of the dialog's constructor, once its buttons exist.
void ApplyDialogChrome(QDialog& dialog, const DialogChrome& chrome);

}  // namespace kestrin
