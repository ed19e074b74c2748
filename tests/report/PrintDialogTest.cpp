// The print dialog: what it shows, the names whole, the identifier and
// comments written back,
// one print job for each ticked printout in their order, the message when
// nothing is ticked, the folders the PDF file dialogs open in, a job that
// cannot be made, a printer that takes the jobs or does not, Cancel and
// Help.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include "common/HelpViewer.h"
#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/PrintSystem.h"
#include "platform/PrintTarget.h"
#include "platform/ProgramFolder.h"
#include "platform/Screen.h"
#include "platform/TitleBand.h"
#include "report/PrintDialog.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingMainWindow.h"
#include "support/ReportPdf.h"
#include "support/StateFromJson.h"
#include "support/WholeTextChecks.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

const QPageLayout kA4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                      QPageLayout::Millimeter);

class PrintDialogTest : public testing::Test {
 protected:
  PrintDialogTest() : folder_(KESTRIN_SOURCE_DIR) {
    context_.State = LoadReportState("type2-comments");
    context_.Steps = &main_;
  }

  // Opens the dialog as the main window does and runs the action while it is up.
  void Open(PrintDialog& dialog, std::function<void(PrintDialog&)> action) {
    script_.QueueAs<PrintDialog>(std::move(action));
    RunModal(dialog);
  }
  static QCheckBox* PrintoutCheck(PrintDialog& dialog, int box) {
    return Child<QCheckBox>(dialog, QStringLiteral("printoutCheck%1").arg(box));
  }
  static void Tick(PrintDialog& dialog, std::initializer_list<int> boxes) {
    for (int box : boxes) PrintoutCheck(dialog, box)->setChecked(true);
  }

  QTemporaryDir dir_;
  ProgramFolderOverride folder_;
  ModalScript script_;
  ScriptedMessages messages_;
  RecordingMainWindow main_;
  WindowContext context_;
};

TEST_F(PrintDialogTest, ShowsTheNamesTextsAndDateCaptionWhenItOpens) {
  PrintDialog dialog(context_);
  dialog.show();
  EXPECT_EQ(Child<TitleBand>(dialog, "titleBand")->text(), "Print Simulation");
  EXPECT_EQ(Child<QLabel>(dialog, "chemicalNameLabel")->text(), "Phenol, 2°C µ-grade");
  EXPECT_EQ(Child<QLabel>(dialog, "environmentNameLabel")->text(), "Lake, 5 km²");
  EXPECT_EQ(Child<QLineEdit>(dialog, "simulationIdEdit")->text(), "Phenol, run 2");
  EXPECT_EQ(Child<QLineEdit>(dialog, "commentsEdit")->text(), "Inflows at 25 °C, 5 µg/L; check");
  const QCheckBox* dateStamp = Child<QCheckBox>(dialog, "dateStampCheck");
  EXPECT_TRUE(dateStamp->isChecked());
  EXPECT_TRUE(QRegularExpression(R"(^Print   Date \(\d{4}-\d\d-\d\d\) and Time \(\d\d:\d\d:\d\d\) Stamp$)")
                  .match(dateStamp->text())
                  .hasMatch())
      << dateStamp->text().toStdString();
  for (int box = 0; box < 3; ++box) EXPECT_FALSE(PrintoutCheck(dialog, box)->isChecked());
  EXPECT_EQ(PrintoutCheck(dialog, 0)->text(), "Tables");
  EXPECT_EQ(PrintoutCheck(dialog, 1)->text(), "Diagram");
  EXPECT_EQ(PrintoutCheck(dialog, 2)->text(), "Charts");
}

TEST_F(PrintDialogTest, NothingTickedAsksForASelectionAndPrintsNothing) {
  PrintTargetOverride target(dir_.filePath("out.pdf"));
  PrintDialog dialog(context_);
  Open(dialog, [](PrintDialog& d) {
    Child<QLineEdit>(d, "simulationIdEdit")->setText("New identifier");
    Child<QLineEdit>(d, "commentsEdit")->setText("");
    Child<QPushButton>(d, "printButton")->click();
  });
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Text, "Please select the information to be printed.");
  EXPECT_EQ(messages_.Last().Title, "Print Selection Required");
  EXPECT_EQ(messages_.Last().Style, 48);
  EXPECT_EQ(target.JobsBegun(), 0);
  EXPECT_EQ(script_.LeftOpen(), 1);  // the dialog stayed open
  EXPECT_TRUE(main_.focused.empty());
  // The identifier and comments are the dialog's at every Print, also with
  // nothing ticked.
  EXPECT_EQ(context_.State.Sim.SimID, "New identifier");
  EXPECT_EQ(context_.State.Sim.SimComments, "");
}

