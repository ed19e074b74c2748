/*
 * Checks the two help viewers against a table of expected topics. The fixture fills a temporary
 * program folder with small RTF files; a test then puts a topic key into the application state,
 * builds or shows a viewer and reads its title and text back through the widgets. Tests that close
 * the viewer also check that the key is emptied and that just the title band belonging to the key
 * loses its grey. The last test leaves the fixture aside and reads the help files in the source
 * tree.
 */
#include "shell/frmHelp.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ModalRunner.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfReader.h"
#include "platform/TitleBand.h"

namespace kestrin {
namespace {

// One help topic as the tests expect it. Keys are unique, but files are not: DBCONFIRMCHEM and
// DBCONFIRMENV both show DBConfirm.rtf and differ in the band they set back.
struct ExpectedTopic {
  std::string Key;
  HelpViewer Viewer;
  QString File;
  QString Title;
  QString BandForm;  // empty: the asking window has no title band
};

// Written out here, apart from the program's table, so a slip in either shows.
const ExpectedTopic kExpected[] = {
    {"USERID", HelpViewer::Small, "SimID.rtf", "Help  -  Simulation ID", "frmUseID"},
    {"DBCONFIRMCHEM", HelpViewer::Small, "DBConfirm.rtf", "Help  -  Database Confirmation", "frmConfirmChem"},
    {"DBCONFIRMENV", HelpViewer::Small, "DBConfirm.rtf", "Help  -  Database Confirmation", "frmConfirmEnv"},
    {"EMISSIONS", HelpViewer::Small, "Emis.rtf", "Help  -  Emissions", "frmEmis"},
    {"ENVPARA", HelpViewer::Small, "EnvPara.rtf", "Help  -  Environmental Parameters", "frmEnvParam"},
    {"DIAG", HelpViewer::Small, "Diag.rtf", "Help  -  Diagram", ""},
    {"CHARTS", HelpViewer::Small, "Charts.rtf", "Help  -  Charts", "frmCharts"},
    {"MAIN", HelpViewer::Large, "General.rtf", "Help  -  General Program Information", ""},
    {"NEWFEAT", HelpViewer::Large, "NewFeatures.rtf", "Version Update Information", ""},
    {"CHEMPROP", HelpViewer::Large, "ChProp.rtf", "Help  -  Chemical Properties", "frmChemProp"},
    {"NEWCHEM", HelpViewer::Large, "NewChem.rtf", "Help  -  New Chemical", "frmNewChem"},
    {"DBMESSCHEM", HelpViewer::Large, "DBMess.rtf", "Help  -  Database Operations", "frmDBMessChem"},
    {"CHEMPARA", HelpViewer::Large, "ChemPara.rtf", "Help  -  Chemical Parameters", "frmChemPara"},
    {"ENVPROP", HelpViewer::Large, "EnvProp.rtf", "Help  -  Environmental Properties", "frmEnvProp"},
    {"NEWENV", HelpViewer::Large, "NewEnv.rtf", "Help - New Environment", "frmNewEP"},
    {"DBMESSENV", HelpViewer::Large, "DBMess.rtf", "Help  -  Database Operations", "frmDBMessEnv"},
    {"RESULTS", HelpViewer::Large, "Results.rtf", "Help  -  Results", "frmResults"},
    {"PRINT", HelpViewer::Large, "Print.rtf", "Help  -  Print Simulation", "frmPrint"},
};

HelpViewer Other(HelpViewer viewer) {
  return viewer == HelpViewer::Small ? HelpViewer::Large : HelpViewer::Small;
}

// Builds the viewer without showing it. The tests read title and text straight afterwards, so the
// topic key must be in the application state before this call.
std::unique_ptr<HelpViewerDialog> MakeViewer(AppContext& app, HelpViewer viewer) {
  if (viewer == HelpViewer::Small) return std::make_unique<frmHelp2>(app);
  return std::make_unique<frmHelp3>(app);
}

QString TitleOf(const QDialog& viewer) { return viewer.findChild<QLabel*>("Label1")->text(); }
QString TextOf(const QDialog& viewer) { return viewer.findChild<QTextEdit*>("RichTextBox1")->toPlainText(); }
// The two dialogs name their close button differently, so the dialog's own object name decides
// which one to look for.
QPushButton* CloseOf(const QDialog& viewer) {
  const char* name = viewer.objectName() == "frmHelp2" ? "Command1" : "cmdClose";
  return viewer.findChild<QPushButton*>(name);
}

// A program folder whose help files each say their own name.
class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkdir("HelpFile"));
    // Files shared by two topics are written twice with the same text, which does no harm because
    // opening for writing truncates.
    for (const ExpectedTopic& topic : kExpected) WriteHelpFile(topic.File, "file " + topic.File);
  }

  void WriteHelpFile(const QString& name, const QString& text) {
    QFile file(folder_.path() + "/HelpFile/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text goes into the RTF unescaped, so it must hold no braces or backslashes. The file is
    // closed when the QFile goes out of scope, so a viewer built after this call sees the whole
    // text.
    file.write("{\\rtf1\\ansi " + text.toLatin1() + "}");
  }

  // A window with a greyed title band registered under the form's name.
  std::unique_ptr<QWidget> AskingWindow(const QString& formName) {
    auto window = std::make_unique<QWidget>();
    // The window owns the band as its child, so destroying the window destroys the band with it.
    auto* band = new TitleBand(formName, formName, window.get());
    band->SetGrey();
    return window;
  }

  // For forms whose band exists: Find gives null when none is registered under the name.
  static bool IsGrey(const QString& formName) { return TitleBand::Find(formName)->IsGrey(); }

  // Shows the viewer through ShowHelp for the key and closes it by the action.
  void ShowAndClose(const std::string& key, HelpViewer viewer,
                    const std::function<void(QDialog&)>& close) {
    app_.State.Sim.HelpTopic = key;
    ModalScript script;
    // The closing action has to be queued before ShowHelp, because the checks after that call
    // expect the dialog to have been both shown and closed by then.
    script.Queue(close);
    ShowHelp(app_, viewer, nullptr);
    EXPECT_EQ(script.LeftOpen(), 0);
    // Fatal, so that the index below is valid; it leaves this helper but not the test that called
    // it.
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], viewer == HelpViewer::Small ? "kestrin::frmHelp2" : "kestrin::frmHelp3");
  }

  static void ClickClose(QDialog& viewer) { CloseOf(viewer)->click(); }

  // The order of these members matters: the override is initialised from the folder's path, and
  // destruction in reverse order ends the override before the folder is removed.
  QTemporaryDir folder_;
  ProgramFolderOverride programFolder_{folder_.path()};
  AppContext app_;
};

