#pragma once
// What every window of the program shares: the simulation state, the Cancel
// snapshot, the main window's step protocol, and the window state that the
// model does not see (the database file, the export counter, the outcome of
// the last input check). The main window owns one; a test builds its own with
// a recording MainWindowSteps.

#include <cstdint>
#include <string>

#include "common/InputCheckRecord.h"
#include "common/MainWindowSteps.h"
#include "common/Snapshots.h"
#include "model/SimulationState.h"

namespace kestrin {

struct WindowContext {
  SimulationState State;
  CancelSnapshots Snapshots;
  MainWindowSteps* Steps = nullptr;
  // The database file of the chemicals and environments (UTF-8); start-up
  // sets the one in the program folder.
  std::string DatabasePath;
  // The number in the file name that Save To File offers next ("Sim1");
  // start-up sets 1.
  std::int16_t ExportFileNumber = 0;
  InputCheckRecord CheckRecord;
};

}  // namespace kestrin
