// Keeps a frame of pixels in step with a stage, painting only the parts that have changed.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "base/lifetime.h"

namespace zelvo {

class StillBackdrop;
class Stage;

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class Renderer {
 public:
  explicit Renderer(Stage& stage);
  ~Renderer();

  /// The frame shows the stage's whole screen area, so it should have that area's shape.
  void resize(int width, int height);
  /// Starts making the pages of a frame of that size on a thread of its own, which the next resize() to it
  /// takes: 12 MB of them take a start several milliseconds, which it can spend making the app meanwhile.
  void prepare(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  /// Brings the frame up to date and answers the parts that were painted: none for a still screen.
  std::vector<PixelRect> render();
  /// Rows of 0xFFRRGGBB, from the top.
  std::span<const std::uint32_t> pixels() const { return {pixels_.start, pixels_.count}; }
  /// How many calls of render() have painted anything.
  long paintCount() const { return paintCount_; }
  /// Whether frames start from the bottom of the stage kept as painted: see StillBackdrop.
  bool holdsBackdrop() const;

 private:
  /// Memory of its own, whose pages are all made at once: faulting in a frame's 12 MB page by page as it is
  /// painted takes nearly twice as long, and the first frame paints every pixel anyway.
  struct Pixels {
    /// Where they are made: the loop has the kernel make them, while a thread beside it writes to each one,
    /// which leaves the process's map of memory to the loop.
    enum class Maker { Loop, Aside };

    std::uint32_t* start = nullptr;
    std::size_t count = 0;

    Pixels() = default;
    Pixels(std::size_t count, Maker maker);
    Pixels(Pixels&& other) noexcept : start(std::exchange(other.start, nullptr)), count(other.count) {}
    Pixels& operator=(Pixels&& other) noexcept;
    ~Pixels();
  };

  /// A frame being made by prepare(), and its shape.
  struct Prepared {
    int width = 0;
    int height = 0;
    std::future<Pixels> pixels;
  };

  /// Lets the backdrop go once no frame has started from it for a while, as on a screen at rest.
  void watchBackdrop();

  Stage& stage_;
  int width_ = 0;
  int height_ = 0;
  Pixels pixels_;
  Prepared prepared_;
  long paintCount_ = 0;
  std::unique_ptr<StillBackdrop> backdrop_;
  Scope backdropWatch_;
};

}  // namespace zelvo
