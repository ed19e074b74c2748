/*
 * Maps picture names of the program folder to files and loads them as pixmaps or icons, with the
 * three loaders sharing one path rule.
 */
#include "platform/Pictures.h"

#include "platform/ProgramFolder.h"

namespace kestrin {

QString PicturePath(const QString& relativePath) {
  QString path = ProgramPath(relativePath);
  // The ending matches in either letter case: "A.WMF" loses its last four letters and becomes
  // "A.svg".
  if (path.endsWith(QStringLiteral(".wmf"), Qt::CaseInsensitive)) {
    path.chop(4);
    path += QStringLiteral(".svg");
  }
  return path;
}

QPixmap LoadPicture(const QString& relativePath) { return QPixmap(PicturePath(relativePath)); }

QPixmap LoadIconPicture(const QString& relativePath) {
  const QIcon icon(PicturePath(relativePath));
  return icon.isNull() ? QPixmap() : icon.pixmap(QSize(32, 32));
}

QIcon LoadIcon(const QString& relativePath) { return QIcon(PicturePath(relativePath)); }

}  // namespace kestrin
