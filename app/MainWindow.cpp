/*
 * Builds the model's main window and leads the user through four input steps, Compute and the
 * output windows. A click on a step button disables the outputs and runs that step's dialog
 * modally; the matching Accepted method then enables and focuses the next button, until Compute is
 * reached. Compute works on the simulation state inside the shared context and enables the outputs
 * if the results are finite. That context goes by reference to the windows opened here, so it has
 * to outlive them. New Simulation puts buttons, pictures and kept dialogs back to where they stood
 * after construction.
 */
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "chemical/ChemicalEditor.h"
#include "common/FieldChecks.h"
#include "common/HelpViewer.h"
#include "common/Messages.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CalculationsWindow.h"
#include "dialogs/EmissionsDialog.h"
#include "dialogs/SimulationIdDialog.h"
#include "environment/EnvironmentEditor.h"
#include "model/HandOver.h"
#include "model/MassBalance.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/RoomScroll.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "report/PrintDialog.h"
#include "report/SaveToFile.h"
#include "results/ChartsWindow.h"
#include "results/ChemicalParametersWindow.h"
#include "results/DiagramWindow.h"
#include "results/EnvironmentParametersWindow.h"
#include "results/ResultsWindow.h"

namespace kestrin {
namespace {

// The buttons of the model groups, bold and two lines high, and of the tool
// groups, plain; each wraps a long caption.
constexpr ButtonOptions kStepButton{
    .Font = ButtonFont::DialogBold, .Height = 495, .Caption = ButtonCaption::Wrapped};
// No height is given here, so these buttons take the default height of ButtonOptions.
constexpr ButtonOptions kToolButton{.Font = ButtonFont::Dialog, .Caption = ButtonCaption::Wrapped};

// Loads a window that stays loaded between openings, if it is not loaded.
template <typename Window>
Window& Loaded(std::unique_ptr<Window>& window, WindowContext& context, QWidget* parent) {
  // A later call finds the pointer set and returns the same window with whatever it holds. The
  // reference stays good until OnNewSimulationClicked resets the pointer, so callers should not
  // keep it.
  if (window == nullptr) window = std::make_unique<Window>(context, parent);
  return *window;
}

// Loads an output window, shows it modally and unloads it when it closes.
template <typename Window>
void ShowAndUnload(WindowContext& context, QWidget* parent) {
  // A local object, so the window is destroyed as soon as RunModal returns. The next opening
  // constructs it again and starts from the context as it is by then.
  Window window(context, parent);
  RunModal(window);
}

// Where the five groups and the Compute button go on the four desktop sizes
// the layout was drawn for; any other size keeps the design places.
struct DesktopPlaces {
  // PositionFrames compares this with the text from GetResolution, so a row takes effect only if
  // both are spelled alike: width, a small x, height, no blanks.
  const char* Resolution;
  // Left and top of each control in twips, 1440 to the inch.
  TwipsPoint InputSteps, Compute, Outputs, Calculations, SimulationTools, ProgramTools;
};

// The last three places of a row form one column and share their left edge. In the three larger
// rows the second group starts 1435 below the first and the third 2520 below the second: for
// 1024x768, 2660, 4095 and 6615. With group heights of 1005 and 1935 from BuildControls that
// leaves gaps of 430 and 585. The 800x600 row is tighter, with steps of 1415 and 2445. A change to
// a group's height has to be checked against these rows.
constexpr DesktopPlaces kDesktopPlaces[] = {
    {"800x600", {840, 1440}, {4200, 3800}, {5520, 1440}, {9000, 1540}, {9000, 2955}, {9000, 5400}},
    {"1024x768", {1400, 2660}, {5500, 5430}, {7500, 2660}, {12000, 2660}, {12000, 4095}, {12000, 6615}},
    {"1152x864", {2100, 3250}, {6200, 5900}, {8500, 3250}, {13500, 3250}, {13500, 4685}, {13500, 7205}},
    {"1280x1024", {3000, 4500}, {7150, 7000}, {9500, 4500}, {14300, 4500}, {14300, 5935}, {14300, 8455}},
};

}  // namespace

// The order of the steps matters: the native window comes before the frame is measured, the
// controls before their icons and enabled states, and the final places before the scrolling is
// fitted.
MainWindow::MainWindow(WindowContext start, QWidget* parent) : QWidget(parent), context_(std::move(start)) {
  // The windows opened from here receive this context, and through Steps they reach the step
  // methods of this object.
  context_.Steps = this;
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(QStringLiteral("     KESTRIN"));
  setFont(DialogFont());

  const BusyPointer busy;
  // Restored, the window's frame covers the desktop's available area from
  // its top left corner, so that the frames placed for the desktop show also
  // where no window manager maximises it. The frame is known once the
  // window has its native window, which is made for that.
  winId();
  const QRect area = AvailableScreenArea();
  // resize sets the size without the frame, so the frame's share is taken off first. With an area
  // of 1280 x 1000 and a frame that adds 16 x 39, the inner size becomes 1264 x 961.
  resize(area.size() - (frameGeometry().size() - size()));
  // For a top-level window move places the frame's corner, not the inner area's, so no correction
  // is needed here.
  move(area.topLeft());
  BuildControls();
  setWindowIcon(LoadIcon(QStringLiteral("\\Images\\Kestrin.ico")));
  const QPixmap check = LoadIconPicture(QStringLiteral("\\Images\\Check.ico"));
  // The picture of step 1 is left out because it starts with the pointing hand; the other three
  // get their check now and are merely shown or hidden later.
  for (QLabel* picture :
       {stepCheckPictures_[2], stepCheckPictures_[3], stepCheckPictures_[4], checkIconPicture_})
    picture->setPixmap(check);
  pointIconPicture_->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\Point.ico")));
  // Has to come before FitIntoRoom, which needs the frames at their final places.
  PositionFrames();
  // On a desktop smaller than the places drawn for it, every frame is
  // still reached by scrolling.
  RoomScroll::FitIntoRoom(*this, ButtonRow::Scrolls);

  // After these calls five buttons can be used: Simulation ID, the Calculations display, About,
  // Help and Quit. The rest are opened up by the Accepted methods and by Compute.
  for (QWidget* control : {static_cast<QWidget*>(chemicalButton_), static_cast<QWidget*>(emissionsButton_),
                           static_cast<QWidget*>(environmentButton_)})
    control->setEnabled(false);
  DisableOutputs();
  computeButton_->setEnabled(false);

  // Copies from the hidden label, so the label must have its icon by now.
  stepCheckPictures_[1]->setPixmap(pointIconPicture_->pixmap());
  stepCheckPictures_[1]->setVisible(true);
  for (int step : {2, 3, 4}) stepCheckPictures_[step]->setVisible(false);
}

// Defined here because the header only forward-declares the dialogs, and unique_ptr needs their
// complete types to delete them. The members go before the QWidget base deletes its remaining
// children, so a kept dialog, though a child of this window, is deleted once. context_ is declared
// ahead of the dialogs and therefore outlives them.
MainWindow::~MainWindow() = default;

// Creates the controls at their design places, given in twips relative to the frame or window they
// are added to. The other methods use the control pointers without a null check, so this has to
// run before any of them.
void MainWindow::BuildControls() {
  inputStepsGroup_ = AddFrame(*this, QStringLiteral("inputStepsGroup"), QStringLiteral("MODEL INPUT"), 105,
                              315, 3015, 5895, {.Font = FrameFont::Large});
  simulationIdButton_ = AddButton(*inputStepsGroup_, QStringLiteral("simulationIdButton"),
                                  QStringLiteral("Simulation ID"), 720, 783, 1935, kStepButton);
  chemicalButton_ = AddButton(*inputStepsGroup_, QStringLiteral("chemicalButton"),
                              QStringLiteral("Chemical Properties"), 720, 2070, 1935, kStepButton);
  environmentButton_ = AddButton(*inputStepsGroup_, QStringLiteral("environmentButton"),
                                 QStringLiteral("Environmental Properties"), 720, 3339, 1935, kStepButton);
  emissionsButton_ = AddButton(*inputStepsGroup_, QStringLiteral("emissionsButton"),
                               QStringLiteral("Emissions and Inflows"), 720, 4617, 1935, kStepButton);
  // Index 0 is a filler, so that a step's number is also its index. The tops repeat those of the
  // step buttons: step 3 has its picture at 150, 3339, and its 480 width ends at 630, left of the
  // button at 720.
  const int pictureLefts[5] = {0, 120, 150, 150, 105};
  const int pictureTops[5] = {0, 783, 2070, 3339, 4617};
  // Starts at 1, which leaves stepCheckPictures_[0] null; loops over the pictures must not touch
  // that element.
  for (int step = 1; step <= 4; ++step)
    stepCheckPictures_[step] = AddPicture(*inputStepsGroup_, QStringLiteral("stepCheckPicture%1").arg(step),
                                          pictureLefts[step], pictureTops[step], 480, 480);
  checkIconPicture_ = AddPicture(*inputStepsGroup_, QStringLiteral("checkIconPicture"), 135, 270, 480, 480);
  pointIconPicture_ = AddPicture(*inputStepsGroup_, QStringLiteral("pointIconPicture"), 840, 360, 480, 480);
  checkIconPicture_->setVisible(false);
  pointIconPicture_->setVisible(false);

  computeButton_ =
      AddButton(*this, QStringLiteral("computeButton"), QStringLiteral("Compute       -->"), 3375, 3045, 975,
                {.Font = ButtonFont::DialogBold, .Height = 615, .Caption = ButtonCaption::Wrapped});

  outputsGroup_ = AddFrame(*this, QStringLiteral("outputsGroup"), QStringLiteral("MODEL OUTPUT"), 4620, 315,
                           2655, 5895, {.Font = FrameFont::Large});
  chemicalParametersButton_ = AddButton(*outputsGroup_, QStringLiteral("chemicalParametersButton"),
                                        QStringLiteral("Chemical Parameters"), 360, 780, 1935, kStepButton);
  environmentParametersButton_ =
      AddButton(*outputsGroup_, QStringLiteral("environmentParametersButton"),
                QStringLiteral("Environment Parameters"), 360, 1800, 1935, kStepButton);
  resultsButton_ = AddButton(*outputsGroup_, QStringLiteral("resultsButton"), QStringLiteral("Results"), 360,
                             2880, 1935, kStepButton);
  diagramButton_ = AddButton(*outputsGroup_, QStringLiteral("diagramButton"), QStringLiteral("Diagram"), 360,
                             3960, 1935, kStepButton);
  chartsButton_ = AddButton(*outputsGroup_, QStringLiteral("chartsButton"), QStringLiteral("Charts"), 360,
                            4920, 1935, kStepButton);

  calculationsGroup_ = AddFrame(*this, QStringLiteral("calculationsGroup"), QStringLiteral("Calculations"),
                                7455, 370, 2055, 1005, {.Font = FrameFont::Dialog});
  calculationsButton_ = AddButton(*calculationsGroup_, QStringLiteral("calculationsButton"),
                                  QStringLiteral("Display"), 360, 360, 1335, kToolButton);

  simulationToolsGroup_ =
      AddFrame(*this, QStringLiteral("simulationToolsGroup"), QStringLiteral("Simulation Tools"), 7455, 1800,
               2055, 1935, {.Font = FrameFont::Dialog});
  newSimulationButton_ = AddButton(*simulationToolsGroup_, QStringLiteral("newSimulationButton"),
                                   QStringLiteral("New Simulation"), 360, 360, 1335, kToolButton);
  printButton_ = AddButton(*simulationToolsGroup_, QStringLiteral("printButton"),
                           QStringLiteral("Print Simulation"), 360, 840, 1335, kToolButton);
  saveToFileButton_ = AddButton(*simulationToolsGroup_, QStringLiteral("saveToFileButton"),
                                QStringLiteral("Save To File"), 360, 1320, 1335, kToolButton);

  programToolsGroup_ = AddFrame(*this, QStringLiteral("programToolsGroup"), QStringLiteral("Program Tools"),
                                7455, 4275, 2055, 1935, {.Font = FrameFont::Dialog});
  aboutButton_ = AddButton(*programToolsGroup_, QStringLiteral("aboutButton"), QStringLiteral("About ..."),
                           360, 375, 1335, kToolButton);
  helpButton_ = AddButton(*programToolsGroup_, QStringLiteral("helpButton"), QStringLiteral("&Help"), 360,
                          855, 1335, kToolButton);
  quitButton_ = AddButton(*programToolsGroup_, QStringLiteral("quitButton"), QStringLiteral("&Quit"), 360,
                          1320, 1335, kToolButton);

  // Mouse and Enter share these connections, since keyPressEvent calls click() on the focused
  // button and that emits clicked as well.
  connect(simulationIdButton_, &QPushButton::clicked, this, &MainWindow::OnSimulationIdClicked);
  connect(chemicalButton_, &QPushButton::clicked, this, &MainWindow::OnChemicalClicked);
  connect(environmentButton_, &QPushButton::clicked, this, &MainWindow::OnEnvironmentClicked);
  connect(emissionsButton_, &QPushButton::clicked, this, &MainWindow::OnEmissionsClicked);
  connect(computeButton_, &QPushButton::clicked, this, &MainWindow::OnComputeClicked);
  connect(chemicalParametersButton_, &QPushButton::clicked, this, &MainWindow::OnChemicalParametersClicked);
  connect(environmentParametersButton_, &QPushButton::clicked, this,
          &MainWindow::OnEnvironmentParametersClicked);
  connect(resultsButton_, &QPushButton::clicked, this, &MainWindow::OnResultsClicked);
  connect(diagramButton_, &QPushButton::clicked, this, &MainWindow::OnDiagramClicked);
  connect(chartsButton_, &QPushButton::clicked, this, &MainWindow::OnChartsClicked);
  connect(printButton_, &QPushButton::clicked, this, &MainWindow::OnPrintClicked);
  connect(saveToFileButton_, &QPushButton::clicked, this, &MainWindow::OnSaveToFileClicked);
  connect(calculationsButton_, &QPushButton::clicked, this, &MainWindow::OnCalculationsClicked);
  connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::OnAboutClicked);
  connect(helpButton_, &QPushButton::clicked, this, &MainWindow::OnHelpClicked);
  connect(newSimulationButton_, &QPushButton::clicked, this, &MainWindow::OnNewSimulationClicked);
  connect(quitButton_, &QPushButton::clicked, this, &MainWindow::OnQuitClicked);
}

