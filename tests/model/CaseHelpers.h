#pragma once
// Runs case files of tests/model/cases for the model tests.

#include <gtest/gtest.h>

#include <string>

#include "CaseFile.h"

namespace kestrin::test {

inline ModelCase ReadCase(const std::string& file) {
  std::string error;
  auto c = ReadCaseFile(std::string(KESTRIN_CASES_DIR) + "/" + file, error);
  if (!c) ADD_FAILURE() << error;
  return c.value_or(ModelCase{});
}

// Inputs that the dialogs refuse, on which the model is still tested: no
// case file may give them, so such a case is a case file and what the test
// sets on it.
struct CaseBeyondTheDialogs {
  const char* Name;
  const char* File;
  void (*Set)(ModelCase&);
};

inline constexpr CaseBeyondTheDialogs kCasesBeyondTheDialogs[] = {
    // A type-2 chemical that neither air nor aerosols take up.
    {"type2-kaw0-no-aerosol.json", "type2-kaw0.json", [](ModelCase& c) { c.Chemical.Kaer_wat = 0; }},
};

inline ModelCase LoadCase(const std::string& name) {
  for (const CaseBeyondTheDialogs& beyond : kCasesBeyondTheDialogs) {
    if (name != beyond.Name) continue;
    ModelCase c = ReadCase(beyond.File);
    beyond.Set(c);
    return c;
  }
  return ReadCase(name);
}

inline SimulationState RunCaseFile(const std::string& name) {
  SimulationState s;
  std::string error;
  EXPECT_TRUE(RunCase(s, LoadCase(name), error)) << error;
  return s;
}

}  // namespace kestrin::test
