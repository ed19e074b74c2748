#include "platform/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace kestrin {

void SetBusyPointer() {
  if (!PointerIsBusy()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void SetNormalPointer() {
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

bool PointerIsBusy() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

}  // namespace kestrin
