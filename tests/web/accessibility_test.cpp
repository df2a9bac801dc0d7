// Every screen of built apps in each menu style, in pale and dark colours and in five scripts, as
// axe-core sees it in a real browser. With ZELVO_SHOTS set, each screen is also kept as a phone's and a
// computer's screenshot.
#include <cstdlib>
#include <tuple>

#include "web/built_app.h"

namespace zelvo::test {
namespace {

using testing::IsEmpty;
using testing::Not;

struct Size {
  const char* name;
  int width;
  int height;
};
constexpr Size phone = {"phone", 390, 844};
constexpr Size computer = {"computer", 1280, 800};

struct Look {
  std::string name;
  std::string menu;
  std::string color;
  std::string languageId;
  /// The words of the app, in its own script: its name, its author, its description and a screen's label.
  std::vector<std::string> words;
  bool hasLightBars = false;
  bool hasBackground = false;
  /// One look goes through every template; the rest through the first of each family.
  bool showsEveryTemplate = false;

  friend void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }
};

class EveryLook : public BuiltApp, public testing::WithParamInterface<Look> {
 protected:
  void SetUp() override {
    BuiltApp::SetUp();
    axe_ = readFile(Path(ZELVO_WEB_FIXTURES) / "node_modules/axe-core/axe.min.js").value();
  }

  /// What axe-core finds on the screen at `address`, of any impact.
  Json audit(const std::string& address) {
    browser_.evaluate(fmt::format("location.hash = {}", toJsonText(address)));
    browser_.waitFor(
        fmt::format("location.hash === {} && document.querySelector('.screen:not(.covered)') && "
                    "!document.querySelector('.screen:not(.covered) [aria-busy=true]') && "
                    "document.fonts.status === 'loaded'",
                    toJsonText(address)));
    if (std::getenv("ZELVO_SHOTS")) keepShots(address);
    return browser_.evaluate(fixture("audit.js"));
  }

  /// The words of the level-one heading that the screen on show gives itself, if it can be seen.
  std::string heading() {
    return browser_.evaluate(R"js((() => {
      const heading = document.querySelector('.screen:not(.covered) h1');
      const box = heading?.getBoundingClientRect();
      return box?.width && box.height && heading.checkVisibility() ? heading.innerText.trim() : '';
    })())js");
  }

  /// Saves what the page shows now, at both sizes, under a name made of the look's and `what`.
  void keepShots(const std::string& what) {
    const Path folder = std::getenv("ZELVO_SHOTS");
    std::string name = GetParam().name + what;
    std::ranges::replace_if(
        name, [](char c) { return c == '#' || c == '/'; }, '-');
    for (const Size& size : {phone, computer}) {
      browser_.resize(size.width, size.height);
      browser_.evaluate("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))");
      browser_.saveScreenshot(folder / fmt::format("{}-{}.png", name, size.name));
    }
    browser_.resize(phone.width, phone.height);
  }

  std::string axe_;
};

