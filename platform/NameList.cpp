#include "platform/NameList.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace kestrin {

namespace {

// The list of a name box: the stored names, shared with the list they were
// read in, and the order they are listed in. A fill replaces both in one
// reset; no name is copied.
class NameListModel final : public QAbstractListModel {
 public:
  explicit NameListModel(QObject* parent) : QAbstractListModel(parent) {}

  void Show(QList<StoredName> names, std::vector<qsizetype> order) {
    beginResetModel();
    names_ = std::move(names);
    order_ = std::move(order);
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
      return QVariant();
    return *names_[order_[static_cast<std::size_t>(index.row())]].Name;
  }

 private:
  QList<StoredName> names_;
  std::vector<qsizetype> order_;
};

// The list model of a name box, set on it the first time it is needed.
NameListModel& ListModel(QComboBox& box) {
  auto* model = dynamic_cast<NameListModel*>(box.model());
  if (model == nullptr || model->parent() != &box) {
    model = new NameListModel(&box);
    box.setModel(model);
  }
  return *model;
}

// The letters of ASCII as QString::compare folds them when it ignores letter case.
const std::array<char, 128>& AsciiFolded() {
  static const std::array<char, 128> folded = [] {
    std::array<char, 128> table{};
    for (char16_t c = 0; c < 128; ++c) table[c] = static_cast<char>(QChar::toCaseFolded(char32_t{c}));
    return table;
  }();
  return folded;
}

// A listed name with its place in table order. A name of ASCII only also
// carries its folded letters: for ASCII, folding is one byte for one byte, and
// QString::compare orders by the first folded letter that differs, then by
// length, as the folded bytes do.
struct ListEntry {
  const QString* Name = nullptr;
  qsizetype Position = 0;
  const char* Folded = nullptr;  // nullptr: not ASCII only
  qsizetype FoldedLength = 0;
};

// The order of the list: QString::compare with letter case ignored, and table
// order among names it finds equal; the order a stable sort of the names in
// table order gives.
bool ListedBefore(const ListEntry& a, const ListEntry& b) {
  int order = 0;
  if (a.Folded == nullptr || b.Folded == nullptr) {
    order = a.Name->compare(*b.Name, Qt::CaseInsensitive);
  } else {
    order =
        std::memcmp(a.Folded, b.Folded, static_cast<std::size_t>(std::min(a.FoldedLength, b.FoldedLength)));
    if (order == 0) order = a.FoldedLength < b.FoldedLength ? -1 : (a.FoldedLength > b.FoldedLength ? 1 : 0);
  }
  return order != 0 ? order < 0 : a.Position < b.Position;
}

// Seven folded bytes from depth on, the first in the highest byte, and in the
// lowest byte how many of them the name has (7 when it goes on): a name sorts
// before the longer names it begins, as in ListedBefore.
quint64 FoldedAt(const ListEntry& entry, qsizetype depth) {
  const qsizetype left = entry.FoldedLength - depth;
  if (left >= 8) {
    quint64 bytes = 0;
    std::memcpy(&bytes, entry.Folded + depth, sizeof bytes);
    return (qFromBigEndian(bytes) & ~quint64{0xFF}) | 7;
  }
  const qsizetype count = std::clamp<qsizetype>(left, 0, 7);
  quint64 bytes = 0;
  for (qsizetype i = 0; i < count; ++i)
    bytes |= quint64{static_cast<unsigned char>(entry.Folded[depth + i])} << (56 - 8 * i);
  return bytes | static_cast<quint64>(count);
}

// A name of ASCII only while it sorts: the folded bytes it sorts by at the
// depth reached, and its entry, whose index is its place in table order among
// those names.
struct SortKey {
  quint64 Bytes = 0;
  std::size_t Entry = 0;
};

// Sorts the keys of names of ASCII only, whose first depth folded bytes are
// the same, in ListedBefore's order: by the next seven folded bytes, then each
// run that shares them by the seven after. So the bytes that many names share
// (a library of "Benzene 0001" to "Benzene 9999") are read once rather than at
// each comparison. Past a few hundred shared bytes the names are compared whole.
void SortAsciiKeys(const std::vector<ListEntry>& entries, SortKey* first, SortKey* last, qsizetype depth) {
  constexpr qsizetype kDeepest = 7 * 64;
  if (last - first < 2) return;
  if (depth > kDeepest) {
    std::sort(first, last, [&](const SortKey& a, const SortKey& b) {
      return ListedBefore(entries[a.Entry], entries[b.Entry]);
    });
    return;
  }
  for (SortKey* key = first; key != last; ++key) key->Bytes = FoldedAt(entries[key->Entry], depth);
  std::sort(first, last, [](const SortKey& a, const SortKey& b) { return a.Bytes < b.Bytes; });
  for (SortKey* run = first; run != last;) {
    SortKey* end = run + 1;
    while (end != last && end->Bytes == run->Bytes) ++end;
    if ((run->Bytes & 0xFF) == 7) {
      SortAsciiKeys(entries, run, end, depth + 7);
    } else {
      // Names that end here, equal in every folded byte, keep their table order.
      std::sort(run, end, [](const SortKey& a, const SortKey& b) { return a.Entry < b.Entry; });
    }
    run = end;
  }
}

}  // namespace

QList<RowId> FillNameList(QComboBox& box, const QList<StoredName>& names) {
  const std::array<char, 128>& asciiFolded = AsciiFolded();
  qsizetype letters = 0;
  for (const StoredName& name : names) letters += name.Name ? name.Name->size() : 0;
  std::string folded(static_cast<std::size_t>(letters), '\0');
  std::vector<ListEntry> ascii;
  std::vector<ListEntry> other;
  ascii.reserve(static_cast<std::size_t>(names.size()));
  qsizetype used = 0;
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (!names[i].Name) continue;
    const QString& name = *names[i].Name;
    char* const start = folded.data() + used;
    bool isAscii = true;
    for (qsizetype j = 0; j < name.size() && isAscii; ++j) {
      const char16_t letter = name[j].unicode();
      isAscii = letter < 128;
      if (isAscii) start[j] = asciiFolded[letter];
    }
    if (isAscii) {
      ascii.push_back({&name, i, start, name.size()});
      used += name.size();
    } else {
      other.push_back({&name, i, nullptr, 0});
    }
  }
  std::vector<SortKey> keys(ascii.size());
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i].Entry = i;
  SortAsciiKeys(ascii, keys.data(), keys.data() + keys.size(), 0);
  std::vector<ListEntry> asciiSorted;
  asciiSorted.reserve(ascii.size());
  for (const SortKey& key : keys) asciiSorted.push_back(ascii[key.Entry]);
  std::sort(other.begin(), other.end(), ListedBefore);
  // Both runs are in the one total order (the entries are unique by position),
  // so their merge is the sequence a stable sort of all names gave.
  std::vector<ListEntry> listed(ascii.size() + other.size());
  std::merge(asciiSorted.begin(), asciiSorted.end(), other.begin(), other.end(), listed.begin(),
             ListedBefore);
  std::vector<qsizetype> order;
  QList<RowId> rows;
  order.reserve(listed.size());
  rows.reserve(static_cast<qsizetype>(listed.size()));
  for (const ListEntry& entry : listed) {
    order.push_back(entry.Position);
    rows << names[entry.Position].Row;
  }
  ListModel(box).Show(names, std::move(order));
  return rows;
}

void SetUpNameBox(QComboBox& box) {
  box.setEditable(true);
  box.setCompleter(nullptr);
  box.setInsertPolicy(QComboBox::NoInsert);
  box.setDuplicatesEnabled(true);
  ListModel(box);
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
