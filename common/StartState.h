#pragma once
// The values a run starts from, which start-up sets before the main window
// opens: unit characters, version and release texts, the database path and
// the export counter 1.

#include "model/SimulationState.h"

namespace kestrin {

void SetStartValues(SimulationState& state);

}  // namespace kestrin
