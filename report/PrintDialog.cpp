#include "report/PrintDialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <string>
#include <utility>

#include "common/HelpViewer.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/PrintTarget.h"
#include "platform/PrinterSurface.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"
#include "report/ChartsPrintPage.h"
#include "report/DiagramPrintPage.h"
#include "report/SimulationReport.h"
#include "report/StampText.h"

namespace kestrin {

const QString kPrintSelectionTitle = QStringLiteral("Print Selection Required");
const QString kPrintSelectionText = QStringLiteral("Please select the information to be printed.");

namespace {

constexpr int kWidthTwips = 6420;
constexpr int kHeightTwips = 5550;

}  // namespace

PrintDialog::PrintDialog(WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("PrintDialog"));

  titleBand_ = AddTitleBand(*this, QStringLiteral("Print Simulation"), 0, 0, 6495);

  // The accepted chemical's name over the environment's, each on as many
  // lines as it needs.
  const auto addName = [this](const QString& name, int top) {
    return AddWholeTextLabel(*this, name, TextBreaks::IntoLines, 360, top, 5655,
                             {.Font = LabelFont::NameBold, .Alignment = Qt::AlignHCenter | Qt::AlignTop});
  };
  chemicalNameLabel_ = addName(QStringLiteral("chemicalNameLabel"), 480);
  environmentNameLabel_ = addName(QStringLiteral("environmentNameLabel"), 960);

  headingGroup_ = AddFrame(*this, QStringLiteral("headingGroup"), QString(), 360, 1440, 5655, 2415);
  simulationIdLabel_ = AddLabel(*headingGroup_, QStringLiteral("simulationIdLabel"),
                                QStringLiteral("Simulation Identifier"), 360, 240, 2895);
  simulationIdEdit_ = AddEntryBox(*headingGroup_, QStringLiteral("simulationIdEdit"), 360, 600, 5055);
  commentsLabel_ = AddLabel(*headingGroup_, QStringLiteral("commentsLabel"),
                            QStringLiteral("Additional Comments"), 360, 960, 2895);
  commentsEdit_ = AddEntryBox(*headingGroup_, QStringLiteral("commentsEdit"), 360, 1200, 5055);
  dateStampCheck_ = AddCheckBox(*headingGroup_, QStringLiteral("dateStampCheck"),
                                QStringLiteral("Print  Date and Time "), 360, 1800, 5055, kLabelHeight);
  dateStampCheck_->setChecked(true);

  printoutsGroup_ = AddFrame(*this, QStringLiteral("printoutsGroup"),
                             QStringLiteral("Print - select all the items to print"), 360, 3960, 5655, 855);
  printoutChecks_[0] = AddCheckBox(*printoutsGroup_, QStringLiteral("printoutCheck0"),
                                   QStringLiteral("Tables"), 600, 360, 975, kLabelHeight);
  printoutChecks_[1] = AddCheckBox(*printoutsGroup_, QStringLiteral("printoutCheck1"),
                                   QStringLiteral("Diagram"), 2280, 360, 1095, kLabelHeight);
  printoutChecks_[2] = AddCheckBox(*printoutsGroup_, QStringLiteral("printoutCheck2"),
                                   QStringLiteral("Charts"), 4080, 360, 1215, kLabelHeight);

  const DialogButtons buttons = AddDialogButtons(*this, {.Lefts = {2640, 3840, 5040},
                                                         .Top = 5040,
                                                         .FirstName = QStringLiteral("printButton"),
                                                         .FirstCaption = QStringLiteral("&Print")});
  printButton_ = buttons.First;
  cancelButton_ = buttons.Cancel;
  helpButton_ = buttons.Help;
  connect(printButton_, &QPushButton::clicked, this, &PrintDialog::OnPrintClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &PrintDialog::OnCancelClicked);
  connect(helpButton_, &QPushButton::clicked, this, &PrintDialog::OnHelpClicked);

  DialogChrome chrome;
  chrome.WidthTwips = kWidthTwips;
  chrome.HeightTwips = kHeightTwips;
  chrome.DefaultButton = printButton_;
  chrome.Cancel = [this] { OnCancelClicked(); };
  ApplyDialogChrome(*this, chrome);
}

