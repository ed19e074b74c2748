// The environment editor and its database dialogs on a database that another
// program locks, that is read-only for a while, that is replaced on disk, or
// that holds names differing only in letter case: no request adds,
// overwrites, hides or deletes a record the user did not choose, and no
// message claims what did not happen.

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>
#include <tuple>
#include <vector>

#include "EnvironmentFixture.h"
#include "common/Messages.h"
#include "common/SaveConflictDialog.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "support/AnotherProgram.h"
#include "support/ListEnds.h"
#include "support/WholeTextChecks.h"

namespace kestrin::testing {
namespace {

// Puts the environment editor in front of a database that changes or refuses service under it. The
// tests share one pattern: pick a record, edit it, queue what the user does in the coming dialogs,
// click a button, then compare rows, messages, boxes and name with copies taken earlier. Dialog
// actions must be queued before the click, because the dialogs open and close inside it; an action
// is also where a lock or another program's write is placed when it has to fall between question
// and answer. Rows are compared with a copy taken after the other program's write, so a difference
// is the editor's own doing.
class DatabaseFaultTest : public EnvironmentTest {
 protected:
  // Position 26 of a stored record is the lipid content. Lakeside is therefore Default 1 with a
  // lipid of 0.0500, a record the tests may change and delete.
  void SetUp() override {
    EnvironmentTest::SetUp();
    CopyRecord("Default 1", "Lakeside", 26, "0.0500");
  }

  // The action runs when a dialog of this type opens, and has to close it with one of its buttons.
  // If a request opens both dialogs, this one is queued first, since Save asks about the conflict
  // before it asks for confirmation.
  void QueueConflict(std::function<void(SaveConflictDialog&)> action) {
    dialogs_.QueueAs<SaveConflictDialog>(std::move(action));
  }
  void QueueConfirm(std::function<void(EnvironmentConfirmDialog&)> action) {
    dialogs_.QueueAs<EnvironmentConfirmDialog>(std::move(action));
  }

