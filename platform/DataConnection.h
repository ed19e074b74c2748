#pragma once
// A data connection to one table of a SQLite database file, as the editors use
// it: bind to a file and a table, read the names of the records in table order
// with the row of each (all of them, or those that could bear a given name),
// read one record by its row, and add, change or delete a record by its row.
//
// Every request works on the file as it is now: a request that failed closes
// the connection, and a file replaced on disk since it was opened is opened
// afresh, so a lock, a read-only spell or a restored backup never outlives
// itself. Every write binds its values as parameters, runs in one transaction
// and reports its failure; nothing is ever written by building SQL from a name
// or a value. The file is opened only if it exists and never created.
//
// Another program may write the same file at any moment (a second copy of
// this program, a database browser that compacts the file and so renumbers
// the rows). So each write takes the file's write lock before it reads
// anything, checks under it that the table still is as the editor saw it,
// and only then writes: nobody can come between the check and the write.
// A request waits up to kLockWaitSeconds for another program's lock, then
// fails with kAnotherProgramWriting.
//
// Every connection sets its journal before anything reads the file: the
// rollback journal, which other programs read as before, synced with its
// folder so that a write reported as done survives a power loss right after
// it. A file that another program left in WAL mode is switched back to the
// rollback journal when no other connection holds it; while another program
// holds it, the connection works in WAL mode with a sync at every commit,
// and lets go of the file after each request, so that the next one can
// switch it back once that program has closed it.
//
// Nothing here opens the file, its journal or its log beside SQLite: on
// Linux, closing any descriptor of a file drops every lock the process holds
// on it, SQLite's own included. What a check needs of the file is read
// through SQLite's own open file.
//
// The outcome of a write is the outcome on disk: a commit that the disk
// reported an error for (the folder's sync after the journal's removal) but
// that took place is reported as done, with the disk's error as Warning().
// In WAL mode a commit whose log sync failed is done when a reader of the
// file sees it (the data version of the program's second connection moved);
// else its frames, in the log past those readers see, are overwritten, so
// that no reader finds them after a crash of the program holding the log.
//
// Records are addressed by a row id that no column hides: a column declared
// under the name rowid, _rowid_ or oid is what SQLite reads under that name,
// so every statement by row takes the first of them that the table does not
// declare, chosen again under the lock of each request. A table that
// declares all three, or has no row ids, is refused. A table that lacks a
// column every file of the program has had, or a view, is another
// program's: the file is refused, and nothing of it is written.
//
// A file made before the program's record had all its columns is given the
// columns it lacks when it is opened (each time a file is opened afresh):
// all of them in one write transaction, each with the value that records
// made before it hold (none where the column names no such value) read in
// every record stored, and nothing else of the file changes: no row is
// rewritten. A file that has every column
// is only read. When they cannot be added (a read-only file, a lock held
// beyond the wait, a full disk) the records are read all the same, and a
// write of a missing column says why it could not be added.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

struct sqlite3;
class QSqlDatabase;

namespace kestrin {

// One field of a write: its name (letter case ignored) and its value.
struct FieldValue {
  QString Name;
  QVariant Value;
};

// The kind of value a column holds, as its table declares it.
enum class ColumnType { Text, Integer, Real };

// A column that the program's record keeps in its table: its name, one of
// the program's own identifiers, its type, the value that records made
// before it hold once a file of such records is given the column: a number
// (double) or a text, null for none; and whether every file of the program
// has had it, so that a table without it is another program's.
struct TableColumn {
  QString Name;
  ColumnType Type = ColumnType::Text;
  QVariant OlderValue{};
  bool InEveryFile = false;
};

// A record's row in its table: stable while the record exists, never reused
// for another record while the connection's reader holds it.
using RowId = qint64;

// A stored name and the row of its record; nullopt for a record without a name.
struct StoredName {
  RowId Row = 0;
  std::optional<QString> Name;
};

// One stored record: its row and its fields in table order.
struct StoredRecord {
  RowId Row = 0;
  QStringList FieldNames;
  QList<QVariant> Values;

