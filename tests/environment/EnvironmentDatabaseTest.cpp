// Save and Delete, the save-conflict and confirmation dialogs and the writes
// to the "Environment" table, on a fresh copy of the shipped database: what
// each request leaves in the table and in the editor, and the requests that
// are refused.

#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "EnvironmentFixture.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "common/SaveConflictDialog.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "model/NumberText.h"
#include "platform/NumberEdit.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "support/ConflictWaysOut.h"
#include "support/ListEnds.h"
#include "support/WholeTextChecks.h"

namespace kestrin::testing {
namespace {

// Drives the environment editor through its boxes and buttons and compares the table, the boxes
// and the messages with what was there before. A request's dialogs come up while the click on Save
// or Delete is still running, so a test first queues the handlers, conflict before confirmation,
// then clicks, and reads what they recorded once the click has returned. A record is a list of
// texts with the name at position 0 and the values at 1 to 39; a list of values alone starts at 0,
// so position 29 is index 28 there. AddLakeside supplies a record that, unlike the six shipped
// ones, may be changed and deleted.
class DatabaseTest : public EnvironmentTest {
 protected:
  // Adds "Lakeside" (Default 1's values with three edits) through Save and
  // the confirmation's OK.
  void AddLakeside() {
    ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
    // No record has this name, so Save goes straight to the confirmation as an addition, without
    // the conflict dialog.
    TypeName("Lakeside");
    // The three edits are stored formatted: 12.345 as 12.3 at position 4, 0.0123456 as 0.0123 at
    // position 7 and 0.00005 as 5.00E-05 at position 29.
    SetText("depthEdit2", "12.345");
    SetText("volumeFractionEdit1", "0.0123456");
    SetText("transportVelocityEdit3", "0.00005");
    // Queued before the click below, since the dialog opens and must be answered inside that
    // click.
    dialogs_.QueueAs<EnvironmentConfirmDialog>(
        [](EnvironmentConfirmDialog& confirm) { Child<QPushButton>(confirm, "okButton")->click(); });
    Button("saveButton")->click();
    // A new record comes last in the table, which later tests rely on when they look at the last
    // row or at index 6.
    ASSERT_EQ(test::LastOf(TableNames()), "Lakeside");
  }

  // The confirmation's texts while it is up, and the answer given to it.
  struct Confirmation {
    QString Title, Operation, Info, OkCaption, Name;
    std::vector<QString> Values;  // the 39 value labels in table order
    // Whether the editor's own title band was grey while the confirmation stood over it.
    bool EditorBandGrey = false;
  };
  // Reads all the texts first and answers last, because the answer ends the dialog. The handler
  // keeps a reference to seen, so seen must outlive the click that opens the confirmation. If the
  // dialog never comes up, Values stays as it was, empty for a fresh Confirmation, and that is why
  // tests check its size before they index it.
  void QueueConfirmation(Confirmation& seen, bool ok) {
    dialogs_.QueueAs<EnvironmentConfirmDialog>([this, &seen, ok](EnvironmentConfirmDialog& confirm) {
      seen.Title = Child<TitleBand>(confirm, "titleBand")->text();
      seen.Operation = Child<QLabel>(confirm, "operationLabel")->text();
      seen.Info = Child<QLabel>(confirm, "instructionLabel")->text();
      seen.OkCaption = Child<QPushButton>(confirm, "okButton")->text();
      seen.Name = Child<QLabel>(confirm, "environmentNameLabel")->text();
      // One Confirmation may serve several requests in a test, and without this the labels of the
      // second would be appended to those of the first.
      seen.Values.clear();
      for (const QString& box : ValueBoxNames()) {
        QString label = box;
        label.replace("Edit", "Label");  // "areaEdit1" shows as "areaLabel1"
        auto* value = confirm.findChild<QLabel*>(label);
        // A label that is not found still takes its place in the list, so the values after it keep
        // their index and the failure shows which one is absent.
        seen.Values.push_back(value != nullptr ? value->text() : QStringLiteral("<missing>"));
      }
      seen.EditorBandGrey = Band()->IsGrey();
      (ok ? Child<QPushButton>(confirm, "okButton") : Child<QPushButton>(confirm, "cancelButton"))->click();
    });
  }
  // For a choice that leads on to a confirmation, call this before QueueConfirmation, in the order
  // in which the two dialogs come up.
  void QueueConflict(std::function<void(SaveConflictDialog&)> action) {
    dialogs_.QueueAs<SaveConflictDialog>(std::move(action));
  }
};

// An addition changes three places that must agree: the confirmation's labels, the new last row of
// the table and the editor's boxes all show the same formatted texts, not the ones typed.
TEST_F(DatabaseTest, AddStoresTheFormattedTextsAndShowsTheNewRecord) {
  OpenEditor();
  const auto before = Table();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
  TypeName("Lakeside");
  // Written out in full, this formats to the text that Default 1 already has at position 1, so the
  // expected record below needs no edit there.
  SetText("areaEdit1", "100000000000");
  SetText("depthEdit2", "12.345");
  SetText("volumeFractionEdit1", "0.0123456");
  SetText("transportVelocityEdit3", "0.00005");
  Confirmation seen;
  QueueConfirmation(seen, true);
  Button("saveButton")->click();

  EXPECT_EQ(seen.Title, "Environment Database Addition");
  EXPECT_EQ(seen.Operation, "The following addition will be made to the Environment Database.");
  EXPECT_EQ(seen.Info, "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".");
  EXPECT_EQ(seen.OkCaption, "&Add");
  EXPECT_EQ(seen.Name, "Lakeside");
  EXPECT_TRUE(seen.EditorBandGrey);

  const auto after = Table();
  ASSERT_EQ(after.size(), before.size() + 1);
  // The records that were there keep their texts and their order; only a row at the end is new.
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);
  StoredTexts expected = Stored("Default 1");
  expected[0] = "Lakeside";
  expected[4] = "12.3";
  expected[7] = "0.0123";
  expected[29] = "5.00E-05";
  EXPECT_EQ(after.back(), expected);
  // mid(1) drops the name, so that the 39 values line up with the labels.
  EXPECT_EQ(QStringList(seen.Values.begin(), seen.Values.end()), expected.mid(1));

  EXPECT_EQ(Name(), "Lakeside");
  EXPECT_EQ(BoxTexts(), expected.mid(1));
  EXPECT_GE(NameCombo()->findText("Lakeside"), 0);
  EXPECT_FALSE(Band()->IsGrey());
  EXPECT_TRUE(Button("saveButton")->isEnabled());
}

// Whether a record is already stored is decided by the name without regard to letter case and by
// the values as numbers: "LAKESIDE" matches "Lakeside", and 5e-5 matches 5.00E-05. When both
// agree, Save stops at a message and asks for no confirmation.
TEST_F(DatabaseTest, SavingAStoredEnvironmentUnchangedIsRefused) {
  OpenEditor();
  AddLakeside();
  const auto before = Table();
  TypeName("LAKESIDE");
  SetText("transportVelocityEdit3", "5e-5");  // the stored number, written otherwise
  Button("saveButton")->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleCannotSaveEnv);
  EXPECT_EQ(messages_.Last().Text, messages::MsgEnvExists);
  EXPECT_EQ(dialogs_.Shown().size(), 1u);  // only the addition's confirmation
  EXPECT_FALSE(Band()->IsGrey());
  EXPECT_EQ(Table(), before);

