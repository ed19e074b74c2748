/*
 * Builds a read-only text box and fills it from a rich-text file. The box is created empty, so a
 * window that adds one calls ShowRtfFile on it afterwards. The reader writes straight into the
 * box's own document, and a plain message takes the place of the contents when the read gives
 * nothing to show.
 */
#include "common/RtfFileView.h"

#include <QDir>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/Fonts.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfReader.h"
#include "platform/Twips.h"

namespace kestrin {

QTextEdit* AddRtfFileView(QWidget& parent, const QString& name, int left, int top, int width, int height) {
  auto* view = new QTextEdit(&parent);
  view->setObjectName(name);
  view->setReadOnly(true);
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setAcceptRichText(false);
  view->setFont(DialogFont());  // what a file does not set itself
  PlaceTwips(*view, left, top, width, height);
  return view;
}

void ShowRtfFile(QTextEdit& view, const QString& file, const QString& notReadText) {
  const QString path = ProgramPath(file);
  const RtfFileRead read = ReadRtfFile(path, *view.document());
  const QString notRead = notReadText.arg(QDir::toNativeSeparators(path));
  if (read == RtfFileRead::NotRead) view.setPlainText(notRead);
  // The limit is shown in whole MiB: shifting the byte count right by 20 divides it by 1048576.
  if (read == RtfFileRead::TooLarge)
    view.setPlainText(notRead +
                      QStringLiteral(" The file is larger than %1 MiB.").arg(kRtfMaxFileBytes >> 20));
  if (read == RtfFileRead::NoText) view.setPlainText(notRead + QStringLiteral(" The file holds no text."));
  view.moveCursor(QTextCursor::Start);
}

}  // namespace kestrin
