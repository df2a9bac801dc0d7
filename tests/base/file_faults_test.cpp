// The tests' full or failing disk: each kind of fault fails the calls it should and no other, since every
// test of what a failing disk does stands on it.
#include "support/file_faults.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/data_table.h"
#include "base/json.h"

namespace zelvo {
namespace {

using testing::ElementsAreArray;
using Lasting = FileFaults::Lasting;

struct Case {
  const char* name;
  int first;
  int error;
  Lasting lasting;
  /// Lifted after this many calls, when not 0.
  int liftedAfter;
  /// What each of six calls answers, and of a write, how many of its 64 bytes it writes.
  std::vector<int> answers;
  std::vector<std::size_t> sizes;
};

TEST(FileFaults, EachKindFailsTheCallsItShouldAndNoOther) {
  const ScratchFolder folder;
  const Path file = folder / "a/file";
  constexpr int shortWrite = FileFaults::shortWrite;
  const std::vector<Case> cases{
      {"once", 3, EIO, Lasting::Once, 0, {0, 0, EIO, 0, 0, 0}, {64, 64, 64, 64, 64, 64}},
      {"from then on", 3, ENOSPC, Lasting::FromThenOn, 0, {0, 0, ENOSPC, ENOSPC, ENOSPC, ENOSPC}, {}},
      {"lifted", 2, EIO, Lasting::FromThenOn, 4, {0, EIO, EIO, EIO, 0, 0}, {}},
      {"a short write", 2, shortWrite, Lasting::Once, 0, {0, 0, 0, 0, 0, 0}, {64, 32, 64, 64, 64, 64}},
      {"short writes", 5, shortWrite, Lasting::FromThenOn, 0, {0, 0, 0, 0, 0, 0}, {64, 64, 64, 64, 32, 32}},
  };
  for (const Case& kind : cases) {
    SCOPED_TRACE(kind.name);
    FileFaults faults({folder.path() / "a/"}, kind.first, kind.error, kind.lasting);
    std::vector<int> answers;
    std::vector<std::size_t> sizes;
    for (int call = 1; call <= 6; ++call) {
      EXPECT_EQ(FileFaults::nextCallOn(folder / "b/file"), 0) << "a call elsewhere";
      std::size_t size = 64;
      answers.push_back(FileFaults::nextCallOn(file, &size));
      sizes.push_back(size);
      if (call == kind.liftedAfter) faults.lift();
    }
    EXPECT_THAT(answers, ElementsAreArray(kind.answers));
    if (!kind.sizes.empty()) {
      EXPECT_THAT(sizes, ElementsAreArray(kind.sizes));
    }
    EXPECT_EQ(faults.calls(), 6);
    const auto cut = std::ranges::count_if(sizes, [](std::size_t size) { return size < 64; });
    EXPECT_EQ(faults.failures(),
              std::ranges::count_if(answers, [](int answer) { return answer != 0; }) + cut);
  }
  EXPECT_EQ(FileFaults::nextCallOn(file), 0) << "once the faults are gone";
}

/// Each call that writing a file makes is one the faults reach: failing any of them fails that write alone.
TEST(FileFaults, ReachEveryCallOfAWriteAndAShortOneStillWritesItWhole) {
  const ScratchFolder folder;
  const Path file = folder / "new/file";
  int points = 0;
  for (int n = 1;; ++n) {
    SCOPED_TRACE(testing::Message() << "call " << n);
    removePath(folder / "new");
    FileFaults faults({folder.path()}, n, EIO, Lasting::Once);
    const WriteResult written = writeFile(file, "new");
    if (faults.calls() < n) {
      EXPECT_TRUE(written);
      points = faults.calls();
      break;
    }
    EXPECT_EQ(written, WriteResult::Failed);
    EXPECT_TRUE(writeFile(file, "again")) << "the fault was once";
  }
  // The folder, the draft, its mode, its bytes, its sync, its name, and the folder's open and sync.
  EXPECT_EQ(points, 8);

  const std::string large(1000, 'x');
  FileFaults faults({folder.path()}, 1, FileFaults::shortWrite);
  ASSERT_TRUE(writeFile(file, large));
  EXPECT_EQ(readFile(file), large);
  EXPECT_GT(faults.calls(), 7 + 5) << "each write took half of what was left";
}

TEST(FileFaults, ReachTheRemovalOfAPathAndAsideADamagedFile) {
  const ScratchFolder folder;
  const DataTable table(folder / "record.txt");
  ASSERT_TRUE(writeFile(table.file(), "damaged"));
  {
    FileFaults faults({folder.path()}, 1, EIO, Lasting::Once);
    EXPECT_FALSE(table.saveNow({{"a", 1}})) << "what can't be kept aside isn't replaced";
    EXPECT_EQ(readFile(table.file()), "damaged");
    faults.lift();
    EXPECT_TRUE(table.saveNow({{"a", 1}}));
    EXPECT_EQ(readFile(folder / "record.txt.damaged-1"), "damaged");
  }
  FileFaults faults({folder.path()}, 1, EIO, Lasting::Once);
  removePath(table.file());
  EXPECT_TRUE(filePathExists(table.file()));
  EXPECT_EQ(faults.calls(), 1);
}

}  // namespace
}  // namespace zelvo
