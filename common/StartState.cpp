#include "common/StartState.h"

#include "model/ProgramTexts.h"
#include "platform/ProgramFolder.h"

namespace kestrin {

void SetStartTexts(SimulationState& state) { state.Texts = model::StartupTexts(); }

void SetStartValues(WindowContext& app) {
  SetStartTexts(app.State);
  app.DatabasePath = ProgramFolder().toStdString() + "/DataFile/Zqdata.db";
  app.ExportFileNumber = 1;
}

}  // namespace kestrin
