#include "CaseFile.h"

#include <QJsonArray>
#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>

#include "StrictJson.h"
#include "chemical/ChemicalChecks.h"
#include "common/Messages.h"
#include "dialogs/EmissionsDialog.h"
#include "environment/EnvironmentChecks.h"
#include "model/NumberText.h"
#include "platform/RegularFile.h"

namespace kestrin {

namespace {

const std::string kChemicalGroup = "ChemPropData";
const std::string kEnvironmentGroup = "EnvPropData";
const std::string kEmissionsGroup = "EmisData";

// The length of a member of the state, which the case's list of it has.
template <class Member>
constexpr std::size_t kLengthOf = std::tuple_size_v<Member>;

std::string NumberText(double number) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
  return std::string(buffer, end);
}

std::string Indexed(const std::string& member, std::size_t index) {
  return member + "[" + std::to_string(index) + "]";
}

// What a value is, for a fault that names a value of the wrong kind.
std::string KindOf(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::Null:
      return "null";
    case QJsonValue::Bool:
      return "true or false";
    case QJsonValue::Double:
      return "a number";
    case QJsonValue::String:
      return "a text";
    case QJsonValue::Array:
      return "a list";
    case QJsonValue::Object:
      return "an object";
    case QJsonValue::Undefined:
      break;
  }
  return "nothing";
}

// The first fault of a case: the member it lies in and what is wrong. The
// reading goes on past it, but tells only the first.
class CaseReader {
 public:
  const std::string& Fault() const { return fault_; }
  bool Failed() const { return !fault_.empty(); }

  void Refuse(const std::string& member, const std::string& what) {
    if (fault_.empty()) fault_ = member + ": " + what;
  }
  // A fault of the dialogs' checks, in their words.
  void Refuse(const std::string& member, const FieldFault& fault) {
    Refuse(member, (fault.Title + QStringLiteral(": ") + fault.Message).simplified().toStdString());
  }

  // The member name of the object at path, which the case must give.
  QJsonValue Required(const QJsonObject& object, const std::string& path, const std::string& name) {
    const QJsonValue value = object.value(QString::fromStdString(name));
    if (value.isUndefined()) Refuse(path.empty() ? name : path + "." + name, "missing");
    return value;
  }

  QJsonObject Object(const QJsonValue& value, const std::string& member) {
    if (!value.isUndefined() && !value.isObject()) Refuse(member, KindOf(value) + ", not an object");
    return value.toObject();
  }

  double Number(const QJsonValue& value, const std::string& member) {
    if (!value.isUndefined() && !value.isDouble()) Refuse(member, KindOf(value) + ", not a number");
    return value.toDouble();
  }

  std::string Text(const QJsonValue& value, const std::string& member) {
    if (!value.isUndefined() && !value.isString()) Refuse(member, KindOf(value) + ", not a text");
    return value.toString().toStdString();
  }

  // A list of exactly length numbers; where it is refused, zeros.
  std::vector<double> Numbers(const QJsonValue& value, const std::string& member, std::size_t length) {
    std::vector<double> numbers(length);
    if (value.isUndefined()) return numbers;
    const QJsonArray list = value.toArray();
    if (!value.isArray() || static_cast<std::size_t>(list.size()) != length) {
      Refuse(member, (value.isArray() ? "a list of " + std::to_string(list.size()) : KindOf(value)) +
                         ", not a list of " + std::to_string(length) + " numbers");
      return numbers;
    }
    for (std::size_t k = 0; k < length; ++k)
      numbers[k] = Number(list.at(static_cast<qsizetype>(k)), Indexed(member, k));
    return numbers;
  }