// Every opening shows the simulation as it stands now: the dialog is kept
// between openings, and what it showed before may have been replaced since.
void PrintDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) ShowCurrentSimulation();
  QDialog::showEvent(event);
}

void PrintDialog::ShowCurrentSimulation() {
  const BusyPointer busy;
  const SimState& sim = context_.State.Sim;
  chemicalNameLabel_->ShowWhole(QString::fromStdString(sim.CurrentChemName));
  environmentNameLabel_->ShowWhole(QString::fromStdString(sim.CurrentEnvName));
  commentsEdit_->setText(QString::fromStdString(sim.SimComments));
  simulationIdEdit_->setText(QString::fromStdString(sim.SimID));
  const QDateTime now = QDateTime::currentDateTime();
  dateStampCheck_->setText(
      QStringLiteral("Print   Date (%1) and Time (%2) Stamp").arg(DateText(now), TimeText(now)));
}

DateStamp PrintDialog::ChosenDateStamp() const {
  return dateStampCheck_->isChecked() ? DateStamp::Printed : DateStamp::Omitted;
}

bool PrintDialog::PrintTables() {
  PrintJob job(QStringLiteral("Kestrin Simulation Report"), QStringLiteral("Report"));
  if (!job.Begin(this)) return false;
  PrinterSurface printer(job);
  SimulationReport report(printer, context_.State, ChosenDateStamp(), QDateTime::currentDateTime());
  return report.PrintReport() && job.Finish();
}

bool PrintDialog::PrintDiagram() {
  DiagramPrintPage page(context_, ChosenDateStamp());
  PrintJob job(QStringLiteral("Kestrin Diagram"), QStringLiteral("Diagram"));
  if (!job.Begin(this)) return false;
  PrinterSurface(job).PrintWidget(page, 0, 0);
  return job.Finish();
}

bool PrintDialog::PrintCharts() {
  ChartsPrintPage page(context_, ChosenDateStamp());
  PrintJob job(QStringLiteral("Kestrin Charts"), QStringLiteral("Charts"));
  if (!job.Begin(this)) return false;
  PrinterSurface(job).PrintWidget(page, 0, 0);
  return job.Finish();
}

void PrintDialog::OnPrintClicked() {
  SimState& sim = context_.State.Sim;
  bool anyTicked = false;
  bool failed = false;
  // The pointer is busy while the printouts are made, and normal again
  // before the selection message or the closing.
  {
    const BusyPointer busy;
    // The printouts head their pages with the dialog's identifier and
    // comments; they stay in the simulation only when a printout is made.
    const std::string previousID = std::exchange(sim.SimID, simulationIdEdit_->text().toStdString());
    const std::string previousComments = std::exchange(sim.SimComments, commentsEdit_->text().toStdString());

    // In the order of the ticks.
    using Printout = bool (PrintDialog::*)();
    static constexpr Printout kPrintouts[] = {&PrintDialog::PrintTables, &PrintDialog::PrintDiagram,
                                              &PrintDialog::PrintCharts};
    int printed = 0;
    for (std::size_t i = 0; i < printoutChecks_.size() && !failed; ++i) {
      if (!printoutChecks_[i]->isChecked()) continue;
      anyTicked = true;
      // A printout that could not be made has been reported; the dialog stays
      // open so that the person can try again.
      failed = !(this->*kPrintouts[i])();
      if (!failed) ++printed;
    }
    if (printed == 0) {
      sim.SimID = previousID;
      sim.SimComments = previousComments;
    }
  }
  if (failed) return;
  if (!anyTicked) {
    ShowMessage(kPrintSelectionText, kStyleExclamation, kPrintSelectionTitle);
    return;
  }
  done(QDialog::Accepted);
  if (context_.Steps) context_.Steps->FocusButton(MainButton::File);
}

void PrintDialog::OnCancelClicked() {
  done(QDialog::Rejected);
  if (context_.Steps) context_.Steps->FocusButton(MainButton::File);
}

void PrintDialog::OnHelpClicked() {
  printButton_->setFocus();
  ShowHelp(QStringLiteral("PRINT"), titleBand_, this);
}

}  // namespace kestrin
