#include "platform/DataConnection.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace kestrin {

namespace {

// How long a request waits for another program's lock before it gives up.
constexpr int kBusyTimeoutMs = kLockWaitSeconds * 1000;

// A request that another program's lock ended says so in the program's words
// rather than with SQLite's bare "database is locked".
bool IsBusy(int code) { return (code & 0xff) == SQLITE_BUSY; }

QString ErrorText(const QSqlError& error) {
  bool numeric = false;
  const int code = error.nativeErrorCode().toInt(&numeric);
  if (numeric && IsBusy(code)) return kAnotherProgramWriting;
  const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return text.trimmed();
}

bool IsPlainIdentifier(const QString& name) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return identifier.match(name).hasMatch();
}

// The type a column is declared with.
const char* TypeName(ColumnType type) {
  switch (type) {
    case ColumnType::Integer:
      return "INTEGER";
    case ColumnType::Real:
      return "REAL";
    case ColumnType::Text:
      break;
  }
  return "TEXT";
}

// The older records' value of a column written as a literal of the
// statement that adds it: a finite number, or a text in quotes with its own
// quotes doubled; empty for a value of neither kind.
QString OlderValueLiteral(const QVariant& value) {
  if (value.typeId() == QMetaType::Double && std::isfinite(value.toDouble())) {
    // A whole number keeps its point, so that it reads back as a real.
    QString number = QString::number(value.toDouble(), 'g', 17);
    if (!number.contains(QLatin1Char('.')) && !number.contains(QLatin1Char('e')))
      number += QLatin1String(".0");
    return number;
  }
  if (value.typeId() == QMetaType::QString) {
    QString text = value.toString();
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
  }
  return QString();
}

QString NotAFieldName(const QString& name) { return QStringLiteral("\"%1\" is not a field name.").arg(name); }

QString OpenFailure(const QString& file, const QString& reason) {
  return QStringLiteral("The database file \"%1\" could not be opened: %2").arg(file, reason);
}

// What stands in the database file's place: its identity, the device and
// inode (a file replaced on disk, a restored backup or a copy saved over it,
// has another, though its name stays), or why it is no database file.
struct FilePlace {
  std::optional<std::pair<quint64, quint64>> Identity;
  QString NoDatabaseFile;
};

FilePlace PlaceOf(const QString& file) {
  const auto refused = [&file](const char* what) {
    return FilePlace{std::nullopt,
                     QStringLiteral("The database file \"%1\" %2").arg(file, QLatin1String(what))};
  };
  struct stat info {};
  if (file.isEmpty() || ::stat(QFile::encodeName(file).constData(), &info) != 0) {
    const int error = file.isEmpty() ? ENOENT : errno;
    if (error == ENOENT || error == ENOTDIR) return refused("was not found.");
    if (error == ELOOP)
      return refused("is a symbolic link that leads round in a loop of links, and to no database file.");
    return {std::nullopt, QStringLiteral("The database file \"%1\" could not be reached: %2")
                              .arg(file, QString::fromLocal8Bit(std::strerror(error)))};
  }
  if (S_ISDIR(info.st_mode)) return refused("is a folder, not a database file.");
  if (S_ISFIFO(info.st_mode)) return refused("is a named pipe (FIFO), not a database file.");
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return refused("is a device, not a database file.");
  if (S_ISSOCK(info.st_mode)) return refused("is a socket, not a database file.");
  if (!S_ISREG(info.st_mode)) return refused("is not a database file.");
  return {std::pair<quint64, quint64>(static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)),
          {}};
}

// A stored value as a Qt query hands it over: a whole number as a 64-bit
// integer, a real as a double, text as text, bytes as bytes, and no value as
// a null text, so that the records read here compare as before.
QVariant StoredValue(sqlite3_stmt* query, int column) {
  switch (sqlite3_column_type(query, column)) {
    case SQLITE_NULL:
      return QVariant(QMetaType::fromType<QString>());
    case SQLITE_INTEGER:
      return QVariant(static_cast<qlonglong>(sqlite3_column_int64(query, column)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(query, column));
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query, column));
      return QVariant(QByteArray(bytes, sqlite3_column_bytes(query, column)));
    }
    default: {
      const auto* text = static_cast<const QChar*>(sqlite3_column_text16(query, column));
      return QVariant(QString(text, sqlite3_column_bytes16(query, column) / qsizetype(sizeof(QChar))));
    }
  }
}

bool IsAscii(const char* bytes, int size) {
  unsigned char any = 0;
  for (int i = 0; i < size; ++i) any |= static_cast<unsigned char>(bytes[i]);
  return any < 0x80;
}

// A name as a Qt query hands it over and QVariant::toString turns it into
// text: stored text as SQLite gives it in UTF-16, a number or bytes through
// the QVariant the Qt driver makes of them. So both readers give one name the
// same text. Text of ASCII only is the same in either form and is taken as
// it is stored, which spares SQLite's conversion of most names.
std::optional<QString> NameValue(sqlite3_stmt* query, int column) {
  switch (sqlite3_column_type(query, column)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_TEXT: {
      const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(query, column));
      const int size = sqlite3_column_bytes(query, column);
      if (IsAscii(stored, size)) return QString::fromLatin1(stored, size);
      break;
    }
    default:
      break;
  }
  return StoredValue(query, column).toString();
}

