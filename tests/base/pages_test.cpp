/*
 * Checks that makePages(), in both of its modes, and writePages() make resident just the pages
 * that a range touches, without changing their contents. Each maker gets a fresh mapping with one
 * written page, and the kernel is then asked which pages are there.
 */
#include "base/pages.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zelvo {
namespace {

/// Eight fresh pages, of which only the third has been written.
class FreshPages {
 public:
  FreshPages() {
    memory_ = static_cast<unsigned char*>(
        ::mmap(nullptr, count * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    // The values run from 1 to 251 and are never 0, so a written byte can't be mistaken for one of
    // a fresh page, which reads as 0.
    for (std::size_t at = 0; at < size; ++at)
      memory_[2 * size + at] = static_cast<unsigned char>(at % 251 + 1);
  }
  FreshPages(const FreshPages&) = delete;
  FreshPages& operator=(const FreshPages&) = delete;
  ~FreshPages() { ::munmap(memory_, count * size); }

  unsigned char* at(std::size_t offset) const { return memory_ + offset; }

  // The lowest bit of each byte from mincore() tells whether that page is resident; the other bits
  // are masked off.
  std::vector<bool> resident() const {
    std::vector<unsigned char> pages(count);
    ::mincore(memory_, count * size, pages.data());
    std::vector<bool> made;
    made.reserve(count);
    for (const unsigned char page : pages) made.push_back((page & 1) != 0);
    return made;
  }

  // Call it after resident(), since it reads every page and reading may itself make a page
  // resident.
  bool holdsWhatWasWritten() const {
    for (std::size_t at = 0; at < count * size; ++at) {
      const bool written = at / size == 2;
      if (memory_[at] != (written ? static_cast<unsigned char>(at % size % 251 + 1) : 0)) return false;
    }
    return true;
  }

  static constexpr std::size_t count = 8;
  const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

 private:
  unsigned char* memory_ = nullptr;
};

TEST(Pages, AreMadeForTheWholeMemoryAloneAndLeaveWhatItHolds) {
  const std::vector<std::pair<std::string, std::function<void(void*, std::size_t)>>> makers{
      {"by the kernel, keeping the map",
       [](void* start, std::size_t bytes) { makePages(start, bytes, MapTurns::Keep); }},
      {"by the kernel, giving the map turns",
       [](void* start, std::size_t bytes) { makePages(start, bytes, MapTurns::Give); }},
      {"by writing", writePages},
  };
  for (const auto& [name, make] : makers) {
    const FreshPages pages;
    // From within the second page to within the fifth.
    make(pages.at(pages.size + 100), 4 * pages.size - 200);
    // With pages of 4096 bytes, the range runs from 4196 up to 20380. It covers the second and
    // fifth pages only in part, yet both must be made whole, and their neighbours left alone.
    EXPECT_EQ(pages.resident(), (std::vector<bool>{false, true, true, true, true, false, false, false}))
        << name;
    EXPECT_TRUE(pages.holdsWhatWasWritten()) << name;
  }
}

}  // namespace
}  // namespace zelvo
