#pragma once
// Names the values of a state that are not finite numbers: the same values
// that Compute checks before it shows any result.

#include <string>
#include <vector>

#include "model/SimulationState.h"

namespace kestrin {

// Each entry is the group, the name and the indices of one value with what it
// holds, e.g. "EmisData.EmisRate[1] = Infinity", in the order of the groups.
// Empty when every value is finite.
std::vector<std::string> NonFiniteValues(const SimulationState& s);

}  // namespace kestrin
