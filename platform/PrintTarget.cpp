#include "platform/PrintTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"

namespace kestrin {
namespace {

PrintTargetOverride* activeOverride = nullptr;

const QString kPrintTitle = QStringLiteral("Print");

}  // namespace

PrintJob::PrintJob(const QString& documentName, const QString& fileName)
    : documentName_(documentName),
      fileName_(fileName),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrintJob::~PrintJob() {
  if (painter_.isActive()) {
    printer_->abort();
    painter_.end();
  }
}

bool PrintJob::Begin(QWidget* parent) {
  printer_->setDocName(documentName_);
  PrintTargetOverride* redirect = PrintTargetOverride::Active();
  QString pdfPath = redirect ? redirect->PdfPath() : QString();
  if (pdfPath.isEmpty()) {
    const QPrinterInfo printer = redirect ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
      printer_->setOutputFormat(QPrinter::NativeFormat);
      printer_->setPrinterName(printer.printerName());
    } else {
      SaveFileRequest request;
      request.Title = QStringLiteral("No printer is installed: save the printout as a PDF file");
      request.Filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
      request.DefaultSuffix = QStringLiteral("pdf");
      request.InitialFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      request.FileName = fileName_;
      const std::optional<QString> chosen = AskSaveFileName(request, parent);
      if (!chosen || chosen->isEmpty()) {
        ShowMessage(QStringLiteral("Nothing was printed: no printer is installed and no PDF file was chosen."),
                    kStyleExclamation, kPrintTitle);
        return false;
      }
      pdfPath = *chosen;
    }
  }
  if (!pdfPath.isEmpty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
  }
  if (!painter_.begin(printer_.get())) {
    ReportFailure();
    return false;
  }
  if (redirect) redirect->CountJob();
  return true;
}

bool PrintJob::NewPage() {
  if (failed_ || !painter_.isActive()) return false;
  if (printer_->newPage()) return true;
  ReportFailure();
  return false;
}

bool PrintJob::Finish() {
  if (failed_ || !painter_.isActive()) return false;
  bool printed = painter_.end() && printer_->printerState() != QPrinter::Error;
  // The PDF writer does not tell when its file could not be written.
  if (printed && !PdfFile().isEmpty()) printed = QFileInfo(PdfFile()).size() > 0;
  if (!printed) ReportFailure();
  return printed;
}

QString PrintJob::PdfFile() const {
  return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
}

void PrintJob::ReportFailure() {
  failed_ = true;
  const QString text =
      PdfFile().isEmpty()
          ? QStringLiteral("The printout could not be made on the printer \"%1\".").arg(printer_->printerName())
          : QStringLiteral("The printout could not be written to the file %1.").arg(QDir::toNativeSeparators(PdfFile()));
  ShowMessage(text, kStyleExclamation, kPrintTitle);
}

PrintTargetOverride::PrintTargetOverride(const QString& pdfPath) : pdfPath_(pdfPath), previous_(activeOverride) {
  activeOverride = this;
}

PrintTargetOverride::PrintTargetOverride(NoPrinter) : previous_(activeOverride) { activeOverride = this; }

PrintTargetOverride::~PrintTargetOverride() { activeOverride = previous_; }

PrintTargetOverride* PrintTargetOverride::Active() { return activeOverride; }

}  // namespace kestrin
