// Accounts with their passwords, signed-in devices and reset links. Only hashes of the secrets are kept.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/password_cost.h"
#include "server/worker_pool.h"

namespace zelvo::server {

class Database;

struct Account {
  std::string guid;
  /// Also the login name, in which letter case doesn't count.
  std::string email;
};

/// Loose on purpose: the app judges addresses. This keeps out what would break a message's header.
bool isAcceptableAddress(std::string_view email);
bool isAcceptablePassword(std::string_view password);

class Accounts {
 public:
  Accounts(Database& database, PasswordCost cost, std::chrono::seconds resetLifetime);

  /// Slow on purpose, and touches no table: call these two outside the store's turn. Each waits while the
  /// hash is made on a thread of the accounts' own, at a priority below the pages', so that a page never
  /// waits for a processor that a hash has.
  std::string hash(std::string_view password);
  bool matches(std::string_view password, const std::string& hash);

  Account create(const std::string& email, const std::string& passwordHash);
  void changeAddress(const Account& account, const std::string& email);

  std::optional<Account> withAddress(std::string_view email);
  std::optional<Account> withDevice(const std::string& guid, std::string_view token);
  std::optional<std::string> passwordHashOf(const Account& account);

  /// Answers the new device's token.
  std::string signInDevice(const Account& account);
  /// False when no device has that token.
  bool setPushIdentifier(std::string_view token, const std::string& identifier);

  /// Answers the token of a new reset link, which replaces the account's earlier one.
  std::string beginReset(const Account& account);
  /// Nothing once the link has been used or has expired.
  std::optional<Account> withResetToken(std::string_view token);
  /// Devices stay signed in: the app has no way to sign in again, so its owner would be locked out.
  void finishReset(const Account& account, const std::string& passwordHash);

 private:
  /// Runs `work` on the hashing threads, and answers what it answers once it has.
  template <class Work>
  auto onHashingThread(Work&& work);

  Database& database_;
  PasswordCost cost_;
  std::chrono::seconds resetLifetime_;
  // As many as the backend's workers for sign-ins, which are all that hash.
  WorkerPool hashing_;
};

}  // namespace zelvo::server
