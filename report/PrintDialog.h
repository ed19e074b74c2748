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
// into the simulation when a printout is made.

#include <QDialog>
#include <array>

#include "common/WindowContext.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrin {

class TitleBand;

class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PrintDialog(WindowContext& app, QWidget* parent = nullptr);

  // The printouts. Each starts and ends its own print job; false when the
  // job could not be made (the person has been told why).
  bool PrintTables();
  bool PrintDiag();
  bool PrintCharts();

  TitleBand* lblTitle;
  std::array<QLabel*, 2> lblName;
  QGroupBox* Frame3;
  std::array<QLabel*, 2> Label1;
  QLineEdit* Text2;
  QLineEdit* Text1;
  QCheckBox* chkDate;
  QGroupBox* Frame2;
  std::array<QCheckBox*, 3> chkPrint;
  QPushButton* cmdPS_Print;
  QPushButton* cmdPS_Canc;
  QPushButton* cmdPS_Help;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowCurrentSimulation();
  void cmdPS_Print_Click();
  void cmdPS_Canc_Click();
  void cmdPS_Help_Click();
  bool DateTicked() const;

  WindowContext& app_;
};

// The texts of the message when nothing is ticked.
extern const QString kPrintSelectionTitle;
extern const QString kPrintSelectionText;

}  // namespace kestrin
