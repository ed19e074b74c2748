// Save and Delete of the chemical editor through the save-conflict and the
// confirmation dialogs, on a temporary copy of the shipped database: what each
// request writes to the table, what the editor shows afterwards, and that a
// refused or failed write loses nothing.

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/ChemicalSaveConflictDialog.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "common/Messages.h"
#include "common/HelpViewer.h"

namespace kestrin::chemtest {
namespace {

const QString kAllRows = QStringLiteral("SELECT * FROM Chemicals ORDER BY rowid");

class DatabaseTest : public ChemicalTest {
 public:
  void SetUp() override { OpenEditor(); }

  // The confirmation dialog's OK (or Cancel), checking what it shows first.
  void ConfirmWith(const QString& title, std::function<void(ChemicalConfirmDialog&)> check = {}, bool ok = true) {
    modals.QueueAs<ChemicalConfirmDialog>([this, title, check, ok](ChemicalConfirmDialog& dialog) {
      EXPECT_EQ(dialog.lblTitle->text(), title);
      EXPECT_TRUE(editor->lblTitle->IsGrey());
      if (check) check(dialog);
      (ok ? dialog.cmdDB_OK : dialog.cmdDB_Canc)->click();
      EXPECT_FALSE(dialog.isVisible());
    });
  }

  QStringList Row(const QString& name) {
    return db.Rows(QStringLiteral("SELECT * FROM Chemicals WHERE ChemName = ?"), {name});
  }

  void ExpectRequestCleared() {
    EXPECT_EQ(app.State.Sim.DBAction, "");
    EXPECT_EQ(app.State.Sim.NewRecordName, "");
    EXPECT_FALSE(editor->lblTitle->IsGrey());
  }
};

TEST_F(DatabaseTest, SaveOfANewNameAddsTheEditorsValuesAsNumbersAndReloads) {
  TypeName(QStringLiteral("Benzene B"));
  editor->Text1->setText(QStringLiteral("1.50"));
  editor->txtHL[2]->setText(QStringLiteral("2.50"));
  editor->txtHL[3]->setText(QStringLiteral("2E+11"));
  QTest::mouseClick(editor->chkHL[1], Qt::LeftButton);
  const QStringList before = db.Rows(kAllRows);

  ConfirmWith(QStringLiteral("Chemical Database Addition"), [](ChemicalConfirmDialog& d) {
    EXPECT_EQ(d.cmdDB_OK->text(), QStringLiteral("&Add"));
    EXPECT_EQ(d.lblDbOp->text(), QStringLiteral("The following addition will be made to the Chemical Database."));
    EXPECT_EQ(d.lblInfo->text(),
              QStringLiteral("Please check your entries, then select \"Add\" to proceed, or \"Cancel\"."));
    EXPECT_EQ(d.lblChemName->text(), QStringLiteral("Benzene B"));
    EXPECT_EQ(d.lblMolarMass->text(), QStringLiteral("1.50"));
    EXPECT_EQ(d.lblChemTemperature[0]->text(), QStringLiteral("Data Temperature (\u00B0C)"));
    EXPECT_EQ(d.Label11->text(), QStringLiteral("Water Solubility (g/m\u00B3)"));
    EXPECT_EQ(d.type1Values[0]->text(), QStringLiteral("1780"));
    EXPECT_EQ(d.lblHL[1]->text(), QStringLiteral("1.00E+11"));
    EXPECT_EQ(d.lblHL[2]->text(), QStringLiteral("2.50"));
    EXPECT_TRUE(d.FrameT1->isVisible());
    EXPECT_FALSE(d.FrameT2->isVisible());
  });
  editor->cmdSave->click();

  const QStringList after = db.Rows(kAllRows);
  ASSERT_EQ(after.size(), 11);
  EXPECT_EQ(after.mid(0, 10), before);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, Type, MW = 1.5, HLAir_h = 1e11, HLWater_h = 2.5, "
                                   "HLFish_h = 1e11, Kaw IS NULL, Kwat_air IS NULL FROM Chemicals WHERE rowid = 11")),
            QStringList{"Benzene B|1|1|1|1|1|1|1"});

  // The editor now shows the stored record in the plain text of its values.
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("Benzene B"));
  EXPECT_TRUE(ListedNames().contains(QStringLiteral("Benzene B")));
  EXPECT_EQ(editor->Text1->text(), QStringLiteral("1.5"));
  EXPECT_EQ(editor->txtHL[1]->text(), QStringLiteral("100000000000"));
  EXPECT_EQ(editor->chkHL[1]->Value(), 1);
  EXPECT_EQ(editor->txtHL[2]->text(), QStringLiteral("2.5"));
  EXPECT_EQ(editor->chkHL[2]->Value(), 0);
  EXPECT_EQ(editor->txtHL[3]->text(), QStringLiteral("200000000000"));
  EXPECT_EQ(editor->chkHL[3]->Value(), 0);  // only exactly 1E+11 ticks after a reload
  ExpectRequestCleared();
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_EQ(modals.LeftOpen(), 0);

  // Saved again unchanged, it is refused as stored.
  editor->cmdSave->click();
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
}