  // A table: a list of rows lists of columns numbers each.
  std::vector<std::vector<double>> Table(const QJsonValue& value, const std::string& member, std::size_t rows,
                                         std::size_t columns) {
    std::vector<std::vector<double>> table(rows, std::vector<double>(columns));
    if (value.isUndefined()) return table;
    const QJsonArray list = value.toArray();
    if (!value.isArray() || static_cast<std::size_t>(list.size()) != rows) {
      Refuse(member, (value.isArray() ? "a list of " + std::to_string(list.size()) : KindOf(value)) +
                         ", not a list of " + std::to_string(rows) + " lists");
      return table;
    }
    for (std::size_t i = 0; i < rows; ++i)
      table[i] = Numbers(list.at(static_cast<qsizetype>(i)), Indexed(member, i), columns);
    return table;
  }

  // A name the case must give: a text, not empty.
  std::string Name(const QJsonObject& group, const std::string& path, const std::string& name) {
    const std::string member = path + "." + name;
    const QJsonValue value = Required(group, path, name);
    const std::string text = Text(value, member);
    if (value.isString() && text.empty())
      Refuse(member,
             FieldFault{messages::TitleIncomplete, messages::MsgIncomplete, messages::StyleExclamation});
    return text;
  }

  // A number the dialogs would take: within the number check's bounds, and
  // then by its rule (none where the rule passes).
  void CheckNumber(const std::string& member, double number, const std::optional<FieldFault>& ruleFault) {
    const std::string named = member + " = " + NumberText(number);
    if (const std::optional<FieldFault> bounds = NumberBoundsFault(number))
      Refuse(named, *bounds);
    else if (ruleFault)
      Refuse(named, *ruleFault);
  }

 private:
  std::string fault_;
};

// A field's number and the member that gives it.
struct GivenNumber {
  double Number;
  std::string Member;
};

// The member of a group named as a column of the database file, in any
// letter case (the case files name a chemical's numbers as the state does,
// which for a few is the column's name in another letter case); none where
// the case gives none.
std::optional<GivenNumber> ColumnNumber(CaseReader& reader, const QJsonObject& group, const std::string& path,
                                        const char* column) {
  std::optional<GivenNumber> given;
  for (auto it = group.begin(); it != group.end(); ++it) {
    if (it.key().compare(QLatin1String(column), Qt::CaseInsensitive) != 0) continue;
    const std::string member = path + "." + it.key().toStdString();
    if (given) reader.Refuse(member, "given twice, also as " + given->Member);
    given = GivenNumber{reader.Number(it.value(), member), member};
  }
  return given;
}

// The number of a field added after those every case file has had: given by
// its column's name, or what older records hold in it. None for a field only
// stored, which older records leave empty.
template <class Entry>
std::optional<GivenNumber> LaterFieldNumber(CaseReader& reader, const QJsonObject& group,
                                            const std::string& path, const Entry& entry) {
  if (std::optional<GivenNumber> given = ColumnNumber(reader, group, path, entry.Column)) return given;
  const std::string member = path + "." + entry.Column;
  if (!entry.Older.Named() || entry.Older.EmptyAccepted()) return std::nullopt;
  const std::optional<double> older = CheckedNumber(entry.Older.Text);
  if (!older)
    reader.Refuse(member, std::string("what older records hold, \"") + entry.Older.Text + "\", is no number");
  return GivenNumber{older.value_or(0), member + " (as older records)"};
}

// The chemical type a case's number names; None for any other number.
ChemicalType TypeOfNumber(double number) {
  for (int type = 1; type <= kChemicalTypeCount; ++type)
    if (number == type) return static_cast<ChemicalType>(type);
  return ChemicalType::None;
}

