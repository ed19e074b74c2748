#pragma once
// A full disk for the tests: while one exists, this process cannot write a
// file beyond the given size. A write that crosses it fails with EFBIG
// ("File too large") because the program's process set-up, which the test
// main runs, ignores SIGXFSZ; this class only lowers the limit. Without that
// set-up the signal would end the test program, so the limit is then not
// set and the test fails, saying why.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>

namespace kestrin::test {

// Whether SIGXFSZ is ignored in this process.
inline bool FileSizeSignalIgnored() {
  struct sigaction current {};
  return sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
    if (!FileSizeSignalIgnored()) {
      ADD_FAILURE() << "SIGXFSZ is not ignored: a write beyond the file-size limit would end the program";
      return;
    }
    rlimit small = saved_;
    small.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

}  // namespace kestrin::test
