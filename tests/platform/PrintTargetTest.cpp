// A print job's way to the print system: the whole document handed to the
// default printer on its paper (A4 where none is named, and said), a
// refusal or a service fault the job's outcome with the print system's
// reason and never claimed, the PDF file offered after a message that says
// why the print system names no printer, and the one message of a Print's
// outcomes.

#include <gtest/gtest.h>

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <vector>

#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/PrintSystem.h"
#include "platform/PrintTarget.h"
#include "platform/PrinterSurface.h"
#include "support/ReportPdf.h"

namespace kestrin {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// A5 with margins of 20 mm left and 10 mm elsewhere: a paper no default
// page layout has.
const QPageLayout kOfficePaper(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(20, 10, 10, 10),
                               QPageLayout::Millimeter);

// Two pages, "First page" and "Second page", each at the top-left corner of
// the printable area, as one job of the run; the job's outcome.
PrintOutcome PrintTwoPages(PrintRun& run) {
  PrintJob job(run, QStringLiteral("Kestrin Test Job"), QStringLiteral("Test"));
  if (job.Begin()) {
    PrinterSurface printer(job);
    printer.Print(QStringLiteral("First page"));
    if (printer.NewPage()) printer.Print(QStringLiteral("Second page"));
    job.Finish();
  }
  return job.Outcome();
}

PrintOutcome PrintTwoPages() {
  PrintRun run;
  return PrintTwoPages(run);
}

class PrintTargetTest : public testing::Test {
 protected:
  QTemporaryDir dir_;
  ScriptedMessages messages_;
};

TEST_F(PrintTargetTest, TheDefaultPrinterTakesTheWholeDocumentOnItsPaper) {
  ScriptedPrintSystem cups(PrinterLookup::Default(QStringLiteral("Office"), kOfficePaper));
  const PrintTargetOverride target(cups);
  ScriptedFileDialog files;

  const PrintOutcome outcome = PrintTwoPages();
  EXPECT_EQ(outcome.Result, PrintOutcome::Kind::Taken);
  EXPECT_EQ(outcome.Printer, "Office");
  EXPECT_FALSE(outcome.PaperAssumed);
  EXPECT_EQ(messages_.Count(), 0);
  EXPECT_TRUE(files.Asked().empty());
  ASSERT_EQ(cups.Submitted().size(), 1u);
  const ScriptedPrintSystem::Document& job = cups.Submitted()[0];
  EXPECT_EQ(job.Printer, "Office");
  EXPECT_EQ(job.Title, "Kestrin Test Job");
  const std::vector<test::PdfPage> pages = test::ReadPdfDocument(job.Pdf);
  ASSERT_EQ(pages.size(), 2u);
  const char* const texts[] = {"First page", "Second page"};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_NEAR(pages[i].Width, 148 * kPointsPerMm, 1);
    EXPECT_NEAR(pages[i].Height, 210 * kPointsPerMm, 1);
    const test::PdfItem* text = pages[i].Find(QString::fromLatin1(texts[i]));
    ASSERT_NE(text, nullptr) << pages[i].PlainText().toStdString();
    EXPECT_NEAR(text->Left, 20 * kPointsPerMm, 2);  // inside the printer's margins
    EXPECT_NEAR(text->Top, 10 * kPointsPerMm, 4);
  }
}

// A printer for which the print system names no paper gets A4 pages, and
// the message says so, though the printout was taken.
TEST_F(PrintTargetTest, APrinterWithoutPaperGetsA4AndTheMessageSaysSo) {
  ScriptedPrintSystem cups(PrinterLookup::Default(QStringLiteral("Office")));
  const PrintTargetOverride target(cups);
  const PrintOutcome outcome = PrintTwoPages();
  EXPECT_EQ(outcome.Result, PrintOutcome::Kind::Taken);
  EXPECT_TRUE(outcome.PaperAssumed);
  ASSERT_EQ(cups.Submitted().size(), 1u);
  const std::vector<test::PdfPage> pages = test::ReadPdfDocument(cups.Submitted()[0].Pdf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NEAR(pages[0].Width, 210 * kPointsPerMm, 1);
  EXPECT_NEAR(pages[0].Height, 297 * kPointsPerMm, 1);

  ReportPrintOutcomes({{QStringLiteral("Tables"), outcome}});
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Style, kStyleInformation);
  EXPECT_EQ(messages_.Last().Text,
            "Tables: taken by the printer \"Office\".\r\n\r\n"
            "The print system names no paper for the printer \"Office\": the pages were drawn on A4.");
}

