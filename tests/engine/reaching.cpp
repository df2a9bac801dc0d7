#include "engine/reaching.h"

#include <mutex>
#include <utility>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <netdb.h>
#include <sys/socket.h>

namespace zelvo::test {
namespace {

// Neither is ever destroyed: a thread of Qt's may still connect while the program's statics go.
std::mutex& mutex() {
  static auto* const mutex = new std::mutex;
  return *mutex;
}

Reaching& reaching() {
  static auto* const reaching = new Reaching;
  return *reaching;
}

/// The C library's own definition, which this program's hides. It is taken from the C library itself rather
/// than the next library in line, which under ThreadSanitizer is the sanitizer's: that one would count the
/// call as this program's, where it would otherwise count as Qt's.
template <class Function>
Function* next(const char* name) {
  static void* const library = ::dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
  return reinterpret_cast<Function*>(::dlsym(library != nullptr ? library : RTLD_NEXT, name));
}

std::string textOf(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address->sa_family == AF_INET) {
    const auto* ip4 = reinterpret_cast<const sockaddr_in*>(address);
    ::inet_ntop(AF_INET, &ip4->sin_addr, text, sizeof text);
    return fmt::format("{}:{}", text, ntohs(ip4->sin_port));
  }
  const auto* ip6 = reinterpret_cast<const sockaddr_in6*>(address);
  ::inet_ntop(AF_INET6, &ip6->sin6_addr, text, sizeof text);
  return fmt::format("[{}]:{}", text, ntohs(ip6->sin6_port));
}

}  // namespace

Reaching takeReaching() {
  const std::lock_guard lock(mutex());
  return std::exchange(reaching(), {});
}

}  // namespace zelvo::test

// Qt's network library calls these through the dynamic linker, which finds the program's own first, as long
// as the program exports them. The C library's headers give their parameters reserved names.

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" __attribute__((visibility("default"))) int getaddrinfo(const char* name, const char* service,
                                                                  const addrinfo* hints, addrinfo** found) {
  using zelvo::test::mutex, zelvo::test::reaching;
  {
    const std::lock_guard lock(mutex());
    reaching().lookups.emplace_back(name == nullptr ? "" : name);
  }
  static auto* const real = zelvo::test::next<decltype(getaddrinfo)>("getaddrinfo");
  return real(name, service, hints, found);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" __attribute__((visibility("default"))) int connect(int socket, const sockaddr* address,
                                                              socklen_t size) {
  using zelvo::test::mutex, zelvo::test::reaching;
  if (address != nullptr && (address->sa_family == AF_INET || address->sa_family == AF_INET6)) {
    const std::lock_guard lock(mutex());
    reaching().connections.push_back(zelvo::test::textOf(address));
  }
  static auto* const real = zelvo::test::next<decltype(connect)>("connect");
  return real(socket, address, size);
}
