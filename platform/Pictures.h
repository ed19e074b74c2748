#pragma once
// Pictures from the program folder. Icons load through Qt; a ".wmf" name
// is looked up with the ".svg" ending, since the program ships its metafile
// pictures as SVG. A missing or unreadable file gives a null picture, which
// shows as empty.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kestrin {

// The file that a picture name of the program folder stands for, e.g.
// "\Images\Zodozo.wmf" -> <program folder>/Images/Zodozo.svg.
QString PicturePath(const QString& relativePath);

// The picture at its largest size in the file.
QPixmap LoadPicture(const QString& relativePath);
// The picture at the size a 480 x 480 twips image control shows (32 x 32).
QPixmap LoadIconPicture(const QString& relativePath);
QIcon LoadIcon(const QString& relativePath);

}  // namespace kestrin
