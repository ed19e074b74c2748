#pragma once
// The two values that the report and the export file compute themselves.

#include "model/SimulationState.h"

namespace kestrin {

// The volume fraction of phase p in compartment c, in single precision; a
// compartment without volume has none to divide, and its fraction is 0.
inline float VolumeFraction(const SimulationState& s, int c, int p) {
  const float volume = s.EnvPara.Volume[c];
  return volume == 0 ? 0.0f : s.EnvPara.PhaseVolume[c][p] / volume;
}

// A loss total's share of the total loss, in %, in double precision; 0 when
// nothing is lost, as every share of the total loss is then 0.
inline double ShareOfLoss(const SimulationState& s, double total_kg) {
  const double loss = s.LossRate.TotLoss_kg;
  return loss == 0 ? 0.0 : total_kg * 100 / loss;
}

}  // namespace kestrin
