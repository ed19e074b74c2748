#pragma once
// The indices of the state's arrays by name, and the one table of the rows
// that every window, the export file and the report show for the
// compartments, their phases and media, and the intermedia pairs.

#include <array>
#include <cstddef>
#include <string>

namespace kestrin {

// Compartments 1..4.
struct Compartment {
  static constexpr int Air = 1;
  static constexpr int Water = 2;
  static constexpr int Soil = 3;
  static constexpr int Sediment = 4;
};

// Phases of a compartment, 1..4: aerosol in air and suspended particles in
// water are the solids phase.
struct Phase {
  static constexpr int Air = 1;
  static constexpr int Water = 2;
  static constexpr int Solids = 3;
  static constexpr int Fish = 4;
};

// Media 1..7, in the order of the half-life fields.
struct Medium {
  static constexpr int Air = 1;
  static constexpr int Water = 2;
  static constexpr int Soil = 3;
  static constexpr int Sediment = 4;
  static constexpr int Particles = 5;
  static constexpr int Fish = 6;
  static constexpr int Aerosol = 7;
};

// The compartments' names as the tables write them.
inline constexpr const char* kCompartmentNames[5] = {"", "Air", "Water", "Soil", "Sediment"};

// Transport velocities 1..12, in the order of the environment editor's boxes.
struct Velocity {
  static constexpr int AirWaterAirSide = 1;
  static constexpr int AirWaterWaterSide = 2;
  static constexpr int Rain = 3;
  static constexpr int AerosolDryDeposition = 4;
  static constexpr int SoilAirPhaseDiffusion = 5;
  static constexpr int SoilWaterPhaseDiffusion = 6;
  static constexpr int SoilAirBoundaryLayer = 7;
  static constexpr int SedimentWater = 8;
  static constexpr int SedimentDeposition = 9;
  static constexpr int SedimentResuspension = 10;
  static constexpr int SoilWaterRunoff = 11;
  static constexpr int SoilSolidsRunoff = 12;
  // The number of velocities: the state's and the input's arrays hold one
  // more (element 0 is unused).
  static constexpr int Count = SoilSolidsRunoff;
};

// The name the output windows, the report and the export file give each
// transport velocity's value, by velocity, 1..Velocity::Count (element 0
// unused). The environment windows label its box otherwise, in the field
// table, on purpose.
inline constexpr std::array<const char*, Velocity::Count + 1> kVelocityOutputNames = {
    "",
    "Air side air-water MTC",
    "Water side air-water MTC",
    "Rain rate",
    "Aerosol dry deposition velocity",
    "Soil air phase diffusion MTC",
    "Soil water phase diffusion MTC",
    "Soil air boundary layer MTC",
    "Sediment-water MTC",
    "Sediment deposition velocity",
    "Sediment resuspension velocity",
    "Soil water runoff rate",
    "Soil solids runoff rate",
};
static_assert(kVelocityOutputNames.back() != nullptr, "every velocity has its output name");

// The names of the media 1..7 in the parameter tables.
inline constexpr const char* kMediumNames[8] = {"",     "Air (gaseous)", "Water (no susp. part.)",
                                                "Soil", "Sediment",      "Suspended Particles",
                                                "Fish", "Aerosol"};

// The compartment that holds each medium 1..7.
inline constexpr int kCompartmentOfMedium[8] = {0,
                                                Compartment::Air,
                                                Compartment::Water,
                                                Compartment::Soil,
                                                Compartment::Sediment,
                                                Compartment::Water,
                                                Compartment::Water,
                                                Compartment::Air};

// The seven intermedia pairs, in the order of their transfer numbers 1..7.
struct TransferPair {
  int from;
  int to;
  const char* caption;
};
inline constexpr int kTransferPairCount = 7;
inline constexpr TransferPair kTransferPairs[kTransferPairCount] = {
    {Compartment::Air, Compartment::Water, "Air to water"},
    {Compartment::Air, Compartment::Soil, "Air to soil"},
    {Compartment::Water, Compartment::Air, "Water to air"},
    {Compartment::Water, Compartment::Sediment, "Water to sediment"},
    {Compartment::Soil, Compartment::Air, "Soil to air"},
    {Compartment::Soil, Compartment::Water, "Soil to water"},
    {Compartment::Sediment, Compartment::Water, "Sediment to water"}};

// One row of the compartment tables: a compartment's bulk row (phase 0) or
// one of its ten phases. `medium` is the medium the row stands for (0 for the
// soil and sediment phases, and for the air and water bulk rows, which are
// not media of their own).
struct CompartmentRow {
  int compartment;
  int phase;
  int medium;
  const char* name;
  // The volume fraction is typed (not the remainder that the others leave),
  // and so is the density.
  bool enteredFraction;
  bool enteredDensity;
  constexpr bool IsBulk() const { return phase == 0; }
};

// The fourteen rows in the order in which every table shows them.
inline constexpr CompartmentRow kCompartmentRows[14] = {
    {Compartment::Air, 0, 0, kCompartmentNames[1], false, false},
    {Compartment::Air, Phase::Air, Medium::Air, "Air Vapour", false, false},
    {Compartment::Air, Phase::Solids, Medium::Aerosol, "Aerosol", true, true},
    {Compartment::Water, 0, 0, kCompartmentNames[2], false, false},
    {Compartment::Water, Phase::Water, Medium::Water, "Water", false, false},
    {Compartment::Water, Phase::Solids, Medium::Particles, "Susp. Particles", true, true},
    {Compartment::Water, Phase::Fish, Medium::Fish, "Fish", true, true},
    {Compartment::Soil, 0, Medium::Soil, kCompartmentNames[3], false, false},
    {Compartment::Soil, Phase::Air, 0, "Air", true, false},
    {Compartment::Soil, Phase::Water, 0, "Water", true, false},
    {Compartment::Soil, Phase::Solids, 0, "Solids", true, true},
    {Compartment::Sediment, 0, Medium::Sediment, kCompartmentNames[4], false, false},
    {Compartment::Sediment, Phase::Water, 0, "Water", true, false},
    {Compartment::Sediment, Phase::Solids, 0, "Solids", true, true}};

// The rows of the loss tables (reaction and advection): the bulk rows and
// the phases that are media of their own, in table order.
inline constexpr bool IsLossRow(const CompartmentRow& row) { return row.IsBulk() || row.medium != 0; }

// A (compartment, phase) pair.
struct PhaseIndex {
  int compartment;
  int phase;
};

// The phases whose row has `entered` set, numbered 1..N in table order; a
// count other than N does not compile.
template <std::size_t N>
constexpr std::array<PhaseIndex, N + 1> PhasesWhere(bool CompartmentRow::*entered) {
  std::array<PhaseIndex, N + 1> phases{};
  std::size_t n = 0;
  for (const CompartmentRow& row : kCompartmentRows)
    if (row.*entered) phases.at(++n) = {row.compartment, row.phase};
  if (n != N) throw "the table has another number of such phases";
  return phases;
}

// How a table writes its row captions: a bulk row is `bulkLead` + name + ":"
// + gap + "Bulk" (air has a gap of its own in the printed forms), a phase row
// `phaseLead` + name.
struct RowCaptionStyle {
  const char* bulkLead;
  const char* airBulkGap;
  const char* phaseLead;
};

inline std::string RowCaption(const CompartmentRow& row, const RowCaptionStyle& style) {
  if (!row.IsBulk()) return std::string(style.phaseLead) + row.name;
  const char* gap = row.compartment == Compartment::Air ? style.airBulkGap : " ";
  return std::string(style.bulkLead) + row.name + ":" + gap + "Bulk";
}

}  // namespace kestrin
