#pragma once
// What another program does to a table between an editor's reading of a
// record and its write on it: a second copy of this program, or a database
// browser. The table holds the letter-case twins "Twin" and "twin" after its
// other records, and the record read is "Twin". VACUUM renumbers the rows of
// a table without an INTEGER PRIMARY KEY: once the first record is deleted,
// the row that held "Twin" holds "twin".

#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace kestrin::test {

struct Meanwhile {
  const char* Name;
  QStringList Statements;
};

inline void PrintTo(const Meanwhile& meanwhile, std::ostream* os) { *os << meanwhile.Name; }

// The table as the statements name it: its name column, an assignment that
// changes one of Twin's values, and the record whose values a new "Twin"
// takes.
struct TwinsTable {
  QString Table;
  QString NameColumn;
  QString OneValueChanged;
  QString OtherRecord;
};

inline std::vector<Meanwhile> MeanwhileOnTwin(const TwinsTable& t) {
  const auto statement = [&t](const char* text) {
    return QString::fromLatin1(text)
        .replace(QLatin1String("$t"), t.Table)
        .replace(QLatin1String("$n"), t.NameColumn);
  };
  return {
      {"VacuumWithLetterCaseTwins",
       {statement("DELETE FROM $t WHERE rowid = (SELECT MIN(rowid) FROM $t)"), statement("VACUUM")}},
      {"RenameToTheTwinsSpelling", {statement("UPDATE $t SET $n = 'twin' WHERE $n = 'Twin'")}},
      {"OneValueChanged",
       {statement("UPDATE $t SET ") + t.OneValueChanged + statement(" WHERE $n = 'Twin'")}},
      {"Deleted", {statement("DELETE FROM $t WHERE $n = 'Twin'")}},
      // Another record of the same name, in the very row Twin had.
      {"DeletedAndStoredAgainInItsRow",
       {statement("CREATE TEMP TABLE gone AS SELECT rowid AS row FROM $t WHERE $n = 'Twin'"),
        statement("DELETE FROM $t WHERE $n = 'Twin'"),
        statement("INSERT INTO $t SELECT * FROM $t WHERE $n = '") + t.OtherRecord + QStringLiteral("'"),
        statement("UPDATE $t SET rowid = (SELECT row FROM gone), $n = 'Twin' WHERE rowid = (SELECT "
                  "MAX(rowid) FROM $t)"),
        statement("DROP TABLE gone")}},
  };
}

// The name of a case of what another program does and of the request the
// editor then carries out, each named by its Name: "Deleted_Change".
struct MeanwhileAndRequestName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
  }
};

}  // namespace kestrin::test