// A GLOB pattern that every stored text equal to name matches: exactly, or
// with letter case ignored as QString::toLower folds it. The pattern is built
// from the name as compared (lowered when case is ignored), one piece a
// letter, and holds ASCII only: an ASCII letter stands for itself (both cases
// when case is ignored), any other letter for one letter of any kind ("?").
// Lowering keeps every letter one letter on its side of ASCII but for two,
// which the pattern widens for: KELVIN SIGN lowers to "k", so a lowered "k"
// matches any one letter; CAPITAL I WITH DOT ABOVE lowers to "i" and a
// combining dot, so those two match any run of letters ("*"). Text holding a
// NUL ends there for GLOB, in the name and the pattern alike.
QString NamePattern(const QString& name, Qt::CaseSensitivity sensitivity) {
  const bool anyCase = sensitivity == Qt::CaseInsensitive;
  const QString compared = anyCase ? name.toLower() : name;
  QString pattern;
  pattern.reserve(compared.size() * 4);
  for (qsizetype i = 0; i < compared.size(); ++i) {
    const char16_t letter = compared[i].unicode();
    const bool last = i + 1 == compared.size();
    if (anyCase && letter == u'i' && !last && compared[i + 1] == QChar(0x0307)) {
      pattern += u'*';
      ++i;
    } else if (anyCase && letter == u'k') {
      pattern += u'?';
    } else if (anyCase && letter >= u'a' && letter <= u'z') {
      pattern += u'[';
      pattern += QChar(letter);
      pattern += QChar(letter - u'a' + u'A');
      pattern += u']';
    } else if (letter == u'*' || letter == u'?' || letter == u'[') {
      pattern += u'[';
      pattern += QChar(letter);
      pattern += u']';
    } else if (letter < 0x80) {
      pattern += QChar(letter);
    } else {
      if (QChar::isHighSurrogate(letter) && !last && compared[i + 1].isLowSurrogate()) ++i;
      pattern += u'?';
    }
  }
  return pattern;
}

QString ReaderError(sqlite3* reader) {
  if (reader == nullptr) return QStringLiteral("out of memory");
  if (IsBusy(sqlite3_errcode(reader))) return kAnotherProgramWriting;
  return QString::fromUtf8(sqlite3_errmsg(reader)).trimmed();
}

// The SQLite connection under a Qt connection: the driver links the same
// library as the program does.
sqlite3* HandleOf(const QSqlDatabase& db) {
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(handle.constData());
}

// The first column of the one row a statement gives, or the reason it
// failed; a statement whose prepare failed (the schema could not be read)
// is told apart from one whose step did.
struct StatementResult {
  QString Value;
  QString Failure;
  bool Prepared = false;
  int Code = SQLITE_OK;
};

StatementResult RunStatement(sqlite3* connection, const char* statement) {
  StatementResult result;
  sqlite3_stmt* query = nullptr;
  result.Code = sqlite3_prepare_v2(connection, statement, -1, &query, nullptr);
  result.Prepared = result.Code == SQLITE_OK;
  if (result.Prepared) {
    result.Code = sqlite3_step(query);
    if (result.Code == SQLITE_ROW)
      result.Value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
  }
  if (result.Code != SQLITE_ROW && result.Code != SQLITE_DONE) result.Failure = ReaderError(connection);
  sqlite3_finalize(query);
  return result;
}

// A connection's journal and sync settings, set on each connection before
// anything else reads the file, rather than left to the library's build.
// The rollback journal, which other programs read as before, with the folder
// synced after the journal is deleted, so that a committed write survives a
// power loss right after it. A file that another program left in WAL mode
// is switched back, which only succeeds while no other connection holds it
// (SQLite refuses the switch at once then, without waiting); while another
// program holds it, the connection works in WAL mode, synced at every
// commit. The mode in force, or the reason for a failure.
struct Durability {
  JournalMode Mode = JournalMode::Rollback;
  QString Failure;
};