// The edited identifier and comments head the printout and stay in the
// simulation once it is made.
TEST_F(PrintDialogTest, APrintoutWritesTheEditedTextsBackAndPrintsThem) {
  const QString pdf = dir_.filePath("out.pdf");
  PrintTargetOverride target(pdf);
  PrintDialog dialog(context_);
  Open(dialog, [](PrintDialog& d) {
    Child<QLineEdit>(d, "simulationIdEdit")->setText("Edited identifier");
    Child<QLineEdit>(d, "commentsEdit")->setText("Edited comments");
    Tick(d, {1});
    Child<QPushButton>(d, "printButton")->click();
  });
  EXPECT_EQ(context_.State.Sim.SimID, "Edited identifier");
  EXPECT_EQ(context_.State.Sim.SimComments, "Edited comments");
  const auto pages = ReadPdf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].PlainText().contains("Edited identifier"));
  EXPECT_TRUE(pages[0].PlainText().contains("Edited comments"));
}

TEST_F(PrintDialogTest, EachTickedPrintoutIsAJobOfItsOwn) {
  PrintTargetOverride target(dir_.filePath("out.pdf"));
  PrintDialog dialog(context_);
  Open(dialog, [](PrintDialog& d) {
    Tick(d, {0, 1, 2});
    Child<QPushButton>(d, "printButton")->click();
  });
  EXPECT_EQ(target.JobsBegun(), 3);
  EXPECT_EQ(messages_.Count(), 0);
  EXPECT_EQ(script_.LeftOpen(), 0);  // hidden by Print
  EXPECT_EQ(main_.focused, std::vector<MainButton>{MainButton::File});
  // The last job was the chart page.
  const auto pages = ReadPdf(dir_.filePath("out.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].PlainText().contains("Relative Amount (%)"));
}

TEST_F(PrintDialogTest, OnlyTheTickedPrintoutsArePrinted) {
  struct Selection {
    std::vector<int> boxes;
    int jobs;
    const char* lastJobText;
    std::size_t lastJobPages;
  };
  const Selection selections[] = {{{1}, 1, "Total Emissions =", 1},
                                  {{0}, 1, "Page 5 of 5", 5},
                                  {{0, 1}, 2, "Total Emissions =", 1},
                                  {{0, 2}, 2, "Relative Amount (%)", 1}};
  for (const Selection& selection : selections) {
    const QString pdf =
        dir_.filePath(QStringLiteral("selection-%1.pdf").arg(selection.jobs * 10 + selection.boxes.back()));
    PrintTargetOverride target(pdf);
    PrintDialog dialog(context_);
    Open(dialog, [&](PrintDialog& d) {
      for (int box : selection.boxes) PrintoutCheck(d, box)->setChecked(true);
      Child<QPushButton>(d, "printButton")->click();
    });
    EXPECT_EQ(target.JobsBegun(), selection.jobs);
    const auto pages = ReadPdf(pdf);
    ASSERT_EQ(pages.size(), selection.lastJobPages);
    QString all;
    for (const auto& page : pages) all += page.PlainText();
    EXPECT_TRUE(all.contains(QString::fromUtf8(selection.lastJobText))) << selection.lastJobText;
  }
}

// No printer and no PDF file chosen for either printout: the person is told
// why before the first file dialog and, after both, that nothing was
// printed; the dialog stays open with both ticked for another try.
TEST_F(PrintDialogTest, AJobThatCannotBeMadeKeepsTheDialogOpen) {
  PrintTargetOverride noPrinter(kNoPrinter);
  ScriptedFileDialog files;
  files.QueueCancel();
  files.QueueCancel();
  PrintDialog dialog(context_);
  Open(dialog, [](PrintDialog& d) {
    Tick(d, {0, 1});
    Child<QPushButton>(d, "printButton")->click();
    EXPECT_TRUE(PrintoutCheck(d, 0)->isChecked());
    EXPECT_TRUE(PrintoutCheck(d, 1)->isChecked());
  });
  EXPECT_EQ(noPrinter.JobsBegun(), 0);
  ASSERT_EQ(files.Asked().size(), 2u);  // the diagram was tried after the report
  ASSERT_EQ(messages_.Count(), 2);
  EXPECT_EQ(messages_.Shown()[0].Text,
            "No printer is installed.\r\n\r\nThe printout can be saved as a PDF file instead.");
  EXPECT_EQ(messages_.Last().Text,
            "Nothing was printed.\r\n\r\n"
            "Tables: not printed: no printer is installed and no PDF file was chosen.\r\n"
            "Diagram: not printed: no printer is installed and no PDF file was chosen.");
  EXPECT_EQ(script_.LeftOpen(), 1);
  EXPECT_TRUE(main_.focused.empty());
}

// A Print that prints some of the ticked printouts: each is tried, one
// message names each and what became of it, and the dialog stays open with
// only what was not printed ticked, so that Print again prints only that.
TEST_F(PrintDialogTest, APartlyDonePrintSaysWhatBecameOfEachAndKeepsTickedWhatWasNot) {
  QTemporaryDir folder;
  const QString report = folder.filePath("Report.pdf");
  {
    SCOPED_TRACE("PDF files, the diagram's file dialog cancelled");
    PrintTargetOverride noPrinter(kNoPrinter);
    ScriptedFileDialog files;
    files.QueuePath(report);
    files.QueueCancel();
    files.QueuePath(folder.filePath("Charts.pdf"));
    PrintDialog dialog(context_);
    Open(dialog, [&](PrintDialog& d) {
      Tick(d, {0, 1, 2});
      Child<QPushButton>(d, "printButton")->click();
      EXPECT_FALSE(PrintoutCheck(d, 0)->isChecked());
      EXPECT_TRUE(PrintoutCheck(d, 1)->isChecked());
      EXPECT_FALSE(PrintoutCheck(d, 2)->isChecked());
    });
    EXPECT_EQ(noPrinter.JobsBegun(), 2);
    EXPECT_EQ(ReadPdf(report).size(), 5u);
    ASSERT_EQ(messages_.Count(), 2);
    EXPECT_EQ(
        messages_.Last().Text,
        QStringLiteral("Tables: saved as %1.\r\n"
                       "Diagram: not printed: no printer is installed and no PDF file was chosen.\r\n"
                       "Charts: saved as %2.")
            .arg(QDir::toNativeSeparators(report), QDir::toNativeSeparators(folder.filePath("Charts.pdf"))));
    EXPECT_EQ(messages_.Last().Style, kStyleExclamation);
    EXPECT_EQ(script_.LeftOpen(), 1);
  }
  {
    SCOPED_TRACE("a printer that refuses the diagram; Print again prints only it");
    ScriptedPrintSystem cups(PrinterLookup::Default(QStringLiteral("Office"), kA4));
    cups.AnswerSubmission(1, PrintSubmission::Outcome::Refused,
                          "Destination \"Office\" is not accepting jobs.");
    PrintTargetOverride target(cups);
    messages_.Clear();
    PrintDialog dialog(context_);
    Open(dialog, [&](PrintDialog& d) {
      Tick(d, {0, 1, 2});
      Child<QPushButton>(d, "printButton")->click();
      ASSERT_EQ(messages_.Count(), 1);
      EXPECT_EQ(messages_.Last().Text,
                "Tables: taken by the printer \"Office\".\r\n"
                "Diagram: not printed: the printer \"Office\" did not take it. "
                "Destination \"Office\" is not accepting jobs.\r\n"
                "Charts: taken by the printer \"Office\".");
      EXPECT_TRUE(d.isVisible());
      Child<QPushButton>(d, "printButton")->click();
    });
    ASSERT_EQ(cups.Submitted().size(), 4u);
    EXPECT_EQ(cups.Submitted()[3].Title, "Kestrin Diagram");
    EXPECT_EQ(messages_.Count(), 1);   // the diagram was taken the second time
    EXPECT_EQ(script_.LeftOpen(), 1);  // only the first session's dialog
  }
}

// With no printer, the three printouts ask for three PDF files. Each dialog
// after the first opens in the folder of the last PDF written, so bare names
// land beside it; a name in a missing folder is refused with a message and
// asked again in the nearest folder that exists, and the print goes on. In
// the texts, "TMP" stands for the test's folder and "DOCS" for Documents.
TEST_F(PrintDialogTest, EachPdfFileDialogOpensInTheFolderOfTheLastPdf) {
  struct Session {
    const char* label;
    std::vector<const char*> answers;
    std::vector<const char*> initialFolders;  // of each request, in order
    std::vector<const char*> missingFolders;  // one message each
    std::vector<const char*> pdfs;            // Tables, Diagram, Charts
  };
  const Session sessions[] = {
      {"a missing folder, then bare names",
       {"TMP/missing/deeper/Report.pdf", "Report.pdf", "Diagram.pdf", "Charts.pdf"},
       {"DOCS", "TMP", "TMP", "TMP"},
       {"TMP/missing/deeper"},
       {"TMP/Report.pdf", "TMP/Diagram.pdf", "TMP/Charts.pdf"}},
      {"a full path, then bare names",
       {"TMP/Report.pdf", "Diagram.pdf", "Charts.pdf"},
       {"DOCS", "TMP", "TMP"},
       {},
       {"TMP/Report.pdf", "TMP/Diagram.pdf", "TMP/Charts.pdf"}},
      {"the last folder, not the first",
       {"TMP/Report.pdf", "TMP/other/Diagram.pdf", "Charts.pdf"},
       {"DOCS", "TMP", "TMP/other"},
       {},
       {"TMP/Report.pdf", "TMP/other/Diagram.pdf", "TMP/other/Charts.pdf"}},
      {"a missing folder after a saved printout",
       {"TMP/Report.pdf", "TMP/other/missing/Diagram.pdf", "Diagram.pdf", "Charts.pdf"},
       {"DOCS", "TMP", "TMP/other", "TMP/other"},
       {"TMP/other/missing"},
       {"TMP/Report.pdf", "TMP/other/Diagram.pdf", "TMP/other/Charts.pdf"}},
  };
  const std::size_t pages[] = {5, 1, 1};
  for (const Session& session : sessions) {
    SCOPED_TRACE(session.label);
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("other"));
    const auto place = [&](const char* text) {
      return QString::fromLatin1(text)
          .replace("DOCS", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
          .replace("TMP", folder.path());
    };
    PrintTargetOverride noPrinter(kNoPrinter);
    ScriptedFileDialog files;
    for (const char* answer : session.answers) files.QueuePath(place(answer));
    messages_.Clear();
    PrintDialog dialog(context_);
    const int leftOpenBefore = script_.LeftOpen();
    Open(dialog, [](PrintDialog& d) {
      Tick(d, {0, 1, 2});
      Child<QPushButton>(d, "printButton")->click();
    });

    EXPECT_EQ(noPrinter.JobsBegun(), 3);
    EXPECT_EQ(script_.LeftOpen(), leftOpenBefore);  // hidden by Print
    ASSERT_EQ(files.Asked().size(), session.initialFolders.size());
    for (std::size_t i = 0; i < session.initialFolders.size(); ++i)
      EXPECT_EQ(files.Asked()[i].InitialFolder, place(session.initialFolders[i])) << "request " << i;
    // Why the printouts go to files, once, then one message for each missing folder.
    ASSERT_EQ(messages_.Count(), static_cast<int>(session.missingFolders.size()) + 1);
    EXPECT_TRUE(messages_.Shown()[0].Text.startsWith("No printer is installed."));
    for (std::size_t i = 0; i < session.missingFolders.size(); ++i) {
      EXPECT_EQ(messages_.Shown()[i + 1].Text, MissingFolderText(place(session.missingFolders[i])));
      EXPECT_EQ(messages_.Shown()[i + 1].Style, kStyleExclamation);
    }
    for (std::size_t job = 0; job < 3; ++job)
      EXPECT_EQ(ReadPdf(place(session.pdfs[job])).size(), pages[job]) << session.pdfs[job];
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("other/missing")));
  }
}

