// Kept apart from what reads the note: the C++ library declares its throw routine with other types in its
// ABI header, which this file must not see.
#include "desktop/throw_site.h"

#include <cstdlib>

#include <dlfcn.h>
#include <execinfo.h>

namespace zelvo {
namespace {

thread_local ThrowSite lastThrow;

}  // namespace

const ThrowSite& lastThrowSite() {
  return lastThrow;
}

}  // namespace zelvo

// Every throw passes through here, before the C++ library's own routine. The program exports it, so that the
// library's throws come here too; the name is the one that the C++ ABI gives that routine, and the type, a
// std::type_info, is declared as the compiler declares it.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" __attribute__((noreturn, visibility("default"))) void __cxa_throw(void* exception, void* type,
                                                                             void (*destroy)(void*)) {
  using Throw = void (*)(void*, void*, void (*)(void*));
  static const auto next = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  zelvo::lastThrow.count = backtrace(zelvo::lastThrow.frames.data(), zelvo::ThrowSite::deepestFrame);
  next(exception, type, destroy);
  std::abort();
}
