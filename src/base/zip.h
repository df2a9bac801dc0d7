// Zip archives held in memory. Reading is bounded, because archives come from outside.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace zelvo::zip {

struct Entry {
  std::string name;
  std::string bytes;

  friend bool operator==(const Entry&, const Entry&) = default;
};

inline constexpr std::size_t defaultSizeLimit = 64 << 20;

std::optional<std::string> compress(const std::vector<Entry>& entries);

/// The files of an archive. Nothing when it is damaged, or they come to more than `sizeLimit` bytes.
std::optional<std::vector<Entry>> uncompress(std::string_view archive,
                                             std::size_t sizeLimit = defaultSizeLimit);
/// The bytes of the file of that name.
std::optional<std::string> extractEntry(std::string_view archive, std::string_view name,
                                        std::size_t sizeLimit = defaultSizeLimit);
/// Writes every file under `folder`. An archive with a name that would leave the folder is refused whole.
[[nodiscard]] bool extractAll(std::string_view archive, const Path& folder);

}  // namespace zelvo::zip