TEST_F(HelpViewerTest, EveryKeyShowsItsTitleAndFileInItsOwnViewerOnly) {
  for (const ExpectedTopic& topic : kExpected) {
    SCOPED_TRACE(topic.Key);
    app_.State.Sim.HelpTopic = topic.Key;
    const auto viewer = MakeViewer(app_, topic.Viewer);
    EXPECT_EQ(TitleOf(*viewer), topic.Title);
    EXPECT_EQ(TextOf(*viewer), "file " + topic.File);

    // The same key in the other viewer must show nothing: EMISSIONS fills the small viewer and
    // leaves the large one blank.
    const auto other = MakeViewer(app_, Other(topic.Viewer));
    EXPECT_EQ(TitleOf(*other), "");
    EXPECT_EQ(TextOf(*other), "");
  }
}

TEST_F(HelpViewerTest, TheProgramTableMatches) {
  // Equal sizes together with a successful lookup of each of the 18 distinct expected keys leave
  // no room for an extra entry in the program's table.
  ASSERT_EQ(HelpTopicTable().size(), std::size(kExpected));
  for (const ExpectedTopic& topic : kExpected) {
    SCOPED_TRACE(topic.Key);
    const HelpTopicEntry* entry = FindHelpTopic(topic.Viewer, QString::fromStdString(topic.Key));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(QString(entry->File), "/HelpFile/" + topic.File);
    EXPECT_EQ(QString(entry->Title), topic.Title);
    EXPECT_EQ(QString(entry->BandForm), topic.BandForm);
    EXPECT_EQ(FindHelpTopic(Other(topic.Viewer), QString::fromStdString(topic.Key)), nullptr);
  }
}

