#include "common/StartState.h"

#include "model/ProgramTexts.h"
#include "platform/ProgramFolder.h"

namespace kestrin {

void SetStartValues(SimulationState& state) {
  state.Texts = model::StartupTexts();
  state.Sim.DBName = ProgramFolder().toStdString() + "/DataFile/Zqdata.db";
  state.Sim.SimFileNo = 1;
}

}  // namespace kestrin
