// The hint while a picture is framed, in every language on each device: in the wizard on the row of the
// progress dots and clear of them, and over a form on a backing that lies whole on the screen.

#include <tuple>

#include <gmock/gmock.h>

#include "desktop/device_profile.h"
#include "drive/layout_faults.h"
#include "editor_rig.h"
#include "engine/stage.h"
#include "frame/metrics.h"
#include "frame/translations.h"

namespace zelvo {
namespace {

/// Between the hint and the dots, and between a backing and the screen's edge.
constexpr double clearance = 12;

using DeviceAndCode = std::tuple<std::string, Language>;

std::string nameOf(const testing::TestParamInfo<DeviceAndCode>& info) {
  return std::get<0>(info.param) + '_' + codeOf(std::get<1>(info.param));
}

const auto everyDeviceAndLanguage =
    testing::Combine(testing::ValuesIn(deviceNames()), testing::ValuesIn(allLanguages));

class WizardFramingHint : public AppRig, public testing::WithParamInterface<DeviceAndCode> {
 protected:
  WizardFramingHint()
      : AppRig({.device = std::get<0>(GetParam()),
                .launch = {.language = std::get<1>(GetParam()), .tutorialOff = true}}) {}
};
INSTANTIATE_TEST_SUITE_P(, WizardFramingHint, everyDeviceAndLanguage, nameOf);

/// On the home screen of an app with no screens yet.
class FormFramingHint : public EditorRig, public testing::WithParamInterface<DeviceAndCode> {
 protected:
  FormFramingHint() : EditorRig(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
};
INSTANTIATE_TEST_SUITE_P(, FormFramingHint, everyDeviceAndLanguage, nameOf);

TEST_P(WizardFramingHint, KeepsToTheRowOfTheDotsAndClearOfThem) {
  run("include steps/register.txt\ntap #appName\ntype \"Bakery\"\ntap #next\ntap #next");
  run("photo photos/cup.svg\ntap #select_icon\ntap #choose\nexpect #crop_frame");
  const Rect hint = driver().expect(Target::text(frame().trans("save_image_instruction")));
  const Rect dots = driver().expect("#progress_dots");
  EXPECT_GE(hint.left(), dots.right() + clearance);
  EXPECT_LE(hint.right(), Metrics::W - clearance / 2);
  // One line, which runs into nothing of the bar beneath.
  EXPECT_LT(hint.height, 2 * dots.height);
  EXPECT_THAT(layoutFaults(frame().stage), testing::IsEmpty());
}

TEST_P(FormFramingHint, LiesOnABackingWholeOnTheScreen) {
  open("List_Product_Round");
  run("tap #new_record\nphoto photos/cup.svg\ntap #image\ntap #take\nexpect #crop_frame");
  const Rect backing = driver().expect("#instruction_backing");
  EXPECT_TRUE(frame().stage.contentArea().grown(-clearance / 2).contains(backing));
  const Rect hint = driver().expect(Target::text(frame().trans("save_image_instruction")));
  EXPECT_TRUE(backing.contains(hint));
}

}  // namespace
}  // namespace zelvo