Durability SetDurability(sqlite3* connection) {
  if (connection == nullptr) return {JournalMode::Rollback, QStringLiteral("out of memory")};
  StatementResult mode = RunStatement(connection, "PRAGMA journal_mode = DELETE");
  if (mode.Prepared && IsBusy(mode.Code)) mode = RunStatement(connection, "PRAGMA journal_mode");
  if (!mode.Failure.isEmpty()) return {JournalMode::Rollback, mode.Failure};
  const bool writeAhead = mode.Value.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
  const StatementResult sync =
      RunStatement(connection, writeAhead ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = EXTRA");
  return {writeAhead ? JournalMode::WriteAhead : JournalMode::Rollback, sync.Failure};
}

// The file change counter in the database file's header, which SQLite moves
// in every transaction it commits with the rollback journal and puts back
// with the rest of the file when it rolls one back; nullopt when the header
// cannot be read. It is read through the connection's own open file: opening
// and closing the file beside SQLite would drop every lock the process holds
// on it, SQLite's own among them, and let another program write between a
// check and its commit.
std::optional<quint32> ChangeCounter(sqlite3* connection) {
  sqlite3_file* file = nullptr;
  if (connection == nullptr ||
      sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      file == nullptr || file->pMethods == nullptr)
    return std::nullopt;
  unsigned char bytes[4] = {};
  if (file->pMethods->xRead(file, bytes, sizeof bytes, 24) != SQLITE_OK) return std::nullopt;
  quint32 counter = 0;
  for (const unsigned char byte : bytes) counter = (counter << 8) | byte;
  return counter;
}

// Whether the file's header says it is in WAL mode (its read and write
// versions are 2), read through the connection's own open file as the
// change counter is; false when it cannot be read.
bool HeaderSaysWal(sqlite3* connection) {
  sqlite3_file* file = nullptr;
  if (connection == nullptr ||
      sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      file == nullptr || file->pMethods == nullptr)
    return false;
  unsigned char versions[2] = {};
  return file->pMethods->xRead(file, versions, sizeof versions, 18) == SQLITE_OK && versions[0] == 2 &&
         versions[1] == 2;
}

// Once a transaction holds the write lock, no other writer can keep it
// waiting: a wait that ran out was for a program still reading the file.
QString UnderWriteLock(const QString& failure) {
  return failure == kAnotherProgramWriting ? kAnotherProgramUsing : failure;
}

// Runs one command on a connection; the reason it failed, empty on success.
QString Execute(const QSqlDatabase& db, const QString& command) {
  QSqlQuery query(db);
  return query.exec(command) ? QString() : ErrorText(query.lastError());
}

// The names that reach a row's id, in the order they are taken: a column
// declared under one of them is what SQLite reads under that name.
constexpr std::array<const char*, 3> kRowIdNames = {"rowid", "_rowid_", "oid"};

// A read transaction on a connection, from its first read of the schema to
// its end: the statements in it see one state of the file, and the schema
// they are prepared for stays as it was read. A read of sqlite_schema checks
// the schema against the file, which SQLite reads again where another
// program has changed it.
class ReadTransaction {
 public:
  explicit ReadTransaction(sqlite3* connection) : connection_(connection) {
    if (connection_ == nullptr) {
      failure_ = QStringLiteral("out of memory");
      return;
    }
    failure_ = RunStatement(connection_, "BEGIN").Failure;
    if (failure_.isEmpty())
      failure_ = RunStatement(connection_, "SELECT 1 FROM sqlite_schema LIMIT 1").Failure;
  }
  ~ReadTransaction() {
    if (connection_ != nullptr && sqlite3_get_autocommit(connection_) == 0)
      sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

  const QString& Failure() const { return failure_; }

 private:
  sqlite3* connection_;
  QString failure_;
};

// One stored value as another reading gave it: both empty, or of one type
// and equal, so that a number stored as text, or 1 stored for 1.0, differs.
bool SameValue(const QVariant& read, const QVariant& now) {
  if (read.isNull() || now.isNull()) return read.isNull() && now.isNull();
  return read.metaType() == now.metaType() && read == now;
}

}  // namespace

bool SameRecord(const StoredRecord& read, const StoredRecord& now, const QList<TableColumn>& columns) {
  const qsizetype fields = read.FieldNames.size();
  if (read.Values.size() != fields || now.Values.size() != now.FieldNames.size() ||
      now.FieldNames.size() < fields || now.FieldNames.mid(0, fields) != read.FieldNames)
    return false;
  for (qsizetype i = 0; i < fields; ++i) {
    if (!SameValue(read.Values[i], now.Values[i])) return false;
  }
  // A column added to the table since the record was read holds no value
  // in it, or the value of records made before it, unless another program
  // has written one.
  for (qsizetype i = fields; i < now.Values.size(); ++i) {
    const auto column = std::find_if(columns.cbegin(), columns.cend(), [&](const TableColumn& kept) {
      return kept.Name.compare(now.FieldNames[i], Qt::CaseInsensitive) == 0;
    });
    const QVariant older = column == columns.cend() ? QVariant() : column->OlderValue;
    if (!now.Values[i].isNull() && !SameValue(older, now.Values[i])) return false;
  }
  return true;
}

std::optional<QVariant> StoredRecord::Field(int position) const {
  if (position < 0 || position >= Values.size()) return std::nullopt;
  return Values[position];
}

std::optional<QVariant> StoredRecord::Field(const QString& name) const {
  for (int i = 0; i < FieldNames.size(); ++i) {
    if (FieldNames[i].compare(name, Qt::CaseInsensitive) == 0) return Field(i);
  }
  return std::nullopt;
}

std::optional<RowId> FirstRowNamed(const QList<StoredName>& names, const QString& name,
                                   Qt::CaseSensitivity sensitivity) {
  const QString wanted = sensitivity == Qt::CaseInsensitive ? name.toLower() : name;
  for (const StoredName& stored : names) {
    if (!stored.Name) continue;
    if ((sensitivity == Qt::CaseInsensitive ? stored.Name->toLower() : *stored.Name) == wanted)
      return stored.Row;
  }
  return std::nullopt;
}

std::optional<RowId> RowForName(const QList<StoredName>& names, const QString& name,
                                std::optional<RowId> onShow, Qt::CaseSensitivity sensitivity) {
  if (onShow) {
    for (const StoredName& stored : names) {
      if (stored.Row == *onShow && stored.Name == name) return stored.Row;
    }
  }
  if (const auto exact = FirstRowNamed(names, name, Qt::CaseSensitive)) return exact;
  if (sensitivity == Qt::CaseSensitive) return std::nullopt;
  return FirstRowNamed(names, name, Qt::CaseInsensitive);
}

DataConnection::DataConnection(QString connectionName) : connectionName_(std::move(connectionName)) {}

DataConnection::~DataConnection() {
  Close();
  if (QSqlDatabase::contains(connectionName_)) QSqlDatabase::removeDatabase(connectionName_);
}

QString DataConnection::UniqueName(const QString& prefix) {
  static int counter = 0;
  return prefix + QLatin1Char('#') + QString::number(++counter);
}

void DataConnection::Bind(const QString& databaseFile, const QString& table, QList<TableColumn> columns) {
  file_ = databaseFile;
  table_ = table;
  columns_ = std::move(columns);
}

bool DataConnection::Fail(const QString& message) {
  error_ = message;
  Close();
  return false;
}

QString DataConnection::ReadFailureText(const QString& reason) const {
  // A lock that kept the request waiting is what stopped it: whatever the
  // request was for, a write among them, it says so on its own.
  if (reason == kAnotherProgramWriting) return reason;
  return QStringLiteral("The table \"%1\" of the database file \"%2\" could not be read: %3")
      .arg(table_, file_, reason);
}

bool DataConnection::ReadFailure(const QString& reason) { return Fail(ReadFailureText(reason)); }

bool DataConnection::CheckTable() {
  error_.clear();
  warning_.clear();
  if (!IsPlainIdentifier(table_)) return Fail(QStringLiteral("\"%1\" is not a table name.").arg(table_));
  return Open();
}

void DataConnection::Close() {
  if (nameReader_ != nullptr) {
    sqlite3_close(nameReader_);
    nameReader_ = nullptr;
  }
  if (QSqlDatabase::contains(connectionName_)) {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    db.close();
  }
  openFile_.clear();
  openIdentity_ = {0, 0};
  journal_ = JournalMode::Rollback;
  columnsFailure_.clear();
}

bool DataConnection::Open() {
  // Checked every time: a file removed while it is open would otherwise take
  // writes that nobody can ever read again.
  const QFileInfo info(file_);
  const FilePlace place = PlaceOf(file_);
  if (!place.Identity) return Fail(place.NoDatabaseFile);
  const std::pair<quint64, quint64>& identity = *place.Identity;
  // A connection that set the rollback journal is opened afresh once another
  // program has put the file in WAL mode meanwhile (a browser that came and
  // went between two requests), so that it sets its journal again: back to
  // the rollback journal when that program has gone.
  if (openFile_ == file_ && openIdentity_ == identity && nameReader_ != nullptr &&
      QSqlDatabase::database(connectionName_, false).isOpen() &&
      (journal_ == JournalMode::WriteAhead ||
       !HeaderSaysWal(HandleOf(QSqlDatabase::database(connectionName_, false)))))
    return true;

  Close();
  QSqlDatabase db = QSqlDatabase::contains(connectionName_)
                        ? QSqlDatabase::database(connectionName_, false)
                        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
  if (!db.isValid()) return Fail(QStringLiteral("The SQLite database driver is not available."));
  // mode=rw opens an existing file for reading and writing and never creates one.
  QString uri = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded);
  uri += QStringLiteral("?mode=rw");
  db.setDatabaseName(uri);
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  if (!db.open()) {
    return Fail(OpenFailure(file_, ErrorText(db.lastError())));
  }
  // The table is looked at before anything is set: a file of another
  // program keeps even its journal as it is.
  const TableShape shape = ReadShapeNow();
  if (!shape.Failure.isEmpty()) return Fail(OpenFailure(file_, shape.Failure));
  if (!shape.Refusal.isEmpty()) return Fail(shape.Refusal);
  // The Qt connection sets its journal first, while no connection of ours
  // holds the file: a file left in WAL mode can be switched back only then.
  const Durability qtJournal = SetDurability(HandleOf(db));
  if (!qtJournal.Failure.isEmpty()) return Fail(OpenFailure(file_, qtJournal.Failure));
  // Opened as the Qt connection is, so that it finds and treats the file
  // alike. Only the thread that uses this connection uses it, so it goes
  // without SQLite's mutex.
  if (sqlite3_open_v2(uri.toUtf8().constData(), &nameReader_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    return Fail(OpenFailure(file_, ReaderError(nameReader_)));
  }
  sqlite3_busy_timeout(nameReader_, kBusyTimeoutMs);
  const Durability readerJournal = SetDurability(nameReader_);
  if (!readerJournal.Failure.isEmpty()) return Fail(OpenFailure(file_, readerJournal.Failure));
  // The reader scans whole tables from front to back and reads no page twice:
  // a small page cache spares it the memory, and the time, of a large one.
  sqlite3_exec(nameReader_, "PRAGMA cache_size = 64", nullptr, nullptr, nullptr);
  journal_ = qtJournal.Mode;
  openFile_ = file_;
  openIdentity_ = identity;
  // The file's records are read whether or not its missing columns could be
  // added: only a write of such a column fails, saying why.
  columnsFailure_ = AddMissingColumns(shape);
  return true;
}

DataConnection::RequestScope::~RequestScope() {
  DataConnection& c = connection_;
  const bool writeAhead = c.journal_ == JournalMode::WriteAhead ||
                          (!c.openFile_.isEmpty() && QFileInfo::exists(c.openFile_ + QStringLiteral("-wal")));
  if (writeAhead) c.Close();
}

QString DataConnection::QuotedTable() const {
  return QSqlDatabase::database(connectionName_, false)
      .driver()
      ->escapeIdentifier(table_, QSqlDriver::TableName);
}

DataConnection::TableShape DataConnection::ReadShape(sqlite3* connection) const {
  TableShape shape;
  const auto readRows = [&](const QString& pragma, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* query = nullptr;
    const QString statement = pragma.arg(QuotedTable());
    int status =
        sqlite3_prepare16_v2(connection, statement.utf16(),
                             static_cast<int>(statement.size() * qsizetype(sizeof(QChar))), &query, nullptr);
    if (status == SQLITE_OK) {
      while ((status = sqlite3_step(query)) == SQLITE_ROW) row(query);
    }
    if (status != SQLITE_DONE && shape.Failure.isEmpty()) shape.Failure = ReaderError(connection);
    sqlite3_finalize(query);
  };
  const auto text = [](sqlite3_stmt* query, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, column)));
  };
  // The table of the file itself, not one a connection made for its own use.
  std::optional<QString> type;
  bool withoutRowId = false;
  readRows(QStringLiteral("PRAGMA table_list(%1)"), [&](sqlite3_stmt* query) {
    if (text(query, 0) != QLatin1String("main")) return;
    type = text(query, 2);
    withoutRowId = sqlite3_column_int(query, 4) != 0;
  });
  if (!shape.Failure.isEmpty() || !type) return shape;
  // Hidden and generated columns hide a row id's name as any other does.
  readRows(QStringLiteral("PRAGMA table_xinfo(%1)"),
           [&](sqlite3_stmt* query) { shape.Columns << text(query, 1); });
  if (!shape.Failure.isEmpty()) return shape;
  shape.Refusal = RefusalOf(*type, withoutRowId, shape.Columns);
  const auto free = std::find_if(kRowIdNames.cbegin(), kRowIdNames.cend(), [&](const char* name) {
    return !shape.Columns.contains(QLatin1String(name), Qt::CaseInsensitive);
  });
  if (free != kRowIdNames.cend()) shape.RowId = QLatin1String(*free);
  return shape;
}

