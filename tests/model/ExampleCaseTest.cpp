// The worked example, compared value by value with its whole expected state.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <string>
#include <type_traits>

#include "CaseHelpers.h"
#include "model/StateFields.h"

namespace kestrin::test {
namespace {

// Runs the example and compares its state with the "state" object of example-hcb.out.json.
// ForEachStateField supplies group, name and member; the test looks up the expected value under
// the first two, and Compare descends through arrays to single strings and numbers. A Comparison
// collects the counts on the way.
QJsonObject ExpectedState() {
  QFile file(QStringLiteral(KESTRIN_CASES_DIR "/example-hcb.out.json"));
  // The check does not stop the test: without the file the object is empty, and every field is
  // then reported as missing.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QJsonDocument::fromJson(file.readAll()).object().value("state").toObject();
}

// values and bitExact count single strings and numbers inside arrays, missing counts whole fields.
struct Comparison {
  int values = 0;
  int bitExact = 0;
  int missing = 0;
};

double ExpectedNumber(const QJsonValue& v) {
  if (v.isString()) {
    const QString t = v.toString();
    if (t == "NaN") return std::nan("");
    if (t == "Infinity") return INFINITY;
    if (t == "-Infinity") return -INFINITY;
  }
  return v.toDouble();
}

template <typename Value>
void Compare(const std::string& where, const Value& actual, const QJsonValue& expected, Comparison& result) {
  if constexpr (std::is_same_v<Value, std::string>) {
    ++result.values;
    EXPECT_EQ(actual, expected.toString().toStdString()) << where;
    if (actual == expected.toString().toStdString()) ++result.bitExact;
  } else if constexpr (std::is_arithmetic_v<Value>) {
    ++result.values;
    const double a = static_cast<double>(actual);
    const double e = ExpectedNumber(expected);
    // Covers equal infinities too, whose difference would be NaN.
    if (a == e) {
      ++result.bitExact;
      return;
    }
    // The tolerance is relative: an expected 200 allows 0.0002, an expected 0 allows nothing but
    // 0.
    EXPECT_LE(std::fabs(a - e), 1e-6 * std::fabs(e)) << where << ": " << a << " vs " << e;
  } else {
    const QJsonArray array = expected.toArray();
    // Stops only this call, before an index could run past the shorter array.
    ASSERT_EQ(static_cast<std::size_t>(array.size()), actual.size()) << where;
    for (std::size_t i = 0; i < actual.size(); ++i)
      Compare(where + "[" + std::to_string(i) + "]", actual[i], array.at(static_cast<qsizetype>(i)), result);
  }
}

TEST(ExampleCase, ReproducesEveryExpectedValue) {
  const SimulationState s = RunCaseFile("example-hcb.json");
  const QJsonObject expected = ExpectedState();
  Comparison result;
  ForEachStateField(s, [&](const char* group, const char* name, const auto& member) {
    const QJsonValue value = expected.value(group).toObject().value(name);
    if (value.isUndefined()) {
      ++result.missing;
      ADD_FAILURE() << group << "." << name << " is not in the expected state";
      return;
    }
    Compare(std::string(group) + "." + name, member, value, result);
  });
  EXPECT_EQ(result.missing, 0);
  // Printed for information only; values within the tolerance pass.
  std::printf("example case: %d of %d values bit-exact\n", result.bitExact, result.values);
}

}  // namespace
}  // namespace kestrin::test
