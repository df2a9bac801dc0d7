// Lifetimes make late callbacks safe. Whatever calls back later (a timer, a signal, a request) is
// handed a Lifetime and never calls back once that has ended. A Scope is the owning end.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace zelvo {

using Callback = std::function<void()>;

/// Calls a completion that the caller was free to leave out.
template <class Signature, class... Args>
void callIfSet(const std::function<Signature>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// A cheap, copyable view of whether some owner is still there.
class Lifetime {
 public:
  /// A lifetime that has already ended.
  Lifetime() = default;

  /// Anything with a `lifetime()` stands for it, so that a call reads `after(*this, 200ms, ...)`.
  template <class Owner>
  requires requires(const Owner& owner) {
    { owner.lifetime() } -> std::convertible_to<const Lifetime&>;
  }
  Lifetime(const Owner& owner) : Lifetime(owner.lifetime()) {}

  bool alive() const;

  /// Runs `cleanUp` when the lifetime ends, or at once if it has. Later clean-ups run first. The
  /// owner may be half destroyed by then, so a clean-up should touch only what outlives it.
  void onEnd(Callback cleanUp) const;

  /// Wraps `callback` so that it does nothing once the lifetime has ended.
  template <class Function>
  auto guard(Function callback) const {
    return [ self = *this, callback = std::move(callback) ]<class... Args>(
        Args && ... args) mutable requires std::invocable<Function&, Args...> {
      if (self.alive()) callback(std::forward<Args>(args)...);
    };
  }

 private:
  friend class Scope;
  struct State;

  std::shared_ptr<State> state_;
};

/// A completion that is safe to call at any time, whether it was given or not.
template <class... Args>
std::function<void(Args...)> guarded(const Lifetime& lifetime, std::function<void(Args...)> done) {
  return lifetime.guard([done = std::move(done)](Args... args) { callIfSet(done, args...); });
}

/// Owns a lifetime, which ends when the scope is ended, restarted or destroyed, or when its parent
/// ends. It is also how work is cancelled: `loop.after(holdTimer_.restart(), 1s, ...)` replaces the
/// timer before it, and `holdTimer_.end()` stops it.
class Scope {
 public:
  Scope();
  explicit Scope(Lifetime parent);
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

  const Lifetime& lifetime() const { return lifetime_; }
  bool alive() const { return lifetime_.alive(); }

  void end();
  /// Ends the current lifetime and begins a new one under the same parent.
  Lifetime restart();

 private:
  void begin();

  Lifetime parent_;
  bool nested_ = false;
  Lifetime lifetime_;
};

/// A reference to an object that someone else owns. It reads as null once the object's lifetime has
/// ended.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T& object) : object_(&object), lifetime_(object.lifetime()) {}

  T* get() const { return lifetime_.alive() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = {}; }

 private:
  T* object_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace zelvo