DataConnection::TableShape DataConnection::ReadShapeNow() const {
  sqlite3* connection = HandleOf(QSqlDatabase::database(connectionName_, false));
  const ReadTransaction read(connection);
  if (!read.Failure().isEmpty()) {
    TableShape failed;
    failed.Failure = read.Failure();
    return failed;
  }
  return ReadShape(connection);
}

DataConnection::TableShape DataConnection::ReadShapeUnderLock(sqlite3* connection) const {
  const StatementResult schema = RunStatement(connection, "SELECT 1 FROM sqlite_schema LIMIT 1");
  if (!schema.Failure.isEmpty()) {
    TableShape failed;
    failed.Failure = schema.Failure;
    return failed;
  }
  return ReadShape(connection);
}

QString DataConnection::RefusalOf(const QString& type, bool withoutRowId, const QStringList& columns) const {
  const auto notOurs = [this](const QString& what) {
    return QStringLiteral(
               "The database file \"%1\" is not a database of this program: %2 Nothing was written "
               "to it.")
        .arg(file_, what);
  };
  if (type != QLatin1String("table")) {
    const QString kind = type == QLatin1String("view") ? type : type + QStringLiteral(" table");
    return notOurs(QStringLiteral("its \"%1\" is a %2, not a table of records.").arg(table_, kind));
  }
  const bool ours = std::all_of(columns_.cbegin(), columns_.cend(), [&](const TableColumn& column) {
    return !column.InEveryFile || columns.contains(column.Name, Qt::CaseInsensitive);
  });
  if (!ours)
    return notOurs(
        QStringLiteral("its table \"%1\" lacks fields that every database of this program has.").arg(table_));
  const auto rowsApart = [this](const QString& why) {
    return QStringLiteral(
               "The table \"%1\" of the database file \"%2\" %3, by which its records are told "
               "apart: the program can neither read nor write them. Nothing was written to it.")
        .arg(table_, file_, why);
  };
  if (withoutRowId) return rowsApart(QStringLiteral("has no row ids (it is a WITHOUT ROWID table)"));
  const bool allHidden = std::all_of(kRowIdNames.cbegin(), kRowIdNames.cend(), [&](const char* name) {
    return columns.contains(QLatin1String(name), Qt::CaseInsensitive);
  });
  if (allHidden)
    return rowsApart(QStringLiteral("has columns named rowid, _rowid_ and oid, which hide its row ids"));
  return QString();
}

