// Save and Delete of the chemical editor through the save-conflict and the
// confirmation dialogs, on a temporary copy of the shipped database: what each
// request writes to the table, what the editor shows afterwards, and that a
// refused or failed write loses nothing.

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "common/SaveConflictDialog.h"
#include "model/NumberText.h"
#include "platform/NumberEdit.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "support/ConflictWaysOut.h"
#include "support/ListEnds.h"
#include "support/WholeTextChecks.h"

namespace kestrin::chemtest {
namespace {

// The whole table in rowid order, used as a snapshot: two results are equal only if no row was
// added, removed or changed in any column. An added row comes last, which the comparison of the
// first ten rows after an addition relies on.
const QString kAllRows = QStringLiteral("SELECT * FROM Chemicals ORDER BY rowid");

// The fixture for the editor's requests. A dialog runs inside the click that opens it, so a test
// queues the dialog's handler first, then clicks Save or Delete, and looks at the table, the
// messages and the editor once the click has returned. A handler has to close its dialog for that
// to happen.
class DatabaseTest : public ChemicalTest {
 public:
  // Opening comes last in every setup: the derived fixtures change the table first and then call
  // this, so that the editor reads the table as they prepared it.
  void SetUp() override { OpenEditor(); }

  // The confirmation dialog's OK (or Cancel), checking what it shows first.
  void ConfirmWith(const QString& title, std::function<void(ChemicalConfirmDialog&)> check = {},
                   bool ok = true) {
    // The title, the check and the flag are captured by value because the handler runs at a later
    // click, when the arguments of this call are gone.
    modals.QueueAs<ChemicalConfirmDialog>([this, title, check, ok](ChemicalConfirmDialog& dialog) {
      EXPECT_EQ(Title(dialog)->text(), title);
      // The editor's band is grey for as long as its request is being answered;
      // ExpectRequestCleared is the counterpart once the click has returned.
      EXPECT_TRUE(Title(*editor)->IsGrey());
      if (check) check(dialog);
      Button(dialog, ok ? QStringLiteral("okButton") : QStringLiteral("cancelButton"))->click();
      EXPECT_FALSE(dialog.isVisible());
    });
  }

  // One string per matching row, its fields joined by "|", so the size of the result is the number
  // of records stored under the name. The name is bound as a parameter, which lets names with an
  // apostrophe through without any quoting.
  QStringList Row(const QString& name) {
    return db.Rows(QStringLiteral("SELECT * FROM Chemicals WHERE ChemName = ?"), {name});
  }

  void ExpectRequestCleared() { EXPECT_FALSE(Title(*editor)->IsGrey()); }
};

TEST_F(DatabaseTest, SaveOfANewNameAddsTheEditorsValuesAsNumbersAndReloads) {
  TypeName(QStringLiteral("Benzene B"));
  Edit(*editor, "molarMassEdit")->setText(QStringLiteral("1.50"));
  HalfLifeEdit(*editor, 2)->setText(QStringLiteral("2.50"));
  HalfLifeEdit(*editor, 3)->setText(QStringLiteral("2E+11"));
  // The tick puts 1.00E+11 into the first half-life box, as the confirmation shows below. The
  // third box gets a larger number as text instead, to tell the two cases apart after the reload.
  QTest::mouseClick(NegligibleCheck(*editor, 1), Qt::LeftButton);
  const QStringList before = db.Rows(kAllRows);

  ConfirmWith(QStringLiteral("Chemical Database Addition"), [](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Button(d, "okButton")->text(), QStringLiteral("&Add"));
    EXPECT_EQ(Label(d, "operationLabel")->text(),
              QStringLiteral("The following addition will be made to the Chemical Database."));
    EXPECT_EQ(Label(d, "instructionLabel")->text(),
              QStringLiteral("Please check your entries, then select \"Add\" to proceed, or \"Cancel\"."));
    EXPECT_EQ(Label(d, "chemicalNameLabel")->text(), QStringLiteral("Benzene B"));
    EXPECT_EQ(Label(d, "molarMassLabel")->text(), QStringLiteral("1.50"));
    EXPECT_EQ(Label(d, "temperatureCaptionLabel")->text(), QStringLiteral("Data Temperature (\u00B0C)"));
    EXPECT_EQ(Label(d, "typeOneCaptionLabel0")->text(), QStringLiteral("Water Solubility (g/m\u00B3)"));
    // Nobody typed 1780 here: it belongs to the record the editor opened with. Typing a new name
    // keeps the other values, so they go into the new record too.
    EXPECT_EQ(Label(d, "typeOneLabel0")->text(), QStringLiteral("1780"));
    EXPECT_EQ(Label(d, "halfLifeLabel1")->text(), QStringLiteral("1.00E+11"));
    EXPECT_EQ(Label(d, "halfLifeLabel2")->text(), QStringLiteral("2.50"));
    EXPECT_TRUE(Group(d, "typeGroup1")->isVisible());
    EXPECT_FALSE(Group(d, "typeGroup2")->isVisible());
  });
  Button(*editor, "saveButton")->click();

  const QStringList after = db.Rows(kAllRows);
  // Ten shipped records and the new one. The check is fatal because the comparisons below take the
  // old rows to be the first ten and the new one to have rowid 11.
  ASSERT_EQ(after.size(), 11);
  EXPECT_EQ(after.mid(0, 10), before);
  // The first 1 of the expected row is the Type itself; the six after it are the truth values of
  // the comparisons. The typed "1.50" thus has to equal the number 1.5 in the table, and the two K
  // fields of this Type 1 record have to be NULL, not zero.
  EXPECT_EQ(db.Rows(QStringLiteral(
                "SELECT ChemName, Type, MW = 1.5, HLAir_h = 1e11, HLWater_h = 2.5, "
                "HLFish_h = 1e11, Kaw IS NULL, Kwat_air IS NULL FROM Chemicals WHERE rowid = 11")),
            QStringList{"Benzene B|1|1|1|1|1|1|1"});

