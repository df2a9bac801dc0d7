#include "desktop/memory_watch.h"

#include <algorithm>
#include <ranges>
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

/// "inactive_file 917504" among the lines of a group's memory.stat.
std::uint64_t figureOf(const Path& stat, std::string_view key) {
  const auto text = readFile(stat);
  if (!text) return 0;
  for (const auto& line : split(*text, '\n')) {
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') continue;
    const auto figure = parseInteger(trim(line.substr(key.size())));
    return figure && *figure > 0 ? static_cast<std::uint64_t>(*figure) : 0;
  }
  return 0;
}

/// The limits of the group at `relative` below `mount` and of every group above it, up to the mount itself,
/// which is where a container sees its own group.
void addGroupAndAbove(std::vector<MemoryWatch::Limit>& limits, const Path& mount, const std::string& relative,
                      const MemoryWatch::Limit& names) {
  std::vector<Path> groups{mount};
  for (const Path& part : Path(relative).relative_path().lexically_normal()) {
    // What the kernel writes holds no "..", and a path that left the mount would name no group of it.
    if (!part.empty() && part != "." && part != "..") groups.push_back(groups.back() / part);
  }
  for (const Path& group : groups | std::views::reverse)
    limits.push_back({group / names.limit, group / names.usage, group / names.stat, names.reclaimable});
}

}  // namespace

MemoryWatch::Sources MemoryWatch::sourcesOf(const std::string& selfGroups, const Path& mounts) {
  // Version 2's files, and version 1's: what it holds counts only the files that its own members read.
  const Limit unified{"memory.max", "memory.current", "memory.stat", "inactive_file"};
  const Limit legacy{"memory.limit_in_bytes", "memory.usage_in_bytes", "memory.stat", "total_inactive_file"};
  std::string unifiedPath = "/";
  std::string legacyPath = "/";
  // "0::/its/path" for version 2, "4:memory:/its/path" for version 1.
  for (const auto& line : split(selfGroups, '\n')) {
    const auto fields = split(line, ':');
    if (fields.size() < 3 || !fields[2].starts_with('/')) continue;
    const std::string path = line.substr(fields[0].size() + fields[1].size() + 2);
    if (fields[0] == "0" && fields[1].empty()) unifiedPath = path;
    const auto controllers = split(fields[1], ',');
    if (std::ranges::find(controllers, "memory") != controllers.end()) legacyPath = path;
  }
  Sources sources;
  addGroupAndAbove(sources.limits, mounts, unifiedPath, unified);
  addGroupAndAbove(sources.limits, mounts / "memory", legacyPath, legacy);
  return sources;
}

MemoryWatch::Sources MemoryWatch::systemSources() {
  return sourcesOf(readFile("/proc/self/cgroup").value_or(""), "/sys/fs/cgroup");
}

MemoryWatch::MemoryWatch(std::uint64_t bound, Sources sources)
    : bound_(bound), sources_(std::move(sources)) {}

std::optional<std::uint64_t> MemoryWatch::readLeft() const {
  const auto meminfo = readFile(sources_.meminfo);
  std::optional<std::uint64_t> left = meminfo ? availableOf(*meminfo) : std::nullopt;
  for (const Limit& limit : sources_.limits) {
    // "max", or a figure beyond any memory, stands for no limit and reads as nothing.
    const auto most = readNumber(limit.limit);
    const auto usage = readNumber(limit.usage);
    if (!most || !usage) continue;
    const std::uint64_t used = *usage - std::min(*usage, figureOf(limit.stat, limit.reclaimable));
    const std::uint64_t room = *most > used ? *most - used : 0;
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
