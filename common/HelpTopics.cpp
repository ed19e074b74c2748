/*
 * Holds the fixed table of help keys and looks entries up in it. A lookup needs the viewer as well
 * as the key, so a caller that knows only the key has to try a viewer and see whether an entry
 * comes back.
 */
#include "common/HelpTopics.h"

#include <algorithm>
#include <iterator>

namespace kestrin {
namespace {

// The rows live as long as the program, so the span and the entry pointers handed out stay valid.
// Several keys may share one file, as DBCONFIRMCHEM and DBCONFIRMENV do, but a key repeated for
// the same viewer would never be reached, as the search stops at the first match.
constexpr HelpTopicEntry kTopics[] = {
    {"USERID", HelpViewer::Small, "/HelpFile/SimID.rtf", "Help  -  Simulation ID"},
    {"DBCONFIRMCHEM", HelpViewer::Small, "/HelpFile/DBConfirm.rtf", "Help  -  Database Confirmation"},
    {"DBCONFIRMENV", HelpViewer::Small, "/HelpFile/DBConfirm.rtf", "Help  -  Database Confirmation"},
    {"EMISSIONS", HelpViewer::Small, "/HelpFile/Emis.rtf", "Help  -  Emissions"},
    {"ENVPARA", HelpViewer::Small, "/HelpFile/EnvPara.rtf", "Help  -  Environmental Parameters"},
    {"DIAG", HelpViewer::Small, "/HelpFile/Diag.rtf", "Help  -  Diagram"},
    {"CHARTS", HelpViewer::Small, "/HelpFile/Charts.rtf", "Help  -  Charts"},
    {"MAIN", HelpViewer::Large, "/HelpFile/General.rtf", "Help  -  General Program Information"},
    {"NEWFEAT", HelpViewer::Large, "/HelpFile/NewFeatures.rtf", "Version Update Information"},
    {"CHEMPROP", HelpViewer::Large, "/HelpFile/ChProp.rtf", "Help  -  Chemical Properties"},
    {"NEWCHEM", HelpViewer::Large, "/HelpFile/NewChem.rtf", "Help  -  New Chemical"},
    {"DBMESSCHEM", HelpViewer::Large, "/HelpFile/DBMess.rtf", "Help  -  Database Operations"},
    {"CHEMPARA", HelpViewer::Large, "/HelpFile/ChemPara.rtf", "Help  -  Chemical Parameters"},
    {"ENVPROP", HelpViewer::Large, "/HelpFile/EnvProp.rtf", "Help  -  Environmental Properties"},
    {"NEWENV", HelpViewer::Large, "/HelpFile/NewEnv.rtf", "Help - New Environment"},
    {"DBMESSENV", HelpViewer::Large, "/HelpFile/DBMess.rtf", "Help  -  Database Operations"},
    {"RESULTS", HelpViewer::Large, "/HelpFile/Results.rtf", "Help  -  Results"},
    {"PRINT", HelpViewer::Large, "/HelpFile/Print.rtf", "Help  -  Print Simulation"},
};

}  // namespace

std::span<const HelpTopicEntry> HelpTopicTable() { return kTopics; }

// Scans the rows in order. MAIN with HelpViewer::Large gives its row; MAIN with HelpViewer::Small,
// or main in lower case, gives nullptr.
const HelpTopicEntry* FindHelpTopic(HelpViewer viewer, const QString& key) {
  const auto found = std::find_if(std::begin(kTopics), std::end(kTopics), [&](const HelpTopicEntry& entry) {
    return entry.Viewer == viewer && key == QLatin1String(entry.Key);
  });
  return found == std::end(kTopics) ? nullptr : found;
}

}  // namespace kestrin
