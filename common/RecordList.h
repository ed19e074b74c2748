#pragma once
// The list of an editor's name box: the stored names with the row of each,
// the record on show as it was read when it was shown (its row, and every
// column, which a request on it checks its row still holds), and whether the list is stale (its last
// reading failed, and the next opening reads it again). The name box keeps
// its text through a refill, and its list opens on the entry of the record on
// show, or on none. A pick that cannot be shown puts back the name box's text
// from before the pick: its text when the list opened, the only way to a
// pick (platform/NameList.h).

#include <QList>
#include <QString>

#include <optional>
#include <utility>

#include "platform/DataConnection.h"

class QComboBox;

namespace kestrin {

class RecordList {
 public:
  // A list for the box its editor makes later, which then assigns the list
  // of that box.
  RecordList() = default;
  explicit RecordList(QComboBox& box) : box_(&box) {}

  // The names of the table, sorted as the list shows them; the list is
  // current again.
  void Fill(const QList<StoredName>& names);
  // The list's current entry becomes the record on show's, when the name box
  // shows its name.
  void SelectShownEntry() const;

  // The row of the list's entry at index; none for no entry.
  std::optional<RowId> RowAt(int index) const;
  // The stored name of the list's entry at index, whole.
  QString NameAt(int index) const;
  // The name box's text before the pick: its text when the list opened.
  QString NameBeforePick() const;

  const std::optional<StoredRecord>& Shown() const { return shown_; }
  std::optional<RowId> ShownRow() const;
  void SetShown(std::optional<StoredRecord> record) { shown_ = std::move(record); }

  bool IsStale() const { return stale_; }
  void MarkStale() { stale_ = true; }

 private:
  QComboBox* box_ = nullptr;
  QList<RowId> rows_;
  std::optional<StoredRecord> shown_;
  bool stale_ = false;
};

}  // namespace kestrin
