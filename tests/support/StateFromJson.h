#pragma once
// Loads a whole state from the JSON that model-case prints, so that the
// output tests see exactly the state that their expected files were made
// from, independent of the last bits of the model's arithmetic.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>
#include <type_traits>

#include "CaseFile.h"
#include "common/StartState.h"
#include "model/StateFields.h"

namespace kestrin::test {

inline const char* ReportCasesDir() { return KESTRIN_SOURCE_DIR "/tests/report/cases"; }

namespace detail {

template <typename Value>
void Assign(Value& target, const QJsonValue& value) {
  if constexpr (std::is_same_v<Value, std::string>) {
    target = value.toString().toStdString();
  } else if constexpr (std::is_arithmetic_v<Value>) {
    target = static_cast<Value>(value.toDouble());
  } else {
    const QJsonArray array = value.toArray();
    for (std::size_t i = 0; i < target.size() && i < static_cast<std::size_t>(array.size()); ++i)
      Assign(target[i], array.at(static_cast<qsizetype>(i)));
  }
}

}  // namespace detail

// The state of NAME.out.json, with the identifier and comments of NAME.json
// over the start values that the program sets.
inline SimulationState LoadReportState(const std::string& name) {
  SimulationState s;
  SetStartTexts(s);
  const std::string base = std::string(ReportCasesDir()) + "/" + name;
  QFile file(QString::fromStdString(base + ".out.json"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << base;
  const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object().value("state").toObject();
  ForEachStateField(s, [&](const char* group, const char* field, auto& member) {
    const QJsonValue value = state.value(group).toObject().value(field);
    EXPECT_FALSE(value.isUndefined()) << group << "." << field;
    detail::Assign(member, value);
  });

  std::string error;
  const auto modelCase = ReadCaseFile(base + ".json", error);
  EXPECT_TRUE(modelCase.has_value()) << error;
  if (modelCase) {
    s.Sim.SimID = modelCase->SimID.value_or("");
    s.Sim.SimComments = modelCase->SimComments.value_or("");
  }
  return s;
}

// The state of NAME with every number but the chemical type set to value:
// a page of the widest number texts, to find columns and labels that touch.
inline SimulationState WideNumbersState(const std::string& name, double value) {
  SimulationState s = LoadReportState(name);
  const float type = s.ChemProp.ChemType;
  ForEachStateValue(s, [&](const char*, const char*, auto& scalar) {
    using Scalar = std::remove_cvref_t<decltype(scalar)>;
    if constexpr (std::is_floating_point_v<Scalar>) scalar = static_cast<Scalar>(value);
  });
  s.ChemProp.ChemType = type;
  return s;
}

}  // namespace kestrin::test
