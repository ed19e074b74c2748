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

// The draft as a restore shows it again: the name and every value as the
// texts that were on show, an empty box empty; and the texts of the density
// labels of the air vapour and of the water, which a restore puts back.
struct EnvironmentSnapshot : RecordSnapshot<EnvironmentDraft> {
  QString AirDensity;
  QString WaterDensity;
};

}  // namespace kestrin