// A PDF file whose writing fails (the disk fills up, the folder is missing):
// the system's reason is reported, nothing is claimed or written back, and
// an earlier file there is byte for byte as it was.

// Once the folder of the last PDF has gone, the next file dialog opens in
// Documents again.
TEST_F(PrintDialogTest, APdfFileDialogOpensInDocumentsWhenTheLastFolderHasGone) {
  QTemporaryDir folder;
  const QString gone = folder.path() + QStringLiteral("/gone");
  ASSERT_TRUE(QDir().mkdir(gone));
  PrintTargetOverride noPrinter(kNoPrinter);
  ScriptedFileDialog files;
  files.QueuePath(gone + QStringLiteral("/Diagram.pdf"));
  files.QueuePath(folder.path() + QStringLiteral("/Diagram.pdf"));
  const auto printDiagram = [this] {
    PrintDialog dialog(context_);
    Open(dialog, [](PrintDialog& d) {
      Tick(d, {1});
      Child<QPushButton>(d, "printButton")->click();
    });
  };
  printDiagram();
  ASSERT_EQ(ReadPdf(gone + QStringLiteral("/Diagram.pdf")).size(), 1u);
  ASSERT_TRUE(QDir(gone).removeRecursively());
  printDiagram();

  ASSERT_EQ(files.Asked().size(), 2u);
  EXPECT_EQ(files.Asked()[0].InitialFolder,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  EXPECT_EQ(files.Asked()[1].InitialFolder,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  EXPECT_EQ(ReadPdf(folder.path() + QStringLiteral("/Diagram.pdf")).size(), 1u);
  EXPECT_EQ(messages_.Count(), 2);  // why there is no printer, at each Print
}
TEST_F(PrintDialogTest, AFailedPdfWriteIsReportedAndLeavesTheEarlierFile) {
  struct Failure {
    const char* label;
    QString pdf;
    rlim_t sizeLimit;  // 0: none
    int error;
  };
  const Failure failures[] = {{"full disk", dir_.filePath("earlier.pdf"), 4096, EFBIG},
                              {"missing folder", dir_.filePath("missing/out.pdf"), 0, ENOENT}};
  const QByteArray earlier = "%PDF-1.4 an earlier printout\n%%EOF\n";
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.label);
    QFile old(dir_.filePath("earlier.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(earlier);
    old.close();
    PrintTargetOverride target(failure.pdf);
    PrintDialog dialog(context_);
    const int leftOpenBefore = script_.LeftOpen();
    Open(dialog, [&](PrintDialog& d) {
      Child<QLineEdit>(d, "simulationIdEdit")->setText("Edited");
      Tick(d, {0, 1});
      std::optional<FileSizeLimit> full;
      if (failure.sizeLimit != 0) full.emplace(failure.sizeLimit);
      Child<QPushButton>(d, "printButton")->click();
    });
    ASSERT_EQ(messages_.Count(), 1);
    const QString text = messages_.Last().Text;
    EXPECT_EQ(messages_.Last().Style, kStyleExclamation);
    EXPECT_TRUE(text.contains("could not be written")) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(failure.pdf))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(failure.error)))) << text.toStdString();
    EXPECT_TRUE(text.startsWith("Nothing was printed.")) << text.toStdString();
    EXPECT_EQ(target.JobsBegun(), 2);                   // the diagram was tried after the failure
    EXPECT_EQ(script_.LeftOpen(), leftOpenBefore + 1);  // the dialog stayed open
    EXPECT_TRUE(main_.focused.empty());
    EXPECT_EQ(context_.State.Sim.SimID, "Edited");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), earlier);
    old.close();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"earlier.pdf"});
    messages_.Clear();
  }
}

