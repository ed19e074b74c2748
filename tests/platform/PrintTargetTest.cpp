// A print job's way to the print system: the whole document handed to the
// default printer on its paper, a refusal or an unreachable service reported
// with the print system's reason and never claimed, and the PDF file offered
// when the print system names no printer, saying why.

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
// the printable area; the job's outcome.
bool PrintTwoPages() {
  PrintJob job(QStringLiteral("Kestrin Test Job"), QStringLiteral("Test"));
  if (!job.Begin()) return false;
  PrinterSurface printer(job);
  printer.Print(QStringLiteral("First page"));
  if (!printer.NewPage()) return false;
  printer.Print(QStringLiteral("Second page"));
  return job.Finish();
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

  EXPECT_TRUE(PrintTwoPages());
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

// The print system's own reason reaches the person in one message, the job
// is not claimed, and nothing is written to a file.
TEST_F(PrintTargetTest, ARefusedJobOrAnUnreachableServiceIsReportedWithTheReason) {
  struct Refusal {
    const char* label;
    PrintSubmission::Outcome outcome;
    const char* reason;
    const char* said;
  };
  const Refusal refusals[] = {
      {"a queue rejecting jobs", PrintSubmission::Outcome::Refused,
       "Destination \"Office\" is not accepting jobs.", "The printer \"Office\" did not take the printout."},
      {"a stopped queue", PrintSubmission::Outcome::Refused, "The printer is stopped (paused). Out of toner",
       "The printer \"Office\" did not take the printout."},
      {"the service gone", PrintSubmission::Outcome::Unreachable, "/run/cups/cups.sock: Host is down",
       "The printout could not be handed to the printer \"Office\": the print service cannot be reached."},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.label);
    ScriptedPrintSystem cups(PrinterLookup::Default(QStringLiteral("Office")));
    cups.AnswerSubmissions(refusal.outcome, QString::fromUtf8(refusal.reason));
    const PrintTargetOverride target(cups);
    ScriptedFileDialog files;
    messages_.Clear();

    EXPECT_FALSE(PrintTwoPages());
    EXPECT_EQ(cups.Submitted().size(), 1u);
    EXPECT_TRUE(files.Asked().empty());
    ASSERT_EQ(messages_.Count(), 1);
    EXPECT_EQ(messages_.Last().Style, kStyleExclamation);
    EXPECT_EQ(messages_.Last().Title, "Print");
    EXPECT_EQ(messages_.Last().Text, QString::fromUtf8(refusal.said) + " Nothing was printed.\r\n\r\n" +
                                         QString::fromUtf8(refusal.reason));
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
  }
}

// Where the print system names no printer, the file dialog's title says
// why; a cancel says it again, and nothing is printed; a file chosen gets
// the printout, and the print system is handed nothing.
TEST_F(PrintTargetTest, WithoutAPrinterThePdfFileIsOfferedSayingWhy) {
  struct Lookup {
    const char* label;
    PrinterLookup lookup;
    const char* why;
  };
  const Lookup lookups[] = {
      {"no printer", PrinterLookup::Without(PrinterLookup::Outcome::NoPrinter), "no printer is installed"},
      {"no default", PrinterLookup::Without(PrinterLookup::Outcome::NoDefault),
       "no printer is set as the default"},
      {"the service down",
       PrinterLookup::Without(PrinterLookup::Outcome::Unreachable,
                              QStringLiteral("/run/cups/cups.sock: No such file or directory")),
       "the print service cannot be reached (/run/cups/cups.sock: No such file or directory)"},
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

    EXPECT_FALSE(PrintTwoPages());
    ASSERT_EQ(files.Asked().size(), 1u);
    EXPECT_EQ(files.Asked()[0].Title, why.at(0).toUpper() + why.mid(1) + ": save the printout as a PDF file");
    ASSERT_EQ(messages_.Count(), 1);
    EXPECT_EQ(messages_.Last().Text, "Nothing was printed: " + why + " and no PDF file was chosen.");
    EXPECT_EQ(target.JobsBegun(), 0);

    EXPECT_TRUE(PrintTwoPages());
    EXPECT_EQ(test::ReadPdf(pdf).size(), 2u);
    EXPECT_EQ(messages_.Count(), 1);
    EXPECT_EQ(cups.Lookups(), 2);
    EXPECT_TRUE(cups.Submitted().empty());
  }
}

}  // namespace
}  // namespace kestrin
