// A request holds the store only around the database, and sets its slow work aside.
#include <future>
#include <optional>
#include <utility>

#include <gmock/gmock.h>

#include "base/folders.h"
#include "server/backend_fixture.h"
#include "server/operations/call.h"
#include "server/site.h"

namespace zelvo::server {
namespace {

using namespace std::chrono_literals;

// Works on a store directly, with no server running, so that a test decides itself which thread
// holds the turn and for how long. The constructor's own turn ends with it, and each test begins
// with the store free.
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
    // The turn is asked for on another thread, as a second request would. Five seconds are only
    // the limit for failure; a free store answers at once.
    auto other = std::async(std::launch::async, [this] { const Store::Turn turn(store); });
    return other.wait_for(5s) == std::future_status::ready;
  }

  // Declared before the store, which puts its data in this folder: members are built in this order
  // and destroyed in reverse.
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

  // Signing in a device writes to the store. From then on the turn can't be paused, and the commit
  // doesn't change that.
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
  // The call has to be authorised first, as this sets the account and app that are checked again
  // after the work.
  ASSERT_EQ(call.authorise(), std::nullopt);

  bool othersWereLetIn = false;
  EXPECT_EQ(call.aside([&] { othersWereLetIn = othersGetATurn(); }), std::nullopt);
  EXPECT_TRUE(othersWereLetIn);
  EXPECT_EQ(call.app.guid, appGuid);

  // The app goes while a picture of it is being made: nothing may be kept for it.
  const auto removed = call.aside([&] {
    // A second turn on the same thread is possible only because aside() has paused the outer one;
    // otherwise this would wait for ever.
    Store::Turn other(store);
    store.apps.remove(*store.apps.find(AppKey::Guid, appGuid));
    other.commit();
  });
  // The work itself went well, so the error can only come from the check made after it.
  EXPECT_EQ(removed, ErrorCode::UnknownApp);
}

TEST_F(ServerTurns, APublishedPageNeedsNoTurnUntilTheStoreCommitsAgain) {
  std::string key;
  {
    Store::Turn turn(store);
    const App app = *store.apps.find(AppKey::Guid, appGuid);
    store.apps.setDocument(app, R"({"icon_name":"Cakes of the day"})");
    store.apps.publish(app);
    key = app.publicKey;
    turn.commit();
  }
  const Site site(store, "");
  const Request request{.path = std::string(paths::published) + key};
  // Holds the turn on this thread while another asks for the page, and tells whether the answer
  // came within the given time. False means that the page had to wait for the store.
  const auto answerWhileHeld = [&](std::chrono::milliseconds patience) {
    std::optional<Store::Turn> held(std::in_place, store);
    auto page = std::async(std::launch::async, [&] { return site.answer(request); });
    const bool answered = page.wait_for(patience) == std::future_status::ready;
    // Let go before get(), since a page that waits for the turn would otherwise never finish.
    held.reset();
    EXPECT_THAT(page.get().body, HasSubstr("Cakes of the day"));
    return answered;
  };
  // This first answer reads the app from the store, and the next can then do without a turn.
  EXPECT_EQ(site.answer(request).status, Status::Ok);
  EXPECT_TRUE(answerWhileHeld(5s)) << "a sign-in's sync, say, holds up no page";

  // Any commit may have changed the app: the page reads it again in a turn of its own.
  {
    Store::Turn turn(store);
    store.accounts.signInDevice(owner);
    turn.commit();
  }
  // Here the page is meant to be held up, so the whole time is spent waiting, and it is kept
  // short. Once the turn is free that request reads the app anew, which is why the last one is
  // answered without a turn again.
  EXPECT_FALSE(answerWhileHeld(100ms));
  EXPECT_TRUE(answerWhileHeld(5s));
}

TEST_F(ServerTurns, ASignInCountsOnlyForThePasswordAndAddressThatStandAfterItsCheck) {
  Account baker;
  {
    Store::Turn turn(store);
    // A real hash is needed here, unlike in the constructor, because these sign-ins check the
    // password.
    baker = store.accounts.create("baker@example.org", store.accounts.hash("old-secret"));
    turn.commit();
  }
  // Each runs as another request while the sign-in checks its password outside the turn.
  const auto reset = [&] {
    // These helpers take a turn of their own, which they get only while the sign-in has paused its
    // turn.
    Store::Turn turn(store);
    store.accounts.finishReset(baker, store.accounts.hash("new-secret"));
    turn.commit();
  };
  const auto changeThroughTheLink = [&] {
    std::string link;
    {
      Store::Turn turn(store);
      link = store.accounts.beginReset(baker);
      turn.commit();
    }
    Request request;
    // The reset link's key travels in the UserGuid field, where other requests carry the account's
    // own.
    request.form.read("UserGuid=" + link + "&UserName=baker%40example.org&UserPassword=new-secret");
    Store::Turn change(store);
    Call call{.store = store, .request = request, .access = Access::Anyone, .turn = change};
    ASSERT_THAT(changePassword(call), isGranted());
    change.commit();
  };
  const auto moveAddress = [&] {
    Store::Turn turn(store);
    store.accounts.changeAddress(baker, "cakes@example.org");
    turn.commit();
  };
  const auto nothing = [] {};

  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    const char* password;
    std::optional<ErrorCode> refusal;
  };
  // The password given is judged by what stands after the check. "old-secret" was right when the
  // sign-in began but is refused once it has been replaced, while "new-secret" was wrong at first
  // and is granted after the change. A moved address is no longer known at all.
  const Case cases[] = {
      {"a reset", reset, "old-secret", ErrorCode::WrongPassword},
      {"a change through the link", changeThroughTheLink, "old-secret", ErrorCode::WrongPassword},
      {"a change to the password given", changeThroughTheLink, "new-secret", std::nullopt},
      {"a new address", moveAddress, "old-secret", ErrorCode::UnknownAddress},
      {"nothing", nothing, "old-secret", std::nullopt},
  };
  for (const Case& test : cases) {
    {
      // The case before may have changed the address or the password, so both are put back first.
      Store::Turn turn(store);
      store.accounts.changeAddress(baker, "baker@example.org");
      store.accounts.finishReset(baker, store.accounts.hash("old-secret"));
      turn.commit();
    }
    Request request;
    request.form.read(std::string("UserName=baker%40example.org&UserPassword=") + test.password);
    Store::Turn turn(store);
    Call call{.store = store, .request = request, .access = Access::Anyone, .turn = turn};
    // Once: a check that is made again must find nothing changed a second time.
    bool changed = false;
    call.whileAside = [&] {
      // exchange() returns the earlier value, so the change is made on the first call and skipped
      // on any later one.
      if (!std::exchange(changed, true)) test.meanwhile();
    };
    const Json reply = logIn(call);
    if (test.refusal) {
      EXPECT_THAT(reply, isRefused(*test.refusal)) << test.name;
    } else {
      EXPECT_THAT(reply, isGranted()) << test.name;
      // A granted sign-in also has to be for this account and not merely for some account.
      EXPECT_EQ(stringAt(reply, "UserGuid"), baker.guid) << test.name;
    }
  }
}

}  // namespace
}  // namespace zelvo::server
