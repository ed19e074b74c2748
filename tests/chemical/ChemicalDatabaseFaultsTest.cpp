// The chemical editor on a database that fails as databases do: locked by
// another program, read-only for a while, replaced on disk, holding names that
// differ only in letter case or records with empty fields. No request adds,
// overwrites, hides or deletes a record the user did not choose, and no
// message claims what did not happen.

#include <QAbstractItemView>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QWheelEvent>

#include <gtest/gtest-spi.h>

#include <functional>
#include <tuple>
#include <vector>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/NewChemicalDialog.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "common/SaveConflictDialog.h"
#include "platform/TitleBand.h"
#include "support/AnotherProgram.h"
#include "support/DiskFaults.h"
#include "support/ListEnds.h"

namespace kestrin::chemtest {
namespace {

// The rowid is read with the fields, so two results are equal only if each record also kept its
// row; a record deleted and stored again under another rowid shows as a difference. The order by
// rowid keeps the comparison steady and puts a newly added record last, where the tests look for
// it.
const QString kAllRows = QStringLiteral("SELECT rowid, * FROM Chemicals ORDER BY rowid");
const QString& kLocked = kAnotherProgramWriting;

// Opens the editor before each test body. The editor reads its list when it opens, so a test that
// then adds records of its own calls OpenEditor again to have them listed. Tests that must prepare
// the file, the path or the lock before the first opening derive from ChemicalTest instead. The
// members are public because the lambdas in the parameter tables reach them through a FaultTest
// reference.
class FaultTest : public ChemicalTest {
 public:
  void SetUp() override { OpenEditor(); }

  // Matches the name in its exact letter case, which the tests with "Toluene" and "toluene" depend
  // on. The list holds one text per record, its columns joined by '|' with the rowid first; it is
  // empty when no record has the name and has several entries for exact duplicates.
  QStringList Row(const QString& name) {
    return db.Rows(QStringLiteral("SELECT rowid, * FROM Chemicals WHERE ChemName = ?"), {name});
  }

