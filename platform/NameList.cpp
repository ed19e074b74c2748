#include "platform/NameList.h"

#include <QComboBox>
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

}  // namespace kestrin
