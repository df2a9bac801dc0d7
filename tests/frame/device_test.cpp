/*
 * Checks how screen sizes, safe insets and model names become layout measures and device traits,
 * and how an installation's id is made and kept. Measures and traits come from a SystemInfo filled
 * in by hand. The id test works on scratch folders, through a background writer that has to finish
 * before the file is read.
 */
#include "frame/device.h"

#include <gmock/gmock.h>

#include "base/folders.h"
#include "base/scrambler.h"
#include "engine/background_files.h"
#include "engine/loop.h"
#include "engine/platform.h"
#include "frame/metrics.h"

namespace zelvo {
namespace {

Device deviceOf(const SystemInfo& info) {
  return {info, Metrics(info)};
}

TEST(Metrics, TheHeightFollowsTheScreenUpToATabletsShape) {
  // Heights are in units of a 640-wide layout: 1080 by 1920 gives 640 * 1920 / 1080 = 1137.78. By
  // that rule 768 by 1024 would give 853.33, but 960 is the floor.
  const std::pair<Size, double> cases[] = {{{1080, 1920}, 1137.78}, {{640, 960}, 960},  {{1080, 2160}, 1280},
                                           {{700, 1000}, 914.29},   {{768, 1024}, 960}, {{1000, 1000}, 960}};
  for (const auto& [pixels, height] : cases) EXPECT_NEAR(Metrics({.screenPixels = pixels}).H, height, 0.01);
}

TEST(Device, ANotchAddsToTheBarsAndTheKeyboard) {
  const SystemInfo info{
      .model = "iPhone", .screenPixels = {1280, 2600}, .safeInsetTop = 120, .safeInsetBottom = 80};
  const Metrics metrics(info);
  // At 1280 pixels wide, two pixels make a unit: 1300 high, less 60 above and 40 below.
  EXPECT_DOUBLE_EQ(metrics.safeAreaH, 1200);
  EXPECT_DOUBLE_EQ(metrics.TOTALBARWITHSAFEAREA, 170);
  EXPECT_EQ(metrics.androidBottomSoftNavBarHeight, 0);
  EXPECT_DOUBLE_EQ(deviceOf(info).keyboardHeight, 648);
}

TEST(Device, IsToldFromItsModelAndScreen) {
  const Device tablet = deviceOf({.model = "iPad Air", .hardwareId = "iPad2,1", .screenPixels = {768, 1024}});
  EXPECT_TRUE(tablet.isApple && tablet.is_iPad);
  EXPECT_FALSE(tablet.isAndroid || tablet.isTall || tablet.isRetinaDisplay);
  EXPECT_EQ(tablet.keyboardHeight, 215);

  const Device phone = deviceOf({.model = "Phone", .screenPixels = {500, 1000}});
  EXPECT_TRUE(phone.isAndroid && phone.isTall && phone.isRetinaDisplay);

  const Device simulator = deviceOf({.environment = "simulator", .screenPixels = {640, 960}});
  EXPECT_TRUE(simulator.isSimulator);
  EXPECT_FALSE(simulator.isTall || simulator.isRetinaDisplay);
}

TEST(Device, ItsIdIsKeptScrambledAndDiffersBetweenInstallationsOfTheSameSecond) {
  const ScratchFolder first, second;
  const Folders folders = Folders::inside(first.path());
  Loop loop(Loop::Clock::Virtual);
  BackgroundFiles files(loop);
  const std::string id = udid(folders, files);
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}(-[89ab][0-9a-f]{3}){2}-[0-9a-f]{12}"));
  // Asked again while its write may still be under way, it is the same.
  EXPECT_EQ(udid(folders, files), id);
  // The next check reads the file itself, so the write has to be over.
  files.finish();
  EXPECT_EQ(codificadorDrevik1::decode(readFile(folders.documents / "udid.txt").value()),
            R"({"id":")" + id + "\"}");
  // The second folder holds no id yet, so a new one is made.
  EXPECT_NE(udid(Folders::inside(second.path()), files), id);
}

}  // namespace
}  // namespace zelvo
