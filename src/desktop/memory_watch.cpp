#include "desktop/memory_watch.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace zelvo {
namespace {

constexpr std::string_view availableKey = "MemAvailable:";

std::optional<std::uint64_t> readNumber(const Path& file) {
  const auto text = readFile(file);
  if (!text) return std::nullopt;
  const auto number = parseInteger(trim(*text));
  if (!number || *number < 0) return std::nullopt;
  return static_cast<std::uint64_t>(*number);
}

/// "MemAvailable:   19143104 kB"
std::optional<std::uint64_t> availableOf(const std::string& meminfo) {
  for (const auto& line : split(meminfo, '\n')) {
    if (!line.starts_with(availableKey)) continue;
    std::string figure = trim(line.substr(availableKey.size()));
    if (!figure.ends_with(" kB")) return std::nullopt;
    figure.resize(figure.size() - 3);
    const auto kilobytes = parseInteger(figure);
    if (!kilobytes || *kilobytes < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*kilobytes) * 1024;
  }
  return std::nullopt;
}

/// The group of version 2 that holds this process, from "0::/its/path".
std::optional<Path> unifiedGroup() {
  const auto groups = readFile("/proc/self/cgroup");
  if (!groups) return std::nullopt;
  for (const auto& line : split(*groups, '\n')) {
    if (line.starts_with("0::/")) return Path("/sys/fs/cgroup") / line.substr(4);
  }
  return std::nullopt;
}

}  // namespace

MemoryWatch::Sources MemoryWatch::systemSources() {
  Sources sources;
  if (const auto group = unifiedGroup())
    sources.limits.push_back({*group / "memory.max", *group / "memory.current"});
  // A container sees its own group at the root.
  sources.limits.push_back({"/sys/fs/cgroup/memory.max", "/sys/fs/cgroup/memory.current"});
  sources.limits.push_back(
      {"/sys/fs/cgroup/memory/memory.limit_in_bytes", "/sys/fs/cgroup/memory/memory.usage_in_bytes"});
  return sources;
}

MemoryWatch::MemoryWatch(std::uint64_t bound, Sources sources)
    : bound_(bound), sources_(std::move(sources)) {}

std::optional<std::uint64_t> MemoryWatch::readLeft() const {
  const auto meminfo = readFile(sources_.meminfo);
  std::optional<std::uint64_t> left = meminfo ? availableOf(*meminfo) : std::nullopt;
  for (const Limit& limit : sources_.limits) {
    // "max", or a figure beyond any memory, stands for no limit and reads as nothing.
    const auto most = readNumber(limit.limit);
    const auto used = readNumber(limit.usage);
    if (!most || !used) continue;
    const std::uint64_t room = *most > *used ? *most - *used : 0;
    left = left ? std::min(*left, room) : room;
  }
  return left;
}

bool MemoryWatch::check() {
  left_ = readLeft();
  const bool wasLow = std::exchange(isLow_, left_ && *left_ < bound_);
  return isLow_ && !wasLow;
}

}  // namespace zelvo
