// Random keys and the hashes under which tokens and passwords are stored.
#pragma once

#include <string>
#include <string_view>

#include "server/password_cost.h"

namespace zelvo::server {

/// 128 random bits as hexadecimal digits.
std::string randomKey();
/// A random key, grouped 8-4-4-4-12.
std::string randomGuid();

/// Tokens are random and long, so a quick hash with no salt is enough and can be looked up.
std::string hashToken(std::string_view token);

std::string hashPassword(std::string_view password, PasswordCost cost);
/// How many passwords may be hashed at once. Each hash streams its memory through the processor's caches, so
/// that a few at once slow everything else on the machine: an eighth of the cores, and no more than an eighth
/// of the memory that the process may use.
int hashingWorkerCount(PasswordCost cost);
bool passwordMatches(std::string_view password, const std::string& hash);

}  // namespace zelvo::server
