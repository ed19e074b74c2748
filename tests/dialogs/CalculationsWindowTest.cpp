/*
 * Checks the window that shows the calculations text from HelpFile/Calcs.rtf and prints it to a
 * printer or a PDF file. Each test has a temporary program folder with a long text already in it.
 * The window reads the file while it is being made, so a test that changes, removes or replaces
 * the file does so before that. The print tests set a print target before pressing Print, then
 * judge by the jobs, the messages and the PDF that result. Checks of the printed words come last,
 * because they are skipped where pdftotext gives no text.
 */
#include "dialogs/CalculationsWindow.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPalette>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/PrintSystem.h"
#include "platform/PrintTarget.h"
#include "platform/ProgramFolder.h"
#include "support/DrawnBackground.h"
#include "support/FileSizeLimit.h"
#include "support/ReportPdf.h"
#include "support/WindowTestSupport.h"
#include "support/WriterlessFifo.h"

namespace kestrin {
namespace {

// Counts the page objects in the raw bytes of the PDF; /Type /Pages, the node that groups pages,
// is not counted. Latin-1 turns each byte into one character, so binary parts do no harm. A file
// that cannot be opened gives 0, which fails the callers' page checks.
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QString pdf = QString::fromLatin1(file.readAll());
  return static_cast<int>(pdf.count(QRegularExpression("/Type\\s*/Page\\b(?!s)")));
}

// The PDF's text by pdftotext (poppler-utils); nullopt where it is not installed.
std::optional<QString> PdfText(const QString& path) {
  QProcess process;
  // The final "-" sends the text to standard output, where it is read below. A run that ends with
  // an error code, or not within Qt's default wait, also gives nullopt.
  process.start("pdftotext", {"-layout", path, "-"});
  if (!process.waitForStarted() || !process.waitForFinished() || process.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput());
}

class CalcsTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running. The text has FIRSTLINE as block 0 and
  // Paragraph n as block n, so a test can pick a paragraph by its block number. The 150
  // paragraphs, at 10 points (\fs counts half points), are there to fill more than one page.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkdir("HelpFile"));
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b FIRSTLINE}\\par ";
    for (int n = 1; n <= 150; ++n)
      rtf += "Paragraph " + QByteArray::number(n) + " of the calculations text.\\par ";
    WriteCalcs(rtf + "LASTLINE\\par}");
  }

  // Opening with WriteOnly empties the file first, so the new text replaces the old one entirely.
  // The file is closed on return, and a window made afterwards reads all of it.
  void WriteCalcs(const QByteArray& rtf) {
    QFile file(folder_.path() + "/HelpFile/Calcs.rtf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
  }

  QString Pdf() const { return folder_.path() + "/out.pdf"; }

  static QTextEdit* Text(CalculationsWindow& window) {
    return test::Child<QTextEdit>(window, "calculationsText");
  }
  static void Print(CalculationsWindow& window) { test::Child<QPushButton>(window, "printButton")->click(); }

  // Must stay ahead of programFolder_, which takes its path when it is constructed. Members are
  // destroyed in reverse order, so the override ends before the folder is removed.
  QTemporaryDir folder_;
  ProgramFolderOverride programFolder_{folder_.path()};
  WindowContext context_;
  ScriptedMessages messages_;
};

TEST_F(CalcsTest, ShowsTheFileAsItStandsAtEachOpening) {
  {
    CalculationsWindow window(context_);
    EXPECT_EQ(test::Child<QLabel>(window, "titleBand")->text(), "Kestrin Model Calculations");
    EXPECT_TRUE(Text(window)->toPlainText().startsWith("FIRSTLINE\nParagraph 1 "));
    // A selection left over from loading would matter: Print prints only the selection when there
    // is one.
    EXPECT_FALSE(Text(window)->textCursor().hasSelection());
  }
  // The first window is gone by now. A second one showing the new text proves that nothing is kept
  // from one opening to the next.
  WriteCalcs("{\\rtf1 Changed}");
  CalculationsWindow window(context_);
  EXPECT_EQ(Text(window)->toPlainText(), "Changed");
}

TEST_F(CalcsTest, EnterAnswersNeitherButton) {
  CalculationsWindow window(context_);
  window.show();
  // Enter in a dialog clicks its default button, so a default here would close the window or start
  // a printout by accident. Close is clicked at the end to show that the button itself does work.
  for (const char* name : {"closeButton", "printButton"})
    EXPECT_FALSE(test::Child<QPushButton>(window, name)->isDefault());
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(messages_.Count(), 0);
  test::Child<QPushButton>(window, "closeButton")->click();
  EXPECT_FALSE(window.isVisible());
}

