// zelvo-bench: measures the engine against a yardstick taken in the same run.

#include <fmt/core.h>

#include "bench/reference_scene.h"
#include "desktop/toolkit.h"

int main() {
  using namespace zelvo;
  const Toolkit toolkit(Toolkit::Display::Offscreen);
  const auto frames = bench::measureReferenceScene(200);
  fmt::print("reference_frame {:.2f} ({:.2f} ms over {:.2f} ms)\n", frames.engine / frames.graphicsScene,
             frames.engine, frames.graphicsScene);
}