  // The editor now shows the stored record in the plain text of its values,
  // or where that is too wide for its box, in a shorter form of the value.
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Benzene B"));
  EXPECT_TRUE(ListedNames().contains(QStringLiteral("Benzene B")));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("1.5"));
  // The box holds the full text and shows another: text() gives 100000000000, ShownText() the
  // 1E+11 that fits. Code that needs the value has to read text().
  EXPECT_EQ(HalfLifeEdit(*editor, 1)->text(), QStringLiteral("100000000000"));
  EXPECT_EQ(HalfLifeEdit(*editor, 1)->ShownText(), QStringLiteral("1E+11"));
  EXPECT_EQ(NegligibleCheck(*editor, 1)->isChecked(), true);
  EXPECT_EQ(HalfLifeEdit(*editor, 2)->text(), QStringLiteral("2.5"));
  EXPECT_EQ(NegligibleCheck(*editor, 2)->isChecked(), false);
  EXPECT_EQ(HalfLifeEdit(*editor, 3)->ShownText(), QStringLiteral("2E+11"));
  EXPECT_EQ(NegligibleCheck(*editor, 3)->isChecked(), false);  // only exactly 1E+11 ticks after a reload
  ExpectRequestCleared();
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_EQ(modals.LeftOpen(), 0);

  // Saved again unchanged, it is refused as stored.
  Button(*editor, "saveButton")->click();
  // The refusal shows that the reloaded texts stand for exactly the stored numbers, even in the
  // half-life boxes that show a shortened form.
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
}

TEST_F(DatabaseTest, EveryShippedChemicalSavedUnchangedIsRefusedAndNothingIsWritten) {
  // One snapshot serves the whole test: it is compared after the last save, so a write by any of
  // the saves in between would show up there.
  const QStringList before = db.Rows(kAllRows);
  for (const QString& name : ListedNames()) {
    ASSERT_NO_FATAL_FAILURE(Pick(name));
    // No dialog is queued, since the message has to end the request before one opens; the empty
    // list of shown dialogs at the end confirms it.
    Button(*editor, "saveButton")->click();
    ASSERT_EQ(messages.Count(), 1) << name.toStdString();
    EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
    EXPECT_EQ(messages.Last().Text, messages::MsgChemExists);
    EXPECT_EQ(messages.Last().Style, 48);
    // Cleared in each pass, so that the count of one holds for every chemical by itself and an
    // earlier message cannot stand in for a missing one.
    messages.Clear();
  }
  // Letter case is ignored by the search.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Cadmium")));
  // Only the letter case differs from the stored Cadmium and all values are as picked, so this is
  // refused like an unchanged record. With a changed value as well, the same spelling leads to the
  // conflict dialog, as the next test shows.
  TypeName(QStringLiteral("CADMIUM"));
  Button(*editor, "saveButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
  EXPECT_TRUE(modals.Shown().empty());
  EXPECT_EQ(db.Rows(kAllRows), before);
}

// The name typed in capitals still finds the stored Benzene, and the new half-life makes the two
// differ, so Save asks twice: first whether to change or rename, then for confirmation. The
// handlers are queued in that order.
TEST_F(DatabaseTest, ChangeOfAStoredChemicalStoresTheValuesAndTheTypedLetterCase) {
  TypeName(QStringLiteral("BENZENE"));
  HalfLifeEdit(*editor, 1)->setText(QStringLiteral("171"));
  modals.QueueAs<SaveConflictDialog>([](SaveConflictDialog& d) {
    EXPECT_EQ(Label(d, "changedChemicalLabel")->text(), QStringLiteral("BENZENE in the database."));
    // Neither option is preset although OK has the focus, so pressing OK at once does not choose a
    // change by accident.
    EXPECT_FALSE(Option(d, "changeOption")->isChecked() || Option(d, "renameOption")->isChecked());
    EXPECT_EQ(d.focusWidget(), Button(d, "okButton"));
    Option(d, "changeOption")->setChecked(true);
    Button(d, "okButton")->click();
    EXPECT_FALSE(d.isVisible());
  });
  ConfirmWith(QStringLiteral("Chemical Database Change"), [](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Button(d, "okButton")->text(), QStringLiteral("Chan&ge"));
    EXPECT_EQ(Label(d, "chemicalNameLabel")->text(), QStringLiteral("BENZENE"));
    EXPECT_EQ(Label(d, "halfLifeLabel1")->text(), QStringLiteral("171"));
  });
  Button(*editor, "saveButton")->click();

  EXPECT_EQ(modals.Shown(),
            (std::vector<QString>{"kestrin::SaveConflictDialog", "kestrin::ChemicalConfirmDialog"}));
  // The record keeps its place as the first of ten, so the change was made in the existing row and
  // not by adding a second one under the new spelling.
  EXPECT_EQ(test::FirstOf(db.ChemicalNames()), QStringLiteral("BENZENE"));
  EXPECT_EQ(db.ChemicalNames().size(), 10);
  // The molar mass was not edited; its 78.11 next to the new 171 shows that a change leaves the
  // other values as they were.
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT HLAir_h, MW FROM Chemicals WHERE rowid = 1")),
            QStringList{"171|78.11"});
  EXPECT_TRUE(ListedNames().contains(QStringLiteral("BENZENE")));
  // This comparison respects letter case, so it proves that the old spelling has left the list and
  // does not stand beside the new one.
  EXPECT_FALSE(ListedNames().contains(QStringLiteral("Benzene")));
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("BENZENE"));
  EXPECT_EQ(HalfLifeEdit(*editor, 1)->text(), QStringLiteral("171"));
  ExpectRequestCleared();
}

// A "Chemicals" table without the aerosol half-life, which every file of
// the program has had: it is another program's, so the editor says the file
// is not a database of this program, lists nothing and adds no column.
class OlderFileTest : public DatabaseTest {
 public:
  void SetUp() override {
    db.Exec(QStringLiteral("ALTER TABLE Chemicals DROP COLUMN HLAer_h"));
    // Taken after the column is dropped and before the editor opens. Taken any later, it would
    // already contain whatever the opening had done to the table, and the comparison would prove
    // nothing.
    before = db.Rows(kAllRows);
    // The test's own connection is closed before the editor opens the file, so that it does not
    // hold the altered file open meanwhile.
    db.Side().close();
    DatabaseTest::SetUp();
  }

  QStringList before;
};

