#pragma once
// The save-file dialog. Tests install ScriptedFileDialog, which records what
// was asked and answers with a scripted path or a cancel.

#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace kestrin {

struct SaveFileRequest {
  QString Title;
  QString Filter;         // pairs of description and pattern joined by "|": "CSV (*.csv)|*.csv"
  QString DefaultSuffix;  // added to a name typed without one: "csv"
  QString InitialFolder;
  QString FileName;  // the name offered: "Sim1"
  // A name in a folder that does not exist is refused with a message, and
  // the dialog is asked again with that name in the nearest folder that does.
  bool FolderMustExist = false;
};

// Asks for a file to save to; the dialog asks before an existing file is
// overwritten. nullopt when the person cancels.
std::optional<QString> AskSaveFileName(const SaveFileRequest& request, QWidget* parent = nullptr);

// The message that refuses a folder that does not exist.
QString MissingFolderText(const QString& folder);

// While one exists, AskSaveFileName shows nothing: it records the request and
// answers with the next queued answer (a cancel when the queue is empty). A
// relative path is answered as the dialog answers a name typed into it: in
// the request's InitialFolder.
class ScriptedFileDialog {
 public:
  ScriptedFileDialog();
  ~ScriptedFileDialog();
  ScriptedFileDialog(const ScriptedFileDialog&) = delete;
  ScriptedFileDialog& operator=(const ScriptedFileDialog&) = delete;

  void QueuePath(const QString& path) { answers_.push_back({false, path}); }
  void QueueCancel() { answers_.push_back({true, QString()}); }
  const std::vector<SaveFileRequest>& Asked() const { return asked_; }

  // Used by AskSaveFileName.
  static ScriptedFileDialog* Active();
  std::optional<QString> Answer(const SaveFileRequest& request);

 private:
  struct ScriptedAnswer {
    bool Cancelled;
    QString Path;
  };
  std::deque<ScriptedAnswer> answers_;
  std::vector<SaveFileRequest> asked_;
  ScriptedFileDialog* previous_;
};

}  // namespace kestrin