TEST_F(DatabaseTest, EveryShippedChemicalSavedUnchangedIsRefusedAndNothingIsWritten) {
  const QStringList before = db.Rows(kAllRows);
  for (const QString& name : ListedNames()) {
    Pick(name);
    editor->cmdSave->click();
    ASSERT_EQ(messages.Count(), 1) << name.toStdString();
    EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
    EXPECT_EQ(messages.Last().Text, messages::MsgChemExists);
    EXPECT_EQ(messages.Last().Style, 48);
    messages.Clear();
  }
  // Letter case is ignored by the search.
  Pick(QStringLiteral("Cadmium"));
  TypeName(QStringLiteral("CADMIUM"));
  editor->cmdSave->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
  EXPECT_TRUE(modals.Shown().empty());
  EXPECT_EQ(app.State.Sim.DBAction, "");
  EXPECT_EQ(db.Rows(kAllRows), before);
}

TEST_F(DatabaseTest, ChangeOfAStoredChemicalStoresTheValuesAndTheTypedLetterCase) {
  TypeName(QStringLiteral("BENZENE"));
  editor->txtHL[1]->setText(QStringLiteral("171"));
  modals.QueueAs<ChemicalSaveConflictDialog>([](ChemicalSaveConflictDialog& d) {
    EXPECT_EQ(d.lblOptSave->text(), QStringLiteral("BENZENE in the database."));
    EXPECT_FALSE(d.optSave[0]->isChecked() || d.optSave[1]->isChecked());
    EXPECT_EQ(d.focusWidget(), d.cmdOK);
    d.optSave[0]->setChecked(true);
    d.cmdOK->click();
    EXPECT_FALSE(d.isVisible());
  });
  ConfirmWith(QStringLiteral("Chemical Database Change"), [](ChemicalConfirmDialog& d) {
    EXPECT_EQ(d.cmdDB_OK->text(), QStringLiteral("Chan&ge"));
    EXPECT_EQ(d.lblChemName->text(), QStringLiteral("BENZENE"));
    EXPECT_EQ(d.lblHL[1]->text(), QStringLiteral("171"));
  });
  editor->cmdSave->click();

  EXPECT_EQ(modals.Shown(), (std::vector<QString>{"kestrin::ChemicalSaveConflictDialog", "kestrin::ChemicalConfirmDialog"}));
  EXPECT_EQ(db.ChemicalNames().first(), QStringLiteral("BENZENE"));
  EXPECT_EQ(db.ChemicalNames().size(), 10);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT HLAir_h, MW FROM Chemicals WHERE rowid = 1")), QStringList{"171|78.11"});
  EXPECT_TRUE(ListedNames().contains(QStringLiteral("BENZENE")));
  EXPECT_FALSE(ListedNames().contains(QStringLiteral("Benzene")));
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("BENZENE"));
  EXPECT_EQ(editor->txtHL[1]->text(), QStringLiteral("171"));
  ExpectRequestCleared();
}

