#pragma once
// The help keys: for each, the viewer that shows it, its help file under the
// program folder and the title the viewer shows. Keys are compared exactly,
// letter case included.

#include <QString>
#include <span>

namespace kestrin {

enum class HelpViewer {
  Small,  // SmallHelpViewer
  Large,  // LargeHelpViewer
};

struct HelpTopicEntry {
  const char* Key;
  HelpViewer Viewer;
  const char* File;   // under the program folder: "/HelpFile/SimID.rtf"
  const char* Title;  // the viewer's title band
};

std::span<const HelpTopicEntry> HelpTopicTable();

// The entry of key among the rows of the given viewer; nullptr when that
// viewer has no such key (also for a key of the other viewer).
const HelpTopicEntry* FindHelpTopic(HelpViewer viewer, const QString& key);

}  // namespace kestrin