  // Replaces the database file on disk by an edited copy of it, as a
  // restored backup would.
  void ReplaceFile(const QStringList& statements) {
    // The copy lies next to the original, so the final rename stays within one directory.
    const QString copy = dbFile_ + QStringLiteral(".new");
    ASSERT_TRUE(QFile::copy(dbFile_, copy));
    {
      // The inner block ends the life of this object before removeDatabase is called; Qt warns
      // that a connection is still in use if a QSqlDatabase object for it remains.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("replacement"));
      db.setDatabaseName(copy);
      ASSERT_TRUE(db.open());
      for (const QString& statement : statements)
        EXPECT_TRUE(QSqlQuery(db).exec(statement)) << statement.toStdString();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("replacement"));
    // QFile::rename does not overwrite an existing file, so the old one has to be removed first.
    ASSERT_TRUE(QFile::remove(dbFile_));
    ASSERT_TRUE(QFile::rename(copy, dbFile_));
  }
};

// Declared ahead because LockedCase holds functions that take the test class, and the class in
// turn takes LockedCase as its parameter.
class LockedTableTest;

// One request made while another program holds the table.
struct LockedCase {
  // Becomes part of the test's name, so it must be unique and consist of letters, digits or
  // underscores.
  const char* Name;
  // Brings the editor to the request, the table still free.
  std::function<void(LockedTableTest&)> Prepare;
  // Makes the request; the table is locked before it, or inside a dialog.
  std::function<void(LockedTableTest&)> Request;
  // What the one message says could not be done.
  const char* Operation;
};

// The using lines make protected members of the fixture public. The functions in the table of
// cases stand outside the class and could not call them otherwise.
class LockedTableTest : public DatabaseFaultTest, public ::testing::WithParamInterface<LockedCase> {
 public:
  using DatabaseFaultTest::Button;
  using DatabaseFaultTest::ChooseChange;
  using DatabaseFaultTest::editor_;
  using DatabaseFaultTest::Lock;
  using DatabaseFaultTest::Pick;
  using DatabaseFaultTest::QueueConfirm;
  using DatabaseFaultTest::QueueConflict;
  using DatabaseFaultTest::SetText;
  using DatabaseFaultTest::TypeName;
  using DatabaseFaultTest::Unlock;
};

// One test for all the requests: whatever is asked, the locked table leads to one message with the
// operation and the reason, and to no change in rows, name, boxes or list.
TEST_P(LockedTableTest, RequestIsRefusedWithTheDatabaseReasonAndNothingChanges) {
  OpenEditor();
  // A failed assertion inside the case's function ends just that function. This wrapper makes it
  // end the test as well.
  ASSERT_NO_FATAL_FAILURE(GetParam().Prepare(*this));
  // These copies are taken after Prepare, so they hold the user's typed name and values. Equality
  // below thus also means that a refused request does not throw the user's edits away.
  const auto table = Table();
  const QString name = Name();
  const QStringList boxes = BoxTexts();
  const QStringList list = ListItems(*NameCombo());
  // Drops what opening and preparing may have reported, so that the count of 1 below belongs to
  // the request.
  messages_.Clear();

  ASSERT_NO_FATAL_FAILURE(GetParam().Request(*this));
  // The requests leave the table locked, and it has to be free again before its rows are read for
  // the comparison.
  Unlock();

  EXPECT_EQ(Table(), table);
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.contains(QString::fromUtf8(GetParam().Operation)))
      << messages_.Last().Text.toStdString();
  EXPECT_TRUE(messages_.Last().Text.contains(kAnotherProgramWriting)) << messages_.Last().Text.toStdString();
  EXPECT_EQ(Name(), name);
  EXPECT_EQ(BoxTexts(), boxes);
  EXPECT_EQ(ListItems(*NameCombo()), list);
  // An action still pending would mean that an expected dialog did not open, and the case would
  // have tested less than it says.
  EXPECT_EQ(dialogs_.Pending(), 0);
  EXPECT_EQ(dialogs_.LeftOpen(), 0);
  EXPECT_FALSE(Band()->IsGrey());
}

// Lakeside is stored with 0.0500, so 0.07 is a real difference: Save has something to change, and
// Delete is about the simulation's edited values.
void EditLakeside(LockedTableTest& t) {
  ASSERT_NO_FATAL_FAILURE(t.Pick("Lakeside"));
  t.SetText("lipidEdit", "0.07");
}

// The cases differ in where the lock falls. Locked before the click, the first read fails and no
// dialog is queued. Locked inside a dialog, the earlier reads succeed and the step after that
// dialog is refused. The wording tells the two apart: "could not be deleted" for the search,
// "could not be deleted from" for the deletion itself.
const LockedCase kLockedCases[] = {
    {"SaveOfANewName",
     [](LockedTableTest& t) {
       ASSERT_NO_FATAL_FAILURE(t.Pick("Default 1"));
       t.TypeName("Hilltop");
     },
     [](LockedTableTest& t) {
       t.Lock();
       t.Button("saveButton")->click();
     },
     "\"Hilltop\" could not be saved"},
    {"SaveOfAStoredName", EditLakeside,
     [](LockedTableTest& t) {
       t.Lock();
       t.Button("saveButton")->click();
     },
     "\"Lakeside\" could not be saved"},
    {"AdditionAtTheConfirmation",
     [](LockedTableTest& t) {
       ASSERT_NO_FATAL_FAILURE(t.Pick("Default 1"));
       t.TypeName("Hilltop");
     },
     [](LockedTableTest& t) {
       t.QueueConfirm([&t](EnvironmentConfirmDialog& confirm) {
         // Locked with the confirmation already open, so the refusal hits the write and not the
         // check for a stored name that came before.
         t.Lock();
         Child<QPushButton>(confirm, "okButton")->click();
       });
       t.Button("saveButton")->click();
     },
     "\"Hilltop\" could not be added to"},
    {"NewNameCheckOfARename", EditLakeside,
     [](LockedTableTest& t) {
       t.QueueConflict([&t](SaveConflictDialog& conflict) {
         Child<QRadioButton>(conflict, "renameOption")->setChecked(true);
         Child<QLineEdit>(conflict, "newNameEdit")
             ->setText("Lakeside");  // stored: a check that cannot read must not let it through
         t.Lock();
         Child<QPushButton>(conflict, "okButton")->click();
         // The refused name check must leave the dialog open with the typed name in it. It is then
         // cancelled, since the click on Save returns only after the dialog has closed.
         EXPECT_TRUE(conflict.isVisible());
         EXPECT_EQ(Child<QLineEdit>(conflict, "newNameEdit")->text(), "Lakeside");
         Child<QPushButton>(conflict, "cancelButton")->click();
       });
       t.Button("saveButton")->click();
     },
     "could not be renamed to \"Lakeside\""},
    {"ChangeAtTheConfirmation", EditLakeside,
     [](LockedTableTest& t) {
       // Queues the answer to the conflict question; the confirmation queued after it is the
       // second dialog of the same Save.
       t.ChooseChange();
       t.QueueConfirm([&t](EnvironmentConfirmDialog& confirm) {
         t.Lock();
         Child<QPushButton>(confirm, "okButton")->click();
       });
       t.Button("saveButton")->click();
     },
     "\"Lakeside\" could not be changed in"},
    {"DeleteSearch", [](LockedTableTest& t) { ASSERT_NO_FATAL_FAILURE(t.Pick("Lakeside")); },
     [](LockedTableTest& t) {
       t.Lock();
       t.Button("deleteButton")->click();
     },
     "\"Lakeside\" could not be deleted"},
    {"DeletionAtTheConfirmation", [](LockedTableTest& t) { ASSERT_NO_FATAL_FAILURE(t.Pick("Lakeside")); },
     [](LockedTableTest& t) {
       t.QueueConfirm([&t](EnvironmentConfirmDialog& confirm) {
         // Lakeside is unedited here, so Delete offers to remove it from the database. In the next
         // case it is edited, and the title is "Simulation Deletion".
         EXPECT_EQ(Child<TitleBand>(confirm, "titleBand")->text(), "Database Deletion");
         t.Lock();
         Child<QPushButton>(confirm, "okButton")->click();
       });
       t.Button("deleteButton")->click();
     },
     "\"Lakeside\" could not be deleted from"},
    {"SimulationDeletion", EditLakeside,
     [](LockedTableTest& t) {
       t.QueueConfirm([&t](EnvironmentConfirmDialog& confirm) {
         EXPECT_EQ(Child<TitleBand>(confirm, "titleBand")->text(), "Simulation Deletion");
         // This deletion brings the original values back to the boxes and so has to read the
         // record. With the table locked it cannot, and the edited values must stay.
         t.Lock();
         Child<QPushButton>(confirm, "okButton")->click();
       });
       t.Button("deleteButton")->click();
     },
     "original values for the environment \"Lakeside\" could not be read"},
    {"OkOfAnEditedStandardEnvironment",
     [](LockedTableTest& t) {
       ASSERT_NO_FATAL_FAILURE(t.Pick("Vrelle Environment"));
       t.SetText("lipidEdit", "0.07");
     },
     [](LockedTableTest& t) {
       t.Lock();
       t.Button("okButton")->click();
       // Checked while the table is still locked: OK may not close the editor when it cannot tell
       // whether the values differ from the stored ones.
       EXPECT_TRUE(t.editor_->isVisible());
     },
     "\"Vrelle Environment\" could not be compared with its stored record"},
    {"Pick", EditLakeside,
     [](LockedTableTest& t) {
       t.Lock();
       // The name in the box must go back to Lakeside and its edited values must stay; the shared
       // test compares both.
       ASSERT_NO_FATAL_FAILURE(t.Pick("Default 2"));
     },
     "\"Default 2\" could not be shown"},
};

INSTANTIATE_TEST_SUITE_P(Requests, LockedTableTest, ::testing::ValuesIn(kLockedCases),
                         [](const ::testing::TestParamInfo<LockedCase>& info) {
                           // The generated names replace the numbers, so one request can be run by
                           // a filter on its name.
                           return std::string(info.param.Name);
                         });

// The letter-case twins another program works on: "Twin", a copy of
// Default 1, and "twin" with another lipid content.
using test::Meanwhile;

// Declared ahead for the same circle as above: the request takes the test class, and the class
// takes the request as a parameter.
class MeanwhileTest;

// A request on "Twin" as the user makes it: what the editor is asked, the
// button that asks it, the title of the confirmation, and the operation the
// message names (none when the request still goes through).
struct TwinRequest {
  const char* Name;
  // Called after the pick and before the confirmation is queued. It edits the boxes and queues an
  // answer to the conflict question where the request leads to one.
  std::function<void(MeanwhileTest&)> Ask;
  const char* Button;
  const char* Confirmation;
  // The start of the expected message, not the whole of it; the reason follows and is checked
  // separately.
  const char* Refused;
};

void PrintTo(const TwinRequest& request, std::ostream* os) { *os << request.Name; }

class MeanwhileTest : public DatabaseFaultTest,
                      public ::testing::WithParamInterface<std::tuple<Meanwhile, TwinRequest>> {
 public:
  using DatabaseFaultTest::ChooseChange;
  using DatabaseFaultTest::QueueConflict;
  using DatabaseFaultTest::SetText;
};

// Two requests write to the row of "Twin" and must be refused once it has changed. The rename
// writes a new row, so it succeeds whatever happened to "Twin".
const TwinRequest kTwinRequests[] = {
    {"Change",
     [](MeanwhileTest& t) {
       t.SetText("lipidEdit", "0.06");
       t.ChooseChange();
     },
     "saveButton", "Database Change",
     "The environment \"Twin\" could not be changed in the Environment Database."},
    // A new name is an addition: nothing another program did to "Twin" stops it.
    {"Rename",
     [](MeanwhileTest& t) {
       t.SetText("lipidEdit", "0.06");
       t.QueueConflict([](SaveConflictDialog& conflict) {
         Child<QRadioButton>(conflict, "renameOption")->setChecked(true);
         Child<QLineEdit>(conflict, "newNameEdit")->setText("Twin copy");
         Child<QPushButton>(conflict, "okButton")->click();
       });
     },
     "saveButton", "Environment Database Addition", nullptr},
    {"DeleteFromTheDatabase", [](MeanwhileTest&) {}, "deleteButton", "Database Deletion",
     "The environment \"Twin\" could not be deleted from the Environment Database."},
};

// Runs every request against every event in which another program touches the twins between the
// pick and the user's OK. The editor may write to the record that was shown, or not at all.
TEST_P(MeanwhileTest, ARequestActsOnlyOnTheRecordTheUserSaw) {
  // Named, not bound: a lambda below captures them.
  const Meanwhile& meanwhile = std::get<0>(GetParam());
  const TwinRequest& request = std::get<1>(GetParam());
  CopyRecord("Default 1", "Twin");
  // The second twin differs in lipid content, 0.0999, so a write that reached the wrong row by
  // ignoring letter case would show up in the comparison.
  CopyRecord("Default 1", "twin", 26, "0.0999");
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Twin"));
  // Comes before QueueConfirm, so that an answer to the conflict question is ahead of the
  // confirmation in the queue.
  request.Ask(*this);
  QStringList afterMeanwhile;
  // The rowid is part of the comparison, so a record deleted and stored again under another number
  // counts as a change.
  const QString all = QStringLiteral("SELECT rowid, * FROM Environment ORDER BY rowid");
  QueueConfirm([&](EnvironmentConfirmDialog& confirm) {
    EXPECT_EQ(Child<TitleBand>(confirm, "titleBand")->text(), QString::fromLatin1(request.Confirmation));
    // The other program writes after the editor has asked its question and before the user
    // answers: the editor's earlier reads are out of date by the time it writes.
    ByAnotherProgram(meanwhile.Statements);
    afterMeanwhile = db_.Rows(all);
    Child<QPushButton>(confirm, "okButton")->click();
  });
  const QStringList shown = BoxTexts();
  messages_.Clear();
  Button(QString::fromLatin1(request.Button))->click();
  EXPECT_EQ(dialogs_.LeftOpen(), 0);

  // The rename goes through: exactly one row more than the other program left, with the earlier
  // rows unchanged in front of it.
  if (request.Refused == nullptr) {
    EXPECT_EQ(messages_.Count(), 0);
    const QStringList added = db_.Rows(all);
    ASSERT_EQ(added.size(), afterMeanwhile.size() + 1);
    EXPECT_EQ(added.mid(0, afterMeanwhile.size()), afterMeanwhile);
    // The typed 0.06 is stored with four decimals, as "0.0600".
    EXPECT_EQ(Stored("Twin copy")[26], "0.0600");
    EXPECT_EQ(Name(), "Twin copy");
    return;
  }
  ASSERT_EQ(messages_.Count(), 1);
  const QString text = messages_.Last().Text;
  EXPECT_TRUE(text.startsWith(QString::fromLatin1(request.Refused))) << text.toStdString();
  EXPECT_TRUE(text.contains(kRecordChangedMeanwhile)) << text.toStdString();
  EXPECT_EQ(db_.Rows(all), afterMeanwhile);
  EXPECT_EQ(BoxTexts(), shown);
  EXPECT_EQ(Name(), "Twin");
  EXPECT_FALSE(Band()->IsGrey());
}

// Combine pairs each event with each of the three requests, so a request added to the table is run
// against all the events at once.
INSTANTIATE_TEST_SUITE_P(AnotherProgram, MeanwhileTest,
                         ::testing::Combine(::testing::ValuesIn(test::MeanwhileOnTwin(
                                                {"Environment", "EnvName", "Lipid = '0.0700'", "Default 2"})),
                                            ::testing::ValuesIn(kTwinRequests)),
                         test::MeanwhileAndRequestName());

// One column of the Lakeside on show that another program stores anew after
// the pick: the user then types a lipid fraction of 0.06 and changes the
// stored record. Save finds Lakeside's row again (by its name, also in
// another letter case), and the write, checking the record as it was shown,
// writes nothing: the other program's text stays.
struct ColumnChanged {
  // Used as the test's name by the generator given with the cases below.
  const char* Name;
  // The column's place in the table (past the name; -1 for the table's last
  // column, read from the file) and the text another program stores there.
  int Position;
  const char* Text;
};

void PrintTo(const ColumnChanged& changed, std::ostream* os) { *os << changed.Name; }

class ShownLakesideChangedTest : public DatabaseFaultTest,
                                 public ::testing::WithParamInterface<ColumnChanged> {};

// Checks column by column that the editor compares the record as it was shown. A comparison that
// left one column out would overwrite the other program's text in the case for that column.
TEST_P(ShownLakesideChangedTest, AChangeOfLakesideWritesNothingAndSaysAnotherProgramChangedIt) {
  const ColumnChanged& changed = GetParam();
  // Reads the column names from the file in table order. Position 0 is the name, 1 the air area,
  // and the last one is found without knowing how many there are.
  const QStringList columns = db_.Rows(QStringLiteral("SELECT name FROM pragma_table_info('Environment')"));
  const QString column = changed.Position < 0 ? test::LastOf(columns) : columns.value(changed.Position);
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
  // Must come after the pick: the editor then still holds the old text of the column while the
  // file has the new one.
  ByAnotherProgram({QStringLiteral("UPDATE Environment SET \"%1\" = '%2' WHERE EnvName = 'Lakeside'")
                        .arg(column, QString::fromLatin1(changed.Text))});
  const QString all = QStringLiteral("SELECT rowid, * FROM Environment ORDER BY rowid");
  const QStringList afterMeanwhile = db_.Rows(all);
  SetText("lipidEdit", "0.06");
  ChooseChange();
  QueueConfirm([](EnvironmentConfirmDialog& confirm) {
    EXPECT_EQ(Child<TitleBand>(confirm, "titleBand")->text(), "Database Change");
    Child<QPushButton>(confirm, "okButton")->click();
  });
  const QStringList shown = BoxTexts();
  messages_.Clear();
  Button("saveButton")->click();

  // Two dialogs, the conflict question and the confirmation, so the row was found and the refusal
  // came at the write.
  EXPECT_EQ(dialogs_.Shown().size(), 2u);
  ASSERT_EQ(messages_.Count(), 1);
  const QString text = messages_.Last().Text;
  EXPECT_TRUE(
      text.startsWith("The environment \"Lakeside\" could not be changed in the Environment Database."))
      << text.toStdString();
  EXPECT_TRUE(text.contains(kRecordChangedMeanwhile)) << text.toStdString();
  EXPECT_EQ(db_.Rows(all), afterMeanwhile);
  EXPECT_EQ(BoxTexts(), shown);
  EXPECT_EQ(Name(), "Lakeside");
  EXPECT_FALSE(Band()->IsGrey());
}

// The third case turns the name into LAKESIDE. Save still finds the row, because it looks without
// regard to letter case, but the stored text is no longer the one shown.
INSTANTIATE_TEST_SUITE_P(AnotherProgram, ShownLakesideChangedTest,
                         ::testing::Values(ColumnChanged{"AirArea", 1, "2E+11"},
                                           ColumnChanged{"TheTablesLastColumn", -1, "12345"},
                                           ColumnChanged{"NameInAnotherLetterCase", 0, "LAKESIDE"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Another program compacts the file while the confirmation of a deletion
// from the simulation is up (the first record deleted, the rows renumbered):
// Marsh Test's row then holds Fen Test. The original values shown are Marsh
// Test's, found again by its name.
TEST_F(DatabaseFaultTest, ASimulationDeletionAfterACompactionShowsMarshTestsOwnValues) {
  // The two records are added one after the other, so their row numbers are neighbours: n for
  // Marsh Test and n + 1 for Fen Test.
  CopyRecord("Default 1", "Marsh Test", 26, "0.0400");
  CopyRecord("Default 2", "Fen Test", 26, "0.0300");
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Marsh Test"));
  const QStringList stored = BoxTexts();
  // The edit makes Delete a matter of the simulation, which ends in showing the stored values
  // again.
  SetText("lipidEdit", "0.06");
  QueueConfirm([this](EnvironmentConfirmDialog& confirm) {
    EXPECT_EQ(Child<TitleBand>(confirm, "titleBand")->text(), "Simulation Deletion");
    // Without an explicit integer key, VACUUM may give rows new numbers. With the first row gone,
    // Fen Test moves from n + 1 to n, so a lookup by number alone would bring up the wrong record.
    ByAnotherProgram({"DELETE FROM Environment WHERE EnvName = 'Default 1'", "VACUUM"});
    Child<QPushButton>(confirm, "okButton")->click();
  });
  messages_.Clear();
  Button("deleteButton")->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Text, "The original values for this environment will now be displayed.");
  EXPECT_EQ(Name(), "Marsh Test");
  // 0.0400 is Marsh Test's lipid content; Fen Test's row would have given 0.0300.
  EXPECT_EQ(Text("lipidEdit"), "0.0400");
  EXPECT_EQ(BoxTexts(), stored);
}

// Another program, or a second copy of this one, stores the name while the
// addition's confirmation is up: nothing is written, and the message says
// the name is stored already.
TEST_F(DatabaseFaultTest, AnAdditionOfANameStoredMeanwhileWritesNothing) {
  struct Case {
    const char* storedMeanwhile;
    bool underANewName;
  };
  OpenEditor();
  // Three rounds: the same spelling, another letter case, and another letter case with the name
  // entered as a rename of the edited Lakeside instead of in the name box.
  for (const Case& c : {Case{"Dup X", false}, Case{"dup x", false}, Case{"DUP X", true}}) {
    SCOPED_TRACE(c.storedMeanwhile);
    ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
    if (c.underANewName) {
      SetText("lipidEdit", "0.06");
      QueueConflict([](SaveConflictDialog& conflict) {
        Child<QRadioButton>(conflict, "renameOption")->setChecked(true);
        Child<QLineEdit>(conflict, "newNameEdit")->setText("Dup X");
        Child<QPushButton>(conflict, "okButton")->click();
      });
    } else {
      TypeName("Dup X");
    }
    const QString all = QStringLiteral("SELECT rowid, * FROM Environment ORDER BY rowid");
    QStringList afterMeanwhile;
    QueueConfirm([&](EnvironmentConfirmDialog& confirm) {
      EXPECT_EQ(Child<TitleBand>(confirm, "titleBand")->text(), "Environment Database Addition");
      // Stored while the confirmation is open, after the editor has found the name free. The
      // addition therefore has to look again when it writes.
      CopyRecord("Default 2", QString::fromLatin1(c.storedMeanwhile));
      afterMeanwhile = db_.Rows(all);
      Child<QPushButton>(confirm, "okButton")->click();
    });
    const QStringList shown = BoxTexts();
    messages_.Clear();
    Button("saveButton")->click();
    ASSERT_EQ(messages_.Count(), 1);
    EXPECT_TRUE(messages_.Last().Text.startsWith(
        "The environment \"Dup X\" could not be added to the Environment Database."))
        << messages_.Last().Text.toStdString();
    EXPECT_TRUE(messages_.Last().Text.contains(messages::MsgEnvStoredMeanwhile))
        << messages_.Last().Text.toStdString();
    EXPECT_EQ(db_.Rows(all), afterMeanwhile);
    EXPECT_EQ(BoxTexts(), shown);
    // A refused rename leaves the record on show under its old name, while a name typed into the
    // editor itself stays as typed.
    EXPECT_EQ(Name(), c.underANewName ? "Lakeside" : "Dup X");
    // Clears the way for the next round. The comparison is in lower case because the rounds store
    // the name in different spellings.
    Exec("DELETE FROM Environment WHERE lower(EnvName) = 'dup x'");
  }
}

// A field stored empty, as in a column given to an older file or a record
// another program wrote: a value typed into its box is a change, which Save
// offers and writes.
TEST_F(DatabaseFaultTest, AValueTypedIntoAFieldStoredEmptyIsSavedAsAChange) {
  // NULL appears in the box as an empty text, as the assertion after the pick confirms. The
  // comparison at the write has to match that empty text with the stored NULL, or the change would
  // be refused as another program's.
  ByAnotherProgram({"UPDATE Environment SET Lipid = NULL WHERE EnvName = 'Lakeside'"});
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
  ASSERT_EQ(Box("lipidEdit")->text(), QString());
  SetText("lipidEdit", "0.06");
  ChooseChange();
  QueueConfirm([](EnvironmentConfirmDialog& confirm) {
    EXPECT_EQ(Child<TitleBand>(confirm, "titleBand")->text(), "Database Change");
    Child<QPushButton>(confirm, "okButton")->click();
  });
  messages_.Clear();
  Button("saveButton")->click();
  EXPECT_EQ(dialogs_.LeftOpen(), 0);
  EXPECT_EQ(dialogs_.Shown().size(), 2u);
  EXPECT_EQ(db_.Rows(QStringLiteral("SELECT Lipid FROM Environment WHERE EnvName = 'Lakeside'")),
            QStringList{"0.0600"});
  EXPECT_EQ(Box("lipidEdit")->text(), QStringLiteral("0.0600"));
}

// Another program removed or renamed the environment on show: Save and
// Delete say so, open no dialog and write nothing, instead of adding it
// again or only taking it out of the simulation.
TEST_F(DatabaseFaultTest, SaveAndDeleteOfAnEnvironmentAnotherProgramRemovedSaySo) {
  struct Case {
    const char* Button;
    const char* Says;
  };
  const QString all = QStringLiteral("SELECT rowid, * FROM Environment ORDER BY rowid");
  // Two events and two buttons give four rounds: the record deleted or renamed, then Save or
  // Delete pressed.
  for (const char* meanwhile :
       {"DELETE FROM Environment WHERE EnvName = 'Lakeside'",
        "UPDATE Environment SET EnvName = 'Lakeside (old)' WHERE EnvName = 'Lakeside'"}) {
    for (const Case& c : {Case{"saveButton",
                               "The environment \"Lakeside\" could not be saved; nothing has "
                               "been written.\r\n"},
                          Case{"deleteButton",
                               "The environment \"Lakeside\" could not be deleted; nothing has "
                               "been deleted.\r\n"}}) {
      SCOPED_TRACE(std::string(meanwhile) + " / " + c.Button);
      // The pattern also removes "Lakeside (old)" left by a renaming round, so a round starts with
      // exactly one fresh Lakeside.
      ByAnotherProgram({"DELETE FROM Environment WHERE EnvName LIKE 'Lakeside%'"});
      CopyRecord("Default 1", "Lakeside", 26, "0.0500");
      OpenEditor();
      ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
      // An edited record is the harder case for Delete: it could take the request as one for the
      // simulation alone and not notice that the stored record is gone.
      SetText("lipidEdit", "0.06");
      ByAnotherProgram({QString::fromLatin1(meanwhile)});
      const QStringList afterMeanwhile = db_.Rows(all);
      const QStringList shown = BoxTexts();
      messages_.Clear();
      Button(QLatin1String(c.Button))->click();
      ASSERT_EQ(messages_.Count(), 1);
      // The whole text is compared, so the message can claim nothing beyond the operation and its
      // reason.
      EXPECT_EQ(messages_.Last().Text, QLatin1String(c.Says) + kRecordChangedMeanwhile);
      EXPECT_TRUE(dialogs_.Shown().empty());
      EXPECT_EQ(db_.Rows(all), afterMeanwhile);
      EXPECT_EQ(BoxTexts(), shown);
      EXPECT_EQ(Name(), "Lakeside");
    }
  }
}

TEST_F(DatabaseFaultTest, ListThatCouldNotBeLoadedIsLoadedAtTheNextOpening) {
  // The lock is in place before the editor first opens, so the one message comes from loading the
  // list, which stays empty.
  Lock();
  OpenEditor();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.contains(kAnotherProgramWriting));
  EXPECT_EQ(NameCombo()->count(), 0);
  Unlock();
  // Hiding and showing the same editor is the next opening. The count of messages staying at 1
  // shows that the second load succeeded.
  editor_->hide();
  ShowEditor();
  EXPECT_EQ(messages_.Count(), 1);
  EXPECT_EQ(NameCombo()->count(), 7);
  EXPECT_EQ(Name(), "Default 1");
  // The first text of a stored record is its name, which has no value box, so the comparison
  // starts at the second.
  EXPECT_EQ(BoxTexts(), Stored("Default 1").mid(1));
  // Loaded once, the list is not read again at every opening.
  Exec("DELETE FROM Environment WHERE EnvName = 'Lakeside'");
  editor_->hide();
  ShowEditor();
  // Still 7 although a row has just been deleted, which shows that a loaded list is kept.
  EXPECT_EQ(NameCombo()->count(), 7);
}

TEST_F(DatabaseFaultTest, ANameTypedWhileTheListCouldNotBeLoadedStaysWhenItIsLoaded) {
  Lock();
  OpenEditor();
  Unlock();
  // In the test before, no name was typed and loading the list brought up Default 1. Here that
  // selection must not replace what the user entered.
  TypeName("Hilltop");
  editor_->hide();
  ShowEditor();
  EXPECT_EQ(NameCombo()->count(), 7);
  EXPECT_EQ(Name(), "Hilltop");
}

TEST_F(DatabaseFaultTest, ReadOnlyFileMadeWritableTakesTheNextSave) {
  // Skipped where the file cannot be protected, since the first save would then succeed and the
  // test would say nothing.
  if (!db_.MakeReadOnly()) GTEST_SKIP() << "the file cannot be made read-only here";
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
  TypeName("Hilltop");
  const auto before = Table();
  QueueConfirm([](EnvironmentConfirmDialog& confirm) { Child<QPushButton>(confirm, "okButton")->click(); });
  Button("saveButton")->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.contains("could not be added to")) << messages_.Last().Text.toStdString();
  // "readonly" is from SQLite's own error text, so the database's reason reaches the user and not
  // just a general refusal.
  EXPECT_TRUE(messages_.Last().Text.contains("readonly")) << messages_.Last().Text.toStdString();
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(Name(), "Hilltop");

  // The same editor tries again without being reopened. It must not hold on to the earlier refusal
  // or to a connection that can only read.
  db_.MakeWritable();
  QueueConfirm([](EnvironmentConfirmDialog& confirm) { Child<QPushButton>(confirm, "okButton")->click(); });
  Button("saveButton")->click();
  EXPECT_EQ(messages_.Count(), 1);
  EXPECT_EQ(test::LastOf(TableNames()), "Hilltop");
  EXPECT_EQ(Name(), "Hilltop");
}

TEST_F(DatabaseFaultTest, FileReplacedOnDiskIsTheOneRead) {
  OpenEditor();
  // Replaced while the editor is open, so a connection kept to the old file would go on showing
  // the old lipid content.
  ReplaceFile({"UPDATE Environment SET EnvName = 'Lake Three' WHERE EnvName = 'Default 3'",
               "UPDATE Environment SET Lipid = '0.0900' WHERE EnvName = 'Default 2'"});
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  EXPECT_EQ(Text("lipidEdit"), "0.0900");

  // The list still names the old file's record: the pick finds it gone and
  // the list shows the new file.
  ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
  const QStringList shown = BoxTexts();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 3"));
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.contains("\"Default 3\" is no longer in the Environment Database"));
  EXPECT_EQ(Name(), "Default 1");
  EXPECT_EQ(BoxTexts(), shown);
  EXPECT_GE(NameCombo()->findText("Lake Three"), 0);
  EXPECT_EQ(NameCombo()->findText("Default 3"), -1);
}