TEST_F(DatabaseTest, ANewNameIsRefusedWhenEmptyOrStoredAndAddedOtherwise) {
  Pick(QStringLiteral("Toluene"));
  editor->txtHL[1]->setText(QStringLiteral("56"));
  const QString newName = QStringLiteral("Toluene, o'dear");
  modals.QueueAs<ChemicalSaveConflictDialog>([this, newName](ChemicalSaveConflictDialog& d) {
    d.optSave[1]->setChecked(true);
    d.cmdOK->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages.Last().Title, QStringLiteral("New Name Missing"));
    EXPECT_EQ(d.txtNewNm->palette().color(QPalette::Base), VbColor(kErrorBackColor));
    EXPECT_EQ(d.focusWidget(), d.txtNewNm);

    d.txtNewNm->setText(QStringLiteral("bENZENE"));
    d.cmdOK->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages.Last().Title, QStringLiteral("Name Already Stored"));
    EXPECT_EQ(app.State.Sim.NameFound, True);
    EXPECT_EQ(app.State.Sim.DBAction, "SAVE");
    EXPECT_EQ(d.txtNewNm->palette().color(QPalette::Base), VbColor(kErrorBackColor));

    d.txtNewNm->setText(newName);
    d.cmdOK->click();
    EXPECT_FALSE(d.isVisible());
  });
  ConfirmWith(QStringLiteral("Chemical Database Addition"), [newName](ChemicalConfirmDialog& d) {
    EXPECT_EQ(d.lblChemName->text(), newName);
    EXPECT_EQ(d.lblHL[1]->text(), QStringLiteral("56"));
  });
  editor->cmdSave->click();

  EXPECT_EQ(messages.Count(), 2);
  EXPECT_EQ(Row(QStringLiteral("Toluene")).size(), 1);
  EXPECT_TRUE(Row(QStringLiteral("Toluene")).first().contains(QStringLiteral("|55|550|")));
  ASSERT_EQ(Row(newName).size(), 1);
  EXPECT_TRUE(Row(newName).first().startsWith(newName + QStringLiteral("|1|92.14|25|515|3800|2.69|-95|")));
  EXPECT_TRUE(ListedNames().contains(QStringLiteral("Toluene")));
  EXPECT_TRUE(ListedNames().contains(newName));
  EXPECT_EQ(editor->cbochemname->currentText(), newName);
  ExpectRequestCleared();
}

TEST_F(DatabaseTest, CancelOrNoChoiceInTheConflictDialogAsksNothingMore) {
  editor->txtHL[1]->setText(QStringLiteral("171"));
  const QStringList before = db.Rows(kAllRows);
  modals.QueueAs<ChemicalSaveConflictDialog>([](ChemicalSaveConflictDialog& d) { d.cmdOK->click(); });
  editor->cmdSave->click();
  EXPECT_FALSE(editor->lblTitle->IsGrey());
  modals.QueueAs<ChemicalSaveConflictDialog>([](ChemicalSaveConflictDialog& d) {
    QTest::keyClick(&d, Qt::Key_Escape);  // no cancel button: Esc does nothing
    EXPECT_TRUE(d.isVisible());
    d.cmdCancel->click();
  });
  editor->cmdSave->click();
  EXPECT_FALSE(editor->lblTitle->IsGrey());
  EXPECT_EQ(modals.Shown().size(), 2u);
  EXPECT_EQ(modals.LeftOpen(), 0);
  EXPECT_EQ(db.Rows(kAllRows), before);
  EXPECT_EQ(editor->txtHL[1]->text(), QStringLiteral("171"));
}

