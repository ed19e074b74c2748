#include "report/SaveToFile.h"

#include <QDir>

#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/ProgramFolder.h"
#include "report/ExportFile.h"

namespace kestrin {

const QString kSaveTitle = QStringLiteral("Save Simulation Data");
const QString kSaveCheckFailed = QStringLiteral(
    "An input check has failed. Please correct the marked field and accept the "
    "dialog again before saving the simulation.");

QString SaveFailedText(const QString& fileName, const QString& reason) {
  return QStringLiteral("The simulation could not be saved to the file\r\n%1\r\n\r\n%2")
      .arg(QDir::toNativeSeparators(fileName), reason);
}

void SaveToFile(WindowContext& context, QWidget* parent) {
  if (context.CheckRecord.HasFault()) {
    ShowMessage(kSaveCheckFailed, kStyleInformation, kSaveTitle);
    return;
  }

  SaveFileRequest request;
  request.Title = kSaveTitle;
  request.Filter = QStringLiteral("CSV (*.csv)|*.csv");
  request.DefaultSuffix = QStringLiteral("csv");
  request.InitialFolder = ProgramFolder();
  request.FileName = QStringLiteral("Sim%1").arg(context.ExportFileNumber);
  request.FolderMustExist = true;
  const std::optional<QString> fileName = AskSaveFileName(request, parent);
  if (!fileName || fileName->isEmpty()) return;

  QString reason;
  // Busy while the file is written, normal again before any message.
  const bool saved = [&] {
    const BusyPointer busy;
    return SaveFile(context.State, *fileName, reason);
  }();
  if (!saved) {
    ShowMessage(SaveFailedText(*fileName, reason), kStyleExclamation, kSaveTitle);
    return;
  }

  // The counter numbers the proposals; at the top of its 16-bit range it
  // stays there instead of wrapping to a negative name.
  if (context.ExportFileNumber < 32767) ++context.ExportFileNumber;
  if (context.Steps) context.Steps->FocusButton(MainButton::About);
}

}  // namespace kestrin
