// The fixture of every test that needs a screen: an offscreen phone on the virtual clock, with a scratch
// data folder and a driver. A test fails if a picture or a glyph is missing, or if something is still
// running on the loop's frames once the stage has been emptied.
#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "desktop/device_profile.h"
#include "desktop/phone.h"
#include "drive/driver.h"

namespace zelvo {

class Rig : public testing::Test {
 protected:
  /// The content is 640 units wide, and the window has a pixel for each.
  explicit Rig(const SystemInfo& device = deviceProfile("android"));
  ~Rig() override;

  /// Takes a shot of the screen on which a test failed.
  void TearDown() override;

  /// Saves the screen as `name`.png in the folder that ZELVO_SHOTS names, for a person to look at. Without
  /// that variable it only paints.
  void shot(const std::string& name);
  /// The colour on the screen at a point of the content.
  Color colorAt(Point point) const;

  ScratchFolder dataFolder;
  Phone phone;
  Loop& loop;
  Engine& engine;
  Stage& stage;
  Surroundings& surroundings;
  Driver driver;
  /// For the test's own listeners.
  Scope scope;
};

}  // namespace zelvo
