#include "CaseFile.h"

#include <QJsonArray>
#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <type_traits>
#include <utility>

#include "StrictJson.h"
#include "chemical/ChemicalChecks.h"
#include "common/Messages.h"
#include "dialogs/EmissionsDialog.h"
#include "environment/EnvironmentChecks.h"
#include "model/NumberText.h"
#include "model/StateFields.h"
#include "platform/RegularFile.h"

namespace kestrin {

namespace {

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

// The member of a group named name in any letter case, with the name the
// case gives it (the case files name a chemical's numbers as the state
// does, which for a few is the column's name in another letter case); none
// where the case gives none.
std::optional<std::pair<QJsonValue, std::string>> MemberNamed(CaseReader& reader, const QJsonObject& group,
                                                              const std::string& path, const char* name) {
  std::optional<std::pair<QJsonValue, std::string>> given;
  for (auto it = group.begin(); it != group.end(); ++it) {
    if (it.key().compare(QLatin1String(name), Qt::CaseInsensitive) != 0) continue;
    const std::string member = path + "." + it.key().toStdString();
    if (given) reader.Refuse(member, "given twice, also as " + given->second);
    given.emplace(it.value(), member);
  }
  return given;
}

// A place in a group of the state: its member and the element of it
// ("Density" and "Density[4][2]"), as a case file names it.
struct StatePlace {
  std::string Member;
  std::string Element;
};

// The first element in which two values of a group differ.
template <class Value>
void FindDifference(const Value& a, const Value& b, const std::string& element,
                    std::optional<std::string>& found) {
  if constexpr (std::is_arithmetic_v<Value>) {
    if (a != b && !found) found = element;
  } else if constexpr (!std::is_same_v<Value, std::string>) {
    for (std::size_t k = 0; k < a.size(); ++k) FindDifference(a[k], b[k], Indexed(element, k), found);
  }
}
template <class Group>
std::optional<StatePlace> PlaceWhereDiffer(const Group& a, const Group& b) {
  std::optional<StatePlace> place;
  ForEachEntry(MembersOf<Group>(), [&](const auto& entry) {
    std::optional<std::string> element;
    FindDifference(a.*entry.Member, b.*entry.Member, entry.Name, element);
    if (element && !place) place = StatePlace{entry.Name, *element};
  });
  return place;
}

// The hand-over is the one map from the input to the state, so a case file,
// which gives the state, gives each field at the place where the hand-over
// writes it: the place where handing over that field alone differs from
// handing over no field. None for a field that reaches no place of the state.
std::optional<StatePlace> PlaceOf(const ChemicalFieldEntry& entry, ChemicalType type) {
  ChemicalInput none;
  none.ChemType = static_cast<int>(type);
  ChemicalInput alone = none;
  entry.Fills(alone) = 1;
  SimulationState without, with;
  model::AcceptChemical(without, none);
  model::AcceptChemical(with, alone);
  return PlaceWhereDiffer(without.ChemProp, with.ChemProp);
}
std::optional<StatePlace> PlaceOf(const EnvironmentFieldEntry& entry) {
  EnvironmentInput none;
  EnvironmentInput alone;
  entry.Fills(alone) = 1;
  SimulationState without, with;
  model::AcceptEnvironment(without, none, 0, 0);
  model::AcceptEnvironment(with, alone, 0, 0);
  return PlaceWhereDiffer(without.EnvProp, with.EnvProp);
}

// A group of the state as a case gives it, read member by member through the
// group's table, each member as the state holds it: a number, or a list as
// long as the state's (of lists for a table).
template <class Group>
class GivenGroup {
 public:
  GivenGroup(CaseReader& reader, const QJsonObject& object) : reader_(reader), object_(object) {}

  // Whether the case names a member, in any letter case.
  bool Gives(const std::string& member) const {
    for (auto it = object_.begin(); it != object_.end(); ++it)
      if (it.key().compare(QString::fromStdString(member), Qt::CaseInsensitive) == 0) return true;
    return false;
  }