  // A field by position (0 is the first) or by name (letter case ignored);
  // nullopt when there is no such field, a null QVariant when it holds no value.
  std::optional<QVariant> Field(int position) const;
  std::optional<QVariant> Field(const QString& name) const;
};

// The name an addition gives its record: no stored record may bear it in
// Field already, letter case ignored as FirstRowNamed folds it. Refusal is
// what the addition then says.
struct NewName {
  QString Field;
  QString Name;
  QString Refusal;
};

// Why a record could not be read again: its row is gone.
inline const QString kRecordNoLongerInTable = QStringLiteral("The record is no longer in the table.");

// How long a request waits for another program's lock on the file.
inline constexpr int kLockWaitSeconds = 5;

// Why a request failed when another program held the file's lock for longer
// than the wait.
inline const QString kAnotherProgramWriting =
    QStringLiteral(
        "Another program is writing the database file and kept it locked for longer than %1 "
        "seconds. Please try again once it has finished.")
        .arg(kLockWaitSeconds);

// Why a write failed when another program kept reading the file for longer
// than the wait, so that the write could not end: the write lock was the
// program's, but its commit has to wait for every reader.
inline const QString kAnotherProgramUsing =
    QStringLiteral(
        "Another program is using the database file and kept it open for reading for longer than %1 "
        "seconds. Please try again once it has finished.")
        .arg(kLockWaitSeconds);

// The journal a connection keeps: the rollback journal, or the write-ahead
// log of a file that another program holds in WAL mode.
enum class JournalMode { Rollback, WriteAhead };

// Why a change or removal wrote nothing when the row no longer holds the
// record that was read.
inline const QString kRecordChangedMeanwhile =
    QStringLiteral("Another program changed or removed the record meanwhile.");

// Whether now holds exactly the record read: the same fields, each value of
// one type and equal, so that a number stored as text, or 1 stored for 1.0,
// differs; a column added to the table since may only be empty, or hold the
// older records' value that columns give it. The rows are not compared: a
// record moved by a compaction is the same record.
bool SameRecord(const StoredRecord& read, const StoredRecord& now, const QList<TableColumn>& columns = {});

// The first of names (in their order) equal to name, letter case ignored as
// QString::toLower folds it, or exactly; nullopt when none is.
std::optional<RowId> FirstRowNamed(const QList<StoredName>& names, const QString& name,
                                   Qt::CaseSensitivity sensitivity);

// The record that a name, typed or shown, stands for: the record on show when
// it bears the name exactly, else the first record that bears it exactly,
// else (letter case ignored) the first that bears it in any letter case. So
// a name reaches its own record even where letter-case twins are stored.
std::optional<RowId> RowForName(const QList<StoredName>& names, const QString& name,
                                std::optional<RowId> onShow, Qt::CaseSensitivity sensitivity);

class DataConnection {
 public:
  // connectionName must be unique among the connections alive at the same time.
  explicit DataConnection(QString connectionName);
  ~DataConnection();
  DataConnection(const DataConnection&) = delete;
  DataConnection& operator=(const DataConnection&) = delete;

  // A connection name made unique with a running number, for windows that can
  // exist more than once in a run.
  static QString UniqueName(const QString& prefix);

  // Names the database file and the table that the next requests use, and
  // the columns the table is to have: those it lacks are added when the file
  // is opened, to a table that holds every column marked InEveryFile (else
  // the file is another program's and is refused). The names are the
  // program's own identifiers; with no columns the table is taken as it is.
  void Bind(const QString& databaseFile, const QString& table, QList<TableColumn> columns = {});
  const QString& DatabaseFile() const { return file_; }
  const QString& Table() const { return table_; }
  const QList<TableColumn>& Columns() const { return columns_; }

  // The field nameField (a field of the table) of every record in table order,
  // with the row of each; nullopt, with Error() set, when it cannot be read.
  std::optional<QList<StoredName>> ReadNames(const QString& nameField);

  // As ReadNames, but only the records whose name could be name (exactly, or
  // with Qt::CaseInsensitive letter case ignored as FirstRowNamed folds it):
  // every record that bears it is among them, in table order, with perhaps a
  // few others, so that FirstRowNamed and RowForName give the same row over
  // them as over every name.
  std::optional<QList<StoredName>> ReadNamesLike(const QString& nameField, const QString& name,
                                                 Qt::CaseSensitivity sensitivity);

  // The record in row; nullopt, with Error() set, when it cannot be read or is
  // no longer in the table (kRecordNoLongerInTable).
  std::optional<StoredRecord> ReadRecord(RowId row);

  // Writes, each in one transaction; on failure nothing is written and Error()
  // says why. A write that took place although the disk reported an error
  // at its commit succeeds, with that error as Warning(). Add returns the new record's row, and refuses when
  // a stored record bears its name already. Change and Remove act on the row of the record read, only while
  // that row holds exactly what was read: every field equal, the name to the letter.
  std::optional<RowId> Add(const QList<FieldValue>& fields, const NewName& name);
  bool Change(const StoredRecord& read, const QList<FieldValue>& fields);
  bool Remove(const StoredRecord& read);

  // Why the last operation that failed did so; empty after a success.
  const QString& Error() const { return error_; }
  // The error the disk reported at the commit of the last write, which
  // took place all the same; empty otherwise.
  const QString& Warning() const { return warning_; }

 private:
  bool Open();
  void Close();
  // Ends each request: a connection on a file in WAL mode closes, so that
  // the program holds no log open between requests and the next request may
  // switch the file back to the rollback journal.
  class RequestScope {
   public:
    explicit RequestScope(DataConnection& connection) : connection_(connection) {}
    ~RequestScope();
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;

