// A small meter that stays on top of the screen and shows the heap in use, the picture cache and the frame
// rate. A long press removes it.
#pragma once

#include <deque>

#include "engine/group.h"
#include "engine/loop.h"

namespace zelvo {

class Renderer;
class Text;

/// "12.345 mb"
std::string inMegabytes(std::size_t bytes);
std::size_t heapInUse();

class MemoryAnalytics : public Group {
 public:
  static MemoryAnalytics& start(Stage& stage, const Renderer& renderer);

  MemoryAnalytics(Stage& stage, const Renderer& renderer);

  void stop() { remove(); }

 private:
  Text& addLine(int line, std::string text, std::string id);
  void update();
  void handleTouch(const TouchEvent& touch);

  const Renderer& renderer_;
  Text& memory_;
  Text& textureMemory_;
  Text& fps_;
  /// The renderer's count of painted frames, at each frame of the last second.
  std::deque<std::pair<Duration, long>> paintCounts_;
  Scope touchTimer_{lifetime()};
};

}  // namespace zelvo
