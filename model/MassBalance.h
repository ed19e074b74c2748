#pragma once
// The mass-balance model. Every procedure runs over the state it is given, in
// the fixed order of a run; none shows anything or writes a file.

#include "model/SimulationState.h"

namespace kestrin::model {

using kestrin::SimulationState;

// The chemical editor's OK: kelvin temperature and the density of air.
void ComputeAirDensity(SimulationState& s);

// Compute runs these three in order.
void RunModel(SimulationState& s);
void ConvertUnits(SimulationState& s);
void ComputeDiagramValues(SimulationState& s);

// The steps of a run, in their order.
void ComputeZValuesType1(SimulationState& s);
void ComputeZValuesType2(SimulationState& s);
void ComputeZValuesType3(SimulationState& s);
void ComputeVolumes(SimulationState& s);
void ComputeBulkZValues(SimulationState& s);
void ComputeBulkDensities(SimulationState& s);
void ComputeAdvectiveFlows(SimulationState& s);
void ComputeInputs(SimulationState& s);
void ComputeTransferDValues(SimulationState& s);
void ComputeReactionAndAdvectionDValues(SimulationState& s);
void SolveFourCompartments(SimulationState& s);
void SolveWithoutWater(SimulationState& s);
void ComputeAmounts(SimulationState& s);
void ComputeLossRates(SimulationState& s);
void ComputeResidenceTimes(SimulationState& s);

// True when a value that the windows, the report or the export file show is
// not a finite number; Compute then refuses to show the results.
bool HasNonFiniteResults(const SimulationState& s);

}  // namespace kestrin::model
