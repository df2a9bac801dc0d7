// Tells when the system runs short of memory for the program: when what is left falls below a bound. What is
// left is the system's available memory, or less where the program's control group, or a group above it, has
// a limit of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"

namespace zelvo {

class MemoryWatch {
 public:
  /// A limit and what counts against it, as a control group gives them. The usage counts the files that the
  /// kernel keeps in memory, of which those not used lately are given back before the limit is reached:
  /// `reclaimable` names their figure in `stat`.
  struct Limit {
    Path limit;
    Path usage;
    Path stat;
    std::string reclaimable;
  };
  struct Sources {
    Path meminfo = "/proc/meminfo";
    std::vector<Limit> limits;
  };
  /// Where this system keeps them: the groups of version 2 of control groups or of version 1 that hold this
  /// process, each with those above it.
  static Sources systemSources();
  /// The same, from what /proc/self/cgroup says, for groups mounted below `mounts`.
  static Sources sourcesOf(const std::string& selfGroups, const Path& mounts);

  static constexpr std::uint64_t defaultBound = 256ull << 20;

  explicit MemoryWatch(std::uint64_t bound = defaultBound, Sources sources = systemSources());

  /// Reads the figures again. True when what is left has fallen below the bound since the last reading:
  /// once for each fall, however long it stays low.
  bool check();
  /// In bytes, as last read; none when nothing could be read.
  std::optional<std::uint64_t> left() const { return left_; }

 private:
  std::optional<std::uint64_t> readLeft() const;

  std::uint64_t bound_;
  Sources sources_;
  std::optional<std::uint64_t> left_;
  bool isLow_ = false;
};

}  // namespace zelvo
