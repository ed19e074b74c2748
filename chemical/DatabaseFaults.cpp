#include "chemical/DatabaseFaults.h"

#include "shell/ErrMsgs.h"
#include "shell/FieldChecks.h"

namespace kestrin {

void ReportDatabaseFault(SimulationState& state, const QString& title, const QString& what,
                         const QString& reason, const QString& outcome) {
  const QString paragraph = QStringLiteral("\r\n\r\n");
  ShowMessageRecorded(state, what + paragraph + reason + paragraph + outcome, ErrMsgs::StyleExclamation, title);
}

}  // namespace kestrin
