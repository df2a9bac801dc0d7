#include "base/pages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace zelvo {
namespace {

/// The kernel holds the process's map of memory for reading while it makes a range of pages, and a thread
/// that maps or frees memory, as a large allocation does, waits for that.
constexpr std::size_t pagesAtOnce = 64;

}  // namespace

void makePages(void* start, std::size_t bytes) {
  const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  auto* const first = static_cast<std::byte*>(start);
  // The pages at either end may hold other data, which is left as it is: nothing is written.
  std::byte* page = first - reinterpret_cast<std::uintptr_t>(start) % pageSize;
  std::byte* const end = first + bytes;
  const std::size_t step = pagesAtOnce * pageSize;
  for (; page < end; page += step) {
    const auto left = static_cast<std::size_t>(end - page);
    if (::madvise(page, std::min(step, left), MADV_POPULATE_WRITE) != 0) return;
  }
}

}  // namespace zelvo