// A printer that takes every printout: each is a job of its own on the
// printer, with the pages of its PDF file, and the dialog closes.
TEST_F(PrintDialogTest, APrinterThatTakesEveryPrintoutClosesTheDialog) {
  ScriptedPrintSystem cups(PrinterLookup::Default(QStringLiteral("Office"), kA4));
  PrintTargetOverride target(cups);
  PrintDialog dialog(context_);
  Open(dialog, [](PrintDialog& d) {
    Child<QLineEdit>(d, "simulationIdEdit")->setText("Edited identifier");
    Tick(d, {0, 1, 2});
    Child<QPushButton>(d, "printButton")->click();
  });
  EXPECT_EQ(messages_.Count(), 0);
  EXPECT_EQ(script_.LeftOpen(), 0);
  EXPECT_EQ(main_.focused, std::vector<MainButton>{MainButton::File});
  EXPECT_EQ(context_.State.Sim.SimID, "Edited identifier");
  struct Job {
    const char* title;
    std::size_t pages;
    const char* text;
  };
  const Job jobs[] = {{"Kestrin Simulation Report", 5, "Page 5 of 5"},
                      {"Kestrin Diagram", 1, "Total Emissions ="},
                      {"Kestrin Charts", 1, "Relative Amount (%)"}};
  ASSERT_EQ(cups.Submitted().size(), std::size(jobs));
  for (std::size_t i = 0; i < std::size(jobs); ++i) {
    SCOPED_TRACE(jobs[i].title);
    EXPECT_EQ(cups.Submitted()[i].Printer, "Office");
    EXPECT_EQ(cups.Submitted()[i].Title, jobs[i].title);
    const auto pages = ReadPdfDocument(cups.Submitted()[i].Pdf);
    ASSERT_EQ(pages.size(), jobs[i].pages);
    EXPECT_TRUE(pages.back().PlainText().contains(jobs[i].text));
  }
}

