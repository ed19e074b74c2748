#pragma once
// "Save To File" on the main window: asks for the export file's name, writes
// it and numbers the next proposal.

#include <QString>

#include "common/WindowContext.h"

class QWidget;

namespace kestrin {

// The click of the main window's "Save To File" button. While the input
// check record holds a fault (the last check that a window ran failed), it
// only says so. Otherwise it offers
// "Sim" and the export counter in the program's folder, in a dialog that
// insists on a folder that exists; after a completed save it advances the
// counter (up to 32767) and gives "About ..." the focus. A cancelled dialog
// ends it silently; a failed write is reported and leaves the counter and
// the focus as they were.
void SaveToFile(WindowContext& context, QWidget* parent = nullptr);

// The texts of its message boxes, for the tests.
extern const QString kSaveTitle;
extern const QString kSaveCheckFailed;
// The failure message for a file and the system's reason.
QString SaveFailedText(const QString& fileName, const QString& reason);

}  // namespace kestrin