  // The same refusal for a shipped record, where only the letter case of the name was typed anew.
  ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
  TypeName("default 1");
  // click() does nothing on a disabled button, and the message of the first refusal would then
  // still be the last one and pass for the second.
  ASSERT_TRUE(Button("saveButton")->isEnabled());
  Button("saveButton")->click();
  EXPECT_EQ(messages_.Last().Title, messages::TitleCannotSaveEnv);
  EXPECT_EQ(Table(), before);
}

// Three dialogs deep: the editor's Save opens the conflict dialog, whose Help opens the viewer.
// The bands are read while the viewer is up, and the conflict dialog's band must have its colour
// back as soon as the viewer has closed.
TEST_F(DatabaseTest, HelpOfTheConflictDialogGreysOnlyItsOwnBandWhileTheViewerShows) {
  OpenEditor();
  AddLakeside();
  // One value now differs from the stored record of the same name, which is what makes Save ask
  // through the conflict dialog.
  SetText("scavengingRatioEdit", "3E+05");
  // AddLakeside has already shown a confirmation; the comparison of the dialogs shown starts after
  // it.
  const size_t shownBefore = dialogs_.Shown().size();
  bool ownGrey = false, editorGrey = false;
  QString topic;
  QueueConflict([&](SaveConflictDialog& conflict) {
    // Queued from inside the conflict handler, because the viewer opens and closes within the
    // click on Help below.
    dialogs_.QueueAs<HelpViewerDialog>([&](HelpViewerDialog& viewer) {
      topic = viewer.Topic();
      ownGrey = Child<TitleBand>(conflict, "titleBand")->IsGrey();
      editorGrey = Band()->IsGrey();
      viewer.CloseViewer();
    });
    Child<QPushButton>(conflict, "helpButton")->click();
    EXPECT_FALSE(Child<TitleBand>(conflict, "titleBand")->IsGrey());
    // After Help the focus is on OK, not left on the Help button.
    EXPECT_EQ(conflict.focusWidget(), Child<QPushButton>(conflict, "okButton"));
    // Cancel ends the request, so no confirmation follows and the list of dialogs below holds only
    // two names.
    Child<QPushButton>(conflict, "cancelButton")->click();
  });
  Button("saveButton")->click();
  EXPECT_EQ(topic, "DBMESSENV");
  EXPECT_TRUE(ownGrey);
  EXPECT_TRUE(editorGrey);
  EXPECT_EQ(std::vector<QString>(dialogs_.Shown().begin() + shownBefore, dialogs_.Shown().end()),
            (std::vector<QString>{"kestrin::SaveConflictDialog", "kestrin::LargeHelpViewer"}));
  EXPECT_EQ(dialogs_.LeftOpen(), 0);
}

// A name that matches except in letter case counts as the same record. Change therefore replaces
// it instead of adding a second one, and the name as typed becomes the stored one.
TEST_F(DatabaseTest, ChangeRewritesTheRecordUnderTheTypedLetterCase) {
  OpenEditor();
  AddLakeside();
  TypeName("LAKESIDE");
  SetText("scavengingRatioEdit", "3E+05");
  QString explanation, optionName;
  bool bandGrey = false;
  QueueConflict([&](SaveConflictDialog& conflict) {
    explanation = Child<QLabel>(conflict, "explanationLabel")->text();
    optionName = Child<QLabel>(conflict, "changedNameLabel")->text();
    bandGrey = Band()->IsGrey();
    Child<QRadioButton>(conflict, "changeOption")->setChecked(true);
    // The new name belongs to the rename option; with Change chosen it must have no effect on the
    // name that is written.
    Child<QLineEdit>(conflict, "newNameEdit")->setText("ignored");
    Child<QPushButton>(conflict, "okButton")->click();
  });
  Confirmation seen;
  QueueConfirmation(seen, true);
  Button("saveButton")->click();

  EXPECT_EQ(explanation,
            "The Environment you have selected to save is in the\nEnvironment Database, however one or "
            "more of the \nEnvironment properties differ from those in the Database.");
  EXPECT_EQ(optionName, "LAKESIDE in the database.");
  EXPECT_TRUE(bandGrey);
  EXPECT_EQ(seen.Title, "Database Change");
  EXPECT_EQ(seen.OkCaption, "Change");
  EXPECT_EQ(seen.Info,
            "You may select \"Cancel\" to go back and change the environment name, if desired, or select "
            "\"Change\" to proceed.");

  const auto table = Table();
  // Six shipped records and Lakeside: the count has not grown, so the old record was replaced.
  ASSERT_EQ(table.size(), 7u);
  EXPECT_EQ(table.back()[0], "LAKESIDE");
  EXPECT_EQ(table.back()[39], "3.00E+05");
  EXPECT_EQ(Name(), "LAKESIDE");
  EXPECT_EQ(Text("scavengingRatioEdit"), "3.00E+05");
  // The match must respect letter case, or an entry still reading "Lakeside" would satisfy it.
  EXPECT_GE(NameCombo()->findText("LAKESIDE", Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
  EXPECT_FALSE(Band()->IsGrey());
}

// An "Environment" table without the scavenging ratio, which every file of
// the program has had: it is another program's, so the editor says the file
// is not a database of this program, lists nothing and adds no column.
TEST_F(DatabaseTest, ATableLackingAFieldEveryFileHasHadIsRefusedAndKeptAsItIs) {
  Exec("ALTER TABLE Environment DROP COLUMN Scavenging");
  // Selecting every column means that a column added by the editor would show up as a difference,
  // not only a changed row.
  const QStringList before = db_.Rows("SELECT * FROM Environment ORDER BY rowid");
  OpenEditor();
  EXPECT_EQ(db_.Rows("SELECT * FROM Environment ORDER BY rowid"), before);
  EXPECT_EQ(NameCombo()->count(), 0);
  ASSERT_GE(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.contains("is not a database of this program"))
      << messages_.Last().Text.toStdString();
}

// A refused name leaves the conflict dialog open, so one handler can try several names in turn and
// then finish with a good one. The rename adds a second record and leaves the one it started from
// as it was stored.
TEST_F(DatabaseTest, RenameRefusesAnEmptyOrStoredNameThenAdds) {
  OpenEditor();
  AddLakeside();
  SetText("lipidEdit", "0.07");
  std::vector<QString> refusals;
  bool highlightKept = false;
  QueueConflict([&](SaveConflictDialog& conflict) {
    Child<QRadioButton>(conflict, "renameOption")->setChecked(true);
    // An empty name, the name of another record and the name of the record itself, the last two in
    // a different letter case. The first is refused as incomplete, the others because a record has
    // that name.
    for (const char* name : {"", "DEFAULT 2", "lakeside"}) {
      Child<QLineEdit>(conflict, "newNameEdit")->setText(QString::fromLatin1(name));
      Child<QPushButton>(conflict, "okButton")->click();
      // Read straight after the click, while the message of this refusal is still the last one.
      refusals.push_back(messages_.Last().Title);
    }
    highlightKept = Child<QLineEdit>(conflict, "newNameEdit")->palette().color(QPalette::Base) ==
                    VbColor(kErrorBackColor);
    EXPECT_TRUE(conflict.isVisible());
    // The leading space makes this a different name from "Lakeside". It is neither trimmed nor
    // refused, and it is stored with the space.
    Child<QLineEdit>(conflict, "newNameEdit")->setText(" Lakeside");
    Child<QPushButton>(conflict, "okButton")->click();
  });
  Confirmation seen;
  QueueConfirmation(seen, true);
  Button("saveButton")->click();

  EXPECT_EQ(refusals, (std::vector<QString>{messages::TitleIncomplete, messages::TitleCannotSaveEnv,
                                            messages::TitleCannotSaveEnv}));
  EXPECT_TRUE(highlightKept);
  EXPECT_EQ(seen.Title, "Environment Database Addition");
  EXPECT_EQ(seen.OkCaption, "&Add");
  EXPECT_EQ(seen.Name, " Lakeside");
  const auto table = Table();
  // Six shipped records, Lakeside at index 6 and the renamed copy at index 7.
  ASSERT_EQ(table.size(), 8u);
  EXPECT_EQ(table[6][0], "Lakeside");
  // Position 26 is the lipid value: the original keeps 0.0500, and only the new record has the
  // 0.07 typed, formatted as 0.0700.
  EXPECT_EQ(table[6][26], "0.0500");
  EXPECT_EQ(table[7][0], " Lakeside");
  EXPECT_EQ(table[7][26], "0.0700");
  EXPECT_EQ(Name(), " Lakeside");
}

// Several ways out of the conflict dialog, and one out of the confirmation behind it. The table is
// compared once, at the end, against its state before the first of them, so a write by any of them
// would show.
TEST_F(DatabaseTest, LeavingTheConflictDialogMakesNoRequest) {
  OpenEditor();
  AddLakeside();
  SetText("lipidEdit", "0.07");
  const auto before = Table();
  // OK pressed without the handler choosing an option.
  QueueConflict([](SaveConflictDialog& conflict) { Child<QPushButton>(conflict, "okButton")->click(); });
  Button("saveButton")->click();
  EXPECT_FALSE(Band()->IsGrey());

  // Cancel, Esc and the window's close leave it as Cancel does; Enter answers nothing.
  for (const test::ConflictWayOut& way : test::ConflictWaysOutAsCancel()) {
    SCOPED_TRACE(way.Label);
    bool cancelled = false;
    QueueConflict([&](SaveConflictDialog& conflict) {
      way.Leave(conflict);
      // Read inside the handler, right after leaving, while the dialog object is sure to exist:
      // hidden, rejected and without a choice.
      cancelled = !conflict.isVisible() && conflict.result() == QDialog::Rejected && !conflict.Choice();
    });
    Button("saveButton")->click();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(dialogs_.LeftOpen(), 0);
    EXPECT_EQ(dialogs_.Shown().back(), "kestrin::SaveConflictDialog");  // no confirmation was asked
    EXPECT_FALSE(Band()->IsGrey());
  }

  // A rename whose confirmation is cancelled closes both dialogs.
  QueueConflict([](SaveConflictDialog& conflict) {
    Child<QRadioButton>(conflict, "renameOption")->setChecked(true);
    Child<QLineEdit>(conflict, "newNameEdit")->setText("Elsewhere");
    Child<QPushButton>(conflict, "okButton")->click();
  });
  Confirmation seen;
  // The false answers the confirmation with Cancel after the rename has been accepted in the
  // conflict dialog.
  QueueConfirmation(seen, false);
  Button("saveButton")->click();
  EXPECT_EQ(seen.Name, "Elsewhere");
  EXPECT_EQ(dialogs_.LeftOpen(), 0);
  EXPECT_FALSE(Band()->IsGrey());
  EXPECT_EQ(Table(), before);
  // Still the text as typed; a reload from the table would have brought back 0.0500, and a save
  // would have shown 0.0700.
  EXPECT_EQ(Text("lipidEdit"), "0.07");
}

// The editor's values equal the stored ones as numbers and the name matches apart from letter
// case, so Delete means the record in the table. Had one value differed, it would only drop the
// edits, as the next test shows.
TEST_F(DatabaseTest, DeleteFromTheTableShowsTheStoredTextsAndTheFirstRecord) {
  OpenEditor();
  AddLakeside();
  TypeName("lakeside");
  SetText("transportVelocityEdit3", "5e-5");
  Confirmation seen;
  QueueConfirmation(seen, true);
  Button("deleteButton")->click();

  EXPECT_EQ(seen.Title, "Database Deletion");
  EXPECT_EQ(seen.Operation, "The following environment will be deleted from the Environment Database.");
  EXPECT_EQ(seen.OkCaption, "D&elete");
  EXPECT_EQ(seen.Name, "Lakeside");  // as stored
  // Stops here if the handler never ran, since the list would be empty and the index below out of
  // range.
  ASSERT_EQ(seen.Values.size(), ValueBoxNames().size()) << "the confirmation was not shown";
  // Index 28 is position 29: the stored 5.00E-05 is shown, not the 5e-5 in the box.
  EXPECT_EQ(seen.Values[28], "5.00E-05");
  EXPECT_EQ(TableNames(), QStringList({"Default 1", "Default 2", "Default 3", "Vrelle Environment",
                                       "KVZ - standard environment", "Tarnmoor Lake Region"}));
  EXPECT_EQ(Name(), "Default 1");
  EXPECT_EQ(BoxTexts(), Stored("Default 1").mid(1));
  EXPECT_EQ(NameCombo()->findText("Lakeside"), -1);
  // The first record is shown just as it is stored, so there is nothing to save.
  EXPECT_FALSE(Button("saveButton")->isEnabled());
}

// With edited values, Delete takes the environment out of the simulation only: the table stays as
// it is and the stored record is loaded again. The confirmation formats whatever the boxes hold,
// including texts that are not numbers.
TEST_F(DatabaseTest, DeleteFromTheSimulationRestoresTheStoredValues) {
  OpenEditor();
  AddLakeside();
  // Text is read up to where it stops being a number, so "12abc" shows as 12.0, while an empty box
  // and "many" show as 0.
  SetText("areaEdit2", "12abc");
  SetText("depthEdit1", "");
  SetText("depthEdit3", "-5");
  SetText("depthEdit4", "-250");
  SetText("volumeFractionEdit2", "0.01");
  SetText("residenceTimeEdit1", "250000");
  SetText("transportVelocityEdit1", "0.005");
  SetText("scavengingRatioEdit", "many");
  const auto before = Table();
  Confirmation seen;
  QueueConfirmation(seen, true);
  Button("deleteButton")->click();

  EXPECT_EQ(seen.Title, "Simulation Deletion");
  EXPECT_EQ(seen.Operation,
            "The following environment will be deleted from the current simulation. In the case of a "
            "chemical whose values you have changed, the original values are retained in the database.");
  ASSERT_EQ(seen.Values.size(), ValueBoxNames().size()) << "the confirmation was not shown";
  EXPECT_EQ(seen.Values[1], "12.0");
  EXPECT_EQ(seen.Values[2], "0");
  EXPECT_EQ(seen.Values[4], "-5.00");
  EXPECT_EQ(seen.Values[5], "-250");
  EXPECT_EQ(seen.Values[7], "0.0100");
  // Three digits in each, with an exponent for large and small numbers: 250000 shows as 2.50E+05
  // and 0.005 as 5.00E-03, but 0.01 still as 0.0100.
  EXPECT_EQ(seen.Values[22], "2.50E+05");
  EXPECT_EQ(seen.Values[26], "5.00E-03");
  EXPECT_EQ(seen.Values[38], "0");
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, "Changes Reversed");
  EXPECT_EQ(messages_.Last().Text, "The original values for this environment will now be displayed.");
  EXPECT_EQ(Table(), before);
  // Every box is back to its stored text, not only those that were edited.
  EXPECT_EQ(BoxTexts(), Stored("Lakeside").mid(1));

  // A name that no record has: the first record.
  TypeName("Nowhere");
  QueueConfirmation(seen, true);
  Button("deleteButton")->click();
  EXPECT_EQ(Name(), "Default 1");
  EXPECT_EQ(BoxTexts(), Stored("Default 1").mid(1));
  EXPECT_EQ(Table(), before);
}

// Each dialog of a request shows the whole name it will write, on as many
// lines as it needs; the dialog grows downward by as much and keeps the rest
// of its layout.
TEST_F(DatabaseTest, TheDialogsOfARequestShowTheWholeNameAndGrowDownward) {
  // One measured layout for each dialog a name passes through: the addition's confirmation, the
  // conflict dialog and the change's confirmation.
  struct Layouts {
    test::NameLayout Addition, Conflict, Change;
  };
  std::map<int, Layouts> seen;
  OpenEditor();
  // Seven letters fit on one line and give the layouts that the longer names are compared with
  // after the loop.
  for (const int length : {7, 40, 200}) {
    const QString name = test::LongName(length);
    // Entries of a std::map stay where they are as others are added, so this reference and the
    // handlers that write through it remain valid.
    Layouts& layouts = seen[length];
    const auto confirmation = [&name](EnvironmentConfirmDialog& confirm, test::NameLayout& layout) {
      const auto& label = *Child<WholeTextLabel>(confirm, "environmentNameLabel");
      EXPECT_TRUE(test::ShowsWholeText(label, name)) << name.toStdString();
      // Measured before OK is clicked, while the dialog is still laid out on the screen.
      layout = test::LayoutAround(confirm, label, *Child<QWidget>(confirm, "propertyTabs"),
                                  *Child<QPushButton>(confirm, "okButton"));
      Child<QPushButton>(confirm, "okButton")->click();
    };
    ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
    TypeName(name);
    dialogs_.QueueAs<EnvironmentConfirmDialog>(
        [&](EnvironmentConfirmDialog& confirm) { confirmation(confirm, layouts.Addition); });
    Button("saveButton")->click();
    ASSERT_EQ(test::LastOf(TableNames()), name);

    // Makes the values differ from the record just added, so that the second Save brings up the
    // conflict dialog.
    SetText("lipidEdit", "0.09");
    QueueConflict([&](SaveConflictDialog& conflict) {
      const auto& label = *Child<WholeTextLabel>(conflict, "changedNameLabel");
      EXPECT_TRUE(test::ShowsWholeText(label, name + QStringLiteral(" in the database.")));
      layouts.Conflict = test::LayoutAround(conflict, label, *Child<QRadioButton>(conflict, "renameOption"),
                                            *Child<QPushButton>(conflict, "okButton"));
      if (length == 7) {
        // A name of one line keeps the label as placed and all below it in place.
        EXPECT_EQ(label.Lines().size(), 1);
        EXPECT_EQ(label.height(), Twips(375));
        EXPECT_EQ(Child<QRadioButton>(conflict, "renameOption")->y(), Twips(1320));
        EXPECT_EQ(Child<QPushButton>(conflict, "okButton")->y(), Twips(4080));
      }
      Child<QRadioButton>(conflict, "changeOption")->setChecked(true);
      Child<QPushButton>(conflict, "okButton")->click();
    });
    dialogs_.QueueAs<EnvironmentConfirmDialog>(
        [&](EnvironmentConfirmDialog& confirm) { confirmation(confirm, layouts.Change); });
    Button("saveButton")->click();
    EXPECT_EQ(Stored(name)[26], "0.0900");
  }
  // Compared only now, when the layouts of the seven-letter name and of both longer ones have all
  // been taken.
  for (const int length : {40, 200}) {
    EXPECT_EQ(seen[length].Addition, seen[7].Addition) << length;
    EXPECT_EQ(seen[length].Conflict, seen[7].Conflict) << length;
    EXPECT_EQ(seen[length].Change, seen[7].Change) << length;
  }
}

// The refusal comes after the confirmation: the dialog appears and is accepted, and only then does
// a message say that the record stays. The name is matched without regard to letter case here too,
// so "default 1" is still the shipped record.
TEST_F(DatabaseTest, ShippedEnvironmentsAreNeverChangedOrDeleted) {
  OpenEditor();
  const auto before = Table();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
  TypeName("default 1");
  ASSERT_TRUE(Button("deleteButton")->isEnabled());
  Confirmation seen;
  QueueConfirmation(seen, true);
  Button("deleteButton")->click();
  EXPECT_EQ(seen.Title, "Database Deletion");
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.contains("cannot be deleted"));
  EXPECT_EQ(Table(), before);
  // The name as typed shows that the refused request did not reload the editor.
  EXPECT_EQ(Name(), "default 1");
  EXPECT_FALSE(Band()->IsGrey());

  SetText("lipidEdit", "0.07");
  // Puts the choice of Change in the queue ahead of the confirmation, matching the order in which
  // the dialogs appear.
  ChooseChange();
  QueueConfirmation(seen, true);
  Button("saveButton")->click();
  EXPECT_EQ(seen.Title, "Database Change");
  ASSERT_EQ(messages_.Count(), 2);
  EXPECT_TRUE(messages_.Last().Text.contains("cannot be changed"));
  EXPECT_EQ(Table(), before);
  // The edit survives the refusal, and the rename below goes on to store it under another name.
  EXPECT_EQ(Text("lipidEdit"), "0.07");

  // Storing the edited values under a new name stays allowed.
  QueueConflict([](SaveConflictDialog& conflict) {
    Child<QRadioButton>(conflict, "renameOption")->setChecked(true);
    Child<QLineEdit>(conflict, "newNameEdit")->setText("My Default");
    Child<QPushButton>(conflict, "okButton")->click();
  });
  QueueConfirmation(seen, true);
  Button("saveButton")->click();
  EXPECT_EQ(test::LastOf(TableNames()), "My Default");
  EXPECT_EQ(Table().front(), before.front());
}

// Fractions that pass the editor's checks as typed, but whose stored texts
// (three significant digits) fail the sum rules, and the request that would
// store them.
struct RoundedFractions {
  // Names the case in the test output, through PrintTo.
  const char* What;
  DatabaseRequest Request;  // Add under a new name, or Change or Rename through the conflict dialog
  std::vector<std::pair<QString, QString>> Typed;  // box, text
  std::vector<QString> StoredTexts;                // the compartment's labels in the confirmation
  QString Reason;                                  // what the refusal adds to MsgVolFract
  // The box that must have the focus after the refusal: the first fraction of the compartment.
  QString Focus;
};

// GoogleTest finds this overload by the type's namespace and prints the case by its description;
// without it the parameter would appear as raw bytes.
void PrintTo(const RoundedFractions& c, std::ostream* os) { *os << c.What; }

class RoundedFractionsTest : public DatabaseTest, public ::testing::WithParamInterface<RoundedFractions> {};

// The sum is checked again on the texts that would be stored, after the confirmation has been
// accepted. A refusal must leave the table alone and take the user back to the typed values,
// whichever of the three requests led there.
TEST_P(RoundedFractionsTest, AreRefusedWithTheStoredSumAndTheFocusOnTheCompartment) {
  const RoundedFractions& c = GetParam();
  // Copied before the editor opens, so that it is in the list to pick from, and under a new name
  // because the shipped records cannot be changed.
  CopyRecord("Default 1", "Lakeside");
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
  // The new name makes Save an addition; otherwise the edited values under the stored name lead to
  // the conflict dialog.
  if (c.Request == DatabaseRequest::Add) TypeName("Rounded");
  for (const auto& [box, text] : c.Typed) SetText(box, text);
  // The fractions are on another tab, so the check on the current tab below can only pass if the
  // refusal switched to it.
  Tabs().setCurrentIndex(kTabTransportVelocities);
  const auto before = Table();

  if (c.Request != DatabaseRequest::Add) {
    QueueConflict([&c](SaveConflictDialog& conflict) {
      if (c.Request == DatabaseRequest::Change) {
        Child<QRadioButton>(conflict, "changeOption")->setChecked(true);
      } else {
        Child<QRadioButton>(conflict, "renameOption")->setChecked(true);
        Child<QLineEdit>(conflict, "newNameEdit")->setText("Lakeside again");
      }
      Child<QPushButton>(conflict, "okButton")->click();
    });
  }
  Confirmation seen;
  QueueConfirmation(seen, true);
  Button("saveButton")->click();

  ASSERT_EQ(seen.Values.size(), ValueBoxNames().size()) << "the confirmation was not shown";
  std::vector<QString> shown;
  for (const auto& [box, text] : c.Typed) {
    const auto boxes = ValueBoxNames();
    // The box's place among the value boxes is also the index of its label in the confirmation.
    shown.push_back(seen.Values[std::find(boxes.begin(), boxes.end(), box) - boxes.begin()]);
  }
  EXPECT_EQ(shown, c.StoredTexts);
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleBounds);
  EXPECT_EQ(messages_.Last().Text, messages::MsgVolFract + c.Reason);
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(dialogs_.LeftOpen(), 0);

