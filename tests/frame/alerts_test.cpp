#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/bitmap.h"
#include "engine/shapes.h"
#include "frame/translations.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

using Alerts = FrameRigOnEachDevice;

/// The keys of every alert that the app may show.
std::vector<std::string> alertKeys(const Folders& folders) {
  const Path file = folders.resource / "assets/translations/en.json";
  const Json texts = parseJson(readFile(file).value()).value();
  std::vector<std::string> keys;
  for (const auto& [key, text] : texts.at("alerts").items()) keys.push_back(key);
  return keys;
}

TEST_P(Alerts, EveryTextFitsOnTheCardWithoutScrollingInEveryLanguage) {
  const std::vector<std::string> keys = alertKeys(frame.folders);
  ASSERT_GT(keys.size(), 50U);
  for (const Language language : allLanguages) {
    frame.translations.useLanguage(language);
    for (const std::string& key : keys) {
      SCOPED_TRACE(std::string(codeOf(language)) + " " + key);
      Scope showing;
      // The one alert that carries an address shows it under the message.
      const AlertOptions options{.copyable =
                                     key == "cant_open_address" ? "https://www.example.org/menu" : ""};
      frame.showTranslatedAlert(showing, key, options, [](int) {});
      const Rect message = driver.expect("#alert_message");
      const Rect title = driver.expect("#alert_title");
      const Rect firstButton = driver.expect(options.copyable.empty() ? "#alert_1" : frame.trans("copy"));
      // Scrolled or cut, the message would reach past the divider above the buttons.
      EXPECT_LE(message.bottom(), firstButton.top());
      EXPECT_LE(title.bottom(), message.top());
    }
  }
}

TEST_P(Alerts, TheCardRisesOnAShadeThatHidesTheRowsBesideAndBelowIt) {
  stage.add<Rectangle>(
      {.size = frame.metrics.area().size(), .anchor = anchors::topLeft, .fill = colors::white});
  Scope showing;
  frame.showTranslatedAlert(showing, "password_reset_request", {}, [](int) {});
  const Rect title = driver.expect("#alert_title");
  const Rect button = driver.expect("#alert_1");
  const Path file = dataFolder.path() / "alert.png";
  driver.shot(file);
  shot("alert_shade");
  const Bitmap screen = Bitmap::load(file).value();
  // The content is fitted into the window and centred in it.
  const Size window{static_cast<double>(screen.width()), static_cast<double>(screen.height())};
  const double scale = std::min(window.width / contentWidth, window.height / frame.metrics.H);
  const Point corner{(window.width - contentWidth * scale) / 2,
                     (window.height - frame.metrics.H * scale) / 2};
  const auto lightness = [&](Point point) {
    const Color pixel = screen.pixel(static_cast<int>(corner.x + point.x * scale),
                                     static_cast<int>(corner.y + point.y * scale));
    return (pixel.red + pixel.green + pixel.blue) / 3;
  };
  // Far above the card the screen is only dimmed; beside the card and below it the shade hides it all.
  const double dimmed = lightness({10, 20});
  EXPECT_GT(dimmed, 0.3);
  for (const Point covered :
       {Point{10, title.top()}, Point{10, button.center().y}, Point{320, button.bottom() + 40}}) {
    EXPECT_LT(lightness(covered), 0.1) << covered.x << ", " << covered.y;
  }
  // The shade fades in above the card rather than starting at an edge of its own.
  const double between = lightness({10, title.top() - 80});
  EXPECT_LT(between, dimmed);
  EXPECT_GT(between, lightness({10, title.top()}));
}

INSTANTIATE_TEST_SUITE_P(, Alerts, everyDevice(), deviceName);

}  // namespace
}  // namespace zelvo
