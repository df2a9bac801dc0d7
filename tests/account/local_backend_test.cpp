// The account against a real backend, over HTTP.
#include "support/account_rig.h"

namespace zelvo {
namespace {

using WithLocalBackend = AccountRig;

TEST_F(WithLocalBackend, AnAppIsCreatedPublishedAndDeleted) {
  App& app = createApp("Bakery", 2);
  const Path folder = app.getFolder();
  EXPECT_EQ(apps.getIndex(), 1);
  EXPECT_EQ(app.getStatusStringId(), "draft");
  EXPECT_FALSE(app.getAppUrl());

  publish();
  EXPECT_EQ(app.getStatusStringId(), "online");
  EXPECT_TRUE(app.getAppUrl());

  EXPECT_TRUE(await([&](auto done) { apps.deleteApp(app.getUserAppGuid(), scope, done); }));
  EXPECT_TRUE(apps.empty());
  EXPECT_EQ(apps.getApp(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace zelvo
