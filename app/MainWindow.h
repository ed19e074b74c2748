#pragma once
// The main window: the four input steps in their order, Compute, the
// output windows, the simulation tools and the program tools. It owns the
// shared context of every window and keeps the input dialogs and the print
// dialog loaded between openings until New Simulation.

#include <QWidget>
#include <array>
#include <memory>

#include "common/WindowContext.h"
#include "common/MainWindowSteps.h"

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
  explicit MainWindow(SimulationState startState, QWidget* parent = nullptr);
  ~MainWindow() override;

  WindowContext& App() { return app_; }

  // The input-step protocol.
  void SimIdAccepted() override;
  void ChemicalAccepted() override;
  void EnvironmentAccepted() override;
  void EmissionsAccepted() override;
  bool StepIconVisible(int step) const override;
  void FocusButton(MainButton button) override;

  void DisableOutputs();
  void EnableOutputs();

  // The dialogs that stay loaded between openings, while they are; nullptr
  // otherwise.
  ChemicalEditor* LoadedChemicalEditor() const { return chemProp_.get(); }
  EnvironmentEditor* LoadedEnvironmentEditor() const { return envProp_.get(); }
  EmissionsDialog* LoadedEmissionsDialog() const { return emis_.get(); }
  PrintDialog* LoadedPrintDialog() const { return print_.get(); }

  QGroupBox* fmInputs;
  QPushButton* cmdUseID;
  QPushButton* cmdChemP;
  QPushButton* cmdEnvP;
  QPushButton* cmdEmis;
  QLabel* Image1;
  QLabel* Image2;
  QLabel* Image3;
  QLabel* Image4;
  QLabel* Image6;
  QLabel* Image7;
  QPushButton* cmdRunSm;
  QGroupBox* fmOutpt;
  QPushButton* cmdChemParam;
  QPushButton* cmdEnvParam;
  QPushButton* cmdResults;
  QPushButton* cmdDiag;
  QPushButton* cmdCharts;
  QGroupBox* fmCalc;
  QPushButton* cmdCalcs;
  QGroupBox* Frame3;
  QPushButton* cmdNewSm;
  QPushButton* cmdPrint;
  QPushButton* cmdFile;
  QGroupBox* Frame2;
  QPushButton* cmdAbout;
  QPushButton* cmdHelp;
  QPushButton* cmdQuit;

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

  void cmdUseID_Click();
  void cmdChemP_Click();
  void cmdEnvP_Click();
  void cmdEmis_Click();
  void cmdRunSm_Click();
  void cmdChemParam_Click();
  void cmdEnvParam_Click();
  void cmdResults_Click();
  void cmdDiag_Click();
  void cmdCharts_Click();
  void cmdPrint_Click();
  void cmdFile_Click();
  void cmdCalcs_Click();
  void cmdAbout_Click();
  void cmdHelp_Click();
  void cmdNewSm_Click();
  void cmdQuit_Click();
  void EndProgram();

  WindowContext app_;
  bool image1ShowsCheck_ = false;
  std::unique_ptr<ChemicalEditor> chemProp_;
  std::unique_ptr<EnvironmentEditor> envProp_;
  std::unique_ptr<EmissionsDialog> emis_;
  std::unique_ptr<PrintDialog> print_;
};

}  // namespace kestrin
