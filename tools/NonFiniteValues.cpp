/*
 * Walks the fields of the state in turn and descends through nested containers to each number, so
 * that an entry's path grows by one index for each level.
 */
#include "NonFiniteValues.h"

#include <cmath>
#include <type_traits>

#include "model/StateFields.h"

namespace kestrin {

namespace {

std::string NonFiniteText(double value) {
  // NaN must be tested first: it compares false with 0 and would come out as -Infinity.
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

template <typename Value>
void Collect(const std::string& path, const Value& value, std::vector<std::string>& out) {
  // Texts stop here, or the last branch would walk their characters as numbers.
  if constexpr (std::is_same_v<Value, std::string>) {
    return;
  } else if constexpr (std::is_arithmetic_v<Value>) {
    if (!std::isfinite(static_cast<double>(value)))
      out.push_back(path + " = " + NonFiniteText(static_cast<double>(value)));
  } else {
    std::size_t index = 0;
    for (const auto& element : value) Collect(path + '[' + std::to_string(index++) + ']', element, out);
  }
}

}  // namespace

std::vector<std::string> NonFiniteValues(const SimulationState& s) {
  std::vector<std::string> out;
  ForEachStateField(s, [&out](const char* group, const char* name, const auto& member) {
    Collect(std::string(group) + '.' + name, member, out);
  });
  return out;
}

}  // namespace kestrin
