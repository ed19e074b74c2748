/*
 * Runs the print dialog: it shows the simulation's names and texts, lets the user edit two of them
 * and prints what is ticked. The constructor builds the controls and then has FormLoad fill them
 * from app_.State.Sim. A click on Print writes the edited texts back to that state first, because
 * the printouts read it, and then runs the ticked printouts in the order of the boxes, each as a
 * print job of its own. The dialog closes as accepted only when at least one box was ticked and
 * every ticked printout succeeded.
 */
#include "report/frmPrint.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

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
#include "report/frmChartPrint.h"
#include "report/frmDiagPrt.h"
#include "shell/frmHelp.h"

namespace kestrin {

const QString kPrintSelectionTitle = QStringLiteral("Print Selection Required");
const QString kPrintSelectionText = QStringLiteral("Please select the information to be printed.");

namespace {

// A twip is 1/1440 inch, so the dialog is about 4.5 by 3.9 inches.
constexpr int kWidthTwips = 6420;
constexpr int kHeightTwips = 5550;

QLabel* NewLabel(QWidget* parent, const QString& name, int left, int top, int width, int height) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Chemical and environment names go into these labels; plain text shows a name that looks like
  // markup just as it is written.
  label->setTextFormat(Qt::PlainText);
  label->setFont(DialogFont());
  PlaceTwips(*label, left, top, width, height);
  return label;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& caption, int left,
                       int top, int width, int height) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setFont(DialogFont());
  PlaceTwips(*box, left, top, width, height);
  return box;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption, int left) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QLatin1String(name));
  button->setFont(DialogFont(true));
  // The three buttons share one row and one size, so only the left edge is a parameter. At 2640,
  // 3840 and 5040 they stand 1200 apart, which leaves 225 between neighbours.
  PlaceTwips(*button, left, 5040, 975, 375);
  return button;
}

QGroupBox* NewFrame(QWidget* parent, const char* name, const QString& caption, int top, int height) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(QLatin1String(name));
  frame->setFont(DialogFont(true));
  // Controls inside a frame are placed from the frame's corner, not the dialog's: a label at 360
  // in a frame at 360 stands 720 from the dialog's left edge.
  PlaceTwips(*frame, 360, top, 5655, height);
  return frame;
}

}  // namespace

