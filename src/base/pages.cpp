#include "base/pages.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace zelvo {
namespace {

/// The kernel holds the process's map of memory for reading while it makes a range of pages.
constexpr std::size_t pagesAtOnce = 64;

/// Long enough for a thread that the end of a turn wakes to take the map, and short beside the turn itself.
constexpr std::chrono::microseconds pauseBetweenTurns{100};

std::size_t pageSize() {
  return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

void makePages(void* start, std::size_t bytes, MapTurns turns) {
  const std::size_t size = pageSize();
  auto* const first = static_cast<std::byte*>(start);
  // The pages at either end may hold other data, which is left as it is: nothing is written.
  std::byte* page = first - reinterpret_cast<std::uintptr_t>(start) % size;
  std::byte* const end = first + bytes;
  const std::size_t step = pagesAtOnce * size;
  for (; page < end; page += step) {
    const auto left = static_cast<std::size_t>(end - page);
    if (::madvise(page, std::min(step, left), MADV_POPULATE_WRITE) != 0) return;
    if (turns == MapTurns::Give && left > step) std::this_thread::sleep_for(pauseBetweenTurns);
  }
}

void writePages(void* start, std::size_t bytes) {
  const std::size_t size = pageSize();
  auto* const first = static_cast<unsigned char*>(start);
  unsigned char* const end = first + bytes;
  // The first byte of each page within the memory: the pages at either end may hold other data.
  for (unsigned char* byte = first; byte < end;
       byte += size - reinterpret_cast<std::uintptr_t>(byte) % size) {
    // An atomic or of nothing writes the byte back as it was, with one fault: a plain read and write of it
    // would first fault in the page of zeros, and then the page itself.
    std::atomic_ref(*byte).fetch_or(0, std::memory_order_relaxed);
  }
}

}  // namespace zelvo
