#include "base/module.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace zelvo {

void* moduleEntry(std::string_view fileName, const char* symbol) {
  const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / fileName;
  // A second dlopen of the same file only counts a reference, so only the first call costs anything.
  void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? ::dlsym(module, symbol) : nullptr;
  if (!entry) throw std::runtime_error(::dlerror());
  return entry;
}

}  // namespace zelvo
