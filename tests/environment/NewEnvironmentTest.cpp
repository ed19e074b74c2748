// The New Environment dialog: its own check order, the copy of its texts
// into the editor, and a simulation run from a typed environment.

#include <QGroupBox>

#include <functional>

#include "EnvironmentFixture.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "environment/NewEnvironmentDialog.h"
#include "model/HandOver.h"
#include "platform/TitleBand.h"

namespace kestrin::testing {
namespace {

// A whole environment as typed, in table order.
const char* const kTyped[] = {"1e6",  "2e5",  "500", "3",    "0.2",  "0.03", "0",    "1e-5", "0",     "0.30",
                              "0.20", "0.50", "0.7", "0.3",  "1500", "2000", "1000", "2400", "2400",  "0.02",
                              "0.04", "0.1",  "24",  "720",  "4e4",  "0.05", "3",    "0.03", "1e-4",  "10",
                              "0.02", "1e-5", "3",   "1e-4", "4e-7", "1e-7", "4e-5", "1e-8", "100000"};
// The text typed into value box n; a field that joins the table after these
// gets a plain 1.
QString TypedText(int n) {
  // Box 0 gets "1e6" and box 25, the lipid, "0.05"; box 39 would be the first past the list. The
  // cast keeps the comparison between signed numbers.
  return n < static_cast<int>(std::size(kTyped)) ? QString::fromLatin1(kTyped[n]) : QStringLiteral("1");
}

// The editor is open before each test begins, as the dialog is reached through the editor's
// button. Text, Name, Band and BoxTexts read the editor, while the helpers below read the dialog,
// whose boxes have the same object names.
class NewEnvironmentTest : public EnvironmentTest {
 protected:
  void SetUp() override {
    EnvironmentTest::SetUp();
    OpenEditor();
  }
  // Opens the dialog with the editor's New Environment button and runs body
  // while it is up; the editor takes what the dialog hands on once it has
  // closed.
  void WithDialog(const std::function<void()>& body) {
    dialogs_.QueueAs<NewEnvironmentDialog>([&](NewEnvironmentDialog& dialog) {
      // The helpers below dereference dialog_, so they may be used only inside body; outside it
      // the pointer is null.
      dialog_ = &dialog;
      QApplication::setActiveWindow(&dialog);
      // Qt reports a focus widget only for the active window, so the focus checks in the bodies
      // would fail without this wait.
      EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
      body();
      // Reached also after a fatal assertion in body, which returns from that function alone. The
      // test then goes on with the lines after WithDialog.
      dialog_ = nullptr;
    });
    Button("newEnvironmentButton")->click();
  }
  EnvironmentTabs& NewTabs() const { return *Child<EnvironmentTabs>(*dialog_, "propertyTabs"); }
  QLineEdit* NameEdit() const { return Child<QLineEdit>(*dialog_, "environmentNameEdit"); }
  QPushButton* DialogButton(const QString& name) const { return Child<QPushButton>(*dialog_, name); }
  QLineEdit* NewBox(const QString& name) const { return Child<QLineEdit>(*dialog_, name); }
  // The texts form a valid whole: water 2e5 is below air 1e6, the soil fractions 0.30, 0.20 and
  // 0.50 add up to 1, and so do the sediment's 0.7 and 0.3. A test that needs a fault overwrites
  // single boxes afterwards.
  void TypeAll() {
    NameEdit()->setText("Typed Valley");
    for (int n = 0; n < kEnvironmentValueCount; ++n) NewTabs().ValueEdits()[n]->setText(TypedText(n));
  }
  NewEnvironmentDialog* dialog_ = nullptr;
};

TEST_F(NewEnvironmentTest, OpensEmptyOnTheFirstTab) {
  WithDialog([&] {
    for (QLineEdit* box : NewTabs().ValueEdits()) EXPECT_EQ(box->text(), "");
    EXPECT_EQ(NameEdit()->text(), "");
    EXPECT_EQ(NewTabs().currentIndex(), kTabDimensions);
    // The focus starts on OK, not on the name, although the name is the first thing OK checks.
    EXPECT_EQ(QApplication::focusWidget(), DialogButton("okButton"));
    EXPECT_EQ(Child<TitleBand>(*dialog_, "titleBand")->text(), "New Environmental Properties");
    EXPECT_EQ(Child<QLabel>(*dialog_, "areaHeadingLabel")->text(), QString::fromUtf8("Area (m\u00B2)"));
    EXPECT_EQ(Child<QLabel>(*dialog_, "soilAreaLabel")->text(), "= Air - Water");
    EXPECT_EQ(Child<QLabel>(*dialog_, "sedimentAreaLabel")->text(), "= Water");
    EXPECT_EQ(Child<QGroupBox>(*dialog_, "volumeFractionsGroup")->title(), "Volume Fractions ");
    EXPECT_EQ(Child<QGroupBox>(*dialog_, "organicCarbonGroup")->title(), "Organic Carbon (g/g)");
    EXPECT_EQ(Child<QGroupBox>(*dialog_, "lipidGroup")->title(), "Lipid (g/g)");
    for (const char* air : {"airDensityLabel", "soilAirDensityLabel"})
      EXPECT_EQ(Child<QLabel>(*dialog_, air)->text(), "-") << air;
    for (const char* water : {"waterDensityLabel", "sedimentWaterDensityLabel", "soilWaterDensityLabel"})
      EXPECT_EQ(Child<QLabel>(*dialog_, water)->text(), "-") << water;
    EXPECT_EQ(Child<QLabel>(*dialog_, "noteLabel")->text(),
              QString::fromUtf8("Note that 'air vapour' is assumed to have a density of 1.185 kg/m\u00B3 and "
                                "'pure' water has a density of 1000 kg/m\u00B3"));
  });
}

TEST_F(NewEnvironmentTest, EmptyNameIsReportedAloneWithoutATab) {
  WithDialog([&] {
    // A tab other than the first, so that a switch made by the check would be seen.
    NewTabs().setCurrentIndex(kTabOrganicCarbon);
    DialogButton("okButton")->click();
    ASSERT_EQ(messages_.Count(), 1);
    EXPECT_EQ(messages_.Last().Title, messages::TitleIncomplete);
    EXPECT_EQ(NewTabs().currentIndex(), kTabOrganicCarbon);
    EXPECT_EQ(QApplication::focusWidget(), NameEdit());
    // All value boxes are empty too, yet none is marked: the check stops at the name before it
    // looks at them.
    for (QLineEdit* box : NewTabs().ValueEdits()) EXPECT_FALSE(NewTabs().Entry(box).IsFault());
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_TRUE(context_.CheckRecord.HasFault());
  });
}

TEST_F(NewEnvironmentTest, BlankNamePassesAndTheAreasComeNext) {
  WithDialog([&] {
    TypeAll();
    // Spaces count as a name here; only a text of no characters is refused.
    NameEdit()->setText("   ");
    NewBox("areaEdit2")->setText("2e6");  // larger than the air area
    NewTabs().setCurrentIndex(kTabTransportVelocities);
    int tabAtMessage = -1;
    // Notes the tab at the moment the message comes up. Together with the check after it, this
    // fixes the order: first the message, over the tab the user was on, then the switch to the
    // faulty box.
    messages_.OnShow([&](const ShownMessage&) { tabAtMessage = NewTabs().currentIndex(); });
    DialogButton("okButton")->click();
    ASSERT_EQ(messages_.Count(), 1);  // the area check runs twice, reports once
    EXPECT_EQ(messages_.Last().Text, messages::MsgWaterArea);
    EXPECT_EQ(tabAtMessage, kTabTransportVelocities);
    EXPECT_EQ(NewTabs().currentIndex(), kTabDimensions);
    EXPECT_EQ(QApplication::focusWidget(), NewBox("areaEdit2"));
    // The handler refers to tabAtMessage, a local of this body, so it is taken off before that
    // variable goes out of scope.
    messages_.OnShow({});
  });
}

TEST_F(NewEnvironmentTest, AcceptsZeroDepthsThatTheEditorRefuses) {
  WithDialog([&] {
    TypeAll();
    NewBox("depthEdit1")->setText("0");
    NewBox("depthEdit3")->setText("0");
    DialogButton("okButton")->click();
  });
  // The one message is the notice that follows an accepted dialog; a refused zero would have
  // brought a message of its own.
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleSaveToDB);
  EXPECT_EQ(Text("depthEdit1"), "0");
}

TEST_F(NewEnvironmentTest, OkCopiesTheTextsAsTypedAndRunsASimulation) {
  // Prepares a fault in the editor itself, to show further down that taking over the dialog's
  // texts also clears an old highlight.
  SetText("volumeFractionEdit4", "0.9");
  Button("okButton")->click();  // leaves soil fractions highlighted in the editor
  messages_.Clear();
  WithDialog([&] {
    TypeAll();
    DialogButton("okButton")->click();
    EXPECT_FALSE(dialog_->isVisible());
  });

  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleSaveToDB);
  EXPECT_EQ(messages_.Last().Text, messages::MsgAddEnvPermanently);
  EXPECT_EQ(messages_.Last().Style, 64);
  EXPECT_FALSE(Band()->IsGrey());
  EXPECT_EQ(Name(), "Typed Valley");
  QStringList typed;
  for (int n = 0; n < kEnvironmentValueCount; ++n) typed << TypedText(n);
  // The boxes are compared as texts, so "1e6" has to arrive as typed and not reformatted as a
  // number.
  EXPECT_EQ(BoxTexts(), typed);
  EXPECT_FALSE(Highlighted("volumeFractionEdit4"));
  // The environment is only in the editor's boxes so far: the list has no entry for it and the
  // table keeps its six records.
  EXPECT_EQ(NameCombo()->findText("Typed Valley"), -1);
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
  // The half-lives are counted from 1; element 0 is left alone, as with the other lists of the
  // model.
  for (int m = 1; m <= 7; ++m) chemical.HL[m] = 1000;
  // The chemical, the environment through the editor's OK, and the emissions are all handed over
  // before Compute, which works on the state they fill.
  model::AcceptChemical(context_.State, chemical);
  editor_->SetAirDensityLabels();
  Button("okButton")->click();
  // Still the one message from the dialog: the editor's OK accepted the typed values without a
  // complaint.
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(context_.State.Sim.CurrentEnvName, "Typed Valley");
  EXPECT_EQ(context_.State.EnvProp.Area[1], 1e6f);
  // Elements 1 and 2 get an emission of 10 each and element 0 is unused. With a total of zero
  // there would be no amount for the last check to find.
  model::AcceptEmissions(context_.State, {0, 10, 10, 0, 0}, {0, 0, 0});
  model::Compute(context_.State);
  // A division by zero somewhere in the run would show here as an infinite or undefined value.
  for (int c = 1; c <= 4; ++c) EXPECT_TRUE(std::isfinite(context_.State.FugConcAmount.Fug[c]));
  EXPECT_GT(context_.State.FugConcAmount.TotAmount_kg, 0);
}

