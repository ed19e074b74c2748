// What an environment's draft hands the model for a text the checks refuse
// in one of its fields: no number stands in for it and the model is handed
// nothing.

#include <gtest/gtest.h>

#include "environment/EnvironmentRecord.h"

namespace kestrin {
namespace {

EnvironmentDraft DraftWithEveryValue(const char* value) {
  EnvironmentDraft draft;
  draft[EnvironmentField::Name] = QStringLiteral("Lake");
  for (EnvironmentField field : environments::ValueFields()) draft[field] = QString::fromLatin1(value);
  return draft;
}

TEST(EnvironmentHandOver, EveryFieldIsHandedOverAsItsCheckReadsIt) {
  EnvironmentDraft draft = DraftWithEveryValue("0.5");
  draft[EnvironmentField::SoilSolidsDensity] = QStringLiteral(" 2400 ");
  draft[EnvironmentField::TransportVelocity12] = QStringLiteral("7.5e-2");
  const std::optional<EnvironmentInput> input = environments::InputOf(draft);
  ASSERT_TRUE(input.has_value());
  EXPECT_EQ(input->Density[Compartment::Soil][Phase::Solids], 2400.0);
  ASSERT_EQ(input->TransVel.size(), static_cast<std::size_t>(Velocity::Count + 1));
  EXPECT_EQ(input->TransVel[12], 0.075);
  EXPECT_EQ(input->Scavenging, 0.5);
}

TEST(EnvironmentHandOver, ATextTheChecksRefuseIsNoNumber) {
  for (const EnvironmentField field :
       {EnvironmentField::AirArea, EnvironmentField::SoilSolidsDensity, EnvironmentField::TransportVelocity3,
        EnvironmentField::ScavengingRatio}) {
    for (const char* text : {"", "   ", "abc", "12abc", "1e999"}) {
      SCOPED_TRACE(std::string(FieldEntry(field).Column) + " \"" + text + "\"");
      EnvironmentDraft draft = DraftWithEveryValue("0.5");
      draft[field] = QString::fromLatin1(text);
      EXPECT_FALSE(environments::InputOf(draft).has_value());
    }
  }
}

}  // namespace
}  // namespace kestrin
