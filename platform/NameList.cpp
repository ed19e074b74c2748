#include "platform/NameList.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/BoxText.h"

#include <algorithm>
#include <array>
#include <optional>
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
    const QString& name = *names_[order_[static_cast<std::size_t>(index.row())]].Name;
    return role == Qt::DisplayRole ? ListedForm(name) : name;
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

// Whether every letter of name is ASCII. For ASCII, folding is one letter for
// one letter, and QString::compare orders by the first folded letter that
// differs, then by length: such names sort by their folded letters.
bool IsAscii(const QString& name) {
  return std::all_of(name.begin(), name.end(), [](QChar letter) { return letter.unicode() < 128; });
}

// The order of the list: QString::compare with letter case ignored, and table
// order among names it finds equal; the order a stable sort of the names in
// table order gives. a and b are places in names.
bool ListedBefore(const QList<StoredName>& names, qsizetype a, qsizetype b) {
  const int order = names[a].Name->compare(*names[b].Name, Qt::CaseInsensitive);
  return order != 0 ? order < 0 : a < b;
}

// A name of ASCII only while it sorts: fifteen of its folded letters from the
// depth reached on, the first in the highest byte of High, and in the lowest
// byte of Low how many of them the name has (15 when it goes on), so that a
// name sorts before the longer names it begins; and its place in names.
struct SortKey {
  quint64 High = 0;
  quint64 Low = 0;
  qsizetype Position = 0;

  static constexpr qsizetype kLetters = 15;

  bool SameLetters(const SortKey& other) const { return High == other.High && Low == other.Low; }
  bool GoesOn() const { return (Low & 0xFF) == kLetters; }
};

// Reads the key's letters of name from depth on.
void ReadLetters(SortKey& key, const std::array<char, 128>& folded, const QString& name, qsizetype depth) {
  const qsizetype count = std::clamp<qsizetype>(name.size() - depth, 0, SortKey::kLetters);
  const QChar* letters = name.constData() + depth;
  quint64 high = 0;
  quint64 low = 0;
  for (qsizetype i = 0; i < count; ++i) {
    const quint64 letter = static_cast<unsigned char>(folded[letters[i].unicode()]);
    if (i < 8)
      high |= letter << (56 - 8 * i);
    else
      low |= letter << (56 - 8 * (i - 8));
  }
  key.High = high;
  key.Low = low | static_cast<quint64>(count);
}

// Sorts the keys of names of ASCII only in ListedBefore's order: by their
// first fifteen folded letters and table order, then each run that shares
// those letters by the fifteen after, and so on. So the letters that many
// names share (a library of "Benzene 0001" to "Benzene 9999", or a hundred
// thousand "benzene"s in every letter case and with trailing blanks) are
// read once a run rather than at each comparison, and the work is bounded by
// the letters the names have, however alike they are; a run, in table order,
// reads its names in the order they lie in memory. The runs still to sort
// wait on a list of their own rather than on the call stack, which a name of
// a million shared letters would overrun.
void SortAsciiKeys(const QList<StoredName>& names, SortKey* first, SortKey* last) {
  struct Run {
    SortKey* First;
    SortKey* Last;
    qsizetype Depth;
  };
  const std::array<char, 128>& folded = AsciiFolded();
  const auto before = [](const SortKey& a, const SortKey& b) {
    if (a.High != b.High) return a.High < b.High;
    return a.Low != b.Low ? a.Low < b.Low : a.Position < b.Position;
  };
  std::vector<Run> toSort = {{first, last, 0}};
  while (!toSort.empty()) {
    const Run sorted = toSort.back();
    toSort.pop_back();
    if (sorted.Last - sorted.First < 2) continue;
    for (SortKey* key = sorted.First; key != sorted.Last; ++key)
      ReadLetters(*key, folded, *names[key->Position].Name, sorted.Depth);
    // Names that share every letter read so far are often listed in order already.
    if (!std::is_sorted(sorted.First, sorted.Last, before)) std::sort(sorted.First, sorted.Last, before);
    for (SortKey* run = sorted.First; run != sorted.Last;) {
      SortKey* end = run + 1;
      while (end != sorted.Last && end->SameLetters(*run)) ++end;
      // Names that end here, equal in every folded letter, are in table order already.
      if (run->GoesOn()) toSort.push_back({run, end, sorted.Depth + SortKey::kLetters});
      run = end;
    }
  }
}

