// Every model case gives the whole state, bit for bit, that the model gave
// when the files in states/ were written by `model-case CASE.json`: every
// stored result, its narrowing and the transfer half-time texts.

#include <fstream>
#include <sstream>
#include <string>

#include "CaseHelpers.h"
#include "StateJson.h"

namespace kestrin::test {
namespace {

std::string ExpectedState(const std::string& name) {
  std::ifstream file(std::string(KESTRIN_CASES_DIR) + "/../states/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class StateRegression : public ::testing::TestWithParam<const char*> {};

TEST_P(StateRegression, WholeStateIsBitIdentical) {
  EXPECT_EQ(StateToJson(RunCaseFile(GetParam())), ExpectedState(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Cases, StateRegression,
                         ::testing::Values("example-hcb.json", "type1-liquid.json", "type2.json",
                                           "type2-kaw0-no-aerosol.json", "type3.json", "no-water.json",
                                           "all-water.json"));

}  // namespace
}  // namespace kestrin::test
