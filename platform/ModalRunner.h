#pragma once
// Runs a dialog modally: exec() in the program. Tests install a ModalScript,
// which shows the dialog, runs the scripted action on it as the person at
// the screen would (clicks, typing, nested dialogs and message boxes), and
// returns when the action is done.

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace kestrin {

// Shows the dialog modally and returns when it is hidden; the dialog's
// result code (QDialog::Accepted or Rejected). The pointer is normal while
// the dialog is up (busy only for work the dialog itself does), also under
// ModalScript.
int RunModal(QDialog& dialog);

class ModalScript {
 public:
  using Action = std::function<void(QDialog&)>;

  ModalScript();
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // The next dialog that RunModal runs gets the next queued action. A dialog
  // without an action, or still visible after its action, is hidden (and
  // counted in LeftOpen) so that RunModal returns as exec() would.
  void Queue(Action action) { actions_.push_back(std::move(action)); }

  // An action for a dialog of class D; a dialog of another class is counted
  // in Mismatched and gets no action.
  template <typename D, typename F>
  void QueueAs(F action) {
    Queue([this, action](QDialog& dialog) {
      if (auto* typed = dynamic_cast<D*>(&dialog))
        action(*typed);
      else
        ++mismatched_;
    });
  }

  // The class names of the dialogs run, in order ("kestrin::SimulationIdDialog").
  const std::vector<QString>& Shown() const { return shown_; }
  int Pending() const { return static_cast<int>(actions_.size()); }
  int LeftOpen() const { return leftOpen_; }
  int Mismatched() const { return mismatched_; }

  // Used by RunModal.
  static ModalScript* Active();
  int Run(QDialog& dialog);

 private:
  std::deque<Action> actions_;
  std::vector<QString> shown_;
  int leftOpen_ = 0;
  int mismatched_ = 0;
  ModalScript* previous_;
};

}  // namespace kestrin
