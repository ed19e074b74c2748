#include "platform/PrintTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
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
      request.InitialFolder = QFileInfo(lastPdfFolder).isDir()
                                  ? lastPdfFolder
                                  : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      request.FileName = fileName_;
      request.FolderMustExist = true;
      const std::optional<QString> chosen = AskSaveFileName(request, parent);
      if (!chosen || chosen->isEmpty()) {
        ShowMessage(
            QStringLiteral("Nothing was printed: no printer is installed and no PDF file was chosen."),
            kStyleExclamation, kPrintTitle);
        return false;
      }
      pdfPath = *chosen;
    }
  }
  if (!pdfPath.isEmpty()) {
    // The printer keeps the PDF's page layout and resolution; the pages are
    // drawn with them into memory.
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
    pdfBytes_.open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(&pdfBytes_);
    pdf_->setTitle(printer_->docName());
    pdf_->setCreator(printer_->creator());
    pdf_->setResolution(printer_->resolution());
    pdf_->setPageLayout(printer_->pageLayout());
  }
  if (!painter_.begin(&Device())) {
    ReportFailure();
    return false;
  }
  if (redirect) redirect->CountJob();
  return true;
}

QPagedPaintDevice& PrintJob::Device() {
  if (pdf_) return *pdf_;
  return *printer_;
}

bool PrintJob::NewPage() {
  if (failed_ || !painter_.isActive()) return false;
  if (pdf_ ? pdf_->newPage() : printer_->newPage()) return true;
  ReportFailure();
  return false;
}

bool PrintJob::Finish() {
  if (failed_ || !painter_.isActive()) return false;
  if (!pdf_) {
    const bool printed = painter_.end() && printer_->printerState() != QPrinter::Error;
    if (!printed) ReportFailure();
    return printed;
  }
  // The document is complete once the painter has written its trailer.
  const QByteArray& bytes = pdfBytes_.data();
  if (!painter_.end() || !bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF")) {
    ReportFailure(QStringLiteral("The PDF document could not be completed."));
    return false;
  }
  QString reason;
  if (!WriteWholeFile(PdfFile(), bytes, reason)) {
    ReportFailure(reason);
    return false;
  }
  lastPdfFolder = QFileInfo(PdfFile()).absolutePath();
  return true;
}

QString PrintJob::PdfFile() const {
  return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
}

void PrintJob::ReportFailure(const QString& reason) {
  failed_ = true;
  QString text = PdfFile().isEmpty() ? QStringLiteral("The printout could not be made on the printer \"%1\".")
                                           .arg(printer_->printerName())
                                     : QStringLiteral("The printout could not be written to the file %1.")
                                           .arg(QDir::toNativeSeparators(PdfFile()));
  if (!reason.isEmpty()) text += QStringLiteral("\r\n\r\n") + reason;
  ShowMessage(text, kStyleExclamation, kPrintTitle);
}

PrintTargetOverride::PrintTargetOverride(const QString& pdfPath)
    : pdfPath_(pdfPath),
      previousPdfFolder_(std::exchange(lastPdfFolder, QString())),
      previous_(activeOverride) {
  activeOverride = this;
}

PrintTargetOverride::PrintTargetOverride(NoPrinter)
    : previousPdfFolder_(std::exchange(lastPdfFolder, QString())), previous_(activeOverride) {
  activeOverride = this;
}

PrintTargetOverride::~PrintTargetOverride() {
  activeOverride = previous_;
  lastPdfFolder = previousPdfFolder_;
}

PrintTargetOverride* PrintTargetOverride::Active() { return activeOverride; }

}  // namespace kestrin
