// Memory whose pages are made before they are first written.
#pragma once

#include <cstddef>

namespace zelvo {

/// Makes the pages of that memory, which stays as it was: the first writes to 12 MB of new memory would
/// otherwise fault them in one by one, which takes nearly twice as long. It goes a few hundred kilobytes
/// at a time, so that another thread of the process that maps or frees memory meanwhile waits for no more
/// than that. Should it fail, the pages are faulted in as they are written, as before.
void makePages(void* start, std::size_t bytes);

}  // namespace zelvo
