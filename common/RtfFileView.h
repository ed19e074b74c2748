#pragma once
// The read-only text box of the help viewers and the calculations window: it
// shows a rich-text file of the program folder, which the user may select
// and copy but not change.

#include <QString>

class QTextEdit;
class QWidget;

namespace kestrin {

// A read-only text box of the given object name and place (in twips) on parent.
QTextEdit* AddRtfFileView(QWidget& parent, const QString& name, int left, int top, int width, int height);

// Reads the file (a path under the program folder, "/HelpFile/Calcs.rtf")
// into the view afresh and opens it at its top, with nothing selected. A file
// that cannot be read shows notReadText, with %1 the file's full path; one
// larger than the reader reads is not read at all, and the text says so, as
// it does for a file that holds no text.
void ShowRtfFile(QTextEdit& view, const QString& file, const QString& notReadText);

}  // namespace kestrin
