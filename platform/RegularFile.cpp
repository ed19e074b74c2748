/*
 * Reads a regular file into memory up to a byte limit, telling other file types, oversized files
 * and system errors apart in the result.
 */
#include "platform/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestrin {

namespace {

RegularFileBytes Failure(int error) {
  RegularFileBytes file;
  file.Reason = QString::fromLocal8Bit(std::strerror(error));
  return file;
}

}  // namespace

RegularFileBytes ReadRegularFile(const QString& path, qint64 maxBytes) {
  // Opened without waiting, and its type checked before anything is read.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Failure(errno);
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file checked is the one read.
  if (::fstat(fd, &info) != 0) {
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(fd);
    return Failure(error);
  }
  RegularFileBytes file;
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    file.Outcome = RegularFileOutcome::NotRegular;
    return file;
  }
  while (file.Bytes.size() <= maxBytes) {
    char buffer[64 * 1024];
    // Reads at most one byte past the limit: with maxBytes 10, a 10-byte file ends at got 0, while
    // an 11-byte file leaves the loop as too large.
    const auto wanted = std::min<qint64>(sizeof buffer, maxBytes + 1 - file.Bytes.size());
    // A read interrupted by a signal (EINTR) is simply tried again.
    const ssize_t got = ::read(fd, buffer, static_cast<std::size_t>(wanted));
    if (got == 0) break;
    if (got > 0) {
      file.Bytes.append(buffer, got);
    } else if (errno != EINTR) {
      const int error = errno;
      ::close(fd);
      return Failure(error);
    }
  }
  ::close(fd);
  file.Outcome = file.Bytes.size() > maxBytes ? RegularFileOutcome::TooLarge : RegularFileOutcome::Read;
  if (file.Outcome == RegularFileOutcome::TooLarge) file.Bytes.clear();
  return file;
}

}  // namespace kestrin
