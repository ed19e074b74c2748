#pragma once
// What the process needs before the program starts: a write that crosses the
// file-size limit (ulimit -f) fails with EFBIG ("File too large") and is
// reported as a full disk is, instead of ending the program through SIGXFSZ
// with every input lost. main() calls it first, and so does the tests' main,
// so that the tests run with the program's handling.

namespace kestrin {

void PrepareProcess();

}  // namespace kestrin