QList<TableColumn> DataConnection::MissingColumns(const QStringList& tableColumns) const {
  QList<TableColumn> missing;
  for (const TableColumn& column : columns_) {
    if (!tableColumns.contains(column.Name, Qt::CaseInsensitive)) missing << column;
  }
  return missing;
}

QString DataConnection::AddMissingColumns(const TableShape& before) {
  if (!before.Failure.isEmpty()) return before.Failure;
  // A file without the table is left as it is: the requests report it; and
  // so is a table of another program's.
  if (!before.Refusal.isEmpty()) return before.Refusal;
  const QList<TableColumn> missing =
      before.Columns.isEmpty() ? QList<TableColumn>() : MissingColumns(before.Columns);
  if (missing.isEmpty()) return QString();
  for (const TableColumn& column : missing) {
    if (!IsPlainIdentifier(column.Name)) return NotAFieldName(column.Name);
    if (!column.OlderValue.isNull() && OlderValueLiteral(column.OlderValue).isEmpty())
      return QStringLiteral("The value of older records in \"%1\" is no number and no text.")
          .arg(column.Name);
  }
  const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  // The write lock first, waiting for another program's as every write
  // does; then the columns are read again, so that a column another copy of
  // the program added meanwhile is not added twice.
  if (const QString failure = Execute(db, QStringLiteral("BEGIN IMMEDIATE")); !failure.isEmpty())
    return failure;
  const TableShape underLock = ReadShapeUnderLock(HandleOf(db));
  QString failure = underLock.Failure.isEmpty() ? underLock.Refusal : underLock.Failure;
  if (failure.isEmpty()) {
    for (const TableColumn& column : MissingColumns(underLock.Columns)) {
      // The records stored read the default without a row rewritten.
      QString statement =
          QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
              .arg(QuotedTable(), db.driver()->escapeIdentifier(column.Name, QSqlDriver::FieldName),
                   QLatin1String(TypeName(column.Type)));
      if (!column.OlderValue.isNull())
        statement += QStringLiteral(" DEFAULT ") + OlderValueLiteral(column.OlderValue);
      failure = Execute(db, statement);
      if (!failure.isEmpty()) break;
    }
  }
  if (failure.isEmpty()) failure = Execute(db, QStringLiteral("COMMIT"));
  // Whatever failed under the lock, the transaction ends here, so that the
  // connection takes the next request. A commit that took place all the same
  // has added the columns: a write finds them in the file, which it reads
  // again.
  if (!failure.isEmpty()) Execute(db, QStringLiteral("ROLLBACK"));
  return UnderWriteLock(failure);
}

