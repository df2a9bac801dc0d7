#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "engine/bitmap.h"
#include "engine/image.h"
#include "engine/qt/artwork.h"
#include "engine/renderer.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "support/rig.h"

namespace zelvo {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};
const std::string disc = "tests/engine/disc.png";

using Painting = Rig;

/// The renderer's pixel at an index into its rows.
Color pixelAt(const Renderer& renderer, int index) {
  return Color::hex(static_cast<int>(renderer.pixels()[index] & 0xFFFFFF));
}

/// Whether every `step`th pixel of the renderer's frame, from the `first`, shows what a frame painted afresh
/// shows: each channel within `tolerance`, or exactly without one.
testing::AssertionResult showsAFreshFrame(Stage& stage, const Renderer& renderer, int first, int step,
                                          double tolerance = 0) {
  const Bitmap fresh = stage.capture(stage.screenArea());
  const int width = renderer.width();
  for (int i = first; i < width * renderer.height(); i += step) {
    const Color painted = pixelAt(renderer, i);
    const Color wanted = fresh.pixel(i % width, i / width);
    const bool alike = tolerance == 0 ? painted == wanted
                                      : std::abs(painted.red - wanted.red) <= tolerance &&
                                            std::abs(painted.green - wanted.green) <= tolerance &&
                                            std::abs(painted.blue - wanted.blue) <= tolerance;
    if (!alike) {
      return testing::AssertionFailure()
             << "pixel " << i % width << ", " << i / width << " is " << painted.red << " " << painted.green
             << " " << painted.blue << " where a fresh frame has " << wanted.red << " " << wanted.green << " "
             << wanted.blue;
    }
  }
  return testing::AssertionSuccess();
}

TEST_F(Painting, TintsMasksAndClips) {
  stage.setBackground(blue);
  stage.add<Image>({.file = disc, .at = {100, 100}, .fill = red});
  auto& masked = stage.add<Rectangle>({.size = {300, 300}, .at = {400, 100}, .fill = red});
  masked.setMask(Mask{.picture = disc, .scale = 1.5});
  masked.setClip(Rect{-150, -150, 300, 150});

  for (const Point inside : {Point{100, 100}, {400, 90}, {335, 95}})
    EXPECT_EQ(colorAt(inside), red) << inside.x;
  for (const Point outside : {Point{55, 55}, {400, 110}, {335, 35}, {300, 95}}) {
    EXPECT_EQ(colorAt(outside), blue) << outside.x;
  }
}

TEST_F(Painting, ALargeMaskShowsTheSameInsideOnItsEdgeAndOutside) {
  stage.setBackground(blue);
  auto& masked = stage.add<Rectangle>({.size = {640, 1280}, .at = {320, 640}, .fill = red});
  masked.setMask(Mask{.picture = disc, .at = {-320, -640}, .scale = 20});
  const Bitmap screen = stage.capture(stage.screenArea());
  for (int i = 0; i < screen.width() * screen.height(); i += 211) {
    const int x = i % screen.width();
    const int y = i / screen.width();
    const double distance = Point(x, y).length() * 640 / screen.width();
    if (std::abs(distance - 1000) < 4) continue;
    ASSERT_EQ(screen.pixel(x, y), distance < 1000 ? red : blue) << x << ", " << y;
  }
}

