// The wizard's four steps in the whole app, with a look at what reaches the document and the backend.

#include <cmath>

#include "account/account.h"
#include "account/apps_list.h"
#include "account/user_data.h"
#include "base/json.h"
#include "document/manifest_controller.h"
#include "engine/bitmap.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/settings.h"
#include "support/app_rig.h"
#include "support/offscreen.h"
#include "support/wire_client.h"

namespace zelvo {
namespace {

using Attribute = Manifest::Attribute;

// Ends beyond the first Next, the press that creates the app. Before it the list of apps is empty,
// so app(), savedDocument() and backendEntry() can be used only after this script or one like it.
constexpr const char* toColorStep = "tap #appName\ntype \"Bakery\"\ntap #next\nexpect #color_wheel";
// The photo is named before the taps, so that it is ready when #choose asks for one. The cup and
// the lake have different corner colours, which lets later checks tell from a pixel which picture
// arrived.
constexpr const char* cropIcon = R"(photo photos/cup.svg
                                    tap #select_icon
                                    tap #choose
                                    tap #crop_frame
                                    expect #icon_preview)";
// Takes the other route to a picture, #take instead of #choose, and sets the ratio that a later
// check measures as 9 to 16.
constexpr const char* cropBackground = R"(photo photos/lake.svg
                                          tap #select_background
                                          tap #take
                                          tap #ratio_5
                                          tap #crop_frame
                                          expect #background_preview)";
// Run this straight after a Next that cannot reach the backend. Until the alert is closed, the
// following script could not go on with the step beneath it.
constexpr const char* dismissNoConnection = "expect @api_100\ntap @ok";

/// Starts on the first step of a new account's first app.
class Wizard : public AppRig {
 protected:
  void SetUp() override { run("include steps/register.txt\nexpect #appName"); }

  // Needs an app in the list: at(0) has nothing to return while a new account is still on its
  // first step.
  App& app() { return *apps().apps().at(0); }
  Manifest& openDocument() { return document().getManifest(); }
  std::string attribute(Attribute name) { return openDocument().getAttribute(name).text(); }
  // Reads the file again on each call, so it shows what was really written, whereas openDocument()
  // is the copy in memory that an edit may have changed already. A file that cannot be loaded ends
  // the test through value().
  Manifest savedDocument() { return Manifest::load(app().getFolder() / Manifest::fileName).value(); }

  void goToPictureStep() {
    run(toColorStep);
    run("tap #next\nexpect #select_icon");
  }

  /// From any step of a registered app, through the drawer.
  void jumpTo(const std::string& title) { run("tap #back\ntap #drawer_" + title + "\nexpect-no #drawer"); }

