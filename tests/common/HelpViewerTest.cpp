#include "common/HelpViewer.h"

#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ModalRunner.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfReader.h"
#include "platform/TitleBand.h"
#include "platform/WholeTextLabel.h"
#include "support/DrawnBackground.h"
#include "support/LayoutWork.h"
#include "support/WindowTestSupport.h"
#include "support/WriterlessFifo.h"

namespace kestrin {
namespace {

struct ExpectedTopic {
  std::string Key;
  HelpViewer Viewer;
  QString File;
  QString Title;
  QString BandForm;  // the asking window; empty: it has no title band
};

// Written out here, apart from the program's table, so a slip in either shows.
const ExpectedTopic kExpected[] = {
    {"USERID", HelpViewer::Small, "SimID.rtf", "Help  -  Simulation ID", "SimulationIdDialog"},
    {"DBCONFIRMCHEM", HelpViewer::Small, "DBConfirm.rtf", "Help  -  Database Confirmation",
     "ChemicalConfirmDialog"},
    {"DBCONFIRMENV", HelpViewer::Small, "DBConfirm.rtf", "Help  -  Database Confirmation",
     "EnvironmentConfirmDialog"},
    {"EMISSIONS", HelpViewer::Small, "Emis.rtf", "Help  -  Emissions", "EmissionsDialog"},
    {"ENVPARA", HelpViewer::Small, "EnvPara.rtf", "Help  -  Environmental Parameters",
     "EnvironmentParametersWindow"},
    {"DIAG", HelpViewer::Small, "Diag.rtf", "Help  -  Diagram", ""},
    {"CHARTS", HelpViewer::Small, "Charts.rtf", "Help  -  Charts", "ChartsWindow"},
    {"MAIN", HelpViewer::Large, "General.rtf", "Help  -  General Program Information", ""},
    {"NEWFEAT", HelpViewer::Large, "NewFeatures.rtf", "Version Update Information", ""},
    {"CHEMPROP", HelpViewer::Large, "ChProp.rtf", "Help  -  Chemical Properties", "ChemicalEditor"},
    {"NEWCHEM", HelpViewer::Large, "NewChem.rtf", "Help  -  New Chemical", "NewChemicalDialog"},
    {"DBMESSCHEM", HelpViewer::Large, "DBMess.rtf", "Help  -  Database Operations",
     "ChemicalSaveConflictDialog"},
    {"CHEMPARA", HelpViewer::Large, "ChemPara.rtf", "Help  -  Chemical Parameters",
     "ChemicalParametersWindow"},
    {"ENVPROP", HelpViewer::Large, "EnvProp.rtf", "Help  -  Environmental Properties", "EnvironmentEditor"},
    {"NEWENV", HelpViewer::Large, "NewEnv.rtf", "Help - New Environment", "NewEnvironmentDialog"},
    {"DBMESSENV", HelpViewer::Large, "DBMess.rtf", "Help  -  Database Operations",
     "EnvironmentSaveConflictDialog"},
    {"RESULTS", HelpViewer::Large, "Results.rtf", "Help  -  Results", "ResultsWindow"},
    {"PRINT", HelpViewer::Large, "Print.rtf", "Help  -  Print Simulation", "PrintDialog"},
};

HelpViewer Other(HelpViewer viewer) {
  return viewer == HelpViewer::Small ? HelpViewer::Large : HelpViewer::Small;
}

std::unique_ptr<HelpViewerDialog> MakeViewer(const std::string& key, HelpViewer viewer) {
  if (viewer == HelpViewer::Small) return std::make_unique<SmallHelpViewer>(QString::fromStdString(key));
  return std::make_unique<LargeHelpViewer>(QString::fromStdString(key));
}

const char* ClassOf(HelpViewer viewer) {
  return viewer == HelpViewer::Small ? "kestrin::SmallHelpViewer" : "kestrin::LargeHelpViewer";
}

QString TitleOf(const QDialog& viewer) { return test::Child<QLabel>(viewer, "titleBand")->text(); }
QString TextOf(const QDialog& viewer) { return test::Child<QTextEdit>(viewer, "helpText")->toPlainText(); }
QPushButton* CloseOf(const QDialog& viewer) { return test::Child<QPushButton>(viewer, "closeButton"); }

// A program folder whose help files each say their own name.
class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkdir("HelpFile"));
    for (const ExpectedTopic& topic : kExpected) WriteHelpFile(topic.File, "file " + topic.File);
  }

  // A help file of exactly bytes: the head after "{\rtf1\ansi", then unit over and over.
  void WriteShapedFile(const QString& name, const QByteArray& head, const QByteArray& unit, qint64 bytes) {
    QFile file(folder_.path() + "/HelpFile/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray start = "{\\rtf1\\ansi" + head + " ";
    QByteArray body = unit.repeated(static_cast<qsizetype>((bytes - start.size() - 1) / unit.size()));
    body.append(bytes - start.size() - 1 - body.size(), ' ');
    file.write(start + body + "}");
  }

  void WriteHelpFile(const QString& name, const QString& text) {
    QFile file(folder_.path() + "/HelpFile/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi " + text.toLatin1() + "}");
  }

  // A window with a title band, named after the form it stands for.
  static std::unique_ptr<QWidget> AskingWindow(const QString& formName) {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(formName);
    new TitleBand(formName, window.get());
    return window;
  }

  static TitleBand* BandOf(const QWidget& window) { return window.findChild<TitleBand*>(); }

  // Shows the help of key through ShowHelp with the band, expects the viewer
  // of that class and closes it by the action.
  static void ShowAndClose(const std::string& key, TitleBand* band, HelpViewer expected,
                           const std::function<void(QDialog&)>& close) {
    ModalScript script;
    script.Queue(close);
    ShowHelp(QString::fromStdString(key), band, nullptr);
    EXPECT_EQ(script.LeftOpen(), 0);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], ClassOf(expected));
  }

  static void ClickClose(QDialog& viewer) { CloseOf(viewer)->click(); }

  QTemporaryDir folder_;
  ProgramFolderOverride programFolder_{folder_.path()};
};

