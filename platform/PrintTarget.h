#pragma once
// Where a print job goes: the default printer, or, when no printer is
// installed, a PDF file that the person picks. A job that cannot be made (no
// file chosen, a printer or file that fails) is reported to the person and
// never claimed. Tests send every job to a PDF file of their own, or take the
// printer away so that the file choice (a ScriptedFileDialog) is asked.
//
//   PrintJob job(QStringLiteral("Kestrin Model Calculations"), QStringLiteral("Calcs"));
//   if (!job.Begin(this)) return;          // told the person why
//   ... draw with job.Painter(), job.NewPage() between pages ...
//   job.Finish();                          // reports a failure

#include <QPainter>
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

  // The printer the job draws on (its resolution and page rectangle), and the
  // painter that is active on it after a successful Begin.
  QPrinter& Printer() { return *printer_; }
  QPainter& Painter() { return painter_; }

  // Starts the next page; false, reported, when the printer fails.
  bool NewPage();
  // Ends the job; true when the printer or the file took it, otherwise the
  // failure is reported.
  bool Finish();

  // The PDF file the job writes, empty when it goes to a printer.
  QString PdfFile() const;

 private:
  void ReportFailure();

  QString documentName_;
  QString fileName_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  bool failed_ = false;
};

// While one exists, print jobs do not look for a printer: they write the
// given PDF file, or (made with kNoPrinter) behave as if no printer were
// installed and ask for a PDF file.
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
  int jobsBegun_ = 0;
  PrintTargetOverride* previous_;
};

inline constexpr PrintTargetOverride::NoPrinter kNoPrinter{};

}  // namespace kestrin
