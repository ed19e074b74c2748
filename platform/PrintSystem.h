#pragma once
// The print system that takes the program's print jobs (CUPS): which printer
// is the default, on what paper it prints, and whether it took a document.
// A job is a complete PDF document, so that the program learns from the
// print system itself whether the job was taken, and why not. Tests answer
// through ScriptedPrintSystem; the program asks CUPS (CupsPrintSystem).

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kestrin {

// Every call of the print system gives up on a service that does not
// answer for this long, so that the program never waits longer on it.
inline constexpr int kPrintServiceAnswerSeconds = 5;

// What the print system says about the printer that jobs go to.
struct PrinterLookup {
  enum class Outcome {
    Found,         // Printer is the default printer
    NoPrinter,     // the print system has no printer at all
    NoDefault,     // it has printers, none of them the default
    NotRunning,    // no print service to connect to; Reason says why
    NotAnswering,  // the service took the connection and gave no answer in time
  };
  Outcome Result = Outcome::NoPrinter;
  QString Printer;
  // The paper the printer takes by default and the margins it cannot print
  // on; nothing where the print system names no paper for it.
  std::optional<QPageLayout> Paper;
  QString Reason;

  static PrinterLookup Default(const QString& printer, std::optional<QPageLayout> paper = std::nullopt) {
    return {Outcome::Found, printer, std::move(paper), QString()};
  }
  static PrinterLookup Without(Outcome outcome, const QString& reason = QString()) {
    return {outcome, QString(), std::nullopt, reason};
  }
};

// Whether the print system took a document as a job.
struct PrintSubmission {
  enum class Outcome {
    Taken,         // JobId is its job
    Refused,       // the printer or its queue did not take it (not accepting jobs, stopped)
    NotRunning,    // no print service to connect to
    NotAnswering,  // the service gave no answer in time
  };
  Outcome Result = Outcome::Refused;
  int JobId = 0;
  QString Reason;  // the print system's own words, for every outcome but Taken
};

// Each call may wait on the print service up to kPrintServiceAnswerSeconds
// for each answer; a print job makes its calls on a thread of its own.
class PrintSystem {
 public:
  virtual ~PrintSystem() = default;
  virtual PrinterLookup DefaultPrinter() = 0;
  // Hands the PDF document to the printer as one job named title.
  virtual PrintSubmission Submit(const QString& printer, const QString& title, const QByteArray& pdf) = 0;
};

// The print system of the computer.
PrintSystem& SystemPrintSystem();

// A print system for tests: every lookup gets the answer it was made with,
// and every document is taken (job ids 1, 2, ...) until a refusal or an
// unreachable service is set for the rest, or for one submission. It keeps
// what it was handed.
class ScriptedPrintSystem : public PrintSystem {
 public:
  struct Document {
    QString Printer;
    QString Title;
    QByteArray Pdf;
  };

  explicit ScriptedPrintSystem(PrinterLookup lookup) : lookup_(std::move(lookup)) {}

  // The submissions from now on get this outcome and reason.
  void AnswerSubmissions(PrintSubmission::Outcome outcome, const QString& reason = QString()) {
    outcome_ = outcome;
    reason_ = reason;
  }
  // The submission of that number (0 the first) gets this outcome and
  // reason, whatever the others get.
  void AnswerSubmission(std::size_t number, PrintSubmission::Outcome outcome, const QString& reason) {
    answers_[number] = {outcome, 0, reason};
  }

  int Lookups() const { return lookups_; }
  // The documents handed over, taken or not, in order.
  const std::vector<Document>& Submitted() const { return submitted_; }

  PrinterLookup DefaultPrinter() override;
  PrintSubmission Submit(const QString& printer, const QString& title, const QByteArray& pdf) override;

 private:
  PrinterLookup lookup_;
  PrintSubmission::Outcome outcome_ = PrintSubmission::Outcome::Taken;
  QString reason_;
  std::map<std::size_t, PrintSubmission> answers_;
  int lookups_ = 0;
  int jobsTaken_ = 0;
  std::vector<Document> submitted_;
};

}  // namespace kestrin