  // Queues the answer to a confirmation that has yet to open, so it must be called before the
  // click that leads there. When several dialogs follow each other, their answers are queued in
  // the order they open. The title is captured by value because the lambda runs after this method
  // has returned.
  void ConfirmAs(const QString& title, bool lockFirst = false) {
    modals.QueueAs<ChemicalConfirmDialog>([this, title, lockFirst](ChemicalConfirmDialog& d) {
      EXPECT_EQ(Title(d)->text(), title);
      // With the confirmation up, the editor's search of the table is already done. A lock taken
      // here therefore leaves the search alone and meets the write or read that follows OK.
      if (lockFirst) LockTable();
      Button(d, "okButton")->click();
    });
  }
  // Answers the conflict dialog only. The new name then leads to the confirmation of an addition,
  // for which the caller queues a ConfirmAs of its own after this one.
  void ChooseNewName(const QString& name) {
    modals.QueueAs<SaveConflictDialog>([name](SaveConflictDialog& d) {
      Option(d, "renameOption")->setChecked(true);
      Edit(d, "newNameEdit")->setText(name);
      Button(d, "okButton")->click();
    });
  }
};

// A request that meets the locked table at one of its steps.
struct LockedRequest {
  const char* Name;
  // Runs before the state to compare with is recorded, so what it types belongs to the values that
  // the refused request must keep.
  std::function<void(FaultTest&)> Edit;     // what the user did before
  std::function<void(FaultTest&)> Request;  // locks the table where the request reaches it
  const char* Says;                         // what the message says could not be done
  // Shows how far the request came: 0 when its first search is refused, 1 when the lock is met in
  // or after the first dialog, 2 when a conflict dialog and a confirmation were both answered.
  std::size_t Dialogs;                      // dialogs opened on the way
  const char* Outcome;                      // the message's last paragraph
};

// The ending for requests that would have written to the table. A pick and a deletion from the
// simulation only read it, so their messages end with the shorter text below and do not speak of
// writing.
const char* const kNothingWrittenOutcome = "Nothing was written; the values on show are kept.";
const char* const kValuesKeptOutcome = "The values on show are kept.";

// GoogleTest finds this overload by the parameter's type and prints the case's name with a
// failure; without it the struct would be printed as raw bytes.
void PrintTo(const LockedRequest& request, std::ostream* os) { *os << request.Name; }

class LockedRequestTest : public FaultTest, public ::testing::WithParamInterface<LockedRequest> {};

// Runs the edit, records table, editor and list, then runs the request against the lock.
// Afterwards the three must be equal to what was recorded, and one message must name the request,
// the reason and the outcome.
TEST_P(LockedRequestTest, IsRefusedWithTheDatabasesReasonAndLosesNothing) {
  const LockedRequest& request = GetParam();
  // A fatal assertion inside the lambda returns from the lambda alone. The wrapper carries the
  // failure on, so the case stops here instead of comparing a state that was never set up.
  ASSERT_NO_FATAL_FAILURE(request.Edit(*this));
  const QStringList rows = db.Rows(kAllRows);
  const QStringList shown = EditorTexts();
  const QStringList listed = ListedNames();
  // From here on the count belongs to the request: anything said during the edit is dropped, and
  // exactly one message is expected below.
  messages.Clear();

  ASSERT_NO_FATAL_FAILURE(request.Request(*this));
  // The lock must go before the table is read for the comparison. The call also reports a failure
  // if no lock was taken, which catches a request whose queued dialog never opened.
  ReleaseTable();

  // Fatal, because the checks that follow read the last message and would have none to read if the
  // count were 0.
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Last().Text.contains(QString::fromUtf8(request.Says)))
      << messages.Last().Text.toStdString();
  EXPECT_TRUE(messages.Last().Text.contains(kLocked)) << messages.Last().Text.toStdString();
  // The wait is what stopped the request, a Save's search among them: no
  // table is said to be unreadable.
  EXPECT_FALSE(messages.Last().Text.contains(QStringLiteral("could not be read: ")))
      << messages.Last().Text.toStdString();
  // The outcome must be a paragraph of its own and the last one; a text that merely contained it,
  // with something else after it, would not pass.
  EXPECT_TRUE(messages.Last().Text.endsWith(QStringLiteral("\r\n\r\n") + QString::fromUtf8(request.Outcome)))
      << messages.Last().Text.toStdString();
  EXPECT_EQ(messages.Last().Style, 48);
  EXPECT_EQ(modals.Shown().size(), request.Dialogs);
  EXPECT_EQ(modals.LeftOpen(), 0);
  // Compared with rowids, so a record removed and written back elsewhere would fail here even if
  // its values were the same.
  EXPECT_EQ(db.Rows(kAllRows), rows);
  EXPECT_EQ(EditorTexts(), shown);
  EXPECT_EQ(ListedNames(), listed);
  EXPECT_FALSE(Title(*editor)->IsGrey());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, LockedRequestTest,
    ::testing::Values(
        LockedRequest{"SaveSearchOfANewName", [](FaultTest& t) { t.TypeName(QStringLiteral("Benzene B")); },
                      [](FaultTest& t) {
                        // Locked before the click, so the search for the name is the first thing
                        // to meet the lock. No dialog opens, and the message speaks of saving, as
                        // it is not yet known whether this would be an addition or a change.
                        t.LockTable();
                        Button(*t.editor, "saveButton")->click();
                      },
                      "The chemical \"Benzene B\" could not be saved.", 0, kNothingWrittenOutcome},
        LockedRequest{"SaveSearchOfAStoredName",
                      [](FaultTest& t) {
                        // The name is stored as "Benzene" and the air half-life as 170, so without
                        // the lock this Save would find the record and offer a change. A search
                        // that failed must not be read as "no such name", which would lead to an
                        // addition.
                        t.TypeName(QStringLiteral("BENZENE"));
                        ChemicalTest::Type(HalfLifeEdit(*t.editor, 1), QStringLiteral("171"));
                      },
                      [](FaultTest& t) {
                        t.LockTable();
                        Button(*t.editor, "saveButton")->click();
                      },
                      "The chemical \"BENZENE\" could not be saved.", 0, kNothingWrittenOutcome},
        LockedRequest{"Addition", [](FaultTest& t) { t.TypeName(QStringLiteral("Benzene B")); },
                      [](FaultTest& t) {
                        // The same new name as in the first case, but the lock comes with the
                        // confirmation. The search has passed, one dialog was shown, and the
                        // message now names the addition as what failed.
                        t.ConfirmAs(QStringLiteral("Chemical Database Addition"), true);
                        Button(*t.editor, "saveButton")->click();
                      },
                      "The chemical \"Benzene B\" could not be added to the Chemical Database.", 1,
                      kNothingWrittenOutcome},
        LockedRequest{"Change",
                      [](FaultTest& t) {
                        t.TypeName(QStringLiteral("BENZENE"));
                        ChemicalTest::Type(HalfLifeEdit(*t.editor, 1), QStringLiteral("171"));
                      },
                      [](FaultTest& t) {
                        // Two answers in the order the dialogs open: first the conflict dialog,
                        // where the change is chosen, then its confirmation, which takes the lock
                        // before OK. That makes the two dialogs this case expects.
                        t.ChooseChange();
                        t.ConfirmAs(QStringLiteral("Chemical Database Change"), true);
                        Button(*t.editor, "saveButton")->click();
                      },
                      "The chemical \"BENZENE\" could not be changed in the Chemical Database.", 2,
                      kNothingWrittenOutcome},
        LockedRequest{
            "NewNameCheck",
            [](FaultTest& t) { ChemicalTest::Type(HalfLifeEdit(*t.editor, 1), QStringLiteral("171")); },
            [](FaultTest& t) {
              // The lock is taken inside the conflict dialog, after Save's own search has found
              // Benzene. What meets it is the check of the new name that the dialog makes on OK.
              t.modals.QueueAs<SaveConflictDialog>([&t](SaveConflictDialog& d) {
                t.LockTable();
                Option(d, "renameOption")->setChecked(true);
                // This is the stored name in another letter case. If the refused check counted as
                // "not found", the dialog would accept the name and go on towards a second
                // Benzene.
                Edit(d, "newNameEdit")->setText(QStringLiteral("benzene"));
                Button(d, "okButton")->click();
                // Refused, not taken for a new name: the dialog waits for another try.
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(Edit(d, "newNameEdit")->text(), QStringLiteral("benzene"));
                // The refused OK leaves the dialog open, so it has to be closed here for the click
                // on Save that opened it to return.
                Button(d, "cancelButton")->click();
              });
              Button(*t.editor, "saveButton")->click();
            },
            "The new name \"benzene\" could not be checked against the Chemical Database.", 1,
            kNothingWrittenOutcome},
        LockedRequest{
            "Rename",
            [](FaultTest& t) { ChemicalTest::Type(HalfLifeEdit(*t.editor, 1), QStringLiteral("171")); },
            [](FaultTest& t) {
              // The name check runs without a lock and passes; the lock comes with the second
              // dialog, the confirmation, and stops the addition itself.
              t.ChooseNewName(QStringLiteral("Benzene B"));
              t.ConfirmAs(QStringLiteral("Chemical Database Addition"), true);
              Button(*t.editor, "saveButton")->click();
            },
            "The chemical \"Benzene B\" could not be added to the Chemical Database.", 2,
            kNothingWrittenOutcome},
        LockedRequest{"DeleteSearch",
                      [](FaultTest& t) { ASSERT_NO_FATAL_FAILURE(t.Pick(QStringLiteral("Pyrene"))); },
                      [](FaultTest& t) {
                        // The values of Pyrene are as stored, so Delete means the stored record.
                        // It looks that record up before it asks, and the lock stops it there: no
                        // dialog, and a message without "from the Chemical Database".
                        t.LockTable();
                        Button(*t.editor, "deleteButton")->click();
                      },
                      "The chemical \"Pyrene\" could not be deleted.", 0, kNothingWrittenOutcome},
        LockedRequest{"Deletion",
                      [](FaultTest& t) { ASSERT_NO_FATAL_FAILURE(t.Pick(QStringLiteral("Pyrene"))); },
                      [](FaultTest& t) {
                        t.ConfirmAs(QStringLiteral("Chemical Database Deletion"), true);
                        Button(*t.editor, "deleteButton")->click();
                      },
                      "The chemical \"Pyrene\" could not be deleted from the Chemical Database.", 1,
                      kNothingWrittenOutcome},
        // The values are not restored, so "Changes Reversed" is not shown.
        LockedRequest{
            "DeletionFromTheSimulation",
            [](FaultTest& t) {
              ASSERT_NO_FATAL_FAILURE(t.Pick(QStringLiteral("Pyrene")));
              // An edited value turns Delete into a deletion from the simulation, which ends by
              // reading the stored values again. That read meets the lock, so the typed 1 must
              // stay on show in place of the stored 202.25.
              ChemicalTest::Type(Edit(*t.editor, "molarMassEdit"), QStringLiteral("1"));
            },
            [](FaultTest& t) {
              t.ConfirmAs(QStringLiteral("Simulation Deletion"), true);
              Button(*t.editor, "deleteButton")->click();
            },
            "The stored values of the chemical \"Pyrene\" could not be read from the Chemical Database.", 1,
            kValuesKeptOutcome},
        LockedRequest{"Pick",
                      [](FaultTest& t) {
                        // Values that are stored nowhere: if the refused pick cleared or replaced
                        // them, the user could not get them back from the table.
                        t.TypeName(QStringLiteral("My own"));
                        ChemicalTest::Type(Edit(*t.editor, "molarMassEdit"), QStringLiteral("12.5"));
                      },
                      [](FaultTest& t) {
                        t.LockTable();
                        ASSERT_NO_FATAL_FAILURE(t.Pick(QStringLiteral("Lead")));
                      },
                      "The chemical \"Lead\" could not be read from the Chemical Database.", 0,
                      kValuesKeptOutcome}),
    [](const auto& info) { return std::string(info.param.Name); });

// A change that keeps a request from reaching its lock (a confirmation that
// no longer opens) fails that case; the process and the cases after it go on.
TEST_F(FaultTest, ARequestThatNeverReachedTheLockFailsItsCaseAlone) {
  // Calls ReleaseTable with no lock taken and expects the failure it reports. The macro catches
  // that failure, so this test passes only if it is reported, is not fatal and contains the given
  // words.
  EXPECT_NONFATAL_FAILURE(ReleaseTable(), "never reached the lock");
}

// The first Save is refused under the lock and the second runs without it. Had the refusal been
// remembered as "not stored", the second would ask to confirm an addition; instead it must say
// that the chemical is stored.
TEST_F(FaultTest, OnceTheLockIsGoneASaveFindsTheStoredChemicalAndAddsNoSecondOne) {
  TypeName(QStringLiteral("BENZENE"));
  LockTable();
  Button(*editor, "saveButton")->click();
  ReleaseTable();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(modals.Shown().empty());

  Button(*editor, "saveButton")->click();
  ASSERT_EQ(messages.Count(), 2);
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
  // lower() counts both spellings, so a "BENZENE" added beside "Benzene" would give 2.
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT COUNT(*) FROM Chemicals WHERE lower(ChemName) = 'benzene'")),
            QStringList{"1"});
}

