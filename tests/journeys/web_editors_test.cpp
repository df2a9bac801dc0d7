// The editors of web pages, feeds, maps and videos, and what the built app makes of their work.
#include <gmock/gmock.h>

#include "frame/settings.h"
#include "frame/tutorial.h"
#include "relay_rig.h"
#include "screens/templates/maps/map_pages.h"
#include "screens/templates/web/editor_web_view.h"

namespace zelvo {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Follows the editors through the requests that their pages make at the relay and through the
// parameters that a map page reports back to the document.
class WebEditors : public RelayRig {
 protected:
  using RelayRig::RelayRig;

  /// In lower case, because the web view changes the case of escapes.
  std::string awaitRequest(const std::string& path, std::size_t count = 1) {
    // `count` includes requests made earlier in the test, so a page that has loaded once is
    // awaited again with 2. If the request never comes, `at` throws instead of returning an older
    // one.
    EXPECT_TRUE(driver().waitUntil([&] { return requestsFor(path).size() >= count; }));
    driver().settle();
    return toLower(requestsFor(path).at(count - 1).target);
  }

  // The tip that an editor shows before it has an address is an HTML file in the documents folder,
  // so this tells whether one is there.
  int tipPages() {
    const std::filesystem::directory_iterator files(frame().folders.documents);
    return std::ranges::count(files, Path(".html"), [](const auto& file) { return file.path().extension(); });
  }

