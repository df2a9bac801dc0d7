/*
 * Drives the home menu with simulated touches and back keys, and checks the slot events it
 * reports, the links left in the manifest and the pixels painted. Tests put links into the
 * document first and then call open(), which sets the style, loads a menu through the controller
 * and connects its signals to the shared list of events. That list is what most interaction tests
 * compare, so its order and its length both matter. The tests of looks measure captured pixels
 * instead. The fixture takes a device profile, so that the last suite can run the same menu on
 * other devices.
 */
#include "base/json.h"
#include "document/template_parameters.h"
#include "engine/renderer.h"
#include "engine/shapes.h"
#include "frame/image_utility.h"
#include "frame/key_controller.h"
#include "frame/translations.h"
#include "screens/home/home_screen_controller.h"
#include "screens/home/home_screen_menu.h"
#include "screens/stack/services.h"
#include "support/account_rig.h"
#include "support/offscreen.h"

namespace zelvo {
namespace {

using Events = std::vector<std::string>;
// The loops over styles take them from here, so a style missing from this list goes untested by
// them.
constexpr MenuType everyStyle[] = {MenuType::Grid, MenuType::List, MenuType::Tabs, MenuType::LeftPanel};

class HomeScreen : public AccountRig {
 protected:
  explicit HomeScreen(const SystemInfo& device = deviceProfile("android")) : AccountRig(device) {
    createApp("Corner Bakery", 0);
  }

  // Signals are connected after the menu has loaded, so nothing emitted during loading is
  // recorded. The list of events is not emptied here: a test that opens several menus and compares
  // events has to clear it itself.
  HomeScreenMenu& open(MenuType type = MenuType::Grid) {
    document.getManifest().setMenuType(type);
    loop.dispatch([&] { controller.load().showOptions(); });
    HomeScreenMenu& menu = *controller.current();
    menu.animationBegin.connect(scope, [&](int slot) { events.push_back("begin " + std::to_string(slot)); });
    menu.tabRelease.connect(scope, [&](int slot) { events.push_back("release " + std::to_string(slot)); });
    menu.backButtonClick.connect(scope, [&] { events.push_back("back"); });
    return menu;
  }

  Point centerOf(int slot) { return driver.expect("#slot_" + std::to_string(slot)).center(); }

  /// A picture of one colour as the app's background.
  void setBackgroundPicture(Color color) {
    const Filetable photo = frame.imageUtility.newFiletable();
    // The rectangle is on the stage just long enough to be captured into a JPEG file. It is
    // removed before the upload, so that later captures show the picture through the menu and not
    // this band.
    auto& band = stage.add<Rectangle>({.size = {422, 640}, .anchor = anchors::topLeft, .fill = color});
    ASSERT_TRUE(stage.capture(band.bounds()).saveJpeg(*frame.folders.pathOf(photo)));
    band.remove();
    const auto uploaded = await<std::optional<UploadedImage>>([&](auto done) {
      frame.imageUtility.uploadAndSetSplashScreen(account.images, scope, {photo, 326, "splash"}, done);
    });
    // A failed ASSERT returns from this helper alone, which is why the helper returns void. The
    // manifest then keeps its former background.
    ASSERT_TRUE(uploaded);
    document.getManifest().setBackgroundImage(uploaded->image);
  }

