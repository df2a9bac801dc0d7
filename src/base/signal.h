// A typed event with any number of listeners, each tied to a lifetime.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/lifetime.h"

namespace zelvo {

template <class Signature>
class BasicSignal;

/// Listeners run in the order in which they connected. During a dispatch, a listener that connects
/// waits for the next one, and a listener whose lifetime ends is skipped. A listener may destroy the
/// signal itself.
template <class Result, class... Args>
class BasicSignal<Result(Args...)> {
 public:
  using Listener = std::function<Result(Args...)>;

  BasicSignal() = default;
  BasicSignal(const BasicSignal&) = delete;
  BasicSignal& operator=(const BasicSignal&) = delete;

  void connect(Lifetime lifetime, Listener listener) {
    sweep();
    slots_.push_back(std::make_shared<Slot>(Slot{std::move(lifetime), std::move(listener)}));
  }

  bool hasListeners() const {
    for (const auto& slot : slots_) {
      if (slot->lifetime.alive()) return true;
    }
    return false;
  }

  Result emit(Args... args) {
    sweep();
    const auto snapshot = slots_;
    for (const auto& slot : snapshot) {
      if (!slot->lifetime.alive()) continue;
      if constexpr (std::is_void_v<Result>) {
        slot->listener(args...);
      } else if (slot->listener(args...)) {
        return true;
      }
    }
    return Result();
  }

 private:
  struct Slot {
    Lifetime lifetime;
    Listener listener;
  };

  void sweep() {
    // The dead are destroyed only once the list is whole again: what they hold may use this signal.
    std::vector<std::shared_ptr<Slot>> dead;
    for (auto& slot : slots_) {
      if (!slot->lifetime.alive()) dead.push_back(std::move(slot));
    }
    std::erase(slots_, nullptr);
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

/// An event that every listener hears.
template <class... Args>
using Signal = BasicSignal<void(Args...)>;

/// An event that a listener takes by answering true; later listeners then don't hear it.
template <class... Args>
using InputSignal = BasicSignal<bool(Args...)>;

}  // namespace zelvo
