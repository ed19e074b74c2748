#pragma once
// The database file that the build makes beside the program from the SQL
// script, and the stamp beside it that tells whether the file is still as
// the build made it. A file the build made and nobody has written to since
// is made again when the script changes, so that a column added to the
// script reaches it; a file written to since, or one the build did not make,
// is the user's and is kept as it is.

#include <QString>

namespace kestrin {

enum class BuiltDatabaseOutcome {
  Made,         // there was none: made from the script
  MadeAgain,    // untouched since the build made it, and the script changed
  UpToDate,     // nothing to do: made from this script, or kept before
  KeptWritten,  // the script changed, but the file was written to since the build made it, or
                // the build did not make it
  Failed,       // error says why
};

// The stamp of a database file: DATABASE.stamp, which holds the SHA-256 of
// the script the file was made from and of the file as it was made ("-" for
// a file the build did not make).
QString BuiltDatabaseStamp(const QString& databaseFile);

// Makes the database file, makes it again or keeps it, as the comment at the
// top of this file says, and writes its stamp; a failure leaves the database
// file as it was.
BuiltDatabaseOutcome UpdateBuiltDatabase(const QString& scriptFile, const QString& databaseFile,
                                         QString& error);

}  // namespace kestrin