TEST_F(DatabaseFaultTest, ChangeAndDeleteActOnThePickedLetterCaseTwin) {
  CopyRecord("Default 1", "Toluene Lake", 26, "0.0300");
  CopyRecord("Default 1", "toluene lake", 26, "0.0400");
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("toluene lake"));
  EXPECT_EQ(Text("lipidEdit"), "0.0400");
  // The other twin is copied here and compared after the change and again after the deletion;
  // neither may touch it.
  const StoredTexts twin = Stored("Toluene Lake");

  SetText("lipidEdit", "0.06");
  ChooseChange();
  QueueConfirm([](EnvironmentConfirmDialog& confirm) { Child<QPushButton>(confirm, "okButton")->click(); });
  Button("saveButton")->click();
  EXPECT_EQ(Stored("toluene lake")[26], "0.0600");
  EXPECT_EQ(Stored("Toluene Lake"), twin);
  EXPECT_EQ(Name(), "toluene lake");
  EXPECT_EQ(Text("lipidEdit"), "0.0600");

  QString deleting;
  QueueConfirm([&](EnvironmentConfirmDialog& confirm) {
    // The name is read from the confirmation, because that is what the user agrees to; it must be
    // in the spelling picked.
    deleting = Child<QLabel>(confirm, "environmentNameLabel")->text();
    Child<QPushButton>(confirm, "okButton")->click();
  });
  Button("deleteButton")->click();
  EXPECT_EQ(deleting, "toluene lake");
  EXPECT_FALSE(TableNames().contains("toluene lake"));
  EXPECT_EQ(Stored("Toluene Lake"), twin);
  // Seven records at the start, two twins added and one deleted: 7 + 2 - 1 = 8.
  EXPECT_EQ(Table().size(), 8u);
}