   private:
    DataConnection& connection_;
  };
  // Records the failure and closes the connection, so the next request opens
  // the file as it is then.
  bool Fail(const QString& message);
  bool ReadFailure(const QString& reason);
  bool CheckTable();
  // The table as the file holds it: its columns, the name that reaches its
  // row ids, or why the program does not work on it (another program's
  // table, a view, no row id to be had); no columns when the file has no
  // such table. Read on connection in the transaction it has open, which
  // holds the file's state from its first read of the schema on.
  struct TableShape {
    QStringList Columns;
    QString RowId = QStringLiteral("rowid");
    QString Refusal;
    QString Failure;
  };
  TableShape ReadShape(sqlite3* connection) const;
  // The shape read in a read transaction of its own on the Qt connection.
  TableShape ReadShapeNow() const;
  // The shape read in the write transaction the Qt connection holds, the
  // schema checked against the file first.
  TableShape ReadShapeUnderLock(sqlite3* connection) const;
  // The refusal of the table a shape found, if there is one.
  QString RefusalOf(const QString& type, bool withoutRowId, const QStringList& columns) const;
  // The columns of columns_ that the table lacks, letter case ignored.
  QList<TableColumn> MissingColumns(const QStringList& tableColumns) const;
  // Adds the columns the table lacks, in one write transaction that checks
  // again under its lock which ones another program has not added meanwhile;
  // the reason it could not, empty when the table has them all.
  QString AddMissingColumns(const TableShape& before);
  // The quoted table columns of the fields, matched without regard to letter case.
  std::optional<QStringList> ColumnNames(const QList<FieldValue>& fields);
  // Runs one statement in a transaction that holds the write lock from its
  // start: first the check, whose refusal ends it with nothing written
  // (nullopt to go on), then the statement. Both are given the name that
  // reaches the row ids, read under the lock. The row it inserted (0 for
  // other statements).
  std::optional<RowId> Write(const std::function<std::optional<QString>(const QString& rowId)>& check,
                             const std::function<QString(const QString& rowId)>& statement,
                             const QList<QVariant>& values);
  // In WAL mode, the data version the reader of names sees: it moves with
  // every commit another connection makes that a reader of the file sees
  // (SQLite's own answer, from a connection of the program's beside the
  // writing one); nullopt in the rollback journal or when it cannot be read.
  std::optional<QString> SeenVersion() const;
  // After a commit in WAL mode that failed at the log's sync and that no
  // reader sees: its frames are in the log all the same, past those readers
  // see, and a recovery of the log (after the crash of the program that
  // holds it open) would bring them back. A write of the header as it is
  // takes their place, so that nothing was written stays true.
  void OverwriteUnseenCommit(const QSqlDatabase& db);
  // Whether a transaction whose COMMIT failed was committed all the same,
  // counterBefore being the file's change counter under its write lock.
  bool CommittedAllTheSame(const QSqlDatabase& db, std::optional<quint32> counterBefore) const;
  // The refusal of an addition whose name is stored already, or the reason
  // the names could not be read; nullopt to go on.
  std::optional<QString> NameTaken(const NewName& name, const QString& rowId);
  // The refusal of a change or removal whose row no longer holds read, or
  // the reason it could not be read; nullopt to go on.
  std::optional<QString> RecordChanged(const StoredRecord& read, const QString& rowId);
  // The record in row, none when no record is there, or the reason it could
  // not be read.
  struct RecordQuery {
    std::optional<StoredRecord> Record;
    QString Failure;
  };
  RecordQuery QueryRecord(RowId row, const QString& rowId);
  // A query of (row, name) of the records whose name could be name, with
  // the values it binds.
  struct NameQuery {
    QString Statement;
    QStringList Values;
  };
  NameQuery NamesLike(const QString& quotedField, const QString& name, Qt::CaseSensitivity sensitivity,
                      const QString& rowId) const;
  // Every (row, name) of the table in table order.
  NameQuery AllNames(const QString& quotedField, const QString& rowId) const;
  QString ReadFailureText(const QString& reason) const;
  // The field nameField quoted for a statement, the table's file open;
  // nullopt, with Error() set, when it cannot be opened or nameField is no
  // field name.
  std::optional<QString> QuotedNameField(const QString& nameField);
  // Runs a query of rows (row, name) with its text values bound in order,
  // through the reader of names, in a read transaction in which the query
  // is made for the name that reaches the row ids.
  std::optional<QList<StoredName>> ReadNameRows(const std::function<NameQuery(const QString& rowId)>& query);
  QString QuotedTable() const;

  QString connectionName_;
  QString file_;
  QString table_;
  QList<TableColumn> columns_;
  // Why the columns the open file's table lacks could not be added; empty
  // when it has them all.
  QString columnsFailure_;
  QString openFile_;
  // The identity (device, inode) of the file that is open.
  std::pair<quint64, quint64> openIdentity_{0, 0};
  // A second connection to the open file that reads lists of names straight
  // from SQLite: one row costs a fraction of what a row of a Qt query does,
  // which counts for tables of many thousand records. It is opened and
  // closed with the Qt connection, and only ever reads.
  sqlite3* nameReader_ = nullptr;
  JournalMode journal_ = JournalMode::Rollback;
  QString error_;
  QString warning_;
};

}  // namespace kestrin

// A list of names grows by moving its memory, as a list of QString does: the
// list of a large table is read without a copy at each growth.
Q_DECLARE_TYPEINFO(kestrin::StoredName, Q_RELOCATABLE_TYPE);
