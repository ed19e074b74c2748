#pragma once
// The chemical of the model's worked example (hexachlorobenzene, type 1), as
// the chemical editor's OK hands it over, for the tests that run a whole
// simulation.

#include "model/HandOver.h"

namespace kestrin::test {

inline ChemicalInput ExampleChemical() {
  ChemicalInput c;
  c.Name = "Hexachlorobenzene";
  c.ChemType = 1;
  c.MW = 284.78;
  c.PropertyTemp = 25;
  c.HL = {0, 17000, 55000, 55000, 55000, 55000, 1E+11, 17000};
  c.S = 0.005;
  c.VP = 0.0023;
  c.LogKow = 5.5;
  c.MP = 231;
  return c;
}

}  // namespace kestrin::test
