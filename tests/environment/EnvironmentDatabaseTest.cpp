// Save and Delete, the save-conflict and confirmation dialogs and the writes
// to the "Environment" table, on a fresh copy of the shipped database: what
// each request leaves in the table and in the editor, and the requests that
// are refused.

#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include "EnvironmentFixture.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentSaveConflictDialog.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/HelpViewer.h"

namespace kestrin::testing {
namespace {

class DatabaseTest : public EnvironmentTest {
 protected:
  // Adds "Lakeside" (Default 1's values with three edits) through Save and
  // the confirmation's OK.
  void AddLakeside() {
    Pick("Default 1");
    TypeName("Lakeside");
    SetText("txtDepth(2)", "12.345");
    SetText("txtVolFract(1)", "0.0123456");
    SetText("txtTransVelocities(3)", "0.00005");
    dialogs_.QueueAs<EnvironmentConfirmDialog>([](EnvironmentConfirmDialog& confirm) { confirm.cmdDB_OK->click(); });
    editor_->cmdSave->click();
    ASSERT_EQ(TableNames().last(), "Lakeside");
  }

  // The confirmation's texts while it is up, and the answer given to it.
  struct Confirmation {
    QString Title, Operation, Info, OkCaption, Name;
    std::vector<QString> Values;  // the 39 value labels in table order
    bool EditorBandGrey = false;
  };
  void QueueConfirmation(Confirmation& seen, bool ok) {
    dialogs_.QueueAs<EnvironmentConfirmDialog>([this, &seen, ok](EnvironmentConfirmDialog& confirm) {
      seen.Title = confirm.lblTitle->text();
      seen.Operation = confirm.lblDbOp->text();
      seen.Info = confirm.lblInfo->text();
      seen.OkCaption = confirm.cmdDB_OK->text();
      seen.Name = confirm.lblEnvName->text();
      seen.Values.clear();
      for (const QString& box : ValueBoxNames()) {
        QString label = box.mid(3);  // "Area(1)"
        label.replace("VolFract", "volfract").replace("ResTimeH", "ResTime").replace("TransVelocities", "TV");
        auto* value = confirm.findChild<QLabel*>("lbl" + label);
        seen.Values.push_back(value != nullptr ? value->text() : QStringLiteral("<missing>"));
      }
      seen.EditorBandGrey = editor_->lblTitle->IsGrey();
      (ok ? confirm.cmdDB_OK : confirm.cmdDB_Canc)->click();
    });
  }
  void QueueConflict(std::function<void(EnvironmentSaveConflictDialog&)> action) {
    dialogs_.QueueAs<EnvironmentSaveConflictDialog>(std::move(action));
  }
};

TEST_F(DatabaseTest, AddStoresTheFormattedTextsAndShowsTheNewRecord) {
  OpenEditor();
  const auto before = Table();
  Pick("Default 1");
  TypeName("Lakeside");
  SetText("txtArea(1)", "100000000000");
  SetText("txtDepth(2)", "12.345");
  SetText("txtVolFract(1)", "0.0123456");
  SetText("txtTransVelocities(3)", "0.00005");
  Confirmation seen;
  QueueConfirmation(seen, true);
  editor_->cmdSave->click();

  EXPECT_EQ(seen.Title, "Environment Database Addition");
  EXPECT_EQ(seen.Operation, "The following addition will be made to the Environment Database.");
  EXPECT_EQ(seen.Info, "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".");
  EXPECT_EQ(seen.OkCaption, "&Add");
  EXPECT_EQ(seen.Name, "Lakeside");
  EXPECT_TRUE(seen.EditorBandGrey);

  const auto after = Table();
  ASSERT_EQ(after.size(), before.size() + 1);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);
  StoredTexts expected = Stored("Default 1");
  expected[0] = "Lakeside";
  expected[4] = "12.3";
  expected[7] = "0.0123";
  expected[29] = "5.00E-05";
  EXPECT_EQ(after.back(), expected);
  EXPECT_EQ(QStringList(seen.Values.begin(), seen.Values.end()), expected.mid(1));

  EXPECT_EQ(Name(), "Lakeside");
  EXPECT_EQ(BoxTexts(), expected.mid(1));
  EXPECT_GE(editor_->cboEnvName->findText("Lakeside"), 0);
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
  EXPECT_EQ(app_.State.Sim.DBAction, "");
  EXPECT_TRUE(editor_->cmdSave->isEnabled());
}

TEST_F(DatabaseTest, SavingAStoredEnvironmentUnchangedIsRefused) {
  OpenEditor();
  AddLakeside();
  const auto before = Table();
  TypeName("LAKESIDE");
  SetText("txtTransVelocities(3)", "5e-5");  // the stored number, written otherwise
  editor_->cmdSave->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleCannotSaveEnv);
  EXPECT_EQ(messages_.Last().Text, messages::MsgEnvExists);
  EXPECT_EQ(dialogs_.Shown().size(), 1u);  // only the addition's confirmation
  EXPECT_EQ(app_.State.Sim.DBAction, "");
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
  EXPECT_EQ(Table(), before);

