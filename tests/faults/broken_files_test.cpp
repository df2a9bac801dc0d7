// A document on the phone that can't be read, whatever made it so: the backend's copy stands in, the user is
// told so once and in its own words, and the file is kept aside.
#include <gmock/gmock.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "base/data_table.h"
#include "base/json.h"
#include "document/manifest.h"
#include "document/manifest_controller.h"
#include "frame/frame.h"
#include "support/app_rig.h"

namespace zelvo {
namespace {

class BrokenFiles : public AppRig {
 protected:
  /// An app with one screen, which the backend has too, on an apps list after a restart.
  void makeAnApp() {
    run("include steps/register.txt\ninclude steps/wizard.txt\n"
        "tap #slot_1\npick Action_SMS\ntype \"5550100\"\ntap #label\ntype \"Text\"\ntap #done\n"
        "expect #home_screen\nrestart\nexpect \"Bakery\"");
  }
  // Takes the first app on the list, so an app must exist by then; at() throws on an empty list.
  Path documentFile() { return apps().apps().at(0)->getFolder() / Manifest::fileName; }

  /// Taps every alert away, and answers their titles.
  std::vector<std::string> alerts() {
    std::vector<std::string> titles;
    // Settles before each look, so an alert that comes up once another is tapped away is found
    // too. One with a title not listed here is tapped away without being answered.
    for (driver().settle(); driver().sees("#alert_1"); driver().settle()) {
      for (const char* title : {"Copy from the server", "No connection", "Not saved", "Storage full"}) {
        if (driver().sees(title)) titles.emplace_back(title);
      }
      run("tap #alert_1");
    }
    return titles;
  }
};

TEST_F(BrokenFiles, AnUnreadableDocumentIsKeptAsideAndTheBackendsCopyTakenWithAWord) {
  using testing::ElementsAre;
  struct Case {
    const char* name;
    std::function<void(const Path& file)> breakIt;
  };
  const auto writing = [](std::string bytes) {
    // The bytes are captured by copy, as the function outlives this call. A failed assertion
    // inside it leaves only that function, not the test.
    return [bytes](const Path& file) { ASSERT_TRUE(writeFile(file, bytes)); };
  };
  // The third text is given its length of 4 because it holds a zero byte, at which a plain literal
  // would end. In the last case the file is removed first, as a folder can't be made where a file
  // stands.
  const Case cases[] = {{"cut short", writing("{\"links\": [")},
                        {"not an object", writing("[1,2,3]")},
                        {"not a text", writing(std::string("\xff\xfe\0\x01", 4))},
                        {"a folder in its place", [](const Path& file) {
                           removePath(file);
                           ASSERT_TRUE(makeFolder(file / "inside"));
                         }}};
  makeAnApp();
  for (const Case& broken : cases) {
    SCOPED_TRACE(broken.name);
    // Copies kept aside add up over the four cases, so each is checked against the count before
    // it: one more, not one in all.
    const auto before = DataTable::damagedCopies(documentFile()).size();
    broken.breakIt(documentFile());
    run("tap \"Bakery\"");
    EXPECT_THAT(alerts(), ElementsAre("Copy from the server"));
    run("expect @general_info");
    // Read from the file rather than from the open app, so the backend's copy, with its one link,
    // must already be stored in place of the broken document.
    EXPECT_EQ(Manifest::load(documentFile()).value().getNumLinks(), 1);
    EXPECT_EQ(DataTable::damagedCopies(documentFile()).size(), before + 1);
    run("restart\ntap \"Bakery\"\nexpect @general_info");
    EXPECT_THAT(alerts(), ElementsAre()) << "once";
    // Ends on the apps list, where the next case begins with its tap on the app.
    run("restart\nexpect \"Bakery\"");
  }
}

TEST_F(BrokenFiles, ANumberThatNoDoubleHoldsLosesNothingElse) {
  makeAnApp();
  Json stored = parseJson(readFile(documentFile()).value()).value();
  // The backend has one link, so a second one here tells the phone's document from the backend's
  // copy: finding 2 below means that nothing was replaced.
  stored["links"][1] = stored["links"][0];
  std::string text = toJsonText(stored);
  // Put into the text by hand, since a double ends near 1.8e308 and 1e400 can't be set as a
  // number. The last brace closes the outermost object, so the price lands beside the links.
  text.insert(text.rfind('}'), ", \"price\": 1e400");
  ASSERT_TRUE(writeFile(documentFile(), text));
  run("tap \"Bakery\"\nexpect @general_info");
  EXPECT_THAT(alerts(), testing::ElementsAre());
  EXPECT_EQ(document().getManifest().getNumLinks(), 2);
  // The number is kept as a text with its digits as written.
  EXPECT_EQ(document().getManifest().toJson().at("price"), "1e400");
  EXPECT_TRUE(DataTable::damagedCopies(documentFile()).empty());
}

TEST_F(BrokenFiles, AFolderOfDocumentsRemovedWhileTheAppRunsIsMadeWholeAgain) {
  run("include steps/register.txt\ntap #appName\ntype \"Bakery\"\ntap #next\ntap #next\n"
      "photo photos/cup.svg\ntap #select_icon\ntap #choose\ntap #crop_frame\nexpect #icon_preview\n"
      "tap #next\ntap #style_grid\nexpect #home_screen");
  // The folder goes while the app is open, between making it and adding its button, so the saving
  // and publishing that follow can't count on its being there.
  removePath(frame().folders.documents);
  run("tap #slot_1\npick Action_SMS\ntype \"5550100\"\ntap #label\ntype \"Text\"\ntap #done\n"
      "expect #home_screen\ntap #home_options\ntap #publish\ntap #view_app\nexpect #create");
  EXPECT_THAT(alerts(), testing::ElementsAre());
  // After the restart the list has to be built from what was stored since the removal, not from
  // what the running app still held.
  run("restart\nexpect \"Bakery\"");
  EXPECT_EQ(Manifest::load(documentFile()).value().getNumLinks(), 1);
  EXPECT_TRUE(apps().apps().at(0)->isPublished());
  // The icon was chosen before the removal and no later step picks one, yet it must still count as
  // the user's.
  EXPECT_EQ(apps().apps().at(0)->verifyIcon(), IconState::User);
}

}  // namespace
}  // namespace zelvo
