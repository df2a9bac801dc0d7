// Accounts with their passwords, signed-in devices and reset links. Only hashes of the secrets are kept.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/password_cost.h"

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
  Accounts(Database& database, PasswordCost cost, std::chrono::seconds resetLifetime)
      : database_(database), cost_(cost), resetLifetime_(resetLifetime) {}

  /// Slow on purpose, and touches no table: call these two outside the store's turn.
  std::string hash(std::string_view password) const;
  static bool matches(std::string_view password, const std::string& hash);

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
  Database& database_;
  PasswordCost cost_;
  std::chrono::seconds resetLifetime_;
};

}  // namespace zelvo::server