TEST_F(OlderFileTest, ATableLackingAFieldEveryFileHasHadIsRefusedAndKeptAsItIs) {
  // The query selects every column, so a column put back by the editor would lengthen each row and
  // fail here, even if it were empty.
  EXPECT_EQ(db.Rows(kAllRows), before);
  EXPECT_EQ(NameCombo(*editor)->count(), 0);
  ASSERT_GE(messages.Count(), 1);
  EXPECT_TRUE(messages.Last().Text.contains(QStringLiteral("is not a database of this program")))
      << messages.Last().Text.toStdString();
}

// One conflict dialog goes through three tries: no name, a name that is stored, and a free name.
// The first two leave it open with the box in the error colour; only the third closes it and leads
// on to the confirmation.
TEST_F(DatabaseTest, ANewNameIsRefusedWhenEmptyOrStoredAndAddedOtherwise) {
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  HalfLifeEdit(*editor, 1)->setText(QStringLiteral("56"));
  const QString newName = QStringLiteral("Toluene, o'dear");
  modals.QueueAs<SaveConflictDialog>([this, newName](SaveConflictDialog& d) {
    Option(d, "renameOption")->setChecked(true);
    Button(d, "okButton")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages.Last().Title, QStringLiteral("New Name Missing"));
    EXPECT_EQ(Edit(d, "newNameEdit")->palette().color(QPalette::Base), VbColor(kErrorBackColor));
    EXPECT_EQ(d.focusWidget(), Edit(d, "newNameEdit"));

    // Only "Benzene" is stored, so the refusal shows that the check of a new name ignores letter
    // case, just as the search of Save does.
    Edit(d, "newNameEdit")->setText(QStringLiteral("bENZENE"));
    Button(d, "okButton")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages.Last().Title, QStringLiteral("Name Already Stored"));
    EXPECT_EQ(Edit(d, "newNameEdit")->palette().color(QPalette::Base), VbColor(kErrorBackColor));

    Edit(d, "newNameEdit")->setText(newName);
    Button(d, "okButton")->click();
    EXPECT_FALSE(d.isVisible());
  });
  ConfirmWith(QStringLiteral("Chemical Database Addition"), [newName](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Label(d, "chemicalNameLabel")->text(), newName);
    EXPECT_EQ(Label(d, "halfLifeLabel1")->text(), QStringLiteral("56"));
  });
  Button(*editor, "saveButton")->click();

  // The two refusals account for both messages: neither the rename nor the addition reports
  // anything.
  EXPECT_EQ(messages.Count(), 2);
  EXPECT_EQ(Row(QStringLiteral("Toluene")).size(), 1);
  // The stored Toluene still has its 55: the edited 56 went into the renamed copy alone, as the
  // confirmation showed.
  EXPECT_TRUE(test::FirstOf(Row(QStringLiteral("Toluene"))).contains(QStringLiteral("|55|550|")));
  ASSERT_EQ(Row(newName).size(), 1);
  // The copy takes Type, molar mass and the other values from the record that was on show, in the
  // order of the columns. Only the name and the edited half-life differ from the original.
  EXPECT_TRUE(
      test::FirstOf(Row(newName)).startsWith(newName + QStringLiteral("|1|92.14|25|515|3800|2.69|-95|")));
  EXPECT_TRUE(ListedNames().contains(QStringLiteral("Toluene")));
  EXPECT_TRUE(ListedNames().contains(newName));
  EXPECT_EQ(NameCombo(*editor)->currentText(), newName);
  ExpectRequestCleared();
}

// OK without a choice, Cancel, Esc and the window's close leave the dialog
// with no request; Enter answers nothing.
TEST_F(DatabaseTest, CancelOrNoChoiceInTheConflictDialogAsksNothingMore) {
  // Without this edit Save would refuse the record as already stored and the conflict dialog would
  // not open.
  HalfLifeEdit(*editor, 1)->setText(QStringLiteral("171"));
  const QStringList before = db.Rows(kAllRows);
  modals.QueueAs<SaveConflictDialog>([](SaveConflictDialog& d) { Button(d, "okButton")->click(); });
  Button(*editor, "saveButton")->click();
  EXPECT_FALSE(Title(*editor)->IsGrey());
  const std::vector<test::ConflictWayOut> waysOut = test::ConflictWaysOutAsCancel();
  for (const test::ConflictWayOut& way : waysOut) {
    SCOPED_TRACE(way.Label);
    // Reset for each way out and set only inside the handler, so a pass in which the dialog never
    // opened fails as well.
    bool cancelled = false;
    modals.QueueAs<SaveConflictDialog>([&](SaveConflictDialog& d) {
      way.Leave(d);
      cancelled = !d.isVisible() && d.result() == QDialog::Rejected && !d.Choice();
    });
    Button(*editor, "saveButton")->click();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(Title(*editor)->IsGrey());
  }
  // One dialog for the OK without a choice and one for each way out. A confirmation opened by any
  // of them would raise the number.
  EXPECT_EQ(modals.Shown().size(), 1 + waysOut.size());  // no confirmation was asked
  EXPECT_EQ(modals.LeftOpen(), 0);
  EXPECT_EQ(db.Rows(kAllRows), before);
  EXPECT_EQ(HalfLifeEdit(*editor, 1)->text(), QStringLiteral("171"));
}

TEST_F(DatabaseTest, HelpOfTheConflictDialogGreysOnlyItsOwnBandWhileTheViewerShows) {
  HalfLifeEdit(*editor, 1)->setText(QStringLiteral("171"));
  modals.QueueAs<SaveConflictDialog>([this](SaveConflictDialog& d) {
    // The viewer's handler is queued from inside the conflict dialog's handler, because the Help
    // click below opens the viewer while that dialog is still running. The click returns only
    // after the viewer has been closed.
    modals.QueueAs<HelpViewerDialog>([&d, this](HelpViewerDialog& viewer) {
      EXPECT_EQ(viewer.Topic(), QStringLiteral("DBMESSCHEM"));
      EXPECT_TRUE(Title(d)->IsGrey());
      EXPECT_TRUE(Title(*editor)->IsGrey());
      viewer.CloseViewer();
    });
    Button(d, "helpButton")->click();
    EXPECT_FALSE(Title(d)->IsGrey());
    // The editor's band stays grey after the viewer has gone, since the request that opened the
    // conflict dialog is still unanswered.
    EXPECT_TRUE(Title(*editor)->IsGrey());
    EXPECT_EQ(d.focusWidget(), Button(d, "okButton"));
    Button(d, "cancelButton")->click();
  });
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(modals.Shown(),
            (std::vector<QString>{"kestrin::SaveConflictDialog", "kestrin::LargeHelpViewer"}));
  EXPECT_EQ(modals.LeftOpen(), 0);
}

