#pragma once
// Case files: the inputs of one simulation and the steps that hand them to
// the model, so that the model runs without the dialogs.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/HandOver.h"

namespace kestrin {

struct ModelCase {
  ChemicalInput Chemical;
  EnvironmentInput Environment;
  EmissionRates EmisRate{};
  InflowConcentrations AdvConc{};
  std::optional<std::string> SimID;
  std::optional<std::string> SimComments;
  std::vector<std::string> Flow{"chem_ok", "env_ok", "emis_ok", "compute"};
};

// Reads a case file; on failure returns nullopt and sets error.
std::optional<ModelCase> ReadCaseFile(const std::string& path, std::string& error);

// Runs the case's steps over the state, as one program session would.
// Returns false (with error set) for an unknown step.
bool RunCase(SimulationState& s, const ModelCase& c, std::string& error);

}  // namespace kestrin
