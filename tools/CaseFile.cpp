#include "CaseFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/ChemicalFieldTable.h"
#include "common/EnvironmentFieldTable.h"

namespace kestrin {

namespace {

// As many elements as the case gives, up to the length of out.
template <class Values>
void ReadArray(const QJsonObject& group, const char* name, Values& out) {
  const QJsonArray values = group.value(QLatin1String(name)).toArray();
  for (qsizetype i = 0; i < values.size() && static_cast<std::size_t>(i) < out.size(); ++i)
    out[static_cast<std::size_t>(i)] = values.at(i).toDouble();
}

double Number(const QJsonObject& group, const char* name) {
  return group.value(QLatin1String(name)).toDouble();
}

// A number of the case named as a column of the database file: the case
// files name a chemical's numbers as the state does, which for a few is the
// column's name in another letter case. None where the case names none.
std::optional<double> NumberOfColumn(const QJsonObject& group, const char* column) {
  const QLatin1String name(column);
  if (group.contains(name)) return group.value(name).toDouble();
  for (auto it = group.begin(); it != group.end(); ++it)
    if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value().toDouble();
  return std::nullopt;
}

// The number of a chemical field in the case: a half-life the element of
// "HL" at its medium, every other field the number under its column.
std::optional<double> ChemicalNumber(const QJsonObject& chem, const ChemicalFieldEntry& entry) {
  if (entry.InRow != ChemicalRow::HalfLives) return NumberOfColumn(chem, entry.Column);
  const QJsonValue halfLife = chem.value(QLatin1String("HL")).toArray().at(entry.Slot);
  if (halfLife.isUndefined()) return std::nullopt;
  return halfLife.toDouble();
}

double Element(const QJsonObject& group, const char* name, int i, int j) {
  return group.value(QLatin1String(name)).toArray().at(i).toArray().at(j).toDouble();
}

// The environment's values as the case's state holds them, in the shape of
// the model's input (the volume fractions by entered fraction, the
// densities by compartment and phase); an element the case leaves out is 0.
EnvironmentInput EnvironmentOfState(const QJsonObject& env) {
  EnvironmentInput state;
  ReadArray(env, "Area", state.Area);
  ReadArray(env, "Depth", state.Depth);
  for (std::size_t n = 1; n < kEnteredVolFract.size(); ++n)
    state.VolFract[n] = Element(env, "VolFract", kEnteredVolFract[n].compartment, kEnteredVolFract[n].phase);
  for (std::size_t i = 0; i < state.Density.size(); ++i)
    for (std::size_t j = 0; j < state.Density[i].size(); ++j)
      state.Density[i][j] = Element(env, "Density", static_cast<int>(i), static_cast<int>(j));
  ReadArray(env, "OrgCarb", state.OrgCarb);
  state.Lipid = Number(env, "Lipid");
  ReadArray(env, "AdvResTime", state.AdvResTime);
  state.TransVel.assign(Velocity::Count + 1, 0.0);
  ReadArray(env, "TransVel", state.TransVel);
  state.Scavenging = Number(env, "Scavenging");
  return state;
}

}  // namespace

std::optional<ModelCase> ReadCaseFile(const std::string& path, std::string& error) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    error = path + ": " + file.errorString().toStdString();
    return std::nullopt;
  }
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
  if (!document.isObject()) {
    error = path + ": " + parseError.errorString().toStdString();
    return std::nullopt;
  }
  const QJsonObject root = document.object();
  ModelCase c;

  const QJsonObject chem = root.value(QLatin1String("ChemPropData")).toObject();
  auto& ch = c.Chemical;
  ch.Name = chem.value(QLatin1String("CurrentChemName")).toString().toStdString();
  ch.ChemType = Number(chem, "ChemType");
  // A field the case leaves out keeps the input's start value, 0.
  FillInput(kChemicalFields, ch,
            [&chem](const ChemicalFieldEntry& entry) { return ChemicalNumber(chem, entry); });

  const QJsonObject env = root.value(QLatin1String("EnvPropData")).toObject();
  auto& en = c.Environment;
  en.Name = env.value(QLatin1String("CurrentEnvName")).toString().toStdString();
  // The fields of the environment take from the case's state what the
  // editor would hand over, each element its field fills.
  EnvironmentInput state = EnvironmentOfState(env);
  FillInput(kEnvironmentFields, en, [&state](const EnvironmentFieldEntry& entry) -> std::optional<double> {
    return entry.Fills(state);
  });

  const QJsonObject emis = root.value(QLatin1String("EmisData")).toObject();
  ReadArray(emis, "EmisRate", c.EmisRate);
  ReadArray(emis, "AdvConc", c.AdvConc);

  const QJsonObject sim = root.value(QLatin1String("SimState")).toObject();
  if (sim.contains(QLatin1String("SimID")))
    c.SimID = sim.value(QLatin1String("SimID")).toString().toStdString();
  if (sim.contains(QLatin1String("SimComments")))
    c.SimComments = sim.value(QLatin1String("SimComments")).toString().toStdString();

  if (root.contains(QLatin1String("flow"))) {
    c.Flow.clear();
    for (const QJsonValue& step : root.value(QLatin1String("flow")).toArray())
      c.Flow.push_back(step.toString().toStdString());
  }
  return c;
}

bool RunCase(SimulationState& s, const ModelCase& c, std::string& error) {
  if (c.SimID) s.Sim.SimID = *c.SimID;
  if (c.SimComments) s.Sim.SimComments = *c.SimComments;
  for (const std::string& step : c.Flow) {
    if (step == "chem_ok") {
      model::AcceptChemical(s, c.Chemical);
    } else if (step == "env_ok") {
      model::AcceptEnvironment(s, c.Environment, model::ShownAirDensity(s), kWaterDensity);
    } else if (step == "emis_ok") {
      model::AcceptEmissions(s, c.EmisRate, c.AdvConc);
    } else if (step == "compute") {
      model::Compute(s);
    } else {
      error = "unknown step \"" + step + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace kestrin
