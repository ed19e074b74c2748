// make-database SCRIPT DATABASE: makes the database file from the SQL script
// where there is none, and again when the script has changed while the file
// is still exactly as this tool made it (platform/BuiltDatabase.h). A file
// written to since is the user's and is left exactly as it is: the tool then
// says so, and what to do to get the new one.

#include <QCoreApplication>
#include <QTextStream>

#include "platform/BuiltDatabase.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    err << "usage: make-database SCRIPT DATABASE\n";
    return 2;
  }
  const QString script = args[1];
  const QString database = args[2];
  QString error;
  switch (kestrin::UpdateBuiltDatabase(script, database, error)) {
    case kestrin::BuiltDatabaseOutcome::Made:
    case kestrin::BuiltDatabaseOutcome::UpToDate:
      return 0;
    case kestrin::BuiltDatabaseOutcome::MadeAgain:
      out << "make-database: " << database << " made again from the changed " << script << "\n";
      return 0;
    case kestrin::BuiltDatabaseOutcome::KeptWritten:
      out << "make-database: " << script << " has changed, but " << database
          << " is kept as it is: it has been written to since the build made it (or the build did not make "
             "it), so it holds records of its own. The program adds each column the script adds when it "
             "opens the file, empty in the stored records; records the script adds or changes are not "
             "copied into it.\n";
      return 0;
    case kestrin::BuiltDatabaseOutcome::Failed:
      err << "make-database: " << error << "\n";
      return 1;
  }
  return 1;
}
