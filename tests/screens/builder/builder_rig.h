// The fixture of the builder's tests: the account's rig with all the app's screens on it.
#pragma once

#include "app/screens.h"
#include "engine/scene_manager.h"
#include "frame/key_controller.h"
#include "frame/scene_names.h"
#include "screens/stack/builder_params.h"
#include "support/account_rig.h"

namespace zelvo {

class BuilderRig : public AccountRig {
 protected:
  using AccountRig::AccountRig;

  void showBuilder(BuilderEntry entry = BuilderEntry::Plain) {
    loop.dispatch([&] { frame.scenes.goTo(sceneNames::builder, BuilderParams{.entry = entry}); });
    driver.settle();
  }
  void tapLabel(const char* key) { driver.tap(frame.trans(key)); }
  /// The apps list shows with nothing open, so the back key would offer to quit.
  void expectAppsListAtRest() {
    driver.expect("#create");
    driver.expectNo("#drawer");
    EXPECT_EQ(frame.keyController.depth(), 0u);
    EXPECT_FALSE(frame.keyController.isInAction());
  }

  Screens screens{account};
};

}  // namespace zelvo
