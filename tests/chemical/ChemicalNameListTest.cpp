// The chemical editor's name list: its order (alphabetical, letter case
// ignored, names equal but for letter case in table order), that every entry
// reaches its own record, and that a pick and a Save search over ten thousand
// records find the record they found before, the first in table order.

#include <QPushButton>
#include <QSqlQuery>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "common/Messages.h"
#include "common/SaveConflictDialog.h"
#include "platform/TitleBand.h"

namespace kestrin::chemtest {
namespace {

// The list as the editor built it before it sorted the names in one go: each
// name, in table order, inserted after every entry that does not sort after it.
QStringList InsertedOneByOne(const QStringList& tableOrder) {
  QStringList list;
  for (const QString& name : tableOrder) {
    qsizetype index = 0;
    while (index < list.size() && list[index].compare(name, Qt::CaseInsensitive) <= 0) ++index;
    list.insert(index, name);
  }
  return list;
}

class NameListTest : public ChemicalTest {
 public:
  // Benzene's record, kept apart so that the table can be emptied.
  NameListTest() {
    db.Exec(QStringLiteral("CREATE TEMP TABLE Model AS SELECT * FROM Chemicals WHERE ChemName = 'Benzene'"));
  }
  // A type-1 record of Benzene's values under name, with molar mass mw.
  void Insert(QSqlQuery& insert, const QVariant& name, double mw) {
    insert.addBindValue(name);
    insert.addBindValue(mw);
    EXPECT_TRUE(insert.exec());
  }
  // The copy of Benzene's record, every column from the field table but the
  // name and the molar mass bound.
  QSqlQuery PreparedInsert() {
    QSqlQuery insert(db.Side());
    insert.prepare(CopyStatement(QStringLiteral("Model"), {ChemicalField::MolarMass}));
    return insert;
  }
};

TEST_F(NameListTest, KeepsTheOrderOfNamesInsertedOneByOneAndEachEntryShowsItsOwnRecord) {
  db.Exec(QStringLiteral("DELETE FROM Chemicals"));
  const QStringList names = {QStringLiteral("toluene"),      QStringLiteral("Benzene"),
                             QStringLiteral(" Benzene"),     QStringLiteral("benzene"),
                             QStringLiteral("BENZENE"),      QStringLiteral("\u00C4thanol"),
                             QStringLiteral("aethanol"),     QStringLiteral("Zinc"),
                             QStringLiteral("Ethanol"),      QStringLiteral("\u00E9thanol"),
                             QStringLiteral("\u00C9thanol"), QStringLiteral("ethanol"),
                             QStringLiteral("  ethanol"),    QStringLiteral("\u00D6ls\u00E4ure"),
                             QStringLiteral("oelsaeure"),    QStringLiteral("Ozone"),
                             QStringLiteral("2,4-D"),        QStringLiteral("10-Undecenal"),
                             QStringLiteral("1-Butanol"),    QStringLiteral("_x"),
                             QStringLiteral("\u03A9mega"),   QStringLiteral("\u03C9mega"),
                             QStringLiteral("\u00DF"),       QStringLiteral("SS"),
                             QStringLiteral("ss"),           QStringLiteral("Toluene"),
                             QStringLiteral("TOLUENE "),     QStringLiteral("\tTab"),
                             QStringLiteral("Zinc")};
  QSqlQuery insert = PreparedInsert();
  db.Exec(QStringLiteral("BEGIN"));
  for (int i = 0; i < names.size(); ++i) Insert(insert, names[i], i + 1);
  Insert(insert, QVariant(QMetaType(QMetaType::QString)), 99);  // a record without a name is not listed
  db.Exec(QStringLiteral("COMMIT"));
  OpenEditor();

  EXPECT_EQ(ListedNames(), InsertedOneByOne(names));
  const QStringList listed = ListedNames();
  EXPECT_LT(listed.indexOf(QStringLiteral("Benzene")), listed.indexOf(QStringLiteral("benzene")));
  EXPECT_LT(listed.indexOf(QStringLiteral("benzene")), listed.indexOf(QStringLiteral("BENZENE")));
  EXPECT_LT(listed.indexOf(QStringLiteral("  ethanol")), listed.indexOf(QStringLiteral(" Benzene")));
  EXPECT_EQ(listed.count(QStringLiteral("Zinc")), 2);

  // Each entry, twins and duplicates included, shows the record it stands for.
  QList<int> shownMolarMasses;
  for (int index = 0; index < listed.size(); ++index) {
    PickAt(index);
    EXPECT_EQ(NameCombo(*editor)->currentText(), listed[index]);
    shownMolarMasses << Edit(*editor, "molarMassEdit")->text().toInt();
  }
  QList<int> expected;
  QStringList remaining = names;
  for (const QString& name : listed) {
    const qsizetype position = remaining.indexOf(name);
    expected << static_cast<int>(position) + 1;
    remaining[position] = QString();  // the second "Zinc" is the later record
  }
  EXPECT_EQ(shownMolarMasses, expected);
  EXPECT_EQ(messages.Count(), 0);
}

TEST_F(NameListTest, WithTenThousandRecordsAPickAndASaveSearchFindTheFirstInTableOrder) {
  QSqlQuery insert = PreparedInsert();
  db.Exec(QStringLiteral("BEGIN"));
  for (int i = 1; i <= 10000; ++i) {
    QString name = QStringLiteral("Chemical %1").arg(i, 5, 10, QLatin1Char('0'));
    double mw = 1000 + i;
    if (i == 100) name = QStringLiteral("Twin"), mw = 101;
    if (i == 5000) name = QStringLiteral("TWIN"), mw = 102;
    if (i == 9000) name = QStringLiteral("twin"), mw = 103;
    if (i == 200) name = QStringLiteral("Dup"), mw = 201;
    if (i == 8000) name = QStringLiteral("Dup"), mw = 202;
    Insert(insert, name, mw);
  }
  db.Exec(QStringLiteral("COMMIT"));
  OpenEditor();
  ASSERT_EQ(ListedNames().size(), 10010);

  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Dup")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("201"));
  PickAt(NameCombo(*editor)->currentIndex() + 1);
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("202"));
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("twin")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("103"));

  // A typed name is compared with the first record of that name in table
  // order, the name as typed first.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Benzene")));
  TypeName(QStringLiteral("twin"));
  Type(Edit(*editor, "molarMassEdit"), QStringLiteral("103"));
  Button(*editor, "saveButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
  messages.Clear();

  TypeName(QStringLiteral("tWiN"));
  Type(Edit(*editor, "molarMassEdit"), QStringLiteral("101"));
  Button(*editor, "saveButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);

  Type(Edit(*editor, "molarMassEdit"), QStringLiteral("102"));
  modals.QueueAs<SaveConflictDialog>([](SaveConflictDialog& d) { Button(d, "cancelButton")->click(); });
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(modals.Shown().size(), 1u);

  Type(Edit(*editor, "molarMassEdit"), QStringLiteral("101"));
  modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Title(d)->text(), QStringLiteral("Chemical Database Deletion"));
    EXPECT_EQ(Label(d, "molarMassLabel")->text(), QStringLiteral("101"));
    Button(d, "cancelButton")->click();
  });
  Button(*editor, "deleteButton")->click();
  EXPECT_EQ(modals.Shown().size(), 2u);
}

}  // namespace
}  // namespace kestrin::chemtest