  // The editor keeps what was typed, with the focus where it can be corrected.
  EXPECT_EQ(Name(), c.Request == DatabaseRequest::Add ? "Rounded" : "Lakeside");
  // The boxes keep 0.33333333, not the 0.333 that the confirmation showed.
  for (const auto& [box, text] : c.Typed) EXPECT_EQ(Text(box), text);
  EXPECT_EQ(Tabs().currentIndex(), kTabDimensions);
  EXPECT_EQ(test::FocusOf(*editor_), Box(c.Focus));
  EXPECT_FALSE(Band()->IsGrey());
}

// The typed sums are right or near enough to pass, and rounding each text to three digits moves
// them. 0.0625 + 0.4375 + 0.5 is exactly 1, but 0.4375 becomes 0.438 and the sum 1.0005. 0.91667 +
// 0.08333 is 1, but 0.917 + 0.0833 is 1.0003. 0.9996 + 0.0004 is 1, but 0.9996 becomes 1.000,
// which with 4.00E-04 gives 1.0004.
INSTANTIATE_TEST_SUITE_P(
    Compartments, RoundedFractionsTest,
    ::testing::Values(
        RoundedFractions{
            "soil thirds, added",
            DatabaseRequest::Add,
            {{"volumeFractionEdit4", "0.33333333"},
             {"volumeFractionEdit5", "0.33333333"},
             {"volumeFractionEdit6", "0.33333333"}},
            {"0.333", "0.333", "0.333"},
            "\r\n\r\nThe values are stored as shown: the soil fractions 0.333 + 0.333 + 0.333 add "
            "to 0.999.",
            "volumeFractionEdit4"},
        RoundedFractions{
            "soil of two precisions, added",
            DatabaseRequest::Add,
            {{"volumeFractionEdit4", "0.0625"},
             {"volumeFractionEdit5", "0.4375"},
             {"volumeFractionEdit6", "0.5"}},
            {"0.0625", "0.438", "0.500"},
            "\r\n\r\nThe values are stored as shown: the soil fractions 0.0625 + 0.438 + 0.500 add "
            "to 1.0005.",
            "volumeFractionEdit4"},
        RoundedFractions{
            "sediment, changed",
            DatabaseRequest::Change,
            {{"volumeFractionEdit7", "0.91667"}, {"volumeFractionEdit8", "0.08333"}},
            {"0.917", "0.0833"},
            "\r\n\r\nThe values are stored as shown: the sediment fractions 0.917 + 0.0833 add to "
            "1.0003.",
            "volumeFractionEdit7"},
        RoundedFractions{
            "water, renamed",
            DatabaseRequest::Rename,
            {{"volumeFractionEdit2", "0.9996"}, {"volumeFractionEdit3", "0.0004"}},
            {"1.000", "4.00E-04"},
            "\r\n\r\nThe values are stored as shown: the water fractions 1.000 + 4.00E-04 add to "
            "1.0004, more than 1.",
            "volumeFractionEdit2"}));

