/*
 * Draws a translucent box with four lines of text and refreshes three of them at every frame. The
 * frame rate comes from the renderer's running count of paints, sampled over the last second, and
 * the memory figures from the C library or the sanitizer and from the stage. A low memory warning
 * recolours the two memory lines, and a press that lasts long enough removes the meter.
 */
#include "harness/memory_analytics.h"

#include <fmt/core.h>
#include <malloc.h>

#include "engine/platform.h"
#include "engine/renderer.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zelvo {
namespace {

constexpr Size boxSize{225, 65};
/// Of the first line's centre.
constexpr double firstLineY = 0.15 * boxSize.height;
constexpr const char* font = "Courier";
constexpr double fontSize = 13;
constexpr double linePitch = fontSize + 1;
constexpr Color calmColor = Color::rgb255(0, 204, 2);
constexpr Color warnedColor = Color::rgb255(255, 50, 0);
constexpr double opacity = 0.8;
constexpr Duration removalPress = 1500ms;

}  // namespace

// 1572864 bytes give "1.500 mb".
std::string inMegabytes(std::size_t bytes) {
  return fmt::format("{:.3f} mb", static_cast<double>(bytes) / (1024 * 1024));
}

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer has a heap of its own, of which the C library knows nothing.
  return __sanitizer_get_current_allocated_bytes();
#else
  // Large blocks are mapped separately and are missing from uordblks, so hblkhd is added.
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

MemoryAnalytics& MemoryAnalytics::start(Stage& stage, const Renderer& renderer) {
  // The font must be defined before the constructor adds the lines that use it.
  stage.typesetter().define(font, {.families = {"DejaVu Sans Mono", "Roboto"}});
  return stage.add<MemoryAnalytics>(renderer);
}

MemoryAnalytics::MemoryAnalytics(Stage& stage, const Renderer& renderer)
    : Group(stage, stage.safeArea().at(anchors::top)),
      renderer_(renderer),
      memory_(addLine(0, "Memory: ???", "meter_memory")),
      textureMemory_(addLine(1, "Texture Memory: ???", "meter_textures")),
      fps_(addLine(3, "Fps: ???", "meter_fps")) {
  addLine(2, "Texture Units: ", "meter_units");
  // Added after the texts, so it has to be sent behind them.
  add<Rectangle>({.size = boxSize, .anchor = anchors::top, .fill = colors::black}).toBack();
  setAlpha(opacity);
  setId("meter");

  loop().eachFrame(*this, [this] { update(); });
  stage.platform().lowMemory.connect(*this, [this] {
    for (Text* line : {&memory_, &textureMemory_}) line->setTextColor(warnedColor);
  });
  touched.connect(*this, [this](const TouchEvent& touch) {
    handleTouch(touch);
    return true;
  });
  makeModal();
}

Text& MemoryAnalytics::addLine(int line, std::string text, std::string id) {
  return add<Text>({.text = std::move(text),
                    .font = font,
                    .size = fontSize,
                    .at = {0, firstLineY + line * linePitch},
                    .fill = calmColor,
                    .id = std::move(id),
                    .exactSize = true});
}

void MemoryAnalytics::update() {
  // Repeated at every frame, since anything added to the stage later would otherwise cover the
  // meter.
  toFront();
  const Duration now = loop().now();
  // The entry just added is never older than a second, so the loop that drops old ones can't empty
  // the queue. If the oldest count left is 1200 and the newest 1260, the meter shows 60.
  paintCounts_.emplace_back(now, renderer_.paintCount());
  while (paintCounts_.front().first < now - 1s) paintCounts_.pop_front();

  fps_.setText(fmt::format("Fps: {}", paintCounts_.back().second - paintCounts_.front().second));
  memory_.setText("Memory: " + inMegabytes(heapInUse()));
  textureMemory_.setText("Texture Memory: " + inMegabytes(stage().cachedBytes()));
}

void MemoryAnalytics::handleTouch(const TouchEvent& touch) {
  if (touch.phase == TouchPhase::Began) {
    captureTouch(touch);
    // The last phase of the touch ends this timer, so a press shorter than 1.5 s leaves the meter
    // in place.
    loop().after(touchTimer_.restart(), removalPress, [this] { stop(); });
  } else if (touch.isLast()) {
    touchTimer_.end();
  }
}

}  // namespace zelvo
