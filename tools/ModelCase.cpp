// model-case CASE.json [MORE.json ...]: runs the cases in order on one state,
// as one program session would, and prints the whole state as JSON.

#include <cstdio>
#include <iostream>
#include <string>

#include "CaseFile.h"
#include "StateJson.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: model-case CASE.json [MORE.json ...]\n";
    return 2;
  }
  kestrin::SimulationState state;
  for (int i = 1; i < argc; ++i) {
    std::string error;
    const auto modelCase = kestrin::ReadCaseFile(argv[i], error);
    if (!modelCase || !kestrin::RunCase(state, *modelCase, error)) {
      std::cerr << "model-case: " << error << '\n';
      return 1;
    }
  }
  std::cout << kestrin::StateToJson(state);
  return 0;
}
