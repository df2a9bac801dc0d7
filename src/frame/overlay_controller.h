// Keeps at most one overlay open, takes it through its phases and lets the back key close it.
#pragma once

#include <memory>

#include "frame/overlay.h"

namespace zelvo {

class OverlayController {
 public:
  explicit OverlayController(Frame& frame) : frame_(frame) {}

  /// Makes a `T(frame, args...)` and shows it. While another overlay is open, or still hiding, that one is
  /// hidden instead and the answer is null.
  template <class T, class... Args>
  T* showOverlay(Args&&... args) {
    if (current()) {
      hideOverlay();
      return nullptr;
    }
    auto overlay = std::make_unique<T>(frame_, std::forward<Args>(args)...);
    T* shown = overlay.get();
    open(std::move(overlay));
    return shown;
  }
  /// For a class that names its `Options`: `showOverlay<WebviewOverlay>({.url = url})`.
  template <class T>
  T* showOverlay(typename T::Options&& options) {
    return showOverlay<T, const typename T::Options&>(options);
  }

  void hideOverlay();
  /// Removes the overlay at once: of its hooks, only destroy() runs.
  void exitOverlay();
  /// Later overlays go into this group, for as long as it lasts, and not on top of the stage.
  void setOverlayLayer(Group& layer) { layer_ = layer; }

  /// Null when none is open or hiding.
  Overlay* current() const { return overlay_.get(); }

 private:
  void open(std::unique_ptr<Overlay> made);

  Frame& frame_;
  Weak<Overlay> overlay_;
  Weak<Group> layer_;
  Scope backKey_;
};

}  // namespace zelvo
