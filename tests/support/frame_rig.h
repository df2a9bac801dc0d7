// The fixture of the tests of widgets and screens: the rig with a Frame on it, in English and with the
// tutorial off. A test also fails if a text is missing.
#pragma once

#include "frame/frame.h"
#include "frame/settings.h"
#include "support/rig.h"

namespace zelvo {

class FrameRig : public Rig {
 protected:
  explicit FrameRig(const SystemInfo& device = deviceProfile("android"), Settings settings = {});

  /// Empties the stage while the services that a derived fixture adds are still there.
  void TearDown() override;

  Frame frame;
};

/// For a suite that runs on each device: `INSTANTIATE_TEST_SUITE_P(, Suite, everyDevice(), deviceName)`.
class FrameRigOnEachDevice : public FrameRig, public testing::WithParamInterface<std::string> {
 protected:
  FrameRigOnEachDevice() : FrameRig(deviceProfile(GetParam())) {}
};

inline auto everyDevice() {
  return testing::ValuesIn(deviceNames());
}

inline std::string deviceName(const testing::TestParamInfo<std::string>& info) {
  return info.param;
}

}  // namespace zelvo
