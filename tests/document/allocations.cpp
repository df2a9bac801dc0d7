/*
 * Replaces the program's global new and delete with versions over malloc and free that share one
 * atomic counter, and reports how far that counter moves while a callback runs.
 */
#include "document/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every plain form is replaced, so that none of them pairs with a sanitizer's own.

namespace {

std::atomic<std::size_t> allocations{0};

void* allocate(std::size_t size) noexcept {
  // Counted before malloc runs, so a request that fails counts too.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the callers would take for failure, so an empty request asks
  // for one byte.
  return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size) {
  if (void* memory = allocate(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return allocateOrThrow(size);
}

void* operator new[](std::size_t size) {
  return allocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete[](void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace zelvo {

std::size_t allocationsDuring(const std::function<void()>& work) {
  // A difference needs no reset, so calls can nest: the outer one includes the inner one's
  // allocations.
  const std::size_t before = allocations.load();
  work();
  return allocations.load() - before;
}

}  // namespace zelvo
