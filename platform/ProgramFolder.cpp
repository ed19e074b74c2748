/*
 * Builds paths from the executable's folder or, while one is set, a shared override that nests by
 * restoring its predecessor.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace kestrin {
namespace {

QString overrideFolder;

}  // namespace

QString ProgramFolder() {
  return overrideFolder.isEmpty() ? QCoreApplication::applicationDirPath() : overrideFolder;
}

QString ProgramPath(const QString& relativePath) {
  QString path = relativePath;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // No separator is added, so the relative path must bring its own leading one.
  return ProgramFolder() + path;
}

ProgramFolderOverride::ProgramFolderOverride(const QString& folder) : previous_(overrideFolder) {
  overrideFolder = folder;
}

ProgramFolderOverride::~ProgramFolderOverride() { overrideFolder = previous_; }

}  // namespace kestrin
