#pragma once
// A fresh database built from the shipped script in a temporary folder, for
// the tests that read or write a database. Tests never touch the database
// beside the built program.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include "platform/DataConnectionScript.h"

namespace kestrin::testing {

class TempDatabase {
 public:
  TempDatabase() {
    QString error;
    path_ = dir_.filePath(QStringLiteral("Zqdata.db"));
    ok_ = dir_.isValid() &&
          CreateDatabaseFromScript(QStringLiteral(KESTRIN_SOURCE_DIR "/DataFile/Zqdata.sql"), path_, &error);
    EXPECT_TRUE(ok_) << error.toStdString();
  }
  ~TempDatabase() {
    MakeWritable();
    if (QSqlDatabase::contains(side_)) {
      {
        QSqlDatabase db = QSqlDatabase::database(side_, false);
        db.close();
      }
      QSqlDatabase::removeDatabase(side_);
    }
  }
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;

  const QString& Path() const { return path_; }
  QString Folder() const { return dir_.path(); }

  // A side connection of the test's own, to inspect or prepare the file.
  QSqlDatabase Side() {
    if (!QSqlDatabase::contains(side_)) {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), side_);
      db.setDatabaseName(path_);
      EXPECT_TRUE(db.open());
    }
    return QSqlDatabase::database(side_);
  }

  void Exec(const QString& sql) {
    QSqlQuery query(Side());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
  }

  // Every row of a query with its values bound in order, each row's values
  // joined with "|" (null as "NULL").
  QStringList Rows(const QString& sql, const QVariantList& values = {}) {
    QStringList rows;
    QSqlQuery query(Side());
    query.prepare(sql);
    for (const QVariant& value : values) query.addBindValue(value);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    while (query.next()) {
      QStringList values;
      for (int i = 0; i < query.record().count(); ++i)
        values << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
      rows << values.join(u'|');
    }
    return rows;
  }

  // Makes the file read-only, also for a root user (through the immutable
  // attribute, where permissions do not stop root); whether it worked.
  bool MakeReadOnly() {
    QFile(path_).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadUser);
    if (!ProbeWritable()) return true;
    immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
    return immutable_ && !ProbeWritable();
  }
  void MakeWritable() {
    if (immutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
    immutable_ = false;
    QFile(path_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  QStringList ChemicalNames() {
    return Rows(QStringLiteral("SELECT ChemName FROM Chemicals ORDER BY rowid"));
  }

 private:
  bool ProbeWritable() {
    QFile file(path_);
    return file.open(QIODevice::ReadWrite);
  }

  QTemporaryDir dir_;
  bool immutable_ = false;
  QString path_;
  bool ok_ = false;
  QString side_ = QStringLiteral("TempDatabaseSide#%1").arg(reinterpret_cast<quintptr>(this));
};

}  // namespace kestrin::testing
