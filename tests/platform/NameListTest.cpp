// The name box's list: its order (letter case ignored as QString::compare
// folds it, names it finds equal in table order, records without a name left
// out), the same order a stable sort of the names in table order always gave,
// a fill that replaces the whole list in one reset of the box's model, and
// the closed list that no key and no wheel steps through.

#include "platform/NameList.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kestrin {
namespace {

// Names in table order, their rows counting from 1; nullopt for a record
// without a name.
QList<StoredName> InTableOrder(const std::vector<std::optional<QString>>& names) {
  QList<StoredName> stored;
  for (const std::optional<QString>& name : names) stored.push_back({stored.size() + 1, name});
  return stored;
}

QStringList ListedTexts(const QComboBox& box) {
  QStringList texts;
  // The names whole, as a choice of the entry writes them into the box.
  for (int i = 0; i < box.count(); ++i) texts << box.itemData(i, Qt::EditRole).toString();
  return texts;
}

// The list as it was sorted before: the named records in table order, in a
// stable sort by QString::compare with letter case ignored.
QList<StoredName> StableSorted(const QList<StoredName>& names) {
  QList<StoredName> listed;
  for (const StoredName& name : names) {
    if (name.Name) listed << name;
  }
  std::stable_sort(listed.begin(), listed.end(), [](const StoredName& a, const StoredName& b) {
    return a.Name->compare(*b.Name, Qt::CaseInsensitive) < 0;
  });
  return listed;
}

QString WithNul(const char16_t* text, qsizetype size) { return QString::fromUtf16(text, size); }

TEST(NameList, LetterCaseIsIgnoredAsQtFoldsItAndEqualNamesKeepTheirTableOrder) {
  struct Case {
    const char* what;
    std::vector<std::optional<QString>> tableOrder;
    QStringList listed;
  };
  const Case cases[] = {
      {"twins in table order",
       {"beta", "Alpha", "BETA", "alpha", "Beta"},
       {"Alpha", "alpha", "beta", "BETA", "Beta"}},
      {"records without a name left out", {"b", std::nullopt, "a", std::nullopt}, {"a", "b"}},
      {"\u00C4 and \u00E4 one letter, after every ASCII letter",
       {"\u00E4ther", "Zinc", "\u00C4ther", "Aether", "\u00C4THER"},
       {"Aether", "Zinc", "\u00E4ther", "\u00C4ther", "\u00C4THER"}},
      {"\u00DF is not ss",
       {"\u00DF", "ss", "SS", "Stra\u00DFe", "STRASSE", "strasse"},
       {"ss", "SS", "STRASSE", "strasse", "Stra\u00DFe", "\u00DF"}},
      {"a name before the longer names it begins",
       {"Benzene 1", "benzene", "Benzene", "Benzene 10"},
       {"benzene", "Benzene", "Benzene 1", "Benzene 10"}},
      {"blanks and signs by their codes", {" b", "a", "_x", "10", "2"}, {" b", "10", "2", "_x", "a"}},
      {"names that part at the seventh and eighth letter",
       {"abcdefgX", "ABCDEFGa", "abcdefg", "abcdefgh", "ABCDEFGHI", "abcdefgha"},
       {"abcdefg", "ABCDEFGa", "abcdefgh", "abcdefgha", "ABCDEFGHI", "abcdefgX"}},
      {"names that part at the fifteenth and sixteenth letter",
       {"abcdefghijklmnX", "ABCDEFGHIJKLMNa", "abcdefghijklmno", "abcdefghijklmnop", "ABCDEFGHIJKLMNOPQ",
        "abcdefghijklmnoX", "abcdefghijklmnopa"},
       {"ABCDEFGHIJKLMNa", "abcdefghijklmno", "abcdefghijklmnop", "abcdefghijklmnopa", "ABCDEFGHIJKLMNOPQ",
        "abcdefghijklmnoX", "abcdefghijklmnX"}},
      {"a NUL within a name is a letter before every other",
       {WithNul(u"a\0b", 3), "a", WithNul(u"A\0a", 3), "a b"},
       {"a", WithNul(u"A\0a", 3), WithNul(u"a\0b", 3), "a b"}},
      {"letters outside ASCII that fold into it equal their ASCII twins",
       {"\u212Aelvin", "KELVIN", "\u017Fun", "kelvin", "Sun"},
       {"\u212Aelvin", "KELVIN", "kelvin", "\u017Fun", "Sun"}},
      {"an empty name first", {"a", "", "A"}, {"", "a", "A"}},
  };
  for (const Case& c : cases) {
    QComboBox box;
    const QList<StoredName> names = InTableOrder(c.tableOrder);
    const QList<RowId> rows = FillNameList(box, names);
    EXPECT_EQ(ListedTexts(box), c.listed) << c.what;
    // Each entry's row is that of its own record, twins included.
    ASSERT_EQ(rows.size(), box.count()) << c.what;
    for (int i = 0; i < rows.size(); ++i)
      EXPECT_EQ(names[rows[i] - 1].Name, box.itemData(i, Qt::EditRole).toString()) << c.what;
    QList<RowId> stable;
    for (const StoredName& name : StableSorted(names)) stable << name.Row;
    EXPECT_EQ(rows, stable) << c.what;
  }
}

// Names drawn from letters that fold in every way QString::compare knows,
// with long shared beginnings (a library of numbered copies), against the
// stable sort the list was always made with.
TEST(NameList, ManyNamesComeInTheOrderOfAStableSortOfTheTable) {
  const std::u16string letters =
      u"aAbBkKsSzZ09 _~\0\u00E4\u00C4\u00DF\u017F\u212A\u0130\u0131\u03A3\u03C3\u03C2";
  const std::vector<QString> beginnings = {"", "Vrelle Environment ", "VRELLE environment 00",
                                           QString(460, QLatin1Char('x')), "\u00C4ther "};
  // DESERET CAPITAL and SMALL LONG I, which fold into each other.
  const char32_t beyondSixteenBits[] = {U'\U00010400', U'\U00010428'};
  std::mt19937 random(20240611);
  std::vector<std::optional<QString>> table;
  for (int i = 0; i < 20000; ++i) {
    if (random() % 50 == 0) {
      table.emplace_back(std::nullopt);
      continue;
    }
    QString name = beginnings[random() % beginnings.size()];
    const int length = static_cast<int>(random() % 12);
    for (int j = 0; j < length; ++j) {
      if (random() % 40 == 0)
        name += QString::fromUcs4(&beyondSixteenBits[random() % 2], 1);
      else
        name += QChar(letters[random() % letters.size()]);
    }
    table.emplace_back(name);
  }
  // Some names many times over, so that equals sort deep.
  for (int i = 0; i < 300; ++i) table.push_back(table[random() % table.size()]);

  const QList<StoredName> names = InTableOrder(table);
  QComboBox box;
  const QList<RowId> rows = FillNameList(box, names);
  QList<RowId> stable;
  QStringList stableTexts;
  for (const StoredName& name : StableSorted(names)) {
    stable << name.Row;
    stableTexts << *name.Name;
  }
  EXPECT_EQ(rows, stable);
  EXPECT_EQ(ListedTexts(box), stableTexts);
}

TEST(NameList, AFillReplacesTheWholeListInOneResetOfTheBoxsOwnModel) {
  QComboBox box;
  SetUpNameBox(box);
  QAbstractItemModel* model = box.model();
  FillNameList(box, InTableOrder({"Toluene", "Benzene", std::nullopt}));
  ASSERT_EQ(ListedTexts(box), (QStringList{"Benzene", "Toluene"}));

  int resets = 0;
  int insertions = 0;
  int removals = 0;
  QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++resets; });
  QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, [&] { ++removals; });
  const QList<StoredName> reloaded = InTableOrder({"Zinc", "lead", std::nullopt, "Lead", "Cadmium"});
  const QList<RowId> rows = FillNameList(box, reloaded);
  EXPECT_EQ(box.model(), model);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(insertions, 0);
  EXPECT_EQ(removals, 0);
  EXPECT_EQ(ListedTexts(box), (QStringList{"Cadmium", "lead", "Lead", "Zinc"}));
  EXPECT_EQ(rows, (QList<RowId>{5, 2, 4, 1}));
  EXPECT_EQ(box.findText(QStringLiteral("Lead"), Qt::MatchExactly | Qt::MatchCaseSensitive), 2);

  FillNameList(box, {});
  EXPECT_EQ(box.count(), 0);
  EXPECT_EQ(resets, 2);
}