  /// The app's entry in the backend's own list.
  Json backendEntry() {
    const UserData& user = account().userData;
    // Asks over a connection of its own instead of reading the app's list, so a change that stayed
    // on the phone cannot pass for one that the backend took. The user must be registered, which
    // SetUp sees to, and must have an app.
    const Json list = test::WireClient(runner.installation().settings().apiUrl)
                          .call("GetAppsForUser",
                                {{"UserGuid", *user.getUserGuid()}, {"DeviceToken", *user.getDeviceToken()}});
    return list.at("UserApps").at(0);
  }
};

bool looksLike(Color seen, int rgb) {
  const Color wanted = Color::hex(rgb);
  // Measures the distance between the colours over the three channels together. Being 0.03 off in
  // each gives about 0.052 and passes; 0.04 in each gives about 0.069 and fails.
  return std::hypot(seen.red - wanted.red, seen.green - wanted.green, seen.blue - wanted.blue) < 0.06;
}

TEST_F(Wizard, ANameIsEnoughToGoOn) {
  // Three spaces do not count as a name, so Next stays away. The field then has spaces on both
  // sides of the word, yet the backend must receive a bare "Bakery". The business category appears
  // without being chosen.
  run("tap #appName\ntype \"   \"\nexpect-no #next\ntype \"Bakery \"\nexpect @business\ntap #next");
  run("expect #color_wheel\ntap #next\nexpect #select_icon\ntap #next\nexpect #style_grid\nexpect-no #next");

  EXPECT_EQ(backendEntry()["AppName"], "Bakery");
  EXPECT_EQ(backendEntry()["AppCategory"], "bu");
  EXPECT_EQ(app().getCategoryId(), "bu");
  const Json saved = savedDocument().toJson();
  EXPECT_EQ(saved["icon_name"], "Bakery");
  EXPECT_EQ(saved["language_id"], "en");
  // The default colour is stored without a leading #, while a colour picked on the wheel is stored
  // with one, as the colour test below shows.
  EXPECT_EQ(saved["hex_color_schema"], "C0206E");
  EXPECT_FALSE(savedDocument().backgroundImage());

  // What stands in for the author and the description is never shown as a value.
  jumpTo("general_info");
  run("expect @enter_your_full_name\nexpect @write_a_brief_description_of_your_app\nexpect #next");
}

TEST_F(Wizard, EveryCropRatioCanBeReadOnItsPanelChosenOrNot) {
  goToPictureStep();
  // Choosing one ratio first makes the loop meet both kinds of tab, the chosen one and the others.
  run("photo photos/lake.svg\ntap #select_background\ntap #take\ntap #ratio_2");
  int tabs = 0;
  for (; driver().sees("#ratio_" + std::to_string(tabs + 1)); ++tabs) {
    const Rect tab = driver().expect("#ratio_" + std::to_string(tabs + 1));
    // A small patch just inside the tab's corner supplies the panel's colour. Its middle is worked
    // out from the bitmap's own size, so the check does not depend on the scale of the capture.
    const Bitmap corner = frame().stage.capture({tab.left() + 2, tab.top() + 2, 4, 4});
    const Color panel = corner.pixel(corner.width() / 2, corner.height() / 2);
    // Its outline and its small label share one colour.
    EXPECT_GE(strongestContrast(frame().stage.capture(tab), panel), leastForSmallText) << tabs + 1;
  }
  // The loop ends at the first number that is not on screen, so without this a panel with no tabs
  // at all would pass.
  EXPECT_GE(tabs, 3);
}

TEST_F(Wizard, TheFirstKeyInAFreshDescriptionReplacesItsHint) {
  // Nothing is cleared before typing, so the exact match below holds only if the hint made way for
  // the first key. The second round has no clear either, and there the text must be added to the
  // end.
  run("tap #appName\ntype \"Bakery\"\ntap #description\ntype \"Ein Café\"\nenter");
  EXPECT_EQ(attribute(Attribute::Description), "Ein Café");
  // Once written, the description is edited as it stands.
  run("tap #description\ntype \" am Markt\"\nenter");
  EXPECT_EQ(attribute(Attribute::Description), "Ein Café am Markt");
}

TEST_F(Wizard, TheIconsNameFollowsTheAppsWhileTheyAgree) {
  run("tap #appName\ntype \"Corner baker\"");
  EXPECT_EQ(attribute(Attribute::IconName), "Corner baker");
  run("type \"y and café\"");
  // The app's name is now "Corner bakery and café", 22 characters, but the icon's name stops after
  // the first 13. It follows the app's name without having to be as long.
  EXPECT_EQ(attribute(Attribute::IconName), "Corner bakery");

  // An empty icon name hides Next just as an empty app name does. Once "Buns" differs from the
  // app's name the link is broken, and renaming the app must leave it alone.
  run("tap #icon_name\nclear\nexpect-no #next\ntype \"Buns\"\nexpect #next\ntap #appName\nclear\ntype "
      "\"Loaf\"");
  EXPECT_EQ(attribute(Attribute::IconName), "Buns");
}

TEST_F(Wizard, BackFromANewAppRegistersNothing) {
  // Opening a second new app shows the hint and no Next, which proves that the abandoned "Bakery"
  // was not carried over.
  run("tap #appName\ntype \"Bakery\"\ntap #back\nexpect #create\ntap #create\nexpect @app's_name\nexpect-no "
      "#next");
  EXPECT_TRUE(apps().empty());
}

TEST_F(Wizard, BackDropsEveryEditThatNextHasNotTaken) {
  run("include steps/wizard.txt\ntap #home_back");
  // As a document from elsewhere may hold it: longer than the field takes.
  const std::string description(450, 'a');
  openDocument().restoreAttribute(Attribute::Description, description);
  jumpTo("general_info");
  run("tap #appName\nclear\ntype \"Cakes\"\ntap #created_by\ntype \"Ada\"\ntap #back\nexpect #drawer");

  // Both copies are checked because an edit could leak into either. The 450 characters must come
  // through whole in both, so showing the step may not cut them to what its field accepts.
  for (const Manifest& document : {openDocument(), savedDocument()}) {
    EXPECT_EQ(document.getAttribute(Attribute::IconName).text(), "Bakery");
    EXPECT_EQ(document.getAttribute(Attribute::CreatedBy).text(), "enter_your_full_name");
    EXPECT_EQ(document.getAttribute(Attribute::Description).text(), description);
  }
  // The drawer closed without a choice goes back to the step as Next left it.
  run("back\nexpect-no #drawer\nexpect \"Bakery\"\nexpect-no \"Cakes\"\nexpect-no \"Ada\"");
  EXPECT_EQ(app().getAppName(), "Bakery");
  EXPECT_EQ(backendEntry()["AppName"], "Bakery");
}

TEST_F(Wizard, TheCategoryListChoosesOnAPressAndClosesThreeWays) {
  // Taken on the first step and compared on the colour step at the end. A category list that left
  // its back key handler behind, after any of its three ways of closing, would make the last
  // number larger.
  const std::size_t handlers = frame().keyController.depth();
  run("tap #category\ntap #categories_outside\nexpect-no #categories\ntap #category\nexpect "
      "#categories\nback");
  run("expect-no #categories\nexpect @choose_a_category\ntap #category");

  const Point row = driver().expect("#picture_ev").center();
  // Pressed and released by hand because the check belongs between the two: the category must be
  // stored while the finger is still down.
  driver().touchDown(row);
  driver().wait(300ms);
  EXPECT_EQ(attribute(Attribute::CategoryId), "ev");
  driver().touchUp(row);
  // Entering a name is what brings in the default category, so the name comes after the choice
  // here to show that the default gives way to it.
  run("expect-no #categories\ntap #appName\ntype \"Fair\"\nenter");
  EXPECT_EQ(attribute(Attribute::Category), "Events") << "the default replaced the user's choice";
  run("tap #next\nexpect #color_wheel");
  EXPECT_EQ(frame().keyController.depth(), handlers);
}

TEST_F(Wizard, ALaterPassShowsWhatWasGivenAndRenamesTheApp) {
  // The restart in the middle makes the values below come from what was stored, not from fields
  // still in memory.
  run(R"(tap #created_by
         type "Ada"
         tap #description
         clear
         type "Fresh bread"
         enter
         tap #language
         tap "Español"
         tap #picker_outside
         include steps/wizard.txt
         restart
         tap #app_1
         tap @general_info
         expect "Ada"
         expect "Fresh bread"
         expect "Español"
         expect @business
         tap #appName
         clear
         type "Patisserie"
         tap #next
         expect #color_wheel)");
  // The later Next has to rename the existing app. Had it created another, app() might return the
  // wrong one, so the test stops here.
  ASSERT_EQ(apps().size(), 1);
  EXPECT_EQ(app().getAppName(), "Patisserie");
  EXPECT_EQ(backendEntry()["AppName"], "Patisserie");
  EXPECT_EQ(savedDocument().toJson()["language_id"], "es");
}

TEST_F(Wizard, ValuesFromElsewhereShowAsUnsetAndAreKept) {
  goToPictureStep();
  // Written straight into the open document to put values there that the wizard's own lists do not
  // offer.
  openDocument().putAttribute(Attribute::CategoryId, "zz");
  openDocument().putAttribute(Attribute::LanguageId, "tlh");
  openDocument().putAttribute(Attribute::HexColorSchema, "#FFE600");
  openDocument().putAttribute(Attribute::MenuType, "carousel");
  jumpTo("general_info");
  // Next is pressed with nothing chosen, and the palettes are opened and closed without a pick.
  // Neither may write a default over the stored value.
  run("expect @choose_a_category\nexpect @select_a_language\ntap #next\ntap #palettes\ntap "
      "#palettes_outside");
  run("tap #next\nexpect #select_icon\ntap #next");
  // An unknown menu type puts the grid in the middle of the carousel.
  EXPECT_NEAR(driver().expect("#style_grid").center().x, Metrics::w, 1);
  EXPECT_EQ(attribute(Attribute::LanguageId), "tlh");
  EXPECT_EQ(attribute(Attribute::HexColorSchema), "#FFE600");
}

TEST_F(Wizard, AColourIsStoredOnlyOnGoingOn) {
  run(toColorStep);
  run("tap #swatch_9");
  jumpTo("color_scheme");
  // Switching to another palette and going on without touching a swatch chooses nothing, so the
  // default colour must still be stored. The swatch tapped earlier was dropped by leaving without
  // Next.
  run("tap #palettes\ntap #2\ntap #next\nexpect #select_icon");
  EXPECT_EQ(savedDocument().appColor(), Manifest::defaultColor);

  // The wheel is still on the earth colours.
  jumpTo("color_scheme");
  run("tap #swatch_5\ntap #next\nexpect #select_icon");
  EXPECT_EQ(savedDocument().toJson()["hex_color_schema"], "#67373C");

  jumpTo("color_scheme");
  // The centre is looked up once beforehand so that nothing comes between the two taps, which
  // together bring up the field for a colour code. The code is typed without its # and stored with
  // it.
  const Point center = driver().expect("#color_center").center();
  for (int tap = 0; tap < 2; ++tap) {
    driver().touchDown(center);
    driver().touchUp(center);
  }
  run("tap #hexColor\ntype \"12AB9C\"\nenter\ntap #set\ntap #next\nexpect #select_icon");
  EXPECT_EQ(savedDocument().toJson()["hex_color_schema"], "#12AB9C");
}

TEST_F(Wizard, PressingNextAgainWhileAStepSlidesAwayRepeatsNothing) {
  run(toColorStep);
  // The position is kept because the button itself may be gone during the slide. Seven presses 200
  // ms apart cover 1.4 seconds; a longer series could hit the next step's own button and go on
  // rightly.
  const Point next = driver().expect("#next").center();
  // Through the zoom, and nearly to the end of the slide.
  for (int press = 0; press < 7; ++press) {
    driver().touchDown(next);
    driver().touchUp(next);
    driver().wait(200ms);
  }
  // The wait lets a step taken twice finish its slide, which would then show the styles instead of
  // the pictures.
  run("wait 3000\nexpect #select_icon");
}

TEST_F(Wizard, CropsReachTheBackendAndTheDocumentAndCanBeRemoved) {
  goToPictureStep();
  run("tap #select_icon\nexpect #take\nexpect-no #remove\ntap #picture_panel_outside");
  run(cropIcon);
  run(cropBackground);
  // A finished crop is only a preview: the icon goes to the backend with Next.
  EXPECT_FALSE(backendEntry().contains("AppIconUrl"));
  run("tap #next\ntap #style_grid\nexpect #home_screen");

  const Bitmap icon = download(backendEntry().at("AppIconUrl"));
  EXPECT_EQ(icon.width(), icon.height());
  EXPECT_TRUE(looksLike(icon.pixel(4, 4), 0xF2A65A));
  const Json stored = savedDocument().toJson().at("background_image");
  const Bitmap background = download(stored.at("source").at("url"));
  // The factor 1.0 avoids a whole-number division, which would give 0. The tolerance leaves room
  // for rounding to whole pixels: 361 by 640 is 0.5641 and passes, 364 by 640 is 0.5688 and fails.
  EXPECT_NEAR(1.0 * background.width() / background.height(), 9.0 / 16, 0.005);
  EXPECT_TRUE(looksLike(background.pixel(4, background.height() - 4), 0x2B7FB0));

  // Another phone gets both from the backend.
  run(R"(reinstall
         tap "English"
         include steps/sign_in.txt
         tap #app_1
         tap @icon_&_background_image
         expect #icon_preview
         expect #background_preview
         tap #select_icon
         tap #remove
         tap #select_background
         tap #remove
         expect-no #background_preview
         tap #next
         expect #style_grid)");
  EXPECT_FALSE(backendEntry().contains("AppIconUrl"));
  EXPECT_EQ(app().verifyIcon(), IconState::Default);
  EXPECT_FALSE(savedDocument().backgroundImage());
}

TEST_F(Wizard, ASecondBackgroundReplacesTheFirst) {
  goToPictureStep();
  run(cropBackground);
  run("tap #next\nexpect #style_grid");
  jumpTo("icon_&_background_image");
  run("photo photos/cup.svg\ntap #select_background\ntap #choose\ntap #crop_frame\ntap #next\nexpect "
      "#style_grid");

  std::optional<Filetable> thumbnail;
  // The thumbnail arrives through the callback, perhaps later, so the test waits until it is set
  // before reading the file. The cup's colour then shows that the lake was replaced.
  savedDocument().backgroundImage().value().getThumbnail(account().images, account(), {},
                                                         [&](auto file) { thumbnail = file; });
  ASSERT_TRUE(driver().waitUntil([&] { return thumbnail.has_value(); }));
  EXPECT_TRUE(looksLike(Bitmap::load(*frame().folders.pathOf(*thumbnail)).value().pixel(4, 4), 0xF2A65A));
}

TEST_F(Wizard, TurningBackFromAPhotoChangesNothing) {
  goToPictureStep();
  run(cropIcon);
  // Turns back twice, once by cancelling the photo picker and once with the back key on the crop
  // frame. After both, #remove must still be offered, which it is only when there is an icon.
  run(R"(photo cancel
         tap #select_icon
         tap #choose
         photo photos/lake.svg
         tap #select_icon
         tap #choose
         expect #crop_frame
         back
         expect-no @save_image_instruction
         expect #icon_preview
         tap #select_icon
         expect #remove
         expect-no #crop_frame
         tap #picture_panel_outside)");

  // A crop that wasn't sent is forgotten.
  jumpTo("icon_&_background_image");
  run("expect-no #icon_preview\ntap #next\nexpect #style_grid");
  EXPECT_FALSE(backendEntry().contains("AppIconUrl"));
}

TEST_F(Wizard, WithNoBackendTheFirstStepStaysUntilNextWorks) {
  run("tap #appName\ntype \"Bakery\"\nbackend off\ntap #next");
  run(dismissNoConnection);
  EXPECT_TRUE(apps().empty());
  run("backend on\ntap #next\nexpect #color_wheel");
  EXPECT_EQ(apps().size(), 1);

  jumpTo("general_info");
  // The field still holds "Bakery", so this asks for "Bakery Two". The phone may not take that
  // name before the backend has.
  run("tap #appName\ntype \" Two\"\nbackend off\ntap #next");
  run(dismissNoConnection);
  run("expect #appName");
  EXPECT_EQ(app().getAppName(), "Bakery");
}

TEST_F(Wizard, WithNoBackendTheColourAndTheStyleAreKeptOnThePhone) {
  run(toColorStep);
  // The colour step goes on without an alert, which comes only after the style. The carousel opens
  // on the grid, so the tabs need one tap to come forward and another to be chosen.
  run("backend off\ntap #swatch_9\ntap #next\nexpect #select_icon\ntap #next\ntap #style_tabs\ntap "
      "#style_tabs");
  run(dismissNoConnection);
  run("expect #home_screen");
  EXPECT_EQ(savedDocument().appColor(), Color::hex(0x0247FE));
  EXPECT_EQ(savedDocument().menuType(), MenuType::Tabs);
}

TEST_F(Wizard, AFailedBackgroundOrIconHoldsTheStep) {
  goToPictureStep();
  run(cropIcon);
  run(cropBackground);
  run("backend off\ntap #next");
  run(dismissNoConnection);
  run("expect #background_preview\nbackend on");
  EXPECT_FALSE(openDocument().backgroundImage());
  EXPECT_FALSE(backendEntry().contains("AppIconUrl"));
  run("tap #next\nexpect #style_grid");
  EXPECT_TRUE(savedDocument().backgroundImage());
  const Json iconUrl = backendEntry().at("AppIconUrl");

  jumpTo("icon_&_background_image");
  run(cropIcon);
  run("backend off\ntap #next");
  run(dismissNoConnection);
  run("expect #icon_preview\nbackend on\ntap #next\nexpect #style_grid");
  // The new icon is kept under the address of the old one, so an unchanged address is the expected
  // result after a successful upload.
  EXPECT_EQ(app().getIconUrl(), iconUrl);
}

TEST_F(Wizard, TheCarouselGoesRoundAndReopensOnTheStoredStyle) {
  goToPictureStep();
  run("tap #next\nexpect #style_grid");
  for (int swipe = 0; swipe < 6; ++swipe) run("drag 450 650 150 650");
  run("tap #style_left_panel\nexpect #home_screen");
  EXPECT_EQ(savedDocument().menuType(), MenuType::LeftPanel);

  // Waiting for the drawer to go matters, since the position measured next is that of a step at
  // rest.
  run("restart\ntap #app_1\ntap @menu_style\nexpect-no #drawer");
  EXPECT_NEAR(driver().expect("#style_left_panel").center().x, Metrics::w, 1);
}

}  // namespace
}  // namespace zelvo