// Two names that differ only in letter case are taken through pick, change and delete. The record
// under the other spelling is read once, rowid included, and must still be the same after each
// write.
TEST_F(FaultTest, LetterCaseTwinsAreEachPickedChangedAndDeletedOnTheirOwnRow) {
  InsertCopy(QStringLiteral("Toluene"), QStringLiteral("toluene"),
             {{ChemicalField::MolarMass, 93}, {ChemicalField::HalfLifeAir, 60}});
  // The list on show was read before the copy was stored; opening the editor anew lists both
  // spellings.
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("toluene")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("93"));
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("92.14"));
  const QStringList upper = Row(QStringLiteral("Toluene"));

  // A change of the lower-case twin writes its own row.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("toluene")));
  // The copy was stored with an air half-life of 60, so 61 is a real change and Save opens the
  // conflict dialog.
  Type(HalfLifeEdit(*editor, 1), QStringLiteral("61"));
  modals.QueueAs<SaveConflictDialog>([](SaveConflictDialog& d) {
    // The dialog must name the stored record in its own spelling, which shows that Save matched
    // "toluene" and not "Toluene".
    EXPECT_EQ(Label(d, "changedChemicalLabel")->text(), QStringLiteral("toluene in the database."));
    Option(d, "changeOption")->setChecked(true);
    Button(d, "okButton")->click();
  });
  ConfirmAs(QStringLiteral("Chemical Database Change"));
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(Row(QStringLiteral("Toluene")), upper);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW, HLAir_h FROM Chemicals WHERE ChemName = 'toluene'")),
            QStringList{"93|61"});
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("toluene"));
  EXPECT_EQ(HalfLifeEdit(*editor, 1)->text(), QStringLiteral("61"));

  // Unchanged since the reload, it is the record a Delete removes.
  modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Title(d)->text(), QStringLiteral("Chemical Database Deletion"));
    EXPECT_EQ(Label(d, "molarMassLabel")->text(), QStringLiteral("93"));
    Button(d, "okButton")->click();
  });
  Button(*editor, "deleteButton")->click();
  EXPECT_TRUE(Row(QStringLiteral("toluene")).isEmpty());
  EXPECT_EQ(Row(QStringLiteral("Toluene")), upper);
  // The count goes by exact spelling: the remaining twin must be listed once, neither dropped
  // along with the deleted one nor entered twice.
  EXPECT_EQ(ListedNames().count(QStringLiteral("Toluene")), 1);
  EXPECT_EQ(messages.Count(), 0);
}

// Here the twin is reached by typing its name over another chemical's values instead of picking it
// from the list. Save must prefer the record with the exact spelling over the one that differs in
// letter case.
TEST_F(FaultTest, ATwinsNameTypedInAndSavedChangesThatTwinOnly) {
  db.Exec(QStringLiteral("INSERT INTO Chemicals SELECT * FROM Chemicals WHERE ChemName = 'Toluene'"));
  // The test database starts with ten records, so the copy just inserted has rowid 11. The rowid
  // is the only way to address it, as both records still have the same name at this point.
  db.Exec(QStringLiteral("UPDATE Chemicals SET ChemName = 'toluene', MW = 93 WHERE rowid = 11"));
  OpenEditor();
  const QStringList upper = Row(QStringLiteral("Toluene"));
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Benzene")));
  TypeName(QStringLiteral("toluene"));
  ChooseChange();
  ConfirmAs(QStringLiteral("Chemical Database Change"));
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(Row(QStringLiteral("Toluene")), upper);
  // Benzene's values were on show when the name was typed, so its molar mass of 78.11 replaces the
  // 93 in row 11, and no new row appears.
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT rowid, MW FROM Chemicals WHERE ChemName = 'toluene'")),
            QStringList{"11|78.11"});
}

// Cancel goes back to the duplicate the snapshot showed, and Save then
// compares with that very record, not with the other of the same name.
TEST_F(FaultTest, CancelReturnsToTheDuplicateOnShowAtTheSnapshot) {
  db.Exec(QStringLiteral("INSERT INTO Chemicals SELECT * FROM Chemicals WHERE ChemName = 'Toluene'"));
  db.Exec(QStringLiteral("UPDATE Chemicals SET MW = 93 WHERE rowid = 11"));
  OpenEditor();
  const QStringList rows = db.Rows(kAllRows);
  // The two records called "Toluene" stand next to each other in the list; one place after the
  // first is the copy with molar mass 93.
  PickAt(ListedNames().indexOf(QStringLiteral("Toluene")) + 1);
  // OK accepts the second duplicate, and this becomes the state that Cancel returns to at the next
  // opening.
  Button(*editor, "okButton")->click();
  ReopenEditor();
  // A pick by name takes the first of the two, as the 92.14 below shows, so the editor now stands
  // on the other duplicate.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("92.14"));
  Button(*editor, "cancelButton")->click();
  ReopenEditor();
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("93"));
  // The values equal those of the record with 93, so Save says it is stored already. Compared with
  // the first Toluene, 93 against 92.14 would look like a change and open the conflict dialog.
  Button(*editor, "saveButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
  EXPECT_TRUE(modals.Shown().empty());
  EXPECT_EQ(db.Rows(kAllRows), rows);
}

// The letter-case twins another program works on: "Twin", a copy of Toluene,
// and "twin" with molar mass 999.
using test::Meanwhile;

// A request on "Twin" as the user makes it: what the editor is asked, the
// title of the confirmation, and the message's operation (none when the
// request still goes through).
struct TwinRequest {
  const char* Name;
  // Makes the edits and queues the answers to dialogs that come before the confirmation. The
  // confirmation itself is answered by the test, which lets the other program act while it is up.
  std::function<void(FaultTest&)> Ask;
  const char* Button;
  const char* Confirmation;
  const char* Refused;
};

// The deletion has an empty Ask on purpose: an edit would turn it into a deletion from the
// simulation, which has another confirmation and writes nothing to the table.
const TwinRequest kTwinRequests[] = {
    {"Change",
     [](FaultTest& t) {
       ChemicalTest::Type(HalfLifeEdit(*t.editor, 1), QStringLiteral("61"));
       t.ChooseChange();
     },
     "saveButton", "Chemical Database Change",
     "The chemical \"Twin\" could not be changed in the Chemical Database."},
    // A new name is an addition: nothing another program did to "Twin" stops it.
    {"Rename",
     [](FaultTest& t) {
       ChemicalTest::Type(HalfLifeEdit(*t.editor, 1), QStringLiteral("61"));
       t.ChooseNewName(QStringLiteral("Twin copy"));
     },
     "saveButton", "Chemical Database Addition", nullptr},
    {"DeleteFromTheDatabase", [](FaultTest&) {}, "deleteButton", "Chemical Database Deletion",
     "The chemical \"Twin\" could not be deleted from the Chemical Database."},
};

void PrintTo(const TwinRequest& request, std::ostream* os) { *os << request.Name; }

// Each parameter pairs one thing the other program does with one request, so each request is tried
// against each of them.
class MeanwhileTest : public FaultTest,
                      public ::testing::WithParamInterface<std::tuple<Meanwhile, TwinRequest>> {};

