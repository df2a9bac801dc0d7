/*
 * Adds a frame to the rig, reports each missing text as a test failure, and clears the stage after
 * the rig's own teardown.
 */
#include "support/frame_rig.h"

#include "frame/translations.h"
#include "frame/tutorial.h"

namespace zelvo {

FrameRig::FrameRig(const SystemInfo& device, Settings settings)
    : Rig(device), frame(engine, std::move(settings)) {
  frame.translations.missing.connect(
      scope, [](const std::string& text) { ADD_FAILURE() << "no text for " << text; });
  frame.tutorial.setOn(false);
}

void FrameRig::TearDown() {
  Rig::TearDown();
  frame.clearStage();
}

}  // namespace zelvo
