// What the module libzelvo_zip.so exports. It holds libzip, which brings OpenSSL's libcrypto with it, so that
// a program loads them when it first opens or makes an archive rather than at every start.
#pragma once

#include "base/zip.h"

namespace zelvo::zip {

struct Codec {
  std::optional<std::string> (*compress)(const std::vector<Entry>& entries);
  std::optional<std::vector<Entry>> (*uncompress)(std::string_view archive, std::size_t sizeLimit);
};

inline constexpr const char* codecName = "zelvoZipCodec";

}  // namespace zelvo::zip