// Moves the groups and the Compute button to the row that matches the desktop. On 1024x768 the
// first row is skipped and the second applied; on 1920x1080 no row matches, the loop runs out and
// nothing moves.
void MainWindow::PositionFrames() {
  const QString resolution = GetResolution();
  for (const DesktopPlaces& places : kDesktopPlaces) {
    if (resolution != QLatin1String(places.Resolution)) continue;
    MoveTwips(*inputStepsGroup_, places.InputSteps);
    MoveTwips(*computeButton_, places.Compute);
    MoveTwips(*outputsGroup_, places.Outputs);
    MoveTwips(*calculationsGroup_, places.Calculations);
    MoveTwips(*simulationToolsGroup_, places.SimulationTools);
    MoveTwips(*programToolsGroup_, places.ProgramTools);
    return;
  }
}

// The controls that are switched together by DisableOutputs and EnableOutputs. The Simulation
// Tools are among them, so printing, saving and New Simulation also wait for a Compute. The
// Calculations and Program Tools groups are absent and stay usable throughout.
std::array<QWidget*, 10> MainWindow::OutputControls() const {
  return {outputsGroup_,
          chemicalParametersButton_,
          environmentParametersButton_,
          resultsButton_,
          diagramButton_,
          chartsButton_,
          simulationToolsGroup_,
          printButton_,
          newSimulationButton_,
          saveToFileButton_};
}

