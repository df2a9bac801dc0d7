// Tells when the system runs short of memory for the program: when what is left falls below a bound. What is
// left is the system's available memory, or less where the program's control group has a limit of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/files.h"

namespace zelvo {

class MemoryWatch {
 public:
  /// A limit and what counts against it, as a control group gives them.
  struct Limit {
    Path limit;
    Path usage;
  };
  struct Sources {
    Path meminfo = "/proc/meminfo";
    std::vector<Limit> limits;
  };
  /// Where this system keeps them, version 2 of control groups or version 1.
  static Sources systemSources();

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