// A twin's name typed in over another record reaches that twin, not the
// first record of the name in another letter case.
TEST_F(DatabaseFaultTest, ATwinsNameTypedInAndSavedChangesThatTwinOnly) {
  CopyRecord("Default 1", "Toluene Lake", 26, "0.0300");
  CopyRecord("Default 1", "toluene lake", 26, "0.0400");
  OpenEditor();
  const StoredTexts twin = Stored("Toluene Lake");
  // Another record is on show when the name is typed, so the editor cannot use the row it picked
  // last and has to find the twin by its exact spelling.
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  TypeName("toluene lake");
  SetText("lipidEdit", "0.06");
  ChooseChange();
  QueueConfirm([](EnvironmentConfirmDialog& confirm) { Child<QPushButton>(confirm, "okButton")->click(); });
  Button("saveButton")->click();
  EXPECT_EQ(Stored("toluene lake")[26], "0.0600");
  EXPECT_EQ(Stored("Toluene Lake"), twin);
}

TEST_F(DatabaseFaultTest, EveryOneOfTwoSameNamesCanBePickedAndDeleted) {
  CopyRecord("Default 1", "Twin", 26, "0.0300");
  CopyRecord("Default 1", "Twin", 26, "0.0400");
  OpenEditor();
  const int first = NameCombo()->findText("Twin");
  // The two items read the same and stand next to each other, so they are picked by position; a
  // pick by name could not tell them apart.
  ASSERT_EQ(NameCombo()->itemText(first + 1), "Twin");
  PickAt(first);
  EXPECT_EQ(Text("lipidEdit"), "0.0300");
  PickAt(first + 1);
  EXPECT_EQ(Text("lipidEdit"), "0.0400");

  QueueConfirm([](EnvironmentConfirmDialog& confirm) { Child<QPushButton>(confirm, "okButton")->click(); });
  Button("deleteButton")->click();
  const auto twins = db_.Rows("SELECT Lipid FROM Environment WHERE EnvName = 'Twin'");
  // The second twin, 0.0400, was on show and is gone; the one with 0.0300 remains. A deletion by
  // name would have removed both.
  EXPECT_EQ(twins, QStringList({"0.0300"}));
}