// Keeps the user from opening results that no longer belong to the inputs. Cancelling an input
// dialog does not undo this here; the way back is OnComputeClicked.
void MainWindow::DisableOutputs() {
  for (QWidget* control : OutputControls()) control->setEnabled(false);
}

// The buttons are enabled one by one along with their groups, because in Qt a child that was
// disabled itself stays disabled when its parent is enabled.
void MainWindow::EnableOutputs() {
  for (QWidget* control : OutputControls()) control->setEnabled(true);
}

// Each Accepted method enables the next button before focusing it, since Qt gives no focus to a
// disabled widget. Accepting a step again repeats the same settings and takes nothing back from
// the later steps.
void MainWindow::SimulationIdAccepted() {
  chemicalButton_->setEnabled(true);
  stepCheckPictures_[1]->setPixmap(checkIconPicture_->pixmap());
  // Must change together with the pixmap of picture 1, because StepIconVisible answers from this
  // flag and not from the picture.
  firstStepChecked_ = true;
  chemicalButton_->setFocus();
}

void MainWindow::ChemicalAccepted() {
  environmentButton_->setEnabled(true);
  stepCheckPictures_[2]->setVisible(true);
  environmentButton_->setFocus();
}

void MainWindow::EnvironmentAccepted() {
  emissionsButton_->setEnabled(true);
  stepCheckPictures_[3]->setVisible(true);
  emissionsButton_->setFocus();
}

