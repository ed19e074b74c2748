#pragma once
// What every window of the program shares: the simulation state, the Cancel
// snapshot and the main window's step protocol. The main window owns one; a
// test builds its own with a recording MainWindowSteps.

#include "model/SimulationState.h"
#include "shell/MainWindowSteps.h"
#include "shell/PrevValues.h"

namespace kestrin {

struct AppContext {
  SimulationState State;
  PrevValues Prev;
  MainWindowSteps* Main = nullptr;
};

}  // namespace kestrin