// A stored text wider than its box (another program may have written it):
// the position of its field, the text, what the box shows, and where the
// editor's OK hands the value over.
struct WideText {
  // Counted as in the stored record, where 0 is the name, so the box is found at Position - 1.
  int Position;
  QString Stored;
  QString Shown;
  std::function<double(const EnvPropData&)> HandedOver;
  // Compared exactly. The float literals stand for values that are handed over in single
  // precision; the transport velocities are compared as doubles.
  double Expected;
};

void PrintTo(const WideText& c, std::ostream* os) { *os << c.Position << " " << c.Stored.toStdString(); }

class WideTextTest : public DatabaseTest, public ::testing::WithParamInterface<WideText> {};

// The box shows a form that fits it, the same number where one fits, and
// holds the whole text: Save finds the record stored, OK hands over the
// stored number, Cancel restores it whole, so that Save finds it stored
// again, and a copy stores it.
TEST_P(WideTextTest, ShowsAFormThatFitsItsBoxAndKeepsTheStoredNumber) {
  const WideText& c = GetParam();
  // The number behind the stored text, the yardstick for what the box holds at every later step.
  const double stored = *DecimalNumber(c.Stored.toStdString());
  // Writes the text into the record directly, as the editor's own Save would have formatted it.
  CopyRecord("Default 1", "Wide", c.Position, c.Stored);
  OpenEditor();
  const auto before = Table();
  auto* box = Child<NumberEdit>(*editor_, Tabs().ValueEdits()[c.Position - 1]->objectName());
  // Tells apart what the box shows from what it holds: ShownText may be shortened to fit, while
  // text() must still give the full number.
  auto expectShown = [&](double held, const char* when) {
    EXPECT_EQ(box->ShownText(), c.Shown) << when;
    EXPECT_TRUE(test::FitsWhatItShows(*box)) << when;
    EXPECT_EQ(DecimalNumber(box->text().toStdString()), held) << when;
  };
  auto expectSaveRefusedAsStored = [&](const char* when) {
    // Cleared because this check runs several times, and each run expects exactly one message of
    // its own.
    messages_.Clear();
    Button("saveButton")->click();
    ASSERT_EQ(messages_.Count(), 1) << when;
    EXPECT_EQ(messages_.Last().Title, messages::TitleCannotSaveEnv) << when;
    EXPECT_EQ(Table(), before) << when;
  };

  // The stored text itself is too wide for its box.
  box->setText(c.Stored);
  // Makes sure that the case tests something: a text that fits would be shown as it is and never
  // shortened.
  ASSERT_NE(box->ShownText(), box->text());

  ASSERT_NO_FATAL_FAILURE(Pick("Wide"));
  expectShown(stored, "pick");
  expectSaveRefusedAsStored("after the pick");

  // Dismissed from the simulation, the stored record comes back.
  SetText("lipidEdit", "0.07");
  Confirmation seen;
  QueueConfirmation(seen, true);
  Button("deleteButton")->click();
  ASSERT_EQ(seen.Title, "Simulation Deletion");
  expectShown(stored, "reload");
  expectSaveRefusedAsStored("after the reload");

  Button("okButton")->click();
  ASSERT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 1);
  // The number comes from the whole text: for 123456789012 the box shows 1.235E+11, but that
  // rounding must not reach the simulation.
  EXPECT_EQ(c.HandedOver(context_.State.EnvProp), c.Expected);

  // Cancel of a later opening puts back the text that OK accepted.
  ShowEditor();
  // Overwrites the wide text, so that Cancel has something to put back.
  SetText(box->objectName(), "1");
  Button("cancelButton")->click();
  expectShown(stored, "restore");
  EXPECT_EQ(box->text(), c.Stored);
  expectSaveRefusedAsStored("after the restore");

  ASSERT_NO_FATAL_FAILURE(Pick("Wide"));
  TypeName("Wide copy");
  QueueConfirmation(seen, true);
  Button("saveButton")->click();
  // The copy is formatted from the stored number. Taking the shown form instead would round twice,
  // and 1.235E+11 could end in another digit than 123456789012 does.
  EXPECT_EQ(Stored("Wide copy")[c.Position], QString::fromStdString(FormatNumber(stored)));
}