// A key on the closed box that would step through its list.
struct SteppingKey {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
};

TEST(NameList, NoKeyAndNoWheelStepsThroughTheClosedList) {
  QComboBox box;
  SetUpNameBox(box);
  FillNameList(box, InTableOrder({"Benzene", "Lead", "Toluene"}));
  box.setCurrentIndex(1);
  box.show();
  int picks = 0;
  QObject::connect(&box, &QComboBox::activated, [&] { ++picks; });
  const SteppingKey keys[] = {{Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
                              {Qt::Key_PageUp, Qt::NoModifier},    {Qt::Key_PageDown, Qt::NoModifier},
                              {Qt::Key_Up, Qt::AltModifier},       {Qt::Key_PageUp, Qt::AltModifier},
                              {Qt::Key_PageDown, Qt::AltModifier}, {Qt::Key_Down, Qt::ControlModifier}};
  for (QWidget* target : {static_cast<QWidget*>(box.lineEdit()), static_cast<QWidget*>(&box)}) {
    for (const SteppingKey& key : keys) {
      QTest::keyClick(target, key.Key, key.Modifiers);
      EXPECT_EQ(box.currentIndex(), 1) << key.Key << " " << key.Modifiers;
    }
    QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    EXPECT_EQ(box.currentIndex(), 1);
  }
  EXPECT_EQ(picks, 0);
  EXPECT_EQ(box.currentText(), QStringLiteral("Lead"));
}

TEST(NameList, AltDownOpensTheListAndItsOpeningKeepsTheTextBeforeIt) {
  QComboBox box;
  SetUpNameBox(box);
  FillNameList(box, InTableOrder({"Benzene", "Lead"}));
  box.show();
  EXPECT_EQ(TextBeforeListOpened(box), QString());
  box.setEditText(QStringLiteral("My own"));
  QTest::keyClick(box.lineEdit(), Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(box.view()->isVisible());
  box.hidePopup();
  // A choice from the list writes its entry's text over the one typed.
  box.setCurrentIndex(0);
  EXPECT_EQ(TextBeforeListOpened(box), QStringLiteral("My own"));
}

}  // namespace
}  // namespace kestrin
