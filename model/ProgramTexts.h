#pragma once
// The program texts that start-up sets: the signs the captions use, and the
// version and release lines that the about box, the report and the export
// file print.

#include <string>

#include "model/SimulationState.h"

namespace kestrin::model {

ProgTexts StartupTexts();

// A caption, heading or unit with its marks {deg}, {squared} and {cubed}
// written as the program's signs.
std::string WithProgramSigns(std::string text, const ProgTexts& texts);

}  // namespace kestrin::model
