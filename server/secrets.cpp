/*
 * Makes random keys and hashes tokens and passwords with libsodium, all answered as text that can
 * be stored. The functions that call the library start it themselves, so callers have no order to
 * keep. The memory that one password hash takes also decides how many may run at once.
 */
#include "server/secrets.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <thread>

#include <sodium.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zelvo::server {
namespace {

constexpr std::size_t keyBytes = 16;

/// May be called any number of times, from any thread.
void prepareSodium() {
  // It answers 1 when the library was already started, so just a negative number is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium can't start");
}

std::size_t hashMemoryOf(PasswordCost cost) {
  return cost == PasswordCost::Full ? crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE
                                    : crypto_pwhash_argon2id_MEMLIMIT_MIN;
}

/// The machine's memory, or less where the process is held to less.
std::size_t usableMemory() {
  std::size_t memory = static_cast<std::size_t>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE);
  // A limit lowers the figure and never raises it: 8 GiB of memory under a 2 GiB limit counts as 2
  // GiB.
  for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
      memory = std::min<std::size_t>(memory, limit.rlim_cur);
    }
  }
  return memory;
}

std::string hexOf(std::span<const unsigned char> bytes) {
  std::string digits(2 * bytes.size(), '\0');
  // The function also writes a closing null, which lands on the string's own: 16 bytes make 32
  // digits, and 33 is passed.
  sodium_bin2hex(digits.data(), digits.size() + 1, bytes.data(), bytes.size());
  return digits;
}

}  // namespace

std::string randomKey() {
  prepareSodium();
  std::array<unsigned char, keyBytes> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return hexOf(bytes);
}

std::string randomGuid() {
  std::string guid = randomKey();
  // From back to front, so that a dash put in doesn't shift the positions still to come.
  for (const int position : {20, 16, 12, 8}) guid.insert(position, "-");
  return guid;
}

std::string hashToken(std::string_view token) {
  prepareSodium();
  std::array<unsigned char, crypto_generichash_BYTES> hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return hexOf(hash);
}

std::string hashPassword(std::string_view password, PasswordCost cost) {
  prepareSodium();
  const bool full = cost == PasswordCost::Full;
  char hash[crypto_pwhash_argon2id_STRBYTES];
  if (crypto_pwhash_argon2id_str(
          hash, password.data(), password.size(),
          full ? crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE : crypto_pwhash_argon2id_OPSLIMIT_MIN,
          hashMemoryOf(cost)) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  return hash;
}

int hashingWorkerCount(PasswordCost cost) {
  // Rounds down, and is 0 when the core count is unknown. With 16 cores and 8 GiB, a full hash of
  // 64 MiB gives min(2, 16), so 2; with 4 cores the result is raised from 0 to 1.
  const auto byCores = static_cast<std::size_t>(std::thread::hardware_concurrency() / 8);
  const std::size_t byMemory = usableMemory() / 8 / hashMemoryOf(cost);
  return static_cast<int>(std::max<std::size_t>(1, std::min(byCores, byMemory)));
}

bool passwordMatches(std::string_view password, const std::string& hash) {
  prepareSodium();
  // The salt and the cost are read from the hash itself, so one made at another cost still
  // matches.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace zelvo::server