INSTANTIATE_TEST_SUITE_P(
    NarrowBoxes, WideTextTest,
    ::testing::Values(
        WideText{4, "100000000000", "1E+11", [](const EnvPropData& e) { return e.Depth[2]; }, 1E+11f},
        WideText{1, "1000000000000000", "1E+15", [](const EnvPropData& e) { return e.Area[1]; }, 1E+15f},
        WideText{7, "0.00000000002", "2E-11", [](const EnvPropData& e) { return e.VolFract[1][3]; }, 2E-11f},
        WideText{18, "2400.00000000000", "2400", [](const EnvPropData& e) { return e.Density[3][3]; },
                 2400.0f},
        WideText{29, "0.000000000005", "5E-12", [](const EnvPropData& e) { return e.TransVel[3]; }, 5E-12},
        WideText{39, "2000000000000", "2E+12", [](const EnvPropData& e) { return e.Scavenging; }, 2E+12f},
        // No exact form fits: the value rounded to the digits that fit.
        WideText{4, "123456789012", "1.235E+11", [](const EnvPropData& e) { return e.Depth[2]; },
                 123456789012.0f},
        WideText{7, "1.2345678E-05", "1.2346E-05", [](const EnvPropData& e) { return e.VolFract[1][3]; },
                 1.2345678E-05f},
        WideText{29, "0.000123456789012", "0.0001234568", [](const EnvPropData& e) { return e.TransVel[3]; },
                 0.000123456789012}));

