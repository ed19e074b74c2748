/*
 * Builds the JSON by appending to one string while ForEachStateField walks the state. The visitor
 * opens a new group when the group's name changes, then writes the field's name. AppendValue
 * recurses through containers down to texts and numbers.
 */
#include "StateJson.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "model/StateFields.h"

namespace kestrin {

namespace {

void AppendNumber(std::string& out, double value) {
  // JSON has no NaN or infinity, so these go out as quoted words.
  if (std::isnan(value)) {
    out += "\"NaN\"";
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    return;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  out += text;
  // A whole number keeps the look of a double: 3 becomes 3.0, while 1e+22 stays as it is.
  if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void AppendString(std::string& out, const std::string& text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += c;
    }
  }
  out += '"';
}

template <typename Value>
void AppendValue(std::string& out, const Value& value) {
  if constexpr (std::is_same_v<Value, std::string>) {
    AppendString(out, value);
  } else if constexpr (std::is_arithmetic_v<Value>) {
    AppendNumber(out, static_cast<double>(value));
  } else {
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ", ";
      first = false;
      AppendValue(out, element);
    }
    out += ']';
  }
}

}  // namespace

std::string StateToJson(const SimulationState& s) {
  std::string out = "{\n \"state\": {";
  std::string currentGroup;
  bool firstInGroup = true;
  ForEachStateField(s, [&](const char* group, const char* name, const auto& member) {
    // The fields of one group must arrive one after another, or its name would be written twice as
    // a key.
    if (currentGroup != group) {
      out += currentGroup.empty() ? "\n" : "\n  },\n";
      out += "  \"";
      out += group;
      out += "\": {";
      currentGroup = group;
      firstInGroup = true;
    }
    out += firstInGroup ? "\n   \"" : ",\n   \"";
    firstInGroup = false;
    out += name;
    out += "\": ";
    AppendValue(out, member);
  });
  out += "\n  }\n }\n}\n";
  return out;
}

}  // namespace kestrin