// An unchanged record is the one case in which Delete removes a row. The title tells it apart:
// "Chemical Database Deletion" here, "Simulation Deletion" when the editor differs from the table,
// which leaves the row alone.
TEST_F(DatabaseTest, DeleteOfAnUnchangedStoredChemicalPreviewsTheStoredRecordAndRemovesIt) {
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Pyrene")));
  ConfirmWith(QStringLiteral("Chemical Database Deletion"), [](ChemicalConfirmDialog& d) {
    EXPECT_EQ(Button(d, "okButton")->text(), QStringLiteral("D&elete"));
    EXPECT_EQ(Label(d, "operationLabel")->text(),
              QStringLiteral("The following chemical will be deleted from the Chemical Database."));
    EXPECT_EQ(Label(d, "molarMassLabel")->text(), QStringLiteral("202.25"));
    EXPECT_EQ(Label(d, "typeOneLabel1")->text(), QStringLiteral("0.0006"));
    EXPECT_EQ(Label(d, "halfLifeLabel6")->text(),
              QStringLiteral("100000000000"));  // the stored value's text, not the editor's
  });
  Button(*editor, "deleteButton")->click();

  EXPECT_FALSE(db.ChemicalNames().contains(QStringLiteral("Pyrene")));
  EXPECT_EQ(db.ChemicalNames().size(), 9);
  EXPECT_FALSE(ListedNames().contains(QStringLiteral("Pyrene")));
  // With the shown record gone, the editor falls back to the first one of the table and loads its
  // values too, not just its name.
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("78.11"));
  ExpectRequestCleared();
}

TEST_F(DatabaseTest, DeleteOfAnEditedChemicalOnlyDismissesItAndShowsTheStoredRecord) {
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Pyrene")));
  TypeName(QStringLiteral("pyrene"));
  Edit(*editor, "molarMassEdit")->setText(QStringLiteral("1"));
  TypeEdit(*editor, 1, 0)->clear();  // Delete runs no checks
  const QStringList before = db.Rows(kAllRows);
  ConfirmWith(QStringLiteral("Simulation Deletion"), [](ChemicalConfirmDialog& d) {
    // This preview takes the editor's texts, the typed 1 and the emptied box, whereas the deletion
    // of a stored record previews the values of the table.
    EXPECT_EQ(Label(d, "molarMassLabel")->text(), QStringLiteral("1"));
    EXPECT_EQ(Label(d, "typeOneLabel0")->text(), QString());
  });
  Button(*editor, "deleteButton")->click();

  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Changes Reversed"));
  EXPECT_EQ(messages.Last().Text,
            QStringLiteral("The original values for this chemical will now be displayed."));
  EXPECT_EQ(db.Rows(kAllRows), before);
  // The name comes back as the table spells it, not in the typed lower case: the search ignored
  // the case, and the reload replaced the text.
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Pyrene"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("202.25"));
  EXPECT_EQ(TypeEdit(*editor, 1, 0)->text(), QStringLiteral("0.132"));
  EXPECT_EQ(ListedNames().size(), 10);
  ExpectRequestCleared();

  // A name the table does not hold leaves the first record on show.
  TypeName(QStringLiteral("Unknown"));
  ConfirmWith(QStringLiteral("Simulation Deletion"));
  Button(*editor, "deleteButton")->click();
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(db.Rows(kAllRows), before);
}

// A box that holds no number the stored record could have ("1E400" is beyond
// any double, "abc" no number at all) makes the shown chemical differ from
// the stored one: Delete drops it from the simulation and keeps the record.
TEST_F(DatabaseTest, DeleteWithATextThatIsNoNumberKeepsTheStoredRecord) {
  const QStringList before = db.Rows(kAllRows);
  for (const QString& text : {QStringLiteral("1E400"), QStringLiteral("abc")}) {
    // Picked anew in each pass, so that the second text also starts from the untouched record.
    ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Pyrene")));
    Type(HalfLifeEdit(*editor, 2), text);
    ConfirmWith(QStringLiteral("Simulation Deletion"),
                [&text](ChemicalConfirmDialog& d) { EXPECT_EQ(Label(d, "halfLifeLabel2")->text(), text); });
    Button(*editor, "deleteButton")->click();
    EXPECT_EQ(messages.Last().Title, QStringLiteral("Changes Reversed")) << text.toStdString();
    EXPECT_EQ(db.Rows(kAllRows), before) << text.toStdString();
    EXPECT_EQ(HalfLifeEdit(*editor, 2)->text(), QStringLiteral("1700")) << text.toStdString();
  }
}

TEST_F(DatabaseTest, CancelOfTheConfirmationWritesNothingAndKeepsTheEditor) {
  TypeName(QStringLiteral("New one"));
  const QStringList before = db.Rows(kAllRows);
  // An empty function adds no check of its own, and false makes the handler press Cancel instead
  // of OK.
  ConfirmWith(QStringLiteral("Chemical Database Addition"), {}, false);
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(db.Rows(kAllRows), before);
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("New one"));
  EXPECT_EQ(ListedNames().size(), 10);
  ExpectRequestCleared();
}

// A table that refuses one kind of write.
struct RefusedWrite {
  // Used twice: as the event in the trigger's SQL and as the suffix of the test's name. It
  // therefore has to be a keyword that SQLite accepts there and consist only of characters allowed
  // in a test name.
  const char* Event;
  const char* Operation;  // as the message names it
  // Kept apart from Request because the test notes the editor's texts between the two, to compare
  // them after the failed write.
  std::function<void(DatabaseTest&)> Edit;
  std::function<void(DatabaseTest&)> Request;
};

// GoogleTest finds this function by the argument's type and prints the event in its reports,
// instead of the raw bytes of the struct.
void PrintTo(const RefusedWrite& write, std::ostream* os) { *os << write.Event; }

