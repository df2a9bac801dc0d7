/*
 * Feeds MemoryWatch invented kernel figures from a scratch folder and checks how much memory it
 * reports as left and when it warns. The helpers rewrite the files between calls of check(), which
 * takes them in afresh, and left() then gives the figure from that check. What is left is the
 * lesser of the system's available memory and what a control group's limit still allows. The watch
 * remembers that it has warned, so the order of the checks within a test matters.
 */
#include "desktop/memory_watch.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

constexpr std::uint64_t MB = 1 << 20;

class MemoryWatchTest : public testing::Test {
 protected:
  // The file states kB, so the megabytes are multiplied by 1024: 300 becomes 307200. ASSERT_TRUE
  // leaves just this helper when it fails, and needs it to return void.
  void setAvailable(std::uint64_t megabytes) {
    ASSERT_TRUE(
        writeFile(folder / "meminfo", fmt::format("MemTotal:       24678068 kB\nMemFree:         9883880 kB\n"
                                                  "MemAvailable:   {} kB\nBuffers:          123 kB\n",
                                                  megabytes * 1024)));
  }
  void setGroup(const std::string& limit, std::uint64_t used, std::uint64_t inactiveFiles = 0) {
    ASSERT_TRUE(writeFile(folder / "memory.max", limit + "\n"));
    ASSERT_TRUE(writeFile(folder / "memory.current", fmt::format("{}\n", used)));
    // The names around inactive_file resemble it, so a match on part of a name would take the
    // wrong figure.
    ASSERT_TRUE(
        writeFile(folder / "memory.stat", fmt::format("anon 1000\nactive_file 5000\ninactive_file {}\n"
                                                      "inactive_file_extra 99\n",
                                                      inactiveFiles)));
  }

  // Must stay above the watch: members are initialised in order of declaration, and the watch's
  // paths are built from this folder.
  ScratchFolder folder;
  // Warns below 300 MB. The absent files are never written, so the second limit must be passed
  // over without spoiling the first.
  MemoryWatch watch{
      300 * MB,
      {.meminfo = folder / "meminfo",
       .limits = {
           {folder / "memory.max", folder / "memory.current", folder / "memory.stat", "inactive_file"},
           {folder / "absent.max", folder / "absent.current", folder / "absent.stat", "inactive_file"}}}};
};

TEST_F(MemoryWatchTest, WarnsOnceForEachFallBelowItsBound) {
  std::string warnings;
  // 299 warns; 100 and 250 are still below the bound and stay silent. The rise to 301 and 800
  // readies the watch again, so 120 warns a second time.
  for (const std::uint64_t available : {900, 500, 299, 100, 250, 301, 800, 120}) {
    setAvailable(available);
    warnings += watch.check() ? '!' : '.';
  }
  EXPECT_EQ(warnings, "..!....!");
  EXPECT_EQ(watch.left(), 120 * MB);
}

TEST_F(MemoryWatchTest, AControlGroupsLimitLeavesLessThanTheSystemHas) {
  setAvailable(8000);
  // The word max stands for no limit, so the system's 8000 MB decides despite the 2000 MB used.
  setGroup("max", 2000 * MB);
  EXPECT_FALSE(watch.check());
  EXPECT_EQ(watch.left(), 8000 * MB);
  setGroup(fmt::format("{}", 2048 * MB), 1800 * MB);
  EXPECT_TRUE(watch.check());
  EXPECT_EQ(watch.left(), 248 * MB);
  // Used beyond the limit, while the kernel reclaims.
  setGroup(fmt::format("{}", 2048 * MB), 2100 * MB);
  // 2048 - 2100 would wrap round in unsigned arithmetic; the result has to stop at 0. No new
  // warning comes, as the previous check has given it.
  EXPECT_FALSE(watch.check());
  EXPECT_EQ(watch.left(), 0u);
}

TEST_F(MemoryWatchTest, FilesKeptInMemoryButNotUsedLatelyCountAsLeft) {
  setAvailable(8000);
  // Nearly full of what it has read, which the kernel gives back before it reaches the limit.
  setGroup(fmt::format("{}", 2048 * MB), 2000 * MB, 1500 * MB);
  EXPECT_FALSE(watch.check());
  EXPECT_EQ(watch.left(), 1548 * MB);
  // 2048 - 2000 + 100 leaves 148 MB. The check before it found 1548 MB, above the bound, so this
  // fall warns.
  setGroup(fmt::format("{}", 2048 * MB), 2000 * MB, 100 * MB);
  EXPECT_TRUE(watch.check());
  EXPECT_EQ(watch.left(), 148 * MB);
  // A figure that can't be read counts nothing as given back.
  ASSERT_TRUE(writeFile(folder / "memory.stat", "inactive_file lots\n"));
  // Now 2048 - 2000 leaves 48 MB, but the watch has been below its bound since the last check and
  // stays silent.
  EXPECT_FALSE(watch.check());
  EXPECT_EQ(watch.left(), 48 * MB);
}