TEST_F(HelpViewerTest, EveryKeyShowsItsTitleAndFileInItsOwnViewerOnly) {
  for (const ExpectedTopic& topic : kExpected) {
    SCOPED_TRACE(topic.Key);
    const auto viewer = MakeViewer(topic.Key, topic.Viewer);
    EXPECT_EQ(TitleOf(*viewer), topic.Title);
    EXPECT_EQ(TextOf(*viewer), "file " + topic.File);

    const auto other = MakeViewer(topic.Key, Other(topic.Viewer));
    EXPECT_EQ(TitleOf(*other), "");
    EXPECT_EQ(TextOf(*other), "");
  }
}

TEST_F(HelpViewerTest, TheProgramTableMatches) {
  ASSERT_EQ(HelpTopicTable().size(), std::size(kExpected));
  for (const ExpectedTopic& topic : kExpected) {
    SCOPED_TRACE(topic.Key);
    const HelpTopicEntry* entry = FindHelpTopic(topic.Viewer, QString::fromStdString(topic.Key));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(QString(entry->File), "/HelpFile/" + topic.File);
    EXPECT_EQ(QString(entry->Title), topic.Title);
    EXPECT_EQ(FindHelpTopic(Other(topic.Viewer), QString::fromStdString(topic.Key)), nullptr);
  }
}

TEST_F(HelpViewerTest, TheBandGivenIsGreyWhileTheViewerShowsAndOnlyItIsSetBack) {
  std::vector<std::unique_ptr<QWidget>> windows;
  for (const ExpectedTopic& topic : kExpected)
    if (!topic.BandForm.isEmpty()) windows.push_back(AskingWindow(topic.BandForm));

  for (const ExpectedTopic& topic : kExpected) {
    SCOPED_TRACE(topic.Key);
    TitleBand* asking = nullptr;
    for (const auto& window : windows) {
      BandOf(*window)->SetGrey();
      if (window->objectName() == topic.BandForm) asking = BandOf(*window);
    }
    if (asking) asking->SetNormal();
    bool greyWhileUp = false;
    ShowAndClose(topic.Key, asking, topic.Viewer, [&](QDialog& viewer) {
      EXPECT_EQ(dynamic_cast<HelpViewerDialog&>(viewer).Topic().toStdString(), topic.Key);
      greyWhileUp = asking && asking->IsGrey();
      ClickClose(viewer);
    });
    EXPECT_EQ(greyWhileUp, asking != nullptr);
    for (const auto& window : windows)
      EXPECT_EQ(BandOf(*window)->IsGrey(), BandOf(*window) != asking) << window->objectName().toStdString();
  }
}