ChemicalInput ChemicalOfCase(CaseReader& reader, const QJsonObject& chem,
                             std::span<const ChemicalFieldEntry> fields, std::size_t ofEveryFile) {
  const std::string& group = kChemicalGroup;
  ChemicalInput input;
  input.Name = reader.Name(chem, group, "CurrentChemName");
  const std::string typeMember = group + ".ChemType";
  const QJsonValue typeValue = reader.Required(chem, group, "ChemType");
  input.ChemType = reader.Number(typeValue, typeMember);
  const ChemicalType type = TypeOfNumber(input.ChemType);
  if (typeValue.isDouble() && type == ChemicalType::None)
    reader.Refuse(typeMember + " = " + NumberText(input.ChemType),
                  FieldFault{messages::TitleNoType, messages::MsgNoType, messages::StyleExclamation});
  const std::string halfLivesMember = group + ".HL";
  const std::vector<double> halfLives = reader.Numbers(reader.Required(chem, group, "HL"), halfLivesMember,
                                                       kLengthOf<decltype(ChemPropData::HL)>);
  for (std::size_t n = 0; n < fields.size(); ++n) {
    const ChemicalFieldEntry& entry = fields[n];
    // The model takes the fields of the chemical's type and of every type.
    if (entry.Fills == nullptr || type == ChemicalType::None || !UsedBy(entry, type)) continue;
    std::optional<GivenNumber> given;
    if (n >= ofEveryFile) {
      given = LaterFieldNumber(reader, chem, group, entry);
    } else if (entry.InRow == ChemicalRow::HalfLives) {
      const auto slot = static_cast<std::size_t>(entry.Slot);
      if (slot < halfLives.size()) given = GivenNumber{halfLives[slot], Indexed(halfLivesMember, slot)};
    } else {
      given = ColumnNumber(reader, chem, group, entry.Column);
      if (!given) reader.Refuse(group + "." + entry.Column, "missing");
    }
    if (!given) continue;
    reader.CheckNumber(
        given->Member, given->Number,
        ChemicalRuleFault(entry, given->Number, given->Number, ChemicalChecks::Dialog::Editor));
    entry.Fills(input) = given->Number;
  }
  return input;
}

EnvironmentInput EnvironmentOfCase(CaseReader& reader, const QJsonObject& env,
                                   std::span<const EnvironmentFieldEntry> fields, std::size_t ofEveryFile) {
  const std::string& group = kEnvironmentGroup;
  const auto member = [](const char* name) { return kEnvironmentGroup + "." + name; };
  // The environment as the case's state holds it, in the shape of the
  // model's input (the volume fractions by entered fraction, the densities
  // by compartment and phase), and the member that gives each element.
  EnvironmentInput state;
  std::map<const double*, std::string> places;
  const auto takeList = [&](const char* name, std::size_t length, auto& to) {
    const std::vector<double> list = reader.Numbers(reader.Required(env, group, name), member(name), length);
    for (std::size_t k = 0; k < to.size() && k < list.size(); ++k) {
      to[k] = list[k];
      places[&to[k]] = Indexed(member(name), k);
    }
  };
  const auto takeTable = [&](const char* name) {
    constexpr std::size_t kSide = kLengthOf<decltype(EnvPropData::Density)>;
    return reader.Table(reader.Required(env, group, name), member(name), kSide, kSide);
  };
  const auto takeNumber = [&](const char* name, double& to) {
    to = reader.Number(reader.Required(env, group, name), member(name));
    places[&to] = member(name);
  };
  state.Name = reader.Name(env, group, "CurrentEnvName");
  takeList("Area", kLengthOf<decltype(EnvPropData::Area)>, state.Area);
  takeList("Depth", kLengthOf<decltype(EnvPropData::Depth)>, state.Depth);
  const std::vector<std::vector<double>> fractions = takeTable("VolFract");
  for (std::size_t n = 1; n < kEnteredVolFract.size(); ++n) {
    const auto compartment = static_cast<std::size_t>(kEnteredVolFract[n].compartment);
    const auto phase = static_cast<std::size_t>(kEnteredVolFract[n].phase);
    state.VolFract[n] = fractions[compartment][phase];
    places[&state.VolFract[n]] = Indexed(Indexed(member("VolFract"), compartment), phase);
  }
  const std::vector<std::vector<double>> densities = takeTable("Density");
  for (std::size_t i = 0; i < state.Density.size(); ++i)
    for (std::size_t j = 0; j < state.Density[i].size(); ++j)
      places[&state.Density[i][j].emplace(densities[i][j])] = Indexed(Indexed(member("Density"), i), j);
  takeList("OrgCarb", kLengthOf<decltype(EnvPropData::OrgCarb)>, state.OrgCarb);
  takeNumber("Lipid", state.Lipid);
  takeList("AdvResTime", kLengthOf<decltype(EnvPropData::AdvResTime)>, state.AdvResTime);
  state.TransVel.assign(kLengthOf<decltype(EnvPropData::TransVel)>, kVelocityNotGiven);
  takeList("TransVel", kLengthOf<decltype(EnvPropData::TransVel)>, state.TransVel);
  takeNumber("Scavenging", state.Scavenging);

  EnvironmentInput input;
  input.Name = state.Name;
  const double airArea = state.Area[Compartment::Air];
  const double waterArea = state.Area[Compartment::Water];
  for (std::size_t n = 0; n < fields.size(); ++n) {
    const EnvironmentFieldEntry& entry = fields[n];
    if (entry.Fills == nullptr) continue;
    std::optional<GivenNumber> given;
    if (n >= ofEveryFile) {
      given = LaterFieldNumber(reader, env, group, entry);
    } else if (const auto place = places.find(&entry.Fills(state)); place != places.end()) {
      given = GivenNumber{*place->first, place->second};
    } else {
      reader.Refuse(member(entry.Column), "a field that no member of a case file gives");
    }
    if (!given) continue;
    reader.CheckNumber(given->Member, given->Number,
                       EnvironmentRuleFault(entry, given->Number, given->Number,
                                            EnvironmentChecks::Dialog::Editor, airArea, waterArea));
    entry.Fills(input) = given->Number;
  }
  if (const std::optional<FieldFault> fault = WaterAreaFault(airArea, waterArea))
    reader.Refuse(Indexed(member("Area"), Compartment::Water) + " = " + NumberText(waterArea), *fault);
  if (const std::optional<FractionGroup> failing = FailingFractionGroup(input.VolFract))
    reader.Refuse(Indexed(member("VolFract"), static_cast<std::size_t>(failing->compartment)),
                  FieldFault{messages::TitleBounds, messages::MsgVolFract, messages::StyleExclamation});
  return input;
}