// What the print system says of a refused job, or of a service that is not
// there or does not answer, is the job's outcome, with its own reason;
// nothing is claimed or written to a file, and the job shows no message.
TEST_F(PrintTargetTest, ARefusedJobOrAServiceFaultIsTheOutcomeWithTheReason) {
  struct Refusal {
    const char* label;
    PrintSubmission::Outcome outcome;
    const char* reason;
    const char* said;
  };
  const Refusal refusals[] = {
      {"a queue rejecting jobs", PrintSubmission::Outcome::Refused,
       "Destination \"Office\" is not accepting jobs. Out of paper",
       "the printer \"Office\" did not take it. Destination \"Office\" is not accepting jobs. Out of paper"},
      {"a stopped queue", PrintSubmission::Outcome::Refused, "The printer is stopped (paused). Out of toner",
       "the printer \"Office\" did not take it. The printer is stopped (paused). Out of toner"},
      {"the service gone", PrintSubmission::Outcome::NotRunning, "/run/cups/cups.sock: Host is down",
       "it could not be handed to the printer \"Office\": the print service (CUPS) is not running "
       "(/run/cups/cups.sock: Host is down)."},
      {"the service silent", PrintSubmission::Outcome::NotAnswering,
       "/run/cups/cups.sock: no answer within 5 seconds",
       "it could not be handed to the printer \"Office\": the print service (CUPS) does not answer "
       "(/run/cups/cups.sock: no answer within 5 seconds)."},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.label);
    ScriptedPrintSystem cups(PrinterLookup::Default(QStringLiteral("Office")));
    cups.AnswerSubmissions(refusal.outcome, QString::fromUtf8(refusal.reason));
    const PrintTargetOverride target(cups);
    ScriptedFileDialog files;
    messages_.Clear();

    const PrintOutcome outcome = PrintTwoPages();
    EXPECT_EQ(outcome.Result, PrintOutcome::Kind::NotPrinted);
    EXPECT_EQ(outcome.Reason, QString::fromUtf8(refusal.said));
    EXPECT_EQ(cups.Submitted().size(), 1u);
    EXPECT_TRUE(files.Asked().empty());
    EXPECT_EQ(messages_.Count(), 0);
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
  }
}

// Where the print system names no printer, a message says why in plain
// words, then the file dialog asks for the PDF file; a cancel is the
// outcome, a file chosen gets the printout, and the print system is handed
// nothing.
TEST_F(PrintTargetTest, WithoutAPrinterAMessageSaysWhyBeforeThePdfFileDialog) {
  struct Lookup {
    const char* label;
    PrinterLookup lookup;
    const char* why;
  };
  const Lookup lookups[] = {
      {"no printer", PrinterLookup::Without(PrinterLookup::Outcome::NoPrinter), "No printer is installed."},
      {"no default", PrinterLookup::Without(PrinterLookup::Outcome::NoDefault),
       "No printer is set as the default."},
      {"the service down",
       PrinterLookup::Without(PrinterLookup::Outcome::NotRunning,
                              QStringLiteral("/run/cups/cups.sock: Host is down")),
       "The print service (CUPS) is not running (/run/cups/cups.sock: Host is down)."},
      {"the service silent",
       PrinterLookup::Without(PrinterLookup::Outcome::NotAnswering,
                              QStringLiteral("localhost:631: no answer within 5 seconds")),
       "The print service (CUPS) does not answer (localhost:631: no answer within 5 seconds)."},
  };
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.label);
    ScriptedPrintSystem cups(lookup.lookup);
    const PrintTargetOverride target(cups);
    const QString why = QString::fromUtf8(lookup.why);
    const QString pdf = dir_.filePath(QStringLiteral("%1.pdf").arg(lookup.label));
    ScriptedFileDialog files;
    files.QueueCancel();
    files.QueuePath(pdf);
    messages_.Clear();

    const PrintOutcome cancelled = PrintTwoPages();
    ASSERT_EQ(messages_.Count(), 1);
    EXPECT_EQ(messages_.Last().Text, why + "\r\n\r\nThe printout can be saved as a PDF file instead.");
    EXPECT_EQ(messages_.Last().Style, kStyleExclamation);
    ASSERT_EQ(files.Asked().size(), 1u);
    EXPECT_EQ(files.Asked()[0].Title, "Save the printout as a PDF file");
    EXPECT_EQ(cancelled.Result, PrintOutcome::Kind::NotPrinted);
    EXPECT_EQ(cancelled.Reason, why.at(0).toLower() + why.mid(1).chopped(1) + " and no PDF file was chosen.");
    EXPECT_EQ(target.JobsBegun(), 0);

    const PrintOutcome saved = PrintTwoPages();
    EXPECT_EQ(saved.Result, PrintOutcome::Kind::Saved);
    EXPECT_EQ(saved.File, pdf);
    EXPECT_EQ(test::ReadPdf(pdf).size(), 2u);
    EXPECT_EQ(cups.Lookups(), 2);
    EXPECT_TRUE(cups.Submitted().empty());
  }
}