std::optional<QStringList> DataConnection::ColumnNames(const QList<FieldValue>& fields) {
  // The program that kept the file from taking its columns when it was
  // opened may have finished since.
  if (!columnsFailure_.isEmpty()) columnsFailure_ = AddMissingColumns(ReadShapeNow());
  const TableShape table = ReadShapeNow();
  if (!table.Failure.isEmpty()) return ReadFailure(table.Failure), std::nullopt;
  if (!table.Refusal.isEmpty()) return Fail(table.Refusal), std::nullopt;
  if (table.Columns.isEmpty()) {
    Fail(QStringLiteral("The database file \"%1\" has no table \"%2\".").arg(file_, table_));
    return std::nullopt;
  }
  const QSqlDriver* driver = QSqlDatabase::database(connectionName_, false).driver();
  QStringList columns;
  for (const FieldValue& field : fields) {
    const auto match = std::find_if(table.Columns.cbegin(), table.Columns.cend(), [&](const QString& column) {
      return column.compare(field.Name, Qt::CaseInsensitive) == 0;
    });
    if (match == table.Columns.cend()) {
      QString message = QStringLiteral("The table \"%1\" has no field \"%2\".").arg(table_, field.Name);
      const bool kept = std::any_of(columns_.cbegin(), columns_.cend(), [&](const TableColumn& column) {
        return column.Name.compare(field.Name, Qt::CaseInsensitive) == 0;
      });
      if (kept && !columnsFailure_.isEmpty())
        message += QStringLiteral(" It could not be added to the file: %1").arg(columnsFailure_);
      Fail(message);
      return std::nullopt;
    }
    columns << driver->escapeIdentifier(*match, QSqlDriver::FieldName);
  }
  return columns;
}

std::optional<QList<StoredName>> DataConnection::ReadNameRows(
    const std::function<NameQuery(const QString& rowId)>& queryOf) {
  const ReadTransaction transaction(nameReader_);
  if (!transaction.Failure().isEmpty()) return ReadFailure(transaction.Failure()), std::nullopt;
  const TableShape shape = ReadShape(nameReader_);
  if (!shape.Failure.isEmpty()) return ReadFailure(shape.Failure), std::nullopt;
  if (!shape.Refusal.isEmpty()) return Fail(shape.Refusal), std::nullopt;
  const NameQuery read = queryOf(shape.RowId);
  QList<StoredName> names;
  sqlite3_stmt* query = nullptr;
  int status = sqlite3_prepare16_v2(nameReader_, read.Statement.utf16(),
                                    static_cast<int>(read.Statement.size() * qsizetype(sizeof(QChar))),
                                    &query, nullptr);
  for (int i = 0; status == SQLITE_OK && i < read.Values.size(); ++i) {
    const QString& value = read.Values[i];
    status = sqlite3_bind_text16(query, i + 1, value.utf16(),
                                 static_cast<int>(value.size() * qsizetype(sizeof(QChar))), SQLITE_TRANSIENT);
  }
  if (status == SQLITE_OK) {
    while ((status = sqlite3_step(query)) == SQLITE_ROW) {
      StoredName& name = names.emplaceBack();
      name.Row = sqlite3_column_int64(query, 0);
      name.Name = NameValue(query, 1);
    }
  }
  const QString reason = status == SQLITE_DONE ? QString() : ReaderError(nameReader_);
  sqlite3_finalize(query);
  if (!reason.isEmpty()) return ReadFailure(reason), std::nullopt;
  return names;
}

std::optional<QString> DataConnection::QuotedNameField(const QString& nameField) {
  if (!CheckTable()) return std::nullopt;
  if (!IsPlainIdentifier(nameField)) return Fail(NotAFieldName(nameField)), std::nullopt;
  return QSqlDatabase::database(connectionName_, false)
      .driver()
      ->escapeIdentifier(nameField, QSqlDriver::FieldName);
}

std::optional<QList<StoredName>> DataConnection::ReadNames(const QString& nameField) {
  const RequestScope request(*this);
  const std::optional<QString> field = QuotedNameField(nameField);
  if (!field) return std::nullopt;
  return ReadNameRows([&](const QString& rowId) { return AllNames(*field, rowId); });
}

DataConnection::NameQuery DataConnection::AllNames(const QString& quotedField, const QString& rowId) const {
  return {QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(rowId, quotedField, QuotedTable()), {}};
}

