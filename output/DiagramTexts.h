#pragma once
// The value texts of the process diagram, shared by the diagram window and
// the printed diagram page: each text as the label at its place shows it.

#include <QString>
#include <array>

#include "model/SimulationState.h"

namespace kestrin {

struct DiagramTexts {
  QString ChemInEnv;                                  // "<chemical>  in  <environment>"
  std::array<QString, 4> Emis;                        // into air, water, soil, sediment (kg/h)
  QString InflowAir;                                  // advective inflow into air (kg/h)
  QString InflowWat;                                  // advective inflow into water (kg/h)
  std::array<QString, 4> Medium;                      // amount, share and fugacity, three lines
  std::array<QString, 4> Conc;                        // air, water, soil solids, sediment solids
  std::array<QString, kTransferPairCount> TransRate;  // 1->2, 1->3, 2->1, 2->4, 3->1, 3->2, 4->2
  QString AdvAir, ReactAir, AdvWat, ReactWat, ReactSoil, AdvSed, ReactSed;
  // The residence-time and totals block as the window shows it.
  QString ResidenceBlock;
};

DiagramTexts MakeDiagramTexts(const SimulationState& s);

}  // namespace kestrin