TEST_F(DatabaseTest, HelpOfTheConflictDialogGreysOnlyItsOwnBandWhileTheViewerShows) {
  editor->txtHL[1]->setText(QStringLiteral("171"));
  modals.QueueAs<ChemicalSaveConflictDialog>([this](ChemicalSaveConflictDialog& d) {
    modals.QueueAs<HelpViewerDialog>([&d, this](HelpViewerDialog& viewer) {
      EXPECT_EQ(viewer.Topic(), QStringLiteral("DBMESSCHEM"));
      EXPECT_TRUE(d.lblTitle->IsGrey());
      EXPECT_TRUE(editor->lblTitle->IsGrey());
      viewer.CloseViewer();
    });
    d.cmdHelp->click();
    EXPECT_FALSE(d.lblTitle->IsGrey());
    EXPECT_TRUE(editor->lblTitle->IsGrey());
    EXPECT_EQ(d.focusWidget(), d.cmdOK);
    d.cmdCancel->click();
  });
  editor->cmdSave->click();
  EXPECT_EQ(modals.Shown(), (std::vector<QString>{"kestrin::ChemicalSaveConflictDialog", "kestrin::LargeHelpViewer"}));
  EXPECT_EQ(modals.LeftOpen(), 0);
}

TEST_F(DatabaseTest, DeleteOfAnUnchangedStoredChemicalPreviewsTheStoredRecordAndRemovesIt) {
  Pick(QStringLiteral("Pyrene"));
  ConfirmWith(QStringLiteral("Chemical Database Deletion"), [](ChemicalConfirmDialog& d) {
    EXPECT_EQ(d.cmdDB_OK->text(), QStringLiteral("D&elete"));
    EXPECT_EQ(d.lblDbOp->text(), QStringLiteral("The following chemical will be deleted from the Chemical Database."));
    EXPECT_EQ(d.lblMolarMass->text(), QStringLiteral("202.25"));
    EXPECT_EQ(d.type1Values[1]->text(), QStringLiteral("0.0006"));
    EXPECT_EQ(d.lblHL[6]->text(), QStringLiteral("100000000000"));  // the stored value's text, not the editor's
  });
  editor->cmdDBDel->click();

  EXPECT_FALSE(db.ChemicalNames().contains(QStringLiteral("Pyrene")));
  EXPECT_EQ(db.ChemicalNames().size(), 9);
  EXPECT_FALSE(ListedNames().contains(QStringLiteral("Pyrene")));
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(editor->Text1->text(), QStringLiteral("78.11"));
  ExpectRequestCleared();
}

TEST_F(DatabaseTest, DeleteOfAnEditedChemicalOnlyDismissesItAndShowsTheStoredRecord) {
  Pick(QStringLiteral("Pyrene"));
  TypeName(QStringLiteral("pyrene"));
  editor->Text1->setText(QStringLiteral("1"));
  editor->txtChemT1Data[0]->clear();  // Delete runs no checks
  const QStringList before = db.Rows(kAllRows);
  ConfirmWith(QStringLiteral("Simulation Deletion"), [](ChemicalConfirmDialog& d) {
    EXPECT_EQ(d.lblMolarMass->text(), QStringLiteral("1"));
    EXPECT_EQ(d.type1Values[0]->text(), QString());
  });
  editor->cmdDBDel->click();

  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Changes Reversed"));
  EXPECT_EQ(messages.Last().Text, QStringLiteral("The original values for this chemical will now be displayed."));
  EXPECT_EQ(db.Rows(kAllRows), before);
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("Pyrene"));
  EXPECT_EQ(editor->Text1->text(), QStringLiteral("202.25"));
  EXPECT_EQ(editor->txtChemT1Data[0]->text(), QStringLiteral("0.132"));
  EXPECT_EQ(ListedNames().size(), 10);
  ExpectRequestCleared();

  // A name the table does not hold leaves the first record on show.
  TypeName(QStringLiteral("Unknown"));
  ConfirmWith(QStringLiteral("Simulation Deletion"));
  editor->cmdDBDel->click();
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("Benzene"));
  EXPECT_EQ(db.Rows(kAllRows), before);
}