TEST_F(HelpViewerTest, CloseSetsBackOnlyTheBandOfTheKeysFormAndEmptiesTheKey) {
  // All 15 bands stay registered through the whole test, so setting back a wrong one would show.
  std::vector<std::unique_ptr<QWidget>> windows;
  for (const ExpectedTopic& topic : kExpected)
    if (!topic.BandForm.isEmpty()) windows.push_back(AskingWindow(topic.BandForm));

  for (const ExpectedTopic& topic : kExpected) {
    SCOPED_TRACE(topic.Key);
    // Greyed anew for each key, since the round before set one band back.
    for (const auto& window : windows) window->findChild<TitleBand*>()->SetGrey();
    ShowAndClose(topic.Key, topic.Viewer, ClickClose);
    EXPECT_EQ(app_.State.Sim.HelpTopic, "");
    for (const auto& window : windows) {
      const TitleBand* band = window->findChild<TitleBand*>();
      // For EMISSIONS only frmEmis may have lost its grey. A topic without a band form, such as
      // DIAG, has an empty name that no band matches, so all must still be grey.
      EXPECT_EQ(band->IsGrey(), band->FormName() != topic.BandForm) << band->FormName().toStdString();
    }
  }
}

TEST_F(HelpViewerTest, UnknownKeyLoadsNothingAndSetsNothingBack) {
  // These two bands are the ones that EMISSIONS and RESULTS set back in their proper viewers, so a
  // lookup that ignored letter case or the viewer would turn one of them.
  const auto emis = AskingWindow("frmEmis");
  const auto results = AskingWindow("frmResults");
  struct Case {
    std::string Key;
    HelpViewer Viewer;
  };
  for (const Case& c : {Case{"emissions", HelpViewer::Small}, Case{"EMISSIONS", HelpViewer::Large},
                        Case{"RESULTS", HelpViewer::Small}, Case{"DIAG", HelpViewer::Large},
                        Case{"", HelpViewer::Small}, Case{"NOSUCHKEY", HelpViewer::Large}}) {
    SCOPED_TRACE(c.Key);
    // The blank title and text are checked inside the closing action, while the dialog still
    // exists.
    ShowAndClose(c.Key, c.Viewer, [](QDialog& viewer) {
      EXPECT_EQ(TitleOf(viewer), "");
      EXPECT_EQ(TextOf(viewer), "");
      ClickClose(viewer);
    });
    // The key is emptied at closing even when it named no topic.
    EXPECT_EQ(app_.State.Sim.HelpTopic, "");
    EXPECT_TRUE(IsGrey("frmEmis"));
    EXPECT_TRUE(IsGrey("frmResults"));
  }
}

TEST_F(HelpViewerTest, EnterEscAndTheWindowsCloseActAsClose) {
  const auto chem = AskingWindow("frmChemProp");
  const std::function<void(QDialog&)> closers[] = {
      [](QDialog& viewer) { QTest::keyClick(&viewer, Qt::Key_Return); },
      [](QDialog& viewer) { QTest::keyClick(&viewer, Qt::Key_Escape); },
      [](QDialog& viewer) {  // the window manager's close arrives as a spontaneous event
        QCloseEvent close;
        // A close requested by the program itself is not spontaneous; the flag makes this event
        // look as if it came from the window system.
        QSpontaneKeyEvent::setSpontaneous(&close);
        QCoreApplication::instance()->notify(&viewer, &close);
      },
  };
  for (const auto& close : closers) {
    // Traces the position in the array: 0 for Return, 1 for Escape, 2 for the window's close. This
    // needs the loop variable to be a reference into the array, not a copy.
    SCOPED_TRACE(&close - closers);
    TitleBand::Find("frmChemProp")->SetGrey();
    ShowAndClose("CHEMPROP", HelpViewer::Large, close);
    EXPECT_EQ(app_.State.Sim.HelpTopic, "");
    EXPECT_FALSE(IsGrey("frmChemProp"));
  }
}

