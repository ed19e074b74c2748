/*
 * Turns a style code into an icon and buttons, runs the box modally and maps the button pressed to
 * 1 or 2. An installed script answers before a box is built and gets the text as given, since line
 * breaks are converted only for a real box.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/Fonts.h"
#include "platform/MousePointer.h"

namespace kestrin {
namespace {

ScriptedMessages* activeScript = nullptr;

// The catalogue writes line breaks as CR LF, a lone LF or LF CR; a box shows
// each as one break.
QString DisplayText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  // Comes last: done first, it would turn CR LF into two breaks.
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QMessageBox::Icon IconOf(int style) {
  // Bits 4 to 7 pick the icon, the low four the buttons: 33 is 32 + 1, a question with OK and
  // Cancel.
  switch (style & 0xF0) {
    case 16:
      return QMessageBox::Critical;
    case 32:
      return QMessageBox::Question;
    case 48:
      return QMessageBox::Warning;
    case 64:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

// Scripts nest, so they must be destroyed in reverse order of construction.
ScriptedMessages::ScriptedMessages() : previous_(activeScript) { activeScript = this; }

ScriptedMessages::~ScriptedMessages() { activeScript = previous_; }

ScriptedMessages* ScriptedMessages::Active() { return activeScript; }

int ScriptedMessages::Answer(const ShownMessage& message) {
  shown_.push_back(message);
  // Runs before the queue is read, so the observer can still queue this box's answer.
  if (observer_) observer_(message);
  if (answers_.empty()) return kAnswerOK;
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

int ShowMessage(const QString& text, int style, const QString& title) {
  const ModalPointer modal;
  if (ScriptedMessages* script = ScriptedMessages::Active())
    return script->Answer(ShownMessage{title, text, style});

  const bool withCancel = (style & 0x0F) == 1;
  QMessageBox box(IconOf(style), title, DisplayText(text),
                  withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setFont(DialogFont());
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok ? kAnswerOK : kAnswerCancel;
}

}  // namespace kestrin
