// How much time and memory Argon2id spends on a password.
#pragma once

namespace zelvo::server {

enum class PasswordCost {
  Full,
  /// The least that the algorithm allows. It protects nothing, and is for tests.
  Cheap,
};

}  // namespace zelvo::server
