// Counts what the allocator hands out, for tests of what a piece of work copies. The count is of this test
// program's own allocations, which replace the standard ones.
#pragma once

#include <cstddef>
#include <functional>

namespace zelvo {

/// How many allocations `work` makes, on any thread.
std::size_t allocationsDuring(const std::function<void()>& work);

}  // namespace zelvo
