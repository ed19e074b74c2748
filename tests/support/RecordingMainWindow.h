#pragma once
// A main window double for the window tests: it records every step accepted
// and every focus move, and shows a step's check icon once that step was
// accepted (tests may set the icons directly).

#include <algorithm>
#include <vector>

#include "common/MainWindowSteps.h"

namespace kestrin::test {

class RecordingMainWindow : public MainWindowSteps {
 public:
  enum class Call { SimulationId, Chemical, Environment, Emissions, Focus };

  void SimulationIdAccepted() override { Accept(Call::SimulationId, InputStep::SimulationId); }
  void ChemicalAccepted() override { Accept(Call::Chemical, InputStep::Chemical); }
  void EnvironmentAccepted() override { Accept(Call::Environment, InputStep::Environment); }
  void EmissionsAccepted() override { Accept(Call::Emissions, InputStep::Emissions); }
  bool StepIconVisible(InputStep step) const override { return icons[static_cast<int>(step)]; }
  void FocusButton(MainButton button) override {
    calls.push_back(Call::Focus);
    focused.push_back(button);
  }

  // How often a step's OK reached the main window.
  int Accepted(Call step) const { return static_cast<int>(std::count(calls.begin(), calls.end(), step)); }

  std::vector<Call> calls;
  std::vector<MainButton> focused;
  bool icons[5] = {};  // by step 1..4

 private:
  void Accept(Call call, InputStep step) {
    calls.push_back(call);
    icons[static_cast<int>(step)] = true;
  }
};

}  // namespace kestrin::test