class FailedWriteTest : public DatabaseTest, public ::testing::WithParamInterface<RefusedWrite> {};

TEST_P(FailedWriteTest, IsReportedNamingTheOperationAndTheEditorKeepsItsTexts) {
  const RefusedWrite& write = GetParam();
  // The trigger is part of the database file, so it also meets the writes of the editor's own
  // connection. With DELETE filled in, for example, it aborts a deletion before the row is
  // removed, and its text reaches the program as the error; the other two kinds of write still
  // work.
  db.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON Chemicals BEGIN SELECT RAISE(ABORT, 'refused "
                         "by the table'); END")
              .arg(QLatin1String(write.Event)));
  const QStringList before = db.Rows(kAllRows);
  ASSERT_NO_FATAL_FAILURE(write.Edit(*this));
  const QString nameShown = NameCombo(*editor)->currentText();
  const QString molarMass = Edit(*editor, "molarMassEdit")->text();
  ASSERT_NO_FATAL_FAILURE(write.Request(*this));

  ASSERT_GE(messages.Count(), 1);
  // For INSERT the message has to contain "could not be added to the Chemical Database". The next
  // check wants the database's own reason in the same message.
  EXPECT_TRUE(messages.Last().Text.contains(
      QStringLiteral("could not be %1 the Chemical Database").arg(QLatin1String(write.Operation))))
      << messages.Last().Text.toStdString();
  EXPECT_TRUE(messages.Last().Text.contains(QStringLiteral("refused by the table")));
  EXPECT_EQ(messages.Last().Style, 48);
  EXPECT_EQ(db.Rows(kAllRows), before);
  EXPECT_EQ(NameCombo(*editor)->currentText(), nameShown);
  // The typed forms "12.50" and "80.0" make this strict: a reload would have replaced them by the
  // plain text of a stored number, so their survival shows that nothing was loaded after the
  // failure.
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), molarMass);
  EXPECT_EQ(ListedNames().size(), 10);
  ExpectRequestCleared();
}

// One case for each kind of write, each prepared so that its request really reaches the table. The
// last argument names the cases after their events, such as INSERT.
INSTANTIATE_TEST_SUITE_P(
    Writes, FailedWriteTest,
    ::testing::Values(RefusedWrite{"INSERT", "added to",
                                   [](DatabaseTest& t) {
                                     t.TypeName(QStringLiteral("New one"));
                                     Edit(*t.editor, "molarMassEdit")->setText(QStringLiteral("12.50"));
                                   },
                                   [](DatabaseTest& t) {
                                     t.ConfirmWith(QStringLiteral("Chemical Database Addition"));
                                     Button(*t.editor, "saveButton")->click();
                                   }},
                      RefusedWrite{"UPDATE", "changed in",
                                   [](DatabaseTest& t) {
                                     // The stored name in another spelling together with a new
                                     // molar mass takes Save to the conflict dialog, whose change
                                     // option leads to an UPDATE.
                                     t.TypeName(QStringLiteral("BENZENE"));
                                     Edit(*t.editor, "molarMassEdit")->setText(QStringLiteral("80.0"));
                                   },
                                   [](DatabaseTest& t) {
                                     // Queued before the confirmation, because the conflict dialog
                                     // is the first of the two to open.
                                     t.ChooseChange();
                                     t.ConfirmWith(QStringLiteral("Chemical Database Change"));
                                     Button(*t.editor, "saveButton")->click();
                                   }},
                      RefusedWrite{
                          "DELETE", "deleted from",
                          [](DatabaseTest& t) { ASSERT_NO_FATAL_FAILURE(t.Pick(QStringLiteral("Pyrene"))); },
                          [](DatabaseTest& t) {
                            // The record was only picked, not edited, so Delete goes for the
                            // stored row. After an edit it would only dismiss the chemical and
                            // never touch the trigger.
                            t.ConfirmWith(QStringLiteral("Chemical Database Deletion"));
                            Button(*t.editor, "deleteButton")->click();
                          }}),
    [](const auto& info) { return std::string(info.param.Event); });

// An apostrophe ends a text literal in SQL, so a name pasted into a statement would break it. The
// test takes such names through the search, the change, the rename and the deletion.
TEST_F(DatabaseTest, ANameWithAnApostropheAndACommaGoesThroughEveryRequest) {
  const QString name = QStringLiteral("p,p'-DDT");
  ASSERT_NO_FATAL_FAILURE(Pick(name));
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);

  HalfLifeEdit(*editor, 2)->setText(QStringLiteral("5600"));
  ChooseChange();
  ConfirmWith(QStringLiteral("Chemical Database Change"));
  Button(*editor, "saveButton")->click();
  ASSERT_EQ(Row(name).size(), 1);
  // The first half-life, 170, is untouched and stands next to the changed 5600.
  EXPECT_TRUE(test::FirstOf(Row(name)).contains(QStringLiteral("|170|5600|")));

  const QString renamed = QStringLiteral("p,p'-DDT, o'Neill's");
  HalfLifeEdit(*editor, 2)->setText(QStringLiteral("5700"));
  modals.QueueAs<SaveConflictDialog>([renamed](SaveConflictDialog& d) {
    Option(d, "renameOption")->setChecked(true);
    Edit(d, "newNameEdit")->setText(renamed);
    Button(d, "okButton")->click();
  });
  ConfirmWith(QStringLiteral("Chemical Database Addition"));
  Button(*editor, "saveButton")->click();
  ASSERT_EQ(Row(renamed).size(), 1);
  EXPECT_EQ(NameCombo(*editor)->currentText(), renamed);

  ConfirmWith(QStringLiteral("Chemical Database Deletion"));
  Button(*editor, "deleteButton")->click();
  EXPECT_TRUE(Row(renamed).isEmpty());
  EXPECT_EQ(Row(name).size(), 1);
  // Ten records, one added under the new name and the same one deleted again. The deletion hit the
  // copy because the editor shows the added record after the save.
  EXPECT_EQ(db.ChemicalNames().size(), 10);
}

