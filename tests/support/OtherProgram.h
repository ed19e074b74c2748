#pragma once
// Another program on the database file: a process of its own (see
// OtherProgramMain.cpp), so that it holds its own locks, as a second copy of
// Kestrin or a database browser does. Connections within the test's process
// share its locks and cannot stand in for it.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

#include "support/PrintQString.h"

namespace kestrin::test {

// What the other program answers a statement that another connection's lock
// kept waiting for longer than its wait.
inline const QString kBusy = QStringLiteral("busy");
inline const QString kDone = QStringLiteral("ok");

class OtherProgram {
 public:
  // Opens file; each statement waits up to waitMs for another's lock.
  explicit OtherProgram(const QString& file, int waitMs = 20000);
  ~OtherProgram();
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // Runs the statements: kDone, kBusy or "error " and SQLite's reason.
  QString Exec(const QString& statements);
  // The first value of the first row of a query ("NULL" for none), or the
  // failure as Exec gives it, in angle brackets.
  QString Value(const QString& query);
  // Leaves the write-ahead log behind when it closes, as a browser that
  // quits without copying it into the file does.
  void KeepLog();
  // Closes the file, as a browser does when it quits.
  void Close();
  // Ends the program at once, as a browser that crashes ends: its log and
  // shared memory stay as they were.
  void Kill();
  // Runs the statements after the program has waited delayMs, while the
  // test goes on; LaterAnswer() gives what they answered.
  void ExecAfter(int delayMs, const QString& statements);
  QString LaterAnswer();

 private:
  void Send(const QString& command);
  QString Answer();
  // Reads the answers still to come; the last of them.
  QString Drain();

  QProcess process_;
  int pending_ = 0;
};

// Another program that holds the whole file in an exclusive transaction, so
// that every read and write of this program fails after its short wait, from
// Take to Release. A case whose request never reached the point where it
// takes the lock (a dialog that did not open) fails at Release, alone: the
// cases after it run.
class FileLock {
 public:
  void Take(const QString& file);
  void Release();

 private:
  std::unique_ptr<OtherProgram> holder_;
};

// Runs the statements in another program that opens the file for them and
// then quits; each must succeed.
void ByAnotherProgram(const QString& file, const QStringList& statements);

}  // namespace kestrin::test
