/*
 * Talks to a child process over its standard input and output, one command line out and one answer
 * line back. Send counts each command in pending_ and Answer counts it off, so a reply belongs to
 * its command by order alone. A call that needs its own reply first drains the replies still owed,
 * while ExecAfter leaves its two unread so that the test can go on. FileLock and ByAnotherProgram
 * do their work through Exec.
 */
#include "support/OtherProgram.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kestrin::test {

namespace {

// Long enough for any lock the tests hold, short enough to end a hung test.
constexpr int kAnswerWaitMs = 60000;

}  // namespace

OtherProgram::OtherProgram(const QString& file, int waitMs) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QStringLiteral(KESTRIN_OTHER_PROGRAM), QStringList());
  EXPECT_TRUE(process_.waitForStarted(kAnswerWaitMs)) << process_.errorString().toStdString();
  Send(QStringLiteral("open ") + file);
  EXPECT_EQ(Answer(), kDone) << file.toStdString();
  Send(QStringLiteral("wait %1").arg(waitMs));
  EXPECT_EQ(Answer(), kDone);
}

OtherProgram::~OtherProgram() {
  Drain();
  // The end of its input ends the child's read loop, so it closes the database and quits by
  // itself; it is killed only if that takes too long.
  process_.closeWriteChannel();
  if (!process_.waitForFinished(kAnswerWaitMs)) process_.kill();
}

void OtherProgram::Send(const QString& command) {
  // One command a line: the statements' own line breaks become blanks.
  QString line = command;
  line.replace(u'\n', u' ').replace(u'\r', u' ');
  process_.write(line.toUtf8() + '\n');
  process_.waitForBytesWritten(kAnswerWaitMs);
  ++pending_;
}

QString OtherProgram::Answer() {
  while (!process_.canReadLine()) {
    if (!process_.waitForReadyRead(kAnswerWaitMs)) {
      ADD_FAILURE() << "the other program gave no answer";
      // With nothing counted as owed, a Drain in progress stops here instead of waiting a full
      // minute for each further answer.
      pending_ = 0;
      return QStringLiteral("error no answer");
    }
  }
  --pending_;
  return QString::fromUtf8(process_.readLine()).trimmed();
}

QString OtherProgram::Drain() {
  QString last;
  while (pending_ > 0) last = Answer();
  return last;
}

QString OtherProgram::LaterAnswer() { return Drain(); }

QString OtherProgram::Exec(const QString& statements) {
  Drain();
  Send(QStringLiteral("exec ") + statements);
  return Answer();
}

QString OtherProgram::Value(const QString& query) {
  Drain();
  Send(QStringLiteral("value ") + query);
  const QString answer = Answer();
  // "ok 5" gives 5, and "busy" gives <busy>. An empty value comes as "ok ", which Answer trims to
  // "ok", hence the separate case below.
  if (answer.startsWith(QLatin1String("ok "))) return answer.mid(3);
  if (answer == kDone) return QString();
  return u'<' + answer + u'>';
}

void OtherProgram::KeepLog() {
  Drain();
  Send(QStringLiteral("keepLog"));
  EXPECT_EQ(Answer(), kDone);
}

void OtherProgram::Close() {
  Drain();
  Send(QStringLiteral("close"));
  EXPECT_EQ(Answer(), kDone);
}

void OtherProgram::Kill() {
  Drain();
  process_.kill();
  process_.waitForFinished(kAnswerWaitMs);
}

// The child takes commands in order, so the sleep holds back the statements. Two answers are then
// owed, and LaterAnswer returns the last, that of the statements.
void OtherProgram::ExecAfter(int delayMs, const QString& statements) {
  Send(QStringLiteral("sleep %1").arg(delayMs));
  Send(QStringLiteral("exec ") + statements);
}

void FileLock::Take(const QString& file) {
  if (holder_) {
    ADD_FAILURE() << "the file is locked already";
    return;
  }
  holder_ = std::make_unique<OtherProgram>(file);
  EXPECT_EQ(holder_->Exec(QStringLiteral("BEGIN EXCLUSIVE")), kDone);
}

void FileLock::Release() {
  if (!holder_) {
    ADD_FAILURE() << "no other program holds the file: the request never reached the lock";
    return;
  }
  EXPECT_EQ(holder_->Exec(QStringLiteral("ROLLBACK")), kDone);
  holder_.reset();
}

void ByAnotherProgram(const QString& file, const QStringList& statements) {
  OtherProgram other(file);
  for (const QString& statement : statements)
    EXPECT_EQ(other.Exec(statement), kDone) << statement.toStdString();
}

}  // namespace kestrin::test