DataConnection::NameQuery DataConnection::NamesLike(const QString& quotedField, const QString& name,
                                                    Qt::CaseSensitivity sensitivity,
                                                    const QString& rowId) const {
  const QString pattern = NamePattern(name, sensitivity);
  // A pattern longer than SQLite takes: every name is read instead.
  if (pattern.size() > sqlite3_limit(nameReader_, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))
    return AllNames(quotedField, rowId);
  // A name stored as a number or as bytes is read as Qt turns it into text,
  // which GLOB does not see: such records are always among those read.
  return {QStringLiteral("SELECT %3, %1 FROM %2 WHERE %1 GLOB ? OR typeof(%1) NOT IN ('text', 'null') "
                         "ORDER BY %3")
              .arg(quotedField, QuotedTable(), rowId),
          {pattern}};
}

std::optional<QList<StoredName>> DataConnection::ReadNamesLike(const QString& nameField, const QString& name,
                                                               Qt::CaseSensitivity sensitivity) {
  const RequestScope request(*this);
  const std::optional<QString> field = QuotedNameField(nameField);
  if (!field) return std::nullopt;
  return ReadNameRows([&](const QString& rowId) { return NamesLike(*field, name, sensitivity, rowId); });
}

DataConnection::RecordQuery DataConnection::QueryRecord(RowId row, const QString& rowId) {
  RecordQuery found;
  sqlite3* connection = HandleOf(QSqlDatabase::database(connectionName_, false));
  if (connection == nullptr) return {std::nullopt, ReadFailureText(QStringLiteral("out of memory"))};
  // Straight through SQLite, which prepares the statement again when another
  // program has added or dropped a column since: the columns are counted
  // once the row is there, so the record has those the table has now.
  const QByteArray statement =
      QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(QuotedTable(), rowId).toUtf8();
  sqlite3_stmt* query = nullptr;
  int status = sqlite3_prepare_v2(connection, statement.constData(), -1, &query, nullptr);
  if (status == SQLITE_OK) status = sqlite3_bind_int64(query, 1, row);
  if (status == SQLITE_OK) status = sqlite3_step(query);
  if (status == SQLITE_ROW) {
    StoredRecord& record = found.Record.emplace();
    record.Row = row;
    for (int i = 0; i < sqlite3_column_count(query); ++i) {
      record.FieldNames << QString::fromUtf8(sqlite3_column_name(query, i)).remove(u'"');
      record.Values << StoredValue(query, i);
    }
    status = SQLITE_DONE;
  }
  const QString reason = status == SQLITE_DONE ? QString() : ReaderError(connection);
  sqlite3_finalize(query);
  if (!reason.isEmpty()) return {std::nullopt, ReadFailureText(reason)};
  return found;
}

std::optional<StoredRecord> DataConnection::ReadRecord(RowId row) {
  const RequestScope request(*this);
  if (!CheckTable()) return std::nullopt;
  sqlite3* connection = HandleOf(QSqlDatabase::database(connectionName_, false));
  const ReadTransaction transaction(connection);
  if (!transaction.Failure().isEmpty()) return ReadFailure(transaction.Failure()), std::nullopt;
  const TableShape shape = ReadShape(connection);
  if (!shape.Failure.isEmpty()) return ReadFailure(shape.Failure), std::nullopt;
  if (!shape.Refusal.isEmpty()) return Fail(shape.Refusal), std::nullopt;
  RecordQuery found = QueryRecord(row, shape.RowId);
  if (!found.Failure.isEmpty()) return Fail(found.Failure), std::nullopt;
  if (!found.Record) return Fail(kRecordNoLongerInTable), std::nullopt;
  return std::move(found.Record);
}

std::optional<QString> DataConnection::RecordChanged(const StoredRecord& read, const QString& rowId) {
  const RecordQuery now = QueryRecord(read.Row, rowId);
  if (!now.Failure.isEmpty()) return now.Failure;
  if (!now.Record || !SameRecord(read, *now.Record, columns_)) return kRecordChangedMeanwhile;
  return std::nullopt;
}

std::optional<QString> DataConnection::NameTaken(const NewName& name, const QString& rowId) {
  if (!IsPlainIdentifier(name.Field)) return NotAFieldName(name.Field);
  const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  const NameQuery candidates = NamesLike(db.driver()->escapeIdentifier(name.Field, QSqlDriver::FieldName),
                                         name.Name, Qt::CaseInsensitive, rowId);
  QList<StoredName> names;
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (query.prepare(candidates.Statement)) {
    for (const QString& value : candidates.Values) query.addBindValue(value);
    if (query.exec()) {
      while (query.next()) {
        const QVariant stored = query.value(1);
        names.append({query.value(0).toLongLong(),
                      stored.isNull() ? std::nullopt : std::optional<QString>(stored.toString())});
      }
    }
  }
  if (query.lastError().isValid()) return ReadFailureText(ErrorText(query.lastError()));
  if (FirstRowNamed(names, name.Name, Qt::CaseInsensitive)) return name.Refusal;
  return std::nullopt;
}

