#include "platform/BuiltDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>

#include "platform/DataConnectionScript.h"
#include "platform/WholeFile.h"

namespace kestrin {

namespace {

// What a stamp records.
struct Stamp {
  QByteArray Script;
  QByteArray Database;  // "-" for a file the build did not make
};

const QByteArray kNotMade = QByteArrayLiteral("-");

std::optional<QByteArray> FileHash(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return std::nullopt;
  return hash.result().toHex();
}

std::optional<Stamp> ReadStamp(const QString& databaseFile) {
  QFile file(BuiltDatabaseStamp(databaseFile));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QList<QByteArray> lines = file.readAll().split('\n');
  if (lines.size() < 2) return std::nullopt;
  return Stamp{lines[0].trimmed(), lines[1].trimmed()};
}

bool WriteStamp(const QString& databaseFile, const Stamp& stamp, QString& error) {
  QString reason;
  if (WriteWholeFile(BuiltDatabaseStamp(databaseFile), stamp.Script + '\n' + stamp.Database + '\n', reason))
    return true;
  error = QStringLiteral("%1 could not be written: %2").arg(BuiltDatabaseStamp(databaseFile), reason);
  return false;
}

// Makes the database file from the script under another name, then puts it
// in the place of the old file, if any, in one rename; stamps it.
bool MakeFromScript(const QString& scriptFile, const QString& databaseFile, const QByteArray& scriptHash,
                    QString& error) {
  const QString made = databaseFile + QStringLiteral(".new");
  QFile::remove(made);
  if (!CreateDatabaseFromScript(scriptFile, made, &error)) return false;
  const std::optional<QByteArray> madeHash = FileHash(made);
  std::error_code renameError;
  if (madeHash) std::filesystem::rename(made.toStdString(), databaseFile.toStdString(), renameError);
  if (!madeHash || renameError) {
    QFile::remove(made);
    error = QStringLiteral("%1 could not be written.").arg(databaseFile);
    return false;
  }
  return WriteStamp(databaseFile, {scriptHash, *madeHash}, error);
}

}  // namespace

QString BuiltDatabaseStamp(const QString& databaseFile) { return databaseFile + QStringLiteral(".stamp"); }

BuiltDatabaseOutcome UpdateBuiltDatabase(const QString& scriptFile, const QString& databaseFile,
                                         QString& error) {
  const std::optional<QByteArray> scriptHash = FileHash(scriptFile);
  if (!scriptHash) {
    error = QStringLiteral("%1 could not be read.").arg(scriptFile);
    return BuiltDatabaseOutcome::Failed;
  }
  if (!QFileInfo::exists(databaseFile)) {
    if (!QDir().mkpath(QFileInfo(databaseFile).absolutePath())) {
      error = QStringLiteral("The folder of %1 could not be made.").arg(databaseFile);
      return BuiltDatabaseOutcome::Failed;
    }
    return MakeFromScript(scriptFile, databaseFile, *scriptHash, error) ? BuiltDatabaseOutcome::Made
                                                                        : BuiltDatabaseOutcome::Failed;
  }
  const std::optional<Stamp> stamp = ReadStamp(databaseFile);
  // A file the build did not make is kept; its stamp says so from now on,
  // so that a later change of the script is reported.
  if (!stamp) {
    return WriteStamp(databaseFile, {*scriptHash, kNotMade}, error) ? BuiltDatabaseOutcome::UpToDate
                                                                    : BuiltDatabaseOutcome::Failed;
  }
  if (stamp->Script == *scriptHash) return BuiltDatabaseOutcome::UpToDate;
  // A rollback journal beside the file is a write under way or cut short.
  const bool untouched = stamp->Database != kNotMade &&
                         !QFileInfo::exists(databaseFile + QStringLiteral("-journal")) &&
                         FileHash(databaseFile) == stamp->Database;
  if (!untouched) return BuiltDatabaseOutcome::KeptWritten;
  return MakeFromScript(scriptFile, databaseFile, *scriptHash, error) ? BuiltDatabaseOutcome::MadeAgain
                                                                      : BuiltDatabaseOutcome::Failed;
}

}  // namespace kestrin