// Compute stays enabled from here until New Simulation. Reopening an input step disables the
// outputs but not this button, so the user can compute again straight away.
void MainWindow::EmissionsAccepted() {
  computeButton_->setEnabled(true);
  stepCheckPictures_[4]->setVisible(true);
  computeButton_->setFocus();
}

// Tells whether a step has been accepted. Step 1 needs its own flag because its picture is visible
// all the time and merely changes its icon.
bool MainWindow::StepIconVisible(InputStep step) const {
  switch (step) {
    case InputStep::SimulationId:
      return firstStepChecked_;
    case InputStep::Chemical:
    case InputStep::Environment:
    case InputStep::Emissions:
      break;
  }
  // The enum value serves as the index, so Chemical, Environment and Emissions have to be numbered
  // 2, 3 and 4. isHidden reports the picture's own setting, whereas isVisible would also be false
  // whenever the main window is not shown.
  return !stepCheckPictures_[static_cast<int>(step)]->isHidden();
}

// There is no default case, which lets a compiler warn when a new MainButton is not handled. A
// value outside the enum falls through to nullptr, which FocusButton ignores.
QWidget* MainWindow::ButtonOf(MainButton button) const {
  switch (button) {
    case MainButton::SimulationId:
      return simulationIdButton_;
    case MainButton::Chemical:
      return chemicalButton_;
    case MainButton::Environment:
      return environmentButton_;
    case MainButton::Emissions:
      return emissionsButton_;
    case MainButton::Compute:
      return computeButton_;
    case MainButton::ChemicalParameters:
      return chemicalParametersButton_;
    case MainButton::EnvironmentParameters:
      return environmentParametersButton_;
    case MainButton::Results:
      return resultsButton_;
    case MainButton::Diagram:
      return diagramButton_;
    case MainButton::Charts:
      return chartsButton_;
    case MainButton::NewSimulation:
      return newSimulationButton_;
    case MainButton::Print:
      return printButton_;
    case MainButton::File:
      return saveToFileButton_;
    case MainButton::Calculations:
      return calculationsButton_;
    case MainButton::About:
      return aboutButton_;
    case MainButton::Help:
      return helpButton_;
    case MainButton::Quit:
      return quitButton_;
  }
  return nullptr;
}

