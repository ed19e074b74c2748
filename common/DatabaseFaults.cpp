#include "common/DatabaseFaults.h"

#include "common/Messages.h"
#include "platform/MessageBoxes.h"
#include "platform/NameList.h"

namespace kestrin {

namespace {

// The letters of a name between two chances to break its line.
constexpr qsizetype kLettersBetweenBreaks = 40;

}  // namespace

QString NameInMessage(const QString& name) {
  const QString listed = ListedForm(name);
  QString written;
  written.reserve(listed.size() + listed.size() / kLettersBetweenBreaks);
  for (qsizetype i = 0; i < listed.size(); ++i) {
    // A zero-width space: the line may break there, and nothing shows.
    if (i > 0 && i % kLettersBetweenBreaks == 0 && !listed[i].isLowSurrogate()) written += QChar(0x200B);
    written += listed[i];
  }
  return written;
}

void ReportDatabaseFault(const QString& title, const QString& what, const QString& reason,
                         const QString& outcome) {
  const QString paragraph = QStringLiteral("\r\n\r\n");
  const QString text = outcome.isEmpty() ? what + QStringLiteral("\r\n") + reason
                                         : what + paragraph + reason + paragraph + outcome;
  ShowMessage(text, messages::StyleExclamation, title);
}

}  // namespace kestrin
