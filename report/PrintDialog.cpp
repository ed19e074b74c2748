/*
 * Lets the user head and choose the printouts, prints the ticked ones one after another and
 * reports how each went. The constructor only builds the controls; their texts come from the
 * simulation state whenever the dialog opens, and Print stores the identifier and comments there
 * before printing, because the printouts are made from that state. The three print methods share
 * one PrintRun and each returns an outcome, which decides whether the dialog closes or stays open
 * for another attempt.
 */
#include "report/PrintDialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
  // Set at construction and not at each opening, so the user's choice lasts as long as the dialog
  // object. The caption above, in contrast, is replaced at each opening.
  dateStampCheck_->setChecked(true);

  printoutsGroup_ = AddFrame(*this, QStringLiteral("printoutsGroup"),
                             QStringLiteral("Print - select all the items to print"), 360, 3960, 5655, 855);
  // The positions in printoutChecks_ must match those of kPrintouts in OnPrintClicked: a box moved
  // here without its method there would print another item than its caption says.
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
  // A spontaneous show event comes from the window system, for example when a minimised window is
  // restored. Refilling the boxes then would overwrite what the user has typed but not yet
  // printed.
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
  // One moment serves both parts of the caption. It is the moment of opening; the tables and the
  // diagram read the clock again when they are made, so their printed time can be later.
  const QDateTime now = QDateTime::currentDateTime();
  dateStampCheck_->setText(
      QStringLiteral("Print   Date (%1) and Time (%2) Stamp").arg(DateText(now), TimeText(now)));
}

DateStamp PrintDialog::ChosenDateStamp() const {
  return dateStampCheck_->isChecked() ? DateStamp::Printed : DateStamp::Omitted;
}

// Finish is reached only when the job has begun and the report got through to its end; otherwise
// it is skipped. The outcome is read from the job in either case, after the report and the printer
// surface built on it are gone.
PrintOutcome PrintDialog::PrintTables(PrintRun& run) {
  PrintJob job(run, QStringLiteral("Kestrin Simulation Report"), QStringLiteral("Report"));
  if (job.Begin()) {
    PrinterSurface printer(job);
    SimulationReport report(printer, context_.State, ChosenDateStamp(), QDateTime::currentDateTime());
    if (report.PrintReport()) job.Finish();
  }
  return job.Outcome();
}

// The page is built whole from the state before the job begins, so the identifier and comments
// must already be stored there. Declared first, it also outlives the job.
PrintOutcome PrintDialog::PrintDiagram(PrintRun& run) {
  DiagramPrintPage page(context_, ChosenDateStamp());
  PrintJob job(run, QStringLiteral("Kestrin Diagram"), QStringLiteral("Diagram"));
  if (job.Begin()) {
    PrinterSurface(job).PrintWidget(page, 0, 0);
    job.Finish();
  }
  return job.Outcome();
}

PrintOutcome PrintDialog::PrintCharts(PrintRun& run) {
  ChartsPrintPage page(context_, ChosenDateStamp());
  PrintJob job(run, QStringLiteral("Kestrin Charts"), QStringLiteral("Charts"));
  if (job.Begin()) {
    PrinterSurface(job).PrintWidget(page, 0, 0);
    job.Finish();
  }
  return job.Outcome();
}

void PrintDialog::OnPrintClicked() {
  // The printouts head their pages with the dialog's identifier and
  // comments, which the simulation takes at every Print, also when nothing
  // is ticked.
  SimState& sim = context_.State.Sim;
  sim.SimID = simulationIdEdit_->text().toStdString();
  sim.SimComments = commentsEdit_->text().toStdString();

  // In the order of the ticks; each one is tried, whatever became of the
  // one before.
  using Printout = PrintOutcome (PrintDialog::*)(PrintRun&);
  static constexpr Printout kPrintouts[] = {&PrintDialog::PrintTables, &PrintDialog::PrintDiagram,
                                            &PrintDialog::PrintCharts};
  // The check box is kept beside its outcome, so that the printed ones can be unticked when
  // another has failed.
  std::vector<std::pair<QCheckBox*, NamedPrintOutcome>> tried;
  // The pointer is busy while the printouts are made, and normal again
  // before the messages or the closing.
  {
    const BusyPointer busy;
    PrintRun run(this);
    for (std::size_t i = 0; i < printoutChecks_.size(); ++i) {
      QCheckBox* check = printoutChecks_[i];
      if (!check->isChecked()) continue;
      // The caption without its shortcut mark names the printout in the messages. text() returns a
      // copy, so the box itself keeps the mark.
      tried.push_back({check, {check->text().remove(QLatin1Char('&')), (this->*kPrintouts[i])(run)}});
    }
  }
  // Nothing was ticked: the dialog stays open, though the identifier and comments are already
  // stored.
  if (tried.empty()) {
    ShowMessage(kPrintSelectionText, kStyleExclamation, kPrintSelectionTitle);
    return;
  }
  std::vector<NamedPrintOutcome> outcomes;
  for (const auto& [check, outcome] : tried) outcomes.push_back(outcome);
  ReportPrintOutcomes(outcomes);
  // With the tables printed and the charts failed this is false, and only Charts stays ticked.
  // all_of would also be true for an empty list, which the return above rules out.
  const bool allPrinted =
      std::all_of(outcomes.begin(), outcomes.end(), [](const auto& p) { return p.Outcome.Printed(); });
  if (!allPrinted) {
    // The dialog stays open with only what was not printed ticked, so that
    // Print again does not print again what was printed.
    for (const auto& [check, outcome] : tried)
      if (outcome.Outcome.Printed()) check->setChecked(false);
    return;
  }
  done(QDialog::Accepted);
  // Steps may be null; the dialog then closes without moving the focus.
  if (context_.Steps) context_.Steps->FocusButton(MainButton::File);
}

// Leaves the state as it is, so text typed since the opening is dropped: the next opening fills
// the boxes from the state again. The chrome's Cancel action comes here as well as the button.
void PrintDialog::OnCancelClicked() {
  done(QDialog::Rejected);
  if (context_.Steps) context_.Steps->FocusButton(MainButton::File);
}

void PrintDialog::OnHelpClicked() {
  // Takes the focus off the Help button before the help is opened.
  printButton_->setFocus();
  ShowHelp(QStringLiteral("PRINT"), titleBand_, this);
}

}  // namespace kestrin
