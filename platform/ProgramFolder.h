#pragma once
// The program's folder: the folder of the executable, beside which the data
// files, help texts and pictures sit. Tests may point it elsewhere.

#include <QString>

namespace kestrin {

QString ProgramFolder();

// The program folder followed by a relative path such as "/Images/Check.ico";
// backslashes in the path are taken as folder separators.
QString ProgramPath(const QString& relativePath);

// While one exists, ProgramFolder() reports the given folder.
class ProgramFolderOverride {
 public:
  explicit ProgramFolderOverride(const QString& folder);
  ~ProgramFolderOverride();
  ProgramFolderOverride(const ProgramFolderOverride&) = delete;
  ProgramFolderOverride& operator=(const ProgramFolderOverride&) = delete;

 private:
  QString previous_;
};

}  // namespace kestrin