// The text lies on the background of the boxes that take typing (the
// palette's Base colour), as the help viewers' text does, not on the
// window's grey.
TEST_F(CalcsTest, TheTextIsDrawnOnTheEntryFieldsBackground) {
  CalculationsWindow window(context_);
  window.show();
  const QColor entryField = test::DrawnEntryFieldColour();
  // If the two colours were equal, the check below would pass for a text drawn on the window's
  // grey as well.
  ASSERT_NE(entryField, window.palette().color(QPalette::Window));
  EXPECT_EQ(test::DrawnCornerColour(*Text(window)->viewport()), entryField);
}

TEST_F(CalcsTest, MissingFileIsSaid) {
  ASSERT_TRUE(QFile::remove(folder_.path() + "/HelpFile/Calcs.rtf"));
  CalculationsWindow window(context_);
  EXPECT_TRUE(Text(window)->toPlainText().contains("could not be read"));
}

// A FIFO that no program writes to, in place of the file, gets the message
// at once: nothing waits for a writer.
TEST_F(CalcsTest, AFifoInPlaceOfTheFileIsSaidNotReadable) {
  const QString path = folder_.path() + "/HelpFile/Calcs.rtf";
  ASSERT_TRUE(QFile::remove(path));
  // Opening a FIFO for reading normally blocks until some program opens it for writing, so an
  // ordinary open would hang here. The FIFO takes the file's own path, which is why the file is
  // removed first.
  const test::WriterlessFifo fifo(path);
  CalculationsWindow window(context_);
  EXPECT_EQ(Text(window)->toPlainText(),
            "The calculations text could not be read from the file " + QDir::toNativeSeparators(path) + ".");
  EXPECT_FALSE(fifo.WaitWasReleased()) << "the window waited for a writer";
}

// A file far larger than the calculations text is not read: the window says
// so, and why, instead of reading it for minutes.
TEST_F(CalcsTest, OversizedFileIsNotReadAndIsSaid) {
  const QString path = folder_.path() + "/HelpFile/Calcs.rtf";
  // 100 shifted left by 20 is 104,857,600 bytes, 100 MiB against the limit of 4 MiB named in the
  // message. The file still begins with readable RTF, so it is refused for its size and not for
  // its content.
  ASSERT_TRUE(QFile::resize(path, qint64{100} << 20));
  CalculationsWindow window(context_);
  EXPECT_EQ(Text(window)->toPlainText(), "The calculations text could not be read from the file " +
                                             QDir::toNativeSeparators(path) +
                                             ". The file is larger than 4 MiB.");
}

TEST_F(CalcsTest, PrintWithoutSelectionPrintsTheWholeTextAsOneJob) {
  PrintTargetOverride target(Pdf());
  CalculationsWindow window(context_);
  Print(window);
  EXPECT_EQ(target.JobsBegun(), 1);
  EXPECT_EQ(messages_.Count(), 0);
  // A lower bound only, since the exact number of pages depends on the fonts. One job for at least
  // two pages shows that pages are not sent as separate jobs.
  EXPECT_GE(PdfPages(Pdf()), 2);
  const auto text = PdfText(Pdf());
  if (!text) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_TRUE(text->contains("FIRSTLINE"));
  EXPECT_TRUE(text->contains("Paragraph 77 of the calculations text."));
  EXPECT_TRUE(text->contains("LASTLINE"));
}

TEST_F(CalcsTest, PrintWithSelectionPrintsOnlyTheSelection) {
  PrintTargetOverride target(Pdf());
  CalculationsWindow window(context_);
  // The cursor starts at the beginning of Paragraph 5. Two steps to the next block, with the
  // anchor kept, reach the start of Paragraph 7, and the last move takes in the rest of that line:
  // three whole paragraphs.
  QTextCursor cursor(Text(window)->document()->findBlockByNumber(5));
  cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 2);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Text(window)->setTextCursor(cursor);
  Print(window);
  EXPECT_EQ(target.JobsBegun(), 1);
  EXPECT_EQ(PdfPages(Pdf()), 1);
  const auto text = PdfText(Pdf());
  if (!text) GTEST_SKIP() << "pdftotext is not installed";
  // simplified() turns line breaks and runs of spaces into single spaces. Comparing the whole
  // text, not just looking for parts of it, shows that nothing outside the selection was printed.
  EXPECT_EQ(text->simplified(),
            "Paragraph 5 of the calculations text. Paragraph 6 of the calculations text. "
            "Paragraph 7 of the calculations text.");
}

