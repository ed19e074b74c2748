/*
 * Fills in the texts and window values a run begins with; SetStartValues sets the texts too, so
 * one call covers both.
 */
#include "common/StartState.h"

#include "model/ProgramTexts.h"
#include "platform/ProgramFolder.h"

namespace kestrin {

void SetStartTexts(SimulationState& state) { state.Texts = model::StartupTexts(); }

void SetStartValues(WindowContext& context) {
  SetStartTexts(context.State);
  context.DatabasePath = ProgramFolder().toStdString() + "/DataFile/Zqdata.db";
  context.ExportFileNumber = 1;
}

}  // namespace kestrin