// Has no effect while the button is disabled, so a caller has to see to it that the step is open
// first.
void MainWindow::FocusButton(MainButton button) {
  if (QWidget* widget = ButtonOf(button)) widget->setFocus(Qt::OtherFocusReason);
}

// The first step of every input step's opening: the outputs wait for the
// next Compute. The caller holds the busy pointer until the dialog is ready.
void MainWindow::OpenInputStep() { DisableOutputs(); }

// The inner block ends the busy pointer before the modal run, so the user does not work in the
// dialog under a busy pointer. This dialog is built anew each time, unlike those of steps 2 to 4.
void MainWindow::OnSimulationIdClicked() {
  {
    const BusyPointer busy;
    OpenInputStep();
  }
  ShowAndUnload<SimulationIdDialog>(context_, this);
}

// Steps 2 to 4 take a Cancel snapshot before they show a dialog whose step
// was accepted; a dialog not accepted yet keeps the one of its own load.
void MainWindow::OnChemicalClicked() {
  {
    const BusyPointer busy;
    OpenInputStep();
    Loaded(chemicalEditor_, context_, this);
    // At the first opening picture 2 is still hidden and no snapshot is taken here. Once
    // ChemicalAccepted has shown it, each further opening stores one, so Cancel goes back to the
    // values at that opening. New Simulation hides the picture and drops the editor, and the cycle
    // starts over.
    if (StepIconVisible(InputStep::Chemical)) chemicalEditor_->StoreSnapshot();
  }
  RunModal(*chemicalEditor_);
}

// Follows the pattern of OnChemicalClicked, with one addition: the air density labels are set at
// every opening, since a kept editor does not run its constructor again.
void MainWindow::OnEnvironmentClicked() {
  {
    const BusyPointer busy;
    OpenInputStep();
    Loaded(environmentEditor_, context_, this);
    if (StepIconVisible(InputStep::Environment)) environmentEditor_->StoreSnapshot();
  }
  // After the snapshot, so that it holds the labels as last shown.
  environmentEditor_->SetAirDensityLabels();
  RunModal(*environmentEditor_);
}

void MainWindow::OnEmissionsClicked() {
  {
    const BusyPointer busy;
    OpenInputStep();
    Loaded(emissionsDialog_, context_, this);
    if (StepIconVisible(InputStep::Emissions)) emissionsDialog_->StoreSnapshot();
  }
  RunModal(*emissionsDialog_);
}

