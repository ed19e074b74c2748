#include "platform/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/RoomScroll.h"

namespace kestrin {
namespace {

ScriptedFileDialog* activeScript = nullptr;

// "CSV (*.csv)|*.csv|All (*.*)|*.*" -> {"CSV (*.csv)", "All (*.*)"}: the
// description of each pair names its patterns for Qt.
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    filters << QStringLiteral("%1 (%2)").arg(
        parts[i].section(QLatin1Char('('), 0, 0).trimmed(),
        QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
  return filters;
}

std::optional<QString> AskOnce(const SaveFileRequest& request, QWidget* parent) {
  const ModalPointer modal;
  if (ScriptedFileDialog* script = ScriptedFileDialog::Active()) return script->Answer(request);

  QFileDialog dialog(parent, request.Title, request.InitialFolder);
  // Qt's own dialog rather than the desktop's, so that it is drawn in the program's font.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFont(DialogFont());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(NameFilters(request.Filter));
  dialog.setDefaultSuffix(request.DefaultSuffix);
  if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
  // Qt's size for it may be larger than a small screen's room.
  RoomScroll::FitEachShow(dialog, ButtonRow::StaysInView);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

// The folder itself if it exists, else its nearest ancestor that does.
QString NearestExistingFolder(QString folder) {
  while (!QFileInfo(folder).isDir()) {
    const QString parent = QFileInfo(folder).path();
    if (parent == folder) return QString();
    folder = parent;
  }
  return folder;
}

}  // namespace

QString MissingFolderText(const QString& folder) {
  return QStringLiteral("The folder\r\n%1\r\ndoes not exist. Please choose a folder that exists.")
      .arg(QDir::toNativeSeparators(folder));
}

std::optional<QString> AskSaveFileName(const SaveFileRequest& request, QWidget* parent) {
  SaveFileRequest asked = request;
  for (;;) {
    const std::optional<QString> chosen = AskOnce(asked, parent);
    if (!chosen || !asked.FolderMustExist) return chosen;
    const QFileInfo file(QDir::fromNativeSeparators(*chosen));
    if (QFileInfo(file.path()).isDir()) return chosen;
    ShowMessage(MissingFolderText(file.path()), kStyleExclamation, request.Title);
    asked.InitialFolder = NearestExistingFolder(file.path());
    asked.FileName = file.fileName();
  }
}

ScriptedFileDialog::ScriptedFileDialog() : previous_(activeScript) { activeScript = this; }

ScriptedFileDialog::~ScriptedFileDialog() { activeScript = previous_; }

ScriptedFileDialog* ScriptedFileDialog::Active() { return activeScript; }

std::optional<QString> ScriptedFileDialog::Answer(const SaveFileRequest& request) {
  asked_.push_back(request);
  if (answers_.empty()) return std::nullopt;
  const ScriptedAnswer answer = answers_.front();
  answers_.pop_front();
  if (answer.Cancelled) return std::nullopt;
  // A bare name typed into the dialog names a file in the folder it shows.
  if (QFileInfo(answer.Path).isRelative())
    return QDir::toNativeSeparators(QDir(request.InitialFolder).filePath(answer.Path));
  return answer.Path;
}

}  // namespace kestrin