TEST_F(HelpViewerTest, UnknownKeyLoadsNothingAndSetsNothingBack) {
  const auto emis = AskingWindow("EmissionsDialog");
  const auto results = AskingWindow("ResultsWindow");
  BandOf(*emis)->SetGrey();
  BandOf(*results)->SetGrey();
  const auto loadsNothing = [](QDialog& viewer) {
    EXPECT_EQ(TitleOf(viewer), "");
    EXPECT_EQ(TextOf(viewer), "");
  };
  // Keys in neither table show the small viewer, empty.
  for (const std::string key : {"emissions", "", "NOSUCHKEY"}) {
    SCOPED_TRACE(key);
    ShowAndClose(key, nullptr, HelpViewer::Small, [&](QDialog& viewer) {
      loadsNothing(viewer);
      ClickClose(viewer);
    });
    EXPECT_TRUE(BandOf(*emis)->IsGrey());
    EXPECT_TRUE(BandOf(*results)->IsGrey());
  }
  // A viewer given the other viewer's key shows nothing either.
  struct Case {
    std::string Key;
    HelpViewer Viewer;
  };
  for (const Case& c : {Case{"EMISSIONS", HelpViewer::Large}, Case{"RESULTS", HelpViewer::Small},
                        Case{"DIAG", HelpViewer::Large}, Case{"NOSUCHKEY", HelpViewer::Large}}) {
    SCOPED_TRACE(c.Key);
    loadsNothing(*MakeViewer(c.Key, c.Viewer));
  }
}

TEST_F(HelpViewerTest, EnterEscAndTheWindowsCloseActAsClose) {
  const auto chem = AskingWindow("ChemicalEditor");
  TitleBand* band = BandOf(*chem);
  const std::function<void(QDialog&)> closers[] = {
      [](QDialog& viewer) { QTest::keyClick(&viewer, Qt::Key_Return); },
      [](QDialog& viewer) { QTest::keyClick(&viewer, Qt::Key_Escape); },
      [](QDialog& viewer) {  // the window manager's close arrives as a spontaneous event
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QCoreApplication::instance()->notify(&viewer, &close);
      },
  };
  for (const auto& close : closers) {
    SCOPED_TRACE(&close - closers);
    ShowAndClose("CHEMPROP", band, HelpViewer::Large, close);
    EXPECT_FALSE(band->IsGrey());
  }
}

TEST_F(HelpViewerTest, ClosingAfterTheAskingWindowWasUnloadedIsHarmless) {
  auto editor = AskingWindow("EnvironmentEditor");
  ShowAndClose("ENVPROP", BandOf(*editor), HelpViewer::Large, [&](QDialog& viewer) {
    editor.reset();  // New Simulation unloaded the editor
    ClickClose(viewer);
  });

  // The editor loaded afresh has its new band, which the viewer greys and sets back.
  const auto reloaded = AskingWindow("EnvironmentEditor");
  ShowAndClose("ENVPROP", BandOf(*reloaded), HelpViewer::Large, ClickClose);
  EXPECT_FALSE(BandOf(*reloaded)->IsGrey());
}

TEST_F(HelpViewerTest, EveryOpeningReadsTheFileAfresh) {
  EXPECT_EQ(TextOf(SmallHelpViewer("EMISSIONS")), "file Emis.rtf");
  WriteHelpFile("Emis.rtf", "changed");
  EXPECT_EQ(TextOf(SmallHelpViewer("EMISSIONS")), "changed");
}