// Computes in place on context_.State, the same state the output windows receive through the
// context.
void MainWindow::OnComputeClicked() {
  const BusyPointer busy;
  model::Compute(context_.State);
  // Covers infinities and NaN, such as a division by zero yields. The outputs may still be enabled
  // from an earlier Compute, because pressing this button opens no input step, so they are
  // disabled explicitly. The state is not rolled back; only the way to the results is closed.
  if (model::HasNonFiniteResults(context_.State)) {
    DisableOutputs();
    ShowMessage(messages::MsgNotFinite, kStyleExclamation, messages::TitleNotFinite);
    return;
  }
  // Has to precede setFocus, which would do nothing on a button that is still disabled.
  EnableOutputs();
  chemicalParametersButton_->setFocus();
}

void MainWindow::OnChemicalParametersClicked() { ShowAndUnload<ChemicalParametersWindow>(context_, this); }

void MainWindow::OnEnvironmentParametersClicked() {
  ShowAndUnload<EnvironmentParametersWindow>(context_, this);
}

void MainWindow::OnResultsClicked() { ShowAndUnload<ResultsWindow>(context_, this); }

void MainWindow::OnDiagramClicked() { ShowAndUnload<DiagramWindow>(context_, this); }

void MainWindow::OnChartsClicked() { ShowAndUnload<ChartsWindow>(context_, this); }

// The print dialog stays loaded like the input dialogs, so a second opening shows the same object
// until New Simulation resets it.
void MainWindow::OnPrintClicked() { RunModal(Loaded(printDialog_, context_, this)); }

void MainWindow::OnSaveToFileClicked() { SaveToFile(context_, this); }

void MainWindow::OnCalculationsClicked() { ShowAndUnload<CalculationsWindow>(context_, this); }

void MainWindow::OnAboutClicked() { ShowAndUnload<AboutDialog>(context_, this); }

void MainWindow::OnHelpClicked() { ShowHelp(QStringLiteral("MAIN"), nullptr, this); }

void MainWindow::OnNewSimulationClicked() {
  const QString text = QStringLiteral(
      "\"New Simulation\" results in all program \r\n"
      "forms resetting to their default values\r\n"
      "in order to begin a new simulation.\r\n"
      "Select \"OK\" to proceed.");
  // Any answer other than OK leaves before a step, a dialog or an output is touched.
  if (ShowMessage(text, kStyleQuestion, QStringLiteral(" New Simulation ")) != kAnswerOK) {
    printButton_->setFocus();
    return;
  }
  const BusyPointer busy;
  simulationIdButton_->setEnabled(true);
  for (QWidget* control : {static_cast<QWidget*>(chemicalButton_), static_cast<QWidget*>(emissionsButton_),
                           static_cast<QWidget*>(environmentButton_), static_cast<QWidget*>(computeButton_)})
    control->setEnabled(false);
  DisableOutputs();
  stepCheckPictures_[1]->setPixmap(pointIconPicture_->pixmap());
  // Goes with the pointing hand set just above; picture 1 itself stays visible.
  firstStepChecked_ = false;
  for (int step : {2, 3, 4}) stepCheckPictures_[step]->setVisible(false);
  // Destroys the kept dialogs, so the next opening of each constructs a new one and the Loaded
  // getters return nullptr until then. With the pictures hidden as well, that opening takes no
  // snapshot and behaves like the first.
  chemicalEditor_.reset();
  environmentEditor_.reset();
  emissionsDialog_.reset();
  printDialog_.reset();
  // DisableOutputs has also disabled the New Simulation button that was just pressed, so the focus
  // needs a new place, the start of the step order.
  simulationIdButton_->setFocus();
}

void MainWindow::OnQuitClicked() {
  if (ShowMessage(QStringLiteral(" Do you wish to exit the Kestrin Program? "), kStyleQuestion,
                  QStringLiteral(" Program Exit ")) == kAnswerOK)
    EndProgram();
}

// Unlike Quit, closing the window asks no question.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  EndProgram();
}

// Enter presses the button that has the focus, as Space does: each step hands
// the focus to the next step's button, so a user can go on with Enter.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Null when nothing has the focus or when the focused widget is no push button; the key then
  // goes to the base class. By default a QPushButton outside a QDialog does not handle Enter and
  // passes it to its parents, which brings the key here.
  auto* button = qobject_cast<QPushButton*>(focusWidget());
  // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && button && button->isEnabled()) {
    button->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Ends the program at once: nothing is saved or asked.
void MainWindow::EndProgram() {
  // Takes the window off the screen at once, while quit only tells the event loop to end. The
  // caller still runs to its end, and the objects are destroyed after exec has returned in main.
  hide();
  QCoreApplication::quit();
}

}  // namespace kestrin
