#pragma once
// Creating a database file from a SQL script: the build makes the shipped
// database this way, and the tests make fresh copies of it. The program itself
// never creates a database file.

#include <QString>
#include <QStringList>

namespace kestrin {

// The statements of a SQL script, split at the semicolons that stand outside
// quotes and comments; comments are dropped, empty statements left out.
QStringList SplitSqlScript(const QString& script);

// Runs the script into a new database file, all of it in one transaction.
// Refuses when databaseFile exists already; on failure no file is left behind
// and error (if given) says why.
bool CreateDatabaseFromScript(const QString& scriptFile, const QString& databaseFile,
                              QString* error = nullptr);

}  // namespace kestrin