TEST_F(HelpViewerTest, ClosingAfterTheAskingWindowWasUnloadedIsHarmless) {
  // The temporary window is destroyed at once and takes its band along, which the null lookup
  // below confirms.
  AskingWindow("frmEnvProp").reset();  // New Simulation unloaded the editor
  EXPECT_EQ(TitleBand::Find("frmEnvProp"), nullptr);
  ShowAndClose("ENVPROP", HelpViewer::Large, ClickClose);
  EXPECT_EQ(app_.State.Sim.HelpTopic, "");

  // The editor loaded afresh registers its new band, which the viewer finds.
  const auto reloaded = AskingWindow("frmEnvProp");
  // The earlier closing emptied the key; ShowAndClose sets it again, so this is a full second
  // round.
  ShowAndClose("ENVPROP", HelpViewer::Large, ClickClose);
  EXPECT_FALSE(IsGrey("frmEnvProp"));
}

TEST_F(HelpViewerTest, EveryOpeningReadsTheFileAfresh) {
  app_.State.Sim.HelpTopic = "EMISSIONS";
  EXPECT_EQ(TextOf(frmHelp2(app_)), "file Emis.rtf");
  // Rewritten between two viewers under the same key: text kept from the first opening would still
  // read "file Emis.rtf".
  WriteHelpFile("Emis.rtf", "changed");
  EXPECT_EQ(TextOf(frmHelp2(app_)), "changed");
}

TEST_F(HelpViewerTest, MissingFileKeepsTheTitleAndSaysSo) {
  // SetUp has written this file, so the removal must succeed for the test to mean anything.
  ASSERT_TRUE(QFile::remove(folder_.path() + "/HelpFile/Print.rtf"));
  app_.State.Sim.HelpTopic = "PRINT";
  const frmHelp3 viewer(app_);
  EXPECT_EQ(TitleOf(viewer), "Help  -  Print Simulation");
  EXPECT_TRUE(TextOf(viewer).contains("could not be read")) << TextOf(viewer).toStdString();
  EXPECT_TRUE(TextOf(viewer).contains("Print.rtf"));
}

TEST_F(HelpViewerTest, CloseIsTheDefaultButtonAndTheTextIsReadOnly) {
  for (HelpViewer which : {HelpViewer::Small, HelpViewer::Large}) {
    const auto viewer = MakeViewer(app_, which);
    EXPECT_TRUE(CloseOf(*viewer)->isDefault());
    // The ampersand is part of the text Qt returns; it marks the L as the mnemonic and is not
    // drawn as a character.
    EXPECT_EQ(CloseOf(*viewer)->text(), "C&lose");
    EXPECT_TRUE(viewer->findChild<QTextEdit*>("RichTextBox1")->isReadOnly());
  }
}

// The help files that ship with the program: one for every key, each real RTF
// with text in it.
TEST(ShippedHelpFiles, EveryKeysFileIsReadableRtf) {
  // A plain TEST, without the fixture's temporary folder: the path is built from the source
  // directory fixed at compile time.
  for (const ExpectedTopic& topic : kExpected) {
    SCOPED_TRACE(topic.Key);
    QTextDocument document;
    ASSERT_TRUE(ReadRtfFile(KESTRIN_SOURCE_DIR "/HelpFile/" + topic.File, document));
    // Runs of white space are collapsed before counting, so a file of blank lines cannot pass;
    // more than 200 characters must remain.
    EXPECT_GT(document.toPlainText().simplified().size(), 200);
  }
}

}  // namespace
}  // namespace kestrin
