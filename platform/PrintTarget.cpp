#include "platform/PrintTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/WholeFile.h"

namespace kestrin {
namespace {

PrintTargetOverride* activeOverride = nullptr;

// The folder of the last PDF printout written in this session, where the
// next PDF file dialog opens; empty until one is written.
QString lastPdfFolder;

const QString kPrintTitle = QStringLiteral("Print");

}  // namespace

PrintJob::PrintJob(const QString& documentName, const QString& fileName)
    : documentName_(documentName),
      fileName_(fileName),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// A job that is not finished leaves its document in memory, where it ends.
PrintJob::~PrintJob() {
  if (painter_.isActive()) painter_.end();
}

bool PrintJob::Begin(QWidget* parent) {
  printer_->setDocName(documentName_);
  // The pages are drawn into memory with the page layout and resolution of
  // a PDF printer.
  printer_->setOutputFormat(QPrinter::PdfFormat);
  PrintTargetOverride* redirect = PrintTargetOverride::Active();
  if (redirect && !redirect->PdfPath().isEmpty()) {
    pdfPath_ = redirect->PdfPath();
  } else {
    PrintSystem& printSystem = redirect ? redirect->System() : SystemPrintSystem();
    const PrinterLookup lookup = printSystem.DefaultPrinter();
    if (lookup.Result != PrinterLookup::Outcome::Found) {
      const std::optional<QString> chosen = AskPdfFile(lookup, parent);
      if (!chosen) return false;
      pdfPath_ = *chosen;
    } else {
      printerName_ = lookup.Printer;
      printSystem_ = &printSystem;
      // The pages are drawn on the paper that the printer takes; a full
      // page stays a full page.
      if (lookup.Paper) {
        printer_->setPageSize(lookup.Paper->pageSize());
        printer_->setPageMargins(lookup.Paper->margins(QPageLayout::Millimeter), QPageLayout::Millimeter);
      }
    }
  }
  pdfBytes_.open(QIODevice::WriteOnly);
  pdf_ = std::make_unique<QPdfWriter>(&pdfBytes_);
  pdf_->setTitle(printer_->docName());
  pdf_->setCreator(printer_->creator());
  pdf_->setResolution(printer_->resolution());
  pdf_->setPageLayout(printer_->pageLayout());
  if (!painter_.begin(pdf_.get())) {
    ReportFailure();
    return false;
  }
  if (redirect) redirect->CountJob();
  return true;
}

std::optional<QString> PrintJob::AskPdfFile(const PrinterLookup& lookup, QWidget* parent) {
  // Why there is no printer, as the file dialog's title and the message
  // after a cancel say it.
  QString why;
  switch (lookup.Result) {
    case PrinterLookup::Outcome::NoDefault:
      why = QStringLiteral("no printer is set as the default");
      break;
    case PrinterLookup::Outcome::Unreachable:
      why = QStringLiteral("the print service cannot be reached (%1)").arg(lookup.Reason);
      break;
    default:
      why = QStringLiteral("no printer is installed");
      break;
  }
  SaveFileRequest request;
  request.Title = why.at(0).toUpper() + why.mid(1) + QStringLiteral(": save the printout as a PDF file");
  request.Filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
  request.DefaultSuffix = QStringLiteral("pdf");
  request.InitialFolder = QFileInfo(lastPdfFolder).isDir()
                              ? lastPdfFolder
                              : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  request.FileName = fileName_;
  request.FolderMustExist = true;
  const std::optional<QString> chosen = AskSaveFileName(request, parent);
  if (chosen && !chosen->isEmpty()) return chosen;
  ShowMessage(QStringLiteral("Nothing was printed: %1 and no PDF file was chosen.").arg(why),
              kStyleExclamation, kPrintTitle);
  return std::nullopt;
}

bool PrintJob::NewPage() {
  if (failed_ || !painter_.isActive()) return false;
  if (pdf_->newPage()) return true;
  ReportFailure();
  return false;
}

bool PrintJob::Finish() {
  if (failed_ || !painter_.isActive()) return false;
  // The document is complete once the painter has written its trailer.
  const QByteArray& bytes = pdfBytes_.data();
  if (!painter_.end() || !bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF")) {
    ReportFailure(QStringLiteral("The PDF document could not be completed."));
    return false;
  }
  if (printSystem_) return Submit(bytes);
  QString reason;
  if (!WriteWholeFile(pdfPath_, bytes, reason)) {
    ReportFailure(reason);
    return false;
  }
  lastPdfFolder = QFileInfo(pdfPath_).absolutePath();
  return true;
}

bool PrintJob::Submit(const QByteArray& document) {
  const PrintSubmission submission = printSystem_->Submit(printerName_, documentName_, document);
  if (submission.Result == PrintSubmission::Outcome::Taken) return true;
  failed_ = true;
  const QString text =
      submission.Result == PrintSubmission::Outcome::Unreachable
          ? QStringLiteral(
                "The printout could not be handed to the printer \"%1\": the print service cannot be "
                "reached. Nothing was printed.")
          : QStringLiteral("The printer \"%1\" did not take the printout. Nothing was printed.");
  ShowMessage(text.arg(printerName_) + QStringLiteral("\r\n\r\n") + submission.Reason, kStyleExclamation,
              kPrintTitle);
  return false;
}

void PrintJob::ReportFailure(const QString& reason) {
  failed_ = true;
  QString text =
      pdfPath_.isEmpty()
          ? QStringLiteral("The printout could not be made for the printer \"%1\".").arg(printerName_)
          : QStringLiteral("The printout could not be written to the file %1.")
                .arg(QDir::toNativeSeparators(pdfPath_));
  if (!reason.isEmpty()) text += QStringLiteral("\r\n\r\n") + reason;
  ShowMessage(text, kStyleExclamation, kPrintTitle);
}

PrintTargetOverride::PrintTargetOverride(const QString& pdfPath)
    : pdfPath_(pdfPath),
      previousPdfFolder_(std::exchange(lastPdfFolder, QString())),
      previous_(activeOverride) {
  activeOverride = this;
}

PrintTargetOverride::PrintTargetOverride(PrintSystem& printSystem)
    : printSystem_(&printSystem),
      previousPdfFolder_(std::exchange(lastPdfFolder, QString())),
      previous_(activeOverride) {
  activeOverride = this;
}

PrintTargetOverride::PrintTargetOverride(NoPrinter)
    : noPrinter_(
          std::make_unique<ScriptedPrintSystem>(PrinterLookup::Without(PrinterLookup::Outcome::NoPrinter))),
      printSystem_(noPrinter_.get()),
      previousPdfFolder_(std::exchange(lastPdfFolder, QString())),
      previous_(activeOverride) {
  activeOverride = this;
}

PrintTargetOverride::~PrintTargetOverride() {
  activeOverride = previous_;
  lastPdfFolder = previousPdfFolder_;
}

PrintTargetOverride* PrintTargetOverride::Active() { return activeOverride; }

}  // namespace kestrin
