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

#include <sys/stat.h>

#include <algorithm>

namespace kestrin {

namespace {

// How long a write waits for another program's lock before it gives up.
constexpr int kBusyTimeoutMs = 1000;

QString ErrorText(const QSqlError& error) {
  const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return text.trimmed();
}

bool IsPlainIdentifier(const QString& name) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return identifier.match(name).hasMatch();
}

// The device and inode of a file: a file replaced on disk (a restored backup,
// a copy saved over it) has another, though its name stays.
std::optional<std::pair<quint64, quint64>> FileIdentity(const QString& file) {
  struct stat info {};
  if (::stat(QFile::encodeName(file).constData(), &info) != 0) return std::nullopt;
  return std::pair<quint64, quint64>(static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino));
}

}  // namespace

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

void DataConnection::Bind(const QString& databaseFile, const QString& table) {
  file_ = databaseFile;
  table_ = table;
}

bool DataConnection::Fail(const QString& message) {
  error_ = message;
  Close();
  return false;
}

bool DataConnection::ReadFailure(const QString& reason) {
  return Fail(QStringLiteral("The table \"%1\" of the database file \"%2\" could not be read: %3")
                  .arg(table_, file_, reason));
}

bool DataConnection::CheckTable() {
  error_.clear();
  if (!IsPlainIdentifier(table_)) return Fail(QStringLiteral("\"%1\" is not a table name.").arg(table_));
  return Open();
}

void DataConnection::Close() {
  if (QSqlDatabase::contains(connectionName_)) {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    db.close();
  }
  openFile_.clear();
  openIdentity_ = {0, 0};
}

bool DataConnection::Open() {
  // Checked every time: a file removed while it is open would otherwise take
  // writes that nobody can ever read again.
  const QFileInfo info(file_);
  const auto identity = file_.isEmpty() ? std::nullopt : FileIdentity(file_);
  if (!identity || !info.isFile()) {
    return Fail(QStringLiteral("The database file \"%1\" was not found.").arg(file_));
  }
  if (openFile_ == file_ && openIdentity_ == *identity &&
      QSqlDatabase::database(connectionName_, false).isOpen())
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
    return Fail(QStringLiteral("The database file \"%1\" could not be opened: %2")
                    .arg(file_, ErrorText(db.lastError())));
  }
  openFile_ = file_;
  openIdentity_ = *identity;
  return true;
}

QString DataConnection::QuotedTable() const {
  return QSqlDatabase::database(connectionName_, false)
      .driver()
      ->escapeIdentifier(table_, QSqlDriver::TableName);
}

std::optional<QStringList> DataConnection::ColumnNames(const QList<FieldValue>& fields) {
  QStringList tableColumns;
  QString reason;
  {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuotedTable()))) {
      while (query.next()) tableColumns << query.value(1).toString();
    }
    if (query.lastError().isValid()) reason = ErrorText(query.lastError());
  }
  if (!reason.isEmpty()) return ReadFailure(reason), std::nullopt;
  if (tableColumns.isEmpty()) {
    Fail(QStringLiteral("The database file \"%1\" has no table \"%2\".").arg(file_, table_));
    return std::nullopt;
  }
  const QSqlDriver* driver = QSqlDatabase::database(connectionName_, false).driver();
  QStringList columns;
  for (const FieldValue& field : fields) {
    const auto match = std::find_if(tableColumns.cbegin(), tableColumns.cend(), [&](const QString& column) {
      return column.compare(field.Name, Qt::CaseInsensitive) == 0;
    });
    if (match == tableColumns.cend()) {
      Fail(QStringLiteral("The table \"%1\" has no field \"%2\".").arg(table_, field.Name));
      return std::nullopt;
    }
    columns << driver->escapeIdentifier(*match, QSqlDriver::FieldName);
  }
  return columns;
}

std::optional<QList<StoredName>> DataConnection::ReadNames(const QString& nameField) {
  if (!CheckTable()) return std::nullopt;
  if (!IsPlainIdentifier(nameField))
    return Fail(QStringLiteral("\"%1\" is not a field name.").arg(nameField)), std::nullopt;
  QList<StoredName> names;
  QString reason;
  {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString field = db.driver()->escapeIdentifier(nameField, QSqlDriver::FieldName);
    if (query.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(field, QuotedTable()))) {
      while (query.next()) {
        StoredName name;
        name.Row = query.value(0).toLongLong();
        const QVariant value = query.value(1);
        if (!value.isNull()) name.Name = value.toString();
        names << name;
      }
    }
    if (query.lastError().isValid()) reason = ErrorText(query.lastError());
  }
  if (!reason.isEmpty()) return ReadFailure(reason), std::nullopt;
  return names;
}

std::optional<StoredRecord> DataConnection::ReadRecord(RowId row) {
  if (!CheckTable()) return std::nullopt;
  StoredRecord record;
  record.Row = row;
  QString reason;
  bool found = false;
  {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    if (query.prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(QuotedTable()))) {
      query.addBindValue(row);
      if (query.exec() && query.next()) {
        found = true;
        const QSqlRecord fields = query.record();
        for (int i = 0; i < fields.count(); ++i) {
          record.FieldNames << fields.fieldName(i);
          record.Values << query.value(i);
        }
      }
    }
    if (query.lastError().isValid()) reason = ErrorText(query.lastError());
  }
  if (!reason.isEmpty()) return ReadFailure(reason), std::nullopt;
  if (!found) return Fail(QStringLiteral("The record is no longer in the table.")), std::nullopt;
  return record;
}

std::optional<RowId> DataConnection::Write(const QString& statement, const QList<QVariant>& values,
                                           bool oneRow) {
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  if (!db.transaction()) return Fail(ErrorText(db.lastError())), std::nullopt;
  QString failure;
  RowId inserted = 0;
  {
    QSqlQuery query(db);
    if (!query.prepare(statement)) {
      failure = ErrorText(query.lastError());
    } else {
      for (const QVariant& value : values) query.addBindValue(value);
      if (!query.exec()) {
        failure = ErrorText(query.lastError());
      } else if (oneRow && query.numRowsAffected() != 1) {
        failure = QStringLiteral("The record is no longer in the table.");
      } else {
        inserted = query.lastInsertId().toLongLong();
      }
    }
  }
  if (failure.isEmpty() && !db.commit()) failure = ErrorText(db.lastError());
  if (!failure.isEmpty()) {
    db.rollback();
    return Fail(failure), std::nullopt;
  }
  return inserted;
}

std::optional<RowId> DataConnection::Add(const QList<FieldValue>& fields) {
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
  return Write(statement, values, false);
}

bool DataConnection::Change(RowId row, const QList<FieldValue>& fields) {
  if (!CheckTable()) return false;
  const auto columns = ColumnNames(fields);
  if (!columns) return false;
  QStringList assignments;
  QList<QVariant> values;
  for (int i = 0; i < fields.size(); ++i) {
    assignments << (*columns)[i] + QStringLiteral(" = ?");
    values << fields[i].Value;
  }
  values << row;
  const QString statement =
      assignments.isEmpty() ? QStringLiteral("UPDATE %1 SET rowid = rowid WHERE rowid = ?").arg(QuotedTable())
                            : QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                  .arg(QuotedTable(), assignments.join(QStringLiteral(", ")));
  return Write(statement, values, true).has_value();
}

bool DataConnection::Remove(RowId row) {
  if (!CheckTable()) return false;
  return Write(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuotedTable()), {row}, true).has_value();
}

}  // namespace kestrin
