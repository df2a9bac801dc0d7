#include "base/file_service.h"

namespace zelvo {

bool perform(const FileWrite& write) {
  return (!write.check || write.check(write)) && writeFile(write.file, write.bytes, write.access);
}

ImmediateFiles& ImmediateFiles::instance() {
  static ImmediateFiles files;
  return files;
}

void ImmediateFiles::write(FileWrite write, Lifetime lifetime, std::function<void(bool)> done) {
  guarded(lifetime, std::move(done))(perform(write));
}

}  // namespace zelvo
