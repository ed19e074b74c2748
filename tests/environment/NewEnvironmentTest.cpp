// The New Environment dialog: its own check order, the copy of its texts
// into the editor, and a simulation run from a typed environment.

#include <QGroupBox>

#include "EnvironmentFixture.h"
#include "environment/NewEnvironmentDialog.h"
#include "model/HandOver.h"
#include "platform/TitleBand.h"
#include "common/Messages.h"
#include "common/HelpViewer.h"

namespace kestrin::testing {
namespace {

// A whole environment as typed, in table order.
const char* const kTyped[39] = {"1e6",  "2e5",  "500",   "3",    "0.2",   "0.03", "0",     "1e-5", "0",     "0.30",
                                "0.20", "0.50", "0.7",   "0.3",  "1500",  "2000", "1000",  "2400", "2400",  "0.02",
                                "0.04", "0.1",  "24",    "720",  "4e4",   "0.05", "3",     "0.03", "1e-4",  "10",
                                "0.02", "1e-5", "3",     "1e-4", "4e-7",  "1e-7", "4e-5",  "1e-8", "100000"};

class NewEnvironmentTest : public EnvironmentTest {
 protected:
  void SetUp() override {
    EnvironmentTest::SetUp();
    OpenEditor();
    dialog_ = std::make_unique<NewEnvironmentDialog>(app_, *editor_);
    editor_->lblTitle->SetGrey();
    dialog_->show();
    QApplication::setActiveWindow(dialog_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
  }
  EnvironmentTabs& NewTabs() const { return *dialog_->SSTab1; }
  void TypeAll() {
    dialog_->txtNewEnv->setText("Typed Valley");
    for (int n = 0; n < 39; ++n) NewTabs().ValueBoxes()[n]->setText(QString::fromLatin1(kTyped[n]));
  }
  std::unique_ptr<NewEnvironmentDialog> dialog_;
};

TEST_F(NewEnvironmentTest, OpensEmptyOnTheFirstTab) {
  for (QLineEdit* box : NewTabs().ValueBoxes()) EXPECT_EQ(box->text(), "");
  EXPECT_EQ(dialog_->txtNewEnv->text(), "");
  EXPECT_EQ(NewTabs().currentIndex(), kTabDimensions);
  EXPECT_EQ(QApplication::focusWidget(), dialog_->cmdEP_OK);
  EXPECT_EQ(dialog_->lblTitle->text(), "New Environmental Properties");
  EXPECT_EQ(NewTabs().lblAreaHeading->objectName(), "lblArea(0)");
  EXPECT_EQ(NewTabs().lblAreaHeading->text(), QString::fromUtf8("Area (m\u00B2)"));
  EXPECT_EQ(dialog_->findChild<QLabel*>("lblArea(2)")->text(), "= Air - Water");
  EXPECT_EQ(dialog_->findChild<QLabel*>("lblArea(1)")->text(), "= Water");
  EXPECT_EQ(NewTabs().fmVolFract->title(), "Volume Fractions ");
  EXPECT_EQ(NewTabs().fmOrgCarb->title(), "Organic Carbon (g/g)");
  EXPECT_EQ(NewTabs().fmLipid->title(), "Lipid (g/g)");
  for (QLabel* label : NewTabs().lblAirDens) EXPECT_EQ(label->text(), "-");
  for (QLabel* label : NewTabs().lblWaterDens) EXPECT_EQ(label->text(), "-");
  EXPECT_EQ(NewTabs().lblNote->text(),
            QString::fromUtf8("Note that 'air vapour' is assumed to have a density of 1.185 kg/m\u00B3 and "
                              "'pure' water has a density of 1000 kg/m\u00B3"));
}

TEST_F(NewEnvironmentTest, EmptyNameIsReportedAloneWithoutATab) {
  NewTabs().setCurrentIndex(kTabOrgCarb);
  dialog_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleIncomplete);
  EXPECT_EQ(NewTabs().currentIndex(), kTabOrgCarb);
  EXPECT_EQ(QApplication::focusWidget(), dialog_->txtNewEnv);
  for (QLineEdit* box : NewTabs().ValueBoxes()) EXPECT_FALSE(NewTabs().Entry(box).IsFault());
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(app_.State.Sim.ErrFlag, True);
}

TEST_F(NewEnvironmentTest, BlankNamePassesAndTheAreasComeNext) {
  TypeAll();
  dialog_->txtNewEnv->setText("   ");
  NewTabs().txtArea[2]->setText("2e6");  // larger than the air area
  NewTabs().setCurrentIndex(kTabTransVel);
  int tabAtMessage = -1;
  messages_.OnShow([&](const ShownMessage&) { tabAtMessage = NewTabs().currentIndex(); });
  dialog_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 1);  // the area check runs twice, reports once
  EXPECT_EQ(messages_.Last().Text, messages::MsgWaterArea);
  EXPECT_EQ(tabAtMessage, kTabTransVel);
  EXPECT_EQ(NewTabs().currentIndex(), kTabDimensions);
  EXPECT_EQ(QApplication::focusWidget(), NewTabs().txtArea[2]);
}

TEST_F(NewEnvironmentTest, AcceptsZeroDepthsThatTheEditorRefuses) {
  TypeAll();
  NewTabs().txtDepth[1]->setText("0");
  NewTabs().txtDepth[3]->setText("0");
  dialog_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleSaveToDB);
  EXPECT_EQ(editor_->SSTab1->txtDepth[1]->text(), "0");
}

