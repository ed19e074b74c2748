#pragma once
// Where a print job goes: the default printer, or, when no printer is
// installed, a PDF file that the person picks. A job that cannot be made (no
// file chosen, a printer or file that fails) is reported to the person and
// never claimed. A PDF is drawn in memory and written only when it is
// complete, through a temporary file that replaces the target by a rename,
// so that a failed printout leaves an earlier file as it was. Tests send
// every job to a PDF file of their own, or take the printer away so that the
// file choice (a ScriptedFileDialog) is asked. Each PDF file dialog opens in
// the folder of the last PDF written in the session (at first Documents) and
// insists on a folder that exists.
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

  // Chooses the target, configures the printer for it and starts painting.
  // False when there is no target or it cannot start; the person has then
  // been told, and nothing is printed.
  bool Begin(QWidget* parent = nullptr);

  // The printer: set up before Begin (a full page), pointed at the target by
  // Begin. Its page layout and resolution are those of the pages drawn, also
  // for a PDF drawn in memory.
  QPrinter& Printer() { return *printer_; }
  // What the pages are drawn on after a successful Begin: the printer, or
  // the PDF document in memory; and the painter that is active on it.
  QPagedPaintDevice& Device();
  QPainter& Painter() { return painter_; }

  // Starts the next page; false, reported, when the printer fails.
  bool NewPage();
  // Ends the job; true when the printer took it or the whole PDF is in its
  // file, otherwise the failure is reported with the system's reason.
  bool Finish();

  // The PDF file the job writes, empty when it goes to a printer.
  QString PdfFile() const;

 private:
  void ReportFailure(const QString& reason = QString());

  QString documentName_;
  QString fileName_;
  std::unique_ptr<QPrinter> printer_;
  // For a PDF target: the document drawn in memory.
  QBuffer pdfBytes_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPainter painter_;
  bool failed_ = false;
};

// While one exists, print jobs do not look for a printer: they write the
// given PDF file, or (made with kNoPrinter) behave as if no printer were
// installed and ask for a PDF file. It starts with no remembered PDF folder
// (the first dialog opens in Documents) and puts back the remembered one
// when it ends, so that each test sees the session from its start.
class PrintTargetOverride {
 public:
  struct NoPrinter {};

  explicit PrintTargetOverride(const QString& pdfPath);
  explicit PrintTargetOverride(NoPrinter);
  ~PrintTargetOverride();
  PrintTargetOverride(const PrintTargetOverride&) = delete;
  PrintTargetOverride& operator=(const PrintTargetOverride&) = delete;

  // The jobs that began painting while this override was in place.
  int JobsBegun() const { return jobsBegun_; }

  // Used by PrintJob.
  static PrintTargetOverride* Active();
  const QString& PdfPath() const { return pdfPath_; }
  void CountJob() { ++jobsBegun_; }

 private:
  QString pdfPath_;  // empty: no printer
  QString previousPdfFolder_;
  int jobsBegun_ = 0;
  PrintTargetOverride* previous_;
};

inline constexpr PrintTargetOverride::NoPrinter kNoPrinter{};

}  // namespace kestrin
