// What a synchronisation does with a document that the backend hasn't seen, and with answers that are stale.
#include "base/json.h"
#include "faults/faulty_network.h"
#include "support/account_rig.h"
#include "support/wire_client.h"

namespace zelvo {
namespace {

using enum NetworkFault;

// A base that comes before AccountRig, so that the network exists by the time the rig's
// constructor asks for its url.
struct OwnNetwork {
  Settings pointingHere() const {
    Settings settings;
    EXPECT_FALSE(settings.useBackend(network.url()));
    return settings;
  }

  FaultyNetwork network;
};

class UnsentWork : protected OwnNetwork, public AccountRig {
 protected:
  UnsentWork() : AccountRig(deviceProfile("android"), pointingHere()) {
    driver.setHeldRequests([this] { return network.heldRequests(); });
  }

  bool upload() {
    return await([&](auto done) { apps.SetAppManifest(scope, done); });
  }

  // The alert must be up before the tap, so the wait has to outlast the client's own limit where
  // no answer comes in time.
  void failToUpload(NetworkFault fault) {
    network.spoil({"/SetAppManifestZip"}, fault);
    apps.SetAppManifest();
    driver.wait(31s);
    network.mend();
    driver.tap("#alert_1");
  }

  /// Uploads a document with one screen more, and a date that is later than this phone's.
  void editOnAnotherPhone() {
    Json edited = app.loadManifest();
    edited["links"][9] = edited["links"][0];
    test::WireClient other(network.url());
    other.call("SetAppManifest", {{"UserGuid", *account.userData.getUserGuid()},
                                  {"DeviceToken", *account.userData.getDeviceToken()},
                                  {"UserAppGuid", app.getUserAppGuid()},
                                  {"AppManifest", toJsonText(edited)}});
  }

  int savedLinks() { return Manifest(app.loadManifest()).getNumLinks(); }
  // Deletes the app's folder first, so that the count can only come from what synchronise()
  // fetches again.
  int linksOnBackend() {
    app.deleteAppFolder();
    synchronise();
    return savedLinks();
  }

  App& app = createApp();
};

// The other phone's document has two links and this one three, so a count of 3 shows that the
// unsent work was kept.
TEST_F(UnsentWork, OutlivesANewerDocumentOnTheBackend) {
  editOnAnotherPhone();
  addLink(2, "Mine");
  addLink(3, "Mine too");
  failToUpload(Dropped);
  synchronise();
  EXPECT_EQ(savedLinks(), 3);
  EXPECT_TRUE(upload());
  EXPECT_EQ(linksOnBackend(), 3);
}

TEST_F(UnsentWork, ASaveThatChangesNothingIsNone) {
  editOnAnotherPhone();
  ASSERT_TRUE(saveDocument());
  synchronise();
  EXPECT_EQ(savedLinks(), 2);
}

// The backend took the upload although its answer was lost. The first synchronisation finds that
// out, so the second may replace these two links with the other phone's three.
TEST_F(UnsentWork, IsNoneOnceTheBackendTurnsOutToHaveIt) {
  addLink(2, "Mine");
  failToUpload(AnswerDropped);
  synchronise();
  editOnAnotherPhone();
  synchronise();
  EXPECT_EQ(savedLinks(), 3);
}

// The spoilt upload carries one link and reaches the backend after the one with two, so the
// backend has to be put right as well as the phone.
TEST_F(UnsentWork, AnOldUploadThatArrivesLastIsUndone) {
  failToUpload(ArrivesLate);
  addLink(2, "Mine");
  EXPECT_TRUE(upload());
  network.deliverStragglers();
  synchronise();
  EXPECT_EQ(savedLinks(), 2);
  EXPECT_EQ(linksOnBackend(), 2);
}

// The download holds two links and is still unanswered when the upload of three goes through.
// Applied afterwards, it would bring the count down to 2.
TEST_F(UnsentWork, ADownloadThatAnUploadOvertakesIsIgnored) {
  editOnAnotherPhone();
  addLink(2, "Mine");
  addLink(3, "Mine too");
  network.spoil({"/manifest.zip"}, AnsweredLate);
  apps.synchronise(scope, {});
  driver.settle();
  ASSERT_TRUE(network.hasStruck());
  EXPECT_TRUE(upload());
  network.mend();
  driver.settle();
  EXPECT_EQ(savedLinks(), 3);
}

TEST_F(UnsentWork, ALateRefreshDoesntUndoAPublication) {
  network.spoil({"/GetAppsForUser"}, AnsweredLate);
  apps.softSynchronise();
  driver.settle();
  publish();
  network.mend();
  driver.settle();
  EXPECT_TRUE(app.isPublished());
}

}  // namespace
}  // namespace zelvo