// Printouts that the printer refuses, or that cannot reach the print
// service, are one message with the print system's reason; nothing is
// claimed, every printout is tried, and the dialog stays open.
TEST_F(PrintDialogTest, APrintoutThePrinterDoesNotTakeIsReportedAndTheDialogStays) {
  struct Refusal {
    const char* label;
    PrintSubmission::Outcome outcome;
    const char* reason;
  };
  const Refusal refusals[] = {
      {"rejecting jobs", PrintSubmission::Outcome::Refused, "Destination \"Office\" is not accepting jobs."},
      {"the service gone", PrintSubmission::Outcome::NotRunning, "/run/cups/cups.sock: Host is down"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.label);
    ScriptedPrintSystem cups(PrinterLookup::Default(QStringLiteral("Office"), kA4));
    cups.AnswerSubmissions(refusal.outcome, QString::fromUtf8(refusal.reason));
    PrintTargetOverride target(cups);
    messages_.Clear();
    PrintDialog dialog(context_);
    const int leftOpenBefore = script_.LeftOpen();
    Open(dialog, [](PrintDialog& d) {
      Child<QLineEdit>(d, "simulationIdEdit")->setText("Edited identifier");
      Tick(d, {0, 1, 2});
      Child<QPushButton>(d, "printButton")->click();
    });
    EXPECT_EQ(cups.Submitted().size(), 3u);
    ASSERT_EQ(messages_.Count(), 1);
    const QString text = messages_.Last().Text;
    EXPECT_EQ(messages_.Last().Style, kStyleExclamation);
    EXPECT_TRUE(text.startsWith("Nothing was printed.\r\n\r\nTables: not printed: ")) << text.toStdString();
    for (const char* printout : {"Tables", "Diagram", "Charts"})
      EXPECT_TRUE(text.contains(QStringLiteral("%1: not printed: ").arg(printout))) << printout;
    EXPECT_TRUE(text.contains("\"Office\"")) << text.toStdString();
    EXPECT_EQ(text.count(QString::fromUtf8(refusal.reason)), 3) << text.toStdString();
    EXPECT_EQ(script_.LeftOpen(), leftOpenBefore + 1);
    EXPECT_TRUE(main_.focused.empty());
  }
}

