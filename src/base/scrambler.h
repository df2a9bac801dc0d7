// Shifts printable ASCII by a key drawn for each write, so that a stored file isn't plain to read.
// This hides a text from a glance; it is not encryption.
#pragma once

#include <string>
#include <string_view>

namespace zelvo::codificadorDrevik1 {

/// `text` must hold only the bytes 32 to 126. The key is appended as two digits.
std::string encode(std::string_view text);
std::string encode(std::string_view text, int key);
/// The empty text when `scrambled` doesn't end with a key.
std::string decode(std::string_view scrambled);

}  // namespace zelvo::codificadorDrevik1
