#include "server/store/database.h"

#include <ctime>

namespace zelvo::server {
namespace {

constexpr int busyTimeoutMs = 5000;

constexpr const char* schema = R"(
BEGIN;
CREATE TABLE accounts (
  guid TEXT PRIMARY KEY, email TEXT NOT NULL, login TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL);
CREATE TABLE devices (
  token_hash TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts, push_identifier TEXT);
CREATE TABLE resets (
  account TEXT PRIMARY KEY REFERENCES accounts, token_hash TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE apps (
  guid TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts,
  preview_key TEXT NOT NULL UNIQUE, public_key TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL, category TEXT NOT NULL, language TEXT NOT NULL, type INTEGER NOT NULL,
  updated INTEGER NOT NULL, version INTEGER NOT NULL DEFAULT 1, online INTEGER NOT NULL DEFAULT 0,
  icon TEXT NOT NULL DEFAULT '', icon_thumbnail TEXT NOT NULL DEFAULT '', document TEXT);
CREATE TABLE publications (
  app TEXT PRIMARY KEY REFERENCES apps ON DELETE CASCADE,
  name TEXT NOT NULL, icon TEXT NOT NULL, document TEXT NOT NULL);
CREATE TABLE views (
  app TEXT NOT NULL REFERENCES apps ON DELETE CASCADE, day TEXT NOT NULL, count INTEGER NOT NULL,
  PRIMARY KEY (app, day));
CREATE TABLE messages (
  app TEXT NOT NULL REFERENCES apps ON DELETE CASCADE, text TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE pictures (
  name TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts,
  app TEXT REFERENCES apps ON DELETE CASCADE);
CREATE TABLE error_reports (
  id INTEGER PRIMARY KEY, time INTEGER NOT NULL, message TEXT NOT NULL, stack_trace TEXT NOT NULL,
  system TEXT NOT NULL);
PRAGMA user_version = 1;
COMMIT;
)";

std::string fileIn(const Path& folder) {
  if (std::filesystem::create_directories(folder)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  return (folder / "backend.sqlite").string();
}

}  // namespace

Database::Database(const Path& folder)
    : connection_(fileIn(folder), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs) {
  connection_.exec("PRAGMA foreign_keys = ON");
  // Every page view is counted, so commits are many and small. With a write-ahead log each syncs one file
  // once, where a rollback journal syncs two files several times. This connection is the file's only one,
  // so it keeps the log's index in its own memory rather than in a shared file beside it.
  connection_.exec("PRAGMA locking_mode = EXCLUSIVE");
  connection_.exec("PRAGMA journal_mode = WAL");
  // Each commit is on the disk before it returns, unless its turn asks for less.
  connection_.exec("PRAGMA synchronous = FULL");
  if (connection_.execAndGet("PRAGMA user_version").getInt() == 0) connection_.exec(schema);
}

std::int64_t currentTime() {
  return std::time(nullptr);
}

}  // namespace zelvo::server
