/*
 * Carries a printout from the choice of its destination to its outcome: a PDF is drawn in memory,
 * then handed to the print system or written to a file. Begin settles the destination and starts
 * the painter, NewPage adds pages, and Finish closes the document and delivers it, while Fail
 * records why a job came to nothing. The jobs of a PrintRun share its printer lookup, and an
 * override can redirect them through one program-wide pointer. ReportPrintOutcomes tells the
 * person about a group of outcomes in a single message.
 */
#include "platform/PrintTarget.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <thread>
#include <utility>

#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/WholeFile.h"

namespace kestrin {
namespace {

// The override made last, or null; each one remembers the one before it.
PrintTargetOverride* activeOverride = nullptr;

// The folder of the last PDF printout written in this session, where the
// next PDF file dialog opens; empty until one is written.
QString lastPdfFolder;

const QString kPrintTitle = QStringLiteral("Print");
const QString kParagraph = QStringLiteral("\r\n\r\n");

// A call of the print system, made on a thread of its own while this one
// goes on drawing the windows (the person's input waits, under the busy
// pointer): the print system bounds each of its waits, and the program
// never freezes meanwhile.
template <typename Answer, typename Call>
Answer AskPrintSystem(Call call) {
  const BusyPointer busy;
  std::optional<Answer> answer;
  QEventLoop loop;
  std::thread asking([&] {
    answer = call();
    // The quit is queued to the loop's own thread. An answer that comes before exec starts then
    // waits as an event; a direct quit at that moment would be lost and the loop would not end.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // The thread may still be on its way out when the loop ends. It uses answer, loop and call by
  // reference, so it has to be finished before they go.
  asking.join();
  return std::move(*answer);
}

// Why the printouts go to PDF files, in plain words with the print
// system's own after them.
QString WhyNoPrinter(const PrinterLookup& lookup) {
  switch (lookup.Result) {
    case PrinterLookup::Outcome::NoDefault:
      return QStringLiteral("No printer is set as the default.");
    case PrinterLookup::Outcome::NotRunning:
      return QStringLiteral("The print service (CUPS) is not running (%1).").arg(lookup.Reason);
    case PrinterLookup::Outcome::NotAnswering:
      return QStringLiteral("The print service (CUPS) does not answer (%1).").arg(lookup.Reason);
    case PrinterLookup::Outcome::NoPrinter:
    // Found is here only to complete the switch: Begin asks for a PDF file on the other results
    // alone.
    case PrinterLookup::Outcome::Found:
      break;
  }
  return QStringLiteral("No printer is installed.");
}

// The text follows the printout's name and a colon, so it starts in lower case; the reasons given
// to Fail keep to the same form.
QString OutcomeText(const PrintOutcome& outcome) {
  switch (outcome.Result) {
    case PrintOutcome::Kind::Taken:
      return QStringLiteral("taken by the printer \"%1\".").arg(outcome.Printer);
    case PrintOutcome::Kind::Saved:
      return QStringLiteral("saved as %1.").arg(QDir::toNativeSeparators(outcome.File));
    case PrintOutcome::Kind::NotPrinted:
      break;
  }
  return QStringLiteral("not printed: ") + outcome.Reason;
}

}  // namespace

void ReportPrintOutcomes(const std::vector<NamedPrintOutcome>& printouts) {
  bool anyPrinted = false;
  bool allPrinted = true;
  QStringList assumedPaper;
  QStringList lines;
  for (const auto& [name, outcome] : printouts) {
    anyPrinted = anyPrinted || outcome.Printed();
    allPrinted = allPrinted && outcome.Printed();
    if (outcome.PaperAssumed && outcome.Printed() && !assumedPaper.contains(outcome.Printer))
      assumedPaper << outcome.Printer;
    if (!name.isEmpty()) lines << name + QStringLiteral(": ") + OutcomeText(outcome);
  }
  // An empty list of printouts ends here too, since allPrinted starts out true.
  if (allPrinted && assumedPaper.isEmpty()) return;
  QString text;
  if (!anyPrinted) {
    text = QStringLiteral("Nothing was printed");
    // The one printout of a window without a choice is said in the same sentence.
    if (lines.isEmpty() && !printouts.empty())
      text += QStringLiteral(": ") + printouts.front().Outcome.Reason;
    else
      text += QLatin1Char('.');
  }
  if (!lines.isEmpty())
    text += (text.isEmpty() ? QString() : kParagraph) + lines.join(QStringLiteral("\r\n"));
  for (const QString& printer : assumedPaper)
    text +=
        (text.isEmpty() ? QString() : kParagraph) +
        QStringLiteral("The print system names no paper for the printer \"%1\": the pages were drawn on A4.")
            .arg(printer);
  ShowMessage(text, allPrinted ? kStyleInformation : kStyleExclamation, kPrintTitle);
}

// The first job that needs a printer asks, and later jobs of the run get the kept answer, even a
// failed one, so a silent service is not waited for again at each lookup. system_ is set along
// with it, so that a job goes to the system that named its printer.
const PrinterLookup& PrintRun::Destination() {
  if (!destination_) {
    PrintTargetOverride* redirect = PrintTargetOverride::Active();
    system_ = redirect ? &redirect->System() : &SystemPrintSystem();
    PrintSystem* system = system_;
    destination_ = AskPrintSystem<PrinterLookup>([system] { return system->DefaultPrinter(); });
  }
  return *destination_;
}

PrintJob::PrintJob(PrintRun& run, const QString& documentName, const QString& fileName)
    : run_(run),
      documentName_(documentName),
      fileName_(fileName),
      // A PDF page's layout: A4 with margins of 10 points.
      layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
              QPageLayout::Point) {
  // Stands until Fail gives a more exact reason, so a job dropped before Finish still has one.
  outcome_.Reason = QStringLiteral("the printout was not made.");
}

// A job that is not finished leaves its document in memory, where it ends.
PrintJob::~PrintJob() {
  // Ending the painter writes to pdf_ and pdfBytes_, so it is done here, while both members still
  // exist.
  if (painter_.isActive()) painter_.end();
}

// An override's fixed path is used without a printer lookup. printSystem_ is set only when a
// printer was found, and that is what later makes Finish submit the document rather than save it.
bool PrintJob::Begin() {
  PrintTargetOverride* redirect = PrintTargetOverride::Active();
  if (redirect && !redirect->PdfPath().isEmpty()) {
    pdfPath_ = redirect->PdfPath();
  } else {
    const PrinterLookup& lookup = run_.Destination();
    if (lookup.Result != PrinterLookup::Outcome::Found) {
      const std::optional<QString> chosen = AskPdfFile(lookup);
      if (!chosen) return false;
      pdfPath_ = *chosen;
    } else {
      printerName_ = lookup.Printer;
      printSystem_ = run_.system_;
      // The pages are drawn on the paper that the printer takes, A4 where
      // it names none; a full page stays a full page.
      if (lookup.Paper) {
        layout_.setPageSize(lookup.Paper->pageSize());
        // The layout was made in points, so the unit changes before the margins are set: 10 mm
        // taken as 10 points would shrink to about 3.5 mm.
        layout_.setUnits(QPageLayout::Millimeter);
        layout_.setMargins(lookup.Paper->margins(QPageLayout::Millimeter));
      }
      outcome_.PaperAssumed = !lookup.Paper;
    }
  }
  outcome_.Printer = printerName_;
  outcome_.File = pdfPath_;
  pdfBytes_.open(QIODevice::WriteOnly);
  pdf_ = std::make_unique<QPdfWriter>(&pdfBytes_);
  pdf_->setTitle(documentName_);
  pdf_->setCreator(QString());
  pdf_->setResolution(kResolution);
  // The layout has to be in place before the painter begins, which opens the first page with it; a
  // later change would count only from the next page.
  pdf_->setPageLayout(layout_);
  if (!painter_.begin(pdf_.get())) return Fail(QStringLiteral("the PDF document could not be started."));
  // Only a job that really began is counted, not one whose file dialog was cancelled.
  if (redirect) redirect->CountJob();
  return true;
}

std::optional<QString> PrintJob::AskPdfFile(const PrinterLookup& lookup) {
  const QString why = WhyNoPrinter(lookup);
  // The explanation comes once a run, while the file dialog comes for each job.
  if (!run_.toldWhy_) {
    run_.toldWhy_ = true;
    ShowMessage(why + kParagraph + QStringLiteral("The printout can be saved as a PDF file instead."),
                kStyleExclamation, kPrintTitle);
  }
  SaveFileRequest request;
  request.Title = QStringLiteral("Save the printout as a PDF file");
  request.Filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
  request.DefaultSuffix = QStringLiteral("pdf");
  // An empty lastPdfFolder is no folder, nor is one deleted since; both fall back to the documents
  // folder.
  request.InitialFolder = QFileInfo(lastPdfFolder).isDir()
                              ? lastPdfFolder
                              : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  request.FileName = fileName_;
  request.FolderMustExist = true;
  const std::optional<QString> chosen = AskSaveFileName(request, run_.parent_);
  if (chosen && !chosen->isEmpty()) return chosen;
  // Joins two sentences by dropping the capital and the full stop: "No printer is installed."
  // gives "no printer is installed and no PDF file was chosen." Each text of WhyNoPrinter must
  // therefore end in one full stop.
  Fail(why.at(0).toLower() + why.mid(1, why.size() - 2) + QStringLiteral(" and no PDF file was chosen."));
  return std::nullopt;
}

// Begin already opened the first page, so a printout of three pages calls this twice.
bool PrintJob::NewPage() {
  if (failed_ || !painter_.isActive()) return false;
  if (pdf_->newPage()) return true;
  return Fail(QStringLiteral("the PDF document could not be completed."));
}

bool PrintJob::Finish() {
  // A second call also stops here, as the painter has ended by then, and leaves the outcome as it
  // was.
  if (failed_ || !painter_.isActive()) return false;
  // The document is complete once the painter has written its trailer.
  const QByteArray& bytes = pdfBytes_.data();
  // bytes refers to the buffer's own array, so the checks after end() see what it wrote; end()
  // must stay first in the condition. Trimming allows for a line break after the end mark.
  if (!painter_.end() || !bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF"))
    return Fail(QStringLiteral("the PDF document could not be completed."));
  if (printSystem_) return Submit(bytes);
  QString reason;
  if (!WriteWholeFile(pdfPath_, bytes, reason))
    return Fail(QStringLiteral("it could not be written to the file %1. %2")
                    .arg(QDir::toNativeSeparators(pdfPath_), reason));
  lastPdfFolder = QFileInfo(pdfPath_).absolutePath();
  outcome_.Result = PrintOutcome::Kind::Saved;
  return true;
}

// The call reads these locals on another thread; they stay alive because AskPrintSystem joins that
// thread before it returns.
bool PrintJob::Submit(const QByteArray& document) {
  PrintSystem* system = printSystem_;
  const QString printer = printerName_;
  const QString title = documentName_;
  const PrintSubmission submission =
      AskPrintSystem<PrintSubmission>([&] { return system->Submit(printer, title, document); });
  switch (submission.Result) {
    case PrintSubmission::Outcome::Taken:
      outcome_.Result = PrintOutcome::Kind::Taken;
      return true;
    case PrintSubmission::Outcome::Refused:
      return Fail(QStringLiteral("the printer \"%1\" did not take it. %2").arg(printer, submission.Reason));
    case PrintSubmission::Outcome::NotRunning:
      return Fail(
          QStringLiteral("it could not be handed to the printer \"%1\": the print service (CUPS) is not "
                         "running (%2).")
              .arg(printer, submission.Reason));
    case PrintSubmission::Outcome::NotAnswering:
      break;
  }
  return Fail(
      QStringLiteral("it could not be handed to the printer \"%1\": the print service (CUPS) does not "
                     "answer (%2).")
          .arg(printer, submission.Reason));
}

// Returns false so that a caller can fail and return in one statement. failed_ is not cleared
// again, so NewPage and Finish refuse from then on.
bool PrintJob::Fail(const QString& reason) {
  failed_ = true;
  outcome_.Result = PrintOutcome::Kind::NotPrinted;
  outcome_.Reason = reason;
  return false;
}

// The remembered folder is set aside and emptied, so a file dialog under the override does not
// open where an earlier printout went.
PrintTargetOverride::PrintTargetOverride(const QString& pdfPath)
    : pdfPath_(pdfPath),
      previousPdfFolder_(std::exchange(lastPdfFolder, QString())),
      previous_(activeOverride) {
  activeOverride = this;
}

// Only the address is kept, so printSystem must outlive the override.
PrintTargetOverride::PrintTargetOverride(PrintSystem& printSystem)
    : printSystem_(&printSystem),
      previousPdfFolder_(std::exchange(lastPdfFolder, QString())),
      previous_(activeOverride) {
  activeOverride = this;
}

// printSystem_ points into noPrinter_, which must therefore be declared, and so built, before it.
PrintTargetOverride::PrintTargetOverride(NoPrinter)
    : noPrinter_(
          std::make_unique<ScriptedPrintSystem>(PrinterLookup::Without(PrinterLookup::Outcome::NoPrinter))),
      printSystem_(noPrinter_.get()),
      previousPdfFolder_(std::exchange(lastPdfFolder, QString())),
      previous_(activeOverride) {
  activeOverride = this;
}

// Overrides must end in reverse order. With A made before B, ending A first would let B's end make
// the destroyed A active again.
PrintTargetOverride::~PrintTargetOverride() {
  activeOverride = previous_;
  lastPdfFolder = previousPdfFolder_;
}

PrintTargetOverride* PrintTargetOverride::Active() { return activeOverride; }

}  // namespace kestrin