// The printouts of one Print ask the print system once, and the reason for
// PDF files is told once, before the first file dialog.
TEST_F(PrintTargetTest, OneRunAsksThePrintSystemOnceAndTellsWhyOnce) {
  ScriptedPrintSystem cups(PrinterLookup::Without(PrinterLookup::Outcome::NoPrinter));
  const PrintTargetOverride target(cups);
  ScriptedFileDialog files;
  files.QueuePath(dir_.filePath("one.pdf"));
  files.QueuePath(dir_.filePath("two.pdf"));
  PrintRun run;
  EXPECT_EQ(PrintTwoPages(run).Result, PrintOutcome::Kind::Saved);
  EXPECT_EQ(PrintTwoPages(run).Result, PrintOutcome::Kind::Saved);
  EXPECT_EQ(cups.Lookups(), 1);
  EXPECT_EQ(files.Asked().size(), 2u);
  EXPECT_EQ(messages_.Count(), 1);
}

// The one message after a Print: each printout named with its outcome,
// "Nothing was printed." first only when none was; no message when every
// one was printed as asked.
TEST_F(PrintTargetTest, TheMessageNamesEachPrintoutAndItsOutcome) {
  const auto taken = [](const char* printer) {
    PrintOutcome outcome;
    outcome.Result = PrintOutcome::Kind::Taken;
    outcome.Printer = QString::fromUtf8(printer);
    return outcome;
  };
  const auto saved = [](const char* file) {
    PrintOutcome outcome;
    outcome.Result = PrintOutcome::Kind::Saved;
    outcome.File = QString::fromUtf8(file);
    return outcome;
  };
  const auto notPrinted = [](const char* reason) {
    PrintOutcome outcome;
    outcome.Reason = QString::fromUtf8(reason);
    return outcome;
  };
  struct Case {
    const char* label;
    std::vector<NamedPrintOutcome> printouts;
    const char* text;  // nullptr: no message
    int style;
  };
  const Case cases[] = {
      {"all printed", {{"Tables", taken("Office")}, {"Diagram", saved("/tmp/Diagram.pdf")}}, nullptr, 0},
      {"one of two",
       {{"Tables", taken("Office")},
        {"Diagram", notPrinted("the printer \"Office\" did not take it. Jammed")}},
       "Tables: taken by the printer \"Office\".\r\n"
       "Diagram: not printed: the printer \"Office\" did not take it. Jammed",
       kStyleExclamation},
      {"none",
       {{"Tables", notPrinted("no PDF file was chosen.")}, {"Charts", notPrinted("no PDF file was chosen.")}},
       "Nothing was printed.\r\n\r\nTables: not printed: no PDF file was chosen.\r\n"
       "Charts: not printed: no PDF file was chosen.",
       kStyleExclamation},
      {"one printout without a name",
       {{"", notPrinted("no PDF file was chosen.")}},
       "Nothing was printed: no PDF file was chosen.",
       kStyleExclamation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    messages_.Clear();
    ReportPrintOutcomes(c.printouts);
    if (c.text == nullptr) {
      EXPECT_EQ(messages_.Count(), 0);
      continue;
    }
    ASSERT_EQ(messages_.Count(), 1);
    EXPECT_EQ(messages_.Last().Text, QString::fromUtf8(c.text));
    EXPECT_EQ(messages_.Last().Style, c.style);
    EXPECT_EQ(messages_.Last().Title, "Print");
  }
}

}  // namespace
}  // namespace kestrin