// The other program acts between the moment the user is shown what will be done and the OK that
// does it. A change or deletion must then be refused, while an addition under a new name still
// goes through.
TEST_P(MeanwhileTest, ARequestActsOnlyOnTheRecordTheUserSaw) {
  // Named, not bound: a lambda below captures them.
  const Meanwhile& meanwhile = std::get<0>(GetParam());
  const TwinRequest& request = std::get<1>(GetParam());
  InsertCopy(QStringLiteral("Toluene"), QStringLiteral("Twin"));
  InsertCopy(QStringLiteral("Toluene"), QStringLiteral("twin"), {{ChemicalField::MolarMass, 999}});
  OpenEditor();  // the editor opened anew lists the copies
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Twin")));
  request.Ask(*this);
  QStringList afterMeanwhile;
  modals.QueueAs<ChemicalConfirmDialog>([&](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Title(d)->text(), QString::fromLatin1(request.Confirmation));
    ByAnotherProgram(meanwhile.Statements);
    // The table is recorded after the other program has written, as its work must survive too. A
    // comparison with the state before the dialog would blame the editor for those changes.
    afterMeanwhile = db.Rows(kAllRows);
    Button(d, "okButton")->click();
  });
  // Recorded after Ask, so the values typed for the request are among those a refusal must keep.
  const QStringList shown = EditorTexts();
  messages.Clear();
  Button(*editor, QLatin1String(request.Button))->click();
  EXPECT_EQ(modals.LeftOpen(), 0);

  if (request.Refused == nullptr) {
    EXPECT_EQ(messages.Count(), 0);
    const QStringList added = db.Rows(kAllRows);
    // Exactly one row more than the other program left, with the earlier rows unchanged and in the
    // same order; the new one is last because of its higher rowid.
    ASSERT_EQ(added.size(), afterMeanwhile.size() + 1);
    EXPECT_EQ(added.mid(0, afterMeanwhile.size()), afterMeanwhile);
    EXPECT_TRUE(test::LastOf(added).contains(QStringLiteral("|Twin copy|1|92.14|")))
        << test::LastOf(added).toStdString();
    EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Twin copy"));
    return;
  }
  ASSERT_EQ(messages.Count(), 1);
  const QString text = messages.Last().Text;
  // The message is checked from both ends and in the middle: the operation that failed, the
  // reason, and the statement that nothing was written.
  EXPECT_TRUE(text.startsWith(QString::fromLatin1(request.Refused))) << text.toStdString();
  EXPECT_TRUE(text.contains(kRecordChangedMeanwhile)) << text.toStdString();
  EXPECT_TRUE(text.endsWith(kNothingWritten)) << text.toStdString();
  EXPECT_EQ(db.Rows(kAllRows), afterMeanwhile);
  EXPECT_EQ(EditorTexts(), shown);
  EXPECT_FALSE(Title(*editor)->IsGrey());
}

INSTANTIATE_TEST_SUITE_P(AnotherProgram, MeanwhileTest,
                         ::testing::Combine(::testing::ValuesIn(test::MeanwhileOnTwin(
                                                {"Chemicals", "ChemName", "HLSoil_h = 551", "Benzene"})),
                                            ::testing::ValuesIn(kTwinRequests)),
                         test::MeanwhileAndRequestName());

// The same cases, done by another program while the user edits, between the
// pick of "Twin" and Save: the change checks the record as the editor showed
// it, not as Save finds it. Only a compaction leaves that record as it was
// (in another row), and the change then writes it there.
class MeanwhileBeforeSaveTest : public FaultTest, public ::testing::WithParamInterface<Meanwhile> {};

// The other program writes before the edit and before Save, so Save's own search already finds the
// altered table. Checking against what that search found would let the change overwrite the other
// program's work; the record as picked is what has to match.
TEST_P(MeanwhileBeforeSaveTest, AChangeOverwritesNothingAnotherProgramWroteSinceThePick) {
  InsertCopy(QStringLiteral("Toluene"), QStringLiteral("Twin"));
  InsertCopy(QStringLiteral("Toluene"), QStringLiteral("twin"), {{ChemicalField::MolarMass, 999}});
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Twin")));
  ByAnotherProgram(GetParam().Statements);
  const QStringList afterMeanwhile = db.Rows(kAllRows);
  Type(HalfLifeEdit(*editor, 1), QStringLiteral("61"));
  ChooseChange();
  ConfirmAs(QStringLiteral("Chemical Database Change"));
  const QStringList shown = EditorTexts();
  messages.Clear();
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(modals.LeftOpen(), 0);

  // The names are C strings and are wrapped so that their characters are compared; a bare == would
  // compare pointers.
  if (QLatin1String(GetParam().Name) == QLatin1String("VacuumWithLetterCaseTwins")) {
    EXPECT_EQ(messages.Count(), 0);
    // The change must land on "Twin" in its new row: 55 becomes 61 there, while "twin" keeps 999
    // and its 55.
    EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, MW, HLAir_h FROM Chemicals WHERE lower(ChemName) = "
                                     "'twin' ORDER BY rowid")),
              (QStringList{"Twin|92.14|61", "twin|999|55"}));
    return;
  }
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Text,
            QStringLiteral("The chemical \"Twin\" could not be changed in the Chemical Database.\r\n\r\n") +
                kRecordChangedMeanwhile + QStringLiteral("\r\n\r\n") + kNothingWritten);
  EXPECT_EQ(db.Rows(kAllRows), afterMeanwhile);
  EXPECT_EQ(EditorTexts(), shown);
}

INSTANTIATE_TEST_SUITE_P(AnotherProgram, MeanwhileBeforeSaveTest,
                         ::testing::ValuesIn(test::MeanwhileOnTwin({"Chemicals", "ChemName", "HLSoil_h = 551",
                                                                    "Benzene"})),
                         [](const auto& info) { return std::string(info.param.Name); });

// One column of the Benzene on show that another program stores anew after
// the pick: the user then types an air half-life of 171 and changes the
// stored record. Benzene's row is found again by Save (by its name, also in
// another letter case), and the write, checking the record as it was shown,
// writes nothing: the other program's value stays.
struct ColumnChanged {
  const char* Name;
  // The column, and the value another program stores in it; none for the
  // table's last column (read from the file, whatever the field table holds).
  const char* Column;
  const char* Value;
};

void PrintTo(const ColumnChanged& changed, std::ostream* os) { *os << changed.Name; }

class ShownBenzeneChangedTest : public FaultTest, public ::testing::WithParamInterface<ColumnChanged> {};

// Each case alters a different column of the record on show, one of them not among the values
// typed or changed here. The change must be refused whichever column differs from what was picked.
TEST_P(ShownBenzeneChangedTest, AChangeOfBenzeneWritesNothingAndSaysAnotherProgramChangedIt) {
  const ColumnChanged& changed = GetParam();
  const QString column =
      changed.Column != nullptr
          ? QString::fromLatin1(changed.Column)
          : test::LastOf(db.Rows(QStringLiteral("SELECT name FROM pragma_table_info('Chemicals')")));
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Benzene")));
  // The first column of the row text is the rowid. The later statements use it and not the name,
  // because one of the cases renames the record.
  const QString benzene = Row(QStringLiteral("Benzene")).value(0).section(u'|', 0, 0);
  QSqlQuery meanwhile(db.Side());
  // A column name cannot be bound as a parameter, so it is put into the statement as a quoted
  // identifier; the value and the rowid are bound.
  meanwhile.prepare(QStringLiteral("UPDATE Chemicals SET \"%1\" = ? WHERE rowid = ?").arg(column));
  meanwhile.addBindValue(QString::fromLatin1(changed.Value));
  meanwhile.addBindValue(benzene);
  ASSERT_TRUE(meanwhile.exec()) << meanwhile.lastError().text().toStdString();
  const QStringList afterMeanwhile = db.Rows(kAllRows);

  Type(HalfLifeEdit(*editor, 1), QStringLiteral("171"));
  ChooseChange();
  ConfirmAs(QStringLiteral("Chemical Database Change"));
  const QStringList shown = EditorTexts();
  messages.Clear();
  Button(*editor, "saveButton")->click();

  // Both dialogs were answered, so Save found the record and offered the change; it was the write
  // itself that refused.
  EXPECT_EQ(modals.Shown().size(), 2u);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(
      messages.Last().Text,
      QStringLiteral("The chemical \"Benzene\" could not be changed in the Chemical Database.\r\n\r\n") +
          kRecordChangedMeanwhile + QStringLiteral("\r\n\r\n") + kNothingWritten);
  EXPECT_EQ(db.Rows(kAllRows), afterMeanwhile);
  // The typed 171 must not have reached the table: the stored air half-life is still 170, even
  // where the other program touched a different column.
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT HLAir_h FROM Chemicals WHERE rowid = ?"), {benzene}),
            QStringList{"170"});
  EXPECT_EQ(EditorTexts(), shown);
  EXPECT_FALSE(Title(*editor)->IsGrey());
}

