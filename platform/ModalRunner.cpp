/*
 * Runs a dialog through exec(), or through the innermost script, which shows it, runs one action
 * and hides it.
 */
#include "platform/ModalRunner.h"

#include "platform/MousePointer.h"

namespace kestrin {
namespace {

ModalScript* activeScript = nullptr;

}  // namespace

int RunModal(QDialog& dialog) {
  const ModalPointer modal;
  if (ModalScript* script = ModalScript::Active()) return script->Run(dialog);
  return dialog.exec();
}

ModalScript::ModalScript() : previous_(activeScript) { activeScript = this; }

ModalScript::~ModalScript() { activeScript = previous_; }

ModalScript* ModalScript::Active() { return activeScript; }

int ModalScript::Run(QDialog& dialog) {
  shown_.push_back(QString::fromLatin1(dialog.metaObject()->className()));
  // A dialog that its action merely hides, or leaves open, thus returns Rejected.
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  if (!actions_.empty()) {
    const Action action = std::move(actions_.front());
    // Popped before it runs, so that a dialog nested in the action takes the next one.
    actions_.pop_front();
    action(dialog);
  }
  if (dialog.isVisible()) {
    ++leftOpen_;
    dialog.hide();
  }
  return dialog.result();
}

}  // namespace kestrin
