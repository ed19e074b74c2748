#include "environment/EnvironmentRecord.h"

#include <cstddef>
#include <string>

#include "model/NumberText.h"

namespace kestrin {
namespace {

using F = EnvironmentField;
using G = EnvironmentGroup;

constexpr std::array<EnvironmentFieldEntry, kEnvironmentFieldCount> kFields = {{
    {F::Name, "EnvName", G::Name, 0},
    {F::AirArea, "Area_Air", G::Area, 1},
    {F::WaterArea, "Area_Wat", G::Area, 2},
    {F::AirDepth, "Depth_Air", G::Depth, 1},
    {F::WaterDepth, "Depth_Wat", G::Depth, 2},
    {F::SoilDepth, "Depth_Soil", G::Depth, 3},
    {F::SedimentDepth, "Depth_Sed", G::Depth, 4},
    {F::AerosolFraction, "VolFract_A_aer", G::VolumeFraction, 1},
    {F::WaterParticlesFraction, "VolFract_W_susSed", G::VolumeFraction, 2},
    {F::FishFraction, "VolFract_W_fish", G::VolumeFraction, 3},
    {F::SoilAirFraction, "VolFract_Soi_air", G::VolumeFraction, 4},
    {F::SoilWaterFraction, "VolFract_Soi_wat", G::VolumeFraction, 5},
    {F::SoilSolidsFraction, "VolFract_Soi_solid", G::VolumeFraction, 6},
    {F::SedimentWaterFraction, "VolFract_Sed_wat", G::VolumeFraction, 7},
    {F::SedimentSolidsFraction, "VolFract_Sed_solid", G::VolumeFraction, 8},
    {F::AerosolDensity, "Density_A_aer", G::Density, 1},
    {F::WaterParticlesDensity, "Density_W_susSed", G::Density, 2},
    {F::FishDensity, "Density_W_Fish", G::Density, 3},
    {F::SoilSolidsDensity, "Density_Soi_solid", G::Density, 4},
    {F::SedimentSolidsDensity, "Density_Sed_solid", G::Density, 5},
    {F::SoilOrganicCarbon, "OrgCarb_Soil", G::OrganicCarbon, 3},
    {F::SedimentOrganicCarbon, "OrgCarb_Sed", G::OrganicCarbon, 4},
    {F::ParticlesOrganicCarbon, "OrgCarb_SusSed", G::OrganicCarbon, 5},
    {F::AirResidenceTime, "AdvResTime_Air", G::ResidenceTime, 1},
    {F::WaterResidenceTime, "AdvResTime_Wat", G::ResidenceTime, 2},
    {F::BurialResidenceTime, "AdvResTime_Sed", G::ResidenceTime, 4},
    {F::Lipid, "Lipid", G::Lipid, 0},
    {F::TransportVelocity1, "TransVel_1", G::TransportVelocity, 1},
    {F::TransportVelocity2, "TransVel_2", G::TransportVelocity, 2},
    {F::TransportVelocity3, "TransVel_3", G::TransportVelocity, 3},
    {F::TransportVelocity4, "TransVel_4", G::TransportVelocity, 4},
    {F::TransportVelocity5, "TransVel_5", G::TransportVelocity, 5},
    {F::TransportVelocity6, "TransVel_6", G::TransportVelocity, 6},
    {F::TransportVelocity7, "TransVel_7", G::TransportVelocity, 7},
    {F::TransportVelocity8, "TransVel_8", G::TransportVelocity, 8},
    {F::TransportVelocity9, "TransVel_9", G::TransportVelocity, 9},
    {F::TransportVelocity10, "TransVel_10", G::TransportVelocity, 10},
    {F::TransportVelocity11, "TransVel_11", G::TransportVelocity, 11},
    {F::TransportVelocity12, "TransVel_12", G::TransportVelocity, 12},
    {F::ScavengingRatio, "Scavenging", G::ScavengingRatio, 0},
}};

// What each group of boxes is named in the windows and which member of the
// model's input its boxes fill, at the same index.
struct GroupEntry {
  EnvironmentGroup Group;
  const char* EditStem;
  const char* LabelStem;
  double& (*Input)(EnvironmentInput& input, int index);
};

constexpr GroupEntry kGroups[] = {
    {G::Name, "environmentNameEdit", "environmentNameLabel", nullptr},
    {G::Area, "areaEdit", "areaLabel", [](EnvironmentInput& in, int i) -> double& { return in.Area[i]; }},
    {G::Depth, "depthEdit", "depthLabel", [](EnvironmentInput& in, int i) -> double& { return in.Depth[i]; }},
    {G::VolumeFraction, "volumeFractionEdit", "volumeFractionLabel",
     [](EnvironmentInput& in, int i) -> double& { return in.VolFract[i]; }},
    {G::Density, "densityEdit", "densityLabel",
     [](EnvironmentInput& in, int i) -> double& { return in.Density[i]; }},
    {G::OrganicCarbon, "organicCarbonEdit", "organicCarbonLabel",
     [](EnvironmentInput& in, int i) -> double& { return in.OrgCarb[i]; }},
    {G::ResidenceTime, "residenceTimeEdit", "residenceTimeLabel",
     [](EnvironmentInput& in, int i) -> double& { return in.AdvResTime[i]; }},
    {G::Lipid, "lipidEdit", "lipidLabel", [](EnvironmentInput& in, int) -> double& { return in.Lipid; }},
    {G::TransportVelocity, "transportVelocityEdit", "transportVelocityLabel",
     [](EnvironmentInput& in, int i) -> double& { return in.TransVel[i]; }},
    {G::ScavengingRatio, "scavengingRatioEdit", "scavengingRatioLabel",
     [](EnvironmentInput& in, int) -> double& { return in.Scavenging; }},
};

const GroupEntry& Group(EnvironmentGroup group) {
  for (const GroupEntry& entry : kGroups)
    if (entry.Group == group) return entry;
  return kGroups[0];
}

QString Named(const char* stem, int index) {
  const QString name = QString::fromLatin1(stem);
  return index > 0 ? name + QString::number(index) : name;
}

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

const std::array<EnvironmentFieldEntry, kEnvironmentFieldCount>& EnvironmentFieldTable() { return kFields; }

const EnvironmentFieldEntry& FieldEntry(EnvironmentField field) {
  return kFields[static_cast<std::size_t>(field)];
}

EnvironmentField FieldAt(EnvironmentGroup group, int index) {
  for (const EnvironmentFieldEntry& entry : kFields)
    if (entry.Group == group && entry.Index == index) return entry.Field;
  return EnvironmentField::Name;
}

std::vector<EnvironmentFieldEntry> FieldsIn(EnvironmentGroup group) {
  std::vector<EnvironmentFieldEntry> fields;
  for (const EnvironmentFieldEntry& entry : kFields)
    if (entry.Group == group) fields.push_back(entry);
  return fields;
}

const std::array<EnvironmentField, kEnvironmentValueCount>& ValueFields() {
  static const std::array<EnvironmentField, kEnvironmentValueCount> fields = [] {
    std::array<EnvironmentField, kEnvironmentValueCount> list{};
    for (int n = 0; n < kEnvironmentValueCount; ++n) list[n] = kFields[n + 1].Field;
    return list;
  }();
  return fields;
}

const std::array<EnvironmentField, kEnvironmentValueCount>& EntryOrder() {
  static const std::array<EnvironmentField, kEnvironmentValueCount> order = [] {
    std::array<EnvironmentField, kEnvironmentValueCount> list{};
    int n = 0;
    for (EnvironmentField field : ValueFields()) {
      if (field == EnvironmentField::Lipid) continue;
      if (FieldEntry(field).Group == EnvironmentGroup::ResidenceTime && FieldEntry(field).Index == 1)
        list[n++] = EnvironmentField::Lipid;
      list[n++] = field;
    }
    return list;
  }();
  return order;
}

QString EditName(EnvironmentField field) {
  const EnvironmentFieldEntry& entry = FieldEntry(field);
  return Named(Group(entry.Group).EditStem, entry.Index);
}

QString ConfirmLabelName(EnvironmentField field) {
  const EnvironmentFieldEntry& entry = FieldEntry(field);
  return Named(Group(entry.Group).LabelStem, entry.Index);
}

double& InputMember(EnvironmentInput& input, EnvironmentField field) {
  const EnvironmentFieldEntry& entry = FieldEntry(field);
  return Group(entry.Group).Input(input, entry.Index);
}

double HandedOverNumber(EnvironmentField field, const QString& text) {
  if (FieldEntry(field).Group == EnvironmentGroup::Density)
    return DecimalNumber(text.toStdString()).value_or(0.0);
  return LeadingNumberOrZero(text.toStdString());
}

QString EnvironmentTable() { return QStringLiteral("Environment"); }

QString EnvironmentColumn(EnvironmentField field) { return QString::fromLatin1(FieldEntry(field).Column); }

const std::array<QString, kEnvironmentFieldCount>& EnvironmentColumns() {
  static const std::array<QString, kEnvironmentFieldCount> columns = [] {
    std::array<QString, kEnvironmentFieldCount> list;
    for (int n = 0; n < kEnvironmentFieldCount; ++n) list[n] = QString::fromLatin1(kFields[n].Column);
    return list;
  }();
  return columns;
}

QString StoredFieldText(const StoredRecord& record, EnvironmentField field) {
  return record.Field(EnvironmentColumn(field)).value_or(QVariant()).toString();
}

EnvironmentDraft EnvironmentDraftOf(const StoredRecord& record) {
  EnvironmentDraft texts;
  for (const EnvironmentFieldEntry& entry : kFields)
    texts[entry.Field] = StoredFieldText(record, entry.Field);
  return texts;
}

EnvironmentDraft TextsToStore(const EnvironmentDraft& shown) {
  EnvironmentDraft stored;
  stored[EnvironmentField::Name] = shown[EnvironmentField::Name];
  for (EnvironmentField field : ValueFields()) {
    const std::string text = shown[field].toStdString();
    // The ratio's text itself goes to the formatter; a text that is no
    // number (a deletion from the simulation runs no checks) shows its
    // leading number.
    const bool wholeText = field == EnvironmentField::ScavengingRatio && DecimalNumber(text);
    stored[field] =
        QString::fromStdString(wholeText ? FormatNumber(text) : FormatNumber(LeadingNumberOrZero(text)));
  }
  return stored;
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
