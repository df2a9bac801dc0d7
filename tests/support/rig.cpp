/*
 * Builds the phone, sizes its stage and makes the engine's reports of missing art or glyphs fail
 * the running test. The references to loop, engine and stage point into the phone, so they are
 * bound after it.
 */
#include "support/rig.h"

#include "base/text.h"
#include "engine/art_library.h"
#include "engine/typesetter.h"
#include "support/offscreen.h"

namespace zelvo {
namespace {

constexpr double contentWidth = 640;

}  // namespace

Rig::Rig(const SystemInfo& device)
    : phone({.dataFolder = dataFolder.path(),
             .device = device,
             .user = DesktopPlatform::User::Script,
             .width = contentWidth}),
      loop(phone.loop()),
      engine(phone.engine()),
      stage(engine.stage),
      surroundings(phone.platform().surroundings()),
      driver(phone) {
  // One factor for both sides keeps the screen's shape: 1080 by 1920 pixels times 640/1080 gives
  // 640 by about 1138.
  stage.setContentSize(device.screenPixels * (contentWidth / device.screenPixels.width));
  stage.art().missing.connect(scope, [](const std::string& name) { ADD_FAILURE() << "no picture " << name; });
  stage.typesetter().missingGlyph.connect(scope, [](const Paragraph& paragraph) {
    ADD_FAILURE() << "the font \"" << paragraph.font << "\" lacks a glyph of \"" << paragraph.text << '"';
  });
}

void Rig::TearDown() {
  if (!HasFailure()) return;
  // A parameterised test's name holds a slash, as in "Draws/0", which would name a subfolder.
  shot("failed-" + replaceAll(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "-"));
}

Rig::~Rig() {
  // The listeners go first, so that none hears the stage being emptied. Only then can the loop be
  // asked whether anything still moves.
  scope.end();
  loop.dispatch([this] { stage.removeChildren(); });
  EXPECT_FALSE(loop.isMoving()) << "an animation has outlived the nodes";
}

void Rig::shot(const std::string& name) {
  keepShot(driver, name);
}

Color Rig::colorAt(Point point) const {
  // A capture of 2 by 2 pixels is read at (1, 1), just right of and below the point.
  const Bitmap spot = stage.capture(Rect::centeredOn(point, {2, 2}));
  return spot.pixel(spot.width() / 2, spot.height() / 2);
}

}  // namespace zelvo
