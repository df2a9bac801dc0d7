// Memory whose pages are made before they are first written.
#pragma once

#include <cstddef>

namespace zelvo {

/// How a thread that makes pages with makePages() shares the process's map of memory, which it holds for
/// reading while it makes a few hundred kilobytes of them. A thread that maps or frees memory, as a large
/// allocation or a library's loading does, waits for the map; and while one waits, a thread that takes the
/// map again at once can keep it for several milliseconds before the kernel gives the waiting one its turn.
enum class MapTurns {
  /// Takes the map again at once: for the thread that would otherwise wait, such as the loop itself.
  Keep,
  /// Pauses between its turns, so that a thread that waits, such as the loop, has the map first.
  Give,
};

/// Makes the pages of that memory, which stays as it was: the first writes to 12 MB of new memory would
/// otherwise fault them in one by one, which takes nearly twice as long. Nothing of it is read or written, so
/// other threads may use it meanwhile. Should it fail, the pages are faulted in as they are written, as
/// before.
void makePages(void* start, std::size_t bytes, MapTurns turns);

/// Makes the pages of memory that no other thread reads or writes until it returns, by writing to each of
/// them the byte that it holds. The kernel makes a page that is written under a lock of that mapping's alone,
/// not the process's map, so no thread that maps or frees memory meanwhile waits for it.
void writePages(void* start, std::size_t bytes);

}  // namespace zelvo
