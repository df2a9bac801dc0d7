#include "base/scrambler.h"

#include <fmt/core.h>

#include "base/random.h"
#include "base/text.h"

namespace zelvo::codificadorDrevik1 {
namespace {

constexpr int firstCode = 32;
constexpr int codeCount = 95;
constexpr std::size_t keyDigits = 2;

std::string shift(std::string_view text, int by) {
  std::string result;
  for (const unsigned char byte : text) {
    const int code = (byte - firstCode + by) % codeCount;
    result += static_cast<char>((code + codeCount) % codeCount + firstCode);
  }
  return result;
}

}  // namespace

std::string encode(std::string_view text) {
  return encode(text, randomInt(1, codeCount - 1));
}

std::string encode(std::string_view text, int key) {
  return fmt::format("{}{:02}", shift(text, key), key);
}

std::string decode(std::string_view scrambled) {
  if (scrambled.size() < keyDigits) return {};
  const std::size_t bodySize = scrambled.size() - keyDigits;
  const auto key = parseInteger(scrambled.substr(bodySize));
  return key ? shift(scrambled.substr(0, bodySize), -static_cast<int>(*key)) : std::string();
}

}  // namespace zelvo::codificadorDrevik1
