// The name list and the lookups over many stored environments: the list's
// order for names that differ in letter case, accents and leading blanks,
// and the record that a pick and a Save search find among ten thousand.

#include <QComboBox>
#include <QSqlQuery>

#include "EnvironmentFixture.h"
#include "common/Messages.h"
#include "environment/EnvironmentConfirmDialog.h"

namespace kestrin::testing {
namespace {

// The list as it was built before: each name in table order put after every
// name it equals or follows, letter case ignored.
QStringList InsertedOneByOne(const QStringList& tableOrder) {
  QStringList list;
  for (const QString& name : tableOrder) {
    int at = 0;
    while (at < list.size() && list[at].compare(name, Qt::CaseInsensitive) <= 0) ++at;
    list.insert(at, name);
  }
  return list;
}

TEST_F(EnvironmentTest, ListOrderOfLetterCaseAccentsAndBlanksIsAsBefore) {
  const QStringList added = {"beta",     "Beta",   "BETA", " beta",  "Älpha",   "alpha", "Alpha", "éclair",
                             "Eclair",   "eclair", "Zeta", "  zeta", "ábc",     "Abc",   "abc ",  "İstanbul",
                             "istanbul", "ß",      "ss",   "Straße", "STRASSE", "ÆON",   "aeon",  "Ωmega"};
  for (const QString& name : added) CopyRecord("Default 1", name);
  OpenEditor();
  const QStringList list = ListItems(*NameCombo());
  EXPECT_EQ(list, InsertedOneByOne(TableNames()));
  // Twins keep their table order.
  EXPECT_LT(list.indexOf("beta"), list.indexOf("Beta"));
  EXPECT_LT(list.indexOf("Beta"), list.indexOf("BETA"));
  EXPECT_EQ(list.size(), 6 + added.size());
}

class LargeTableTest : public EnvironmentTest {
 protected:
  static constexpr int kCopies = 10000;

  // Ten thousand copies of Default 1, "Lake 0001" to "Lake 10000", each with
  // its own lipid fraction; then "LAKE 7000" early and a second "Lake 7000"
  // late in the table.
  void SetUp() override {
    EnvironmentTest::SetUp();
    const StoredTexts model = Stored("Default 1");
    QSqlDatabase db = db_.Side();
    ASSERT_TRUE(db.transaction());
    QSqlQuery insert(db);
    ASSERT_TRUE(insert.prepare("INSERT INTO Environment VALUES (" +
                               QStringList(kEnvironmentFieldCount, "?").join(",") + ")"));
    auto add = [&](const QString& name, const QString& lipid) {
      StoredTexts record = model;
      record[static_cast<int>(EnvironmentField::Name)] = name;
      record[static_cast<int>(EnvironmentField::Lipid)] = lipid;
      for (const QString& value : record) insert.addBindValue(value);
      ASSERT_TRUE(insert.exec());
    };
    for (int i = 1; i <= kCopies; ++i) {
      if (i == 3000) add("LAKE 7000", "0.0111");
      if (i == 9000) add("Lake 7000", "0.0222");
      add(QStringLiteral("Lake %1").arg(i, 4, 10, QLatin1Char('0')),
          QStringLiteral("0.%1").arg(i, 5, 10, QLatin1Char('0')));
    }
    ASSERT_TRUE(db.commit());
  }
};

TEST_F(LargeTableTest, PickAndSaveSearchFindTheFirstRecordInTableOrder) {
  OpenEditor();
  ASSERT_EQ(NameCombo()->count(), 6 + kCopies + 2);
  // The first item of the name is the first such record of the table.
  ASSERT_NO_FATAL_FAILURE(Pick("Lake 7000"));
  EXPECT_EQ(Text("lipidEdit"), "0.07000");

  // A typed name, letter case ignored: the search finds "LAKE 7000", the
  // first of the three, whose values the boxes now hold.
  ASSERT_NO_FATAL_FAILURE(Pick("Lake 0001"));
  TypeName("lake 7000");
  SetText("lipidEdit", "0.0111");
  Button("saveButton")->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleCannotSaveEnv);

  QString deleting;
  dialogs_.QueueAs<EnvironmentConfirmDialog>([&](EnvironmentConfirmDialog& confirm) {
    deleting = Child<QLabel>(confirm, "environmentNameLabel")->text();
    Child<QPushButton>(confirm, "cancelButton")->click();
  });
  Button("deleteButton")->click();
  EXPECT_EQ(deleting, "LAKE 7000");
}

}  // namespace
}  // namespace kestrin::testing
