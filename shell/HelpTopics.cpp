/*
 * Keeps the fixed list of help topics and finds one by viewer size and key together. A key asked
 * for under the other size counts as unknown. The table is constant for the whole run, so the span
 * and pointers handed out stay valid and must not be freed.
 */
#include "shell/HelpTopics.h"

#include <algorithm>
#include <iterator>

namespace kestrin {
namespace {

// A row without a form to restore holds an empty string, not null, because the viewer reads the
// first character of that field. DBCONFIRMCHEM and DBCONFIRMENV share a help file but need
// separate rows, as they name different forms.
constexpr HelpTopicEntry kTopics[] = {
    {"USERID", HelpViewer::Small, "/HelpFile/SimID.rtf", "Help  -  Simulation ID", "frmUseID"},
    {"DBCONFIRMCHEM", HelpViewer::Small, "/HelpFile/DBConfirm.rtf", "Help  -  Database Confirmation", "frmConfirmChem"},
    {"DBCONFIRMENV", HelpViewer::Small, "/HelpFile/DBConfirm.rtf", "Help  -  Database Confirmation", "frmConfirmEnv"},
    {"EMISSIONS", HelpViewer::Small, "/HelpFile/Emis.rtf", "Help  -  Emissions", "frmEmis"},
    {"ENVPARA", HelpViewer::Small, "/HelpFile/EnvPara.rtf", "Help  -  Environmental Parameters", "frmEnvParam"},
    {"DIAG", HelpViewer::Small, "/HelpFile/Diag.rtf", "Help  -  Diagram", ""},
    {"CHARTS", HelpViewer::Small, "/HelpFile/Charts.rtf", "Help  -  Charts", "frmCharts"},
    {"MAIN", HelpViewer::Large, "/HelpFile/General.rtf", "Help  -  General Program Information", ""},
    {"NEWFEAT", HelpViewer::Large, "/HelpFile/NewFeatures.rtf", "Version Update Information", ""},
    {"CHEMPROP", HelpViewer::Large, "/HelpFile/ChProp.rtf", "Help  -  Chemical Properties", "frmChemProp"},
    {"NEWCHEM", HelpViewer::Large, "/HelpFile/NewChem.rtf", "Help  -  New Chemical", "frmNewChem"},
    {"DBMESSCHEM", HelpViewer::Large, "/HelpFile/DBMess.rtf", "Help  -  Database Operations", "frmDBMessChem"},
    {"CHEMPARA", HelpViewer::Large, "/HelpFile/ChemPara.rtf", "Help  -  Chemical Parameters", "frmChemPara"},
    {"ENVPROP", HelpViewer::Large, "/HelpFile/EnvProp.rtf", "Help  -  Environmental Properties", "frmEnvProp"},
    {"NEWENV", HelpViewer::Large, "/HelpFile/NewEnv.rtf", "Help - New Environment", "frmNewEP"},
    {"DBMESSENV", HelpViewer::Large, "/HelpFile/DBMess.rtf", "Help  -  Database Operations", "frmDBMessEnv"},
    {"RESULTS", HelpViewer::Large, "/HelpFile/Results.rtf", "Help  -  Results", "frmResults"},
    {"PRINT", HelpViewer::Large, "/HelpFile/Print.rtf", "Help  -  Print Simulation", "frmPrint"},
};

}  // namespace

std::span<const HelpTopicEntry> HelpTopicTable() { return kTopics; }

// Scans in table order and compares keys with regard to case: Small with "DIAG" finds Diag.rtf,
// while Large with "DIAG" or Small with "diag" gives null, which callers must test for.
const HelpTopicEntry* FindHelpTopic(HelpViewer viewer, const QString& key) {
  const auto found = std::find_if(std::begin(kTopics), std::end(kTopics), [&](const HelpTopicEntry& entry) {
    return entry.Viewer == viewer && key == QLatin1String(entry.Key);
  });
  return found == std::end(kTopics) ? nullptr : found;
}

}  // namespace kestrin
