// A request holds the store only around the database, and sets its slow work aside.
#include <future>

#include <gmock/gmock.h>

#include "base/folders.h"
#include "server/local_backend.h"
#include "server/operations/call.h"

namespace zelvo::server {
namespace {

using namespace std::chrono_literals;

class ServerTurns : public testing::Test {
 protected:
  ServerTurns() {
    Store::Turn turn(store);
    owner = store.accounts.create("maker@example.org", "hash");
    token = store.accounts.signInDevice(owner);
    appGuid = store.apps.create(owner.guid, {.name = "Cakes"});
    turn.commit();
  }

  /// Whether another request can have the store within a while.
  bool othersGetATurn() {
    auto other = std::async(std::launch::async, [this] { const Store::Turn turn(store); });
    return other.wait_for(5s) == std::future_status::ready;
  }

  ScratchFolder folder;
  Store store{{.dataFolder = folder / "server", .passwordCost = PasswordCost::Cheap}, "http://127.0.0.1"};
  Account owner;
  std::string token;
  std::string appGuid;
};

TEST_F(ServerTurns, APausedTurnLetsOthersInAndOnlyOneThatHasntWrittenMayPause) {
  Store::Turn turn(store);
  turn.pause();
  EXPECT_TRUE(othersGetATurn());
  turn.resume();

  store.accounts.signInDevice(owner);
  EXPECT_THROW(turn.pause(), std::logic_error);
  turn.commit();
  EXPECT_THROW(turn.pause(), std::logic_error);
}

TEST_F(ServerTurns, WorkSetAsideRunsOutsideTheTurnAndAccessIsCheckedAgainAfterIt) {
  Request request;
  request.form.read("UserGuid=" + owner.guid + "&DeviceToken=" + token + "&UserAppGuid=" + appGuid);
  Store::Turn turn(store);
  Call call{.store = store, .request = request, .access = Access::App, .turn = turn};
  ASSERT_EQ(call.authorise(), std::nullopt);

  bool othersWereLetIn = false;
  EXPECT_EQ(call.aside([&] { othersWereLetIn = othersGetATurn(); }), std::nullopt);
  EXPECT_TRUE(othersWereLetIn);
  EXPECT_EQ(call.app.guid, appGuid);

  // The app goes while a picture of it is being made: nothing may be kept for it.
  const auto removed = call.aside([&] {
    Store::Turn other(store);
    store.apps.remove(*store.apps.find(AppKey::Guid, appGuid));
    other.commit();
  });
  EXPECT_EQ(removed, ErrorCode::UnknownApp);
}

}  // namespace
}  // namespace zelvo::server
