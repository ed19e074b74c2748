#pragma once
// What every window of the program shares: the simulation state, the Cancel
// snapshot and the main window's step protocol. The main window owns one; a
// test builds its own with a recording MainWindowSteps.

#include "common/MainWindowSteps.h"
#include "common/Snapshots.h"
#include "model/SimulationState.h"

namespace kestrin {

struct WindowContext {
  SimulationState State;
  CancelSnapshots Snapshots;
  MainWindowSteps* Steps = nullptr;
};

}  // namespace kestrin
