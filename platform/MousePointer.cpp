#include "platform/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <vector>

namespace kestrin {
namespace {

// The modal windows open now.
int openModals = 0;

// Every busy scope alive, each with the number of modal windows that were
// open when it began (lowered when one of them closes before the scope ends).
std::vector<BusyPointer*>& LiveScopes() {
  static std::vector<BusyPointer*> scopes;
  return scopes;
}

}  // namespace

bool PointerIsBusy() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

// Busy while a scope lives that began under the innermost modal window (or
// under none, when none is open); the scopes of the work beneath it wait.
void BusyPointer::ShowPointer() {
  const std::vector<BusyPointer*>& scopes = LiveScopes();
  const bool busy = std::any_of(scopes.begin(), scopes.end(),
                                [](const BusyPointer* scope) { return scope->modals_ == openModals; });
  if (busy) {
    if (!PointerIsBusy()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    return;
  }
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

BusyPointer::BusyPointer() : modals_(openModals) {
  LiveScopes().push_back(this);
  ShowPointer();
}

BusyPointer::~BusyPointer() {
  std::vector<BusyPointer*>& scopes = LiveScopes();
  scopes.erase(std::remove(scopes.begin(), scopes.end(), this), scopes.end());
  ShowPointer();
}

ModalPointer::ModalPointer() {
  ++openModals;
  BusyPointer::ShowPointer();
}

// A scope begun in the window that closes and still alive (work that goes
// on after the window's OK) keeps the pointer busy beneath it.
ModalPointer::~ModalPointer() {
  --openModals;
  for (BusyPointer* scope : LiveScopes()) scope->modals_ = std::min(scope->modals_, openModals);
  BusyPointer::ShowPointer();
}

}  // namespace kestrin
