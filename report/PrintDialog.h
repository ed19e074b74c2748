#pragma once
// The "Print Simulation" dialog: the names of the accepted chemical and
// environment, the identifier and comments that head every printout, the
// date-and-time stamp, and the three printouts "Tables" (the five-page
// report), "Diagram" and "Charts", each printed as a job of its own.
//
// The main window keeps the dialog between openings (Print and Cancel only
// hide it) until New Simulation unloads it, so that it keeps its ticks; it
// shows it with RunModal. Each opening shows the current names, identifier,
// comments and date; the identifier and comments as edited are written back
// into the simulation at every Print. After a Print that did not print
// every printout ticked, one message says what became of each, and the
// dialog stays open with only those not printed ticked.

#include <QDialog>
#include <array>

#include "common/WindowContext.h"
#include "platform/PrintTarget.h"
#include "report/StampText.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrin {

class TitleBand;
class WholeTextLabel;

class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PrintDialog(WindowContext& context, QWidget* parent = nullptr);

  // The printouts of a Print. Each starts and ends its own print job and
  // says what became of it.
  PrintOutcome PrintTables(PrintRun& run);
  PrintOutcome PrintDiagram(PrintRun& run);
  PrintOutcome PrintCharts(PrintRun& run);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowCurrentSimulation();
  void OnPrintClicked();
  void OnCancelClicked();
  void OnHelpClicked();
  DateStamp ChosenDateStamp() const;

  TitleBand* titleBand_;
  WholeTextLabel* chemicalNameLabel_;
  WholeTextLabel* environmentNameLabel_;
  // The identifier, the comments and the date tick that head the printouts.
  QGroupBox* headingGroup_;
  QLabel* simulationIdLabel_;
  QLineEdit* simulationIdEdit_;
  QLabel* commentsLabel_;
  QLineEdit* commentsEdit_;
  QCheckBox* dateStampCheck_;
  QGroupBox* printoutsGroup_;
  // 0 "Tables", 1 "Diagram", 2 "Charts", in the order they are printed.
  std::array<QCheckBox*, 3> printoutChecks_;
  QPushButton* printButton_;
  QPushButton* cancelButton_;
  QPushButton* helpButton_;

  WindowContext& context_;
};

// The texts of the message when nothing is ticked.
extern const QString kPrintSelectionTitle;
extern const QString kPrintSelectionText;

}  // namespace kestrin
