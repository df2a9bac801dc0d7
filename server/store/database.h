// The backend's SQLite file with its schema. Values reach a statement only as bound parameters.
#pragma once

#include <cstdint>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "base/files.h"

namespace zelvo::server {

class Database {
 public:
  /// Makes the folder and the tables if they are missing. Throws when it can't.
  explicit Database(const Path& folder);

  template <class... Values>
  SQLite::Statement query(const char* sql, const Values&... values) {
    SQLite::Statement statement(connection_, sql);
    [[maybe_unused]] int index = 0;
    (statement.bind(++index, values), ...);
    return statement;
  }

  /// Answers how many rows changed.
  template <class... Values>
  int run(const char* sql, const Values&... values) {
    return query(sql, values...).exec();
  }

  SQLite::Database& connection() { return connection_; }

 private:
  SQLite::Database connection_;
};

/// Seconds since the start of 1970, as every time is stored.
std::int64_t currentTime();

}  // namespace zelvo::server