TEST_F(NewEnvironmentTest, CancelAndEscapeLeaveTheEditorAsItWas) {
  const QStringList shown = BoxTexts();
  WithDialog([&] {
    TypeAll();
    DialogButton("cancelButton")->click();
    EXPECT_FALSE(dialog_->isVisible());
  });
  EXPECT_EQ(BoxTexts(), shown);
  EXPECT_EQ(Name(), "Default 1");
  EXPECT_FALSE(Band()->IsGrey());

  WithDialog([&] {
    EXPECT_TRUE(Band()->IsGrey());
    // The key goes to a value box rather than to the dialog, so the test also shows that the box
    // lets Escape through.
    QTest::keyClick(NewBox("lipidEdit"), Qt::Key_Escape);
    EXPECT_FALSE(dialog_->isVisible());
  });
  EXPECT_FALSE(Band()->IsGrey());
  EXPECT_EQ(dialogs_.LeftOpen(), 0);
}

TEST_F(NewEnvironmentTest, ArrowKeysFollowTheSameChain) {
  WithDialog([&] {
    // Moves away from the first tab, so that Down from the name has to bring the tab of areaEdit1
    // forward as well as move the focus.
    NewTabs().setCurrentIndex(kTabTransportVelocities);
    NameEdit()->setFocus();
    QTest::keyClick(NameEdit(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), NewBox("areaEdit1"));
    EXPECT_EQ(NewTabs().currentIndex(), kTabDimensions);
    // A box on a hidden tab cannot take the focus, so the tab is switched before setFocus.
    NewTabs().setCurrentIndex(kTabTransportVelocities);
    NewBox("scavengingRatioEdit")->setFocus();
    QTest::keyClick(NewBox("scavengingRatioEdit"), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), DialogButton("okButton"));
    NameEdit()->setFocus();
    // Up from the name reaches OK, as Down from the last box does: the chain closes into a ring.
    QTest::keyClick(NameEdit(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), DialogButton("okButton"));
  });
}