void ReadEmissions(CaseReader& reader, const QJsonObject& emis, ModelCase& c) {
  const std::string& group = kEmissionsGroup;
  double total = 0;
  const auto takeList = [&](const char* name, std::size_t length, auto& to) {
    const std::string member = group + "." + name;
    const std::vector<double> list = reader.Numbers(reader.Required(emis, group, name), member, length);
    for (std::size_t k = 1; k < to.size() && k < list.size(); ++k) {
      reader.CheckNumber(Indexed(member, k), list[k], EmissionFault(list[k]));
      to[k] = list[k];
      total += list[k];
    }
  };
  takeList("EmisRate", kLengthOf<decltype(EmisData::EmisRate)>, c.EmisRate);
  takeList("AdvConc", kLengthOf<decltype(EmisData::AdvConc)>, c.AdvConc);
  if (const std::optional<FieldFault> fault = EmissionsTotalFault(total))
    reader.Refuse(group + ".EmisRate and " + group + ".AdvConc", *fault);
}

void ReadSimulation(CaseReader& reader, const QJsonObject& root, ModelCase& c) {
  if (!root.contains(QLatin1String("SimState"))) return;
  const QJsonObject sim = reader.Object(root.value(QLatin1String("SimState")), "SimState");
  if (sim.contains(QLatin1String("SimID")))
    c.SimID = reader.Text(sim.value(QLatin1String("SimID")), "SimState.SimID");
  if (sim.contains(QLatin1String("SimComments")))
    c.SimComments = reader.Text(sim.value(QLatin1String("SimComments")), "SimState.SimComments");
}