  // The number the case gives at a place; none (with the member refused as
  // missing) where the case lacks its member.
  std::optional<GivenNumber> At(const StatePlace& place) {
    if (read_.insert(place.Member).second) Read(place.Member);
    const auto number = numbers_.find(place.Element);
    if (number == numbers_.end()) return std::nullopt;
    return number->second;
  }

 private:
  void Read(const std::string& member) {
    ForEachEntry(MembersOf<Group>(), [&](const auto& entry) {
      if (entry.Name != member) return;
      const auto given = MemberNamed(reader_, object_, kGroup, entry.Name);
      if (!given) {
        reader_.Refuse(kGroup + "." + entry.Name, "missing");
        return;
      }
      ReadValue<std::remove_cvref_t<decltype(Group{}.*entry.Member)>>(given->first, given->second,
                                                                      entry.Name);
    });
  }

  // A value of the state's shape, each number at its element; where the
  // shape is refused, zeros.
  template <class Value>
  void ReadValue(const QJsonValue& value, const std::string& member, const std::string& element) {
    if constexpr (std::is_arithmetic_v<Value>) {
      numbers_[element] = GivenNumber{reader_.Number(value, member), member};
    } else {
      constexpr std::size_t kLength = std::tuple_size_v<Value>;
      using Element = typename Value::value_type;
      const QJsonArray list = value.toArray();
      const bool fits = value.isArray() && static_cast<std::size_t>(list.size()) == kLength;
      if (!value.isUndefined() && !fits)
        reader_.Refuse(member,
                       (value.isArray() ? "a list of " + std::to_string(list.size()) : KindOf(value)) +
                           ", not a list of " + std::to_string(kLength) +
                           (std::is_arithmetic_v<Element> ? " numbers" : " lists"));
      for (std::size_t k = 0; k < kLength; ++k)
        ReadValue<Element>(fits ? list.at(static_cast<qsizetype>(k)) : QJsonValue(QJsonValue::Undefined),
                           Indexed(member, k), Indexed(element, k));
    }
  }

