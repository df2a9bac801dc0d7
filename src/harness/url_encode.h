// The encoding of a text as a browser's form would send it.
#pragma once

#include <cctype>
#include <string>

#include <fmt/core.h>

#include "base/text.h"

namespace zelvo {

inline std::string urlencode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : replaceAll(text, "\n", "\r\n")) {
    if (byte == ' ') {
      encoded += '+';
    } else if (byte < 0x80 && std::isalnum(byte)) {
      encoded += static_cast<char>(byte);
    } else {
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

}  // namespace zelvo
