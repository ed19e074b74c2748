#pragma once
// Reads a whole file only when it is a regular file of bounded size, so that
// a FIFO, a device or a folder named in a file's place is refused at once
// (an open() without O_NONBLOCK would wait for a FIFO's writer, and a device
// may never end). Uses Qt Core only, so that the command-line tools read
// their files alike.

#include <QByteArray>
#include <QString>

namespace kestrin {

enum class RegularFileOutcome {
  Read,
  NotRegular,  // a FIFO, a device, a folder, ...
  TooLarge,    // larger than the limit, whatever size it claims
  Failed,      // it cannot be opened or read: Reason says why
};

struct RegularFileBytes {
  RegularFileOutcome Outcome = RegularFileOutcome::Failed;
  QByteArray Bytes;  // the whole file, when Read
  QString Reason;    // the system's explanation, when Failed
};

// The bytes of a regular file of at most maxBytes. Nothing past the limit is
// read: one byte past it tells a file that is too large.
RegularFileBytes ReadRegularFile(const QString& path, qint64 maxBytes);

}  // namespace kestrin