  inline static const std::string kGroup = GroupName<Group>();
  CaseReader& reader_;
  const QJsonObject& object_;
  std::set<std::string> read_;
  std::map<std::string, GivenNumber> numbers_;
};

// The number of a field added after those every case file has had: given by
// its column's name; else, where it fills a member of the state of its own,
// one that no field every case file has had fills, by its place there; else
// what older records hold in it. None for a field only stored, which older
// records leave empty.
template <class Group, class Entry>
std::optional<GivenNumber> LaterFieldNumber(CaseReader& reader, GivenGroup<Group>& given,
                                            const QJsonObject& group, const Entry& entry,
                                            const std::optional<StatePlace>& ownPlace) {
  const std::string path = GroupName<Group>();
  if (const auto column = MemberNamed(reader, group, path, entry.Column))
    return GivenNumber{reader.Number(column->first, column->second), column->second};
  if (ownPlace && given.Gives(ownPlace->Member)) return given.At(*ownPlace);
  const std::string member = path + "." + entry.Column;
  if (!entry.Older.Named() || entry.Older.EmptyAccepted()) return std::nullopt;
  const std::optional<double> older = CheckedNumber(entry.Older.Text);
  if (!older)
    reader.Refuse(member, std::string("what older records hold, \"") + entry.Older.Text + "\", is no number");
  return GivenNumber{older.value_or(0), member + " (as older records)"};
}

// The places of the fields that fill the state, and the members that the
// fields every case file has had fill.
struct FieldPlaces {
  std::vector<std::optional<StatePlace>> Places;
  std::set<std::string> MembersOfEveryFile;
};
template <class Entry, class PlaceOfEntry>
FieldPlaces PlacesOf(std::span<const Entry> fields, std::size_t ofEveryFile, PlaceOfEntry placeOf) {
  FieldPlaces places;
  for (std::size_t n = 0; n < fields.size(); ++n) {
    places.Places.push_back(fields[n].Fills == nullptr ? std::nullopt : placeOf(fields[n]));
    if (n < ofEveryFile && places.Places.back())
      places.MembersOfEveryFile.insert(places.Places.back()->Member);
  }
  return places;
}

// The place of a later field where the member it fills is its own.
std::optional<StatePlace> OwnPlace(const FieldPlaces& places, std::size_t n) {
  const std::optional<StatePlace>& place = places.Places[n];
  if (!place || places.MembersOfEveryFile.contains(place->Member)) return std::nullopt;
  return place;
}

// The number the case gives field n, as the fields every case file has had
// give it or as a later field does; none (and refused where it is missing)
// for a field of every file that no member of a case file gives.
template <class Group, class Entry>
std::optional<GivenNumber> FieldNumber(CaseReader& reader, GivenGroup<Group>& given, const QJsonObject& group,
                                       const Entry& entry, std::size_t n, std::size_t ofEveryFile,
                                       const FieldPlaces& places) {
  if (n >= ofEveryFile) return LaterFieldNumber(reader, given, group, entry, OwnPlace(places, n));
  if (places.Places[n]) return given.At(*places.Places[n]);
  reader.Refuse(std::string(GroupName<Group>()) + "." + entry.Column,
                "a field that no member of a case file gives");
  return std::nullopt;
}

// The chemical type a case's number names; None for any other number.
ChemicalType TypeOfNumber(double number) {
  for (int type = 1; type <= kChemicalTypeCount; ++type)
    if (number == type) return static_cast<ChemicalType>(type);
  return ChemicalType::None;
}

ChemicalInput ChemicalOfCase(CaseReader& reader, const QJsonObject& chem,
                             std::span<const ChemicalFieldEntry> fields, std::size_t ofEveryFile) {
  const std::string group = GroupName<ChemPropData>();
  GivenGroup<ChemPropData> given(reader, chem);
  ChemicalInput input;
  input.Name = reader.Name(chem, group, NameOf<&SimState::CurrentChemName>());
  const char* typeMember = NameOf<&ChemPropData::ChemType>();
  const std::optional<GivenNumber> typeNumber = given.At({typeMember, typeMember});
  input.ChemType = typeNumber ? typeNumber->Number : 0;
  const ChemicalType type = TypeOfNumber(input.ChemType);
  if (typeNumber && type == ChemicalType::None)
    reader.Refuse(typeNumber->Member + " = " + NumberText(input.ChemType),
                  FieldFault{messages::TitleNoType, messages::MsgNoType, messages::StyleExclamation});
  if (type == ChemicalType::None) return input;
  const FieldPlaces places =
      PlacesOf(fields, ofEveryFile, [type](const ChemicalFieldEntry& entry) { return PlaceOf(entry, type); });
  for (std::size_t n = 0; n < fields.size(); ++n) {
    const ChemicalFieldEntry& entry = fields[n];
    // The model takes the fields of the chemical's type and of every type.
    if (entry.Fills == nullptr || !UsedBy(entry, type)) continue;
    const std::optional<GivenNumber> number = FieldNumber(reader, given, chem, entry, n, ofEveryFile, places);
    if (!number) continue;
    reader.CheckNumber(
        number->Member, number->Number,
        ChemicalRuleFault(entry, number->Number, number->Number, ChemicalChecks::Dialog::Editor));
    entry.Fills(input) = number->Number;
  }
  return input;
}

EnvironmentInput EnvironmentOfCase(CaseReader& reader, const QJsonObject& env,
                                   std::span<const EnvironmentFieldEntry> fields, std::size_t ofEveryFile) {
  const std::string group = GroupName<EnvPropData>();
  GivenGroup<EnvPropData> given(reader, env);
  EnvironmentInput input;
  input.Name = reader.Name(env, group, NameOf<&SimState::CurrentEnvName>());
  const FieldPlaces places =
      PlacesOf(fields, ofEveryFile, [](const EnvironmentFieldEntry& entry) { return PlaceOf(entry); });
  // The areas every check of an area compares with, as the case gives them.
  const auto area = [&](int compartment) {
    const char* member = NameOf<&EnvPropData::Area>();
    const std::optional<GivenNumber> number =
        given.At({member, Indexed(member, static_cast<std::size_t>(compartment))});
    return number ? number->Number : 0;
  };
  const double airArea = area(Compartment::Air);
  const double waterArea = area(Compartment::Water);
  for (std::size_t n = 0; n < fields.size(); ++n) {
    const EnvironmentFieldEntry& entry = fields[n];
    if (entry.Fills == nullptr) continue;
    const std::optional<GivenNumber> number = FieldNumber(reader, given, env, entry, n, ofEveryFile, places);
    if (!number) continue;
    reader.CheckNumber(number->Member, number->Number,
                       EnvironmentRuleFault(entry, number->Number, number->Number,
                                            EnvironmentChecks::Dialog::Editor, airArea, waterArea));
    entry.Fills(input) = number->Number;
  }
  if (const std::optional<FieldFault> fault = WaterAreaFault(airArea, waterArea))
    reader.Refuse(Indexed(group + "." + NameOf<&EnvPropData::Area>(), Compartment::Water) + " = " +
                      NumberText(waterArea),
                  *fault);
  if (const std::optional<FractionGroup> failing = FailingFractionGroup(input.VolFract))
    reader.Refuse(Indexed(group + "." + NameOf<&EnvPropData::VolFract>(),
                          static_cast<std::size_t>(failing->compartment)),
                  FieldFault{messages::TitleBounds, messages::MsgVolFract, messages::StyleExclamation});
  return input;
}

void ReadEmissions(CaseReader& reader, const QJsonObject& emis, ModelCase& c) {
  const std::string group = GroupName<EmisData>();
  GivenGroup<EmisData> given(reader, emis);
  double total = 0;
  const auto take = [&](const char* member, auto& to) {
    for (std::size_t k = 1; k < to.size(); ++k) {
      const std::optional<GivenNumber> number = given.At({member, Indexed(member, k)});
      if (!number) return;
      reader.CheckNumber(number->Member, number->Number, EmissionFault(number->Number));
      to[k] = number->Number;
      total += number->Number;
    }
  };
  take(NameOf<&EmisData::EmisRate>(), c.EmisRate);
  take(NameOf<&EmisData::AdvConc>(), c.AdvConc);
  if (const std::optional<FieldFault> fault = EmissionsTotalFault(total))
    reader.Refuse(
        group + "." + NameOf<&EmisData::EmisRate>() + " and " + group + "." + NameOf<&EmisData::AdvConc>(),
        *fault);
}

void ReadSimulation(CaseReader& reader, const QJsonObject& root, ModelCase& c) {
  const QString group = QString::fromLatin1(GroupName<SimState>());
  if (!root.contains(group)) return;
  const QJsonObject sim = reader.Object(root.value(group), group.toStdString());
  const auto text = [&](const char* name, std::optional<std::string>& to) {
    if (sim.contains(QLatin1String(name)))
      to = reader.Text(sim.value(QLatin1String(name)), group.toStdString() + "." + name);
  };
  text(NameOf<&SimState::SimID>(), c.SimID);
  text(NameOf<&SimState::SimComments>(), c.SimComments);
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
  c.Chemical =
      ChemicalOfCase(reader, group(GroupName<ChemPropData>()), kChemicalFields, kChemicalFieldsOfEveryFile);
  c.Environment = EnvironmentOfCase(reader, group(GroupName<EnvPropData>()), kEnvironmentFields,
                                    kEnvironmentFieldsOfEveryFile);
  ReadEmissions(reader, group(GroupName<EmisData>()), c);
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
