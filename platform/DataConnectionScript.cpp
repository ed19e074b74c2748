/*
 * Turns the text of a SQL script into a finished SQLite file. CreateDatabaseFromScript reads the
 * script, SplitSqlScript cuts it into single statements, and RunScript executes them in order over
 * a Qt connection of its own. The work happens in a neighbouring ".part" file, which takes the
 * final name only after the commit succeeded. The first failure stops the run, and its text
 * travels back through the error strings.
 */
#include "platform/DataConnectionScript.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace kestrin {

// A scanner with one character of lookahead; a semicolon ends a statement only in Code mode. So "A
// 'x;y'; ; B" gives "A 'x;y'" and "B": the first semicolon lies in SingleQuote mode, and the blank
// piece is dropped.
QStringList SplitSqlScript(const QString& script) {
  QStringList statements;
  QString current;
  enum class Mode { Code, SingleQuote, DoubleQuote, LineComment, BlockComment } mode = Mode::Code;
  for (qsizetype i = 0; i < script.size(); ++i) {
    const QChar c = script[i];
    const QChar next = i + 1 < script.size() ? script[i + 1] : QChar();
    switch (mode) {
      case Mode::Code:
        if (c == u'-' && next == u'-') {
          mode = Mode::LineComment;
          ++i;
          continue;
        }
        if (c == u'/' && next == u'*') {
          mode = Mode::BlockComment;
          ++i;
          continue;
        }
        if (c == u';') {
          if (!current.trimmed().isEmpty()) statements << current.trimmed();
          current.clear();
          continue;
        }
        if (c == u'\'') mode = Mode::SingleQuote;
        if (c == u'"') mode = Mode::DoubleQuote;
        current += c;
        break;
      case Mode::SingleQuote:  // a doubled quote leaves and re-enters the string
        if (c == u'\'') mode = Mode::Code;
        current += c;
        break;
      case Mode::DoubleQuote:
        if (c == u'"') mode = Mode::Code;
        current += c;
        break;
      case Mode::LineComment:
        if (c == u'\n') {
          mode = Mode::Code;
          // The line break stays, to keep the words before and after the comment apart.
          current += c;
        }
        break;
      case Mode::BlockComment:
        if (c == u'*' && next == u'/') {
          mode = Mode::Code;
          ++i;
          current += u' ';
        }
        break;
    }
  }
  // The last statement may lack its semicolon.
  if (!current.trimmed().isEmpty()) statements << current.trimmed();
  return statements;
}

namespace {

bool RunScript(const QString& connectionName, const QString& databaseFile, const QStringList& statements,
               QString& error) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
  db.setDatabaseName(databaseFile);
  if (!db.open()) {
    error = db.lastError().text();
    return false;
  }
  bool ok = db.transaction();
  {
    // The query lives in its own block, so it is gone before the connection is closed.
    QSqlQuery query(db);
    for (const QString& statement : statements) {
      if (!ok) break;
      if (!query.exec(statement)) {
        error = QStringLiteral("%1\nin: %2").arg(query.lastError().text(), statement.left(200));
        ok = false;
      }
    }
  }
  if (ok && !db.commit()) {
    error = db.lastError().text();
    ok = false;
  }
  if (!ok) db.rollback();
  db.close();
  return ok;
}

}  // namespace

bool CreateDatabaseFromScript(const QString& scriptFile, const QString& databaseFile, QString* error) {
  QString reason;
  auto fail = [&](const QString& message) {
    if (error) *error = message;
    return false;
  };
  if (QFileInfo::exists(databaseFile)) return fail(QStringLiteral("%1 exists already.").arg(databaseFile));
  QFile script(scriptFile);
  if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return fail(QStringLiteral("%1 could not be read: %2").arg(scriptFile, script.errorString()));
  }
  const QStringList statements = SplitSqlScript(QString::fromUtf8(script.readAll()));

  // Built under a temporary name and renamed at the end, so that a failure
  // never leaves a half-filled database where the program looks for one.
  const QString partial = databaseFile + QStringLiteral(".part");
  // A leftover of an interrupted run would otherwise be opened with its tables still in it.
  QFile::remove(partial);
  static int counter = 0;
  const QString connectionName = QStringLiteral("CreateDatabaseFromScript#%1").arg(++counter);
  const bool ok = RunScript(connectionName, partial, statements, reason);
  // Only possible here, after RunScript has returned: Qt wants no QSqlDatabase or query in use
  // when a connection is removed.
  QSqlDatabase::removeDatabase(connectionName);
  if (!ok) {
    QFile::remove(partial);
    return fail(QStringLiteral("%1 could not be built from %2: %3").arg(databaseFile, scriptFile, reason));
  }
  // QFile::rename does not overwrite, so a database that appeared since the check above is kept
  // and the build fails.
  if (!QFile::rename(partial, databaseFile)) {
    QFile::remove(partial);
    return fail(QStringLiteral("%1 could not be written.").arg(databaseFile));
  }
  return true;
}

}  // namespace kestrin
