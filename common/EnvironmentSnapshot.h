#pragma once
// What an environment window holds of one environment, as texts by field
// (the draft), and the environment editor's section of the Cancel snapshot.
// The fields are those of the "Environment" table, in its order; the table's
// columns, the boxes and the model's inputs of each field are listed in
// environment/EnvironmentRecord.

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "platform/DataConnection.h"

namespace kestrin {

enum class EnvironmentField {
  Name,
  AirArea,
  WaterArea,
  AirDepth,
  WaterDepth,
  SoilDepth,
  SedimentDepth,
  AerosolFraction,
  WaterParticlesFraction,
  FishFraction,
  SoilAirFraction,
  SoilWaterFraction,
  SoilSolidsFraction,
  SedimentWaterFraction,
  SedimentSolidsFraction,
  AerosolDensity,
  WaterParticlesDensity,
  FishDensity,
  SoilSolidsDensity,
  SedimentSolidsDensity,
  SoilOrganicCarbon,
  SedimentOrganicCarbon,
  ParticlesOrganicCarbon,
  AirResidenceTime,
  WaterResidenceTime,
  BurialResidenceTime,
  Lipid,
  TransportVelocity1,
  TransportVelocity2,
  TransportVelocity3,
  TransportVelocity4,
  TransportVelocity5,
  TransportVelocity6,
  TransportVelocity7,
  TransportVelocity8,
  TransportVelocity9,
  TransportVelocity10,
  TransportVelocity11,
  TransportVelocity12,
  ScavengingRatio,
};

inline constexpr int kEnvironmentFieldCount = static_cast<int>(EnvironmentField::ScavengingRatio) + 1;
// The values of a record: every field but the name.
inline constexpr int kEnvironmentValueCount = kEnvironmentFieldCount - 1;

// One environment as a window shows it: the text of every field.
struct EnvironmentDraft {
  std::array<QString, kEnvironmentFieldCount> Texts;

  QString& operator[](EnvironmentField field) { return Texts[static_cast<std::size_t>(field)]; }
  const QString& operator[](EnvironmentField field) const { return Texts[static_cast<std::size_t>(field)]; }
  bool operator==(const EnvironmentDraft&) const = default;
};

struct EnvironmentSnapshot {
  // The draft as a restore shows it again: the name as it was, every value
  // as the plain text of the single it was kept as ("1.50" comes back as
  // "1.5").
  EnvironmentDraft Shown;
  // The row of the stored record on show, if one was.
  std::optional<RowId> Row;
  // The density labels of the air vapour and of the water, which a restore
  // puts back.
  float AirDensity = 0;
  float WaterDensity = 0;
};

}  // namespace kestrin
