#pragma once
// What an environment window holds of one environment, as texts by field
// (the draft), and the environment editor's section of the Cancel snapshot.
// The fields, their columns, boxes and model inputs are those of the field
// table (common/EnvironmentFieldTable.h).

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "common/EnvironmentFieldTable.h"
#include "common/RecordSnapshot.h"
#include "platform/DataConnection.h"

namespace kestrin {

// One environment as a window shows it: the text of every field.
struct EnvironmentDraft {
  std::array<QString, kEnvironmentFieldCount> Texts;

  QString& operator[](EnvironmentField field) { return Texts[static_cast<std::size_t>(field)]; }
  const QString& operator[](EnvironmentField field) const { return Texts[static_cast<std::size_t>(field)]; }
  bool operator==(const EnvironmentDraft&) const = default;
};

// The draft as a restore shows it again: the name as it was, every value as
// the plain text of the single it was kept as ("1.50" comes back as "1.5");
// and the density labels of the air vapour and of the water, which a restore
// puts back.
struct EnvironmentSnapshot : RecordSnapshot<EnvironmentDraft> {
  float AirDensity = 0;
  float WaterDensity = 0;
};

}  // namespace kestrin