std::vector<Path> limitFilesOf(const MemoryWatch::Sources& sources) {
  std::vector<Path> files;
  files.reserve(sources.limits.size());
  for (const auto& limit : sources.limits) files.push_back(limit.limit);
  return files;
}

TEST(MemoryWatchSources, TakeTheLeastLimitUpTheGroupsPath) {
  const ScratchFolder scratch;
  const Path& mounts = scratch.path();
  const auto makeGroup = [&](const Path& group, const std::string& limit, std::uint64_t used,
                             std::uint64_t inactiveFiles) {
    std::filesystem::create_directories(group);
    ASSERT_TRUE(writeFile(group / "memory.max", limit + "\n"));
    ASSERT_TRUE(writeFile(group / "memory.current", fmt::format("{}\n", used)));
    ASSERT_TRUE(writeFile(group / "memory.stat", fmt::format("inactive_file {}\n", inactiveFiles)));
  };
  // The process's own group has no limit; the one above it has, and it is nearly used up.
  makeGroup(mounts / "user.slice/session-3.scope", "max", 900 * MB, 0);
  // This group decides the result: 1024 - 1000 + 200 = 224 MB, less than the 8000 MB that meminfo
  // gives.
  makeGroup(mounts / "user.slice", fmt::format("{}", 1024 * MB), 1000 * MB, 200 * MB);
  makeGroup(mounts, "max", 5000 * MB, 0);
  ASSERT_TRUE(writeFile(mounts / "meminfo", "MemAvailable:   8192000 kB\n"));

  // Each line reads number:controllers:path. The pids line must add nothing; the memory line and
  // the one with no controllers each give a path to climb.
  MemoryWatch::Sources sources = MemoryWatch::sourcesOf(
      "12:pids:/user.slice/session-3.scope\n4:memory:/user.slice/session-3.scope\n0::/user.slice/"
      "session-3.scope\n",
      mounts);
  // The order is part of the check: the unified hierarchy comes first although its line is last,
  // and each path runs from the process's own group up to the mount. No memory.limit_in_bytes file
  // exists here, so those entries must not affect the figure.
  EXPECT_EQ(
      limitFilesOf(sources),
      (std::vector<Path>{
          mounts / "user.slice/session-3.scope/memory.max", mounts / "user.slice/memory.max",
          mounts / "memory.max", mounts / "memory/user.slice/session-3.scope/memory.limit_in_bytes",
          mounts / "memory/user.slice/memory.limit_in_bytes", mounts / "memory/memory.limit_in_bytes"}));

  // Replaced before the watch is made, so that the machine's own memory can't affect the result.
  sources.meminfo = mounts / "meminfo";
  MemoryWatch watch(300 * MB, sources);
  EXPECT_TRUE(watch.check());
  EXPECT_EQ(watch.left(), 224 * MB);

  // With nothing said of the groups, a container's own group is the mount itself.
  EXPECT_EQ(limitFilesOf(MemoryWatch::sourcesOf("", mounts)),
            (std::vector<Path>{mounts / "memory.max", mounts / "memory/memory.limit_in_bytes"}));
}

TEST_F(MemoryWatchTest, FiguresThatCantBeReadWarnOfNothing) {
  EXPECT_FALSE(watch.check());
  // An unknown figure is no value, not 0, which would look like memory used up and cause a
  // warning.
  EXPECT_EQ(watch.left(), std::nullopt);
  ASSERT_TRUE(writeFile(folder / "meminfo", "MemAvailable: lots\n"));
  EXPECT_FALSE(watch.check());
  EXPECT_EQ(watch.left(), std::nullopt);
}

TEST(MemoryWatchOfThisSystem, ReadsWhatIsLeft) {
  // Whatever the machine has left is below the largest bound, and nothing is below a bound of 0,
  // so both verdicts hold on a machine of any size.
  MemoryWatch watch(UINT64_MAX);
  EXPECT_TRUE(watch.check());
  ASSERT_TRUE(watch.left());
  EXPECT_GT(*watch.left(), 0u);
  EXPECT_FALSE(MemoryWatch(0).check());
}

}  // namespace
}  // namespace zelvo
