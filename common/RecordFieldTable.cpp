/*
 * Completes label texts and stops the program when a field table is misused.
 */
#include "common/RecordFieldTable.h"

#include <cstdio>
#include <cstdlib>

#include "model/ProgramTexts.h"

namespace kestrin {

// Both signs must be UTF-8, because fromStdString decodes the result as UTF-8.
QString LabelText(const char* label, const std::string& degreeSign, const std::string& superscriptThree) {
  ProgTexts signs;
  signs.DegreeSign = degreeSign;
  signs.SuperscriptThree = superscriptThree;
  return QString::fromStdString(model::WithProgramSigns(label, signs));
}

void StopAtMissingSlot(int slot) {
  // Written before the abort, which runs no destructors and returns to no caller.
  std::fprintf(stderr, "No field at slot %d of its row\n", slot);
  std::abort();
}

void StopAtValueOfNoCase(const char* enumName, int value) {
  std::fprintf(stderr, "%s has no case for the value %d\n", enumName, value);
  std::abort();
}

}  // namespace kestrin
