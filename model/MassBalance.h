#pragma once
// The mass-balance model. Every procedure runs over the state it is given, in
// the fixed order of a run; none shows anything or writes a file.

#include "model/SimulationState.h"

namespace kestrin::model {

using kestrin::SimulationState;

// The chemical editor's OK: kelvin temperature and the density of air.
void CalcAirDensity(SimulationState& s);

// Compute runs these three in order.
void RunModel(SimulationState& s);
void ConvertUnits(SimulationState& s);
void CalcDiagramValues(SimulationState& s);

// The steps of a run, in their order.
void ZValuesType1(SimulationState& s);
void ZValuesType2(SimulationState& s);
void ZValuesType3(SimulationState& s);
void CalcVolumes(SimulationState& s);
void CalcBulkZ(SimulationState& s);
void CalcBulkDensity(SimulationState& s);
void CalcAdvFlows(SimulationState& s);
void CalcInputs(SimulationState& s);
void CalcTransferD(SimulationState& s);
void CalcReactAdvD(SimulationState& s);
void SolveFourCompartments(SimulationState& s);
void SolveNoWater(SimulationState& s);
void CalcAmounts(SimulationState& s);
void CalcLossRates(SimulationState& s);
void CalcResidenceTimes(SimulationState& s);

// True when a value that the windows, the report or the export file show is
// not a finite number; Compute then refuses to show the results.
bool HasNonFiniteResults(const SimulationState& s);

}  // namespace kestrin::model
