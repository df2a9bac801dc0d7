/*
 * Picks a treatment of the system bars from the device's model and release, and applies it to the
 * platform. A debug run on an Android simulator also gets an image that emits the platform's key
 * event when released, standing in for the back key.
 */
#include "app/system_interface.h"

#include "engine/image.h"
#include "engine/platform.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/settings.h"
#include "frame/touch_handlers.h"

namespace zelvo {
namespace {

constexpr Release firstImmersiveAndroid{4, 4};
constexpr Size backButtonSize{79, 74};
constexpr double backButtonInset = 100;
/// By then the first scene has put up what it shows.
constexpr Duration backButtonRaiseDelay = 250ms;

void addDebugBackButton(Frame& frame) {
  auto& button =
      frame.stage.add<Image>({.file = "assets/images/debugBackButton.png",
                              .size = backButtonSize,
                              .at = {frame.metrics.W - backButtonInset, frame.metrics.H - backButtonInset},
                              .id = "debugBack"});
  buttonTouchHandle(frame, button, {.onRelease = [&frame] { frame.platform.keyEvent.emit({}); }});
  button.makeModal();
  frame.loop.after(button, backButtonRaiseDelay, [&button] { button.toFront(); });
}

}  // namespace

SystemBars systemBarsFor(const SystemInfo& info) {
  // Apple models are sorted out first, because their release numbers mean nothing against an
  // Android one.
  if (isAppleModel(info.model)) return SystemBars::Hidden;
  // Android 4.4 itself is already immersive, while 4.3 gets the low profile.
  return releaseOf(info) >= firstImmersiveAndroid ? SystemBars::Immersive : SystemBars::LowProfile;
}

void setUpSystemInterface(Frame& frame) {
  frame.platform.setSystemBars(systemBarsFor(frame.platform.info()));
  if (frame.settings.debug && frame.device.isAndroid && frame.device.isSimulator) addDebugBackButton(frame);
}

}  // namespace zelvo
