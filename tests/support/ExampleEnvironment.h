#pragma once
// The environment of the model's worked example, as the environment editor's
// OK hands it over, for the tests that run a whole simulation.

#include <string>

#include "model/HandOver.h"

namespace kestrin::test {

inline EnvironmentInput ExampleEnvironment(const std::string& name) {
  EnvironmentInput e;
  e.Name = name;
  e.Area = {0, 1E+11, 1E+10};
  e.Depth = {0, 1000, 20, 0.1, 0.05};
  e.VolFract = {0, 2E-11, 5E-06, 1E-06, 0.2, 0.3, 0.5, 0.8, 0.2};
  e.Density[Compartment::Air][Phase::Solids] = 2000;
  e.Density[Compartment::Water][Phase::Solids] = 1500;
  e.Density[Compartment::Water][Phase::Fish] = 1000;
  e.Density[Compartment::Soil][Phase::Solids] = 2400;
  e.Density[Compartment::Sediment][Phase::Solids] = 2400;
  e.OrgCarb = {0, 0, 0, 0.02, 0.04, 0.2};
  e.Lipid = 0.05;
  e.AdvResTime = {0, 100, 1000, 0, 50000};
  e.TransVel = {0, 5, 0.05, 1E-04, 10.8, 0.02, 1E-05, 5, 1E-04, 5E-07, 2E-07, 5E-05, 1E-08};
  e.Scavenging = 2E+05;
  return e;
}

}  // namespace kestrin::test
