#include "platform/DialogChrome.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/Screen.h"
#include "platform/Twips.h"

namespace kestrin {
namespace {

// Turns Esc and a close of the window into the Cancel handler.
class CancelFilter : public QObject {
 public:
  CancelFilter(QDialog& dialog, std::function<void()> cancel)
      : QObject(&dialog), cancel_(std::move(cancel)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
      if (cancel_) cancel_();
      return true;
    }
    if (event->type() == QEvent::Close && static_cast<QWidget*>(watched)->isVisible()) {
      event->ignore();
      if (cancel_) cancel_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> cancel_;
};

}  // namespace

void ApplyDialogChrome(QDialog& dialog, const DialogChrome& chrome) {
  dialog.setWindowFlags(chrome.Borderless ? Qt::Dialog | Qt::FramelessWindowHint
                                          : Qt::Dialog | Qt::CustomizeWindowHint);
  dialog.setFont(chrome.Font);
  dialog.setFixedSize(Twips(chrome.WidthTwips), Twips(chrome.HeightTwips));
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(button == chrome.DefaultButton);
  }
  dialog.installEventFilter(new CancelFilter(dialog, chrome.Cancel));
  CentreOnScreen(dialog);
}

}  // namespace kestrin