// A long name is shown whole in its own place, on more lines; its prompt is
// drawn as with a short name, and the whole name is what the table receives.
TEST_F(DatabaseTest, ALongNameNeverRunsOverItsPromptAndIsStoredWhole) {
  // Saves the shown chemical under the given name and returns the part of the confirmation's name
  // frame to the left of the name. The picture and the rectangles are declared outside the
  // handler, since the dialog that fills them has closed by the time they are used.
  auto nameFrame = [this](const QString& name) {
    TypeName(name);
    QImage picture;
    QRect prompt;
    QRect label;
    modals.QueueAs<ChemicalConfirmDialog>([&](ChemicalConfirmDialog& d) {
      EXPECT_TRUE(test::ShowsWholeText(*test::Child<WholeTextLabel>(d, "chemicalNameLabel"), name));
      picture = Group(d, "nameGroup")->grab().toImage();
      prompt = Label(d, "namePromptLabel")->geometry();
      label = Label(d, "chemicalNameLabel")->geometry();
      Button(d, "okButton")->click();
    });
    Button(*editor, "saveButton")->click();
    EXPECT_FALSE(label.intersects(prompt));
    // The cut ends where the name begins, so it holds the prompt and the frame but none of the
    // name's own text, which naturally differs between the two calls.
    return picture.copy(QRect(0, 0, label.left(), picture.height()));
  };
  const QString longName =
      QStringLiteral("2,3,7,8-Tetrachlorodibenzo-p-dioxin, technical grade, batch of 14 March");
  const QImage withShortName = nameFrame(QStringLiteral("Dioxin"));
  const QImage withLongName = nameFrame(longName);
  // The frame grows downward with a name of more lines; above its lower
  // edge it is drawn alike.
  const QRect above(0, 0, withShortName.width(), withShortName.height() - 4);
  EXPECT_GT(withLongName.height(), withShortName.height());
  EXPECT_EQ(withLongName.copy(above), withShortName.copy(above));
  EXPECT_EQ(Row(longName).size(), 1);
  EXPECT_EQ(NameCombo(*editor)->currentText(), longName);
}

// Each dialog of a request shows the whole name it will write, on as many
// lines as it needs; the dialog grows downward by as much and keeps the rest
// of its layout.
TEST_F(DatabaseTest, TheDialogsOfARequestShowTheWholeNameAndGrowDownward) {
  struct Layouts {
    test::NameLayout Addition, Conflict, Change;
  };
  // Keeps the layouts of each length beyond its pass, for the comparison with the seven-character
  // name at the end. A reference into a std::map stays valid while later lengths are inserted.
  std::map<int, Layouts> seen;
  for (const int length : {7, 40, 200}) {
    const QString name = test::LongName(length);
    Layouts& layouts = seen[length];
    const auto confirmation = [&name](ChemicalConfirmDialog& d, test::NameLayout& layout) {
      const auto& label = *test::Child<WholeTextLabel>(d, "chemicalNameLabel");
      EXPECT_TRUE(test::ShowsWholeText(label, name)) << name.toStdString();
      layout = test::LayoutAround(d, label, *Group(d, "propertiesGroup"), *Button(d, "okButton"));
      Button(d, "okButton")->click();
    };
    TypeName(name);
    modals.QueueAs<ChemicalConfirmDialog>(
        [&](ChemicalConfirmDialog& d) { confirmation(d, layouts.Addition); });
    Button(*editor, "saveButton")->click();
    // The addition has to succeed first: only a name that is already stored brings up the conflict
    // dialog in the second half of the pass.
    ASSERT_EQ(Row(name).size(), 1) << length << " " << messages.Last().Title.toStdString() << " "
                                   << messages.Last().Text.toStdString();

    // Gives 107, 140 and 240. Each differs from the value the record was just stored with, which
    // for the name of 40 characters is the 107 carried over from the pass before; an equal value
    // would be refused as already stored.
    const QString molarMass = QString::number(100 + length);
    Type(Edit(*editor, "molarMassEdit"), molarMass);
    modals.QueueAs<SaveConflictDialog>([&](SaveConflictDialog& d) {
      const auto& label = *test::Child<WholeTextLabel>(d, "changedChemicalLabel");
      EXPECT_TRUE(test::ShowsWholeText(label, name + QStringLiteral(" in the database.")));
      layouts.Conflict = test::LayoutAround(d, label, *Option(d, "renameOption"), *Button(d, "okButton"));
      if (length == 7) {
        // A name of one line keeps the label as placed and all below it in place.
        EXPECT_EQ(label.Lines().size(), 1);
        EXPECT_EQ(label.height(), Twips(375));
        EXPECT_EQ(Option(d, "renameOption")->y(), Twips(1320));
        EXPECT_EQ(Button(d, "okButton")->y(), Twips(4080));
      }
      Option(d, "changeOption")->setChecked(true);
      Button(d, "okButton")->click();
    });
    modals.QueueAs<ChemicalConfirmDialog>([&](ChemicalConfirmDialog& d) { confirmation(d, layouts.Change); });
    Button(*editor, "saveButton")->click();
    EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE ChemName = ?"), {name}),
              QStringList{molarMass});
  }
  for (const int length : {40, 200}) {
    // All three layouts are measured against the one-line name, so a dialog that shifts or
    // squeezes its other parts for a longer name fails here.
    EXPECT_EQ(seen[length].Addition, seen[7].Addition) << length;
    EXPECT_EQ(seen[length].Conflict, seen[7].Conflict) << length;
    EXPECT_EQ(seen[length].Change, seen[7].Change) << length;
  }
}

TEST_F(DatabaseTest, HelpOfTheConfirmationGreysItsBandAndFillsItAfresh) {
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Lead")));
  modals.QueueAs<ChemicalConfirmDialog>([this](ChemicalConfirmDialog& d) {
    modals.QueueAs<HelpViewerDialog>([&d, this](HelpViewerDialog& viewer) {
      EXPECT_TRUE(Title(d)->IsGrey());
      EXPECT_EQ(viewer.Topic(), QStringLiteral("DBCONFIRMCHEM"));
      // Changes the record behind the open confirmation. The 207 expected after the viewer closes
      // can only come from reading the table again, not from the texts the dialog was first filled
      // with.
      db.Exec(QStringLiteral("UPDATE Chemicals SET MW = 207 WHERE ChemName = 'Lead'"));
      viewer.CloseViewer();
    });
    Button(d, "helpButton")->click();
    EXPECT_FALSE(Title(d)->IsGrey());
    EXPECT_EQ(Label(d, "molarMassLabel")->text(), QStringLiteral("207"));
    EXPECT_TRUE(Group(d, "typeGroup2")->isVisible());
    // A stored zero is shown as 0 and not as an empty label, which would look like a missing
    // value.
    EXPECT_EQ(Label(d, "typeTwoLabel0")->text(), QStringLiteral("0"));
    Button(d, "cancelButton")->click();
  });
  Button(*editor, "deleteButton")->click();
  ASSERT_EQ(modals.Shown().size(), 2u);
  EXPECT_EQ(modals.Shown().back(), QStringLiteral("kestrin::SmallHelpViewer"));
  EXPECT_EQ(db.ChemicalNames().size(), 10);
}

