#include "chemical/DatabaseFaults.h"

#include "shell/ErrMsgs.h"
#include "platform/MessageBoxes.h"

namespace kestrin {

void ReportDatabaseFault(const QString& title, const QString& what,
                         const QString& reason, const QString& outcome) {
  const QString paragraph = QStringLiteral("\r\n\r\n");
  ShowMessage(what + paragraph + reason + paragraph + outcome, ErrMsgs::StyleExclamation, title);
}

}  // namespace kestrin
