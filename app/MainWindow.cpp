#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>

#include "chemical/ChemicalEditor.h"
#include "environment/EnvironmentEditor.h"
#include "model/MassBalance.h"
#include "model/HandOver.h"
#include "platform/CommandButton.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "report/SaveToFile.h"
#include "report/PrintDialog.h"
#include "results/ChartsWindow.h"
#include "results/ChemicalParametersWindow.h"
#include "results/DiagramWindow.h"
#include "results/EnvironmentParametersWindow.h"
#include "results/ResultsWindow.h"
#include "common/Messages.h"
#include "common/FieldChecks.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CalculationsWindow.h"
#include "dialogs/EmissionsDialog.h"
#include "common/HelpViewer.h"
#include "dialogs/SimulationIdDialog.h"

namespace kestrin {
namespace {

QGroupBox* MakeFrame(const QString& name, const QString& caption, QWidget* parent, int left,
                     int top, int width, int height, bool largeCaption) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setFont(largeCaption ? VbFont(QStringLiteral("MS Sans Serif"), 12, true) : DialogFont());
  PlaceTwips(*frame, left, top, width, height);
  return frame;
}

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent, int left,
                        int top, int width, int height, bool bold) {
  auto* button = new CommandButton(caption, parent);
  button->setObjectName(name);
  button->setFont(DialogFont(bold));
  PlaceTwips(*button, left, top, width, height);
  return button;
}

QLabel* MakeImage(const QString& name, QWidget* parent, int left, int top) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  PlaceTwips(*image, left, top, 480, 480);
  return image;
}

// Loads a window that stays loaded between openings, if it is not loaded.
template <typename Window>
Window& Loaded(std::unique_ptr<Window>& window, WindowContext& app, QWidget* parent) {
  if (window == nullptr) window = std::make_unique<Window>(app, parent);
  return *window;
}

// Loads an output window, shows it modally and unloads it when it closes.
template <typename Window>
void ShowAndUnload(WindowContext& app, QWidget* parent) {
  Window window(app, parent);
  RunModal(window);
}

// Where the six frames and the Compute button go on the four desktop sizes
// the layout was drawn for; any other size keeps the design places.
struct FramePlaces {
  const char* Resolution;
  int Inputs[2], RunSm[2], Outpt[2], Calc[2], Frame3[2], Frame2[2];
};

constexpr FramePlaces kFramePlaces[] = {
    {"800x600", {840, 1440}, {4200, 3800}, {5520, 1440}, {9000, 1540}, {9000, 2955}, {9000, 5400}},
    {"1024x768", {1400, 2660}, {5500, 5430}, {7500, 2660}, {12000, 2660}, {12000, 4095}, {12000, 6615}},
    {"1152x864", {2100, 3250}, {6200, 5900}, {8500, 3250}, {13500, 3250}, {13500, 4685}, {13500, 7205}},
    {"1280x1024", {3000, 4500}, {7150, 7000}, {9500, 4500}, {14300, 4500}, {14300, 5935}, {14300, 8455}},
};

}  // namespace

