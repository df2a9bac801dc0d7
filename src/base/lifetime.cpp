#include "base/lifetime.h"

#include <vector>

namespace zelvo {

struct Lifetime::State {
  bool alive = true;
  std::vector<Callback> cleanUps;
  std::vector<std::weak_ptr<State>> children;

  void adopt(const std::shared_ptr<State>& child) {
    // Sweeping only when the vector is full keeps a long-lived parent small at a constant cost.
    if (children.size() == children.capacity()) {
      std::erase_if(children, [](const auto& weak) {
        const auto state = weak.lock();
        return !state || !state->alive;
      });
    }
    children.push_back(child);
  }

  void end() {
    if (!std::exchange(alive, false)) return;
    for (const auto& weak : std::exchange(children, {})) {
      if (const auto child = weak.lock()) child->end();
    }
    const auto pending = std::exchange(cleanUps, {});
    for (auto cleanUp = pending.rbegin(); cleanUp != pending.rend(); ++cleanUp) (*cleanUp)();
  }
};

bool Lifetime::alive() const {
  return state_ && state_->alive;
}

void Lifetime::onEnd(Callback cleanUp) const {
  if (alive()) {
    state_->cleanUps.push_back(std::move(cleanUp));
  } else {
    cleanUp();
  }
}

Scope::Scope() {
  begin();
}

Scope::Scope(Lifetime parent) : parent_(std::move(parent)), nested_(true) {
  begin();
}

Scope::~Scope() {
  end();
}

void Scope::end() {
  // A clean-up may destroy this scope, so the state is held from outside it.
  if (const auto state = lifetime_.state_) state->end();
}

Lifetime Scope::restart() {
  end();
  begin();
  return lifetime_;
}

void Scope::begin() {
  if (nested_ && !parent_.alive()) return;
  lifetime_.state_ = std::make_shared<Lifetime::State>();
  if (nested_) parent_.state_->adopt(lifetime_.state_);
}

}  // namespace zelvo