// The deletion preview of a record holding the largest double shows it
// whole on one line, never broken inside, in every grid of the tabs; the
// dialog keeps its height and the rest of its layout.
TEST_F(DatabaseTest, TheDeletionPreviewShowsAWideValueWholeOnOneLine) {
  // A value's position in the record, its label in the preview and the label under it, by which a
  // taller row would be noticed.
  struct Case {
    int Position;
    const char* Label;
    const char* Below;
  };
  // One value from each grid. The label below is not always the next number: under
  // volumeFractionLabel2 it is volumeFractionLabel4.
  const std::vector<Case> cases = {{1, "areaLabel1", "areaLabel2"},
                                   {4, "depthLabel2", "depthLabel3"},
                                   {8, "volumeFractionLabel2", "volumeFractionLabel4"},
                                   {23, "residenceTimeLabel1", "residenceTimeLabel2"}};
  // The record with ordinary values, whose preview gives the layout that each wide one must match.
  CopyRecord("Default 1", "Plain");
  for (const Case& c : cases)
    CopyRecord("Default 1", QStringLiteral("Widest %1").arg(c.Position), c.Position,
               QStringLiteral("1.7976931348623157E+308"));
  OpenEditor();
  struct Preview {
    QString Text;
    bool Whole = false;
    qsizetype Lines = 0;
    test::NameLayout Layout;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    auto preview = [&](const QString& name, Preview& seen) {
      // This returns from the lambda only, so the calls below are wrapped to stop the test as
      // well.
      ASSERT_NO_FATAL_FAILURE(Pick(name));
      dialogs_.QueueAs<EnvironmentConfirmDialog>([&](EnvironmentConfirmDialog& confirm) {
        const auto& label = *Child<WholeTextLabel>(confirm, QLatin1String(c.Label));
        // Filled in the order of Preview's fields: the text, whether it is whole on one line, the
        // line count and the layout.
        seen = {label.text(), test::ShowsOnOneLine(label), label.Lines().size(),
                test::LayoutAround(confirm, label, *Child<QLabel>(confirm, QLatin1String(c.Below)),
                                   *Child<QPushButton>(confirm, "okButton"))};
        // Cancel keeps both records in the table; "Plain" is previewed again for the next label.
        Child<QPushButton>(confirm, "cancelButton")->click();
      });
      Button("deleteButton")->click();
    };
    Preview plain;
    Preview widest;
    const QString widestName = QStringLiteral("Widest %1").arg(c.Position);
    ASSERT_NO_FATAL_FAILURE(preview("Plain", plain));
    ASSERT_NO_FATAL_FAILURE(preview(widestName, widest));
    EXPECT_EQ(plain.Lines, 1);
    EXPECT_EQ(widest.Text, Stored(widestName)[c.Position]);
    // The text has 23 characters. The check makes sure that the record really holds the long form
    // and not a shortened one.
    EXPECT_GT(widest.Text.size(), 20);
    EXPECT_TRUE(widest.Whole);
    EXPECT_EQ(widest.Lines, 1);
    EXPECT_EQ(widest.Layout, plain.Layout);
  }
}

