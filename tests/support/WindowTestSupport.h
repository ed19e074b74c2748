#pragma once
// What the shell's window tests share: a main window double that records the
// step protocol, and the focus as a window remembers it (the test windows
// are never active, so QWidget::hasFocus cannot tell).

#include <QWidget>

#include "support/RecordingMainWindow.h"

namespace kestrin::test {

// The widget that has, or will have when its window is active, the focus.
inline QWidget* FocusOf(QWidget& anyWidgetOfTheWindow) { return anyWidgetOfTheWindow.window()->focusWidget(); }

}  // namespace kestrin::test