  /// The faded ring, label and chevron of the empty second slot against what lies beneath them.
  void expectEmptySlotStandsOut(MenuType type) {
    open(type);
    driver.settle();
    const Rect slot = driver.expect("#slot_2");
    const auto items = driver.items();
    // Other empty slots carry the same text, so the label is picked by its centre lying within
    // slot 2.
    const auto label = std::ranges::find_if(items, [&](const ScreenItem& item) {
      return item.text == frame.trans("Empty") && slot.contains(item.bounds.center());
    });
    ASSERT_NE(label, items.end());
    // Beside the label, within the button, lies only what the button lies on.
    const Color backdrop = colorAt({label->bounds.left() - 4, label->bounds.center().y});
    EXPECT_GE(strongestContrast(stage.capture(label->bounds), backdrop), leastForSmallText);
    // The dashed ring of an empty slot lies above its label, or before it in a row.
    const bool isRow = type == MenuType::List || type == MenuType::LeftPanel;
    // The search for the ring stops where the label starts, so that the label's own ink can't pass
    // for the ring. For a row at x 20 whose label starts at 120, the area is the 100 units before
    // the label; in the other styles it is the part of the slot above the label.
    const Rect glyph = isRow ? Rect{slot.left(), slot.top(), label->bounds.left() - slot.left(), slot.height}
                             : Rect{slot.left(), slot.top(), slot.width, label->bounds.top() - slot.top()};
    EXPECT_GE(strongestContrast(stage.capture(glyph), backdrop), leastForMarks);
    // So does the chevron at the end of a row.
    if (isRow) {
      // A strip from 50 to 10 units before the right end: for a slot ending at 620 it covers 570
      // to 610.
      const Rect chevron{slot.right() - 50, slot.top(), 40, slot.height};
      EXPECT_GE(strongestContrast(stage.capture(chevron), backdrop), leastForMarks);
    }
  }
  // A slot with no link gives an empty string and a link with no label gives "?", so that a failed
  // comparison tells the two apart.
  std::string labelOf(int slot) const {
    const Link* link = document.getManifest().getLink(slot);
    return link ? link->label().value_or("?") : "";
  }

