// The cards that show what the backend knows of a published app, with the backend there and gone.

#include "base/json.h"
#include "frame/frame.h"
#include "support/app_rig.h"
#include "support/wire_client.h"

namespace zelvo {
namespace {

using StatisticsJourney = AppRig;

TEST_F(StatisticsJourney, TheCardShowsThePageOrThatThereIsNoSignal) {
  test::WireClient maker(frame().settings.apiUrl);
  maker.registerUser("ada@example.com", "secret123");
  const std::string app = maker.createApp("Bakery");
  maker.uploadDocument(app, {{"appName", "Bakery"}});
  test::fetch(maker.publish(app));

  run(R"(include steps/sign_in.txt
         drag #app_1 630 220 in 150
         tap #statistics
         expect #web_page)");
  shot("statistics");
  run(R"(back
         expect-no #web_page
         backend off
         tap #statistics
         expect #no_signal
         expect-no #web_page)");
  shot("statistics-offline");
  run("tap 320 60\nexpect-no #overlay_card");
}

}  // namespace
}  // namespace zelvo
