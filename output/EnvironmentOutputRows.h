#pragma once
// The environment's values as its outputs show them: the export file, the
// report's environment page and the environmental parameters window each
// walk these tables, so a row or column added here reaches all three. Where
// the outputs word a row apart, its entry holds each output's text.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/Compartments.h"
#include "model/NumberText.h"
#include "model/SimulationState.h"

namespace kestrin {

// A number of the state in the precision the state holds it, which decides
// the digits an output writes.
using OutputNumber = std::variant<float, double>;

inline std::string PlainText(const OutputNumber& number) {
  struct {
    std::string operator()(float value) const { return PlainSingle(value); }
    std::string operator()(double value) const { return PlainDouble(value); }
  } plain;
  return std::visit(plain, number);
}

inline std::string DisplayedText(const OutputNumber& number) {
  return std::visit([](auto value) { return FormatNumber(value); }, number);
}

// The volume fraction of phase p in compartment c, in single precision; a
// compartment without volume has none to divide, and its fraction is 0.
inline float VolumeFraction(const SimulationState& s, int c, int p) {
  const float volume = s.EnvPara.Volume[c];
  return volume == 0 ? 0.0f : s.EnvPara.PhaseVolume[c][p] / volume;
}

// ---- The dimensions and densities: a column of every compartment row ----

// What a column shows on a compartment row; nothing is shown as "-".
using CompartmentRowNumber = std::optional<OutputNumber> (*)(const SimulationState&, const CompartmentRow&);

struct DimensionColumn {
  // The export's and the report's heading and unit ({squared} and {cubed}
  // standing for the program's superscripts), and the window's, padded to
  // its columns.
  const char* Heading;
  const char* Unit;
  const char* WindowHeading;
  const char* WindowUnit;
  CompartmentRowNumber Value;
  // Where the window shows another figure than the export and the report.
  CompartmentRowNumber WindowValue = nullptr;
  // Whether the report prints the row's figure in italics, as a typed one.
  bool (*Typed)(const CompartmentRow&) = nullptr;
  // The report's tab column.
  int ReportColumn = 0;
};

namespace dimensions {

inline std::optional<OutputNumber> Area(const SimulationState& s, const CompartmentRow& row) {
  if (!row.IsBulk()) return std::nullopt;
  return s.EnvProp.Area[row.compartment];
}
inline std::optional<OutputNumber> Depth(const SimulationState& s, const CompartmentRow& row) {
  if (!row.IsBulk()) return std::nullopt;
  return s.EnvProp.Depth[row.compartment];
}
inline std::optional<OutputNumber> Fraction(const SimulationState& s, const CompartmentRow& row) {
  if (!row.enteredFraction) return std::nullopt;
  return VolumeFraction(s, row.compartment, row.phase);
}
// The window shows the fraction as typed; without water the water phases'
// fractions show 0, whatever is stored.
inline std::optional<OutputNumber> TypedFraction(const SimulationState& s, const CompartmentRow& row) {
  if (!row.enteredFraction) return std::nullopt;
  if (row.compartment == Compartment::Water && s.EnvPara.Volume[Compartment::Water] == 0) return 0.0f;
  return s.EnvProp.VolFract[row.compartment][row.phase];
}
inline std::optional<OutputNumber> Volume(const SimulationState& s, const CompartmentRow& row) {
  if (row.IsBulk()) return s.EnvPara.Volume[row.compartment];
  return s.EnvPara.PhaseVolume[row.compartment][row.phase];
}
inline std::optional<OutputNumber> Density(const SimulationState& s, const CompartmentRow& row) {
  if (row.IsBulk()) return s.EnvPara.BulkDensity[row.compartment];
  return s.EnvProp.Density[row.compartment][row.phase];
}

// Air and water areas are typed, soil and sediment areas derived from them.
constexpr bool TypedArea(const CompartmentRow& row) { return row.compartment <= Compartment::Water; }
constexpr bool AlwaysTyped(const CompartmentRow&) { return true; }
constexpr bool TypedDensity(const CompartmentRow& row) { return !row.IsBulk() && row.enteredDensity; }

}  // namespace dimensions

// The columns of the dimensions and densities, left to right.
inline constexpr std::array<DimensionColumn, 5> kDimensionColumns = {{
    {.Heading = "Area",
     .Unit = "m{squared}",
     .WindowHeading = "  Area",
     .WindowUnit = "   m{squared}",
     .Value = &dimensions::Area,
     .Typed = &dimensions::TypedArea,
     .ReportColumn = 30},
    {.Heading = "Depth",
     .Unit = "m",
     .WindowHeading = "    Depth",
     .WindowUnit = "      m",
     .Value = &dimensions::Depth,
     .Typed = &dimensions::AlwaysTyped,
     .ReportColumn = 43},
    {.Heading = "Volume",
     .Unit = "Fraction",
     .WindowHeading = "  Volume",
     .WindowUnit = "   Fractions",
     .Value = &dimensions::Fraction,
     .WindowValue = &dimensions::TypedFraction,
     .Typed = &dimensions::AlwaysTyped,
     .ReportColumn = 56},
    {.Heading = "Volume",
     .Unit = "m{cubed}",
     .WindowHeading = "    Volume",
     .WindowUnit = "     m{cubed}",
     .Value = &dimensions::Volume,
     .ReportColumn = 69},
    {.Heading = "Density",
     .Unit = "kg/m{cubed}",
     .WindowHeading = "       Density",
     .WindowUnit = "        kg/m{cubed}",
     .Value = &dimensions::Density,
     .Typed = &dimensions::TypedDensity,
     .ReportColumn = 84},
}};

constexpr CompartmentRowNumber WindowValue(const DimensionColumn& column) {
  return column.WindowValue != nullptr ? column.WindowValue : column.Value;
}

// ---- The labelled values: a caption and one or two figures ----

// The blocks the labelled rows stand in, in the order the outputs show them.
// The export and the report set the organic carbon fractions and the
// residence times side by side; the window gives each block a grid.
enum class EnvironmentBlock { OrganicCarbon, ResidenceTime, TransportVelocity, Scavenging };

// How the export file writes a row's figures: in their plain text, or as
// the display formatter writes them (the report and the window always do).
enum class ExportForm { Plain, Displayed };

// A figure of the state, by the row's element of its array.
using ElementNumber = OutputNumber (*)(const SimulationState&, int element);

struct EnvironmentOutputRow {
  EnvironmentBlock Block = EnvironmentBlock::Scavenging;
  // The export's and the report's caption, and the window's where it words
  // the row apart (written as it stands; else the block's indent and Caption).
  const char* Caption = "";
  const char* WindowCaption = nullptr;
  int Element = 0;
  // The typed figure, none for a row that shows "-", and the figure derived
  // from it in the block's second unit (hours to days, m/h to m/y).
  ElementNumber Value = nullptr;
  ElementNumber Derived = nullptr;
  // The unit that the export and the report write after the figure.
  const char* Unit = "";
  // An empty line stands before the row, within its block.
  bool SpaceBefore = false;
  ExportForm Export = ExportForm::Plain;
};

namespace labelled {

inline OutputNumber OrganicCarbon(const SimulationState& s, int medium) { return s.EnvProp.OrgCarb[medium]; }
inline OutputNumber Lipid(const SimulationState& s, int) { return s.EnvProp.Lipid; }
inline OutputNumber ResidenceTime(const SimulationState& s, int c) { return s.EnvProp.AdvResTime[c]; }
inline OutputNumber ResidenceTimeInDays(const SimulationState& s, int c) { return s.EnvPara.AdvResTime_d[c]; }
inline OutputNumber TransportVelocity(const SimulationState& s, int v) { return s.EnvProp.TransVel[v]; }
inline OutputNumber TransportVelocityPerYear(const SimulationState& s, int v) {
  return s.EnvPara.TransVel_my[v];
}
inline OutputNumber Scavenging(const SimulationState& s, int) { return s.EnvProp.Scavenging; }

}  // namespace labelled

// The labelled rows, block by block in the outputs' order.
inline constexpr auto kEnvironmentOutputRows = [] {
  using enum EnvironmentBlock;
  constexpr EnvironmentOutputRow kBeforeVelocities[] = {
      {.Block = OrganicCarbon,
       .Caption = "Soil Solids",
       .Element = Medium::Soil,
       .Value = &labelled::OrganicCarbon,
       .Export = ExportForm::Displayed},
      {.Block = OrganicCarbon,
       .Caption = "Sediment Solids",
       .Element = Medium::Sediment,
       .Value = &labelled::OrganicCarbon,
       .Export = ExportForm::Displayed},
      {.Block = OrganicCarbon,
       .Caption = "Susp. Particles",
       .Element = Medium::Particles,
       .Value = &labelled::OrganicCarbon,
       .Export = ExportForm::Displayed},
      {.Block = OrganicCarbon,
       .Caption = "Fish Lipid",
       .WindowCaption = "Fish Lipid Mass Fraction   g/g",
       .Value = &labelled::Lipid,
       .Unit = "g/g",
       .SpaceBefore = true,
       .Export = ExportForm::Displayed},
      {.Block = ResidenceTime,
       .Caption = kCompartmentNames[Compartment::Air],
       .Element = Compartment::Air,
       .Value = &labelled::ResidenceTime,
       .Derived = &labelled::ResidenceTimeInDays,
       .Export = ExportForm::Displayed},
      {.Block = ResidenceTime,
       .Caption = kCompartmentNames[Compartment::Water],
       .Element = Compartment::Water,
       .Value = &labelled::ResidenceTime,
       .Derived = &labelled::ResidenceTimeInDays,
       .Export = ExportForm::Displayed},
      // Soil has no advection.
      {.Block = ResidenceTime, .Caption = kCompartmentNames[Compartment::Soil], .Element = Compartment::Soil},
      {.Block = ResidenceTime,
       .Caption = kCompartmentNames[Compartment::Sediment],
       .Element = Compartment::Sediment,
       .Value = &labelled::ResidenceTime,
       .Derived = &labelled::ResidenceTimeInDays,
       .Export = ExportForm::Displayed},
  };
  constexpr EnvironmentOutputRow kAfterVelocities[] = {
      {.Block = Scavenging, .Caption = "Scavenging ratio (unitless)", .Value = &labelled::Scavenging},
  };
  constexpr std::size_t kBeforeVelocitiesCount = std::size(kBeforeVelocities);
  std::array<EnvironmentOutputRow, kBeforeVelocitiesCount + Velocity::Count + std::size(kAfterVelocities)>
      rows{};
  std::size_t n = 0;
  for (const EnvironmentOutputRow& row : kBeforeVelocities) rows[n++] = row;
  // The velocities go by the model's, under the names the outputs give them.
  for (int v = 1; v <= Velocity::Count; ++v)
    rows[n++] = {.Block = TransportVelocity,
                 .Caption = kVelocityOutputNames[v],
                 .Element = v,
                 .Value = &labelled::TransportVelocity,
                 .Derived = &labelled::TransportVelocityPerYear};
  for (const EnvironmentOutputRow& row : kAfterVelocities) rows[n++] = row;
  return rows;
}();

// The lines of one block, in the table's order: each a row, or nothing for
// the empty line a row asks for before it.
inline std::vector<std::optional<EnvironmentOutputRow>> LinesOf(EnvironmentBlock block) {
  std::vector<std::optional<EnvironmentOutputRow>> lines;
  for (const EnvironmentOutputRow& row : kEnvironmentOutputRows) {
    if (row.Block != block) continue;
    if (row.SpaceBefore && !lines.empty()) lines.emplace_back();
    lines.emplace_back(row);
  }
  return lines;
}

}  // namespace kestrin