// On a printer the text is one job on the printer's paper, inside its own
// margins; a printer that does not take it is reported with its reason.
TEST_F(CalcsTest, PrintOnAPrinterIsOneJobOnItsPaper) {
  // A5 is 148 by 210 mm, and at 72 points to the inch of 25.4 mm the page should measure about
  // 419.5 by 595.3 points.
  const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
  ScriptedPrintSystem cups(PrinterLookup::Default(QStringLiteral("Office"), a5));
  PrintTargetOverride target(cups);
  CalculationsWindow window(context_);
  Print(window);
  EXPECT_EQ(messages_.Count(), 0);
  ASSERT_EQ(cups.Submitted().size(), 1u);
  EXPECT_EQ(cups.Submitted()[0].Title, "Kestrin Model Calculations");
  const auto pages = test::ReadPdfDocument(cups.Submitted()[0].Pdf);
  ASSERT_GE(pages.size(), 2u);
  EXPECT_NEAR(pages[0].Width, 148 / 25.4 * 72, 1);
  EXPECT_NEAR(pages[0].Height, 210 / 25.4 * 72, 1);
  const test::PdfItem* first = pages[0].Find("FIRSTLINE");
  ASSERT_NE(first, nullptr);
  // 0.75 inch is 54 points. The printer's own margin of 10 mm is about 28 points, so neither that
  // margin alone nor the sum of both would pass.
  EXPECT_NEAR(first->Left, 0.75 * 72, 2);  // the text's margin from the paper's edge

  // The same window prints again, now to a printer that refuses. The second submission is still
  // recorded, so the count goes to 2, and the only message is the one for the refusal.
  cups.AnswerSubmissions(PrintSubmission::Outcome::Refused, "Destination \"Office\" is not accepting jobs.");
  Print(window);
  EXPECT_EQ(cups.Submitted().size(), 2u);
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Text,
            "Nothing was printed: the printer \"Office\" did not take it. "
            "Destination \"Office\" is not accepting jobs.");
}

TEST_F(CalcsTest, WithoutPrinterThePersonPicksThePdfFile) {
  PrintTargetOverride target(kNoPrinter);
  ScriptedFileDialog files;
  // The answer is queued before Print is pressed, because the file dialog is asked during the
  // click.
  files.QueuePath(Pdf());
  CalculationsWindow window(context_);
  Print(window);
  ASSERT_EQ(files.Asked().size(), 1u);
  // The suggested name has no extension; the suffix is handed to the dialog separately.
  EXPECT_EQ(files.Asked()[0].FileName, "Calcs");
  EXPECT_EQ(files.Asked()[0].DefaultSuffix, "pdf");
  // Only why the printout goes to a file, before the file dialog.
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.startsWith("No printer is installed."))
      << messages_.Last().Text.toStdString();
  EXPECT_GE(PdfPages(Pdf()), 2);
}

TEST_F(CalcsTest, CancelledFileChoiceIsReportedAndNothingPrinted) {
  PrintTargetOverride target(kNoPrinter);
  ScriptedFileDialog files;
  files.QueueCancel();
  CalculationsWindow window(context_);
  Print(window);
  // Cancelling the file choice ends the printout before any job begins, so no file is left behind
  // either.
  EXPECT_EQ(target.JobsBegun(), 0);
  ASSERT_EQ(messages_.Count(), 2);  // why, before the file dialog, and the outcome
  EXPECT_EQ(messages_.Last().Style, kStyleExclamation);
  EXPECT_EQ(messages_.Last().Text,
            "Nothing was printed: no printer is installed and no PDF file was chosen.");
  EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(CalcsTest, FileThatCannotBeWrittenIsReportedWithTheReason) {
  const QString unwritable = folder_.path() + "/no-such-folder/out.pdf";
  PrintTargetOverride target(unwritable);
  CalculationsWindow window(context_);
  Print(window);
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.contains("could not be written")) << messages_.Last().Text.toStdString();
  EXPECT_TRUE(messages_.Last().Text.contains("out.pdf"));
  // The expected reason comes from strerror, so the check holds in whatever language the system
  // words it. ENOENT is the error for a folder that does not exist.
  EXPECT_TRUE(messages_.Last().Text.contains(QString::fromLocal8Bit(std::strerror(ENOENT))))
      << messages_.Last().Text.toStdString();
  EXPECT_FALSE(QFile::exists(unwritable));
}

// A disk that fills up while the PDF is written: reported with the system's
// reason, and the earlier file stays as it was, with nothing beside it.
TEST_F(CalcsTest, AFullDiskLeavesTheEarlierPdfAsItWas) {
  const QByteArray earlier = "%PDF-1.4 an earlier printout";
  {
    QFile file(Pdf());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(earlier);
  }
  PrintTargetOverride target(Pdf());
  CalculationsWindow window(context_);
  {
    // The limit covers only the printout and is lifted at the end of the block, before the checks.
    // A write past 4096 bytes then fails with EFBIG, the reason looked for below.
    test::FileSizeLimit full(4096);
    Print(window);
  }
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Style, kStyleExclamation);
  EXPECT_TRUE(messages_.Last().Text.contains("could not be written")) << messages_.Last().Text.toStdString();
  EXPECT_TRUE(messages_.Last().Text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
      << messages_.Last().Text.toStdString();
  QFile file(Pdf());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), earlier);
  // Only files are listed, so the HelpFile folder does not appear, while a half-written file left
  // beside the PDF would.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"out.pdf"});
}

}  // namespace
}  // namespace kestrin
