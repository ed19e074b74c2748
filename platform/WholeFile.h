#pragma once
// Writes a file so that it is either complete or as it was before: the bytes
// go to a temporary file beside the target, which replaces the target by a
// rename only once every byte is written and flushed to the disk. A failure
// (a full disk, a read-only folder, a file-size limit) leaves the earlier
// file untouched and no temporary file behind. Uses Qt Core only, so that the
// command-line tools can write the program's files too.

#include <QByteArrayView>
#include <QString>

namespace kestrin {

// On failure returns false and sets reason: the system's explanation
// ("No space left on device"), without the file name.
bool WriteWholeFile(const QString& fileName, QByteArrayView bytes, QString& reason);

}  // namespace kestrin