TEST_F(HelpViewerTest, MissingFileKeepsTheTitleAndSaysSo) {
  ASSERT_TRUE(QFile::remove(folder_.path() + "/HelpFile/Print.rtf"));
  const LargeHelpViewer viewer("PRINT");
  EXPECT_EQ(TitleOf(viewer), "Help  -  Print Simulation");
  EXPECT_TRUE(TextOf(viewer).contains("could not be read")) << TextOf(viewer).toStdString();
  EXPECT_TRUE(TextOf(viewer).contains("Print.rtf"));
}

// A file far larger than any help file is not read: the viewer says so, and
// why, instead of reading it for minutes.
TEST_F(HelpViewerTest, AnOversizedFileIsNotReadAndSaysWhy) {
  const QString path = folder_.path() + "/HelpFile/Print.rtf";
  for (const qint64 size : {kRtfMaxFileBytes + 1, qint64{100} << 20}) {
    SCOPED_TRACE(size);
    WriteHelpFile("Print.rtf", "shown");
    ASSERT_TRUE(QFile::resize(path, size));
    const LargeHelpViewer viewer("PRINT");
    EXPECT_EQ(TextOf(viewer), "The help text could not be read from the file " +
                                  QDir::toNativeSeparators(path) + ". The file is larger than 4 MiB.");
  }
}

// A FIFO (no program writes to it) or a folder in place of a help file is
// not read: the viewer says that the file could not be read, and nothing
// waits for a writer.
TEST_F(HelpViewerTest, WhatIsNoRegularFileIsSaidNotReadable) {
  const QString path = folder_.path() + "/HelpFile/ChProp.rtf";
  const auto notRead = [&] {
    const LargeHelpViewer viewer("CHEMPROP");
    EXPECT_EQ(TextOf(viewer),
              "The help text could not be read from the file " + QDir::toNativeSeparators(path) + ".");
  };
  ASSERT_TRUE(QFile::remove(path));
  {
    const test::WriterlessFifo fifo(path);
    notRead();
    EXPECT_FALSE(fifo.WaitWasReleased()) << "the viewer waited for a writer";
  }
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir().mkdir(path));
  notRead();
}

