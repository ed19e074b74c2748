#include "common/DatabaseFaults.h"

#include "common/Messages.h"
#include "platform/MessageBoxes.h"

namespace kestrin {

void ReportDatabaseFault(const QString& title, const QString& what, const QString& reason,
                         const QString& outcome) {
  const QString paragraph = QStringLiteral("\r\n\r\n");
  const QString text = outcome.isEmpty() ? what + QStringLiteral("\r\n") + reason
                                         : what + paragraph + reason + paragraph + outcome;
  ShowMessage(text, messages::StyleExclamation, title);
}

}  // namespace kestrin
