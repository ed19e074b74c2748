#pragma once
// A data connection to one table of a SQLite database file, as the editors use
// it: bind to a file and a table, re-query, walk the records in table order,
// read the fields of the current record, and add, change or delete records.
//
// A re-query reads the whole table into memory (the tables are small), so a
// walk never meets a half-changed table and no statement stays open between
// calls. Every write binds its values as parameters, runs in one transaction
// and reports its failure; nothing is ever written by building SQL from a name
// or a value. The file is opened only if it exists and never created.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kestrin {

// One field of a write: its name (letter case ignored) and its value.
struct FieldValue {
  QString Name;
  QVariant Value;
};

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

  // Names the database file and the table; the next Requery reads them.
  // The table name is one of the program's own identifiers.
  void Bind(const QString& databaseFile, const QString& table);
  const QString& DatabaseFile() const { return file_; }
  const QString& Table() const { return table_; }

  // Reads the bound table afresh in table order and moves to the first record.
  // False, with Error() set, when the file or the table cannot be read; the
  // recordset is then empty.
  bool Requery();

  // Moving. Past the last record (Eof) there is no current record.
  void MoveFirst();
  void MoveNext();
  bool Eof() const;
  int RecordCount() const { return static_cast<int>(rows_.size()); }
  int Position() const { return position_; }

  // The field names of the last re-query, in table order.
  const QStringList& FieldNames() const { return fieldNames_; }

  // A field of the current record, by position (0 is the first field) or by
  // name (letter case ignored). nullopt when there is no current record or no
  // such field; a null QVariant when the field holds no value.
  std::optional<QVariant> Field(int position) const;
  std::optional<QVariant> Field(const QString& name) const;

  // Writes, each in one transaction. On failure nothing is written, Error()
  // says why and the recordset is as before. A new record joins the end of the
  // recordset and leaves the position where it was; a changed record is read
  // back; after a deletion the position stands on the record that followed.
  bool AddNew(const QList<FieldValue>& fields);
  bool EditCurrent(const QList<FieldValue>& fields);
  bool DeleteCurrent();

  // Why the last operation that failed did so; empty after a success.
  const QString& Error() const { return error_; }

 private:
  struct Row {
    qint64 RowId = 0;
    QList<QVariant> Values;
  };

  bool Open();
  void Close();
  bool Fail(const QString& message);
  // The quoted table columns of the fields, matched without regard to letter case.
  std::optional<QStringList> ColumnNames(const QList<FieldValue>& fields);
  std::optional<Row> ReadRow(qint64 rowId);
  bool Write(const QString& statement, const QList<QVariant>& values, bool oneRow);
  QString QuotedTable() const;

  QString connectionName_;
  QString file_;
  QString table_;
  QString openFile_;
  QStringList fieldNames_;
  QList<Row> rows_;
  int position_ = 0;
  QString error_;
};

}  // namespace kestrin