TEST_F(NewEnvironmentTest, OkCopiesTheTextsAsTypedAndRunsASimulation) {
  SetText("txtVolFract(4)", "0.9");
  editor_->cmdEP_OK->click();  // leaves soil fractions highlighted in the editor
  messages_.Clear();
  TypeAll();
  dialog_->cmdEP_OK->click();

  EXPECT_FALSE(dialog_->isVisible());
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleSaveToDB);
  EXPECT_EQ(messages_.Last().Text, messages::MsgAddEnvPermanently);
  EXPECT_EQ(messages_.Last().Style, 64);
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
  EXPECT_EQ(Name(), "Typed Valley");
  QStringList typed;
  for (const char* text : kTyped) typed << QString::fromLatin1(text);
  EXPECT_EQ(BoxTexts(), typed);
  EXPECT_FALSE(Highlighted("txtVolFract(4)"));
  EXPECT_EQ(editor_->cboEnvName->findText("Typed Valley"), -1);
  EXPECT_EQ(Table().size(), 6u);

  // The typed environment runs through the editor's OK and Compute.
  ChemicalInput chemical;
  chemical.Name = "Typed chemical";
  chemical.ChemType = 1;
  chemical.MW = 128.17;
  chemical.PropertyTemp = 25;
  chemical.S = 31;
  chemical.VP = 10.4;
  chemical.LogKow = 3.37;
  chemical.MP = 80.2;
  for (int m = 1; m <= 7; ++m) chemical.HL[m] = 1000;
  AcceptChemical(app_.State, chemical);
  editor_->SetAirDensityLabels();
  editor_->cmdEP_OK->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(app_.State.Sim.CurrentEnvName, "Typed Valley");
  EXPECT_EQ(app_.State.EnvProp.Area[1], 1e6f);
  AcceptEmissions(app_.State, {0, 10, 10, 0, 0}, {0, 0, 0});
  Compute(app_.State);
  for (int c = 1; c <= 4; ++c) EXPECT_TRUE(std::isfinite(app_.State.FugConcAmount.Fug[c]));
  EXPECT_GT(app_.State.FugConcAmount.TotAmount_kg, 0);
}

TEST_F(NewEnvironmentTest, CancelAndEscapeLeaveTheEditorAsItWas) {
  const QStringList shown = BoxTexts();
  TypeAll();
  dialog_->cmdEP_Canc->click();
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(BoxTexts(), shown);
  EXPECT_EQ(Name(), "Default 1");
  EXPECT_FALSE(editor_->lblTitle->IsGrey());

  editor_->lblTitle->SetGrey();
  dialog_->show();
  QTest::keyClick(NewTabs().txtLipid, Qt::Key_Escape);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_FALSE(editor_->lblTitle->IsGrey());
}

TEST_F(NewEnvironmentTest, ArrowKeysFollowTheSameChain) {
  NewTabs().setCurrentIndex(kTabTransVel);
  dialog_->txtNewEnv->setFocus();
  QTest::keyClick(dialog_->txtNewEnv, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), NewTabs().txtArea[1]);
  EXPECT_EQ(NewTabs().currentIndex(), kTabDimensions);
  NewTabs().setCurrentIndex(kTabTransVel);
  NewTabs().txtScavenging->setFocus();
  QTest::keyClick(NewTabs().txtScavenging, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), dialog_->cmdEP_OK);
  dialog_->txtNewEnv->setFocus();
  QTest::keyClick(dialog_->txtNewEnv, Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), dialog_->cmdEP_OK);
}

TEST_F(NewEnvironmentTest, HelpGreysItsOwnBand) {
  bool ownGrey = false;
  dialogs_.Queue([&](QDialog& viewer) {
    ownGrey = dialog_->lblTitle->IsGrey();
    dynamic_cast<HelpViewerDialog&>(viewer).CloseViewer();
  });
  dialog_->cmdEP_Help->click();
  EXPECT_TRUE(ownGrey);
  EXPECT_FALSE(dialog_->lblTitle->IsGrey());
  EXPECT_TRUE(editor_->lblTitle->IsGrey());
  EXPECT_EQ(QApplication::focusWidget(), dialog_->cmdEP_OK);
}

TEST_F(EnvironmentTest, NoteGivesWaterItsDensityAlsoWithoutAShownRecord) {
  app_.State.Sim.DBName = (db_.Folder() + "/absent.db").toStdString();
  OpenEditor();
  ASSERT_EQ(app_.State.EnvProp.Density[2][2], 0.0f);
  NewEnvironmentDialog dialog(app_, *editor_);
  EXPECT_TRUE(dialog.SSTab1->lblNote->text().endsWith(QString::fromUtf8("'pure' water has a density of 1000 kg/m\u00B3")))
      << dialog.SSTab1->lblNote->text().toStdString();
}

TEST_F(EnvironmentTest, NewEnvironmentButtonOpensTheDialogOverTheEditor) {
  OpenEditor();
  bool bandGrey = false;
  dialogs_.QueueAs<NewEnvironmentDialog>([&](NewEnvironmentDialog& dialog) {
    bandGrey = editor_->lblTitle->IsGrey();
    dialog.txtNewEnv->setText("Default 3");
    for (int n = 0; n < 39; ++n) dialog.SSTab1->ValueBoxes()[n]->setText(QString::fromLatin1(kTyped[n]));
    dialog.cmdEP_OK->click();
  });
  editor_->cmdNewEnvP->click();
  EXPECT_TRUE(bandGrey);
  EXPECT_EQ(Name(), "Default 3");
  EXPECT_EQ(Text("txtArea(1)"), "1e6");
  // A shipped name typed there switches Save and Delete off in the editor.
  EXPECT_FALSE(editor_->cmdSave->isEnabled());
}

}  // namespace
}  // namespace kestrin::testing
