#pragma once
// The name box of an editor: an editable text over the list of stored names
// in alphabetical order, filled in one call. The list is a model of the box's
// own, set on it once; each fill replaces its content in one reset, so that a
// table of many thousand names fills it at once. Only a choice from the open
// list picks a record; the list's current entry is the record on show, or none.

#include <QList>
#include <QString>

#include <optional>

#include "platform/DataConnection.h"

class QComboBox;

namespace kestrin {

// Replaces the entries of box's list with the stored names in alphabetical
// order, letter case ignored (as QString::compare folds it), a name after the
// names it equals, so that names equal but for letter case keep their table
// order; records without a name are left out. Returns the row of each entry,
// in the list's order. The text of the name box is the caller's to restore.
QList<RowId> FillNameList(QComboBox& box, const QList<StoredName>& names);

// Sets box up as a name box. A typed name stands as typed: no completion and
// no insertion into the list. Neither Enter nor leaving the box chooses the
// entry whose text the typed name matches, as the combo box would by itself
// (it takes the loss of focus to the opening list for leaving the box): only
// a choice from the open list is a pick. While the list is closed, the keys
// that would step through it (Up, Down, PageUp and PageDown with any
// modifier but Alt+Down, which opens it, as F4 does) and the wheel are
// stopped; Home and End move in the typed name. An editor's own Up/Down walk,
// installed on the box after this, takes those two keys first.
void SetUpNameBox(QComboBox& box);

// The name box's text when its list last opened, which a choice from the
// list then replaced; empty before the first opening.
QString TextBeforeListOpened(const QComboBox& box);

// A name as the list shows it: on one line, a line break in it as a pilcrow
// and any other control character as a middle dot, and of a long name its
// start and an ellipsis, so that an entry is one line and drawing it costs
// no more than drawing a short name. The entry's edit role (what a choice
// writes into the box) is the name whole.
QString ListedForm(const QString& name);

// Shows a stored name in the name box. The box holds one line and only its
// first 32,767 letters, so its text may be another than the name: the name
// stays whole behind it (NameInBox) until the user edits the text.
void ShowNameInBox(QComboBox& box, const QString& name);
// The name the box's text stands for: the name shown by ShowNameInBox while
// the box holds what it made of it, else the text.
QString NameInBox(const QComboBox& box);

// Makes the list's current entry that of the record on show: the entry of
// row (rows as FillNameList returned them) when its text is the name box's
// text, else none. The list opens on that entry. The name box keeps its
// text, its cursor and its selection, and no signal of box is sent.
void SelectShownEntry(QComboBox& box, const QList<RowId>& rows, std::optional<RowId> row);

}  // namespace kestrin
