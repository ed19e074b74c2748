// model-case [--export FILE] CASE.json [MORE.json ...]: runs the cases in
// order on one state, as one program session would, and prints the whole
// state as JSON; with --export it also writes the simulation's export file.
// As Compute does, it checks the results: when a value is not a finite number
// it still prints the state, names those values on standard error, writes no
// export file (the program offers none for such a run) and exits with 3.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "CaseFile.h"
#include "NonFiniteValues.h"
#include "StateJson.h"
#include "model/ProgramTexts.h"
#include "report/ExportFile.h"

namespace {

int Usage() {
  std::cerr << "usage: model-case [--export FILE] CASE.json [MORE.json ...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string exportFile;
  std::vector<std::string> cases;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--export") == 0) {
      if (++i == argc) return Usage();
      exportFile = argv[i];
    } else {
      cases.emplace_back(argv[i]);
    }
  }
  if (cases.empty()) return Usage();

  kestrin::SimulationState state;
  state.Texts = kestrin::model::StartupTexts();
  for (const std::string& path : cases) {
    std::string error;
    const auto modelCase = kestrin::ReadCaseFile(path, error);
    if (!modelCase || !kestrin::RunCase(state, *modelCase, error)) {
      std::cerr << "model-case: " << error << '\n';
      return 1;
    }
  }
  const std::vector<std::string> nonFinite = kestrin::NonFiniteValues(state);
  if (!exportFile.empty() && nonFinite.empty()) {
    QString reason;
    if (!kestrin::SaveFile(state, QString::fromStdString(exportFile), reason)) {
      std::cerr << "model-case: " << exportFile << ": " << reason.toStdString() << '\n';
      return 1;
    }
  }
  std::cout << kestrin::StateToJson(state) << std::flush;
  if (nonFinite.empty()) return 0;
  std::cerr << "model-case: The model could not compute finite results for these inputs.\n"
            << "model-case: not finite:\n";
  for (const std::string& value : nonFinite) std::cerr << "  " << value << '\n';
  if (!exportFile.empty()) std::cerr << "model-case: " << exportFile << ": not written\n";
  return 3;
}
