#pragma once
// What the dialogs and output windows do to the main window: the input-step
// protocol (enable the next step, show its icon, move the focus) and the focus
// moves when an output window closes. The main window implements it; tests
// use a recording double.

namespace kestrin {

// The main window's buttons, named for their captions.
enum class MainButton {
  SimulationId,
  Chemical,
  Environment,
  Emissions,
  Compute,
  ChemicalParameters,
  EnvironmentParameters,
  Results,
  Diagram,
  Charts,
  NewSimulation,
  Print,
  File,
  Calculations,
  About,
  Help,
  Quit
};

// The input steps, numbered as the main window shows them.
enum class InputStep { SimulationId = 1, Chemical, Environment, Emissions };

class MainWindowSteps {
 public:
  virtual ~MainWindowSteps() = default;

  // The OK of each input step: enable the next step's button, show the
  // step's check icon, give the next button the focus.
  virtual void SimulationIdAccepted() = 0;
  virtual void ChemicalAccepted() = 0;
  virtual void EnvironmentAccepted() = 0;
  virtual void EmissionsAccepted() = 0;

  // Whether the check icon of an input step is visible (the step was
  // accepted since start-up or the last New Simulation).
  virtual bool StepIconVisible(InputStep step) const = 0;

  virtual void FocusButton(MainButton button) = 0;
};

}  // namespace kestrin
