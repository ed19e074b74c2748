#pragma once
// The messages of a request that the Chemical Database could not serve: what
// could not be done, the database's own reason, and what became of the
// values on show.

#include <QString>

namespace kestrin {

inline const QString kDatabaseTitle = QStringLiteral("Chemical Database");
inline const QString kNothingWritten = QStringLiteral("Nothing was written; the values on show are kept.");
inline const QString kValuesKept = QStringLiteral("The values on show are kept.");

// Shows "what", the reason and the outcome, each a paragraph of its own, as
// an exclamation box.
void ReportDatabaseFault(const QString& title, const QString& what, const QString& reason,
                         const QString& outcome);

}  // namespace kestrin