std::optional<RowId> DataConnection::Write(
    const std::function<std::optional<QString>(const QString& rowId)>& check,
    const std::function<QString(const QString& rowId)>& statement, const QList<QVariant>& values) {
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  // IMMEDIATE takes the write lock now, waiting for another program's as
  // long as the busy timeout lets it: what the check reads stays so until
  // the commit.
  if (const QString failure = Execute(db, QStringLiteral("BEGIN IMMEDIATE")); !failure.isEmpty())
    return Fail(failure), std::nullopt;
  // Read under the write lock, so that no other program's commit moves it
  // before this one's.
  const std::optional<quint32> counterBefore = ChangeCounter(HandleOf(db));
  const std::optional<QString> versionBefore = SeenVersion();
  // Under the lock no other program can add a column that would hide the
  // row id's name between the choice and the statement.
  const TableShape shape = ReadShapeUnderLock(HandleOf(db));
  QString failure = shape.Failure.isEmpty() ? shape.Refusal : shape.Failure;
  if (failure.isEmpty()) failure = check(shape.RowId).value_or(QString());
  RowId inserted = 0;
  if (failure.isEmpty()) {
    QSqlQuery query(db);
    if (!query.prepare(statement(shape.RowId))) {
      failure = ErrorText(query.lastError());
    } else {
      for (const QVariant& value : values) query.addBindValue(value);
      if (query.exec())
        inserted = query.lastInsertId().toLongLong();
      else
        failure = ErrorText(query.lastError());
    }
  }
  if (failure.isEmpty()) {
    failure = Execute(db, QStringLiteral("COMMIT"));
    const bool seen = !failure.isEmpty() && journal_ == JournalMode::WriteAhead && versionBefore &&
                      SeenVersion().value_or(*versionBefore) != *versionBefore;
    if (!failure.isEmpty() && (seen || CommittedAllTheSame(db, counterBefore))) {
      warning_ = failure;
      Close();
      return inserted;
    }
    if (!failure.isEmpty() && journal_ == JournalMode::WriteAhead) {
      Execute(db, QStringLiteral("ROLLBACK"));
      OverwriteUnseenCommit(db);
    }
  }
  if (!failure.isEmpty()) {
    Execute(db, QStringLiteral("ROLLBACK"));
    return Fail(UnderWriteLock(failure)), std::nullopt;
  }
  return inserted;
}

std::optional<QString> DataConnection::SeenVersion() const {
  if (journal_ != JournalMode::WriteAhead || nameReader_ == nullptr) return std::nullopt;
  const StatementResult version = RunStatement(nameReader_, "PRAGMA data_version");
  if (!version.Failure.isEmpty()) return std::nullopt;
  return version.Value;
}

void DataConnection::OverwriteUnseenCommit(const QSqlDatabase& db) {
  // A write of the file's header as it is: its frame takes the place in the
  // log after the last one readers see, and with it the commit's frames
  // there no longer follow on from the log, whether or not this write's own
  // sync succeeds.
  sqlite3* handle = HandleOf(db);
  const StatementResult version = RunStatement(handle, "PRAGMA user_version");
  if (!version.Failure.isEmpty()) return;
  if (!Execute(db, QStringLiteral("BEGIN IMMEDIATE")).isEmpty()) return;
  const QString same = QStringLiteral("PRAGMA user_version = %1").arg(version.Value.toLongLong());
  if (Execute(db, same).isEmpty()) Execute(db, QStringLiteral("COMMIT"));
  if (sqlite3_get_autocommit(handle) == 0) Execute(db, QStringLiteral("ROLLBACK"));
}

bool DataConnection::CommittedAllTheSame(const QSqlDatabase& db, std::optional<quint32> counterBefore) const {
  // A transaction SQLite left open (its lock could not be had) was not
  // committed. After most other failures SQLite has ended the transaction
  // itself, rolled back, or committed where only the folder's sync after the
  // journal's removal failed; the disk tells which. A WAL commit reports no
  // failure once it has taken place.
  sqlite3* handle = HandleOf(db);
  if (handle == nullptr || sqlite3_get_autocommit(handle) == 0 || journal_ != JournalMode::Rollback)
    return false;
  // A journal left behind is rolled back by the next reader of the file.
  const std::optional<quint32> counterNow = ChangeCounter(handle);
  return counterBefore && counterNow && *counterNow != *counterBefore &&
         !QFileInfo::exists(openFile_ + QStringLiteral("-journal"));
}

std::optional<RowId> DataConnection::Add(const QList<FieldValue>& fields, const NewName& name) {
  const RequestScope request(*this);
  if (!CheckTable()) return std::nullopt;
  const auto columns = ColumnNames(fields);
  if (!columns) return std::nullopt;
  QStringList marks;
  QList<QVariant> values;
  for (const FieldValue& field : fields) {
    marks << QStringLiteral("?");
    values << field.Value;
  }
  const QString statement =
      columns->isEmpty()
          ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuotedTable())
          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QuotedTable(), columns->join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
  return Write([this, &name](const QString& rowId) { return NameTaken(name, rowId); },
               [&statement](const QString&) { return statement; }, values);
}

bool DataConnection::Change(const StoredRecord& read, const QList<FieldValue>& fields) {
  const RequestScope request(*this);
  if (!CheckTable()) return false;
  const auto columns = ColumnNames(fields);
  if (!columns) return false;
  QStringList assignments;
  QList<QVariant> values;
  for (int i = 0; i < fields.size(); ++i) {
    assignments << (*columns)[i] + QStringLiteral(" = ?");
    values << fields[i].Value;
  }
  values << read.Row;
  const auto statement = [&](const QString& rowId) {
    const QString set =
        assignments.isEmpty() ? QStringLiteral("%1 = %1").arg(rowId) : assignments.join(QStringLiteral(", "));
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(QuotedTable(), set, rowId);
  };
  return Write([this, &read](const QString& rowId) { return RecordChanged(read, rowId); }, statement, values)
      .has_value();
}

bool DataConnection::Remove(const StoredRecord& read) {
  const RequestScope request(*this);
  if (!CheckTable()) return false;
  return Write([this, &read](const QString& rowId) { return RecordChanged(read, rowId); },
               [this](const QString& rowId) {
                 return QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuotedTable(), rowId);
               },
               {read.Row})
      .has_value();
}

}  // namespace kestrin