INSTANTIATE_TEST_SUITE_P(AnotherProgram, ShownBenzeneChangedTest,
                         ::testing::Values(ColumnChanged{"SoilHalfLife", "HLSoil_h", "1701"},
                                           ColumnChanged{"TheTablesLastColumn", nullptr, "12345"},
                                           ColumnChanged{"NameInAnotherLetterCase", "ChemName", "BENZENE"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// What another program stored since the pick is what the user typed: Save
// answers that the chemical is stored already, and writes nothing.
TEST_F(FaultTest, ASaveOfWhatAnotherProgramStoredMeanwhileSaysItIsStored) {
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Benzene")));
  // The third half-life box is the one for HLSoil_h, so this statement and the typing below bring
  // table and editor to the same 1701. Compared with the values as picked, the typed one would
  // still look like a change and open the conflict dialog.
  ByAnotherProgram({QStringLiteral("UPDATE Chemicals SET HLSoil_h = 1701 WHERE ChemName = 'Benzene'")});
  const QStringList afterMeanwhile = db.Rows(kAllRows);
  Type(HalfLifeEdit(*editor, 3), QStringLiteral("1701"));
  messages.Clear();
  Button(*editor, "saveButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
  EXPECT_TRUE(modals.Shown().empty());
  EXPECT_EQ(db.Rows(kAllRows), afterMeanwhile);
}

// Another program removed or renamed the chemical on show: Save and Delete
// say so, open no dialog and write nothing, instead of adding it again or
// only taking it out of the simulation.
TEST_F(FaultTest, SaveAndDeleteOfAChemicalAnotherProgramRemovedSaySo) {
  struct Case {
    const char* Button;
    const char* Says;
  };
  for (const char* meanwhile :
       {"DELETE FROM Chemicals WHERE ChemName = 'Toluene'",
        "UPDATE Chemicals SET ChemName = 'Toluene (old)' WHERE ChemName = 'Toluene'"}) {
    for (const Case& c : {Case{"saveButton", "The chemical \"Toluene\" could not be saved."},
                          Case{"deleteButton", "The chemical \"Toluene\" could not be deleted."}}) {
      SCOPED_TRACE(std::string(meanwhile) + " / " + c.Button);
      OpenEditor();
      ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
      // An edited chemical would otherwise be taken out of the simulation by Delete; with its
      // stored record gone, the message must come instead of that confirmation.
      Type(HalfLifeEdit(*editor, 1), QStringLiteral("61"));
      ByAnotherProgram({QString::fromLatin1(meanwhile)});
      const QStringList afterMeanwhile = db.Rows(kAllRows);
      const QStringList shown = EditorTexts();
      messages.Clear();
      Button(*editor, QLatin1String(c.Button))->click();
      ASSERT_EQ(messages.Count(), 1);
      EXPECT_EQ(messages.Last().Text, QLatin1String(c.Says) + QStringLiteral("\r\n\r\n") +
                                          kRecordChangedMeanwhile + QStringLiteral("\r\n\r\n") +
                                          kNothingWritten);
      EXPECT_TRUE(modals.Shown().empty());
      EXPECT_EQ(db.Rows(kAllRows), afterMeanwhile);
      EXPECT_EQ(EditorTexts(), shown);
      // Restores a record called "Toluene" for the next round: whatever is left under that name
      // goes, and a copy of Benzene, which has the highest rowid once inserted, is renamed. It
      // holds Benzene's values, which is enough, since the rounds depend on the name and on an
      // edit.
      ByAnotherProgram(
          {QStringLiteral("DELETE FROM Chemicals WHERE ChemName LIKE 'Toluene%'"),
           QStringLiteral("INSERT INTO Chemicals SELECT * FROM Chemicals WHERE ChemName = 'Benzene'"),
           QStringLiteral("UPDATE Chemicals SET ChemName = 'Toluene' WHERE rowid = (SELECT MAX(rowid) "
                          "FROM Chemicals)")});
    }
  }
}

// A half-life stored empty (a record another program wrote): a value typed
// into its box is a change, which Save offers and writes.
TEST_F(FaultTest, AValueTypedIntoAFieldStoredEmptyIsSavedAsAChange) {
  ByAnotherProgram({QStringLiteral("UPDATE Chemicals SET HLSoil_h = NULL WHERE ChemName = 'Toluene'")});
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  // An empty field must show as an empty box, not as 0. Comparing with QString() accepts both a
  // null and an empty string.
  ASSERT_EQ(HalfLifeEdit(*editor, 3)->text(), QString());
  Type(HalfLifeEdit(*editor, 3), QStringLiteral("1701"));
  modals.QueueAs<SaveConflictDialog>([](SaveConflictDialog& d) {
    Option(d, "changeOption")->setChecked(true);
    Button(d, "okButton")->click();
  });
  ConfirmAs(QStringLiteral("Chemical Database Change"));
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(modals.LeftOpen(), 0);
  // The write has to match a record whose old value is NULL. In SQL a plain "= NULL" is not true
  // for any row, so a check written that way would find nothing to change.
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT HLSoil_h FROM Chemicals WHERE ChemName = 'Toluene'")),
            QStringList{"1701"});
}

// Another program compacts the file while a confirmation is up (the first
// record deleted, the rows renumbered): Toluene's row then holds
// Trichloroethylene. What is shown next is Toluene as stored, found again by
// its name, never another chemical's values.
TEST_F(FaultTest, ASimulationDeletionAfterACompactionShowsToluenesOwnValues) {
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  Type(HalfLifeEdit(*editor, 1), QStringLiteral("61"));
  modals.QueueAs<ChemicalConfirmDialog>([this](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Title(d)->text(), QStringLiteral("Simulation Deletion"));
    // VACUUM may renumber the rowids of a table that has no integer primary key; with the first
    // record gone, the ones after it move up.
    ByAnotherProgram(
        {QStringLiteral("DELETE FROM Chemicals WHERE ChemName = 'Benzene'"), QStringLiteral("VACUUM")});
    Button(d, "okButton")->click();
  });
  messages.Clear();
  Button(*editor, "deleteButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Text,
            QStringLiteral("The original values for this chemical will now be displayed."));
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Toluene"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("92.14"));
  // The stored 55, not the typed 61: the edit has been reversed as the message says.
  EXPECT_EQ(HalfLifeEdit(*editor, 1)->text(), QStringLiteral("55"));
}

// What another program does while the deletion's help is up, and what the
// confirmation then shows of Toluene; a message when it is gone.
struct DuringHelp {
  const char* Name;
  QStringList Statements;
  // True when the statements leave no record of that name, so that a message is expected; after a
  // mere renumbering the record is found again and nothing is said.
  bool Gone;
};

void PrintTo(const DuringHelp& during, std::ostream* os) { *os << during.Name; }

class ConfirmationAfterHelpTest : public FaultTest, public ::testing::WithParamInterface<DuringHelp> {};

// Opens the help from the confirmation and lets the other program act before the viewer closes.
// Back in the confirmation, the labels must still show Toluene, with a message only if the record
// is gone.
TEST_P(ConfirmationAfterHelpTest, ShowsTheRecordItConfirmsOrSaysItIsGone) {
  const DuringHelp& during = GetParam();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  // The checks sit in a queued lambda, and they would be skipped without a failure if the dialog
  // never opened. The flag, checked at the end, rules that out.
  bool confirmed = false;
  modals.QueueAs<ChemicalConfirmDialog>([&](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Title(d)->text(), QStringLiteral("Chemical Database Deletion"));
    EXPECT_EQ(Label(d, "molarMassLabel")->text(), QStringLiteral("92.14"));
    // Queued from inside the confirmation and before the click on Help, since that click returns
    // only when the viewer has been closed.
    modals.QueueAs<HelpViewerDialog>([&](HelpViewerDialog& viewer) {
      ByAnotherProgram(during.Statements);
      viewer.CloseViewer();
    });
    messages.Clear();
    Button(d, "helpButton")->click();
    // Checked in both cases: even when the record is gone, the dialog keeps the values it was
    // opened with and does not show blanks or the chemical that moved into the row.
    EXPECT_EQ(Label(d, "chemicalNameLabel")->text(), QStringLiteral("Toluene"));
    EXPECT_EQ(Label(d, "molarMassLabel")->text(), QStringLiteral("92.14"));
    EXPECT_EQ(Label(d, "typeOneLabel0")->text(), QStringLiteral("515"));
    if (during.Gone) {
      EXPECT_EQ(messages.Count(), 1);
      EXPECT_TRUE(messages.Last().Text.contains(kRecordNoLongerInTable))
          << messages.Last().Text.toStdString();
    } else {
      EXPECT_EQ(messages.Count(), 0);
    }
    confirmed = true;
    Button(d, "cancelButton")->click();
  });
  Button(*editor, "deleteButton")->click();
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(modals.LeftOpen(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    AnotherProgram, ConfirmationAfterHelpTest,
    ::testing::Values(
        DuringHelp{
            "Compacted",
            {QStringLiteral("DELETE FROM Chemicals WHERE ChemName = 'Benzene'"), QStringLiteral("VACUUM")},
            false},
        DuringHelp{"Deleted", {QStringLiteral("DELETE FROM Chemicals WHERE ChemName = 'Toluene'")}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// Another program, or a second copy of this one, stores the name while the
// addition's confirmation is up: nothing is written, and the message says
// the name is stored already.
TEST_F(FaultTest, AnAdditionOfANameStoredMeanwhileWritesNothing) {
  struct Case {
    const char* typed;
    const char* storedMeanwhile;
    bool underANewName;
  };
  for (const Case& c :
       {Case{"Dup X", "Dup X", false}, Case{"Dup X", "dup x", false}, Case{"Dup X", "DUP X", true}}) {
    SCOPED_TRACE(std::string(c.typed) + " / " + c.storedMeanwhile);
    // A refused addition leaves its typed name on show, so each round starts again from a stored
    // chemical.
    ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Benzene")));
    if (c.underANewName) {
      // 171 differs from the stored 170; without such a difference Save would answer that Benzene
      // is stored and would not offer a new name.
      Type(HalfLifeEdit(*editor, 1), QStringLiteral("171"));
      ChooseNewName(QString::fromLatin1(c.typed));
    } else {
      TypeName(QString::fromLatin1(c.typed));
    }
    QStringList afterMeanwhile;
    modals.QueueAs<ChemicalConfirmDialog>([&](ChemicalConfirmDialog& d) {
      EXPECT_EQ(Title(d)->text(), QStringLiteral("Chemical Database Addition"));
      InsertCopy(QStringLiteral("Toluene"), QString::fromLatin1(c.storedMeanwhile));
      afterMeanwhile = db.Rows(kAllRows);
      Button(d, "okButton")->click();
    });
    const QStringList shown = EditorTexts();
    messages.Clear();
    Button(*editor, "saveButton")->click();
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Text,
              QStringLiteral("The chemical \"Dup X\" could not be added to the Chemical Database.\r\n\r\n") +
                  messages::MsgChemStoredMeanwhile + QStringLiteral("\r\n\r\n") + kNothingWritten);
    EXPECT_EQ(db.Rows(kAllRows), afterMeanwhile);
    EXPECT_EQ(EditorTexts(), shown);
    // Frees the name in either letter case for the next round, whose search must not find it.
    db.Exec(QStringLiteral("DELETE FROM Chemicals WHERE lower(ChemName) = 'dup x'"));
  }
}

// A deletion from the simulation whose stored record another program removed
// meanwhile cannot show "the original values": it says so, and the editor
// keeps what it shows instead of showing another record.
TEST_F(FaultTest, ASimulationDeletionOfARecordRemovedMeanwhileKeepsTheValuesOnShow) {
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  Type(HalfLifeEdit(*editor, 1), QStringLiteral("61"));
  modals.QueueAs<ChemicalConfirmDialog>([this](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Title(d)->text(), QStringLiteral("Simulation Deletion"));
    ByAnotherProgram({QStringLiteral("DELETE FROM Chemicals WHERE ChemName = 'Toluene'")});
    Button(d, "okButton")->click();
  });
  messages.Clear();
  Button(*editor, "deleteButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(
      messages.Last().Text.contains("The stored values of the chemical \"Toluene\" could not be read"));
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Toluene"));
  EXPECT_EQ(HalfLifeEdit(*editor, 1)->text(), QStringLiteral("61"));
}

// With name and letter case the same, the two records can be told apart only by their place in the
// list. The editor must remember which row each entry stands for, and Delete must remove that row
// and leave the other.
TEST_F(FaultTest, ExactDuplicatesAreEachReachableFromTheList) {
  db.Exec(QStringLiteral("INSERT INTO Chemicals SELECT * FROM Chemicals WHERE ChemName = 'Benzene'"));
  // Row 11 is the copy, the ten original records coming before it; 80 against 78.11 makes visible
  // which one is on show.
  db.Exec(QStringLiteral("UPDATE Chemicals SET MW = 80 WHERE rowid = 11"));
  OpenEditor();
  const QStringList first = Row(QStringLiteral("Benzene")).mid(0, 1);
  ASSERT_EQ(ListedNames().mid(0, 2), (QStringList{"Benzene", "Benzene"}));
  PickAt(0);
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("78.11"));
  PickAt(1);
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("80"));

  modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Label(d, "molarMassLabel")->text(), QStringLiteral("80"));
    Button(d, "okButton")->click();
  });
  Button(*editor, "deleteButton")->click();
  EXPECT_EQ(Row(QStringLiteral("Benzene")), first);
}

