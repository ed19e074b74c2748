#include "platform/NameList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>

namespace kestrin {

QList<RowId> FillNameList(QComboBox& box, const QList<StoredName>& names) {
  QList<StoredName> listed;
  listed.reserve(names.size());
  for (const StoredName& name : names) {
    if (name.Name) listed << name;
  }
  std::stable_sort(listed.begin(), listed.end(), [](const StoredName& a, const StoredName& b) {
    return a.Name->compare(*b.Name, Qt::CaseInsensitive) < 0;
  });
  QStringList texts;
  QList<RowId> rows;
  texts.reserve(listed.size());
  rows.reserve(listed.size());
  for (const StoredName& name : listed) {
    texts << *name.Name;
    rows << name.Row;
  }
  box.clear();
  box.addItems(texts);
  return rows;
}

void SetUpNameBox(QComboBox& box) {
  box.setEditable(true);
  box.setCompleter(nullptr);
  box.setInsertPolicy(QComboBox::NoInsert);
  box.setDuplicatesEnabled(true);
  QObject::disconnect(box.lineEdit(), SIGNAL(editingFinished()), &box, nullptr);
  QObject::disconnect(box.lineEdit(), SIGNAL(returnPressed()), &box, nullptr);
}

void SelectShownEntry(QComboBox& box, const QList<RowId>& rows, std::optional<RowId> row) {
  QLineEdit* line = box.lineEdit();
  const QString text = line->text();
  int entry = -1;
  if (row) {
    for (int i = 0; i < rows.size() && i < box.count(); ++i) {
      if (rows[i] == *row && box.itemText(i) == text) {
        entry = i;
        break;
      }
    }
  }
  if (box.currentIndex() == entry) return;
  // A new current entry also writes its text (none: an empty one) into the
  // name box; what the box showed is put back as it was.
  const int cursor = line->cursorPosition();
  const int selectionStart = line->selectionStart();
  const int selectionLength = line->selectionLength();
  const QSignalBlocker blocker(box);
  box.setCurrentIndex(entry);
  if (line->text() != text) line->setText(text);
  if (selectionStart >= 0 && cursor == selectionStart)
    line->setSelection(selectionStart + selectionLength, -selectionLength);
  else if (selectionStart >= 0)
    line->setSelection(selectionStart, selectionLength);
  else
    line->setCursorPosition(cursor);
}

}  // namespace kestrin