// Whether an event on the closed box would step through its list, and with
// that show another record in place of what was typed.
bool StepsThroughList(const QEvent& event) {
  if (event.type() == QEvent::Wheel) return true;
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  switch (key.key()) {
    case Qt::Key_Down:
      return !(key.modifiers() & Qt::AltModifier);
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// The watch of a name box over its list: the keys and the wheel that would
// step through the closed list are stopped, and the box's text is kept when
// the list opens. It looks at nothing but the event before it knows the
// event is one of those: the box's children still send it events while the
// box is being destroyed, when neither the box nor its list may be asked
// anything.
class NameBoxWatch final : public QObject {
 public:
  explicit NameBoxWatch(QComboBox& box) : QObject(&box), box_(box), view_(*box.view()) {
    box.installEventFilter(this);
    box.lineEdit()->installEventFilter(this);
    box.view()->installEventFilter(this);
    connect(box.lineEdit(), &QLineEdit::textEdited, this, &NameBoxWatch::Forget);
  }

  const QString& TextBeforeOpening() const { return textBeforeOpening_; }

  // The name shown whole behind the box's text, and the text the box made
  // of it; an edit of the user's forgets it.
  void ShowName(const QString& name) {
    shownName_ = name;
    showing_ = true;
    ShowStartOfText(box_, name);
    showing_ = false;
    shownText_ = box_.currentText();
  }
  QString Name() const {
    if (showing_ || (shownName_ && box_.currentText() == shownText_)) return shownName_.value_or(QString());
    return box_.currentText();
  }
  void Forget() { shownName_.reset(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (watched == &view_) textBeforeOpening_ = Name();
      return false;
    }
    return StepsThroughList(*event) && watched != &view_ && !view_.isVisible();
  }

 private:
  QComboBox& box_;
  const QAbstractItemView& view_;
  QString textBeforeOpening_;
  std::optional<QString> shownName_;
  QString shownText_;
  bool showing_ = false;
};

NameBoxWatch* WatchOf(const QComboBox& box) {
  for (QObject* child : box.children()) {
    if (auto* watch = dynamic_cast<NameBoxWatch*>(child)) return watch;
  }
  return nullptr;
}

// The longest start of a name that its list entry shows.
constexpr qsizetype kListedLetters = 200;

// Whether a letter is drawn as no letter of a line: a control character, or
// a break of line or paragraph.
bool BreaksTheLine(QChar letter) {
  return letter.category() == QChar::Other_Control || letter == QChar::LineSeparator ||
         letter == QChar::ParagraphSeparator;
}

}  // namespace

// The names of ASCII only, nearly always all of them, sort by their folded
// letters; the others by QString::compare. Only the keys, the order and the
// rows are allocated: every fresh page of memory costs time too.
QList<RowId> FillNameList(QComboBox& box, const QList<StoredName>& names) {
  std::vector<SortKey> ascii;
  std::vector<qsizetype> other;
  ascii.reserve(static_cast<std::size_t>(names.size()));
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (!names[i].Name) continue;
    if (IsAscii(*names[i].Name))
      ascii.push_back({.Position = i});
    else
      other.push_back(i);
  }
  SortAsciiKeys(names, ascii.data(), ascii.data() + ascii.size());
  std::sort(other.begin(), other.end(), [&](qsizetype a, qsizetype b) { return ListedBefore(names, a, b); });
  // Both runs are in the one total order (the places are unique), so their
  // merge is the sequence a stable sort of all names gave.
  std::vector<qsizetype> order;
  QList<RowId> rows;
  order.reserve(ascii.size() + other.size());
  rows.reserve(static_cast<qsizetype>(ascii.size() + other.size()));
  auto nextAscii = ascii.cbegin();
  auto nextOther = other.cbegin();
  while (nextAscii != ascii.cend() || nextOther != other.cend()) {
    const bool asciiFirst =
        nextOther == other.cend() ||
        (nextAscii != ascii.cend() && !ListedBefore(names, *nextOther, nextAscii->Position));
    const qsizetype position = asciiFirst ? (nextAscii++)->Position : *nextOther++;
    order.push_back(position);
    rows << names[position].Row;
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
  if (WatchOf(box) == nullptr) new NameBoxWatch(box);
}

QString ListedForm(const QString& name) {
  const bool cut = name.size() > kListedLetters;
  QString listed = cut ? name.left(kListedLetters) : name;
  if (cut && listed.back().isHighSurrogate()) listed.chop(1);
  for (QChar& letter : listed) {
    if (!BreaksTheLine(letter)) continue;
    // Signs every font of the windows has: a pilcrow for a break of line or
    // paragraph, a middle dot for any other control character.
    const char16_t code = letter.unicode();
    const bool lineBreak = (code >= 0x0A && code <= 0x0D) || code == 0x85 || letter == QChar::LineSeparator ||
                           letter == QChar::ParagraphSeparator;
    letter = lineBreak ? QChar(0x00B6) : QChar(0x00B7);
  }
  if (cut) listed += QChar(0x2026);
  return listed;
}

void ShowNameInBox(QComboBox& box, const QString& name) {
  if (NameBoxWatch* watch = WatchOf(box))
    watch->ShowName(name);
  else
    ShowStartOfText(box, name);
}

QString NameInBox(const QComboBox& box) {
  const NameBoxWatch* watch = WatchOf(box);
  return watch != nullptr ? watch->Name() : box.currentText();
}

QString TextBeforeListOpened(const QComboBox& box) {
  const NameBoxWatch* watch = WatchOf(box);
  return watch != nullptr ? watch->TextBeforeOpening() : QString();
}

void SelectShownEntry(QComboBox& box, const QList<RowId>& rows, std::optional<RowId> row) {
  QLineEdit* line = box.lineEdit();
  const QString text = line->text();
  const QString name = NameInBox(box);
  int entry = -1;
  if (row) {
    for (int i = 0; i < rows.size() && i < box.count(); ++i) {
      if (rows[i] == *row && box.itemData(i, Qt::EditRole).toString() == name) {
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
