/*
 * Hands packing and unpacking to the codec of a separate module, and builds on `uncompress` the
 * lookup of one file and the writing of all of them.
 */
#include "base/zip.h"

#include <algorithm>

#include "base/module.h"
#include "base/zip_codec.h"

namespace zelvo::zip {
namespace {

const Codec& codec() {
  // The cast is unchecked, so the module must export a `Codec` of this very layout under
  // `codecName`.
  return *static_cast<const Codec*>(moduleEntry("libzelvo_zip.so", codecName));
}

}  // namespace

std::optional<std::string> compress(const std::vector<Entry>& entries) {
  return codec().compress(entries);
}

std::optional<std::vector<Entry>> uncompress(std::string_view archive, std::size_t sizeLimit) {
  return codec().uncompress(archive, sizeLimit);
}

std::optional<std::string> extractEntry(std::string_view archive, std::string_view name,
                                        std::size_t sizeLimit) {
  // A damaged archive becomes an empty list, so it gives the same answer as a missing name.
  auto entries = uncompress(archive, sizeLimit).value_or(std::vector<Entry>());
  const auto found = std::ranges::find(entries, name, &Entry::name);
  if (found == entries.end()) return std::nullopt;
  return std::move(found->bytes);
}

bool extractAll(std::string_view archive, const Path& folder) {
  const auto entries = uncompress(archive);
  const auto staysInside = [&](const Entry& entry) { return safeJoin(folder, entry.name).has_value(); };
  const auto write = [&](const Entry& entry) {
    return static_cast<bool>(writeFile(folder / entry.name, entry.bytes));
  };
  // All names are checked before the first write, so a bad one leaves the folder untouched. A
  // failed write stops the rest but keeps the files already written.
  return entries && std::ranges::all_of(*entries, staysInside) && std::ranges::all_of(*entries, write);
}

}  // namespace zelvo::zip