MainWindow::MainWindow(SimulationState startState, QWidget* parent) : QWidget(parent) {
  app_.State = std::move(startState);
  app_.Main = this;
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(QStringLiteral("     KESTRIN"));
  setFont(DialogFont());

  SetBusyPointer();
  // Restored, the window covers the desktop from its top left corner, so
  // that the frames placed for the desktop show also where no window manager
  // maximises it.
  resize(ScreenSize());
  move(0, 0);
  BuildControls();
  setWindowIcon(LoadIcon(QStringLiteral("\\Images\\Kestrin.ico")));
  const QPixmap check = LoadIconPicture(QStringLiteral("\\Images\\Check.ico"));
  for (QLabel* image : {Image2, Image3, Image4, Image6}) image->setPixmap(check);
  Image7->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\Point.ico")));
  PositionFrames();

  for (QWidget* control : {static_cast<QWidget*>(cmdChemP), static_cast<QWidget*>(cmdEmis),
                           static_cast<QWidget*>(cmdEnvP)})
    control->setEnabled(false);
  DisableOutputs();
  cmdRunSm->setEnabled(false);

  Image1->setPixmap(Image7->pixmap());
  Image1->setVisible(true);
  for (QLabel* image : {Image2, Image3, Image4}) image->setVisible(false);
  SetNormalPointer();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
  fmInputs = MakeFrame(QStringLiteral("fmInputs"), QStringLiteral("MODEL INPUT"), this, 105, 315, 3015, 5895, true);
  cmdUseID = MakeButton(QStringLiteral("cmdUseID"), QStringLiteral("Simulation ID"), fmInputs, 720, 783, 1935, 495, true);
  cmdChemP = MakeButton(QStringLiteral("cmdChemP"), QStringLiteral("Chemical Properties"), fmInputs, 720, 2070, 1935, 495, true);
  cmdEnvP = MakeButton(QStringLiteral("cmdEnvP"), QStringLiteral("Environmental Properties"), fmInputs, 720, 3339, 1935, 495, true);
  cmdEmis = MakeButton(QStringLiteral("cmdEmis"), QStringLiteral("Emissions and Inflows"), fmInputs, 720, 4617, 1935, 495, true);
  Image1 = MakeImage(QStringLiteral("Image1"), fmInputs, 120, 783);
  Image2 = MakeImage(QStringLiteral("Image2"), fmInputs, 150, 2070);
  Image3 = MakeImage(QStringLiteral("Image3"), fmInputs, 150, 3339);
  Image4 = MakeImage(QStringLiteral("Image4"), fmInputs, 105, 4617);
  Image6 = MakeImage(QStringLiteral("Image6"), fmInputs, 135, 270);
  Image7 = MakeImage(QStringLiteral("Image7"), fmInputs, 840, 360);
  Image6->setVisible(false);
  Image7->setVisible(false);

  cmdRunSm = MakeButton(QStringLiteral("cmdRunSm"), QStringLiteral("Compute       -->"), this, 3375, 3045, 975, 615, true);

  fmOutpt = MakeFrame(QStringLiteral("fmOutpt"), QStringLiteral("MODEL OUTPUT"), this, 4620, 315, 2655, 5895, true);
  cmdChemParam = MakeButton(QStringLiteral("cmdChemParam"), QStringLiteral("Chemical Parameters"), fmOutpt, 360, 780, 1935, 495, true);
  cmdEnvParam = MakeButton(QStringLiteral("cmdEnvParam"), QStringLiteral("Environment Parameters"), fmOutpt, 360, 1800, 1935, 495, true);
  cmdResults = MakeButton(QStringLiteral("cmdResults"), QStringLiteral("Results"), fmOutpt, 360, 2880, 1935, 495, true);
  cmdDiag = MakeButton(QStringLiteral("cmdDiag"), QStringLiteral("Diagram"), fmOutpt, 360, 3960, 1935, 495, true);
  cmdCharts = MakeButton(QStringLiteral("cmdCharts"), QStringLiteral("Charts"), fmOutpt, 360, 4920, 1935, 495, true);

  fmCalc = MakeFrame(QStringLiteral("fmCalc"), QStringLiteral("Calculations"), this, 7455, 370, 2055, 1005, false);
  cmdCalcs = MakeButton(QStringLiteral("cmdCalcs"), QStringLiteral("Display"), fmCalc, 360, 360, 1335, 375, false);

  Frame3 = MakeFrame(QStringLiteral("Frame3"), QStringLiteral("Simulation Tools"), this, 7455, 1800, 2055, 1935, false);
  cmdNewSm = MakeButton(QStringLiteral("cmdNewSm"), QStringLiteral("New Simulation"), Frame3, 360, 360, 1335, 375, false);
  cmdPrint = MakeButton(QStringLiteral("cmdPrint"), QStringLiteral("Print Simulation"), Frame3, 360, 840, 1335, 375, false);
  cmdFile = MakeButton(QStringLiteral("cmdFile"), QStringLiteral("Save To File"), Frame3, 360, 1320, 1335, 375, false);

  Frame2 = MakeFrame(QStringLiteral("Frame2"), QStringLiteral("Program Tools"), this, 7455, 4275, 2055, 1935, false);
  cmdAbout = MakeButton(QStringLiteral("cmdAbout"), QStringLiteral("About ..."), Frame2, 360, 375, 1335, 375, false);
  cmdHelp = MakeButton(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), Frame2, 360, 855, 1335, 375, false);
  cmdQuit = MakeButton(QStringLiteral("cmdQuit"), QStringLiteral("&Quit"), Frame2, 360, 1320, 1335, 375, false);

  connect(cmdUseID, &QPushButton::clicked, this, &MainWindow::cmdUseID_Click);
  connect(cmdChemP, &QPushButton::clicked, this, &MainWindow::cmdChemP_Click);
  connect(cmdEnvP, &QPushButton::clicked, this, &MainWindow::cmdEnvP_Click);
  connect(cmdEmis, &QPushButton::clicked, this, &MainWindow::cmdEmis_Click);
  connect(cmdRunSm, &QPushButton::clicked, this, &MainWindow::cmdRunSm_Click);
  connect(cmdChemParam, &QPushButton::clicked, this, &MainWindow::cmdChemParam_Click);
  connect(cmdEnvParam, &QPushButton::clicked, this, &MainWindow::cmdEnvParam_Click);
  connect(cmdResults, &QPushButton::clicked, this, &MainWindow::cmdResults_Click);
  connect(cmdDiag, &QPushButton::clicked, this, &MainWindow::cmdDiag_Click);
  connect(cmdCharts, &QPushButton::clicked, this, &MainWindow::cmdCharts_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &MainWindow::cmdPrint_Click);
  connect(cmdFile, &QPushButton::clicked, this, &MainWindow::cmdFile_Click);
  connect(cmdCalcs, &QPushButton::clicked, this, &MainWindow::cmdCalcs_Click);
  connect(cmdAbout, &QPushButton::clicked, this, &MainWindow::cmdAbout_Click);
  connect(cmdHelp, &QPushButton::clicked, this, &MainWindow::cmdHelp_Click);
  connect(cmdNewSm, &QPushButton::clicked, this, &MainWindow::cmdNewSm_Click);
  connect(cmdQuit, &QPushButton::clicked, this, &MainWindow::cmdQuit_Click);
}

