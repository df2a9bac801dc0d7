/*
 * Keeps accounts, their devices and their reset links in the database, and hashes passwords on a
 * pool of its own threads. The two sides meet in the caller, which first has a password hashed and
 * then passes the result to `create` or `finishReset`. Device and reset tokens are handed out once
 * in the clear and stored as hashes, so a lookup hashes the token it is given and compares that. A
 * reset runs from `beginReset` through `withResetToken` to `finishReset`.
 */
#include "server/store/accounts.h"

#include <algorithm>
#include <future>
#include <stdexcept>

#include "base/text.h"
#include "server/secrets.h"
#include "server/store/database.h"

namespace zelvo::server {
namespace {

constexpr std::size_t longestAddress = 320;
constexpr std::size_t shortestPassword = 6;
constexpr std::size_t longestPassword = 50;
/// Those that wait for a hashing thread: there are never more than the backend's workers for sign-ins.
constexpr std::size_t hashingQueueLimit = 64;

// Used both when an address is written and when it is looked up, so that " Shop@Example " and
// "shop@example" are one login. The two sides must go on using the same form.
std::string loginOf(std::string_view email) {
  return toLower(trim(email));
}

// Queries passed here must select guid and email in that order. Rows after the first aren't read.
std::optional<Account> firstAccount(SQLite::Statement rows) {
  if (!rows.executeStep()) return std::nullopt;
  return Account{.guid = rows.getColumn(0).getString(), .email = rows.getColumn(1).getString()};
}

}  // namespace

bool isAcceptableAddress(std::string_view email) {
  const auto at = email.rfind('@');
  // The byte is taken as unsigned: where char is signed, the bytes of a non-ASCII letter would be
  // negative and count as control characters.
  const auto isControl = [](unsigned char byte) { return byte < ' '; };
  // Something must follow the last "@", so "a@" is refused.
  return at != std::string_view::npos && at + 1 < email.size() && email.size() <= longestAddress &&
         std::ranges::none_of(email, isControl);
}

bool isAcceptablePassword(std::string_view password) {
  // Counts bytes, not letters: three letters of two bytes each already make 6.
  return password.size() >= shortestPassword && password.size() <= longestPassword;
}

Accounts::Accounts(Database& database, PasswordCost cost, std::chrono::seconds resetLifetime)
    : database_(database),
      cost_(cost),
      resetLifetime_(resetLifetime),
      hashing_(hashingWorkerCount(cost), hashingQueueLimit, WorkerPool::Priority::Background) {}

// The return type is deduced, so this body must stand above the functions that call it.
template <class Work>
auto Accounts::onHashingThread(Work&& work) {
  // Carries the result, or an exception thrown by the work, back to the waiting thread. If the
  // pool refuses the job, the task never runs, so the throw below must come before the wait.
  std::packaged_task<std::invoke_result_t<Work>()> task(std::forward<Work>(work));
  auto result = task.get_future();
  // The task outlives the job: this waits for it.
  if (!hashing_.offer([&task] { task(); })) throw std::runtime_error("too many passwords wait to be hashed");
  return result.get();
}

std::string Accounts::hash(std::string_view password) {
  // Capturing by reference holds because the call doesn't return before the work is done.
  return onHashingThread([&] { return hashPassword(password, cost_); });
}

bool Accounts::matches(std::string_view password, const std::string& hash) {
  return onHashingThread([&] { return passwordMatches(password, hash); });
}

Account Accounts::create(const std::string& email, const std::string& passwordHash) {
  Account account{.guid = randomGuid(), .email = email};
  database_.run("INSERT INTO accounts (guid, email, login, password_hash) VALUES (?, ?, ?, ?)", account.guid,
                email, loginOf(email), passwordHash);
  return account;
}

void Accounts::changeAddress(const Account& account, const std::string& email) {
  // Both columns change together, or the account would still be found by its old address.
  database_.run("UPDATE accounts SET email = ?, login = ? WHERE guid = ?", email, loginOf(email),
                account.guid);
  // A link sent to the old address must not open the account any more.
  database_.run("DELETE FROM resets WHERE account = ?", account.guid);
}

std::optional<Account> Accounts::withAddress(std::string_view email) {
  return firstAccount(database_.query("SELECT guid, email FROM accounts WHERE login = ?", loginOf(email)));
}

std::optional<Account> Accounts::withDevice(const std::string& guid, std::string_view token) {
  // The token must belong to this very account; a valid token with another account's guid finds
  // nothing.
  return firstAccount(database_.query(
      "SELECT guid, email FROM accounts JOIN devices ON account = guid WHERE guid = ? AND token_hash = ?",
      guid, hashToken(token)));
}

std::optional<std::string> Accounts::passwordHashOf(const Account& account) {
  auto rows = database_.query("SELECT password_hash FROM accounts WHERE guid = ?", account.guid);
  if (!rows.executeStep()) return std::nullopt;
  return rows.getColumn(0).getString();
}

std::string Accounts::signInDevice(const Account& account) {
  std::string token = randomKey();
  // Adds a row beside those of the account's other devices, which stay signed in.
  database_.run("INSERT INTO devices (token_hash, account) VALUES (?, ?)", hashToken(token), account.guid);
  return token;
}

bool Accounts::setPushIdentifier(std::string_view token, const std::string& identifier) {
  return database_.run("UPDATE devices SET push_identifier = ? WHERE token_hash = ?", identifier,
                       hashToken(token)) > 0;
}

std::string Accounts::beginReset(const Account& account) {
  std::string token = randomKey();
  // Expiry is in seconds: begun at 1000 with a lifetime of 3600, a link ends at 4600. The lookup
  // asks for a later expiry than now, so it works at 4599 and no longer at 4600.
  database_.run("REPLACE INTO resets (account, token_hash, expires) VALUES (?, ?, ?)", account.guid,
                hashToken(token), currentTime() + resetLifetime_.count());
  return token;
}

std::optional<Account> Accounts::withResetToken(std::string_view token) {
  return firstAccount(database_.query(
      "SELECT guid, email FROM accounts JOIN resets ON account = guid WHERE token_hash = ? AND expires > ?",
      hashToken(token), currentTime()));
}

void Accounts::finishReset(const Account& account, const std::string& passwordHash) {
  database_.run("UPDATE accounts SET password_hash = ? WHERE guid = ?", passwordHash, account.guid);
  // Makes the link work just once.
  database_.run("DELETE FROM resets WHERE account = ?", account.guid);
}

}  // namespace zelvo::server