/// A circle is filled without a path. It must match the same disc drawn from one, but for its smoothed edge.
TEST_F(Painting, ACircleLooksLikeTheSameDiscDrawnAsAPath) {
  struct Case {
    Point center;
    double radius;
    Color fill;
  };
  // On whole pixels, where the picture lands exactly.
  const Case cases[] = {{{100, 200}, 37, red},
                        {{320, 640}, 300, red.withAlpha(0.6)},
                        {{-200, 1400}, 900, red},
                        {{600, 20}, 3, red}};
  stage.setBackground(blue);
  for (const Case& each : cases) {
    auto& path = stage.add<Image>(
        {.file = disc, .size = Size{2 * each.radius, 2 * each.radius}, .at = each.center, .fill = each.fill});
    const Bitmap wanted = stage.capture(stage.screenArea());
    path.remove();
    auto& circle = stage.add<Circle>({.radius = each.radius, .at = each.center, .fill = each.fill});
    const Bitmap painted = stage.capture(stage.screenArea());
    loop.dispatch([&] { circle.remove(); });

    for (int y = 0; y < painted.height(); y += 3) {
      for (int x = 0; x < painted.width(); ++x) {
        const double distance = (Point(x + 0.5, y + 0.5) - each.center).length();
        const Color a = painted.pixel(x, y);
        const Color b = wanted.pixel(x, y);
        const double difference = std::abs(a.red - b.red) + std::abs(a.blue - b.blue);
        // A path's circle is made of curves, which stray from a large one by a quarter of a pixel.
        ASSERT_LT(difference, std::abs(distance - each.radius) < 1.5 ? 0.6 : 0.02)
            << each.radius << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(Painting, TurnsAndFadesAPicture) {
  stage.setBackground(blue);
  auto& bar = stage.add<Image>({.file = disc, .size = Size{400, 40}, .at = {300, 300}, .fill = red});
  bar.setRotation(45);
  EXPECT_EQ(colorAt({400, 400}), red);
  EXPECT_EQ(colorAt({400, 200}), blue);
  bar.setAlpha(0.5);
  EXPECT_NEAR(colorAt({400, 400}).red, 0.5, 0.01);
  EXPECT_NEAR(colorAt({400, 400}).blue, 0.5, 0.01);
}

TEST_F(Painting, ATurnedPictureShowsAllOfItsInkAndNothingBeyond) {
  stage.setBackground(blue);
  // A square in one corner of an otherwise clear picture, at twice its size.
  auto& picture = stage.add<Image>(
      {.file = "tests/engine/notch.png", .size = Size{200, 200}, .at = {320, 320}, .fill = red});
  const Rect ink{20, -80, 60, 60};
  constexpr double smoothedEdge = 2.5;
  for (const double degrees : {10.0, 33.0, 90.0, 135.0, 200.0, 301.0}) {
    picture.setRotation(degrees);
    const Transform toPicture = *picture.contentTransform().inverted();
    const Bitmap screen = stage.capture(stage.screenArea());
    for (int y = 180; y < 460; y += 3) {
      for (int x = 180; x < 460; x += 3) {
        const Point local = toPicture.map(Point(x + 0.5, y + 0.5));
        if (ink.grown(smoothedEdge).contains(local) && !ink.grown(-smoothedEdge).contains(local)) continue;
        ASSERT_EQ(screen.pixel(x, y), ink.contains(local) ? red : blue)
            << degrees << " degrees, " << x << ", " << y;
      }
    }
  }
}

TEST_F(Painting, AStillScreenPaintsNothingAndASmallChangeLittle) {
  Renderer renderer(stage);
  renderer.resize(640, 1280);
  auto& label = stage.add<Text>({.text = "Hello", .at = {300, 300}});
  renderer.render();
  label.setText("Hello");
  label.setX(300);
  EXPECT_TRUE(renderer.render().empty());

  label.translate({3, 0});
  const auto areas = renderer.render();
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_LT(areas.front().width * areas.front().height, 120 * 60);
}

/// A frame made ahead is taken only by a resize to its own size.
TEST_F(Painting, AFramePreparedAheadIsTakenAtItsSizeAlone) {
  stage.setBackground(blue);
  stage.add<Rectangle>({.size = {300, 300}, .at = {100, 400}, .fill = red});
  for (const auto& [preparedWidth, preparedHeight] : {std::pair{320, 640}, std::pair{160, 320}}) {
    Renderer renderer(stage);
    renderer.prepare(preparedWidth, preparedHeight);
    renderer.resize(320, 640);
    ASSERT_EQ(renderer.pixels().size(), 320u * 640u);
    renderer.render();
    EXPECT_TRUE(showsAFreshFrame(stage, renderer, 0, 97, 1)) << preparedWidth;
  }
}

TEST_F(Painting, FramesPaintedBitByBitMatchAFramePaintedAfresh) {
  std::mt19937 random(7);
  const auto upTo = [&](int limit) { return static_cast<double>(random() % (limit * 10)) / 10; };
  std::vector<Weak<Group>> groups = {stage};
  std::vector<Weak<Node>> nodes;
  const auto pick = [&](auto& list) {
    std::erase_if(list, [](const auto& weak) { return !weak; });
    return list.empty() ? nullptr : list[random() % list.size()].get();
  };
  const auto addNode = [&]() -> Node& {
    Group& parent = *pick(groups);
    const Color fill{upTo(1), upTo(1), upTo(1)};
    switch (random() % 5) {
      case 0: return *groups.emplace_back(parent.add<Group>());
      case 1: return parent.add<Text>({.text = "Qjy", .size = 20 + upTo(40), .fill = fill});
      case 2: return parent.add<Image>({.file = disc, .fill = fill});
      case 3: return parent.add<Circle>({.radius = 1 + upTo(300), .fill = fill});
      default: return parent.add<Rectangle>({.size = {1 + upTo(500), 1 + upTo(500)}, .fill = fill});
    }
  };

  Renderer renderer(stage);
  renderer.resize(300, 600);
  for (int round = 0; round < 400; ++round) {
    if (round % 3 == 0) nodes.emplace_back(addNode());
    Node* node = pick(nodes);
    switch (node ? random() % 12 : 99) {
      case 0: node->setVisible(!node->isVisible() || random() % 2); break;
      case 1: node->setAlpha(upTo(2)); break;
      case 2: node->setAnchor(anchors::topLeft); break;
      case 3: node->toFront(); break;
      case 4: node->setClip(Rect{-50, -50, upTo(400), upTo(400)}); break;
      case 5: node->setMask(Mask{.picture = disc, .size = Size{300, 300}}); break;
      case 6: loop.dispatch([&] { node->remove(); }); break;
      case 7: node->setRotation(node->asGroup() ? 0 : 90); break;
      // Mostly a figure alone, which may then damage less than both of its boxes.
      case 8: node->setScale(upTo(3)); break;
      case 9: node->setMaskScale(0.1 + upTo(3)); break;
      case 99: break;
      default: node->setPosition({upTo(300), upTo(600)});
    }
    renderer.render();
    ASSERT_TRUE(showsAFreshFrame(stage, renderer, round % 7, 97, 0.02)) << "round " << round;
  }
}

/// A sliding layer is painted from a raster of itself, which must look as its figures do painted one by one,
/// and follow every change within it.
TEST_F(Painting, ARasterisedGroupShowsWhatItsFiguresShow) {
  Renderer renderer(stage);
  renderer.resize(1280, 2560);
  stage.setBackground(blue);
  stage.add<Rectangle>({.size = {300, 300}, .at = {320, 900}, .fill = Color{0, 1, 0}});
  auto& layer = stage.add<Group>(Point{40, 60});
  layer.add<Rectangle>({.size = {520, 700}, .anchor = anchors::topLeft, .fill = colors::white});
  auto& label = layer.add<Text>({.text = "Bakery", .size = 48, .at = {200, 100}, .fill = red});
  layer.add<Image>({.file = disc, .size = Size{150, 150}, .at = {150, 400}, .fill = red.withAlpha(0.5)});
  auto& clipped = layer.add<Group>(Point{300, 500});
  clipped.add<Circle>({.radius = 120, .fill = blue});
  clipped.setClip(Rect{-60, -60, 200, 90});
  auto& badge = clipped.add<Rectangle>({.size = {30, 30}, .fill = red});

  const auto matchesAFreshFrame = [&](const std::string& when) {
    ASSERT_TRUE(showsAFreshFrame(stage, renderer, 0, 5)) << when;
  };
  layer.setRasterised(true);
  // On whole pixels, where each figure lands exactly.
  for (const double x : {40.0, 52.5, 310.0, -120.5}) {
    layer.setX(x);
    renderer.render();
    matchesAFreshFrame("at " + std::to_string(x));
  }
  // Changes within it as it goes on moving, and once it has come to rest.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a new text", [&] { label.setText("Bread"); }},
      {"a moved figure",
       [&] {
         badge.setPosition({-50, 0});
       }},
      {"a new figure",
       [&] {
         clipped.add<Rectangle>({.size = {40, 40}, .at = {100, 0}, .fill = colors::white});
       }},
      {"a removed figure", [&] { loop.dispatch([&] { badge.remove(); }); }},
      {"a hidden group", [&] { clipped.setVisible(false); }}};
  for (const auto& [what, change] : changes) {
    change();
    for (const double x : {70.0, 20.5, 20.5}) {
      layer.setX(x);
      renderer.render();
      matchesAFreshFrame(what + " at " + std::to_string(x));
    }
  }
  layer.setRasterised(false);
  layer.setX(0);
  renderer.render();
  matchesAFreshFrame("as figures again");

  layer.setRasterised(true);
  // A slide ends where its group rests, on whole pixels, and in that frame the raster still serves. What its
  // clip kept out of the raster, and now shows, is painted as figures.
  layer.setClip(Rect{0, 0, 400, 600});
  label.setText("Loaves");
  for (const double x : {31.3, 30.6}) {
    layer.setX(x);
    renderer.render();
    matchesAFreshFrame("clipped at " + std::to_string(x));
  }
  layer.setX(30);
  layer.setClip({});
  layer.setRasterised(false);
  renderer.render();
  matchesAFreshFrame("at rest, unclipped");
  label.setText("Buns");
  renderer.render();
  matchesAFreshFrame("changed at rest");
}

/// While a node deep in a sliding layer fades in, the layer's raster holds what lies under that node and the
/// rest is painted over it: the frames must look as the figures do, also once something else changes.
TEST_F(Painting, ARasterUnderAFadingNodeShowsWhatItsFiguresShow) {
  Renderer renderer(stage);
  renderer.resize(1280, 2560);
  stage.setBackground(blue);
  auto& layer = stage.add<Group>();
  layer.add<Rectangle>({.size = {640, 1280}, .anchor = anchors::topLeft, .fill = colors::white});
  auto& screen = layer.add<Group>(Point{20, 40});
  auto& title = screen.add<Text>({.text = "Bakery", .size = 48, .at = {200, 100}, .fill = red});
  auto& fading = screen.add<Group>(Point{0, 300});
  fading.add<Image>({.file = disc, .size = Size{300, 300}, .at = {300, 200}, .fill = red});
  fading.add<Rectangle>({.size = {640, 1280}, .anchor = anchors::topLeft, .fill = Color{0, 0.5, 0}});
  fading.add<Text>({.text = "Menu", .size = 60, .at = {300, 200}, .fill = colors::white});
  fading.setClip(Rect{0, 0, 600, 500});
  auto& badge = screen.add<Rectangle>({.size = {60, 60}, .at = {500, 150}, .fill = blue.withAlpha(0.5)});
  layer.add<Rectangle>({.size = {640, 100}, .at = {320, 1200}, .fill = Color{0.3, 0.3, 0.3}});

  layer.setRasterised(true);
  const std::vector<std::pair<std::string, std::function<void()>>> alongside = {
      {"the fade alone", [] {}},
      {"a change after it", [&] { badge.setX(badge.position().x - 7); }},
      {"a change before it", [&] { title.setText(title.text() + "!"); }},
      {"the fade alone again", [] {}},
  };
  double x = 300;
  double alpha = 0;
  for (const auto& [what, change] : alongside) {
    for (int frame = 0; frame < 4; ++frame) {
      change();
      fading.setAlpha(alpha += 0.06);
      layer.setX(x -= 17.5);
      renderer.render();
      ASSERT_TRUE(showsAFreshFrame(stage, renderer, frame, 5)) << what << " at " << x;
    }
  }
  // The fade ends while the layer goes on, and then the faded node leaves it.
  for (const auto& [what, change] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"the fade over", [] {}},
           {"the faded node hidden", [&] { fading.setVisible(false); }},
           {"the faded node removed", [&] { loop.dispatch([&] { fading.remove(); }); }}}) {
    change();
    for (int frame = 0; frame < 2; ++frame) {
      layer.setX(x -= 17.5);
      renderer.render();
      ASSERT_TRUE(showsAFreshFrame(stage, renderer, frame, 5)) << what << " at " << x;
    }
  }
  layer.setRasterised(false);
  layer.setX(0);
  renderer.render();
  ASSERT_TRUE(showsAFreshFrame(stage, renderer, 0, 5)) << "at rest";
}

/// A screen-wide layer slid part of the way across covers only some columns of each area: they are painted
/// from it up and those beside it apart, which must meet exactly, also with figures across the edge.
TEST_F(Painting, ALayerSlidPartOfTheWayShowsWhatAFreshFrameShows) {
  Renderer renderer(stage);
  renderer.resize(1170, 2340);
  stage.setBackground(blue);
  stage.add<Rectangle>({.size = {640, 1280}, .anchor = anchors::topLeft, .fill = Color{0.2, 0.2, 0.2}});
  stage.add<Text>({.text = "Under the layer", .size = 60, .at = {320, 300}, .fill = colors::white});
  stage.add<Circle>({.radius = 200, .at = {320, 900}, .fill = red.withAlpha(0.7)});
  auto& layer = stage.add<Group>();
  layer.add<Rectangle>({.size = {640, 1280}, .anchor = anchors::topLeft, .fill = Color{0, 0.6, 0}});
  layer.add<Text>({.text = "On the layer", .size = 50, .at = {100, 600}, .fill = red});
  layer.add<Rectangle>({.size = {80, 400}, .at = {-10, 700}, .fill = colors::white.withAlpha(0.5)});
  stage.add<Rectangle>({.size = {600, 40}, .at = {320, 1100}, .fill = blue.withAlpha(0.6)});

  for (const double x : {0.0, 100.5, 313.3, 500.0, 610.7, 40.2}) {
    layer.setX(x);
    renderer.render();
    ASSERT_TRUE(showsAFreshFrame(stage, renderer, 0, 7)) << "at " << x;
  }
}

/// While buttons wobble over a photo under a veil, each area starts from the photo and the veil kept as
/// painted: the frames must look as the figures do, at a density that puts no edge on a whole pixel, and go
/// on doing so whatever changes under the buttons. A single repaint, and a screen at rest, keep nothing.
TEST_F(Painting, AStillBackdropShowsWhatAFreshFrameShows) {
  Renderer renderer(stage);
  renderer.resize(1171, 2342);
  stage.setBackground(blue);
  // A pixel of the photo to each of the frame's, as the home screen's is rasterised.
  QImage pixels(1171, 2159, QImage::Format_RGB32);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) pixels.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
  }
  const Bitmap photo(std::make_shared<PixelArtwork>(pixels));
  auto& holder = stage.add<Group>();
  holder.setClip(Rect{0, 100.3, 640, 1150.6});
  const Size photoSize{640, 2159 * 640 / 1171.0};
  auto* picture = &holder.add<Image>({.bitmap = photo, .size = photoSize, .at = {320, 650}});
  auto& veils = stage.add<Group>();
  veils.setClip(Rect{0, 100.3, 640, 1150.6});
  auto& veil =
      veils.add<Rectangle>({.size = {640.5, 1200.2}, .at = {320, 650}, .fill = colors::white.withAlpha(0.9)});
  veils.add<Rectangle>({.size = {300.7, 250.3}, .at = {200, 700}, .fill = red.withAlpha(0.37)});
  std::vector<Group*> buttons;
  for (int slot = 0; slot < 6; ++slot) {
    const int row = slot / 3;
    auto& button = stage.add<Group>(Point{110.3 + 210 * (slot % 3), 330.6 + 400 * row});
    button.add<Text>({.text = "Menu", .size = 37, .fill = red});
    button.add<Text>({.text = "Screen", .size = 23, .at = {0, 60}, .fill = blue.withAlpha(0.55)});
    buttons.push_back(&button);
  }

  int frame = 0;
  const auto wobble = [&](const std::string& when, int frames = 5) {
    for (int i = 0; i < frames; ++i, ++frame) {
      for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        buttons[slot]->setRotation(2.5 * std::sin(frame * 0.7 + static_cast<double>(slot)));
      }
      renderer.render();
      ASSERT_TRUE(showsAFreshFrame(stage, renderer, frame % 3, 3)) << when << ", frame " << i;
    }
  };
  wobble("wobbling");
  EXPECT_TRUE(renderer.holdsBackdrop());

  // What lies under the buttons changes, each time while they go on wobbling. None of these may be shown
  // from what was kept before it.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a new veil colour",
       [&] {
         veil.setFill(Color{1, 1, 0.8, 0.9});
       }},
      {"a fill inserted between picture and veil",
       [&] {
         veils.add<Rectangle>({.size = {640, 1280}, .at = {320, 640}, .fill = blue.withAlpha(0.2)});
         veils.insert(*veils.children().back(), 0);
       }},
      {"a text inserted between picture and veil",
       [&] {
         holder.add<Text>({.text = "Behind", .size = 200, .at = {320, 500}, .fill = blue});
       }},
      {"the picture moved", [&] { holder.setY(0.4); }},
      {"the veil faded", [&] { veils.setAlpha(0.8); }},
      {"the veil's clip",
       [&] {
         veils.setClip(Rect{0, 90, 500.5, 1000});
       }},
      {"the veil under the picture", [&] { veils.toBack(); }},
      {"the veil over it again", [&] { holder.toBack(); }},
      {"another picture in the same place",
       [&] {
         loop.dispatch([&] { picture->remove(); });
         QImage other = pixels.mirrored(true, false);
         picture = &holder.add<Image>(
             {.bitmap = Bitmap(std::make_shared<PixelArtwork>(other)), .size = photoSize, .at = {320, 650}});
       }},
      {"the whole stage moved",
       [&] {
         stage.setPosition({0.6, 0});
       }},
      {"another size", [&] { renderer.resize(1013, 2026); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    wobble(what);
  }
  EXPECT_TRUE(renderer.holdsBackdrop());

  // At rest it is let go, and a single change keeps none.
  loop.advance(1s);
  EXPECT_FALSE(renderer.holdsBackdrop());
  buttons.front()->setRotation(10);
  renderer.render();
  EXPECT_FALSE(renderer.holdsBackdrop());
  EXPECT_TRUE(showsAFreshFrame(stage, renderer, 0, 3));
}

