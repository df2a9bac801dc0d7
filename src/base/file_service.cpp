/*
 * Carries out writes and jobs on the calling thread, running the callback once the work is over.
 */
#include "base/file_service.h"

#include <exception>

namespace zelvo {

WriteResult perform(const FileWrite& write) {
  if (write.check && !write.check(write)) return WriteResult::Failed;
  return writeFile(write.file, write.bytes, write.access);
}

ImmediateFiles& ImmediateFiles::instance() {
  static ImmediateFiles files;
  return files;
}

void ImmediateFiles::write(FileWrite write, Lifetime lifetime, std::function<void(WriteResult)> done) {
  guarded(lifetime, std::move(done))(perform(write));
}

void ImmediateFiles::process(Callback job, Lifetime lifetime, Callback done) {
  // The exception is held until `done` has run, then thrown on to the caller.
  std::exception_ptr thrown;
  try {
    job();
  } catch (...) {
    thrown = std::current_exception();
  }
  guarded(lifetime, std::move(done))();
  if (thrown) std::rethrow_exception(thrown);
}

}  // namespace zelvo