  Pick("Default 1");
  TypeName("default 1");
  ASSERT_TRUE(editor_->cmdSave->isEnabled());
  editor_->cmdSave->click();
  EXPECT_EQ(messages_.Last().Title, messages::TitleCannotSaveEnv);
  EXPECT_EQ(Table(), before);
}

TEST_F(DatabaseTest, HelpOfTheConflictDialogGreysOnlyItsOwnBandWhileTheViewerShows) {
  OpenEditor();
  AddLakeside();
  SetText("txtScavenging", "3E+05");
  const size_t shownBefore = dialogs_.Shown().size();
  bool ownGrey = false, editorGrey = false;
  QString topic;
  QueueConflict([&](EnvironmentSaveConflictDialog& conflict) {
    dialogs_.QueueAs<HelpViewerDialog>([&](HelpViewerDialog& viewer) {
      topic = viewer.Topic();
      ownGrey = conflict.lblTitle->IsGrey();
      editorGrey = editor_->lblTitle->IsGrey();
      viewer.CloseViewer();
    });
    conflict.cmdHelp->click();
    EXPECT_FALSE(conflict.lblTitle->IsGrey());
    EXPECT_EQ(conflict.focusWidget(), conflict.cmdOK);
    conflict.cmdCancel->click();
  });
  editor_->cmdSave->click();
  EXPECT_EQ(topic, "DBMESSENV");
  EXPECT_TRUE(ownGrey);
  EXPECT_TRUE(editorGrey);
  EXPECT_EQ(std::vector<QString>(dialogs_.Shown().begin() + shownBefore, dialogs_.Shown().end()),
            (std::vector<QString>{"kestrin::EnvironmentSaveConflictDialog", "kestrin::LargeHelpViewer"}));
  EXPECT_EQ(dialogs_.LeftOpen(), 0);
}

TEST_F(DatabaseTest, ChangeRewritesTheRecordUnderTheTypedLetterCase) {
  OpenEditor();
  AddLakeside();
  TypeName("LAKESIDE");
  SetText("txtScavenging", "3E+05");
  QString explanation, optionName;
  bool bandGrey = false;
  QueueConflict([&](EnvironmentSaveConflictDialog& conflict) {
    explanation = conflict.Label2->text();
    optionName = conflict.lblOptSave->text();
    bandGrey = editor_->lblTitle->IsGrey();
    conflict.optSave[0]->setChecked(true);
    conflict.txtNewNm->setText("ignored");
    conflict.cmdOK->click();
  });
  Confirmation seen;
  QueueConfirmation(seen, true);
  editor_->cmdSave->click();

  EXPECT_EQ(explanation, "The Environment you have selected to save is in the\nEnvironment Database, however one or "
                         "more of the \nEnvironment properties differ from those in the Database.");
  EXPECT_EQ(optionName, "LAKESIDE in the database.");
  EXPECT_TRUE(bandGrey);
  EXPECT_EQ(seen.Title, "Database Change");
  EXPECT_EQ(seen.OkCaption, "Change");
  EXPECT_EQ(seen.Info, "You may select \"Cancel\" to go back and change the environment name, if desired, or select "
                       "\"Change\" to proceed.");

  const auto table = Table();
  ASSERT_EQ(table.size(), 7u);
  EXPECT_EQ(table.back()[0], "LAKESIDE");
  EXPECT_EQ(table.back()[39], "3.00E+05");
  EXPECT_EQ(Name(), "LAKESIDE");
  EXPECT_EQ(Text("txtScavenging"), "3.00E+05");
  EXPECT_GE(editor_->cboEnvName->findText("LAKESIDE", Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
  EXPECT_EQ(app_.State.Sim.DBAction, "");
}

TEST_F(DatabaseTest, RenameRefusesAnEmptyOrStoredNameThenAdds) {
  OpenEditor();
  AddLakeside();
  SetText("txtLipid", "0.07");
  std::vector<QString> refusals;
  bool highlightKept = false;
  QueueConflict([&](EnvironmentSaveConflictDialog& conflict) {
    conflict.optSave[1]->setChecked(true);
    for (const char* name : {"", "DEFAULT 2", "lakeside"}) {
      conflict.txtNewNm->setText(QString::fromLatin1(name));
      conflict.cmdOK->click();
      refusals.push_back(messages_.Last().Title);
    }
    highlightKept = conflict.txtNewNm->palette().color(QPalette::Base) == VbColor(kErrorBackColor);
    EXPECT_TRUE(conflict.isVisible());
    EXPECT_EQ(app_.State.Sim.DBAction, "SAVE");
    conflict.txtNewNm->setText(" Lakeside");
    conflict.cmdOK->click();
  });
  Confirmation seen;
  QueueConfirmation(seen, true);
  editor_->cmdSave->click();

  EXPECT_EQ(refusals, (std::vector<QString>{messages::TitleIncomplete, messages::TitleCannotSaveEnv,
                                            messages::TitleCannotSaveEnv}));
  EXPECT_TRUE(highlightKept);
  EXPECT_EQ(seen.Title, "Environment Database Addition");
  EXPECT_EQ(seen.OkCaption, "&Add");
  EXPECT_EQ(seen.Name, " Lakeside");
  const auto table = Table();
  ASSERT_EQ(table.size(), 8u);
  EXPECT_EQ(table[6][0], "Lakeside");
  EXPECT_EQ(table[6][26], "0.0500");
  EXPECT_EQ(table[7][0], " Lakeside");
  EXPECT_EQ(table[7][26], "0.0700");
  EXPECT_EQ(Name(), " Lakeside");
  EXPECT_EQ(app_.State.Sim.NewRecordName, "");
}

TEST_F(DatabaseTest, LeavingTheConflictDialogMakesNoRequest) {
  OpenEditor();
  AddLakeside();
  SetText("txtLipid", "0.07");
  const auto before = Table();
  QueueConflict([](EnvironmentSaveConflictDialog& conflict) { conflict.cmdOK->click(); });
  editor_->cmdSave->click();
  EXPECT_EQ(app_.State.Sim.DBAction, "SAVE");
  EXPECT_FALSE(editor_->lblTitle->IsGrey());

  QueueConflict([](EnvironmentSaveConflictDialog& conflict) { conflict.cmdCancel->click(); });
  editor_->cmdSave->click();
  EXPECT_FALSE(editor_->lblTitle->IsGrey());

  // A rename whose confirmation is cancelled closes both dialogs.
  QueueConflict([](EnvironmentSaveConflictDialog& conflict) {
    conflict.optSave[1]->setChecked(true);
    conflict.txtNewNm->setText("Elsewhere");
    conflict.cmdOK->click();
  });
  Confirmation seen;
  QueueConfirmation(seen, false);
  editor_->cmdSave->click();
  EXPECT_EQ(seen.Name, "Elsewhere");
  EXPECT_EQ(dialogs_.LeftOpen(), 0);
  EXPECT_EQ(app_.State.Sim.DBAction, "");
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(Text("txtLipid"), "0.07");
}

TEST_F(DatabaseTest, DeleteFromTheTableShowsTheStoredTextsAndTheFirstRecord) {
  OpenEditor();
  AddLakeside();
  TypeName("lakeside");
  SetText("txtTransVelocities(3)", "5e-5");
  Confirmation seen;
  QueueConfirmation(seen, true);
  editor_->cmdDBDel->click();

  EXPECT_EQ(seen.Title, "Database Deletion");
  EXPECT_EQ(seen.Operation, "The following environment will be deleted from the Environment Database.");
  EXPECT_EQ(seen.OkCaption, "D&elete");
  EXPECT_EQ(seen.Name, "Lakeside");  // as stored
  EXPECT_EQ(seen.Values[28], "5.00E-05");
  EXPECT_EQ(TableNames(), QStringList({"Default 1", "Default 2", "Default 3", "Vrelle Environment",
                                       "KVZ - standard environment", "Tarnmoor Lake Region"}));
  EXPECT_EQ(Name(), "Default 1");
  EXPECT_EQ(BoxTexts(), Stored("Default 1").mid(1));
  EXPECT_EQ(editor_->cboEnvName->findText("Lakeside"), -1);
  EXPECT_FALSE(editor_->cmdSave->isEnabled());
}

TEST_F(DatabaseTest, DeleteFromTheSimulationRestoresTheStoredValues) {
  OpenEditor();
  AddLakeside();
  SetText("txtArea(2)", "12abc");
  SetText("txtDepth(1)", "");
  SetText("txtDepth(3)", "-5");
  SetText("txtDepth(4)", "-250");
  SetText("txtVolFract(2)", "0.01");
  SetText("txtResTimeH(1)", "250000");
  SetText("txtTransVelocities(1)", "0.005");
  SetText("txtScavenging", "many");
  const auto before = Table();
  Confirmation seen;
  QueueConfirmation(seen, true);
  editor_->cmdDBDel->click();

  EXPECT_EQ(seen.Title, "Simulation Deletion");
  EXPECT_EQ(seen.Operation, "The following environment will be deleted from the current simulation. In the case of a "
                            "chemical whose values you have changed, the original values are retained in the database.");
  EXPECT_EQ(seen.Values[1], "12.0");
  EXPECT_EQ(seen.Values[2], "0");
  EXPECT_EQ(seen.Values[4], "-5.00");
  EXPECT_EQ(seen.Values[5], "-250");
  EXPECT_EQ(seen.Values[7], "0.0100");
  EXPECT_EQ(seen.Values[22], "2.50E+05");
  EXPECT_EQ(seen.Values[26], "5.00E-03");
  EXPECT_EQ(seen.Values[38], "0");
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, "Changes Reversed");
  EXPECT_EQ(messages_.Last().Text, "The original values for this environment will now be displayed.");
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(BoxTexts(), Stored("Lakeside").mid(1));

  // A name that no record has: the first record.
  TypeName("Nowhere");
  QueueConfirmation(seen, true);
  editor_->cmdDBDel->click();
  EXPECT_EQ(Name(), "Default 1");
  EXPECT_EQ(BoxTexts(), Stored("Default 1").mid(1));
  EXPECT_EQ(Table(), before);
}

TEST_F(DatabaseTest, ShippedEnvironmentsAreNeverChangedOrDeleted) {
  OpenEditor();
  const auto before = Table();
  Pick("Default 1");
  TypeName("default 1");
  ASSERT_TRUE(editor_->cmdDBDel->isEnabled());
  Confirmation seen;
  QueueConfirmation(seen, true);
  editor_->cmdDBDel->click();
  EXPECT_EQ(seen.Title, "Database Deletion");
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.contains("cannot be deleted"));
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(Name(), "default 1");
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
  EXPECT_EQ(app_.State.Sim.DBAction, "");

  SetText("txtLipid", "0.07");
  QueueConflict([](EnvironmentSaveConflictDialog& conflict) {
    conflict.optSave[0]->setChecked(true);
    conflict.cmdOK->click();
  });
  QueueConfirmation(seen, true);
  editor_->cmdSave->click();
  EXPECT_EQ(seen.Title, "Database Change");
  ASSERT_EQ(messages_.Count(), 2);
  EXPECT_TRUE(messages_.Last().Text.contains("cannot be changed"));
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(Text("txtLipid"), "0.07");

  // Storing the edited values under a new name stays allowed.
  QueueConflict([](EnvironmentSaveConflictDialog& conflict) {
    conflict.optSave[1]->setChecked(true);
    conflict.txtNewNm->setText("My Default");
    conflict.cmdOK->click();
  });
  QueueConfirmation(seen, true);
  editor_->cmdSave->click();
  EXPECT_EQ(TableNames().last(), "My Default");
  EXPECT_EQ(Table().front(), before.front());
}

TEST_F(DatabaseTest, FractionsThatNoLongerAddUpWhenStoredAreRefused) {
  OpenEditor();
  TypeName("Rounded Soil");
  SetText("txtVolFract(4)", "0.0625");
  SetText("txtVolFract(5)", "0.4375");
  SetText("txtVolFract(6)", "0.5");
  const auto before = Table();
  Confirmation seen;
  QueueConfirmation(seen, true);
  editor_->cmdSave->click();
  EXPECT_EQ(seen.Values[9], "0.0625");
  EXPECT_EQ(seen.Values[10], "0.438");
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleBounds);
  EXPECT_EQ(messages_.Last().Text, messages::MsgVolFract);
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(Name(), "Rounded Soil");
  EXPECT_EQ(Text("txtVolFract(5)"), "0.4375");
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
}

