/*
 * Publishes the seam by a release store, which `seamFailure` acquires.
 */
#include "base/file_seam.h"

namespace zelvo {

std::atomic<FileSeam*> detail::installedSeam = nullptr;

void installFileSeam(FileSeam& seam) {
  detail::installedSeam.store(&seam, std::memory_order_release);
}

}  // namespace zelvo
