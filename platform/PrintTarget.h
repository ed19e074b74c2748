#pragma once
// Where a print job goes: the default printer of the print system, or, when
// there is none or the print service cannot be reached, a PDF file that the
// person picks. Either way the pages are drawn into a PDF document in
// memory; a printer is handed the whole document and says whether it took
// it, a file is written only when the document is complete, through a
// temporary file that replaces the target by a rename, so that a failed
// printout leaves an earlier file as it was. A job that cannot be made (no
// file chosen, a printer that refuses it, a file that fails) is reported to
// the person with the reason and never claimed. Tests send every job to a
// PDF file of their own, or to a print system of their own
// (ScriptedPrintSystem), or take the printer away so that the file choice
// (a ScriptedFileDialog) is asked. Each PDF file dialog opens in the folder
// of the last PDF written in the session (at first Documents) and insists
// on a folder that exists.
//
//   PrintJob job(QStringLiteral("Kestrin Model Calculations"), QStringLiteral("Calcs"));
//   if (!job.Begin(this)) return;          // told the person why
//   ... draw with job.Painter(), job.NewPage() between pages ...
//   job.Finish();                          // reports a failure

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <memory>
#include <optional>

#include "platform/PrintSystem.h"

class QWidget;

namespace kestrin {

class PrintJob {
 public:
  // documentName names the job in the printer queue; fileName is the name
  // offered when a PDF file must be picked ("Calcs").
  PrintJob(const QString& documentName, const QString& fileName);
  ~PrintJob();  // a job that is not finished prints nothing
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Chooses the target, sets the page layout for it and starts painting.
  // False when there is no target or it cannot start; the person has then
  // been told, and nothing is printed.
  bool Begin(QWidget* parent = nullptr);

  // The page layout and resolution of the pages drawn: set up before Begin
  // (a full page); Begin gives it the paper of the printer that takes the
  // job, where the print system names it.
  QPrinter& Printer() { return *printer_; }
  // What the pages are drawn on after a successful Begin: the PDF document
  // in memory; and the painter that is active on it.
  QPagedPaintDevice& Device() { return *pdf_; }
  QPainter& Painter() { return painter_; }

  // Starts the next page; false, reported, when the document fails.
  bool NewPage();
  // Ends the job; true when the printer took it or the whole PDF is in its
  // file, otherwise the failure is reported with the reason.
  bool Finish();

  // The PDF file the job writes, empty when it goes to a printer.
  QString PdfFile() const { return pdfPath_; }

 private:
  // The PDF file to write when the print system names no printer: chosen by
  // the person in a file dialog whose title says why. Nothing, reported,
  // when no file is chosen.
  std::optional<QString> AskPdfFile(const PrinterLookup& lookup, QWidget* parent);
  bool Submit(const QByteArray& document);
  void ReportFailure(const QString& reason = QString());

  QString documentName_;
  QString fileName_;
  std::unique_ptr<QPrinter> printer_;
  // The target: a PDF file, or a printer of the print system.
  QString pdfPath_;
  QString printerName_;
  PrintSystem* printSystem_ = nullptr;
  // The document drawn in memory.
  QBuffer pdfBytes_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPainter painter_;
  bool failed_ = false;
};

// While one exists, print jobs do not ask the computer's print system: they
// write the given PDF file, or go through the given print system, or (made
// with kNoPrinter) find a print system without printers and ask for a PDF
// file. It starts with no remembered PDF folder (the first dialog opens in
// Documents) and puts back the remembered one when it ends, so that each
// test sees the session from its start.
class PrintTargetOverride {
 public:
  struct NoPrinter {};

  explicit PrintTargetOverride(const QString& pdfPath);
  explicit PrintTargetOverride(PrintSystem& printSystem);
  explicit PrintTargetOverride(NoPrinter);
  ~PrintTargetOverride();
  PrintTargetOverride(const PrintTargetOverride&) = delete;
  PrintTargetOverride& operator=(const PrintTargetOverride&) = delete;

  // The jobs that began painting while this override was in place.
  int JobsBegun() const { return jobsBegun_; }

  // Used by PrintJob.
  static PrintTargetOverride* Active();
  const QString& PdfPath() const { return pdfPath_; }
  PrintSystem& System() const { return *printSystem_; }
  void CountJob() { ++jobsBegun_; }

 private:
  QString pdfPath_;  // empty: the print system is asked
  std::unique_ptr<ScriptedPrintSystem> noPrinter_;
  PrintSystem* printSystem_ = nullptr;
  QString previousPdfFolder_;
  int jobsBegun_ = 0;
  PrintTargetOverride* previous_;
};

inline constexpr PrintTargetOverride::NoPrinter kNoPrinter{};

}  // namespace kestrin