// A stored value whose plain text is wider than its box, in a copy of a
// shipped record: the field, the box, the value as the SQL writes it, what
// the box shows after a pick and after a reload (and a Cancel), and where
// OK hands the value over.
struct WideValue {
  const char* Base;
  const char* Field;
  const char* Box;
  // Written into the UPDATE statement as it stands and also parsed by DecimalNumber in the test,
  // so it has to be valid for both.
  const char* Stored;
  // Differs from Shown only for the value 1E+11, which a pick shows as 1.00E+11 and a reload as
  // 1E+11.
  const char* ShownOnPick;
  const char* Shown;
  std::function<float(const ChemPropData&)> HandedOver;
};

void PrintTo(const WideValue& c, std::ostream* os) { *os << c.Field << " " << c.Stored; }

class WideValueTest : public DatabaseTest, public ::testing::WithParamInterface<WideValue> {
 public:
  void SetUp() override {
    const WideValue& c = GetParam();
    // The copy is appended, so for a moment two records bear the base name. The update therefore
    // finds the copy by the highest rowid, 11 after ten shipped records; searching by name would
    // change the original as well.
    db.Exec(QStringLiteral("INSERT INTO Chemicals SELECT * FROM Chemicals WHERE ChemName = '%1'")
                .arg(QLatin1String(c.Base)));
    db.Exec(QStringLiteral("UPDATE Chemicals SET ChemName = 'Wide', %1 = %2 WHERE rowid = (SELECT max(rowid) "
                           "FROM Chemicals)")
                .arg(QLatin1String(c.Field), QLatin1String(c.Stored)));
    DatabaseTest::SetUp();
  }
};

// The box shows a form that fits it, the same number where one fits, and
// holds the whole text: Save finds the record stored, OK hands over the
// stored number, Cancel restores it whole, so that Save finds it stored
// again, and a copy stores it.
TEST_P(WideValueTest, ShowsAFormThatFitsItsBoxAndKeepsTheStoredNumber) {
  const WideValue& c = GetParam();
  // The result is dereferenced without a check, so each Stored text in the table of cases has to
  // parse as a number.
  const double stored = *DecimalNumber(c.Stored);
  const QStringList before = db.Rows(kAllRows);
  auto* box = test::Child<NumberEdit>(*editor, QLatin1String(c.Box));
  // Checks the shown form and the held number separately. For 123456789012 the box shows
  // 1.235E+11, yet its text still has to parse to 123456789012.
  auto expectShown = [&](const char* shown, double held, const char* when) {
    EXPECT_EQ(box->ShownText(), QLatin1String(shown)) << when;
    EXPECT_TRUE(test::FitsWhatItShows(*box)) << when;
    EXPECT_EQ(DecimalNumber(box->text().toStdString()), held) << when;
  };
  // Being refused as stored is the proof that no digits were lost: had Save read the shown
  // 1.235E+11, it would have found a changed record and opened the conflict dialog. A failed
  // assertion in here ends only this lambda, not the test.
  auto expectSaveRefusedAsStored = [&](const char* when) {
    messages.Clear();
    Button(*editor, "saveButton")->click();
    ASSERT_EQ(messages.Count(), 1) << when;
    EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem) << when;
    EXPECT_EQ(db.Rows(kAllRows), before) << when;
  };

  // The value's plain text is too wide for its box.
  box->setText(QString::fromStdString(PlainDouble(stored)));
  // Guards the case itself: if the box were wide enough for the plain text, the checks that follow
  // would prove nothing about shortened forms.
  ASSERT_NE(box->ShownText(), box->text());

  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Wide")));
  expectShown(c.ShownOnPick, stored, "pick");
  expectSaveRefusedAsStored("after the pick");

  // Dismissed from the simulation, the stored record comes back in its plain texts.
  Type(Edit(*editor, "temperatureEdit"), QStringLiteral("20"));
  // The changed temperature makes the editor differ from the table, so Delete only dismisses the
  // chemical and loads the stored record again, which is the reload to be checked.
  ConfirmWith(QStringLiteral("Simulation Deletion"));
  Button(*editor, "deleteButton")->click();
  expectShown(c.Shown, stored, "reload");
  expectSaveRefusedAsStored("after the reload");

  Button(*editor, "okButton")->click();
  ASSERT_EQ(steps.Accepted(RecordingMainWindow::Call::Chemical), 1);
  // The simulation keeps the value as a float, so the stored double is narrowed in the same way
  // before the two are compared for equality.
  EXPECT_EQ(c.HandedOver(context.State.ChemProp), static_cast<float>(stored));

  // Cancel of a later opening puts back the text that OK accepted.
  ReopenEditor();
  // The box found at the start is used again after the reopening, so ReopenEditor has to keep the
  // same editor and its widgets.
  Type(box, QStringLiteral("1"));
  Button(*editor, "cancelButton")->click();
  expectShown(c.Shown, stored, "restore");
  expectSaveRefusedAsStored("after the restore");

  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Wide")));
  TypeName(QStringLiteral("Wide copy"));
  ConfirmWith(QStringLiteral("Chemical Database Addition"));
  Button(*editor, "saveButton")->click();
  // The comparison is made in SQL between the column and the literal, and yields 1 only if the
  // copy received the full number and not the shortened form on show.
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT %1 = %2 FROM Chemicals WHERE ChemName = 'Wide copy'")
                        .arg(QLatin1String(c.Field), QLatin1String(c.Stored))),
            QStringList{"1"});
}

