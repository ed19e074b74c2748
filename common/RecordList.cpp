/*
 * Keeps a name box and a parallel list of rows in step, so that an index in the box leads to a
 * stored row.
 */
#include "common/RecordList.h"

#include <QComboBox>

#include "platform/BoxText.h"
#include "platform/NameList.h"

namespace kestrin {

void RecordList::Fill(const QList<StoredName>& names) {
  // Taken before the refill, which may change the box's text; it goes back before the selection,
  // which depends on the name shown.
  const QString name = NameInBox(*box_);
  rows_ = FillNameList(*box_, names);
  ShowNameInBox(*box_, name);
  SelectShownEntry();
  stale_ = false;
}

void RecordList::SelectShownEntry() const { kestrin::SelectShownEntry(*box_, rows_, ShownRow()); }

std::optional<RowId> RecordList::ShownRow() const {
  return shown_ ? std::optional<RowId>(shown_->Row) : std::nullopt;
}

QString RecordList::NameBeforePick() const { return TextBeforeListOpened(*box_); }

QString RecordList::NameAt(int index) const { return box_->itemData(index, Qt::EditRole).toString(); }

std::optional<RowId> RecordList::RowAt(int index) const {
  if (index < 0 || index >= rows_.size()) return std::nullopt;
  return rows_[index];
}

}  // namespace kestrin