// A help file that yields no text shows the could-not-be-read message,
// saying why, instead of an empty viewer.
TEST_F(HelpViewerTest, AFileThatYieldsNoTextIsSaidToHoldNone) {
  const QString path = folder_.path() + "/HelpFile/ChProp.rtf";
  for (const QByteArray& data : {QByteArray("{\\rtf"), QByteArray("{\\rtf1\\ansi\\b\\par\\par}")}) {
    SCOPED_TRACE(data.toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
    file.close();
    const LargeHelpViewer viewer("CHEMPROP");
    EXPECT_EQ(TextOf(viewer), "The help text could not be read from the file " +
                                  QDir::toNativeSeparators(path) + ". The file holds no text.");
  }
}

// A help file within the limit, of a shape no help file has, is on screen
// from its start, its end can be reached, and it closes when asked, also with
// a name of 10,000 characters on show in the window that asked; the layout's
// work is bounded (its format runs and its height), so none of this waits.
TEST_F(HelpViewerTest, EveryShapeWithinTheLimitIsOnScreenItsEndReachableAndItCloses) {
  auto asking = AskingWindow("ChemicalEditor");
  const QString name(10000, u'N');
  auto* nameLabel = new WholeTextLabel(asking.get());
  nameLabel->setGeometry(10, 30, 200, 20);
  nameLabel->ShowWhole(name);
  (new QLineEdit(name, asking.get()))->setGeometry(10, 10, 200, 20);
  asking->show();
  QCoreApplication::processEvents();  // the asking window drew itself before its Help was clicked

  QByteArray everyFont = "{\\fonttbl";
  QByteArray inEveryFont;
  for (int i = 0; i < 50000; ++i) {
    everyFont += "{\\f" + QByteArray::number(i) + " Family" + QByteArray::number(i) + ";}";
    inEveryFont += "\\f" + QByteArray::number(i) + " word ";
  }
  everyFont += "}" + inEveryFont;
  struct Shape {
    const char* Name;
    QByteArray Head;
    QByteArray Unit;  // repeated up to the size
    qint64 Bytes = kRtfMaxFileBytes;
  };
  const Shape shapes[] = {
      {"one word", "", "a"},
      {"one paragraph of words", "", "word "},
      {"short paragraphs", "", "a\\par "},
      {"huge words, 64 KiB", "\\fs3000", "huge text ", qint64{64} << 10},
      {"huge words", "\\fs3000", "huge text "},
      {"one word at the largest size", "\\fs65535", "a"},
      {"a size changing at every character", "", "\\fs8 a\\fs800 b\\fs24 c"},
      {"a format changing at every character", "", "{\\b x}{\\i y}"},
      {"a font table of 50,000 fonts, each in use", everyFont, "word "},
      {"zero-width spaces", "", "\\u8203?"},
      {"soft hyphens", "", "\xAD"},
      {"combining marks", "", "\\u769?"},
      {"a group around every character", "", "{a}"},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.Name);
    WriteShapedFile("ChProp.rtf", shape.Head, shape.Unit, shape.Bytes);
    ModalScript script;
    script.Queue([&](QDialog& viewer) {
      auto* text = test::Child<QTextEdit>(viewer, "helpText");
      const QTextDocument& document = *text->document();
      // On screen: the start of the text, drawn.
      viewer.grab();
      EXPECT_EQ(text->verticalScrollBar()->value(), 0);
      EXPECT_GT(document.firstBlock().layout()->lineCount(), 0);
      // The layout's work: the runs of one format and the height.
      ASSERT_LE(test::FormatRuns(document), kRtfMaxRuns + 1 + document.blockCount());
      ASSERT_LE(test::LaidOutHeight(document, kRtfMaxHeight), kRtfMaxHeight);

      // Ctrl+End takes the text to its end, and the end is in view.
      QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
      viewer.grab();
      EXPECT_TRUE(text->textCursor().atEnd());
      EXPECT_GT(text->verticalScrollBar()->value(), 0);
      EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect()));
      ClickClose(viewer);
    });
    ShowHelp("CHEMPROP", BandOf(*asking), asking.get());
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_FALSE(BandOf(*asking)->IsGrey());
  }
}

// Both viewers draw their text on the background of the boxes that take
// typing (the palette's Base colour), as the calculations window does.
TEST_F(HelpViewerTest, TheTextIsDrawnOnTheEntryFieldsBackground) {
  const QColor entryField = test::DrawnEntryFieldColour();
  for (HelpViewer which : {HelpViewer::Small, HelpViewer::Large}) {
    const auto viewer = MakeViewer("", which);
    viewer->show();
    ASSERT_NE(entryField, viewer->palette().color(QPalette::Window));
    EXPECT_EQ(test::DrawnCornerColour(*test::Child<QTextEdit>(*viewer, "helpText")->viewport()), entryField);
  }
}

TEST_F(HelpViewerTest, CloseIsTheDefaultButtonAndTheTextIsReadOnly) {
  for (HelpViewer which : {HelpViewer::Small, HelpViewer::Large}) {
    const auto viewer = MakeViewer("", which);
    EXPECT_TRUE(CloseOf(*viewer)->isDefault());
    EXPECT_EQ(CloseOf(*viewer)->text(), "C&lose");
    EXPECT_TRUE(test::Child<QTextEdit>(*viewer, "helpText")->isReadOnly());
  }
}

// The help files that ship with the program: one for every key, each real RTF
// with text in it.
TEST(ShippedHelpFiles, EveryKeysFileIsReadableRtf) {
  for (const ExpectedTopic& topic : kExpected) {
    SCOPED_TRACE(topic.Key);
    QTextDocument document;
    ASSERT_EQ(ReadRtfFile(KESTRIN_SOURCE_DIR "/HelpFile/" + topic.File, document), RtfFileRead::Read);
    EXPECT_GT(document.toPlainText().simplified().size(), 200);
  }
}

}  // namespace
}  // namespace kestrin