// Seven values have an exact form that fits, three have to be rounded. The digits depend on the
// box and the sign: 1.2345678E-05 keeps five as 1.2346E-05, while -9.87654321098E+20 keeps four as
// -9.877E+20.
INSTANTIATE_TEST_SUITE_P(
    NarrowBoxes, WideValueTest,
    ::testing::Values(WideValue{"Benzene", "HLAir_h", "halfLifeEdit1", "1E+11", "1.00E+11", "1E+11",
                                [](const ChemPropData& c) { return c.HL[1]; }},
                      WideValue{"Benzene", "HLSed_h", "halfLifeEdit4", "2.5E+11", "2.5E+11", "2.5E+11",
                                [](const ChemPropData& c) { return c.HL[4]; }},
                      WideValue{"Naphthalene", "MW", "molarMassEdit", "3E+10", "3E+10", "3E+10",
                                [](const ChemPropData& c) { return c.MW; }},
                      WideValue{"Benzene", "S", "typeOneEdit0", "1.25E+13", "1.25E+13", "1.25E+13",
                                [](const ChemPropData& c) { return c.S; }},
                      WideValue{"Toluene", "MP", "typeOneEdit3", "-1.5E+10", "-1.5E+10", "-1.5E+10",
                                [](const ChemPropData& c) { return c.MP; }},
                      WideValue{"Cadmium", "BCF_Fish", "typeTwoEdit4", "4E+12", "4E+12", "4E+12",
                                [](const ChemPropData& c) { return c.BCF_Fish; }},
                      WideValue{"Octamethylcyclotetrasiloxane (D4)", "Kaer_air", "typeThreeEdit5", "5.5E+10",
                                "5.5E+10", "5.5E+10", [](const ChemPropData& c) { return c.Kaer_air; }},
                      // No exact form fits: the value rounded to the digits that fit.
                      WideValue{"Naphthalene", "MW", "molarMassEdit", "123456789012", "1.235E+11",
                                "1.235E+11", [](const ChemPropData& c) { return c.MW; }},
                      WideValue{"Benzene", "HLWater_h", "halfLifeEdit2", "1.2345678E-05", "1.2346E-05",
                                "1.2346E-05", [](const ChemPropData& c) { return c.HL[2]; }},
                      WideValue{"Toluene", "MP", "typeOneEdit3", "-9.87654321098E+20", "-9.877E+20",
                                "-9.877E+20", [](const ChemPropData& c) { return c.MP; }}));

// A stored value too wide for its label in the deletion preview, in a copy
// of a shipped record: the column, its value label, and the label under it.
struct WideLabel {
  const char* Field;
  const char* Label;
  // The next label down: if the wide value wrapped or grew, this one would be pushed away and the
  // layout would no longer match.
  const char* Below;
};

void PrintTo(const WideLabel& c, std::ostream* os) { *os << c.Field; }

class WideLabelTest : public DatabaseTest, public ::testing::WithParamInterface<WideLabel> {
 public:
  void SetUp() override {
    db.Exec(QStringLiteral("INSERT INTO Chemicals SELECT * FROM Chemicals WHERE ChemName = 'Benzene'"));
    // 1.7976931348623157E+308 is the largest finite double and needs all 17 digits, which makes
    // its text about as wide as a value can get. As above, the highest rowid picks the fresh copy
    // and spares the shipped Benzene.
    db.Exec(QStringLiteral("UPDATE Chemicals SET ChemName = 'Widest', %1 = 1.7976931348623157E+308 "
                           "WHERE rowid = (SELECT max(rowid) FROM Chemicals)")
                .arg(QLatin1String(GetParam().Field)));
    DatabaseTest::SetUp();
  }
};

// The largest double shows whole on one line, never broken inside; the
// dialog keeps its height and the rest of its layout.
TEST_P(WideLabelTest, TheDeletionPreviewShowsTheWholeValueOnOneLine) {
  const WideLabel& c = GetParam();
  struct Preview {
    QString Text;
    bool Whole = false;
    qsizetype Lines = 0;
    test::NameLayout Layout;
  };
  // Fills an output parameter instead of returning a value, because GoogleTest's fatal assertions
  // need a function that returns void. The confirmation is cancelled, so both records survive
  // their previews and eleven names remain at the end.
  auto preview = [&](const QString& name, Preview& seen) {
    ASSERT_NO_FATAL_FAILURE(Pick(name));
    ConfirmWith(
        QStringLiteral("Chemical Database Deletion"),
        [&](ChemicalConfirmDialog& d) {
          const auto& label = *test::Child<WholeTextLabel>(d, QLatin1String(c.Label));
          seen = {label.text(), test::ShowsOnOneLine(label), label.Lines().size(),
                  test::LayoutAround(d, label, *Label(d, QLatin1String(c.Below)), *Button(d, "okButton"))};
        },
        false);
    Button(*editor, "deleteButton")->click();
  };
  Preview shipped;
  Preview widest;
  // The shipped record is the yardstick: the copy differs from it only in its name and one column,
  // so a difference in layout has to come from the wide value.
  ASSERT_NO_FATAL_FAILURE(preview(QStringLiteral("Benzene"), shipped));
  ASSERT_NO_FATAL_FAILURE(preview(QStringLiteral("Widest"), widest));
  EXPECT_EQ(shipped.Lines, 1);
  EXPECT_EQ(widest.Text, QStringLiteral("1.7976931348623157E+308"));
  EXPECT_TRUE(widest.Whole);
  EXPECT_EQ(widest.Lines, 1);
  EXPECT_EQ(widest.Layout, shipped.Layout);
  EXPECT_EQ(db.ChemicalNames().size(), 11);
}

// One label from each of three parts of the preview: the molar mass, the values of the type and
// the half-lives.
INSTANTIATE_TEST_SUITE_P(Groups, WideLabelTest,
                         ::testing::Values(WideLabel{"MW", "molarMassLabel", "temperatureLabel"},
                                           WideLabel{"S", "typeOneLabel0", "typeOneLabel1"},
                                           WideLabel{"HLWater_h", "halfLifeLabel2", "halfLifeLabel3"}));

}  // namespace
}  // namespace kestrin::chemtest