  /// Taps the map and waits for the page to report a new state, which holds that many places.
  void setPlace(Point point, std::size_t places) {
    // Success is a change from this value, so the tap must lead to a state that differs from the
    // one held now. The loop stops at the first change, lest a second tap set another place.
    const FieldValue before = held(FieldKey::Parameters);
    const auto state = [this] { return document().getTemplateData()->getAttribute(FieldKey::Parameters); };
    // A page that has loaded still drops taps until it has been painted, and nothing reports that.
    for (int attempt = 0; attempt < 3; ++attempt) {
      driver().tap(point);
      if (driver().waitUntil([&] { return state() != before; })) break;
    }
    ASSERT_NE(state(), before);
    ASSERT_EQ(memberAt(state().json(), "places").size(), places);
  }
};

class WebEditorsOnIPhone : public WebEditors {
 protected:
  WebEditorsOnIPhone() : WebEditors("iphone") {}
};

TEST_F(WebEditors, AWebPageIsPreviewedOnceItsAddressIsEntered) {
  openLabelled("Action_Website");
  run("expect #editor_page\nexpect-no #signUp\nexpect-no #done");
  EXPECT_EQ(tipPages(), 1);

  const std::string address = relay.url() + "/faq";
  run("tap #address\nexpect \"https://\"\nclear\ntype \"" + address +
      "\"\nexpect #done\nexpect-no #editor_page");
  // Typing alone hides the preview and offers Done, but the page is not requested before enter.
  EXPECT_TRUE(requestsFor("/faq").empty());
  run("enter\nexpect #editor_page");
  awaitRequest("/faq");
  // Entering the same address again must not load it again, so the count stays at 1. The tip's
  // file is gone once the editor has closed.
  run("tap #address\nenter\ntap #done\nexpect #home_screen");
  EXPECT_EQ(requestsFor("/faq").size(), 1u);
  EXPECT_EQ(tipPages(), 0);

  run("tap #slot_1\nexpect \"" + address + "\"\nexpect #done");
  // Reopening the link loads its page anew, which makes this the second request.
  awaitRequest("/faq", 2);
  run("tap #done");
  test::Browser browser;
  visit(browser);
  browser.waitFor("document.querySelector('iframe')?.src == '" + address + "'");
}

TEST_F(WebEditors, ThePreviewMakesWayForTheSignUpBandTheBrowserAndTheIconPanel) {
  openLabelled("Action_Survey");
  const Rect place = driver().expect("#editor_page");
  EXPECT_GE(place.top(), driver().expect("#signUp").bottom());
  run("tap #signUp\nexpect \"" + frame().settings.surveyMonkeySignUpUrl + "\"\nexpect-no #editor_page");
  run("tap #browser_back\nexpect #editor_page");

  // Done is offered for the address alone, whether or not its page can be loaded. The band's room
  // goes to the preview, whose top moves up by 100, and clearing the address gives it back
  // exactly.
  run("tap #address\ntype \"polls.invalid/1\"\nenter\nexpect-no #signUp\nexpect #done");
  EXPECT_EQ(driver().expect("#editor_page").top(), place.top() - 100);
  run("tap #address\ntap #address_clear\nenter\nexpect #signUp\nexpect-no #done");
  EXPECT_EQ(driver().expect("#editor_page"), place);

  run("tap #icon");
  // The icon panel shortens the preview from below; closing the panel restores it.
  EXPECT_EQ(driver().expect("#editor_page").bottom(), 768);
  run("back");
  EXPECT_EQ(driver().expect("#editor_page"), place);
}

TEST_F(WebEditors, ACoachMarkIsNotCoveredByThePreview) {
  frame().tutorial.setScreenState("NewTumblr", false);
  // The preview stays away as long as the mark shows. The tap at 320 170 dismisses the mark, and
  // only then does the preview appear.
  run("tap #slot_1\npick Feed_Tumblr\nexpect ~\".tumblr.com\"\nexpect-no #editor_page\ntap 320 170");
  run("expect #editor_page");
}

TEST_F(WebEditors, AFeedTakesANameAndRefusesAnAddress) {
  openLabelled("Feed_Twitter");
  // A whole address is refused with a message, and nothing of it reaches the account.
  run("tap #address\ntype \"https://example.com/a\"\nenter\nexpect @account_expected_found_url\ntap @ok");
  run("expect-no @ok\nexpect-no #done");
  EXPECT_FALSE(held(FieldKey::Account));

  run("tap #address\nclear\ntype \"@a.b&c\"\nenter");
  // The leading @ is dropped and the ampersand escaped, so "@a.b&c" is sent as a.b%26c. The dot
  // may arrive plain or escaped, and the pattern is in lower case because `awaitRequest` lowers
  // the target.
  EXPECT_THAT(awaitRequest("/preview/feedtest/Feed_Twitter"),
              testing::ContainsRegex("account=a(\\.|%2e)b%26c$"));
  run("tap #done");
  test::Browser browser;
  visit(browser);
  browser.waitFor("document.querySelector('.screen:not(.covered) a[href$=\"/a.b%26c\"]')");
}

TEST_F(WebEditorsOnIPhone, ThePreviewFollowsTheTyping) {
  openLabelled("Feed_Flickr");
  run("tap #address\ntype \"1234\"");
  // No enter is needed here: the request goes out for what has been typed so far.
  EXPECT_THAT(awaitRequest("/preview/feedtest/Feed_Flickr"), EndsWith("?user_id=1234"));
  // Closing drops the typed id, so the next pick shows the empty field's hint again and no Done.
  run("type \" 5\"\ntap #close\npick Feed_Flickr\nexpect @user_id\nexpect-no #done");
}

TEST_F(WebEditors, APlaceIsSetByTappingTheMap) {
  openLabelled("Map_Location");
  // Nothing is set yet, so the address ends after the language. Once a place is stored, the page
  // is asked for with `params` as well.
  EXPECT_THAT(awaitRequest("/maplua/maplocation.html"), testing::MatchesRegex(".*\\?v=[0-9]+&lg=en"));
  run("expect-no #done");
  setPlace({200, 500}, 1);
  // This template holds a single place: the second tap replaces the first, and the count stays at
  // 1.
  setPlace({420, 400}, 1);
  shot("editor_map");
  run("tap #done\nexpect #home_screen");
  const Json state = storedLink(1)["value"]["parameters"];

  test::Browser browser;
  visit(browser);
  browser.waitFor("document.querySelector('.map .pin')");
  EXPECT_THAT(browser.evaluate("document.querySelector('.places a.button').href").dump(),
              HasSubstr(state["places"][0]["lat"].dump() + "," + state["places"][0]["lng"].dump()));

  run("tap #slot_1");
  EXPECT_THAT(awaitRequest("/maplua/maplocation.html", 2), HasSubstr("&params="));
  run("expect #done");
  // The page gets the stored state when it loads, and must not alter it by reporting it back.
  EXPECT_EQ(held(FieldKey::Parameters).json(), state);
}

TEST_F(WebEditors, TheMapPagesOfACategoryLoadAheadAndAreClearedOrTaken) {
  Stage& stage = frame().stage;
  const double height = frame().metrics.H;
  const std::size_t nodes = stage.children().size();
  MapPages pages(frame(), stage, height);
  pages.preloadCategory(TemplateCategory::Maps, {});
  // The repeated call adds nothing: there are three pages afterwards, not six.
  pages.preloadCategory(TemplateCategory::Maps, {});
  EXPECT_EQ(pages.size(), 3u);
  for (const char* page :
       {"/maplua/maplocation.html", "/maplua/maproute.html", "/maplua/multilocation.html"}) {
    EXPECT_THAT(awaitRequest(page), testing::MatchesRegex(".*\\?v=[0-9]+&lg=en")) << page;
  }
  // They wait out of sight.
  driver().expectNo("#editor_page");

  // Taking a page removes it from the waiting ones, so `clear` no longer reaches its view and the
  // test has to remove that itself at the end.
  MapEditorOptions route = pages.take("Map_Route");
  ASSERT_TRUE(route.webView);
  EXPECT_EQ(pages.size(), 2u);
  // A view that has asked for its page already is left to load it, unless the state has changed since.
  EXPECT_EQ(&preload(frame(), stage, route, height, {}), route.webView.get());
  // Gives a second request time to arrive, without which a count of 1 would prove little.
  driver().settle();
  EXPECT_EQ(requestsFor("/maplua/maproute.html").size(), 1u);
  // An empty list of places still differs from no state at all, so the view loads again, now with
  // `params`.
  preload(frame(), stage, route, height, FieldValue::fromJson(Json{{"places", Json::array()}}));
  EXPECT_THAT(awaitRequest("/maplua/maproute.html", 2), HasSubstr("&params="));

  pages.clear();
  EXPECT_EQ(pages.size(), 0u);
  // Of all that was loaded ahead, just the view taken for the route is left on the stage.
  EXPECT_EQ(stage.children().size(), nodes + 1);
  // After `clear` a take still returns options, but without a view.
  EXPECT_FALSE(pages.take("Map_Location").webView);
  route.webView->remove();
}

TEST_F(WebEditorsOnIPhone, AMapKeepsItsStateWhenItsPageCannotBeReached) {
  openLabelled("Map_MultiLocation");
  EXPECT_THAT(awaitRequest("/maplua/multilocation.html"), testing::ContainsRegex("&h=[0-9.]+&w=585$"));
  setPlace({200, 500}, 1);
  // Unlike the single location, this template adds a place with each tap, so there are two now.
  setPlace({420, 400}, 2);
  run("tap #done\nexpect #home_screen");
  const Json before = storedLink(1);

  // Set only now, because the places above had to come from a page that loaded. From here on the
  // relay drops the connection instead of answering.
  intercept("/maplua/multilocation.html",
            [](const auto&) { return test::ScriptedReply{.fault = test::ScriptedReply::Fault::Drop}; });
  run("tap #slot_1");
  awaitRequest("/maplua/multilocation.html", 2);
  // The page has reported nothing this time, so Done has to store the state that the link already
  // had.
  run("tap #done\nexpect #home_screen");
  EXPECT_EQ(storedLink(1), before);
}

TEST_F(WebEditors, AFragmentThatIsNoJsonWithdrawsDone) {
  // Must be in place before the editor opens, since that requests the page. This page reports JSON
  // in its fragment as it loads, and its link, which covers everything, replaces that with
  // `#broken` when tapped.
  intercept("/maplua/maproute.html", [](const auto&) {
    return test::ScriptedReply{.body = R"html(<body onload='location.hash = `{"to":"a+b"}`'>
                                          <a onclick="location.replace('#broken')" style="position: fixed; inset: 0"></a>)html",
                               .contentType = "text/html"};
  });
  openLabelled("Action_Route");
  run("expect #done");
  // The plus has to survive the fragment as a plus and not turn into a blank.
  EXPECT_EQ(held(FieldKey::Parameters).json(), Json({{"to", "a+b"}}));
  // The broken fragment empties the field, which is a change of state with no places in it, hence
  // the 0.
  setPlace({320, 600}, 0);
  run("expect-no #done");
  EXPECT_FALSE(held(FieldKey::Parameters));
}

TEST_F(WebEditors, AVideosAddressIsStoredAsItsId) {
  openLabelled("Media_YouTube");
  // Five characters are too few for an id; the sixth brings Done, and clearing the field takes it
  // away again.
  run("tap #address\ntype \"abcde\"\nexpect-no #done\ntype \"f\"\nexpect #done\nclear\nexpect-no #done");
  run("type \"https://www.youtube.com/watch?v=abc123XYZ\"\ntap #done\nexpect #home_screen");
  // Of the whole address only the id was kept, and it alone is accepted when the link is reopened.
  // The built app puts it back into an address that ends in `v=abc123XYZ`.
  run("tap #slot_1\nexpect \"abc123XYZ\"\ntap #done");
  test::Browser browser;
  visit(browser);
  browser.waitFor("document.querySelector('.cinema a[href$=\"v=abc123XYZ\"]')");
}

}  // namespace
}  // namespace zelvo
