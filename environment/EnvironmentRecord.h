#pragma once
// The record of the "Environment" table: its forty fields in table order
// (position 0 is the name, by which records are found), the texts of one
// environment in that order, and the six names the program ships and
// protects.

#include <QString>
#include <array>

namespace kestrin {

inline constexpr int kEnvironmentFieldCount = 40;
// The values of a record: every field but the name.
inline constexpr int kEnvironmentValueCount = kEnvironmentFieldCount - 1;

// What an environment window shows or hands on: the name and the texts of
// fields 1 to 39 in table order (Values[n] holds field n + 1).
struct EnvironmentTexts {
  QString Name;
  std::array<QString, kEnvironmentValueCount> Values;
};

// The density of every water phase, kg/m³: no record stores it.
inline constexpr float kWaterDensity = 1000.0f;

// "Environment".
QString EnvironmentTable();

// The field names, positions 0 (EnvName) to 39 (Scavenging).
const std::array<QString, kEnvironmentFieldCount>& EnvironmentFields();

// One of the six shipped names, compared exactly (letter case included).
bool IsReservedEnvironment(const QString& name);
// One of the six shipped names in any letter case: a record the program
// never changes or deletes.
bool IsReservedEnvironmentInAnyCase(const QString& name);

// Names compared as the table's searches compare them: letter case ignored.
bool SameEnvironmentName(const QString& a, const QString& b);

}  // namespace kestrin
