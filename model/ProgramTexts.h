#pragma once
// The program texts that start-up sets: the signs the captions use, and the
// version and release lines that the about box, the report and the export
// file print.

#include "model/SimulationState.h"

namespace kestrin::model {

ProgTexts StartupTexts();

}  // namespace kestrin::model