frmPrint::frmPrint(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("frmPrint"));

  lblTitle = new TitleBand(QStringLiteral("frmPrint"), QStringLiteral("Print Simulation"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  PlaceTwips(*lblTitle, 0, 0, 6495, 255);

  for (int i = 0; i < 2; ++i) {
    lblName[i] = NewLabel(this, QStringLiteral("lblName(%1)").arg(i), 360, 480 + 480 * i, 5655, 255);
    lblName[i]->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    lblName[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }

  Frame3 = NewFrame(this, "Frame3", QString(), 1440, 2415);
  Label1[0] = NewLabel(Frame3, QStringLiteral("Label1(0)"), 360, 240, 2895, 255);
  Label1[0]->setText(QStringLiteral("Simulation Identifier"));
  // The numbers run against the order on the screen: Text2, the upper field, holds the identifier
  // and Text1, the lower one, the comments. FormLoad and cmdPS_Print_Click both rely on this
  // pairing.
  Text2 = new QLineEdit(Frame3);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setFont(DialogFont());
  PlaceTwips(*Text2, 360, 600, 5055, 285);
  Label1[1] = NewLabel(Frame3, QStringLiteral("Label1(1)"), 360, 960, 2895, 255);
  Label1[1]->setText(QStringLiteral("Additional Comments"));
  Text1 = new QLineEdit(Frame3);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setFont(DialogFont());
  PlaceTwips(*Text1, 360, 1200, 5055, 285);
  chkDate = NewCheckBox(Frame3, QStringLiteral("chkDate"), QStringLiteral("Print  Date and Time "),
                        360, 1800, 5055, 255);
  chkDate->setChecked(true);

  Frame2 = NewFrame(this, "Frame2", QStringLiteral("Print - select all the items to print"), 3960, 855);
  // The index of a box picks its printout from kPrintouts in cmdPS_Print_Click, so both must keep
  // the same order.
  chkPrint[0] = NewCheckBox(Frame2, QStringLiteral("chkPrint(0)"), QStringLiteral("Tables"), 600, 360, 975, 255);
  chkPrint[1] = NewCheckBox(Frame2, QStringLiteral("chkPrint(1)"), QStringLiteral("Diagram"), 2280, 360, 1095, 255);
  chkPrint[2] = NewCheckBox(Frame2, QStringLiteral("chkPrint(2)"), QStringLiteral("Charts"), 4080, 360, 1215, 255);

  cmdPS_Print = NewButton(this, "cmdPS_Print", "&Print", 2640);
  cmdPS_Canc = NewButton(this, "cmdPS_Canc", "&Cancel", 3840);
  cmdPS_Help = NewButton(this, "cmdPS_Help", "&Help", 5040);
  connect(cmdPS_Print, &QPushButton::clicked, this, &frmPrint::cmdPS_Print_Click);
  connect(cmdPS_Canc, &QPushButton::clicked, this, &frmPrint::cmdPS_Canc_Click);
  connect(cmdPS_Help, &QPushButton::clicked, this, &frmPrint::cmdPS_Help_Click);

  DialogChrome chrome;
  chrome.WidthTwips = kWidthTwips;
  chrome.HeightTwips = kHeightTwips;
  chrome.DefaultButton = cmdPS_Print;
  // The chrome gets the Cancel button's own handler, so a cancel that comes through it also hands
  // the focus back to the main window.
  chrome.Cancel = [this] { cmdPS_Canc_Click(); };
  ApplyDialogChrome(*this, chrome);
  // Loading comes last because it writes into labels, fields and the tick box built above.
  FormLoad();
}

void frmPrint::FormLoad() {
  SetBusyPointer();
  const SimState& sim = app_.State.Sim;
  lblName[0]->setText(QString::fromStdString(sim.CurrentChemName));
  lblName[1]->setText(QString::fromStdString(sim.CurrentEnvName));
  Text1->setText(QString::fromStdString(sim.SimComments));
  Text2->setText(QString::fromStdString(sim.SimID));
  const QDateTime now = QDateTime::currentDateTime();
  // This is the time at which the dialog was loaded. PrintTables takes the time afresh, so a
  // dialog opened at 10:00 and printed at 10:05 shows the first and stamps the second.
  chkDate->setText(QStringLiteral("Print   Date (%1) and Time (%2) Stamp").arg(DateText(now), TimeText(now)));
  SetNormalPointer();
}

bool frmPrint::DateTicked() const { return chkDate->isChecked(); }

bool frmPrint::PrintTables() {
  // Job, surface and report are declared in this order so that they are destroyed in reverse and
  // the job outlives both objects built on it.
  PrintJob job(QStringLiteral("Kestrin Simulation Report"), QStringLiteral("Report"));
  if (!job.Begin(this)) return false;
  PrinterSurface printer(job);
  SimulationReport report(printer, app_.State, DateTicked(), QDateTime::currentDateTime());
  // Finish is reached only after PrintSim has succeeded; a failed report makes the whole printout
  // count as failed.
  return report.PrintSim() && job.Finish();
}

bool frmPrint::PrintDiag() {
  // The page is built before the job begins and takes its values from the state the click has just
  // saved. It is a local without a parent, so it is gone when the method returns.
  frmDiagPrt page(app_, DateTicked());
  PrintJob job(QStringLiteral("Kestrin Diagram"), QStringLiteral("Diagram"));
  if (!job.Begin(this)) return false;
  PrinterSurface(job).PrintWidget(page, 0, 0);
  return job.Finish();
}

bool frmPrint::PrintCharts() {
  frmChartPrint page(app_, DateTicked());
  PrintJob job(QStringLiteral("Kestrin Charts"), QStringLiteral("Charts"));
  if (!job.Begin(this)) return false;
  PrinterSurface(job).PrintWidget(page, 0, 0);
  return job.Finish();
}

void frmPrint::cmdPS_Print_Click() {
  SetBusyPointer();
  SimState& sim = app_.State.Sim;
  // Saved before anything is printed, and kept even if no box is ticked or a printout fails.
  // Cancel leaves both texts in the state as they were.
  sim.SimID = Text2->text().toStdString();
  sim.SimComments = Text1->text().toStdString();

  using Printout = bool (frmPrint::*)();
  // Entry i belongs to chkPrint[i]; a new printout needs an entry here and a box at the same
  // index.
  static constexpr Printout kPrintouts[] = {&frmPrint::PrintTables, &frmPrint::PrintDiag,
                                            &frmPrint::PrintCharts};
  bool anyTicked = false;
  for (std::size_t i = 0; i < chkPrint.size(); ++i) {
    if (!chkPrint[i]->isChecked()) continue;
    anyTicked = true;
    // A printout that could not be made has been reported; the dialog stays
    // open so that the person can try again.
    if (!(this->*kPrintouts[i])()) {
      // Printouts earlier in the loop are already done by now. If the tables succeed and the
      // charts fail, another click with the same ticks prints the tables again.
      SetNormalPointer();
      return;
    }
  }
  // The pointer goes back to normal before the message below, which waits for an answer.
  SetNormalPointer();
  if (!anyTicked) {
    sim.MsgAnswer = std::to_string(ShowMessage(kPrintSelectionText, kStyleExclamation, kPrintSelectionTitle));
    return;
  }
  // The dialog is ended first, so that the main window's File button can take the focus
  // afterwards. Without a main window that step is left out.
  done(QDialog::Accepted);
  if (app_.Main) app_.Main->FocusButton(MainButton::File);
}

void frmPrint::cmdPS_Canc_Click() {
  done(QDialog::Rejected);
  if (app_.Main) app_.Main->FocusButton(MainButton::File);
}

void frmPrint::cmdPS_Help_Click() {
  lblTitle->SetGrey();
  // The focus leaves the Help button before the help opens, so Print is the button that holds it
  // in this dialog.
  cmdPS_Print->setFocus();
  // ShowHelp is given no topic of its own, so the topic has to be in the state before the call.
  app_.State.Sim.HelpTopic = "PRINT";
  ShowHelp(app_, HelpViewer::Large, this);
}

}  // namespace kestrin