// Derives from ChemicalTest because the file has to be read-only before the editor first opens it.
// The list must still be readable then, and the later write must succeed in the same editor
// without reopening it.
TEST_F(ChemicalTest, AFileReadOnlyAtTheStartTakesTheWriteOnceItIsWritable) {
  if (!db.MakeReadOnly()) GTEST_SKIP() << "this file system cannot make the file read-only";
  OpenEditor();
  EXPECT_EQ(ListedNames().size(), 10);
  TypeName(QStringLiteral("Benzene B"));
  // A queued answer serves one dialog, so each attempt queues its own.
  auto save = [this] {
    modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) { Button(d, "okButton")->click(); });
    Button(*editor, "saveButton")->click();
  };
  save();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Last().Text.contains(QStringLiteral("readonly")))
      << messages.Last().Text.toStdString();
  EXPECT_EQ(db.ChemicalNames().size(), 10);

  db.MakeWritable();
  save();
  // Still the one message of the first attempt: the second adds the record without a word, which
  // takes the names from 10 to 11.
  EXPECT_EQ(messages.Count(), 1);
  EXPECT_EQ(db.ChemicalNames().size(), 11);
  EXPECT_EQ(test::LastOf(db.ChemicalNames()), QStringLiteral("Benzene B"));
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Benzene B"));
}

