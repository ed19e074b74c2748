#pragma once
// A database as a user with a real chemical library has one: the shipped
// records and a number of copies of them under new names in each table, in a
// temporary folder.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <map>
#include <memory>
#include <stdexcept>

#include "platform/DataConnectionScript.h"

namespace kestrin::bench {

// The sizes every editor benchmark runs at: the copies added to each table.
inline constexpr int kSmallTable = 10000;
inline constexpr int kLargeTable = 100000;

class LargeDatabase {
 public:
  explicit LargeDatabase(int copies) {
    path_ = dir_.filePath(QStringLiteral("Zqdata.db"));
    QString error;
    if (!CreateDatabaseFromScript(QStringLiteral(KESTRIN_SOURCE_DIR "/DataFile/Zqdata.sql"), path_, &error))
      throw std::runtime_error(error.toStdString());
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("LargeDatabase"));
      db.setDatabaseName(path_);
      db.open();
      db.transaction();
      CopyRows(db, QStringLiteral("Chemicals"), QStringLiteral("ChemName"), copies);
      CopyRows(db, QStringLiteral("Environment"), QStringLiteral("EnvName"), copies);
      db.commit();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("LargeDatabase"));
  }

  const QString& Path() const { return path_; }

 private:
  // Appends copies rows, the shipped ones over and over, each named after
  // its original with a running number ("Benzene 0001").
  static void CopyRows(QSqlDatabase& db, const QString& table, const QString& nameField, int copies) {
    QList<QList<QVariant>> shipped;
    QStringList fields;
    {
      QSqlQuery read(db);
      read.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
      for (int i = 0; i < read.record().count(); ++i) fields << read.record().fieldName(i);
      while (read.next()) {
        QList<QVariant> row;
        for (int i = 0; i < fields.size(); ++i) row << read.value(i);
        shipped << row;
      }
    }
    const int namePosition = static_cast<int>(fields.indexOf(nameField));
    QStringList marks(fields.size(), QStringLiteral("?"));
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(u',')));
    for (int copy = 0; copy < copies; ++copy) {
      QList<QVariant> row = shipped[copy % shipped.size()];
      row[namePosition] =
          row[namePosition].toString() + QStringLiteral(" %1").arg(copy + 1, 4, 10, QLatin1Char('0'));
      for (const QVariant& value : row) insert.addBindValue(value);
      insert.exec();
    }
  }

  QTemporaryDir dir_;
  QString path_;
};

// A table of 100,000 chemicals whose names differ only in letter case and
// trailing blanks ("benzene", "bEnZeNe  ", ...), or share a long start and
// differ after it: the names a script of another program may have stored.
enum class NearTwins { LetterCaseAndBlanks, LongSharedStart };

class NearTwinsDatabase {
 public:
  explicit NearTwinsDatabase(NearTwins twins) {
    path_ = dir_.filePath(QStringLiteral("Zqdata.db"));
    QString error;
    if (!CreateDatabaseFromScript(QStringLiteral(KESTRIN_SOURCE_DIR "/DataFile/Zqdata.sql"), path_, &error))
      throw std::runtime_error(error.toStdString());
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("NearTwins"));
      db.setDatabaseName(path_);
      db.open();
      db.transaction();
      // Benzene's record, read once, under each name.
      QSqlQuery read(db);
      read.exec(QStringLiteral("SELECT * FROM Chemicals WHERE ChemName = 'Benzene'"));
      read.next();
      QList<QVariant> benzene;
      for (int i = 0; i < read.record().count(); ++i) benzene << read.value(i);
      const int namePosition = read.record().indexOf(QStringLiteral("ChemName"));
      QStringList marks(benzene.size(), QStringLiteral("?"));
      QSqlQuery insert(db);
      insert.prepare(QStringLiteral("INSERT INTO Chemicals VALUES (%1)").arg(marks.join(u',')));
      const QString start = QString(397, u'b');
      for (int i = 0; i < kTwins; ++i) {
        benzene[namePosition] =
            twins == NearTwins::LetterCaseAndBlanks ? LetterCaseTwin(i) : start + QString::number(i);
        for (const QVariant& value : benzene) insert.addBindValue(value);
        insert.exec();
      }
      db.commit();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("NearTwins"));
  }

  const QString& Path() const { return path_; }

  static constexpr int kTwins = 100000;

 private:
  // The i-th spelling of "benzene": its letters' cases by the bits of i, and
  // up to 781 trailing blanks.
  static QString LetterCaseTwin(int i) {
    QString name = QStringLiteral("benzene");
    for (int letter = 0; letter < name.size(); ++letter) {
      if ((i >> letter) & 1) name[letter] = name[letter].toUpper();
    }
    return name + QString(i >> 7, u' ');
  }

  QTemporaryDir dir_;
  QString path_;
};

// The one database of each size that every benchmark of a run uses.
inline const LargeDatabase& SharedLargeDatabase(int copies) {
  static std::map<int, std::unique_ptr<LargeDatabase>> databases;
  std::unique_ptr<LargeDatabase>& database = databases[copies];
  if (!database) database = std::make_unique<LargeDatabase>(copies);
  return *database;
}

}  // namespace kestrin::bench