/// A box with a hole and an outline, upright at a density that puts no edge on a whole pixel, is painted
/// in pieces: every pixel must still be covered once, by the fill, the outline or neither.
TEST_F(Painting, AHoledBoxAndItsOutlineCoverEachPixelOnce) {
  constexpr int width = 1170;
  constexpr int height = 2340;
  constexpr double density = width / 640.0;
  Renderer renderer(stage);
  renderer.resize(width, height);
  stage.setBackground(blue);
  const Color fill = red.withAlpha(0.5);
  const Color line = Color{0, 1, 0}.withAlpha(0.5);
  auto& box = stage.add<Rectangle>(
      {.size = {300.3, 200.7}, .at = {320.4, 500.2}, .fill = fill, .stroke = {3.3, line}});
  const Rect hole{-60.2, -40.6, 100.9, 70.3};
  box.setHole(Rectangle::Hole{hole});
  renderer.render();

  const Rect outer = box.localBounds();
  const auto ring = [](const Rect& edge, Point at, double half) {
    return edge.grown(half).contains(at) && !edge.grown(-half).contains(at);
  };
  const auto over = [](Color top, Color under) {
    return Color{top.red * top.alpha + under.red * (1 - top.alpha),
                 top.green * top.alpha + under.green * (1 - top.alpha),
                 top.blue * top.alpha + under.blue * (1 - top.alpha)};
  };
  // Pixels whose centres lie this near an edge may go either way.
  const double slack = 1 / density;
  int checked = 0;
  for (int y = 0; y < 1400; ++y) {
    for (int x = 0; x < width; x += 3) {
      const Point at = Point{(x + 0.5) / density, (y + 0.5) / density} - box.position();
      const auto near = [&](const Rect& edge) { return ring(edge, at, slack); };
      const double half = 3.3 / 2;
      if (near(outer) || near(hole) || near(outer.grown(half)) || near(outer.grown(-half)) ||
          near(hole.grown(half)) || near(hole.grown(-half))) {
        continue;
      }
      Color wanted = blue;
      if (outer.contains(at) && !hole.contains(at)) wanted = over(fill, wanted);
      if (ring(outer, at, half) || ring(hole, at, half)) wanted = over(line, wanted);
      const Color painted = pixelAt(renderer, y * width + x);
      ASSERT_NEAR(painted.red, wanted.red, 0.01) << x << ", " << y;
      ASSERT_NEAR(painted.green, wanted.green, 0.01) << x << ", " << y;
      ASSERT_NEAR(painted.blue, wanted.blue, 0.01) << x << ", " << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100000);
}

/// Only the ring between the old edge and the new is painted again, as when a screen is revealed.
TEST_F(Painting, AMaskThatGrowsAndShrinksShowsWhatAFreshFrameShows) {
  Renderer renderer(stage);
  renderer.resize(320, 640);
  stage.setBackground(blue);
  auto& sheet = stage.add<Rectangle>({.size = {640, 1280}, .at = {320, 640}, .fill = red});
  sheet.setMask(Mask{.picture = disc, .at = {-120, 250}, .scale = 0.5});
  for (const double scale : {0.5, 0.7, 1.2, 2.5, 5.0, 9.0, 16.0, 30.0, 11.0, 4.0, 1.0}) {
    sheet.setMaskScale(scale);
    renderer.render();
    ASSERT_TRUE(showsAFreshFrame(stage, renderer, 0, 7, 0.02)) << "scale " << scale;
  }
}

/// A disc that only grows, by a pixel or more, is painted over the last frame, but never where anything else
/// shows above it; whatever else changes is painted afresh after it.
TEST_F(Painting, AGrowingDiscShowsWhatAFreshFrameShows) {
  Renderer renderer(stage);
  renderer.resize(640, 1280);
  stage.setBackground(blue);
  auto& picture = stage.add<Image>({.file = disc, .size = Size{500, 900}, .at = {300, 600}, .fill = red});
  stage.add<Rectangle>(
      {.size = {640, 300}, .at = {320, 1000}, .gradient = Gradient{.from = colors::white, .to = blue}});
  auto& circle = stage.add<Circle>({.radius = 100, .at = {250, 500}, .fill = Color::hex(0x20C06E)});
  auto& above = stage.add<Rectangle>({.size = {80, 80}, .at = {420, 420}, .fill = Color{1, 1, 0, 0.5}});
  int step = 0;
  for (const double scale : {0.1, 0.12, 0.3, 0.304, 0.6, 1.0, 1.5, 1.5, 2.2, 3.0, 4.0, 6.0}) {
    circle.setScale(scale);
    if (step == 5) picture.setFill(colors::white);
    if (step == 8) above.setPosition({200, 900});
    renderer.render();
    ASSERT_TRUE(showsAFreshFrame(stage, renderer, step % 3, 3, 0.02)) << "scale " << scale;
    ++step;
  }
}

TEST_F(Painting, TheCacheStaysWithinItsBudget) {
  Renderer renderer(stage);
  renderer.resize(640, 1280);
  auto& picture = stage.add<Image>({.file = disc, .at = {320, 640}});
  for (int side = 1000; side < 1050; ++side) {
    picture.setSize(Size(side, side));
    renderer.render();
  }
  EXPECT_GT(stage.cachedBytes(), 64'000'000u);
  EXPECT_LT(stage.cachedBytes(), 135'000'000u);
}

TEST_F(Painting, ABounceJustPastFullSizeStretchesTheRasterItHas) {
  Renderer renderer(stage);
  renderer.resize(640, 1280);
  stage.setBackground(blue);
  auto& picture = stage.add<Image>({.file = disc, .size = Size{400, 400}, .at = {320, 640}, .fill = red});
  renderer.render();
  const std::size_t fullSize = stage.cachedBytes();

  // Past the edge at full size, and within it at the bounce's.
  constexpr Point nearEdge{320 + 215, 640};
  picture.setScale(1.1);
  renderer.render();
  EXPECT_EQ(stage.cachedBytes(), fullSize);
  EXPECT_EQ(colorAt(nearEdge), red);

  // Further than that, a larger raster keeps the edges sharp.
  picture.setScale(1.5);
  renderer.render();
  EXPECT_GT(stage.cachedBytes(), fullSize * 3);
  picture.setScale(1);
  EXPECT_EQ(colorAt(nearEdge), blue);
}

TEST_F(Painting, ABackgroundHiddenInPlacesShowsWholeOnceUncovered) {
  stage.setBackground(blue);
  Renderer renderer(stage);
  renderer.resize(640, 1280);
  stage.add<Image>({.file = disc, .size = Size{640, 1280}, .at = {320, 640}, .fill = red});
  auto& cover = stage.add<Rectangle>({.size = {640, 600}, .at = {320, 640}, .fill = blue});
  renderer.render();
  cover.remove();
  loop.advance(Loop::frameInterval);
  renderer.render();

  // The ellipse that the stretched disc makes.
  for (int i = 0; i < 640 * 1280; i += 997) {
    const int column = i % 640;
    const int row = i / 640;
    const double x = (column - 319.5) / 320;
    const double y = (row - 639.5) / 640;
    const double reach = x * x + y * y;
    if (std::abs(reach - 1) < 0.02) continue;
    ASSERT_EQ(pixelAt(renderer, i), reach < 1 ? red : blue) << column << ", " << row;
  }
}

TEST_F(Painting, TextWrapsAndMeasuresInContentUnits) {
  auto& text = stage.add<Text>({.text = "one two three four", .size = 40});
  const double unwrapped = text.width();
  EXPECT_DOUBLE_EQ(text.height(), 48);
  text.setFontSize(20);
  EXPECT_DOUBLE_EQ(text.width(), unwrapped / 2);
  text.setWidth(unwrapped / 3);
  EXPECT_DOUBLE_EQ(text.height(), 48);

  // An empty text is one line high, as wide as it is told to be, and draws nothing.
  text.setText("");
  EXPECT_DOUBLE_EQ(text.width(), unwrapped / 3);
  EXPECT_DOUBLE_EQ(text.height(), 24);
  auto& label = stage.add<Text>({.text = "", .size = 40, .at = {100, 100}, .fill = red});
  EXPECT_DOUBLE_EQ(label.width(), 0);
  EXPECT_DOUBLE_EQ(label.height(), 48);
  EXPECT_EQ(colorAt({100, 100}), stage.background());
}

TEST_F(Painting, APhotoIsTurnedUprightByItsTag) {
  auto& halves = stage.add<Group>();
  halves.add<Rectangle>({.size = {40, 20}, .anchor = anchors::topLeft, .fill = blue});
  halves.add<Rectangle>({.size = {20, 20}, .anchor = anchors::topLeft, .fill = red});
  const Path file = dataFolder / "photo.jpg";
  ASSERT_TRUE(stage.capture(halves, {0, 0, 40, 20}, 1).saveJpeg(file));

  // An EXIF segment whose one entry says "turn a quarter clockwise".
  using namespace std::string_literals;
  const auto exif =
      "\xFF\xE1\0\x22"
      "Exif\0\0MM\0*\0\0\0\x08\0\1\x01\x12\0\3\0\0\0\1\0\6\0\0\0\0\0\0"s;
  ASSERT_TRUE(writeFile(file, readFile(file)->insert(2, exif)));
  const Bitmap photo = Bitmap::load(file).value();
  EXPECT_EQ(photo.height(), 40);
  EXPECT_GT(photo.pixel(10, 5).red, 0.9);

  ASSERT_TRUE(writeFile(file, "not a picture"));
  EXPECT_FALSE(Bitmap::load(file));

  // Read by what it holds, whatever its name says.
  ASSERT_TRUE(photo.savePng(file));
  EXPECT_EQ(Bitmap::load(file).value().height(), 40);
}

TEST_F(Painting, APictureFileShowsWhatItHeldWhenItWasSet) {
  auto& halves = stage.add<Group>();
  halves.add<Rectangle>({.size = {40, 20}, .anchor = anchors::topLeft, .fill = blue});
  halves.add<Rectangle>({.size = {20, 20}, .anchor = anchors::topLeft, .fill = red});
  const Bitmap drawing = stage.capture(halves, {0, 0, 40, 20}, 1);
  halves.remove();
  const Path file = stage.folders()[Directory::Temporary] / "picture.png";
  ASSERT_TRUE(drawing.savePng(file));

  auto& picture =
      stage.add<Image>({.file = "picture.png", .directory = Directory::Temporary, .at = {100, 100}});
  EXPECT_TRUE(picture.isLoaded());
  EXPECT_EQ(picture.naturalSize(), (Size{40, 20}));
  // It is drawn from what the file held when it was set, not from what it holds when it is first drawn.
  ASSERT_TRUE(drawing.scaled(20, 10).savePng(file));
  EXPECT_GT(colorAt({90, 100}).red, 0.9);
  EXPECT_GT(colorAt({110, 100}).blue, 0.9);

  // A picture that breaks off after its header has its size, and shows nothing.
  const std::string whole = readFile(file).value();
  ASSERT_TRUE(writeFile(file, whole.substr(0, whole.size() - 20)));
  picture.setFile("picture.png", Directory::Temporary);
  EXPECT_EQ(picture.naturalSize(), (Size{20, 10}));
  EXPECT_EQ(colorAt({100, 100}), stage.background());

  for (const char* bytes : {"not a picture", ""}) {
    ASSERT_TRUE(writeFile(file, bytes));
    picture.setFile("picture.png", Directory::Temporary);
    EXPECT_FALSE(picture.isLoaded()) << bytes;
  }
}

}  // namespace
}  // namespace zelvo