TEST_F(FaultTest, AFileReplacedOnDiskIsTheOneTheNextPickReads) {
  testing::TempDatabase other;
  {
    QSqlDatabase side = other.Side();
    QSqlQuery(side).exec(
        QStringLiteral("UPDATE Chemicals SET ChemName = 'Pyrene (new file)' WHERE ChemName = 'Pyrene'"));
    side.close();
  }
  // QFile::copy does not overwrite an existing file, so the old one has to be removed first.
  ASSERT_TRUE(QFile::remove(db.Path()));
  ASSERT_TRUE(QFile::copy(other.Path(), db.Path()));
  const QStringList shown = EditorTexts();

  // The list on show still comes from the old file and offers "Pyrene", which the new file lacks.
  // The pick must report that, keep the values on show and read the list again, so that the
  // renamed chemical can be picked next.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Pyrene")));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(
      messages.Last().Text.contains(QStringLiteral("\"Pyrene\" is no longer in the Chemical Database")));
  EXPECT_EQ(EditorTexts(), shown);
  EXPECT_TRUE(ListedNames().contains(QStringLiteral("Pyrene (new file)")));
  EXPECT_FALSE(ListedNames().contains(QStringLiteral("Pyrene")));

  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Pyrene (new file)")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("202.25"));
  EXPECT_EQ(messages.Count(), 1);
}

// Follows records with NULL fields through showing, OK, Save and the reload after a deletion. An
// empty field must stay empty throughout, neither turned into 0 nor filled with the value of the
// chemical shown before.
TEST_F(ChemicalTest, ARecordWithEmptyFieldsShowsThemEmptyAndOkReportsTheFirst) {
  db.Exec(QStringLiteral(
      "UPDATE Chemicals SET MW = NULL, VP = NULL, HLSoil_h = NULL WHERE ChemName = 'Toluene'"));
  db.Exec(QStringLiteral("INSERT INTO Chemicals (ChemName, MW) VALUES ('No type', 50)"));
  OpenEditor();
  // Pyrene goes first so that all boxes hold values; a box that Toluene's record does not fill
  // would then show a leftover of Pyrene.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Pyrene")));
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QString());
  EXPECT_EQ(TypeEdit(*editor, 1, 0)->text(), QStringLiteral("515"));
  // The empty one is VP; the boxes on either side show 515 and 2.69, so a missing value does not
  // shift the others out of place.
  EXPECT_EQ(TypeEdit(*editor, 1, 1)->text(), QString());
  EXPECT_EQ(TypeEdit(*editor, 1, 2)->text(), QStringLiteral("2.69"));
  EXPECT_EQ(HalfLifeEdit(*editor, 3)->text(), QString());
  // An empty half-life must not be taken for a negligible one.
  EXPECT_EQ(NegligibleCheck(*editor, 3)->isChecked(), false);
  EXPECT_EQ(HalfLifeEdit(*editor, 6)->text(), QStringLiteral("1.00E+11"));
  EXPECT_TRUE(Group(*editor, "typeGroup1")->isVisible());

  Button(*editor, "okButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleIncomplete);
  EXPECT_EQ(Focused(), Edit(*editor, "molarMassEdit"));
  EXPECT_TRUE(editor->isVisible());

  // A record of no type shows no type frame, so nothing of Toluene stays on show.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("No type")));
  EXPECT_EQ(Label(*editor, "chemicalTypeLabel")->text(), QString());
  EXPECT_FALSE(Group(*editor, "typeGroup1")->isVisible() || Group(*editor, "typeGroup2")->isVisible() ||
               Group(*editor, "typeGroup3")->isVisible());
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("50"));
  EXPECT_EQ(Edit(*editor, "temperatureEdit")->text(), QString());
  EXPECT_EQ(HalfLifeEdit(*editor, 1)->text(), QString());
  Button(*editor, "okButton")->click();
  EXPECT_EQ(messages.Last().Title, messages::TitleNoType);

  // Values typed into the empty fields are a change that Save can store.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  Type(Edit(*editor, "molarMassEdit"), QStringLiteral("92"));
  Type(TypeEdit(*editor, 1, 1), QStringLiteral("3800"));
  Type(HalfLifeEdit(*editor, 3), QStringLiteral("1700"));
  // The conflict dialog opening is the proof that Save saw a change; it is cancelled, so the
  // record keeps its empty fields for the reload checked below.
  modals.QueueAs<SaveConflictDialog>([](SaveConflictDialog& d) { Button(d, "cancelButton")->click(); });
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(modals.Shown().size(), 1u);

  // The reload after a deletion from the simulation shows the empty fields empty.
  modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Title(d)->text(), QStringLiteral("Simulation Deletion"));
    Button(d, "okButton")->click();
  });
  Button(*editor, "deleteButton")->click();
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Changes Reversed"));
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Toluene"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QString());
  EXPECT_EQ(TypeEdit(*editor, 1, 1)->text(), QString());
  EXPECT_EQ(HalfLifeEdit(*editor, 3)->text(), QString());
  // The ten original records and "No type": nothing above added or removed a stored chemical.
  EXPECT_EQ(db.ChemicalNames().size(), 11);
}

// A QComboBox normally steps through its entries on these keys and on the wheel, which here would
// load another chemical over what the user typed. Both the box and its line edit are tried, since
// either can receive the event.
TEST_F(FaultTest, KeysAndTheWheelOnTheClosedListChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Lead")));
  TypeName(QStringLiteral("My own"));
  Type(Edit(*editor, "molarMassEdit"), QStringLiteral("12.5"));
  const QStringList shown = EditorTexts();
  QComboBox* box = NameCombo(*editor);
  for (QWidget* target : {static_cast<QWidget*>(box->lineEdit()), static_cast<QWidget*>(box)}) {
    for (Qt::Key key :
         {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down}) {
      target->setFocus();
      QTest::keyClick(target, key);
      EXPECT_EQ(EditorTexts(), shown) << key;
    }
    // 120 is one notch of an ordinary wheel in Qt's units, sent in both directions so that a step
    // up and a step down are each ruled out.
    for (int delta : {120, -120}) {
      QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &wheel);
      EXPECT_EQ(EditorTexts(), shown) << delta;
    }
  }
  EXPECT_EQ(messages.Count(), 0);

  // Enter in the open list is a pick.
  box->showPopup();
  ASSERT_TRUE(box->view()->isVisible());
  // This only moves the highlight in the open list; the Return that follows makes it a pick.
  box->view()->setCurrentIndex(box->model()->index(box->findText(QStringLiteral("Cadmium")), 0));
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_EQ(box->currentText(), QStringLiteral("Cadmium"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("112.41"));
}

