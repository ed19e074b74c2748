#include "platform/DataConnection.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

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

}  // namespace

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
  return false;
}

void DataConnection::Close() {
  if (QSqlDatabase::contains(connectionName_)) {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    db.close();
  }
  openFile_.clear();
}

bool DataConnection::Open() {
  // Checked every time: a file removed while it is open would otherwise take
  // writes that nobody can ever read again.
  const QFileInfo info(file_);
  if (file_.isEmpty() || !info.isFile()) {
    Close();
    return Fail(QStringLiteral("The database file \"%1\" was not found.").arg(file_));
  }
  if (openFile_ == file_ && QSqlDatabase::database(connectionName_, false).isOpen()) return true;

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
  return true;
}

QString DataConnection::QuotedTable() const {
  return QSqlDatabase::database(connectionName_, false)
      .driver()
      ->escapeIdentifier(table_, QSqlDriver::TableName);
}

bool DataConnection::Requery() {
  rows_.clear();
  fieldNames_.clear();
  position_ = 0;
  error_.clear();
  if (!IsPlainIdentifier(table_)) return Fail(QStringLiteral("\"%1\" is not a table name.").arg(table_));
  if (!Open()) return false;

  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(QuotedTable()))) {
    return Fail(QStringLiteral("The table \"%1\" of the database file \"%2\" could not be read: %3")
                    .arg(table_, file_, ErrorText(query.lastError())));
  }
  const QSqlRecord record = query.record();
  for (int i = 1; i < record.count(); ++i) fieldNames_ << record.fieldName(i);
  while (query.next()) {
    Row row;
    row.RowId = query.value(0).toLongLong();
    for (int i = 1; i < record.count(); ++i) row.Values << query.value(i);
    rows_ << row;
  }
  if (query.lastError().isValid()) {
    const QString reason = ErrorText(query.lastError());
    rows_.clear();
    return Fail(QStringLiteral("The table \"%1\" of the database file \"%2\" could not be read: %3")
                    .arg(table_, file_, reason));
  }
  return true;
}

void DataConnection::MoveFirst() { position_ = 0; }

void DataConnection::MoveNext() {
  if (position_ < RecordCount()) ++position_;
}

bool DataConnection::Eof() const { return position_ >= RecordCount(); }

std::optional<QVariant> DataConnection::Field(int position) const {
  if (Eof()) return std::nullopt;
  const Row& row = rows_[position_];
  if (position < 0 || position >= row.Values.size()) return std::nullopt;
  return row.Values[position];
}

std::optional<QVariant> DataConnection::Field(const QString& name) const {
  for (int i = 0; i < fieldNames_.size(); ++i) {
    if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0) return Field(i);
  }
  return std::nullopt;
}

std::optional<QStringList> DataConnection::ColumnNames(const QList<FieldValue>& fields) {
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuotedTable()))) {
    Fail(QStringLiteral("The table \"%1\" of the database file \"%2\" could not be read: %3")
             .arg(table_, file_, ErrorText(query.lastError())));
    return std::nullopt;
  }
  QStringList tableColumns;
  while (query.next()) tableColumns << query.value(1).toString();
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

std::optional<DataConnection::Row> DataConnection::ReadRow(qint64 rowId) {
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  query.prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(QuotedTable()));
  query.addBindValue(rowId);
  if (!query.exec() || !query.next()) return std::nullopt;
  const QSqlRecord record = query.record();
  if (fieldNames_.isEmpty()) {
    for (int i = 0; i < record.count(); ++i) fieldNames_ << record.fieldName(i);
  }
  Row row;
  row.RowId = rowId;
  for (int i = 0; i < record.count(); ++i) row.Values << query.value(i);
  return row;
}

bool DataConnection::Write(const QString& statement, const QList<QVariant>& values, bool oneRow) {
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  if (!db.transaction()) return Fail(ErrorText(db.lastError()));
  QString failure;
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
      }
    }
  }
  if (failure.isEmpty() && !db.commit()) failure = ErrorText(db.lastError());
  if (!failure.isEmpty()) {
    db.rollback();
    return Fail(failure);
  }
  return true;
}

bool DataConnection::AddNew(const QList<FieldValue>& fields) {
  error_.clear();
  if (!IsPlainIdentifier(table_)) return Fail(QStringLiteral("\"%1\" is not a table name.").arg(table_));
  if (!Open()) return false;
  const auto columns = ColumnNames(fields);
  if (!columns) return false;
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
  if (!Write(statement, values, false)) return false;

  QSqlQuery lastId(QSqlDatabase::database(connectionName_, false));
  if (lastId.exec(QStringLiteral("SELECT last_insert_rowid()")) && lastId.next()) {
    if (const auto row = ReadRow(lastId.value(0).toLongLong())) rows_ << *row;
  }
  return true;
}

bool DataConnection::EditCurrent(const QList<FieldValue>& fields) {
  error_.clear();
  if (Eof()) return Fail(QStringLiteral("There is no current record to change."));
  if (!Open()) return false;
  const auto columns = ColumnNames(fields);
  if (!columns) return false;
  QStringList assignments;
  QList<QVariant> values;
  for (int i = 0; i < fields.size(); ++i) {
    assignments << (*columns)[i] + QStringLiteral(" = ?");
    values << fields[i].Value;
  }
  if (assignments.isEmpty()) return true;
  const qint64 rowId = rows_[position_].RowId;
  values << rowId;
  const QString statement = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                .arg(QuotedTable(), assignments.join(QStringLiteral(", ")));
  if (!Write(statement, values, true)) return false;
  if (const auto row = ReadRow(rowId)) rows_[position_] = *row;
  return true;
}

bool DataConnection::DeleteCurrent() {
  error_.clear();
  if (Eof()) return Fail(QStringLiteral("There is no current record to delete."));
  if (!Open()) return false;
  const QString statement = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuotedTable());
  if (!Write(statement, {rows_[position_].RowId}, true)) return false;
  rows_.removeAt(position_);
  return true;
}

}  // namespace kestrin