TEST_F(DatabaseTest, CancelOfTheConfirmationWritesNothingAndKeepsTheEditor) {
  TypeName(QStringLiteral("New one"));
  const QStringList before = db.Rows(kAllRows);
  ConfirmWith(QStringLiteral("Chemical Database Addition"), {}, false);
  editor->cmdSave->click();
  EXPECT_EQ(db.Rows(kAllRows), before);
  EXPECT_EQ(editor->cbochemname->currentText(), QStringLiteral("New one"));
  EXPECT_EQ(ListedNames().size(), 10);
  ExpectRequestCleared();
}

// A table that refuses one kind of write.
struct RefusedWrite {
  const char* Event;
  const char* Operation;  // as the message names it
  std::function<void(DatabaseTest&)> Edit;
  std::function<void(DatabaseTest&)> Request;
};

void PrintTo(const RefusedWrite& write, std::ostream* os) { *os << write.Event; }

class FailedWriteTest : public DatabaseTest, public ::testing::WithParamInterface<RefusedWrite> {};

TEST_P(FailedWriteTest, IsReportedNamingTheOperationAndTheEditorKeepsItsTexts) {
  const RefusedWrite& write = GetParam();
  db.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON Chemicals BEGIN SELECT RAISE(ABORT, 'refused "
                         "by the table'); END")
              .arg(QLatin1String(write.Event)));
  const QStringList before = db.Rows(kAllRows);
  write.Edit(*this);
  const QString nameShown = editor->cbochemname->currentText();
  const QString molarMass = editor->Text1->text();
  write.Request(*this);

  ASSERT_GE(messages.Count(), 1);
  EXPECT_TRUE(messages.Last().Text.contains(QStringLiteral("could not be %1 the Chemical Database")
                                                .arg(QLatin1String(write.Operation))))
      << messages.Last().Text.toStdString();
  EXPECT_TRUE(messages.Last().Text.contains(QStringLiteral("refused by the table")));
  EXPECT_EQ(messages.Last().Style, 48);
  EXPECT_EQ(db.Rows(kAllRows), before);
  EXPECT_EQ(editor->cbochemname->currentText(), nameShown);
  EXPECT_EQ(editor->Text1->text(), molarMass);
  EXPECT_EQ(ListedNames().size(), 10);
  ExpectRequestCleared();
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FailedWriteTest,
    ::testing::Values(
        RefusedWrite{"INSERT", "added to",
                     [](DatabaseTest& t) {
                       t.TypeName(QStringLiteral("New one"));
                       t.editor->Text1->setText(QStringLiteral("12.50"));
                     },
                     [](DatabaseTest& t) {
                       t.ConfirmWith(QStringLiteral("Chemical Database Addition"));
                       t.editor->cmdSave->click();
                     }},
        RefusedWrite{"UPDATE", "changed in",
                     [](DatabaseTest& t) {
                       t.TypeName(QStringLiteral("BENZENE"));
                       t.editor->Text1->setText(QStringLiteral("80.0"));
                     },
                     [](DatabaseTest& t) {
                       t.modals.QueueAs<ChemicalSaveConflictDialog>([](ChemicalSaveConflictDialog& d) {
                         d.optSave[0]->setChecked(true);
                         d.cmdOK->click();
                       });
                       t.ConfirmWith(QStringLiteral("Chemical Database Change"));
                       t.editor->cmdSave->click();
                     }},
        RefusedWrite{"DELETE", "deleted from",
                     [](DatabaseTest& t) { t.Pick(QStringLiteral("Pyrene")); },
                     [](DatabaseTest& t) {
                       t.ConfirmWith(QStringLiteral("Chemical Database Deletion"));
                       t.editor->cmdDBDel->click();
                     }}),
    [](const auto& info) { return std::string(info.param.Event); });

