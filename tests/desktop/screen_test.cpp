#include "desktop/qt/screen.h"

#include <QApplication>
#include <QBackingStore>

#include <gtest/gtest.h>

#include "engine/shapes.h"
#include "support/rig.h"

namespace zelvo {
namespace {

/// Widens the window by an odd number of pixels, so that the screen stands off its left edge.
constexpr int surround = 41;

class ScreenCopy : public Rig {
 protected:
  ScreenCopy() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* screen = widget->findChild<Screen*>(); screen && widget->isVisible()) {
        window = widget;
        this->screen = screen;
      }
    }
  }

  /// The pixels of the window's screen that differ from the frame that the stage was painted into.
  int differences() {
    driver.settle();
    driver.remote().paint();
    driver.remote().processEvents();
    const auto* shown = static_cast<const QImage*>(window->backingStore()->paintDevice());
    const Renderer& renderer = screen->renderer();
    const QPoint corner = screen->geometry().topLeft();
    EXPECT_EQ(renderer.width(), screen->width());
    int count = 0;
    for (int y = 0; y < renderer.height(); ++y) {
      for (int x = 0; x < renderer.width(); ++x) {
        const QRgb painted = renderer.pixels()[static_cast<std::size_t>(y) * renderer.width() + x];
        count += (shown->pixel(corner + QPoint(x, y)) & RGB_MASK) != (painted & RGB_MASK);
      }
    }
    return count;
  }

  QWidget* window = nullptr;
  Screen* screen = nullptr;
};

TEST_F(ScreenCopy, TheWindowShowsEachFrameWhereverTheScreenStands) {
  ASSERT_TRUE(window && screen);
  ASSERT_EQ(window->backingStore()->paintDevice()->devType(), QInternal::Image);
  stage.setBackground(colors::white);
  auto& box = stage.add<Rectangle>({.size = {200, 120}, .at = {320, 300}, .fill = Color::hex(0x336699)});
  stage.add<Circle>({.radius = 90, .at = {200, 700}, .fill = Color::hex(0xC0206E)});
  window->resize(window->width() + surround, window->height());
  driver.settle();
  ASSERT_GT(screen->geometry().left(), 0);
  EXPECT_EQ(differences(), 0);

  // Only the areas that change are copied again, each to its own place.
  box.setPosition({350, 420});
  EXPECT_EQ(differences(), 0);
  box.setFill(Color::hex(0x993366));
  EXPECT_EQ(differences(), 0);
}

}  // namespace
}  // namespace zelvo