TEST_P(EveryLook, HasNoAccessibilityFaultOnAnyScreen) {
  const Look& look = GetParam();
  const auto& words = look.words;
  std::vector<Json> links;
  for (auto& [each, sample] : sampleLinks(look.showsEveryTemplate)) {
    each["label"] = fmt::format("{} {}", words[3], links.size() + 1);
    links.push_back(std::move(each));
  }
  // A list that scrolls, and whose rows lead nowhere.
  Json rows = Json::array();
  for (int row = 1; row <= 40; ++row) rows.push_back({{"title", fmt::format("{} {}", words[3], row)}});
  links.push_back(link("List_Simple", {{"rows", rows}}));
  links.back()["label"] = words[3];
  Json slots = Json::array({link("Action_Dial", {{"number", "555"}}), indexOf(links)});
  slots[1]["label"] = words[3];
  for (size_t index = 0; index < 4; ++index) slots.push_back(links[index]);

  const std::string app = client_->createApp(words[0]);
  Json document = {{"menu_type", look.menu},         {"hex_color_schema", look.color},
                   {"language_id", look.languageId}, {"created_by", words[1]},
                   {"description", words[2]},        {"links", slots}};
  if (look.hasLightBars) document["color_schema_option"] = "icons";
  if (look.hasBackground) document["background_image"] = picture_;
  client_->uploadDocument(app, document);
  browser_.resize(phone.width, phone.height);
  open(client_->publish(app) + "/pwa");
  browser_.evaluate(axe_);

  std::vector<std::string> addresses = {"#/1", "#/2"};
  if (look.menu == "grid" || look.menu == "list") addresses.insert(addresses.begin(), "#/");
  browser_.evaluate("void (location.hash = '#/2')");
  browser_.waitFor("location.hash === '#/2' && document.querySelector('.screen:not(.covered) a.row')");
  for (const Json& report : browser_.evaluate(fixture("visit.js"))) {
    for (const Json& address : report["addresses"]) addresses.push_back(address);
  }
  ASSERT_GE(addresses.size(), links.size());

  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    EXPECT_THAT(audit(address), IsEmpty());
    // A full-screen screen may be taken for a dialog, whose heading axe-core doesn't ask for.
    EXPECT_THAT(heading(), Not(IsEmpty()));
  }
  // The masthead of the panel and of the tabs' sheet lies above every screen.
  for (const auto& [menu, opener, opened] : {std::tuple{"left_panel", ".bar button", ".drawer.open"},
                                             std::tuple{"tabs", ".about-button", "dialog[open]"}}) {
    if (look.menu != menu) continue;
    SCOPED_TRACE(opened);
    audit("#/1");
    browser_.click(fmt::format(".screen:not(.covered) {}", opener));
    browser_.waitFor(fmt::format("document.querySelector('{}')", opened));
    if (std::getenv("ZELVO_SHOTS")) keepShots("#/1-open");
    EXPECT_THAT(browser_.evaluate(fixture("audit.js")), IsEmpty());
  }

  SCOPED_TRACE("statistics");
  browser_.open(backend_.url() + "/userchart?userappguid=" + app);
  browser_.evaluate(axe_);
  if (std::getenv("ZELVO_SHOTS")) keepShots("-statistics");
  EXPECT_THAT(browser_.evaluate(fixture("audit.js")), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    BuiltApp, EveryLook,
    testing::Values(
        Look{.name = "grid_en",
             .menu = "grid",
             .color = "#C0206E",
             .languageId = "en",
             .words = {"Tea room", "Ada Berg", "Fresh tea and cake, every day but Monday", "Reservations"},
             .hasBackground = true,
             .showsEveryTemplate = true},
        Look{.name = "list_ru",
             .menu = "list",
             .color = "#E0E012",
             .languageId = "ru",
             .words = {"Чайная комната", "Ада Берг", "Свежий чай и пирог каждый день", "Бронирование"}},
        Look{.name = "tabs_cn",
             .menu = "tabs",
             .color = "#12355B",
             .languageId = "cn",
             .words = {"茶室", "艾达", "每天都有新鲜的茶和蛋糕", "预订座位"},
             .hasLightBars = true},
        Look{.name = "panel_ar",
             .menu = "left_panel",
             .color = "#FFD6E0",
             .languageId = "en",
             .words = {"غرفة الشاي", "آدا بيرغ", "شاي طازج وكعك كل يوم", "الحجوزات"},
             .hasBackground = true},
        Look{.name = "grid_he",
             .menu = "grid",
             .color = "#0B3D2E",
             .languageId = "en",
             .words = {"חדר התה", "עדה ברג", "תה טרי ועוגה בכל יום", "הזמנות"}},
        // White text on this colour falls short of 4.5:1.
        Look{.name = "list_mid",
             .menu = "list",
             .color = "#2196F3",
             .languageId = "en",
             .words = {"Tea room", "Ada Berg", "Fresh tea and cake", "Reservations"},
             .hasBackground = true},
        Look{.name = "tabs_en",
             .menu = "tabs",
             .color = "#F6F1E7",
             .languageId = "en",
             .words = {"Tea room", "Ada Berg", "Fresh tea and cake", "Reservations"},
             .hasBackground = true}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace zelvo::test
