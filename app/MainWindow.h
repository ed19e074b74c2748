#pragma once
// The main window: the four input steps in their order, Compute, the
// output windows, the simulation tools and the program tools. It owns the
// shared context of every window and keeps the input dialogs and the print
// dialog loaded between openings until New Simulation.

#include <QWidget>
#include <array>
#include <memory>

#include "common/MainWindowSteps.h"
#include "common/WindowContext.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kestrin {

class ChemicalEditor;
class EmissionsDialog;
class EnvironmentEditor;
class PrintDialog;

class MainWindow : public QWidget, public MainWindowSteps {
  Q_OBJECT

 public:
  // start: the start values of the window context (start-up's SetStartValues).
  explicit MainWindow(WindowContext start, QWidget* parent = nullptr);
  ~MainWindow() override;

  WindowContext& App() { return context_; }

  // The input-step protocol.
  void SimulationIdAccepted() override;
  void ChemicalAccepted() override;
  void EnvironmentAccepted() override;
  void EmissionsAccepted() override;
  bool StepIconVisible(InputStep step) const override;
  void FocusButton(MainButton button) override;

  void DisableOutputs();
  void EnableOutputs();

  // The dialogs that stay loaded between openings, while they are; nullptr
  // otherwise.
  ChemicalEditor* LoadedChemicalEditor() const { return chemicalEditor_.get(); }
  EnvironmentEditor* LoadedEnvironmentEditor() const { return environmentEditor_.get(); }
  EmissionsDialog* LoadedEmissionsDialog() const { return emissionsDialog_.get(); }
  PrintDialog* LoadedPrintDialog() const { return printDialog_.get(); }

 protected:
  // Closing the window ends the program as Quit's OK does.
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void PositionFrames();
  QWidget* ButtonOf(MainButton button) const;
  std::array<QWidget*, 10> OutputControls() const;
  void OpenInputStep();

  void OnSimulationIdClicked();
  void OnChemicalClicked();
  void OnEnvironmentClicked();
  void OnEmissionsClicked();
  void OnComputeClicked();
  void OnChemicalParametersClicked();
  void OnEnvironmentParametersClicked();
  void OnResultsClicked();
  void OnDiagramClicked();
  void OnChartsClicked();
  void OnPrintClicked();
  void OnSaveToFileClicked();
  void OnCalculationsClicked();
  void OnAboutClicked();
  void OnHelpClicked();
  void OnNewSimulationClicked();
  void OnQuitClicked();
  void EndProgram();

  WindowContext context_;
  // Whether step 1's picture shows the check (it shows the pointing hand
  // until the Simulation ID is accepted).
  bool firstStepChecked_ = false;
  std::unique_ptr<ChemicalEditor> chemicalEditor_;
  std::unique_ptr<EnvironmentEditor> environmentEditor_;
  std::unique_ptr<EmissionsDialog> emissionsDialog_;
  std::unique_ptr<PrintDialog> printDialog_;

  QGroupBox* inputStepsGroup_;
  QPushButton* simulationIdButton_;
  QPushButton* chemicalButton_;
  QPushButton* environmentButton_;
  QPushButton* emissionsButton_;
  std::array<QLabel*, 5> stepCheckPictures_{};  // 1..4, beside the step buttons
  QLabel* checkIconPicture_;                    // hidden: holds the check icon
  QLabel* pointIconPicture_;                    // hidden: holds the pointing hand
  QPushButton* computeButton_;
  QGroupBox* outputsGroup_;
  QPushButton* chemicalParametersButton_;
  QPushButton* environmentParametersButton_;
  QPushButton* resultsButton_;
  QPushButton* diagramButton_;
  QPushButton* chartsButton_;
  QGroupBox* calculationsGroup_;
  QPushButton* calculationsButton_;
  QGroupBox* simulationToolsGroup_;
  QPushButton* newSimulationButton_;
  QPushButton* printButton_;
  QPushButton* saveToFileButton_;
  QGroupBox* programToolsGroup_;
  QPushButton* aboutButton_;
  QPushButton* helpButton_;
  QPushButton* quitButton_;
};

}  // namespace kestrin
