// The picker's carousel of templates comes to rest with one picture in the middle, and that is the one whose
// title it shows.
#include <cmath>

#include "drive/visible_items.h"
#include "editor_rig.h"
#include "frame/translations.h"

namespace zelvo {
namespace {

class TemplateCarousel : public EditorRig, public testing::WithParamInterface<DeviceAndLanguage> {
 protected:
  TemplateCarousel() : EditorRig(GetParam().first, GetParam().second) {}

  void SetUp() override {
    EditorRig::SetUp();
    run("tap #slot_1\ntap #card_Images\nexpect #category_header");
    const Rect first = driver().expect("#" + order.front()->id);
    strip = first.center();
    // The pictures stand 15 apart.
    step = first.width + 15;
  }

  struct Picture {
    std::string id;
    /// From the middle of the screen to that of the picture.
    double offset;
  };

  /// The picture nearest to the middle, once the carousel has come to rest.
  Picture centred() {
    driver().settle();
    std::optional<Picture> nearest;
    for (const auto& [item, node] : visibleNodes(frame().stage)) {
      if (!TemplateParameters::entry(item.id)) continue;
      const double offset = node->contentBounds().center().x - Metrics::w;
      if (!nearest || std::abs(offset) < std::abs(nearest->offset)) nearest = {item.id, offset};
    }
    if (!nearest) ADD_FAILURE() << "no picture is on the screen";
    return nearest.value_or(Picture{});
  }

  /// At rest on a picture, which the details name, `moves` pictures on from the one that was there.
  void expectCentredOn(int moves, const std::string& what) {
    const Picture picture = centred();
    EXPECT_NEAR(picture.offset, 0, 0.01) << what;
    EXPECT_EQ(picture.id, order.at(wrapped(shown + moves))->id) << what;
    shown = wrapped(shown + moves);
    driver().expect(Target::text(frame().translations.getTemplateTranslation(picture.id).title));
  }

  /// Where a drag by `distance` begins, so that the finger stays on the screen.
  Point startFor(double distance) const { return {distance < 0 ? Metrics::W - 10 : 10, strip.y}; }

  int wrapped(int index) const {
    const int count = static_cast<int>(order.size());
    return (index % count + count) % count;
  }

  /// Enough of them to stand in the strip once each.
  const std::vector<const TemplateEntry*> order = TemplateParameters::order(TemplateCategory::Images);
  Point strip;
  double step = 0;
  /// The place in the order of the picture in the middle.
  int shown = 0;
};

TEST_P(TemplateCarousel, ATappedNeighbourComesToTheMiddleAndATapThereChoosesIt) {
  expectCentredOn(0, "at the start");
  for (const int side : {1, 1, -1}) {
    const Rect seen = driver().expect("#" + order.at(wrapped(shown + side))->id);
    EXPECT_LT(seen.width, step / 2) << "a neighbour shows only in part";
    driver().tap(seen.center());
    expectCentredOn(side, "after a tap on the neighbour at " + std::to_string(side));
  }
  EXPECT_FALSE(driver().sees("#editor"));
  run("tap #" + order.at(shown)->id + "\nexpect #editor");
}

TEST_P(TemplateCarousel, ADragComesToRestWithAPictureInTheMiddle) {
  // A finger that rests before it lets go leaves the nearest picture in the middle.
  const struct {
    double steps;
    int moves;
  } slowDrags[] = {{-0.2, 0}, {-0.45, 0}, {-0.55, 1}, {-1.15, 1}, {0.7, -1}, {0.3, 0}, {1.2, -1}};
  for (const auto [steps, moves] : slowDrags) {
    const Point from = startFor(steps * step);
    const Point to = from + Point{steps * step, 0};
    driver().touchDown(from);
    for (int frame = 1; frame <= 30; ++frame) {
      driver().wait(16ms);
      driver().touchMove(from + (to - from) * (frame / 30.0));
    }
    driver().wait(100ms);
    driver().touchUp(to);
    expectCentredOn(moves, "after a slow drag of " + std::to_string(steps) + " steps");
  }

  // A flick runs on, over several pictures or none, and settles all the same.
  for (const auto& [distance, time] :
       {std::pair{-150.0, 50ms}, std::pair{200.0, 100ms}, std::pair{-60.0, 300ms}}) {
    const Point from = startFor(distance);
    driver().drag(from, from + Point{distance, 0}, time);
    const Picture after = centred();
    EXPECT_NEAR(after.offset, 0, 0.01) << "after a flick of " << distance << " in " << time.count() << " ms";
    driver().expect(Target::text(frame().translations.getTemplateTranslation(after.id).title));
  }
  driver().scroll(strip, -1);
  EXPECT_NEAR(centred().offset, 0, 0.01) << "after a turn of the wheel";
}

INSTANTIATE_TEST_SUITE_P(, TemplateCarousel, everyDevice(), deviceName);

}  // namespace
}  // namespace zelvo
