#pragma once
// What the window tests share: the widgets of a window found by their object
// names (a window's widgets are its private members), the focus as a
// window remembers it (the test windows are never active, so
// QWidget::hasFocus cannot tell), and what a line edit shows of its text as
// it draws it.

#include <QFontMetrics>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "platform/BoxText.h"
#include "platform/NumberEdit.h"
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

// Where a line edit draws its cursor at position once it has painted itself
// (the paint scrolls the text to keep the cursor in view).
inline int DrawnCursorX(QLineEdit& box, int position) {
  box.setCursorPosition(position);
  box.grab();
  return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// Whether a line edit shows the start of its text: the cursor stands at the
// start, and the box draws it, and so the first character, inside itself.
inline bool ShowsStartOfText(QLineEdit& box) {
  if (box.cursorPosition() != 0) return false;
  const int x = DrawnCursorX(box, 0);
  return x >= 0 && x < box.width();
}

// Whether a line edit shows the whole of its text, as it draws it: with the
// cursor at the end, the end stands as far from the start as the text is
// wide in the box's font (a text wider than the box is scrolled, and its end
// drawn nearer). The cursor is put back.
inline bool ShowsWholeText(QLineEdit& box) {
  const int position = box.cursorPosition();
  const int start = DrawnCursorX(box, 0);
  const int end = DrawnCursorX(box, static_cast<int>(box.text().size()));
  DrawnCursorX(box, position);
  return end - start == box.fontMetrics().horizontalAdvance(box.text()) && end < box.width();
}

// Whether a number box draws the whole of what it shows (the platform tests
// hold TextFits to Qt's drawing, and the box's drawing to a line edit's).
inline bool FitsWhatItShows(const NumberEdit& box) {
  return TextFits(box.ShownText(), box.fontMetrics(), TextAreaWidth(box));
}

}  // namespace kestrin::test
