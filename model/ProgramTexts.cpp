#include "model/ProgramTexts.h"

#include "KestrinVersion.h"

namespace kestrin::model {

ProgTexts StartupTexts() {
  ProgTexts texts;
  texts.DegreeSign = "\u00B0";
  texts.SuperscriptTwo = "\u00B2";
  texts.SuperscriptThree = "\u00B3";
  texts.MicroSign = "\u00B5";
  texts.VersionText = "Version " KESTRIN_VERSION;
  texts.ReleaseText = "Released July 2004.";
  return texts;
}

}  // namespace kestrin::model
