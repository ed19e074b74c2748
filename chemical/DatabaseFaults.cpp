/*
 * Shows a database fault as one exclamation box, its three parts joined with an empty line between
 * each.
 */
#include "chemical/DatabaseFaults.h"

#include "common/Messages.h"
#include "platform/MessageBoxes.h"

namespace kestrin {

void ReportDatabaseFault(const QString& title, const QString& what, const QString& reason,
                         const QString& outcome) {
  const QString paragraph = QStringLiteral("\r\n\r\n");
  ShowMessage(what + paragraph + reason + paragraph + outcome, messages::StyleExclamation, title);
}

}  // namespace kestrin