// Water fractions of 0.5 and 0.5 add to exactly 1: Add and Change write them.
TEST_F(DatabaseTest, WaterFractionsThatAddToExactlyOneAreWritten) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 1"));
  TypeName("Halves");
  SetText("volumeFractionEdit2", "0.5");
  SetText("volumeFractionEdit3", "0.5");
  Confirmation seen;
  QueueConfirmation(seen, true);
  Button("saveButton")->click();
  EXPECT_EQ(seen.Title, "Environment Database Addition");
  ASSERT_EQ(test::LastOf(TableNames()), "Halves");
  // Positions 8 and 9 are the two water fractions.
  EXPECT_EQ(Stored("Halves").mid(8, 2), QStringList({"0.500", "0.500"}));

  SetText("lipidEdit", "0.09");
  ChooseChange();
  QueueConfirmation(seen, true);
  Button("saveButton")->click();
  EXPECT_EQ(seen.Title, "Database Change");
  EXPECT_EQ(Stored("Halves").mid(8, 2), QStringList({"0.500", "0.500"}));
  EXPECT_EQ(Stored("Halves")[26], "0.0900");
  // Neither request was met with a refusal or a failure.
  EXPECT_EQ(messages_.Count(), 0);
}

// The database is made to reject writes after Lakeside has been added. The message must carry the
// database's own reason, and the editor must keep the name and values so that the request can be
// tried again.
TEST_F(DatabaseTest, FailedWritesAreReportedAndKeepTheEditor) {
  OpenEditor();
  AddLakeside();
  // RAISE(ABORT) makes the INSERT fail with this text, which is looked for in the message further
  // down.
  Exec(
      "CREATE TRIGGER no_writes_insert BEFORE INSERT ON Environment BEGIN SELECT RAISE(ABORT, 'disk says "
      "no'); END");
  // The same for DELETE, so that removing a record fails as well.
  Exec(
      "CREATE TRIGGER no_writes_delete BEFORE DELETE ON Environment BEGIN SELECT RAISE(ABORT, 'disk says "
      "no'); END");
  const auto before = Table();

  TypeName("Hilltop");
  SetText("lipidEdit", "0.08");
  Confirmation seen;
  QueueConfirmation(seen, true);
  Button("saveButton")->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, "Environment Database Addition");
  EXPECT_TRUE(messages_.Last().Text.contains("could not be added"));
  EXPECT_TRUE(messages_.Last().Text.contains("disk says no"));
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(Name(), "Hilltop");
  EXPECT_EQ(Text("lipidEdit"), "0.08");
  EXPECT_FALSE(Band()->IsGrey());

  // Picked and left unedited, so Delete is aimed at the record in the table and runs into the
  // trigger.
  ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
  QueueConfirmation(seen, true);
  Button("deleteButton")->click();
  ASSERT_EQ(messages_.Count(), 2);
  EXPECT_TRUE(messages_.Last().Text.contains("could not be deleted"));
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(Name(), "Lakeside");
}

