#pragma once
// The whole state as JSON: {"state": {GROUP: {NAME: VALUE}}}. Numbers read
// back as the same double; a float is written as the double it holds.

#include <string>

#include "model/SimulationState.h"

namespace kestrin {

std::string StateToJson(const SimulationState& s);

}  // namespace kestrin
