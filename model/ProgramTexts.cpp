/*
 * Fills the start-up texts and swaps a caption's marks for the signs among them, so the texts must
 * be set before a caption is expanded.
 */
#include "model/ProgramTexts.h"

#include <string_view>
#include <utility>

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

std::string WithProgramSigns(std::string text, const ProgTexts& texts) {
  // Each search resumes past the sign just written, so a sign is not scanned again; an empty sign
  // just deletes the mark.
  for (const auto& [mark, sign] :
       {std::pair<std::string_view, const std::string&>{"{deg}", texts.DegreeSign},
        std::pair<std::string_view, const std::string&>{"{squared}", texts.SuperscriptTwo},
        std::pair<std::string_view, const std::string&>{"{cubed}", texts.SuperscriptThree}})
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + sign.size()))
      text.replace(at, mark.size(), sign);
  return text;
}

}  // namespace kestrin::model
