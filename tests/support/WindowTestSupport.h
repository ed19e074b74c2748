#pragma once
// What the window tests share: the widgets of a window found by their object
// names (a window's widgets are its private members), and the focus as a
// window remembers it (the test windows are never active, so
// QWidget::hasFocus cannot tell).

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "support/RecordingMainWindow.h"

namespace kestrin::test {

// The widget of the given type and object name inside the window. When there
// is none the test ends there, failed, naming what it looked for (gtest
// reports the exception).
template <typename Widget>
Widget* Child(const QObject& window, const QString& objectName) {
  Widget* widget = window.findChild<Widget*>(objectName);
  if (widget == nullptr)
    throw std::runtime_error(std::string("no ") + Widget::staticMetaObject.className() + " named " +
                             objectName.toStdString());
  return widget;
}

// The widget that has, or will have when its window is active, the focus.
inline QWidget* FocusOf(QWidget& anyWidgetOfTheWindow) {
  return anyWidgetOfTheWindow.window()->focusWidget();
}

}  // namespace kestrin::test
