// What the environment's OK hands the model: the densities a record gives in
// place of a phase's own, and the transport velocities the model has,
// however many the record gives.

#include "model/HandOver.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(EnvironmentHandOver, AGivenDensityReplacesThePhasesOwnAndEveryOtherKeepsIt) {
  EnvironmentInput input;
  input.Density[Compartment::Air][Phase::Solids] = 2000;
  input.Density[Compartment::Soil][Phase::Air] = 1.25;  // a phase that has a density of its own
  SimulationState s;
  model::AcceptEnvironment(s, input, 1.185f, 1000.0f);
  const auto& density = s.EnvProp.Density;
  EXPECT_EQ(density[Compartment::Air][Phase::Solids], 2000.0f);
  EXPECT_EQ(density[Compartment::Soil][Phase::Air], 1.25f);
  EXPECT_EQ(density[Compartment::Air][Phase::Air], 1.185f);
  EXPECT_EQ(density[Compartment::Sediment][Phase::Water], 1000.0f);
  EXPECT_EQ(density[Compartment::Water][Phase::Fish], 0.0f) << "no record gave it";
}

TEST(EnvironmentHandOver, TakesTheVelocitiesTheModelHasAndZeroForOneNotGiven) {
  SimulationState s;
  s.EnvProp.TransVel.fill(9);  // an earlier environment's
  EnvironmentInput few;
  few.TransVel = {0, 5, 0.05};
  model::AcceptEnvironment(s, few, 1.185f, 1000.0f);
  EXPECT_EQ(s.EnvProp.TransVel[2], 0.05);
  for (int n = 3; n <= Velocity::Count; ++n) EXPECT_EQ(s.EnvProp.TransVel[n], 0.0) << n;

  EnvironmentInput more;
  more.TransVel.assign(Velocity::Count + 2, 0.5);
  more.TransVel[Velocity::Count + 1] = 7;  // one the model has no use for
  model::AcceptEnvironment(s, more, 1.185f, 1000.0f);
  EXPECT_EQ(s.EnvProp.TransVel[Velocity::Count], 0.5);
}

}  // namespace
}  // namespace kestrin
