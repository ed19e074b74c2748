#pragma once
// A disk that fails where a commit of the rollback journal syncs or removes
// a file, for the tests of what a write reports when the disk fails in the
// middle of its commit; it also tells the tests when a connection waits for
// another program's lock, and lets another program act at a given moment of
// a write. While a DiskFaults lives, SQLite opens every file
// (the program's connections and the test's own) through it, by way of the
// file system it found first; it passes everything through but the armed
// fault, and keeps a write-ahead log as the real one does.

#include <functional>
#include <ostream>

namespace kestrin::test {

enum class DiskFault {
  None,
  // Before the commit point: the journal's sync, the database file's sync.
  JournalSync,
  DatabaseSync,
  // The commit point itself: the journal cannot be removed.
  JournalRemoval,
  // After the commit point: the folder's sync once the journal is removed.
  FolderSyncAfterJournalRemoval,
  // In WAL mode, the log's sync at a commit: the commit's frames are in the
  // log, but no reader is told of them.
  WalSync,
};

// What a write leaves on disk when a fault strikes its commit.
enum class OnDisk { Written, NothingWritten };

// A case of a fault in a commit, named for the test's name.
struct CommitFault {
  const char* Name;
  DiskFault Fault;
  OnDisk Outcome;
};

inline void PrintTo(const CommitFault& fault, std::ostream* os) { *os << fault.Name; }

class DiskFaults {
 public:
  DiskFaults();
  ~DiskFaults();
  DiskFaults(const DiskFaults&) = delete;
  DiskFaults& operator=(const DiskFaults&) = delete;

  // The fault that strikes from now on, at every place it names.
  void Arm(DiskFault fault);
  // How often the armed fault has struck since it was armed.
  int Struck() const;
  // Runs meanwhile once, when a connection of this process next opens a
  // rollback journal: in a write, after its check and before its commit,
  // so that another program can try to come between the two.
  void AtNextJournalOpen(std::function<void()> meanwhile);
  // Runs meanwhile once, when a connection of this process next waits for
  // another program's lock.
  void AtNextWait(std::function<void()> meanwhile);
  // How often a connection of this process has waited for another
  // program's lock (each pause of its wait counts).
  int Waits() const;
  // How long those pauses were asked to last, added up, in microseconds: the
  // time the connections gave another program's lock before giving up.
  long long WaitedMicroseconds() const;
};

}  // namespace kestrin::test
