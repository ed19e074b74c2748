#pragma once
// A FIFO that no program writes to, made in place of a file the program
// reads: an open() of it that waits for a writer would wait for ever. So that
// such a test fails instead of hanging, a watch opens the FIFO for writing
// (and closes it at once) when the test is still running after
// kFifoHangSeconds: a waiting open() then returns, and WaitWasReleased says
// that it had to. The watch ends with the object.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kestrin::test {

// What catches a hang, far beyond what opening a file takes.
inline constexpr int kFifoHangSeconds = 30;

class WriterlessFifo {
 public:
  explicit WriterlessFifo(const QString& path) : path_(QFile::encodeName(path)) {
    if (::mkfifo(path_.constData(), 0600) != 0) {
      ADD_FAILURE() << "no FIFO could be made at " << path_.constData();
      return;
    }
    watch_ = std::thread([this] { Watch(); });
  }

  ~WriterlessFifo() {
    {
      const std::lock_guard lock(mutex_);
      ended_ = true;
    }
    endedChanged_.notify_one();
    if (watch_.joinable()) watch_.join();
  }

  WriterlessFifo(const WriterlessFifo&) = delete;
  WriterlessFifo& operator=(const WriterlessFifo&) = delete;

  bool WaitWasReleased() const {
    const std::lock_guard lock(mutex_);
    return released_;
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    auto wait = std::chrono::seconds(kFifoHangSeconds);
    // Opening for writing without a reader fails at once, so it is tried again
    // until the waiting reader is there or the test goes on.
    while (!endedChanged_.wait_for(lock, wait, [this] { return ended_; })) {
      released_ = true;
      const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      wait = std::chrono::seconds(1);
    }
  }

  const QByteArray path_;
  mutable std::mutex mutex_;
  std::condition_variable endedChanged_;
  bool ended_ = false;
  bool released_ = false;
  std::thread watch_;
};

}  // namespace kestrin::test
