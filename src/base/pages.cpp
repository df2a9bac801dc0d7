#include "base/pages.h"

#include <algorithm>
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
  const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  // The pages at either end may hold other data, which is left as it is: nothing is written.
  std::uintptr_t page = address - address % pageSize;
  const std::uintptr_t end = address + bytes;
  const std::uintptr_t step = pagesAtOnce * pageSize;
  for (; page < end; page += step) {
    if (::madvise(reinterpret_cast<void*>(page), std::min(step, end - page), MADV_POPULATE_WRITE) != 0)
      return;
  }
}

}  // namespace zelvo
