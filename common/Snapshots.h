#pragma once
// The Cancel snapshot: one section for each of the chemical editor, the
// emissions dialog and the environment editor. It lives for the whole run and
// is never cleared (New Simulation unloads the dialogs, not the snapshot).
// Every box is kept as the text it showed, so that Cancel gives back exactly
// what was on show; element 0 of every array is unused.

#include <QString>
#include <array>

#include "common/ChemicalSnapshot.h"
#include "common/EnvironmentSnapshot.h"
#include "model/HandOver.h"

namespace kestrin {

// The emissions dialog's boxes.
struct EmissionsSnapshot {
  std::array<QString, kEmissionRateCount + 1> EmisRate;        // into air, water, soil, sediment (kg/h)
  std::array<QString, kInflowConcentrationCount + 1> AdvConc;  // 1 air (ng/m3), 2 water (ng/L)
};

struct CancelSnapshots {
  ChemicalSnapshot Chemical;
  EmissionsSnapshot Emissions;
  EnvironmentSnapshot Environment;
};

}  // namespace kestrin
