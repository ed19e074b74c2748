#pragma once
// Case files: the inputs of one simulation and the steps that hand them to
// the model, so that the model runs without the dialogs. A case is read
// strictly: every member the model takes is given, of its type and within
// what the input dialogs accept (their own checks), each list as long as the
// state's; anything else is refused, naming the member, and nothing is read
// from it.

#include <QJsonObject>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ChemicalFieldTable.h"
#include "common/EnvironmentFieldTable.h"
#include "model/HandOver.h"

namespace kestrin {

// The steps a case's flow may name, in the order of the default flow.
inline constexpr std::array<std::string_view, 4> kCaseSteps = {"chem_ok", "env_ok", "emis_ok", "compute"};

struct ModelCase {
  ChemicalInput Chemical;
  EnvironmentInput Environment;
  EmissionRates EmisRate{};
  InflowConcentrations AdvConc{};
  std::optional<std::string> SimID;
  std::optional<std::string> SimComments;
  std::vector<std::string> Flow{kCaseSteps.begin(), kCaseSteps.end()};
};

// The largest case file read. Ours are a few kB; a larger file is no case.
inline constexpr qint64 kCaseFileMaxBytes = 1024 * 1024;

// Reads a case file, which must be a regular file of at most
// kCaseFileMaxBytes; on failure returns nullopt and sets error to one line
// naming the file and, for a fault of the case, the member.
std::optional<ModelCase> ReadCaseFile(const std::string& path, std::string& error);

// The chemical (ChemPropData) and the environment (EnvPropData) of a case by
// a field table whose first ofEveryFile fields every case file has had:
// those are required, each at the place of the state where the hand-over
// writes it; a field added after them is given by its column's name, or by
// its place where it fills a member that none of those fills, and where the
// case leaves it out, takes what older records hold in it. On a fault
// nullopt, with error naming the member.
std::optional<ChemicalInput> ReadCaseChemical(const QJsonObject& chemical,
                                              std::span<const ChemicalFieldEntry> fields,
                                              std::size_t ofEveryFile, std::string& error);
std::optional<EnvironmentInput> ReadCaseEnvironment(const QJsonObject& environment,
                                                    std::span<const EnvironmentFieldEntry> fields,
                                                    std::size_t ofEveryFile, std::string& error);

// Runs the case's steps over the state, as one program session would.
// Returns false (with error set) for an unknown step.
bool RunCase(SimulationState& s, const ModelCase& c, std::string& error);

}  // namespace kestrin
