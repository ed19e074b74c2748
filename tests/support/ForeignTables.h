#pragma once
// Another program's table in the place of one of ours: a table of its own
// shape, one holding only the names, and a view. Each editor's tests open
// it and expect the file left as it was.

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

namespace kestrin::test {

struct ForeignTable {
  const char* Name;
  QStringList Statements;
};

inline void PrintTo(const ForeignTable& table, std::ostream* os) { *os << table.Name; }

// The foreign shapes of the table, whose name column holds the record named.
inline std::vector<ForeignTable> ForeignTablesInPlaceOf(const QString& table, const QString& nameColumn,
                                                        const QString& name) {
  return {
      {"KeyAndTwoColumns",
       {"DROP TABLE " + table, "CREATE TABLE " + table + " (id INTEGER PRIMARY KEY, foo TEXT, bar BLOB)"}},
      {"NamesOnly",
       {"DROP TABLE " + table, "CREATE TABLE " + table + " (" + nameColumn + " TEXT)",
        "INSERT INTO " + table + " VALUES ('" + name + "')"}},
      {"View",
       {"ALTER TABLE " + table + " RENAME TO Kept", "CREATE VIEW " + table + " AS SELECT * FROM Kept"}},
  };
}

}  // namespace kestrin::test
