#include "environment/EnvironmentRecord.h"

namespace kestrin {
namespace {

const std::array<QString, 6>& ReservedNames() {
  static const std::array<QString, 6> names = {
      QStringLiteral("Default 1"),
      QStringLiteral("Default 2"),
      QStringLiteral("Default 3"),
      QStringLiteral("Vrelle Environment"),
      QStringLiteral("KVZ - standard environment"),
      QStringLiteral("Tarnmoor Lake Region"),
  };
  return names;
}

}  // namespace

QString EnvironmentTable() { return QStringLiteral("Environment"); }

const std::array<QString, kEnvironmentFieldCount>& EnvironmentFields() {
  static const std::array<QString, kEnvironmentFieldCount> fields = {
      QStringLiteral("EnvName"),
      QStringLiteral("Area_Air"),
      QStringLiteral("Area_Wat"),
      QStringLiteral("Depth_Air"),
      QStringLiteral("Depth_Wat"),
      QStringLiteral("Depth_Soil"),
      QStringLiteral("Depth_Sed"),
      QStringLiteral("VolFract_A_aer"),
      QStringLiteral("VolFract_W_susSed"),
      QStringLiteral("VolFract_W_fish"),
      QStringLiteral("VolFract_Soi_air"),
      QStringLiteral("VolFract_Soi_wat"),
      QStringLiteral("VolFract_Soi_solid"),
      QStringLiteral("VolFract_Sed_wat"),
      QStringLiteral("VolFract_Sed_solid"),
      QStringLiteral("Density_A_aer"),
      QStringLiteral("Density_W_susSed"),
      QStringLiteral("Density_W_Fish"),
      QStringLiteral("Density_Soi_solid"),
      QStringLiteral("Density_Sed_solid"),
      QStringLiteral("OrgCarb_Soil"),
      QStringLiteral("OrgCarb_Sed"),
      QStringLiteral("OrgCarb_SusSed"),
      QStringLiteral("AdvResTime_Air"),
      QStringLiteral("AdvResTime_Wat"),
      QStringLiteral("AdvResTime_Sed"),
      QStringLiteral("Lipid"),
      QStringLiteral("TransVel_1"),
      QStringLiteral("TransVel_2"),
      QStringLiteral("TransVel_3"),
      QStringLiteral("TransVel_4"),
      QStringLiteral("TransVel_5"),
      QStringLiteral("TransVel_6"),
      QStringLiteral("TransVel_7"),
      QStringLiteral("TransVel_8"),
      QStringLiteral("TransVel_9"),
      QStringLiteral("TransVel_10"),
      QStringLiteral("TransVel_11"),
      QStringLiteral("TransVel_12"),
      QStringLiteral("Scavenging"),
  };
  return fields;
}

bool IsReservedEnvironment(const QString& name) {
  for (const QString& reserved : ReservedNames())
    if (name == reserved) return true;
  return false;
}

bool IsReservedEnvironmentInAnyCase(const QString& name) {
  for (const QString& reserved : ReservedNames())
    if (SameEnvironmentName(name, reserved)) return true;
  return false;
}

bool SameEnvironmentName(const QString& a, const QString& b) { return a.toLower() == b.toLower(); }

}  // namespace kestrin