TEST_F(DatabaseTest, ANameWithAnApostropheAndACommaGoesThroughEveryRequest) {
  const QString name = QStringLiteral("p,p'-DDT");
  Pick(name);
  editor->cmdSave->click();
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);

  editor->txtHL[2]->setText(QStringLiteral("5600"));
  modals.QueueAs<ChemicalSaveConflictDialog>([](ChemicalSaveConflictDialog& d) {
    d.optSave[0]->setChecked(true);
    d.cmdOK->click();
  });
  ConfirmWith(QStringLiteral("Chemical Database Change"));
  editor->cmdSave->click();
  ASSERT_EQ(Row(name).size(), 1);
  EXPECT_TRUE(Row(name).first().contains(QStringLiteral("|170|5600|")));

  const QString renamed = QStringLiteral("p,p'-DDT, o'Neill's");
  editor->txtHL[2]->setText(QStringLiteral("5700"));
  modals.QueueAs<ChemicalSaveConflictDialog>([renamed](ChemicalSaveConflictDialog& d) {
    d.optSave[1]->setChecked(true);
    d.txtNewNm->setText(renamed);
    d.cmdOK->click();
  });
  ConfirmWith(QStringLiteral("Chemical Database Addition"));
  editor->cmdSave->click();
  ASSERT_EQ(Row(renamed).size(), 1);
  EXPECT_EQ(editor->cbochemname->currentText(), renamed);

  ConfirmWith(QStringLiteral("Chemical Database Deletion"));
  editor->cmdDBDel->click();
  EXPECT_TRUE(Row(renamed).isEmpty());
  EXPECT_EQ(Row(name).size(), 1);
  EXPECT_EQ(db.ChemicalNames().size(), 10);
}

// A long name is cut with "…" inside its own place; its prompt is drawn as
// with a short name, and the whole name is what the table receives.
TEST_F(DatabaseTest, ALongNameNeverRunsOverItsPromptAndIsStoredWhole) {
  auto nameFrame = [this](const QString& name) {
    TypeName(name);
    QImage picture;
    QRect prompt;
    QRect label;
    modals.QueueAs<ChemicalConfirmDialog>([&](ChemicalConfirmDialog& d) {
      EXPECT_EQ(d.lblChemName->text(), name);
      picture = d.fmEnvName->grab().toImage();
      prompt = d.lblNamePrompt->geometry();
      label = d.lblChemName->geometry();
      d.cmdDB_OK->click();
    });
    editor->cmdSave->click();
    EXPECT_FALSE(label.intersects(prompt));
    return picture.copy(QRect(0, 0, label.left(), picture.height()));
  };
  const QString longName = QStringLiteral("2,3,7,8-Tetrachlorodibenzo-p-dioxin, technical grade, batch of 14 March");
  const QImage withShortName = nameFrame(QStringLiteral("Dioxin"));
  const QImage withLongName = nameFrame(longName);
  EXPECT_EQ(withLongName, withShortName);
  EXPECT_EQ(Row(longName).size(), 1);
  EXPECT_EQ(editor->cbochemname->currentText(), longName);
}

TEST_F(DatabaseTest, HelpOfTheConfirmationGreysItsBandAndFillsItAfresh) {
  Pick(QStringLiteral("Lead"));
  modals.QueueAs<ChemicalConfirmDialog>([this](ChemicalConfirmDialog& d) {
    modals.QueueAs<HelpViewerDialog>([&d, this](HelpViewerDialog& viewer) {
      EXPECT_TRUE(d.lblTitle->IsGrey());
      EXPECT_EQ(viewer.Topic(), QStringLiteral("DBCONFIRMCHEM"));
      db.Exec(QStringLiteral("UPDATE Chemicals SET MW = 207 WHERE ChemName = 'Lead'"));
      viewer.CloseViewer();
    });
    d.cmdDB_Help->click();
    EXPECT_FALSE(d.lblTitle->IsGrey());
    EXPECT_EQ(d.lblMolarMass->text(), QStringLiteral("207"));
    EXPECT_TRUE(d.FrameT2->isVisible());
    EXPECT_EQ(d.type2Values[0]->text(), QStringLiteral("0"));
    d.cmdDB_Canc->click();
  });
  editor->cmdDBDel->click();
  EXPECT_EQ(modals.Shown().back(), QStringLiteral("kestrin::SmallHelpViewer"));
  EXPECT_EQ(db.ChemicalNames().size(), 10);
}

}  // namespace
}  // namespace kestrin::chemtest
