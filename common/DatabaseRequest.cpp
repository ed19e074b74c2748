/*
 * Gives messages the past participle and preposition for a request's database write.
 */
#include "common/DatabaseRequest.h"

namespace kestrin {

QString RequestVerb(DatabaseRequest request) {
  switch (request) {
    case DatabaseRequest::Add:
    // A rename stores the values under a new name, so it reads as an addition.
    case DatabaseRequest::Rename:
      return QStringLiteral("added to");
    case DatabaseRequest::Change:
      return QStringLiteral("changed in");
    case DatabaseRequest::DeleteFromDatabase:
      return QStringLiteral("deleted from");
    case DatabaseRequest::DeleteFromSimulation:
    case DatabaseRequest::Save:
      break;
  }
  // Also reached by a value outside the enum, as the switch has no default.
  return QString();
}

}  // namespace kestrin
