#pragma once
// The name list of an editor's name box: the stored names in alphabetical
// order, filled in one call.

#include <QList>

#include "platform/DataConnection.h"

class QComboBox;

namespace kestrin {

// Replaces the entries of box's list with the stored names in alphabetical
// order, letter case ignored (as QString::compare folds it), a name after the
// names it equals, so that names equal but for letter case keep their table
// order; records without a name are left out. Returns the row of each entry,
// in the list's order. The text of the name box is the caller's to restore.
QList<RowId> FillNameList(QComboBox& box, const QList<StoredName>& names);

}  // namespace kestrin
