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

#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/PrintTarget.h"
#include "platform/PrinterSurface.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"
#include "report/SimulationReport.h"
#include "report/StampText.h"
#include "report/ChartsPrintPage.h"
#include "report/DiagramPrintPage.h"
#include "common/HelpViewer.h"

namespace kestrin {

const QString kPrintSelectionTitle = QStringLiteral("Print Selection Required");
const QString kPrintSelectionText = QStringLiteral("Please select the information to be printed.");

namespace {

constexpr int kWidthTwips = 6420;
constexpr int kHeightTwips = 5550;

}  // namespace

PrintDialog::PrintDialog(WindowContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("PrintDialog"));

  lblTitle = new TitleBand(QStringLiteral("Print Simulation"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, 0, 0, 6495, 255);

  for (int i = 0; i < 2; ++i) {
    lblName[i] = AddLabel(*this, Indexed("lblName", i), QString(), 360, 480 + 480 * i, 5655, kLabelHeight,
                          Qt::AlignHCenter | Qt::AlignTop);
    lblName[i]->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
  }

  Frame3 = AddFrame(*this, QStringLiteral("Frame3"), QString(), 360, 1440, 5655, 2415);
  Label1[0] =
      AddLabel(*Frame3, QStringLiteral("Label1(0)"), QStringLiteral("Simulation Identifier"), 360, 240, 2895);
  Text2 = AddBox(*Frame3, QStringLiteral("Text2"), 360, 600, 5055);
  Label1[1] =
      AddLabel(*Frame3, QStringLiteral("Label1(1)"), QStringLiteral("Additional Comments"), 360, 960, 2895);
  Text1 = AddBox(*Frame3, QStringLiteral("Text1"), 360, 1200, 5055);
  chkDate = AddCheckBox(*Frame3, QStringLiteral("chkDate"), QStringLiteral("Print  Date and Time "), 360,
                        1800, 5055, kLabelHeight);
  chkDate->setChecked(true);

  Frame2 = AddFrame(*this, QStringLiteral("Frame2"), QStringLiteral("Print - select all the items to print"),
                    360, 3960, 5655, 855);
  chkPrint[0] = AddCheckBox(*Frame2, QStringLiteral("chkPrint(0)"), QStringLiteral("Tables"), 600, 360, 975,
                            kLabelHeight);
  chkPrint[1] = AddCheckBox(*Frame2, QStringLiteral("chkPrint(1)"), QStringLiteral("Diagram"), 2280, 360,
                            1095, kLabelHeight);
  chkPrint[2] = AddCheckBox(*Frame2, QStringLiteral("chkPrint(2)"), QStringLiteral("Charts"), 4080, 360, 1215,
                            kLabelHeight);

  cmdPS_Print = AddButton(*this, QStringLiteral("cmdPS_Print"), QStringLiteral("&Print"), 2640, 5040, 975,
                          kButtonHeight, true);
  cmdPS_Canc = AddButton(*this, QStringLiteral("cmdPS_Canc"), QStringLiteral("&Cancel"), 3840, 5040, 975,
                         kButtonHeight, true);
  cmdPS_Help = AddButton(*this, QStringLiteral("cmdPS_Help"), QStringLiteral("&Help"), 5040, 5040, 975,
                         kButtonHeight, true);
  connect(cmdPS_Print, &QPushButton::clicked, this, &PrintDialog::cmdPS_Print_Click);
  connect(cmdPS_Canc, &QPushButton::clicked, this, &PrintDialog::cmdPS_Canc_Click);
  connect(cmdPS_Help, &QPushButton::clicked, this, &PrintDialog::cmdPS_Help_Click);

  DialogChrome chrome;
  chrome.WidthTwips = kWidthTwips;
  chrome.HeightTwips = kHeightTwips;
  chrome.DefaultButton = cmdPS_Print;
  chrome.Cancel = [this] { cmdPS_Canc_Click(); };
  ApplyDialogChrome(*this, chrome);
}

// Every opening shows the simulation as it stands now: the dialog is kept
// between openings, and what it showed before may have been replaced since.
void PrintDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) ShowCurrentSimulation();
  QDialog::showEvent(event);
}

void PrintDialog::ShowCurrentSimulation() {
  SetBusyPointer();
  const SimState& sim = app_.State.Sim;
  lblName[0]->setText(QString::fromStdString(sim.CurrentChemName));
  lblName[1]->setText(QString::fromStdString(sim.CurrentEnvName));
  Text1->setText(QString::fromStdString(sim.SimComments));
  Text2->setText(QString::fromStdString(sim.SimID));
  const QDateTime now = QDateTime::currentDateTime();
  chkDate->setText(QStringLiteral("Print   Date (%1) and Time (%2) Stamp").arg(DateText(now), TimeText(now)));
  SetNormalPointer();
}

bool PrintDialog::DateTicked() const { return chkDate->isChecked(); }

bool PrintDialog::PrintTables() {
  PrintJob job(QStringLiteral("Kestrin Simulation Report"), QStringLiteral("Report"));
  if (!job.Begin(this)) return false;
  PrinterSurface printer(job);
  SimulationReport report(printer, app_.State, DateTicked(), QDateTime::currentDateTime());
  return report.PrintSim() && job.Finish();
}

bool PrintDialog::PrintDiag() {
  DiagramPrintPage page(app_, DateTicked());
  PrintJob job(QStringLiteral("Kestrin Diagram"), QStringLiteral("Diagram"));
  if (!job.Begin(this)) return false;
  PrinterSurface(job).PrintWidget(page, 0, 0);
  return job.Finish();
}

bool PrintDialog::PrintCharts() {
  ChartsPrintPage page(app_, DateTicked());
  PrintJob job(QStringLiteral("Kestrin Charts"), QStringLiteral("Charts"));
  if (!job.Begin(this)) return false;
  PrinterSurface(job).PrintWidget(page, 0, 0);
  return job.Finish();
}

void PrintDialog::cmdPS_Print_Click() {
  SetBusyPointer();
  SimState& sim = app_.State.Sim;
  // The printouts head their pages with the dialog's identifier and
  // comments; they stay in the simulation only when a printout is made.
  const std::string previousID = std::exchange(sim.SimID, Text2->text().toStdString());
  const std::string previousComments = std::exchange(sim.SimComments, Text1->text().toStdString());

  using Printout = bool (PrintDialog::*)();
  static constexpr Printout kPrintouts[] = {&PrintDialog::PrintTables, &PrintDialog::PrintDiag,
                                            &PrintDialog::PrintCharts};
  bool anyTicked = false;
  bool failed = false;
  int printed = 0;
  for (std::size_t i = 0; i < chkPrint.size() && !failed; ++i) {
    if (!chkPrint[i]->isChecked()) continue;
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
  SetNormalPointer();
  if (failed) return;
  if (!anyTicked) {
    ShowMessage(kPrintSelectionText, kStyleExclamation, kPrintSelectionTitle);
    return;
  }
  done(QDialog::Accepted);
  if (app_.Main) app_.Main->FocusButton(MainButton::File);
}

void PrintDialog::cmdPS_Canc_Click() {
  done(QDialog::Rejected);
  if (app_.Main) app_.Main->FocusButton(MainButton::File);
}

void PrintDialog::cmdPS_Help_Click() {
  cmdPS_Print->setFocus();
  ShowHelp(QStringLiteral("PRINT"), lblTitle, this);
}

}  // namespace kestrin