void ReadFlow(CaseReader& reader, const QJsonObject& root, ModelCase& c) {
  if (!root.contains(QLatin1String("flow"))) return;
  const QJsonValue flow = root.value(QLatin1String("flow"));
  if (!flow.isArray() || flow.toArray().isEmpty()) {
    reader.Refuse("flow",
                  (flow.isArray() ? std::string("an empty list") : KindOf(flow)) + ", not a list of steps");
    return;
  }
  c.Flow.clear();
  const QJsonArray steps = flow.toArray();
  for (qsizetype k = 0; k < steps.size(); ++k) {
    const std::string member = Indexed("flow", static_cast<std::size_t>(k));
    const std::string step = reader.Text(steps.at(k), member);
    if (steps.at(k).isString() && std::find(kCaseSteps.begin(), kCaseSteps.end(), step) == kCaseSteps.end())
      reader.Refuse(member, "\"" + step + "\" is no step (chem_ok, env_ok, emis_ok, compute)");
    c.Flow.push_back(step);
  }
}

// The bytes of a case file, or why it is not read.
std::optional<QByteArray> CaseFileBytes(const std::string& path, std::string& error) {
  const RegularFileBytes file = ReadRegularFile(QString::fromStdString(path), kCaseFileMaxBytes);
  switch (file.Outcome) {
    case RegularFileOutcome::Read:
      return file.Bytes;
    case RegularFileOutcome::NotRegular:
      error = path + ": not a regular file (a FIFO, a device or a folder is not read as a case)";
      return std::nullopt;
    case RegularFileOutcome::TooLarge:
      error =
          path + ": larger than " + std::to_string(kCaseFileMaxBytes >> 20) + " MiB, which no case file is";
      return std::nullopt;
    case RegularFileOutcome::Failed:
      break;
  }
  error = path + ": " + file.Reason.toStdString();
  return std::nullopt;
}

}  // namespace

std::optional<ChemicalInput> ReadCaseChemical(const QJsonObject& chemical,
                                              std::span<const ChemicalFieldEntry> fields,
                                              std::size_t ofEveryFile, std::string& error) {
  CaseReader reader;
  ChemicalInput input = ChemicalOfCase(reader, chemical, fields, ofEveryFile);
  if (!reader.Failed()) return input;
  error = reader.Fault();
  return std::nullopt;
}

std::optional<EnvironmentInput> ReadCaseEnvironment(const QJsonObject& environment,
                                                    std::span<const EnvironmentFieldEntry> fields,
                                                    std::size_t ofEveryFile, std::string& error) {
  CaseReader reader;
  EnvironmentInput input = EnvironmentOfCase(reader, environment, fields, ofEveryFile);
  if (!reader.Failed()) return input;
  error = reader.Fault();
  return std::nullopt;
}

std::optional<ModelCase> ReadCaseFile(const std::string& path, std::string& error) {
  const std::optional<QByteArray> bytes = CaseFileBytes(path, error);
  if (!bytes) return std::nullopt;
  std::string jsonError;
  const std::optional<QJsonValue> document = ReadStrictJson(*bytes, jsonError);
  if (!document) {
    error = path + ": " + jsonError;
    return std::nullopt;
  }
  if (!document->isObject()) {
    error = path + ": " + KindOf(*document) + ", not a case: a case file holds one JSON object";
    return std::nullopt;
  }
  const QJsonObject root = document->toObject();
  CaseReader reader;
  ModelCase c;
  const auto group = [&](const std::string& name) {
    return reader.Object(reader.Required(root, "", name), name);
  };
  c.Chemical = ChemicalOfCase(reader, group(kChemicalGroup), kChemicalFields, kChemicalFieldsOfEveryFile);
  c.Environment =
      EnvironmentOfCase(reader, group(kEnvironmentGroup), kEnvironmentFields, kEnvironmentFieldsOfEveryFile);
  ReadEmissions(reader, group(kEmissionsGroup), c);
  ReadSimulation(reader, root, c);
  ReadFlow(reader, root, c);
  if (!reader.Failed()) return c;
  error = path + ": " + reader.Fault();
  return std::nullopt;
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
