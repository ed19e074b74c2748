#include "common/RecordFieldTable.h"

#include <cstdio>
#include <cstdlib>

namespace kestrin {

QString LabelText(const char* label, const std::string& degreeSign, const std::string& superscriptThree) {
  QString text = QString::fromUtf8(label);
  text.replace(QLatin1String("{deg}"), QString::fromStdString(degreeSign));
  text.replace(QLatin1String("{cubed}"), QString::fromStdString(superscriptThree));
  return text;
}

void StopAtMissingSlot(int slot) {
  std::fprintf(stderr, "No field at slot %d of its row\n", slot);
  std::abort();
}

void StopAtValueOfNoCase(const char* enumName, int value) {
  std::fprintf(stderr, "%s has no case for the value %d\n", enumName, value);
  std::abort();
}

}  // namespace kestrin
