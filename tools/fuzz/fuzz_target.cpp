/*
 * Splits a stored input into label and bytes, finds the reader for a name, and turns an exception
 * from a reader into the end of the process.
 */
#include "fuzz/fuzz_target.h"

#include <cstdlib>
#include <map>

#include <fmt/core.h>

namespace zelvo {

FuzzInput FuzzInput::parse(std::string_view file) {
  // Without a newline the whole file is the label and the bytes are empty. "zip\nPK" has its
  // lineEnd at 3, so the bytes start at 4.
  const std::size_t lineEnd = std::min(file.find('\n'), file.size());
  return {std::string(file.substr(0, lineEnd)), std::string(file.substr(std::min(lineEnd + 1, file.size())))};
}

std::unique_ptr<FuzzTarget> FuzzTarget::named(std::string_view name) {
  static const std::map<std::string_view, std::unique_ptr<FuzzTarget> (*)()> makers{
      {"archive", makeArchiveTarget},
      {"backend", makeBackendTarget},
      {"document", makeDocumentTarget},
      {"reply", makeReplyTarget}};
  const auto maker = makers.find(name);
  if (maker == makers.end()) throw std::invalid_argument(fmt::format("no reader is called \"{}\"", name));
  return maker->second();
}

bool FuzzTarget::runOrAbort(const FuzzInput& input) {
  try {
    return run(input);
  } catch (const std::exception& error) {
    fmt::print(stderr, "finding: {}\n", error.what());
    std::abort();
  }
}

}  // namespace zelvo
