// Another program on the database file, for the tests: a process of its own
// on SQLite alone, as a second copy of Kestrin or a database browser is, so
// that its locks are its own and not the test's. It reads one command a line
// and answers each with one line:
//   open FILE      opens the file (read-write, never created)
//   wait MS        sets how long a statement waits for another's lock
//   exec SQL       runs the statements          -> "ok" or "error TEXT"
//   value SQL      the first value of its first row -> "ok VALUE" or "error TEXT"
//   sleep MS       waits, then answers "ok"
//   keepLog        leaves the write-ahead log behind when it closes
//   close          closes the file, as a browser does when it quits
// A lock that another connection held for longer than the wait is "busy".

#include <sqlite3.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

namespace {

sqlite3* db = nullptr;

std::string Failure(int status) {
  if ((status & 0xff) == SQLITE_BUSY) return "busy";
  return std::string("error ") + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(status));
}

std::string Open(const std::string& file) {
  if (db != nullptr) return "error already open";
  const int status = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (status != SQLITE_OK) {
    const std::string failure = Failure(status);
    sqlite3_close(db);
    db = nullptr;
    return failure;
  }
  return "ok";
}

std::string Exec(const std::string& statements) {
  const int status = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr);
  return status == SQLITE_OK ? "ok" : Failure(status);
}

std::string Value(const std::string& query) {
  sqlite3_stmt* statement = nullptr;
  int status = sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr);
  std::string value;
  if (status == SQLITE_OK) {
    status = sqlite3_step(statement);
    if (status == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      value = text != nullptr ? reinterpret_cast<const char*>(text) : "NULL";
      status = SQLITE_OK;
    } else if (status == SQLITE_DONE) {
      status = SQLITE_OK;
    }
  }
  const std::string answer = status == SQLITE_OK ? "ok " + value : Failure(status);
  sqlite3_finalize(statement);
  return answer;
}

std::string Answer(const std::string& command, const std::string& argument) {
  if (command == "open") return Open(argument);
  if (command == "sleep") {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argument)));
    return "ok";
  }
  if (db == nullptr) return "error not open";
  if (command == "wait")
    return sqlite3_busy_timeout(db, std::stoi(argument)) == SQLITE_OK ? "ok" : Failure(0);
  if (command == "exec") return Exec(argument);
  if (command == "value") return Value(argument);
  if (command == "keepLog")
    return sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK ? "ok"
                                                                                            : Failure(0);
  if (command == "close") {
    const int status = sqlite3_close(db);
    if (status != SQLITE_OK) return Failure(status);
    db = nullptr;
    return "ok";
  }
  return "error unknown command " + command;
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::size_t blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::string argument = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    std::cout << Answer(command, argument) << std::endl;
  }
  if (db != nullptr) sqlite3_close(db);
  return 0;
}
