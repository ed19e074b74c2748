#pragma once
// Runs case files of tests/model/cases for the model tests.

#include <gtest/gtest.h>

#include <string>

#include "CaseFile.h"

namespace kestrin::test {

inline ModelCase LoadCase(const std::string& name) {
  std::string error;
  auto c = ReadCaseFile(std::string(KESTRIN_CASES_DIR) + "/" + name, error);
  if (!c) ADD_FAILURE() << error;
  return c.value_or(ModelCase{});
}

inline SimulationState RunCaseFile(const std::string& name) {
  SimulationState s;
  std::string error;
  EXPECT_TRUE(RunCase(s, LoadCase(name), error)) << error;
  return s;
}

}  // namespace kestrin::test
