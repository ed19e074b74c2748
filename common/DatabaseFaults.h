#pragma once
// The message of a request that the database could not serve, the same for
// both editors: what could not be done, the database's own reason, and what
// became of the values on show.

#include <QString>

namespace kestrin {

// The titles of the two tables' messages.
inline const QString kChemicalDatabaseTitle = QStringLiteral("Chemical Database");
inline const QString kEnvironmentDatabaseTitle = QStringLiteral("Environment Database");

// A record's name as a message writes it: on one line and at most a few
// lines long, broken where it would run off the message's edge (a name
// another program stored may hold line breaks, or a million letters).
QString NameInMessage(const QString& name);

// Shows the fault as an exclamation box. With an outcome, what, the reason
// and the outcome are each a paragraph of their own; without one (what then
// says it), the reason stands on the line under what.
void ReportDatabaseFault(const QString& title, const QString& what, const QString& reason,
                         const QString& outcome = QString());

}  // namespace kestrin
