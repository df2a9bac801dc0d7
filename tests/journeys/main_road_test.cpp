// What a newcomer does, from an empty data folder to a published app, and what is then on the phone, on the
// backend and at the app's address.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "base/json.h"
#include "base/zip.h"
#include "document/manifest.h"
#include "engine/bitmap.h"
#include "support/app_rig.h"
#include "support/browser.h"
#include "support/wire_client.h"

namespace zelvo {
namespace {

using testing::HasSubstr;

// Builds an app once through the interface and follows the same data to the manifest on the phone,
// to the files fetched from the backend and to the page in a browser. The table from screens()
// serves both the manifest and the page, and its rows are matched by position, so their order must
// be that of the links made in steps/main_road.txt.
class MainRoad : public AppRig {
 protected:
  MainRoad() : AppRig({.launch = {.tutorialOff = true}}) {}

  // Looked up anew at each call, so it also holds after the restart. An empty list makes at()
  // throw.
  const App& app() { return *apps().apps().at(0); }
};

struct Screen {
  std::string label;
  std::string templateId;
  // Compared as a whole with the stored value, so a surplus field fails as well as a missing one.
  Json fields;
  /// What its button opens on the published page.
  std::string action;
};

std::vector<Screen> screens() {
  // The actions show the escaping: a space becomes %20, a comma %2C, and the price "4,50" arrives
  // as amount=4.5. For the payment, only the part of the query that matters is listed.
  return {{"Call", "Action_Dial", {{"number", "+4420"}}, "tel:+4420"},
          {"Text", "Action_SMS", {{"number", "5550100"}}, "sms:5550100"},
          {"Write",
           "Action_Email",
           {{"to", "hello@example.com"}, {"subject", "An order"}, {"body", "Two loaves, please."}},
           "mailto:hello@example.com?subject=An%20order&body=Two%20loaves%2C%20please."},
          {"Pay",
           "Action_Payment",
           {{"to", "till@example.com"},
            {"title", "Rye loaf"},
            {"price", "4,50"},
            {"currency", "USD"},
            {"description", "Baked this morning"}},
           "business=till%40example.com&item_name=Rye%20loaf&amount=4.5&currency_code=USD"}};
}

TEST_F(MainRoad, LeadsFromAnEmptyDataFolderToAPublishedApp) {
  run("tap \"English\"\ninclude steps/main_road.txt\ntap #view_app\nexpect #create");
  // The address that the tap on #view_app opened, kept to be compared with the stored one after
  // the restart.
  const std::string address = surroundings().openedUrls.at(0);
  run("restart\nexpect \"Bakery\"");
  ASSERT_TRUE(app().isPublished());
  EXPECT_EQ(address, app().getAppUrl());

  // On the phone.
  const Manifest manifest = Manifest::load(app().getFolder() / Manifest::fileName).value();
  const Json stored = manifest.toJson();
  EXPECT_EQ(toHex(manifest.appColor()), "0247FE");
  EXPECT_EQ(manifest.menuType(), MenuType::Grid);
  // Ends the test on a mismatch, because the loop below indexes one link for each row of the
  // table.
  ASSERT_EQ(manifest.getNumLinks(), 4);
  for (int index = 0; const Screen& screen : screens()) {
    // A copy, since "_class" is erased from it below while stored must stay whole for the
    // comparison with the archive.
    Json link = stored["links"][index++];
    EXPECT_EQ(link["label"], screen.label);
    EXPECT_EQ(link["category"], "Actions");
    EXPECT_EQ(link["template"], screen.templateId);
    link["value"].erase("_class");
    EXPECT_EQ(link["value"], screen.fields);
  }

  // On the backend. The icon was framed on the cup, so the table under it is cut off.
  const std::string archive = test::fetch(app().getManifestUrl().value()).body;
  EXPECT_EQ(Json::parse(zip::extractEntry(archive, Manifest::fileName).value()), stored);
  const Bitmap icon = download(app().getIconUrl().value());
  EXPECT_EQ(icon.width(), icon.height());
  EXPECT_GT(icon.pixel(icon.width() / 2, icon.height() - 4).blue, 0.8);
  const std::string backgroundUrl = stored["background_image"]["source"]["url"];
  const Bitmap background = download(backgroundUrl);
  // The factor 1.0 makes this a floating-point division. 9:16 is 0.5625, and the tolerance leaves
  // room for sizes in whole pixels: 100 by 178 gives 0.5618 and passes.
  EXPECT_NEAR(1.0 * background.width() / background.height(), 9.0 / 16, 0.005);

  // In a browser.
  test::Browser browser;
  browser.open(address);
  // naturalWidth is 0 until the picture has loaded. While the element itself is missing, ?. yields
  // undefined, which is not greater than 0 either, so the wait goes on.
  browser.waitFor("document.querySelector('.app-icon img')?.naturalWidth > 0");
  browser.waitFor("document.querySelector('.backdrop img').naturalWidth > 0");
  EXPECT_EQ(browser.evaluate("document.title"), "Bakery");
  EXPECT_EQ(browser.evaluate("document.querySelector('.backdrop img').src"), backgroundUrl);
  // The browser gives the app colour 0247FE in decimal: 02 is 2, 47 is 71 and FE is 254.
  EXPECT_EQ(browser.evaluate("getComputedStyle(document.querySelector('header')).backgroundColor"),
            "rgb(2, 71, 254)");
  EXPECT_EQ(browser.evaluate("document.querySelectorAll('.menu a').length"), 4);
  for (int slot = 0; const Screen& screen : screens()) {
    // nth-child counts from 1, so slot is raised before it is used.
    const std::string entry = fmt::format(".menu a:nth-child({})", ++slot);
    // Finds the link on the uncovered screen whose address contains a colon, as "tel:+4420" does
    // and a plain relative link does not.
    const std::string button = "document.querySelector('.screen:not(.covered) a[href*=\":\"]')";
    // Opened afresh for each row, so that the screen of the row before does not lie over the menu.
    browser.open(address);
    browser.waitFor("document.querySelector('.menu')");
    EXPECT_THAT(browser.evaluate("document.querySelector('" + entry + "').innerText").dump(),
                HasSubstr(screen.label));
    browser.click(entry);
    browser.waitFor(button);
    EXPECT_THAT(browser.evaluate(button + ".href").dump(), HasSubstr(screen.action));
  }
  EXPECT_THAT(browser.takeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace zelvo