TEST_F(NewEnvironmentTest, HelpGreysItsOwnBand) {
  WithDialog([&] {
    TitleBand* band = Child<TitleBand>(*dialog_, "titleBand");
    bool ownGrey = false;
    // Queued while the dialog is up, for the viewer its Help button opens. The band is read inside
    // the handler because it is grey only as long as the viewer is open. The cast to a reference
    // throws if another kind of dialog appears.
    dialogs_.Queue([&](QDialog& viewer) {
      ownGrey = band->IsGrey();
      dynamic_cast<HelpViewerDialog&>(viewer).CloseViewer();
    });
    DialogButton("helpButton")->click();
    EXPECT_TRUE(ownGrey);
    EXPECT_FALSE(band->IsGrey());
    // The editor's band stays grey after the viewer closes, since the dialog still lies over the
    // editor.
    EXPECT_TRUE(Band()->IsGrey());
    EXPECT_EQ(QApplication::focusWidget(), DialogButton("okButton"));
  });
}

// Uses the plain fixture because the database path has to be changed before the editor opens, and
// NewEnvironmentTest opens it in SetUp.
TEST_F(EnvironmentTest, NoteGivesWaterItsDensityAlsoWithoutAShownRecord) {
  context_.DatabasePath = (db_.Folder() + "/absent.db").toStdString();
  OpenEditor();
  // Makes sure of the precondition: with no record read, the state holds 0 for the density of
  // water, so the 1000 in the note cannot come from there.
  ASSERT_EQ(context_.State.EnvProp.Density[2][2], 0.0f);
  NewEnvironmentDialog dialog(context_);
  const QString note = Child<QLabel>(dialog, "noteLabel")->text();
  EXPECT_TRUE(note.endsWith(QString::fromUtf8("'pure' water has a density of 1000 kg/m\u00B3")))
      << note.toStdString();
}

TEST_F(EnvironmentTest, NewEnvironmentButtonOpensTheDialogOverTheEditor) {
  OpenEditor();
  bool bandGrey = false;
  dialogs_.QueueAs<NewEnvironmentDialog>([&](NewEnvironmentDialog& dialog) {
    bandGrey = Band()->IsGrey();
    // A name that already exists among the shipped environments; the dialog accepts it, and the
    // effect is seen in the editor afterwards.
    Child<QLineEdit>(dialog, "environmentNameEdit")->setText("Default 3");
    auto& tabs = *Child<EnvironmentTabs>(dialog, "propertyTabs");
    for (int n = 0; n < kEnvironmentValueCount; ++n) tabs.ValueEdits()[n]->setText(TypedText(n));
    Child<QPushButton>(dialog, "okButton")->click();
  });
  Button("newEnvironmentButton")->click();
  EXPECT_TRUE(bandGrey);
  EXPECT_EQ(Name(), "Default 3");
  EXPECT_EQ(Text("areaEdit1"), "1e6");
  // A shipped name typed there switches Save and Delete off in the editor.
  EXPECT_FALSE(Button("saveButton")->isEnabled());
}

}  // namespace
}  // namespace kestrin::testing
