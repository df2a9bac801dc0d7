/*
 * Drives the server's pages in a real browser: the map editors, the password reset, the services
 * page with its chart, and the feed preview. The tests act through scripts run in the page and
 * read back its visible text, its elements or the state in its address. A map's state makes a
 * round trip: it is read from the hash, passed in again as a parameter, and has to come out
 * unchanged. Every test also fails on script errors that the browser gathered on the way.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "base/folders.h"
#include "base/json.h"
#include "base/text.h"
#include "server/backend_fixture.h"
#include "support/browser.h"

namespace zelvo::server {
namespace {

class ServerPages : public BackendTest {
 protected:
  // Runs after each test, so an error in a page's script fails a test whose own expectations all
  // held.
  void TearDown() override { EXPECT_THAT(browser.takeErrors(), testing::IsEmpty()); }

  // Without a stored state the JSON is null and the parameter is left out altogether. The pages
  // are opened in German, which is why the tests look for German words.
  void openMap(const std::string& page, const Json& stored = {}) {
    const std::string params = stored.is_null() ? "" : "&params=" + urlEscape(toJsonText(stored));
    browser.open(fmt::format("{}/maplua/{}.html?v=7&lg=de{}", backend.url(), page, params));
  }

  /// The state as the map editor reads it from the address.
  Json reported() {
    // The slice drops the leading "#". The page has to have written its state by now, even if that
    // is an empty object, since an empty hash is no JSON.
    return parseJson(urlUnescape(browser.evaluate("location.hash.slice(1)").get<std::string>())).value();
  }

  // The position is in pixels of the browser's viewport. The doubled braces are fmt's way of
  // writing a single one.
  void tapMap(int x, int y) {
    browser.evaluate(fmt::format(
        "document.getElementById('map').dispatchEvent(new MouseEvent('click', {{clientX: {}, clientY: {}}}))",
        x, y));
  }

  // Setting a value from a script raises no event, so the input event is sent by hand for the page
  // to notice. The text goes in as a JSON string, which quotes it for the script; the selector
  // stands in single quotes and can't contain any.
  void type(std::string_view selector, const std::string& text) {
    browser.evaluate(fmt::format(
        "Object.assign(document.querySelector('{}'), {{value: {}}}).dispatchEvent(new Event('input'))",
        selector, toJsonText(text)));
  }

  std::string visibleText() { return browser.evaluate("document.body.innerText"); }

  test::Browser browser;
};

TEST_F(ServerPages, EachMapReportsItsPlacesOnceItHasEnoughOfThem) {
  // A single location moves with every tap and stays one. A route reports nothing after the first
  // tap, and a third leaves it at two places. Only the last kind grows with each tap.
  const std::pair<const char*, std::vector<std::size_t>> placesAfterEachTap[] = {
      {"maplocation", {1, 1, 1}}, {"maproute", {0, 2, 2}}, {"multilocation", {1, 2, 3}}};
  for (const auto& [page, counts] : placesAfterEachTap) {
    SCOPED_TRACE(page);
    openMap(page);
    EXPECT_EQ(reported(), Json::object());
    EXPECT_THAT(visibleText(), HasSubstr("Tippe"));
    int x = 0;
    for (const std::size_t count : counts) {
      tapMap(x += 100, 200);
      // A state without places counts as 0: indexing the returned copy adds a null, and the size
      // of null is 0.
      EXPECT_EQ(reported()["places"].size(), count);
    }

    // Markup, an accent and characters that mean something in an address all have to survive.
    // Decoding once too often would turn "%25" into "%".
    const std::string name = "<b>Café</b> #1 + 100%25";
    type(".place input", name);
    const Json state = reported();
    EXPECT_EQ(state["places"][0]["name"], name);
    EXPECT_GT(state["places"].back()["lng"], 10) << "the last tap was east of the middle";

    // Opening the map with its own state has to report that same state, and a click on a pin
    // mustn't change it.
    openMap(page, state);
    EXPECT_EQ(reported(), state);
    browser.click("#map .pin");
    EXPECT_EQ(reported(), state);
    browser.click(".place button");
    // Removing one of three places leaves two. A single location is left with none, and a route
    // too, because the one place that remains is too few to report.
    EXPECT_EQ(reported()["places"].size(), counts.back() == 3 ? 2 : 0);
  }
  // A number in place of an object and a latitude given as text are both dropped, which leaves the
  // empty state.
  openMap("maplocation", {{"places", {1, {{"lat", "north"}}}}});
  EXPECT_EQ(reported(), Json::object());
}

TEST_F(ServerPages, AMapTakesNoMorePlacesThanItCanBeOpenedWithAgain) {
  openMap("multilocation");
  // The taps run from (20, 100) to (347, 209), so no two fall on the same spot. There are more of
  // them than the map takes, which brings up the message that it is full.
  for (int tap = 0; tap < 110; ++tap) tapMap(20 + 3 * tap, 100 + tap);
  EXPECT_THAT(visibleText(), HasSubstr("Diese Karte ist voll"));
  const Json state = reported();
  EXPECT_GT(state["places"].size(), 50);
  openMap("multilocation", state);
  EXPECT_EQ(reported(), state);
}

TEST_F(ServerPages, TheResetPageSetsThePassword) {
  browser.open(resetLink());
  // The password has a space and a plus sign, which form encoding treats specially. The sign-in at
  // the end shows that both arrived as typed.
  type("[name=UserPassword]", "new pass+1");
  type("#repeat", "new pass+2");
  browser.click("#save");
  browser.waitFor("document.body.innerText.includes('not the same')");
  type("#repeat", "new pass+1");
  browser.click("#save");
  browser.waitFor("document.body.innerText.includes('has been changed')");
  EXPECT_THAT(
      maker.call("UserDeviceLogin", {{"UserName", "maker@example.org"}, {"UserPassword", "new pass+1"}}),
      isGranted());
}

TEST_F(ServerPages, TheResetPageAsksToRepeatThePasswordInTheAppsOwnWords) {
  const std::string link = resetLink();
  for (const char* language : {"en", "es", "fr", "de", "it", "pt", "sv", "cn", "ru"}) {
    SCOPED_TRACE(language);
    // The languages have to be set before the page is opened, since the page is chosen by what the
    // browser asks for.
    browser.askInLanguages(language);
    browser.open(link);
    const Json app =
        parseJson(
            readFile(resourceFolder() / "assets/translations" / (language + std::string(".json"))).value())
            .value();
    const std::string label = browser.evaluate("document.querySelector('label:has(#repeat)').innerText");
    EXPECT_EQ(trim(label), app["labels"]["confirm_password"].get<std::string>());
    // With ZELVO_SHOTS set to a folder, each language leaves a picture there, such as
    // reset-page-fr.png. Without it nothing is written.
    if (const char* shots = std::getenv("ZELVO_SHOTS")) {
      browser.saveScreenshot(Path(shots) / fmt::format("reset-page-{}.png", language));
    }
  }
}

TEST_F(ServerPages, ServicesStatisticsAndTheFeedPreviewShowWhatTheyAreGiven) {
  maker.uploadDocument(app, Json::object());
  const std::string published = maker.publish(app);
  // Each fetch of the published page counts as a view, and the chart has to show these three.
  for (int view = 0; view < 3; ++view) fetch(published);

  browser.open(servicesAddress(maker, maker.deviceToken()));
  EXPECT_THAT(visibleText(), testing::AllOf(HasSubstr("Online"), HasSubstr(published)));

  browser.open(browser.evaluate("document.querySelector('.button').href").get<std::string>());
  // The selector is a check in itself: a bar styled at 75% has to exist for the click to reach it.
  browser.click(".bar:has([style*='75%'])");
  EXPECT_THAT(visibleText(), HasSubstr(": 3 views"));
  // The figures and the chart take the whole width of the card, within the page's own margin.
  EXPECT_EQ(
      browser.evaluate("(() => { const body = document.body, style = getComputedStyle(body);"
                       "  const inner = body.clientWidth - parseFloat(style.paddingLeft)"
                       "      - parseFloat(style.paddingRight);"
                       "  return ['.figures', '.chart'].map(s => "
                       "      Math.round(document.querySelector(s).getBoundingClientRect().width - inner));"
                       "})()"),
      Json::parse("[0, 0]"));

  // "%2e" is an escaped dot, so the link has to lead to the account "a.b".
  browser.open(backend.url() + "/preview/feedtest/Feed_Instagram?account=a%2eb");
  EXPECT_EQ(browser.evaluate("document.querySelector('a').href"), "https://www.instagram.com/a.b");
}

}  // namespace
}  // namespace zelvo::server