void MainWindow::PositionFrames() {
  const QString resolution = GetResolution();
  for (const FramePlaces& places : kFramePlaces) {
    if (resolution != QLatin1String(places.Resolution)) continue;
    MoveTwips(*fmInputs, places.Inputs[0], places.Inputs[1]);
    MoveTwips(*cmdRunSm, places.RunSm[0], places.RunSm[1]);
    MoveTwips(*fmOutpt, places.Outpt[0], places.Outpt[1]);
    MoveTwips(*fmCalc, places.Calc[0], places.Calc[1]);
    MoveTwips(*Frame3, places.Frame3[0], places.Frame3[1]);
    MoveTwips(*Frame2, places.Frame2[0], places.Frame2[1]);
    return;
  }
}

std::array<QWidget*, 10> MainWindow::OutputControls() const {
  return {fmOutpt, cmdChemParam, cmdEnvParam, cmdResults, cmdDiag,
          cmdCharts, Frame3, cmdPrint, cmdNewSm, cmdFile};
}

void MainWindow::DisableOutputs() {
  for (QWidget* control : OutputControls()) control->setEnabled(false);
}

void MainWindow::EnableOutputs() {
  for (QWidget* control : OutputControls()) control->setEnabled(true);
}

void MainWindow::SimIdAccepted() {
  cmdChemP->setEnabled(true);
  Image1->setPixmap(Image6->pixmap());
  image1ShowsCheck_ = true;
  cmdChemP->setFocus();
}

void MainWindow::ChemicalAccepted() {
  cmdEnvP->setEnabled(true);
  Image2->setVisible(true);
  cmdEnvP->setFocus();
}

void MainWindow::EnvironmentAccepted() {
  cmdEmis->setEnabled(true);
  Image3->setVisible(true);
  cmdEmis->setFocus();
}

void MainWindow::EmissionsAccepted() {
  cmdRunSm->setEnabled(true);
  Image4->setVisible(true);
  cmdRunSm->setFocus();
}

bool MainWindow::StepIconVisible(int step) const {
  switch (step) {
    case 1: return image1ShowsCheck_;
    case 2: return !Image2->isHidden();
    case 3: return !Image3->isHidden();
    case 4: return !Image4->isHidden();
    default: return false;
  }
}

QWidget* MainWindow::ButtonOf(MainButton button) const {
  switch (button) {
    case MainButton::UseID: return cmdUseID;
    case MainButton::ChemP: return cmdChemP;
    case MainButton::EnvP: return cmdEnvP;
    case MainButton::Emis: return cmdEmis;
    case MainButton::RunSm: return cmdRunSm;
    case MainButton::ChemParam: return cmdChemParam;
    case MainButton::EnvParam: return cmdEnvParam;
    case MainButton::Results: return cmdResults;
    case MainButton::Diag: return cmdDiag;
    case MainButton::Charts: return cmdCharts;
    case MainButton::NewSm: return cmdNewSm;
    case MainButton::Print: return cmdPrint;
    case MainButton::File: return cmdFile;
    case MainButton::Calcs: return cmdCalcs;
    case MainButton::About: return cmdAbout;
    case MainButton::Help: return cmdHelp;
    case MainButton::Quit: return cmdQuit;
  }
  return nullptr;
}

void MainWindow::FocusButton(MainButton button) {
  if (QWidget* widget = ButtonOf(button)) widget->setFocus(Qt::OtherFocusReason);
}

// The first steps of every input step's opening: the outputs wait for the
// next Compute.
void MainWindow::OpenInputStep() {
  SetBusyPointer();
  DisableOutputs();
}