TEST_F(DatabaseFaultTest, PagingKeysInTheNameBoxChangeNothing) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  // A name and a value not stored anywhere: if a key moved the list's selection, a record would be
  // loaded over them and both comparisons would notice.
  TypeName("Typed");
  SetText("lipidEdit", "0.07");
  NameCombo()->setFocus();
  const QStringList boxes = BoxTexts();
  for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) {
    QTest::keyClick(NameCombo(), key);
    EXPECT_EQ(Name(), "Typed") << key;
    EXPECT_EQ(BoxTexts(), boxes) << key;
  }
  EXPECT_EQ(messages_.Count(), 0);
}

TEST_F(DatabaseFaultTest, AccessKeysWithAReservedNameTypedOpenNothing) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
  ASSERT_TRUE(Button("saveButton")->isEnabled());
  SetText("lipidEdit", "0.07");
  NameCombo()->setFocus();
  // A reserved name typed over Lakeside has to disable both buttons. The access keys are then
  // tried, since they are a second way to the same buttons.
  NameCombo()->setEditText("Default 1");
  const auto before = Table();
  for (Qt::Key key : {Qt::Key_S, Qt::Key_D}) {
    QTest::keyClick(editor_.get(), key, Qt::AltModifier);
    QTest::qWait(250);  // a button pressed by its access key clicks a moment later
  }
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(messages_.Count(), 0);
  EXPECT_EQ(Table(), before);
  EXPECT_FALSE(Button("saveButton")->isEnabled());
  EXPECT_FALSE(Button("deleteButton")->isEnabled());
}

TEST_F(DatabaseFaultTest, LongNameInTheConfirmationIsShownWholeClearOfItsPrompt) {
  OpenEditor();
  // 135 letters of the widest kind, so that the label has to deal with far more text than an
  // ordinary name.
  const QString name = QString(135, QLatin1Char('W'));
  TypeName(name);
  bool whole = false, clear = false;
  QueueConfirm([&](EnvironmentConfirmDialog& confirm) {
    const auto* label = Child<WholeTextLabel>(confirm, "environmentNameLabel");
    const auto* prompt = Child<QLabel>(confirm, "environmentNamePromptLabel");
    whole = test::ShowsWholeText(*label, name);
    // The label must start at or beyond the end of the prompt's drawn text. The width is measured
    // from the text, because the prompt's own box may be wider or narrower than what it shows.
    clear = label->x() >= prompt->x() + QFontMetrics(prompt->font()).horizontalAdvance(prompt->text());
    Child<QPushButton>(confirm, "okButton")->click();
  });
  Button("saveButton")->click();
  EXPECT_TRUE(whole);
  EXPECT_TRUE(clear);
  // The record takes the whole name.
  EXPECT_EQ(test::LastOf(TableNames()), name);
}

}  // namespace
}  // namespace kestrin::testing
