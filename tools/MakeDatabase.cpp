// make-database SCRIPT DATABASE: builds the database file from the SQL script
// when no file of that name exists yet. An existing file is the user's and is
// left exactly as it is.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "platform/DataConnectionScript.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    err << "usage: make-database SCRIPT DATABASE\n";
    return 2;
  }
  const QString script = args[1];
  const QString database = args[2];
  if (QFileInfo::exists(database)) return 0;
  if (!QDir().mkpath(QFileInfo(database).absolutePath())) {
    err << "make-database: cannot make the folder of " << database << "\n";
    return 1;
  }
  QString error;
  if (!kestrin::CreateDatabaseFromScript(script, database, &error)) {
    err << "make-database: " << error << "\n";
    return 1;
  }
  return 0;
}
