#include "platform/WholeFile.h"

#include <QSaveFile>

namespace kestrin {

bool WriteWholeFile(const QString& fileName, QByteArrayView bytes, QString& reason) {
  QSaveFile file(fileName);
  // Unbuffered, so that a short write (a full disk) reaches this check: a
  // buffered flush would count it as written.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    reason = file.errorString();
    return false;
  }
  // A write that stops short is tried again with the rest, so that the
  // system names its reason (EFBIG, ENOSPC) on the write that fails.
  const qint64 size = bytes.size();
  qint64 written = 0;
  while (written < size) {
    const qint64 count = file.write(bytes.data() + written, size - written);
    if (count <= 0) break;
    written += count;
  }
  if (written != size) {
    reason = file.error() != QFileDevice::NoError
                 ? file.errorString()
                 : QStringLiteral("Only part of the data could be written; the disk may be full.");
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    reason = file.errorString();
    return false;
  }
  return true;
}

}  // namespace kestrin
