#pragma once
// What the input dialogs' OKs write into the state, shared by the dialogs and
// the case files so that both hand the model the same values.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Compartments.h"
#include "model/SimulationState.h"

namespace kestrin {

struct ChemicalInput {
  std::string Name;
  double ChemType = 0;
  double MW = 0;
  double PropertyTemp = 0;
  ByMedium<double> HL{};  // by medium
  // Type 1
  double S = 0, VP = 0, LogKow = 0, MP = 0;
  // Type 2
  double Kaw = 0, Ksoil_wat = 0, Ksed_wat = 0, Kpart_wat = 0, BCF_Fish = 0, Kaer_wat = 0;
  // Type 3
  double KWat_air = 0, Ksoil_air = 0, Ksed_air = 0, Kpart_air = 0, KFish_air = 0, Kaer_air = 0;
};

// The density of every water phase, kg/m³: no environment record stores it.
inline constexpr float kWaterDensity = 1000.0f;

// The densities the program gives phases itself, each air's (as the
// environment windows show it) or water's (kWaterDensity). A density that
// the record gives for the same phase is handed over in its place, and the
// windows then show that field instead.
enum class OwnDensity { OfAir, OfWater };
struct ProgramDensity {
  int Compartment;
  int Phase;
  OwnDensity Value;
};
inline constexpr std::array<ProgramDensity, 5> kProgramDensities = {{
    {Compartment::Air, Phase::Air, OwnDensity::OfAir},
    {Compartment::Water, Phase::Water, OwnDensity::OfWater},
    {Compartment::Soil, Phase::Air, OwnDensity::OfAir},
    {Compartment::Soil, Phase::Water, OwnDensity::OfWater},
    {Compartment::Sediment, Phase::Water, OwnDensity::OfWater},
}};

// The (compartment, phase) of each entered volume fraction 1..8: the
// editor's boxes follow the order of the compartment table.
inline constexpr auto kEnteredVolFract = PhasesWhere<8>(&CompartmentRow::enteredFraction);
// The environment's inputs, as the field table fills them
// (common/EnvironmentFieldTable.h; the case files fill them alike). The
// hand-over takes every element from 1 up, so a field added to the table
// reaches the model without a change here; an element that no field fills
// stays 0, as the state's element does, which nothing else writes.
// What the model takes for a velocity an input does not give, as a case
// file that leaves it out: the environment's record is a field for every
// velocity the model has, which its field table checks as it builds.
inline constexpr double kVelocityNotGiven = 0;

struct EnvironmentInput {
  std::string Name;
  std::array<double, 3> Area{};   // by compartment, air and water
  std::array<double, 5> Depth{};  // by compartment
  // The entered volume fractions 1..8, at the phases of kEnteredVolFract.
  std::array<double, kEnteredVolFract.size()> VolFract{};
  // The densities a record gives, by (compartment, phase): each is handed
  // over in place of the density the phase has otherwise.
  ByPair<std::optional<double>> Density{};
  std::array<double, 6> OrgCarb{};  // by medium, up to the particles
  double Lipid = 0;
  std::array<double, 5> AdvResTime{};  // by compartment
  // The transport velocities 1 up, as many as the record gives; the model
  // takes those it has (Velocity::Count), each one not given
  // kVelocityNotGiven.
  std::vector<double> TransVel;
  double Scavenging = 0;
};

// The emissions dialog's inputs: an emission rate into each compartment,
// and an inflow concentration in each compartment that advection feeds
// (air and water), each 1 up (element 0 unused).
inline constexpr int kEmissionRateCount = Compartment::Sediment;
inline constexpr int kInflowConcentrationCount = Compartment::Water;
using EmissionRates = std::array<double, kEmissionRateCount + 1>;
using InflowConcentrations = std::array<double, kInflowConcentrationCount + 1>;

namespace model {

// The chemical OK: the name, type, molar mass, data temperature, half-lives and
// only the current type's inputs, each narrowed to its width; then the kelvin
// temperature and the density of air.
void AcceptChemical(SimulationState& s, const ChemicalInput& chemical);

// The density of air as the environment windows show it, written with
// "#.###", and as the environment OK then hands it to the model: that text's
// number, so rounded to three decimals.
std::string AirDensityLabel(const SimulationState& s);
float ShownAirDensity(const SimulationState& s);

// The environment OK: every element of every environment input, the density
// of air (and of soil air) and of every water phase where the environment
// gives none.
void AcceptEnvironment(SimulationState& s, const EnvironmentInput& environment, float airDensity,
                       float waterDensity);

// The emissions OK: the emission rates (kg/h) and the inflow concentrations.
void AcceptEmissions(SimulationState& s, const EmissionRates& emisRate, const InflowConcentrations& advConc);

// Compute: the run, the unit conversions and the display values, in order.
void Compute(SimulationState& s);

}  // namespace model
}  // namespace kestrin