void MainWindow::cmdUseID_Click() {
  OpenInputStep();
  SetNormalPointer();
  ShowAndUnload<SimulationIdDialog>(app_, this);
}

// Steps 2 to 4 take a Cancel snapshot before they show a dialog whose step
// was accepted; a dialog not accepted yet keeps the one of its own load.
void MainWindow::cmdChemP_Click() {
  OpenInputStep();
  ChemicalEditor& dialog = Loaded(chemProp_, app_, this);
  if (StepIconVisible(2)) {
    dialog.StoreSnapshot();
  }
  SetNormalPointer();
  RunModal(dialog);
}

void MainWindow::cmdEnvP_Click() {
  OpenInputStep();
  EnvironmentEditor& dialog = Loaded(envProp_, app_, this);
  if (StepIconVisible(3)) {
    dialog.StoreSnapshot();
  }
  SetNormalPointer();
  // After the snapshot, so that it holds the labels as last shown.
  dialog.SetAirDensityLabels();
  RunModal(dialog);
}

void MainWindow::cmdEmis_Click() {
  OpenInputStep();
  EmissionsDialog& dialog = Loaded(emis_, app_, this);
  if (StepIconVisible(4)) {
    dialog.StoreSnapshot();
  }
  SetNormalPointer();
  RunModal(dialog);
}

void MainWindow::cmdRunSm_Click() {
  SetBusyPointer();
  Compute(app_.State);
  if (model::HasNonFiniteResults(app_.State)) {
    DisableOutputs();
    SetNormalPointer();
    ShowMessage(messages::MsgNotFinite, kStyleExclamation, messages::TitleNotFinite);
    return;
  }
  EnableOutputs();
  cmdChemParam->setFocus();
  SetNormalPointer();
}

void MainWindow::cmdChemParam_Click() { ShowAndUnload<ChemicalParametersWindow>(app_, this); }

void MainWindow::cmdEnvParam_Click() { ShowAndUnload<EnvironmentParametersWindow>(app_, this); }

void MainWindow::cmdResults_Click() { ShowAndUnload<ResultsWindow>(app_, this); }

void MainWindow::cmdDiag_Click() { ShowAndUnload<DiagramWindow>(app_, this); }

void MainWindow::cmdCharts_Click() { ShowAndUnload<ChartsWindow>(app_, this); }

void MainWindow::cmdPrint_Click() { RunModal(Loaded(print_, app_, this)); }

void MainWindow::cmdFile_Click() { SaveToFile(app_, this); }

void MainWindow::cmdCalcs_Click() { ShowAndUnload<CalculationsWindow>(app_, this); }

void MainWindow::cmdAbout_Click() { ShowAndUnload<AboutDialog>(app_, this); }

void MainWindow::cmdHelp_Click() { ShowHelp(QStringLiteral("MAIN"), nullptr, this); }

void MainWindow::cmdNewSm_Click() {
  const QString text = QStringLiteral(
      "\"New Simulation\" results in all program \r\n"
      "forms resetting to their default values\r\n"
      "in order to begin a new simulation.\r\n"
      "Select \"OK\" to proceed.");
  if (ShowMessage(text, kStyleQuestion, QStringLiteral(" New Simulation ")) !=
      kAnswerOK) {
    cmdPrint->setFocus();
    return;
  }
  SetBusyPointer();
  cmdUseID->setEnabled(true);
  for (QWidget* control : {static_cast<QWidget*>(cmdChemP), static_cast<QWidget*>(cmdEmis),
                           static_cast<QWidget*>(cmdEnvP), static_cast<QWidget*>(cmdRunSm)})
    control->setEnabled(false);
  DisableOutputs();
  Image1->setPixmap(Image7->pixmap());
  image1ShowsCheck_ = false;
  for (QLabel* image : {Image2, Image3, Image4}) image->setVisible(false);
  chemProp_.reset();
  envProp_.reset();
  emis_.reset();
  print_.reset();
  cmdUseID->setFocus();
  SetNormalPointer();
}

void MainWindow::cmdQuit_Click() {
  if (ShowMessage(QStringLiteral(" Do you wish to exit the Kestrin Program? "),
                          kStyleQuestion, QStringLiteral(" Program Exit ")) == kAnswerOK)
    EndProgram();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  EndProgram();
}

// Enter presses the button that has the focus, as Space does: each step hands
// the focus to the next step's button, so a user can go on with Enter.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  auto* button = qobject_cast<QPushButton*>(focusWidget());
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && button && button->isEnabled()) {
    button->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Ends the program at once: nothing is saved or asked.
void MainWindow::EndProgram() {
  hide();
  QCoreApplication::quit();
}

}  // namespace kestrin
