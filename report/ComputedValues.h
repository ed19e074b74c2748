#pragma once
// The share of the losses that the report and the export file compute themselves.

#include "model/SimulationState.h"

namespace kestrin {

// A loss total's share of the total loss, in %, in double precision; 0 when
// nothing is lost, as every share of the total loss is then 0.
inline double ShareOfLoss(const SimulationState& s, double total_kg) {
  const double loss = s.LossRate.TotLoss_kg;
  return loss == 0 ? 0.0 : total_kg * 100 / loss;
}

}  // namespace kestrin
