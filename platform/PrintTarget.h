#pragma once
// Where a print job goes: the default printer of the print system, or, when
// there is none or the print service cannot be reached, a PDF file that the
// person picks. Either way the pages are drawn into a PDF document in
// memory, on the printer's paper (A4 where the print system names none),
// with no printer asked for anything: a printer is handed the whole
// document and says whether it took it, a file is written only when the
// document is complete, through a temporary file that replaces the target
// by a rename, so that a failed printout leaves an earlier file as it was.
// Each job's outcome (taken, saved, not printed and why) is what it
// returns; the caller tells the person in one message for all the
// printouts of a Print (ReportPrintOutcomes). The printouts of one Print
// share a PrintRun: the print system is asked once, on a thread of its own
// while the program keeps drawing its windows, and the reason for a PDF
// file instead of a printer is told once, before the first file dialog.
// Tests send every job to a PDF file of their own, or to a print system of
// their own (ScriptedPrintSystem), or take the printer away so that the
// file choice (a ScriptedFileDialog) is asked. Each PDF file dialog opens
// in the folder of the last PDF written in the session (at first
// Documents) and insists on a folder that exists.
//
//   PrintRun run(this);
//   PrintJob job(run, QStringLiteral("Kestrin Model Calculations"), QStringLiteral("Calcs"));
//   if (job.Begin()) {
//     ... draw with job.Painter(), job.NewPage() between pages ...
//     job.Finish();
//   }
//   ReportPrintOutcomes({{QString(), job.Outcome()}});

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/PrintSystem.h"

class QWidget;

namespace kestrin {

// What became of one printout.
struct PrintOutcome {
  enum class Kind {
    Taken,       // the printer Printer took it as a job
    Saved,       // written whole to the PDF file File
    NotPrinted,  // Reason says why
  };
  Kind Result = Kind::NotPrinted;
  QString Printer;
  QString File;
  QString Reason;
  // The print system named no paper for the printer: the pages are A4.
  bool PaperAssumed = false;

  bool Printed() const { return Result != Kind::NotPrinted; }
};

// A printout's name as the person ticked it ("Tables"), and its outcome.
struct NamedPrintOutcome {
  QString Name;  // empty for the one printout of a window that has no choice
  PrintOutcome Outcome;
};

// One message of what became of the printouts of one Print, each named,
// "Nothing was printed." first when none was printed; none at all when
// every printout was printed on the paper its printer named.
void ReportPrintOutcomes(const std::vector<NamedPrintOutcome>& printouts);

// The printouts of one Print: where they go is asked of the print system
// once, at the first job.
class PrintRun {
 public:
  explicit PrintRun(QWidget* parent = nullptr) : parent_(parent) {}

 private:
  friend class PrintJob;
  const PrinterLookup& Destination();

  QWidget* parent_;
  PrintSystem* system_ = nullptr;
  std::optional<PrinterLookup> destination_;
  // Whether the person has been told why the printouts go to PDF files.
  bool toldWhy_ = false;
};

class PrintJob {
 public:
  // documentName names the job in the printer queue; fileName is the name
  // offered when a PDF file must be picked ("Calcs").
  PrintJob(PrintRun& run, const QString& documentName, const QString& fileName);
  ~PrintJob();  // a job that is not finished prints nothing
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Chooses the target, sets the page layout for it and starts painting.
  // False when there is no target or it cannot start; Outcome() says why.
  bool Begin();

  // The page layout of the pages drawn: set up before Begin (a full page),
  // given the paper of the printer that takes the job by Begin. The pages
  // are drawn at Resolution() dots to the inch.
  QPageLayout& Layout() { return layout_; }
  const QPageLayout& Layout() const { return layout_; }
  static int Resolution() { return kResolution; }
  // What the pages are drawn on after a successful Begin: the PDF document
  // in memory; and the painter that is active on it.
  QPagedPaintDevice& Device() { return *pdf_; }
  QPainter& Painter() { return painter_; }

  // Starts the next page; false when the document fails.
  bool NewPage();
  // Ends the job; true when the printer took it or the whole PDF is in its
  // file.
  bool Finish();

  // What became of the job so far: not printed until Finish succeeds.
  const PrintOutcome& Outcome() const { return outcome_; }
  // The PDF file the job writes, empty when it goes to a printer.
  QString PdfFile() const { return pdfPath_; }

 private:
  static constexpr int kResolution = 1200;

  // The PDF file to write when the print system names no printer, chosen
  // by the person after a message that says why; nothing when no file is
  // chosen.
  std::optional<QString> AskPdfFile(const PrinterLookup& lookup);
  bool Submit(const QByteArray& document);
  bool Fail(const QString& reason);

  PrintRun& run_;
  QString documentName_;
  QString fileName_;
  QPageLayout layout_;
  // The target: a PDF file, or a printer of the print system.
  QString pdfPath_;
  QString printerName_;
  PrintSystem* printSystem_ = nullptr;
  // The document drawn in memory.
  QBuffer pdfBytes_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPainter painter_;
  PrintOutcome outcome_;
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
