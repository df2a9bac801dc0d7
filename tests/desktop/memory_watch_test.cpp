#include "desktop/memory_watch.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

constexpr std::uint64_t MB = 1 << 20;

class MemoryWatchTest : public testing::Test {
 protected:
  void setAvailable(std::uint64_t megabytes) {
    ASSERT_TRUE(
        writeFile(folder / "meminfo", fmt::format("MemTotal:       24678068 kB\nMemFree:         9883880 kB\n"
                                                  "MemAvailable:   {} kB\nBuffers:          123 kB\n",
                                                  megabytes * 1024)));
  }
  void setGroup(const std::string& limit, std::uint64_t used) {
    ASSERT_TRUE(writeFile(folder / "memory.max", limit + "\n"));
    ASSERT_TRUE(writeFile(folder / "memory.current", fmt::format("{}\n", used)));
  }

  ScratchFolder folder;
  MemoryWatch watch{300 * MB,
                    {.meminfo = folder / "meminfo",
                     .limits = {{folder / "memory.max", folder / "memory.current"},
                                {folder / "absent.max", folder / "absent.current"}}}};
};

TEST_F(MemoryWatchTest, WarnsOnceForEachFallBelowItsBound) {
  std::string warnings;
  for (const std::uint64_t available : {900, 500, 299, 100, 250, 301, 800, 120}) {
    setAvailable(available);
    warnings += watch.check() ? '!' : '.';
  }
  EXPECT_EQ(warnings, "..!....!");
  EXPECT_EQ(watch.left(), 120 * MB);
}

TEST_F(MemoryWatchTest, AControlGroupsLimitLeavesLessThanTheSystemHas) {
  setAvailable(8000);
  setGroup("max", 2000 * MB);
  EXPECT_FALSE(watch.check());
  EXPECT_EQ(watch.left(), 8000 * MB);
  setGroup(fmt::format("{}", 2048 * MB), 1800 * MB);
  EXPECT_TRUE(watch.check());
  EXPECT_EQ(watch.left(), 248 * MB);
  // Used beyond the limit, while the kernel reclaims.
  setGroup(fmt::format("{}", 2048 * MB), 2100 * MB);
  EXPECT_FALSE(watch.check());
  EXPECT_EQ(watch.left(), 0u);
}

TEST_F(MemoryWatchTest, FiguresThatCantBeReadWarnOfNothing) {
  EXPECT_FALSE(watch.check());
  EXPECT_EQ(watch.left(), std::nullopt);
  ASSERT_TRUE(writeFile(folder / "meminfo", "MemAvailable: lots\n"));
  EXPECT_FALSE(watch.check());
  EXPECT_EQ(watch.left(), std::nullopt);
}

TEST(MemoryWatchOfThisSystem, ReadsWhatIsLeft) {
  MemoryWatch watch(UINT64_MAX);
  EXPECT_TRUE(watch.check());
  ASSERT_TRUE(watch.left());
  EXPECT_GT(*watch.left(), 0u);
  EXPECT_FALSE(MemoryWatch(0).check());
}

}  // namespace
}  // namespace zelvo