// A print service that is not running is said in a message before the file
// dialog, and the printout goes to the PDF file chosen there.
TEST_F(PrintDialogTest, AnUnreachablePrintServiceIsSaidAndThePdfFileOffered) {
  ScriptedPrintSystem cups(PrinterLookup::Without(PrinterLookup::Outcome::NotRunning,
                                                  QStringLiteral("/run/cups/cups.sock: Host is down")));
  PrintTargetOverride target(cups);
  ScriptedFileDialog files;
  files.QueuePath(dir_.filePath("Diagram.pdf"));
  PrintDialog dialog(context_);
  Open(dialog, [](PrintDialog& d) {
    Tick(d, {1});
    Child<QPushButton>(d, "printButton")->click();
  });
  ASSERT_EQ(files.Asked().size(), 1u);
  EXPECT_EQ(files.Asked()[0].Title, "Save the printout as a PDF file");
  EXPECT_EQ(ReadPdf(dir_.filePath("Diagram.pdf")).size(), 1u);
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Text,
            "The print service (CUPS) is not running (/run/cups/cups.sock: Host is down).\r\n\r\n"
            "The printout can be saved as a PDF file instead.");
  EXPECT_EQ(script_.LeftOpen(), 0);
  EXPECT_TRUE(cups.Submitted().empty());
}