// The disk fails in the middle of an addition's commit: before the commit
// point nothing is written and the user is told so; after it (the folder's
// sync once the journal is removed) the chemical is stored, the user is
// told so with the disk's error, the editor shows it as after any addition,
// and the next Save finds it stored.
using test::CommitFault;
using test::OnDisk;

class CommitFaultTest : public FaultTest, public ::testing::WithParamInterface<CommitFault> {
 protected:
  // A member, so each case has its own; the fault is armed only around the click that saves.
  test::DiskFaults disk;
};

// Saves a new chemical while the disk fails at a chosen step, then compares the message with what
// the table holds. The second Save at the end shows that the editor knows the outcome: it finds
// the record, or it adds it once the disk works again.
TEST_P(CommitFaultTest, AnAdditionSaysWhatTheFileHolds) {
  const QString name = QStringLiteral("Benzene B");
  TypeName(name);
  const QStringList rows = db.Rows(kAllRows);
  messages.Clear();
  ConfirmAs(QStringLiteral("Chemical Database Addition"));
  // Armed last, after the table has been read and the answer queued, so that the fault meets the
  // commit of this addition and no earlier access.
  disk.Arm(GetParam().Fault);
  Button(*editor, "saveButton")->click();
  // Without a strike the addition would have gone through undisturbed and the case would show
  // nothing about a failing disk.
  EXPECT_GE(disk.Struck(), 1);
  // Disarmed before the table is read again, and so that the second Save runs on a working disk.
  disk.Arm(test::DiskFault::None);

  ASSERT_EQ(messages.Count(), 1);
  // A copy, because the messages are cleared a few lines below while its text is still being
  // checked.
  const ShownMessage said = messages.Last();
  EXPECT_EQ(said.Style, 48);
  EXPECT_EQ(said.Title, QStringLiteral("Chemical Database Addition"));
  EXPECT_TRUE(said.Text.contains(QStringLiteral("\r\n\r\ndisk I/O error\r\n\r\n")))
      << said.Text.toStdString();
  messages.Clear();
  if (GetParam().Outcome == OnDisk::Written) {
    EXPECT_TRUE(
        said.Text.startsWith(QStringLiteral("The chemical \"Benzene B\" was added to the Chemical "
                                            "Database, but the disk reported an error")))
        << said.Text.toStdString();
    EXPECT_TRUE(
        said.Text.endsWith(QStringLiteral("The request has been carried out; it need not be made again.")));
    ASSERT_EQ(Row(name).size(), 1);
    EXPECT_EQ(ListedNames().size(), 11);
    EXPECT_EQ(NameCombo(*editor)->currentText(), name);
    EXPECT_FALSE(Title(*editor)->IsGrey());

    Button(*editor, "saveButton")->click();
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Text, messages::MsgChemExists);
    // The one dialog is the confirmation of the first Save; the second finds the record and must
    // not ask to add it again.
    EXPECT_EQ(modals.Shown().size(), 1u);
    EXPECT_EQ(db.Rows(kAllRows).size(), 11);
  } else {
    EXPECT_TRUE(said.Text.startsWith(
        QStringLiteral("The chemical \"Benzene B\" could not be added to the Chemical Database.")))
        << said.Text.toStdString();
    EXPECT_TRUE(said.Text.endsWith(QString::fromUtf8(kNothingWrittenOutcome)));
    EXPECT_EQ(db.Rows(kAllRows), rows);
    EXPECT_EQ(NameCombo(*editor)->currentText(), name);

    // The failed addition must leave nothing behind that blocks the next one: the same Save,
    // confirmed again, stores the record once and says nothing.
    ConfirmAs(QStringLiteral("Chemical Database Addition"));
    Button(*editor, "saveButton")->click();
    EXPECT_EQ(messages.Count(), 0) << messages.Last().Text.toStdString();
    EXPECT_EQ(Row(name).size(), 1);
  }
}

// With a rollback journal, SQLite commits at the moment the journal is removed. A fault in syncing
// the journal comes before that and undoes the addition; a fault in syncing the folder afterwards
// comes too late to undo it.
INSTANTIATE_TEST_SUITE_P(
    Disk, CommitFaultTest,
    ::testing::Values(CommitFault{"JournalSync", test::DiskFault::JournalSync, OnDisk::NothingWritten},
                      CommitFault{"FolderSyncAfterJournalRemoval",
                                  test::DiskFault::FolderSyncAfterJournalRemoval, OnDisk::Written}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ChemicalTest, DeleteWithNothingShownSaysSoAndOpensNothing) {
  // SQLite can create a missing file but not a missing folder, so this path cannot be opened and
  // the editor starts without a list or a chemical.
  context.DatabasePath = (db.Folder() + QStringLiteral("/nowhere/Zqdata.db")).toStdString();
  OpenEditor();
  // Drops what the failed opening said, so that the count below is that of Delete alone.
  messages.Clear();
  TypeName(QStringLiteral("Something"));
  Button(*editor, "deleteButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleNoType);
  EXPECT_EQ(messages.Last().Text, messages::MsgNoType);
  EXPECT_TRUE(modals.Shown().empty());
}

// The first opening fails under the lock and leaves list and name empty. The second must read the
// list without being asked, show the first chemical, and serve as the state that Cancel returns
// to.
TEST_F(ChemicalTest, AnEditorWhoseListCouldNotBeReadReadsItWhenItNextOpens) {
  LockTable();
  OpenEditor();
  ReleaseTable();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Last().Text.contains(kLocked));
  EXPECT_EQ(NameCombo(*editor)->count(), 0);
  EXPECT_EQ(NameCombo(*editor)->currentText(), QString());
  Button(*editor, "cancelButton")->click();

  ReopenEditor();
  // Still the message of the first opening; the second one succeeds and adds none.
  EXPECT_EQ(messages.Count(), 1);
  EXPECT_EQ(ListedNames().size(), 10);
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("78.11"));
  EXPECT_TRUE(Group(*editor, "typeGroup1")->isVisible());
  // That opening was the load: its snapshot is what Cancel returns to.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Lead")));
  Button(*editor, "cancelButton")->click();
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("78.11"));
}

// A chemical typed in while the list could not be read stays on show when
// the next opening reads the list: its name in the box and in what OK hands
// over.
TEST_F(ChemicalTest, AChemicalTypedWhileTheListCouldNotBeReadKeepsItsNameWhenTheListIsRead) {
  LockTable();
  OpenEditor();
  ReleaseTable();
  modals.QueueAs<NewChemicalDialog>([](NewChemicalDialog& d) {
    Edit(d, "chemicalNameEdit")->setText(QStringLiteral("My own"));
    Option(d, "typeOption1")->click();
    FillEmptyBoxes(d);
    Button(d, "okButton")->click();
  });
  Button(*editor, "newChemicalButton")->click();
  Button(*editor, "okButton")->click();
  // Shows that OK accepted the typed chemical; had it been refused, the reopening below would
  // prove nothing about an accepted one.
  ASSERT_TRUE(steps.StepIconVisible(InputStep::Chemical));

  ReopenEditor();
  EXPECT_EQ(ListedNames().size(), 10);
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("My own"));
  Button(*editor, "okButton")->click();
  // The name must also reach the simulation's data on the second OK, not just the box; reading the
  // list in between must not have replaced it with a stored name or an empty one.
  EXPECT_EQ(context.State.Sim.CurrentChemName, "My own");
}

}  // namespace
}  // namespace kestrin::chemtest