TEST_F(DatabaseTest, FailedWritesAreReportedAndKeepTheEditor) {
  OpenEditor();
  AddLakeside();
  Exec("CREATE TRIGGER no_writes_insert BEFORE INSERT ON Environment BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
  Exec("CREATE TRIGGER no_writes_delete BEFORE DELETE ON Environment BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
  const auto before = Table();

  TypeName("Hilltop");
  SetText("txtLipid", "0.08");
  Confirmation seen;
  QueueConfirmation(seen, true);
  editor_->cmdSave->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, "Environment Database Addition");
  EXPECT_TRUE(messages_.Last().Text.contains("could not be added"));
  EXPECT_TRUE(messages_.Last().Text.contains("disk says no"));
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(Name(), "Hilltop");
  EXPECT_EQ(Text("txtLipid"), "0.08");
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
  EXPECT_EQ(app_.State.Sim.DBAction, "");

  Pick("Lakeside");
  QueueConfirmation(seen, true);
  editor_->cmdDBDel->click();
  ASSERT_EQ(messages_.Count(), 2);
  EXPECT_TRUE(messages_.Last().Text.contains("could not be deleted"));
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(Name(), "Lakeside");
}

class ConfirmationTest : public DatabaseTest {
 protected:
  std::unique_ptr<EnvironmentConfirmDialog> Open(const char* action) {
    app_.State.Sim.DBAction = action;
    editor_->lblTitle->SetGrey();
    return std::make_unique<EnvironmentConfirmDialog>(app_, *editor_, std::nullopt);
  }
};

TEST_F(ConfirmationTest, FixedTextsAndFormattedValues) {
  OpenEditor();
  SetText("txtArea(1)", "1E+11");
  SetText("txtDepth(1)", "0");
  SetText("txtOrgCarb(3)", "0.01");
  SetText("txtResTimeH(2)", "250000");
  auto confirm = Open("ADD");
  EXPECT_EQ(confirm->SSTab1->currentIndex(), 0);
  const QStringList tabs = {"Volumes", "Densities", "Org. Carb. && Advection", "Transport Velocities"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(confirm->SSTab1->tabText(i), tabs[i]);
  EXPECT_EQ(confirm->lblAreaHeading->text(), QString::fromUtf8("Area(m\u00B2)"));
  EXPECT_EQ(confirm->fmAreaDepth->title(), QString::fromUtf8("Volumes (m\u00B3)"));
  EXPECT_EQ(confirm->lblNote->text(),
            "Note that 'pure air' is assumed to have a density of 1.305, and 'pure' water has a densisty of 1000");
  for (int descr : {46, 48, 50, 51, 52, 54})
    EXPECT_EQ(confirm->findChild<QLabel*>(QStringLiteral("lblDescr(%1)").arg(descr))->text(), "-") << descr;
  EXPECT_EQ(confirm->lblArea[1]->text(), "1.00E+11");
  EXPECT_EQ(confirm->lblDepth[1]->text(), "0");
  EXPECT_EQ(confirm->lblOrgCarb[3]->text(), "0.0100");
  EXPECT_EQ(confirm->lblResTime[2]->text(), "2.50E+05");
  EXPECT_EQ(confirm->lblScavenging->text(), "2.00E+05");
}

TEST_F(ConfirmationTest, CancelAndEscapeWriteNothing) {
  OpenEditor();
  const auto before = Table();
  for (bool escape : {false, true}) {
    auto confirm = Open("DELETE_SIM");
    confirm->show();
    if (escape)
      QTest::keyClick(confirm.get(), Qt::Key_Escape);
    else
      confirm->cmdDB_Canc->click();
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_EQ(app_.State.Sim.DBAction, "");
    EXPECT_FALSE(editor_->lblTitle->IsGrey());
  }
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(messages_.Count(), 0);
}

TEST_F(ConfirmationTest, UnknownRequestWritesAndReloadsNothing) {
  OpenEditor();
  TypeName("Typed");
  app_.State.Sim.NewRecordName = "left over";
  auto confirm = Open("SAVE");
  confirm->cmdDB_OK->click();
  EXPECT_EQ(Name(), "Typed");
  EXPECT_EQ(app_.State.Sim.DBAction, "");
  EXPECT_EQ(app_.State.Sim.NewRecordName, "");
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
  EXPECT_EQ(Table().size(), 6u);
}

TEST_F(ConfirmationTest, HelpGreysOnlyItsOwnBand) {
  OpenEditor();
  auto confirm = Open("ADD");
  bool ownGrey = false, editorGrey = false;
  dialogs_.Queue([&](QDialog& viewer) {
    ownGrey = confirm->lblTitle->IsGrey();
    editorGrey = editor_->lblTitle->IsGrey();
    dynamic_cast<HelpViewerDialog&>(viewer).CloseViewer();
  });
  confirm->cmdDB_Help->click();
  EXPECT_TRUE(ownGrey);
  EXPECT_TRUE(editorGrey);
  EXPECT_FALSE(confirm->lblTitle->IsGrey());
  EXPECT_TRUE(editor_->lblTitle->IsGrey());
}

}  // namespace
}  // namespace kestrin::testing
