#pragma once
// The values a run starts from, which start-up sets before the main window
// opens: in the state the unit characters and the version and release texts;
// in the window context besides the database path and the export counter 1.

#include "common/WindowContext.h"
#include "model/SimulationState.h"

namespace kestrin {

void SetStartTexts(SimulationState& state);
void SetStartValues(WindowContext& context);

}  // namespace kestrin