// Builds the confirmation directly, without a click on Save or Delete, so its texts, buttons and
// result can be examined while the test itself owns the dialog.
class ConfirmationTest : public DatabaseTest {
 protected:
  // The dialog as the editor opens it for a request: over the editor's
  // texts, the editor's title band grey.
  std::unique_ptr<EnvironmentConfirmDialog> Open(DatabaseRequest request) {
    // Set by hand, since no request of the editor has greyed it here.
    Band()->SetGrey();
    return std::make_unique<EnvironmentConfirmDialog>(
        context_, EnvironmentRequest{request, ShownTexts(), std::nullopt});
  }
};

// The labels that stay the same for every request, then a few values in the form in which they
// would be stored.
TEST_F(ConfirmationTest, FixedTextsAndFormattedValues) {
  OpenEditor();
  SetText("areaEdit1", "1E+11");
  SetText("depthEdit1", "0");
  SetText("organicCarbonEdit3", "0.01");
  SetText("residenceTimeEdit2", "250000");
  auto confirm = Open(DatabaseRequest::Add);
  EXPECT_EQ(Child<QTabWidget>(*confirm, "propertyTabs")->currentIndex(), 0);
  // Qt takes a single & in a tab's text as the mark of a shortcut; the doubled one is shown as a
  // plain ampersand.
  const QStringList tabs = {"Volumes", "Densities", "Org. Carb. && Advection", "Transport Velocities"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Child<QTabWidget>(*confirm, "propertyTabs")->tabText(i), tabs[i]);
  EXPECT_EQ(Child<QLabel>(*confirm, "areaHeadingLabel")->text(), QString::fromUtf8("Area(m\u00B2)"));
  EXPECT_EQ(Child<QGroupBox>(*confirm, "volumesGroup")->title(), QString::fromUtf8("Volumes (m\u00B3)"));
  EXPECT_EQ(
      Child<QLabel>(*confirm, "noteLabel")->text(),
      "Note that 'pure air' is assumed to have a density of 1.305, and 'pure' water has a densisty of 1000");
  for (const char* dash : {"waterDensityLabel", "soilWaterDensityLabel", "sedimentAreaLabel", "soilAreaLabel",
                           "sedimentWaterDensityLabel", "soilAirDensityLabel"})
    EXPECT_EQ(Child<QLabel>(*confirm, dash)->text(), "-") << dash;
  EXPECT_EQ(Child<QLabel>(*confirm, "areaLabel1")->text(), "1.00E+11");
  EXPECT_EQ(Child<QLabel>(*confirm, "depthLabel1")->text(), "0");
  EXPECT_EQ(Child<QLabel>(*confirm, "organicCarbonLabel3")->text(), "0.0100");
  EXPECT_EQ(Child<QLabel>(*confirm, "residenceTimeLabel2")->text(), "2.50E+05");
  // Not typed here: the value comes from the record that the editor shows when it opens.
  EXPECT_EQ(Child<QLabel>(*confirm, "scavengingRatioLabel")->text(), "2.00E+05");
}

// Cancel and Esc are tried in turn on the same request, and after each of them the editor's band
// has its colour back.
TEST_F(ConfirmationTest, CancelAndEscapeWriteNothing) {
  OpenEditor();
  TypeName("Nowhere");  // a name that no record has: a deletion from the simulation
  const auto before = Table();
  for (bool escape : {false, true}) {
    bool hidden = false;
    dialogs_.QueueAs<EnvironmentConfirmDialog>([&](EnvironmentConfirmDialog& confirm) {
      EXPECT_EQ(Child<TitleBand>(confirm, "titleBand")->text(), "Simulation Deletion");
      if (escape)
        QTest::keyClick(&confirm, Qt::Key_Escape);
      else
        Child<QPushButton>(confirm, "cancelButton")->click();
      // Read inside the handler, straight after the answer, to show that the answer itself closed
      // the dialog.
      hidden = !confirm.isVisible();
    });
    Button("deleteButton")->click();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(Band()->IsGrey());
  }
  EXPECT_EQ(dialogs_.LeftOpen(), 0);
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(messages_.Count(), 0);
}

// DatabaseRequest::Save is not a change that the confirmation can carry out. Its OK therefore ends
// as a rejection, and the editor has nothing to write or reload.
TEST_F(ConfirmationTest, UnknownRequestWritesAndReloadsNothing) {
  OpenEditor();
  TypeName("Typed");
  auto confirm = Open(DatabaseRequest::Save);
  Child<QPushButton>(*confirm, "okButton")->click();
  EXPECT_EQ(Name(), "Typed");
  EXPECT_EQ(confirm->result(), QDialog::Rejected);
  // Nothing for the editor to carry out: it keeps its list and values.
  EXPECT_FALSE(confirm->Confirmed());
  // Just the six shipped records, so "Typed" was not added.
  EXPECT_EQ(Table().size(), 6u);
}

// Help opened from the confirmation greys the confirmation's band and gives it back its colour
// afterwards, without touching the editor's, which was grey before.
TEST_F(ConfirmationTest, HelpGreysOnlyItsOwnBand) {
  OpenEditor();
  auto confirm = Open(DatabaseRequest::Add);
  bool ownGrey = false, editorGrey = false;
  dialogs_.Queue([&](QDialog& viewer) {
    ownGrey = Child<TitleBand>(*confirm, "titleBand")->IsGrey();
    editorGrey = Band()->IsGrey();
    // The handler receives a plain QDialog; the cast to a reference throws std::bad_cast if the
    // dialog that came up is not a help viewer.
    dynamic_cast<HelpViewerDialog&>(viewer).CloseViewer();
  });
  Child<QPushButton>(*confirm, "helpButton")->click();
  EXPECT_TRUE(ownGrey);
  EXPECT_TRUE(editorGrey);
  EXPECT_FALSE(Child<TitleBand>(*confirm, "titleBand")->IsGrey());
  // Still grey, because the confirmation over the editor has not been answered.
  EXPECT_TRUE(Band()->IsGrey());
}

}  // namespace
}  // namespace kestrin::testing