TEST_F(PrintDialogTest, CancelHidesWithoutWritingBack) {
  PrintDialog dialog(context_);
  Open(dialog, [](PrintDialog& d) {
    Child<QLineEdit>(d, "simulationIdEdit")->setText("Edited");
    Child<QPushButton>(d, "cancelButton")->click();
  });
  EXPECT_EQ(script_.LeftOpen(), 0);
  EXPECT_EQ(context_.State.Sim.SimID, "Phenol, run 2");
  EXPECT_EQ(main_.focused, std::vector<MainButton>{MainButton::File});
}

// The dialog is kept between openings; each opening shows the simulation as
// it stands then, and the ticks as they were left.
TEST_F(PrintDialogTest, EveryOpeningShowsTheCurrentSimulationAndKeepsTheTicks) {
  PrintDialog dialog(context_);
  QString firstCaption;
  Open(dialog, [&](PrintDialog& d) {
    firstCaption = Child<QCheckBox>(d, "dateStampCheck")->text();
    Child<QLineEdit>(d, "simulationIdEdit")->setText("Edited");
    Tick(d, {1});
    Child<QCheckBox>(d, "dateStampCheck")->setChecked(false);
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  EXPECT_EQ(script_.LeftOpen(), 0);

  context_.State.Sim.SimID = "Set in between";
  context_.State.Sim.SimComments = "New comments";
  context_.State.Sim.CurrentChemName = "Benzene";
  context_.State.Sim.CurrentEnvName = "Default 2";
  QTest::qWait(1100);  // the date caption shows the seconds
  Open(dialog, [&](PrintDialog& d) {
    EXPECT_EQ(Child<QLineEdit>(d, "simulationIdEdit")->text(), "Set in between");
    EXPECT_EQ(Child<QLineEdit>(d, "commentsEdit")->text(), "New comments");
    EXPECT_EQ(Child<QLabel>(d, "chemicalNameLabel")->text(), "Benzene");
    EXPECT_EQ(Child<QLabel>(d, "environmentNameLabel")->text(), "Default 2");
    EXPECT_NE(Child<QCheckBox>(d, "dateStampCheck")->text(), firstCaption);
    EXPECT_TRUE(Child<QCheckBox>(d, "dateStampCheck")->text().startsWith("Print   Date ("));
    EXPECT_TRUE(PrintoutCheck(d, 1)->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(d, "dateStampCheck")->isChecked());
    Child<QPushButton>(d, "cancelButton")->click();
  });
  EXPECT_EQ(context_.State.Sim.SimID, "Set in between");
}

// Both names show whole, the chemical's over the environment's, each on as
// many lines as it needs: what lies below moves down by as much and the
// dialog keeps the rest of its layout. Names too long for the screen share
// its height and scroll in their places, the buttons on screen; a later
// opening with the case's names gives the dialog its size back.
TEST_F(PrintDialogTest, ShowsBothNamesWholeAndMovesWhatLiesBelowDown) {
  const ScreenSizeOverride screen(QSize(1280, 1024));
  PrintDialog dialog(context_);
  struct Shown {
    qsizetype ChemicalLines = 0;
    qsizetype EnvironmentLines = 0;
    NameLayout Chemical;
    NameLayout Environment;
    int ChemicalHeight = 0;
    int EnvironmentHeight = 0;
    QRect Frame;
  };
  const auto open = [&](const QString& chemical, const QString& environment) {
    context_.State.Sim.CurrentChemName = chemical.toStdString();
    context_.State.Sim.CurrentEnvName = environment.toStdString();
    Shown shown;
    Open(dialog, [&](PrintDialog& d) {
      const auto& chemicalLabel = WholeTextChild(d, "chemicalNameLabel");
      const auto& environmentLabel = WholeTextChild(d, "environmentNameLabel");
      const auto& print = *Child<QPushButton>(d, "printButton");
      EXPECT_TRUE(ShowsWholeText(chemicalLabel, chemical));
      EXPECT_TRUE(ShowsWholeText(environmentLabel, environment));
      EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(QRect(print.mapToGlobal(QPoint(0, 0)), print.size())));
      shown = {chemicalLabel.Lines().size(),
               environmentLabel.Lines().size(),
               LayoutAround(d, chemicalLabel, environmentLabel, print),
               LayoutAround(d, environmentLabel, *Child<QWidget>(d, "headingGroup"), print),
               chemicalLabel.height(),
               environmentLabel.height(),
               d.frameGeometry()};
      Child<QPushButton>(d, "cancelButton")->click();
    });
    return shown;
  };
  const Shown own = open(QStringLiteral("Phenol, 2°C µ-grade"), QStringLiteral("Lake, 5 km²"));
  const Shown longNames = open(kLongChemicalName, kLongEnvironmentName);
  const Shown longest = open(LongName(10000), LongName(10000));
  const Shown again = open(QStringLiteral("Phenol, 2°C µ-grade"), QStringLiteral("Lake, 5 km²"));
  EXPECT_EQ(own.ChemicalLines, 1);
  EXPECT_EQ(own.EnvironmentLines, 1);
  EXPECT_GT(longNames.ChemicalLines, 1);
  EXPECT_GT(longNames.EnvironmentLines, 1);
  for (const auto& [name, ownName] :
       {std::pair{longNames.Chemical, own.Chemical}, std::pair{longNames.Environment, own.Environment},
        std::pair{longest.Chemical, own.Chemical}, std::pair{longest.Environment, own.Environment}}) {
    EXPECT_EQ(name.GapUnderName, ownName.GapUnderName);
    EXPECT_EQ(name.GapUnderButton, ownName.GapUnderButton);
  }
  EXPECT_EQ(longNames.Frame.height(), own.Frame.height() + longNames.ChemicalHeight - own.ChemicalHeight +
                                          longNames.EnvironmentHeight - own.EnvironmentHeight);
  // Each name takes the whole lines of its share of the screen's height:
  // less than a line short of it.
  const int lineSpacing = static_cast<int>(
      std::ceil(QFontMetricsF(WholeTextChild(dialog, "chemicalNameLabel").font()).lineSpacing()));
  EXPECT_LE(longest.Frame.height(), 1024);
  EXPECT_GT(longest.Frame.height(), 1024 - 2 * lineSpacing);
  EXPECT_LE(std::abs(longest.ChemicalHeight - longest.EnvironmentHeight), 1);
  EXPECT_EQ(again.Frame.size(), own.Frame.size());
}

TEST_F(PrintDialogTest, HelpGreysTheBandAndShowsThePrintHelp) {
  PrintDialog dialog(context_);
  bool bandWasGrey = false;
  std::string topic;
  Open(dialog, [&](PrintDialog& d) {
    script_.Queue([&](QDialog& viewer) {
      bandWasGrey = Child<TitleBand>(d, "titleBand")->IsGrey();
      topic = dynamic_cast<HelpViewerDialog&>(viewer).Topic().toStdString();
    });
    Child<QPushButton>(d, "helpButton")->click();
    EXPECT_EQ(d.focusWidget(), Child<QPushButton>(d, "printButton"));
    Child<QPushButton>(d, "cancelButton")->click();
  });
  EXPECT_TRUE(bandWasGrey);
  EXPECT_EQ(topic, "PRINT");
  EXPECT_EQ(script_.Shown().size(), 2u);
}

}  // namespace
}  // namespace kestrin::test
