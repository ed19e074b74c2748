#pragma once
// The Cancel snapshot: one section for each of the chemical editor, the
// emissions dialog and the environment editor. It lives for the whole run and
// is never cleared (New Simulation unloads the dialogs, not the snapshot).

#include "chemical/PrevValuesChem.h"
#include "environment/PrevValuesEnv.h"

namespace kestrin {

struct PrevValuesEmis {};

struct PrevValues {
  PrevValuesChem Chem;
  PrevValuesEmis Emis;
  PrevValuesEnv Env;
};

}  // namespace kestrin