  // The controller is built from the services, and these from the rig's frame and account, so the
  // members have to stay in this order.
  Services services{frame, account};
  HomeScreenController controller{services};
  Events events;
};

// The second tap falls 450 ms into the zoom of the first and has to be ignored, hence a single
// "begin 5". The release is missing at 450 ms and there 100 ms later, which puts the end of the
// zoom between the two.
TEST_F(HomeScreen, ATapReportsItsSlotBeforeAndAfterTheZoom) {
  open();
  const Point slot = centerOf(5);
  driver.touchDown(slot);
  EXPECT_EQ(events, Events{});
  driver.touchUp(slot);
  driver.wait(450ms);
  driver.touchDown(slot);
  driver.touchUp(slot);
  EXPECT_EQ(events, Events{"begin 5"});
  driver.wait(100ms);
  EXPECT_EQ(events, (Events{"begin 5", "release 5"}));
  EXPECT_EQ(frame.keyController.depth(), 0u);
}

// The first press stays outside for 1500 ms, longer than a hold needs, and still starts no edit
// mode. The second returns to the slot and then rests there for 1100 ms, which does. Slot 2 gets
// no delete button although it was the one held, because it has no link.
TEST_F(HomeScreen, APressThatSlidesOffDoesNothingUnlessItComesBackAndStays) {
  addLink(1, "News");
  open();
  const Point slot = centerOf(2);
  const Point outside = slot + Point{0, 100};
  driver.touchDown(slot);
  driver.touchMove(outside);
  driver.wait(1500ms);
  driver.touchUp(outside);
  EXPECT_FALSE(driver.sees("#delete_slot_1"));

  driver.touchDown(slot);
  driver.touchMove(outside);
  driver.touchMove(slot);
  driver.wait(1100ms);
  driver.touchUp(slot);
  EXPECT_TRUE(driver.sees("#delete_slot_1"));
  EXPECT_FALSE(driver.sees("#delete_slot_2"));

  // In the edit mode a tap on a slot reports nothing, and a tap on the app's title ends the mode.
  // The empty list at the end covers both presses as well as this tap.
  driver.tap("#slot_2");
  driver.tap("Corner Bakery");
  driver.expectNo("#delete_slot_1");
  EXPECT_EQ(events, Events{});
}

// The only link is in slot 6, which the tabs don't show, so holding slot 1 brings up a notice in
// place of the edit mode. The hold must not count as a tap either; the tap after the notice is
// closed shows that the slot still works.
TEST_F(HomeScreen, LinksBeyondTheShownSlotsDoNotStartTheEditMode) {
  addLink(6, "Hidden");
  open(MenuType::Tabs);
  driver.hold("#slot_1", 1200ms);
  driver.expect("There are no items to move or delete.");
  driver.tap("OK");
  EXPECT_EQ(events, Events{});
  driver.tap("#slot_1");
  driver.settle();
  EXPECT_EQ(events, (Events{"begin 1", "release 1"}));
}

TEST_F(HomeScreen, TheDeleteDialogQuotesAndPlacesTheScreenAsItsLanguageDoes) {
  struct Case {
    Language language;
    const char* title;
    const char* message;
  };
  // The quotation marks and, in French, the no-break spaces are part of the expected text, so a
  // plain quote or an ordinary space in a translation fails the lookup.
  const Case cases[] = {
      {Language::English, "Delete “Events”", "Do you really want to delete the screen “Events”?"},
      {Language::French, "Supprimer «\u00a0Events\u00a0»",
       "Voulez-vous vraiment supprimer l’écran «\u00a0Events\u00a0»\u00a0?"},
      {Language::German, "„Events“ löschen?", "Willst du den Bildschirm „Events“ wirklich löschen?"},
      {Language::Chinese, "删除“Events”", "确定要删除页面“Events”？"},
  };
  addLink(1, "Events");
  for (const Case& expected : cases) {
    SCOPED_TRACE(codeOf(expected.language));
    // The language is set before the menu is opened, so that the menu and its dialog are built
    // with it.
    frame.translations.useLanguage(expected.language);
    open();
    driver.hold("#slot_1", 1200ms);
    driver.tap("#delete_slot_1");
    driver.expect(expected.title);
    driver.expect(expected.message);
    // Cancelling keeps the link in slot 1, which the next language needs for its own dialog.
    driver.tap(frame.trans("cancel"));
    controller.clear();
  }
}

// Slots 1 and 7 are the ends of the list, and link 8 lies beyond it. If the drag below the last
// row were taken for a move to the next slot, "Last" and "Hidden" would change places.
TEST_F(HomeScreen, ADragBeyondTheEndsReordersNothingAndGlidesBack) {
  addLink(1, "First");
  addLink(7, "Last");
  addLink(8, "Hidden");
  open(MenuType::List);
  const Point first = centerOf(1);
  const Point last = centerOf(7);
  driver.drag(first, Point{first.x, 5}, 400ms, 1200ms);
  driver.drag(last, Point{last.x, 1150});
  driver.tap("Corner Bakery");
  EXPECT_EQ((Events{labelOf(1), labelOf(7), labelOf(8)}), (Events{"First", "Last", "Hidden"}));
  // Lengths can't be negative, so one slot's offset can't cancel the other's, and a sum near 0
  // means that both slots are back where they began.
  EXPECT_NEAR((centerOf(1) - first).length() + (centerOf(7) - last).length(), 0, 0.01);
}

TEST_F(HomeScreen, DisabledSlotsOpenNothingAndStartNoEditModeUntilEnabledAgain) {
  addLink(1, "News");
  for (const MenuType type : everyStyle) {
    // Each style starts with an empty list, since open() connects every new menu to the same one.
    events.clear();
    HomeScreenMenu& menu = open(type);
    menu.enableTabs(false);
    driver.tap("#slot_1");
    driver.hold("#slot_2", 1200ms);
    driver.settle();
    EXPECT_EQ(events, Events{}) << nameOf(type);
    EXPECT_FALSE(driver.sees("#delete_slot_1")) << nameOf(type);

    // A press that is under way when the slots are disabled is abandoned.
    menu.enableTabs(true);
    // The centre is looked up while the slots are enabled, and the press begins before they are
    // disabled. The 1200 ms that follow would be enough to start the edit mode, and the release
    // would otherwise count as a tap.
    const Point slot = centerOf(1);
    driver.touchDown(slot);
    menu.enableTabs(false);
    driver.wait(1200ms);
    driver.touchUp(slot);
    driver.settle();
    EXPECT_EQ(events, Events{}) << nameOf(type);
    EXPECT_FALSE(driver.sees("#delete_slot_1")) << nameOf(type);

    // Enabling twice must have the effect of enabling once. If the second call hooked up the
    // touches again, one tap would report "begin 1" twice.
    menu.enableTabs(true);
    menu.enableTabs(true);
    driver.tap("#slot_1");
    driver.settle();
    EXPECT_EQ(events, (Events{"begin 1", "release 1"})) << nameOf(type);
  }
}

// A label of exactly the limit stays whole, and one character more trims it, with the dots counted
// in the limit. In the grid, 12 letters are shown as they are, while 13 become 9 letters and three
// dots, 12 characters again.
TEST_F(HomeScreen, EachStyleTrimsLabelsToItsLimit) {
  const std::map<MenuType, std::size_t> limits{
      {MenuType::Grid, 12}, {MenuType::List, 24}, {MenuType::Tabs, 8}, {MenuType::LeftPanel, 20}};
  for (const auto& [type, limit] : limits) {
    addLink(1, std::string(limit, 'a'));
    addLink(2, std::string(limit + 1, 'b'));
    open(type);
    EXPECT_EQ(controller.getLabelLength(), limit);
    driver.expect(std::string(limit, 'a'));
    driver.expect(std::string(limit - 3, 'b') + "...");
  }
}

TEST_F(HomeScreen, ALinkFromElsewhereShowsANumberLabelAndAGlyphOfTheDefaultFont) {
  // E805 is a glyph of the app's own font, E201 only one of the templates' font.
  Manifest& manifest = document.getManifest();
  // The label is a JSON number and not a string, and has to be shown as its digits all the same.
  manifest.setLink(Link(*parseJson(R"({"_class": "Link", "label": 2024, "icon": "\uE805",
    "category": "Feeds", "template": "Feed_RSS"})")),
                   1);
  manifest.setLink(Link(*parseJson(R"({"_class": "Link", "label": "Tea", "icon": "\uE201",
    "category": "Feeds", "template": "Feed_RSS"})")),
                   2);
  for (const MenuType type : everyStyle) {
    open(type);
    // The rig fails on a glyph that its font lacks, which is drawn as a dot.
    driver.expect("2024");
    driver.expect("Tea");
    shot("foreign-" + std::to_string(static_cast<int>(type)));
  }
}

// A tap on the glyph and a press of the back key each add one "back", so the list can't tell them
// apart, as intended.
TEST_F(HomeScreen, TheBackKeyActsAsTheGlyphOnlyWhileTheOptionsAreAttached) {
  open().showOptions();
  EXPECT_EQ(frame.keyController.depth(), 1u);
  driver.tap("#home_back");
  driver.back();
  EXPECT_EQ(events, (Events{"back", "back"}));

  // The menu is cleared from within the callback of its own animation. Afterwards its entry with
  // the key controller, its screen and its options must all be gone.
  loop.dispatch(
      [&] { controller.animate(HomeScreenController::Direction::Out, [&] { controller.clear(); }); });
  EXPECT_EQ(frame.keyController.depth(), 0u);
  driver.expectNo("#home_screen");
  EXPECT_FALSE(driver.sees("#home_options"));
  EXPECT_FALSE(frame.keyController.isInAction());
}

// The menu is cleared 200 ms into its entrance. The callback of the animation must not run after
// that, and the stage must have as many children as before the load, so nothing that the menu
// added may stay behind.
TEST_F(HomeScreen, AMenuClearedWhileItScalesLeavesNothingInTheWay) {
  const std::size_t before = stage.children().size();
  loop.dispatch([&] {
    controller.load();
    controller.animate(HomeScreenController::Direction::In, [] { ADD_FAILURE(); });
  });
  driver.wait(200ms);
  loop.dispatch([&] { controller.clear(); });
  driver.settle();
  EXPECT_EQ(stage.children().size(), before);
  EXPECT_FALSE(frame.keyController.isInAction());
}

// Red over white leaves the red channel at 1, so the green one is measured: a picture of green 0
// at a tenth of its strength gives 0.9, and plain white gives 1.
TEST_F(HomeScreen, TheBackgroundPictureShowsFaintlyBehindTheGridAndTheListOnly) {
  setBackgroundPicture({1, 0, 0});
  for (const MenuType type : everyStyle) {
    open(type);
    driver.settle();
    const bool shows = type == MenuType::Grid || type == MenuType::List;
    EXPECT_NEAR(colorAt({630, 1000}).green, shows ? 0.9 : 1, 0.02) << nameOf(type);
  }
}

/// While the slots shake over the background picture, each frame starts from the picture and its veil kept
/// as painted, and shows what painting everything afresh shows; once the shaking ends, nothing is kept.
TEST_F(HomeScreen, TheShakingSlotsStartFromTheBackgroundKeptAsPainted) {
  setBackgroundPicture(Color::hex(0x3B7A57));
  addLink(1, "News");
  addLink(4, "Events");
  open();
  driver.settle();
  // The renderer paints the menu at rest once before the hold, so that the shaking starts from an
  // ordinary frame.
  Renderer renderer(stage);
  renderer.resize(720, 1440);
  renderer.render();
  driver.hold("#slot_1", 1200ms);
  // Several frames are rendered, one interval apart, because an error in reusing the kept
  // backdrop, such as traces of a slot's former place, shows only from the second frame on.
  for (int frame = 0; frame < 8; ++frame) {
    driver.wait(Loop::frameInterval);
    renderer.render();
  }
  EXPECT_TRUE(renderer.holdsBackdrop());
  // Captured with no wait after the last frame, so that the slots stand at the same angle in both
  // pictures.
  const Bitmap fresh = stage.capture(stage.screenArea());
  // Every seventh pixel keeps the comparison quick. As 720 is not a multiple of 7, the sampled
  // columns shift from row to row: index 721 is column 1 of row 1, and 1442 is column 2 of row 2.
  for (int i = 0; i < 720 * 1440; i += 7) {
    const Color painted = Color::hex(static_cast<int>(renderer.pixels()[i] & 0xFFFFFF));
    ASSERT_EQ(painted, fresh.pixel(i % 720, i / 720)) << i % 720 << ", " << i / 720;
  }

  driver.tap("Corner Bakery");
  driver.settle();
  // The backdrop may outlast the shaking for a moment; the check follows one more frame and a
  // second of waiting.
  renderer.render();
  driver.wait(1s);
  EXPECT_FALSE(renderer.holdsBackdrop());
}

// The expectations stand in a shared helper, so the trace names the colour and the style. Without
// it a failure would not tell which of the 20 combinations it came from.
TEST_F(HomeScreen, AnEmptySlotIsFaintButStillStandsOutInEveryStyleAndColour) {
  for (const int color : {0xC0206E, 0x0247FE, 0xCAF1A7, 0xFFE94D, 0xFFFFFF}) {
    document.getManifest().setAppColor(Color::hex(color));
    for (const MenuType type : everyStyle) {
      SCOPED_TRACE(toHex(Color::hex(color)) + " " + std::string(nameOf(type)));
      expectEmptySlotStandsOut(type);
    }
  }
}

// Only these two styles show the picture, so only in them does the label stand on it.
TEST_F(HomeScreen, AnEmptySlotStandsOutFromTheBackgroundPictureBeneathIt) {
  setBackgroundPicture(Color::hex(0x1E2A38));
  for (const MenuType type : {MenuType::Grid, MenuType::List}) {
    SCOPED_TRACE(nameOf(type));
    expectEmptySlotStandsOut(type);
  }
}

// The device has to be known when the rig is built, so the parameter goes through the constructor
// and can't be set in a test.
class HomeScreenOnEachDevice : public HomeScreen, public testing::WithParamInterface<std::string> {
 protected:
  HomeScreenOnEachDevice() : HomeScreen(deviceProfile(GetParam())) {}
};

TEST_P(HomeScreenOnEachDevice, EverySlotStandsClearOfTheOptionsBar) {
  const std::pair<const char*, const char*> links[] = {{"Action_Dial", "Call us"},
                                                       {"Feed_YouTube", "Videos"},
                                                       {"Map_Location", "Find us"},
                                                       {"Image_Gallery", "Our cakes and breads"}};
  // The same counter serves both calls: the link is added at slot 1, its icon is set there too,
  // and only then does the counter move on to 2. The slots after the fourth stay empty, and their
  // labels are the ones measured below.
  for (int slot = 1; const auto& [templateId, label] : links) {
    addLink(slot, label);
    document.getManifest().getLink(slot++)->setIcon(TemplateParameters::entry(templateId)->icon());
  }
  for (const MenuType type : everyStyle) {
    open(type);
    const double barTop = driver.expect("#home_options").top();
    for (const ScreenItem& item : driver.items()) {
      if (item.text != "Empty") continue;
      EXPECT_LE(item.bounds.bottom(), barTop) << nameOf(type);
    }
    shot("home_" + std::string(nameOf(type)) + "_" + GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(, HomeScreenOnEachDevice, everyDevice(), deviceName);

}  // namespace
}  // namespace zelvo
