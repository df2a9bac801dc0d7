// The benches of what the device provides: fonts, web views, screenshots and outside services.
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "account/account.h"
#include "account/user_data.h"
#include "engine/platform.h"
#include "engine/shapes.h"
#include "engine/social_services.h"
#include "engine/stage.h"
#include "engine/system_fonts.h"
#include "engine/text.h"
#include "engine/typesetter.h"
#include "engine/web_view.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/settings.h"
#include "frame/touch_handlers.h"
#include "harness/bench.h"
#include "harness/memory_analytics.h"
#include "harness/url_encode.h"
#include "harness/workbench.h"

namespace zelvo {
namespace {

constexpr double fontPitch = 55;
constexpr double fontSampleSize = 30;
constexpr std::size_t glyphSampleLength = 8;
constexpr double largeTextSize = 40;
constexpr Point lineOffset{0, 40};
constexpr double webInset = 20;
constexpr Size squareSize{160, 160};
// Used to both sides of the centre, so the squares' centres are 240 apart. At a width of 160 that
// leaves a gap of 80 between them.
constexpr Point squareOffset{120, 0};

void fonts(Workbench& bench) {
  double y = bench.metrics.halfSafeAreaHeightFactor;
  for (const char* font : {FONT1, FONT2, FONT8, FONT5, FONT6, FONT7, FONT8, FONT9, FONT10}) {
    // An icon font has no letters to write its name in, so some of its glyphs follow the name.
    const auto glyphs = glyphsOf(bench.stage().typesetter(), font);
    std::string sample;
    // At most eight glyphs are joined. A font with fewer gives all it has, and one with none
    // leaves the sample empty, which skips the second text below.
    for (std::size_t index = 0; index < std::min(glyphs.size(), glyphSampleLength); ++index) {
      sample += glyphs[index];
    }

    // y is advanced inside the argument, so the first row already stands one pitch below the
    // starting height. The group's origin is the middle of the row: the name ends there and the
    // glyphs begin 15 to the right of it.
    auto& line = bench.add<Group>(Point{bench.metrics.w, y += fontPitch});
    line.setAnchor(anchors::center);
    line.add<Text>(
        {.text = font, .font = glyphs.empty() ? font : "", .size = fontSampleSize, .anchor = anchors::right});
    if (!sample.empty()) {
      line.add<Text>({.text = sample,
                      .font = font,
                      .size = fontSampleSize,
                      .at = {fontSampleSize / 2, 0},
                      .anchor = anchors::left});
    }
  }
}

/// The app's font names, FONT1 to FONT21, there being no FONT3.
std::vector<std::pair<std::string, std::string>> appFonts() {
  std::vector<std::pair<std::string, std::string>> fonts;
  // The null keeps the place of the number that isn't used, so that FONT4, the fourth entry, is
  // still counted as 4.
  const char* const texts[] = {FONT1, FONT2, nullptr, FONT4, FONT5, FONT6, FONT7, FONT8, FONT9, FONT10};
  for (int number = 1; const char* name : texts) {
    if (name) fonts.emplace_back(fmt::format("FONT{}", number), name);
    // The count goes up for the null entry too. Moving this into the condition above would shift
    // the number of each later font by one.
    ++number;
  }
  // The icon fonts carry on the numbering where the first list ends, so their order in
  // categoryIconFonts decides which number they get. The eleventh of them would be FONT21.
  for (int number = 11; const char* name : categoryIconFonts)
    fonts.emplace_back(fmt::format("FONT{}", number++), name);
  return fonts;
}

void listFonts(Workbench& bench) {
  const auto names = systemFontNames();
  bench.print(fmt::format("Looking for \"arial\" among {} fonts", names.size()));
  for (const std::string& name : names) {
    // The name is lowered for the comparison but printed as the system gives it, so "Arial Bold"
    // is found and keeps its capitals.
    if (toLower(name).find("arial") != std::string::npos) bench.print("fontname =", name);
  }
  // What each of the app's names is set in here, as a text in it shows: a word, or an icon font's first
  // glyph.
  Typesetter& typesetter = bench.stage().typesetter();
  for (const auto& [global, name] : appFonts()) {
    // The face is looked at first, and glyphsOf is called only if it has glyphs. For the other
    // fonts the list stays empty, and the sample becomes the word.
    const auto glyphs =
        typesetter.face(name).glyphs.empty() ? std::vector<std::string>{} : glyphsOf(typesetter, name);
    const std::string sample = glyphs.empty() ? "Größe" : glyphs.front();
    // More than one face may come back for a single sample, so the result is a list. An empty list
    // is printed as "nothing".
    const auto faces = typesetter.facesSetting({.text = sample, .font = name, .size = fontSampleSize});
    std::string joined;
    // The comma goes in front of a name once something has been written, so "A" and "B" become "A,
    // B" with no comma at either end.
    for (const auto& face : faces) joined += (joined.empty() ? "" : ", ") + face;
    bench.print(fmt::format("{} \"{}\" =", global, name), joined.empty() ? "nothing" : joined);
  }
}

void testIconChars(Workbench& bench) {
  // The code point lies in Unicode's private use area, so what it looks like depends on the font.
  // In UTF-8 it is the three bytes EE A0 A8, and those are what urlencode gets.
  const std::string glyph = toUtf8(U'\uE828');
  bench.add<Text>({.text = glyph, .font = FONT6, .size = largeTextSize, .at = bench.metrics.center()});
  bench.print(urlencode(glyph));
}

void output(Workbench& bench) {
  // The node itself is returned, because the redirected prints change its text later.
  const auto addLine = [&](Point at) -> Text& {
    return bench.add<Text>({.text = "empty", .size = largeTextSize, .at = at});
  };
  Text& first = addLine(bench.metrics.center() - lineOffset);
  Text& second = addLine(bench.metrics.center() + lineOffset);
  // A memory report is four prints, of which the middle two carry its figures.
  bench.redirectPrints([&first, &second, calls = 0](const std::string&, const std::string& value) mutable {
    // The count lives in the lambda, which is why it is mutable. Turns 0 and 3 are the heading and
    // the end, turn 1 is the heap and turn 2 the pictures. Since the count wraps at four, another
    // report of the same shape would overwrite the same two lines.
    const int turn = calls++ % 4;
    if (turn == 1) first.setText(value);
    if (turn == 2) second.setText(value);
  });

  // The redirection has to be in place before this print, or the turns would be counted from the
  // wrong line. Adding or removing a print here means changing the turns above as well.
  bench.print("Memory report");
  bench.print("Heap:", inMegabytes(heapInUse()));
  bench.print("Pictures:", inMegabytes(bench.stage().cachedBytes()));
  bench.print("End of report");
}

void causeAnError(Workbench& bench) {
  const std::optional<std::string> missing;
  // value() on an empty optional throws std::bad_optional_access before print is reached. Nothing
  // here catches it, so it leaves the bench for its caller.
  bench.print("A text joined with " + missing.value());
}

void takeScreenShot(Workbench& bench) {
  bench.print("Shake the phone (Ctrl+K) to take a screenshot.");
  bench.frame.platform.shaken.connect(bench, [&bench] {
    // A desktop has no photo library.
    const Path folder = bench.frame.folders.documents / "Screenshots";
    // The date alone would give two shots of one day the same name, so the loop's clock is added
    // to it.
    const Path file = folder / fmt::format("{}-{}.png", bench.loop().date(), bench.loop().now().count());
    // The steps run from left to right and stop at the first that fails: without a folder no
    // picture is taken. Either failure is reported in the same words, followed by the path that
    // was tried.
    const bool saved = makeFolder(folder) && bench.stage().capture(bench.metrics.area()).savePng(file);
    bench.print(saved ? "Saved" : "Couldn't save", file.string());
  });
}

// The view is returned before it has loaded anything. Callers start the request themselves, so the
// handler is already connected when the first event comes.
WebView& addWebView(Workbench& bench, const Rect& box) {
  auto& view = bench.add<WebView>({.size = box.size(), .at = box.center(), .id = "web_page"});
  view.urlRequest.connect(view, [&bench](const WebEvent& event) {
    // The words stand in the order of the values of WebEvent::Kind, which serve as the index. If
    // the enum grows past these five, at() throws instead of reading beyond the array.
    constexpr std::array kinds{"link", "form", "other", "loaded", "failed"};
    bench.print(kinds.at(static_cast<std::size_t>(event.kind)), event.url);
    // The other kinds are done once they are printed. A failure also raises an alert, whose answer
    // is ignored as there is just one button.
    if (event.kind != WebEvent::Kind::Failed) return;
    bench.frame.platform.showAlert(bench, {"Error!", event.url + " couldn't be loaded.", {"OK"}}, [](int) {});
  });
  return view;
}

void showResourcePage(Workbench& bench, const Rect& box, Duration delay, const char* page) {
  WebView& view = addWebView(bench, box);
  // The lambda keeps the bare pointer to the page's name until the delay is over, so the text has
  // to outlive this call. The literals passed by the callers do.
  bench.loop().after(view, delay, [&view, page] { view.requestFile(page, Directory::Resource); });
}

void webStorage(Workbench& bench) {
  addWebView(bench, bench.metrics.area()).request(bench.frame.settings.webSiteUrl + "/offline");
}

void testMap(Workbench& bench) {
  // The height is cut by the same inset that moves the top down, so the page still ends at the
  // bottom: 20 + (H - 20) = H.
  showResourcePage(bench, {0, webInset, contentWidth, bench.metrics.H - webInset}, 1s,
                   "assets/harness/map.html");
}

void testImagesWebView(Workbench& bench) {
  // A negative growth draws the sides of the area inwards by 20.
  showResourcePage(bench, bench.metrics.area().grown(-webInset), 400ms, "assets/harness/images.html");
}

void validateWithFacebook(Workbench& bench) {
  UserData& user = bench.account.userData;
  // A stored token skips the sign-in and goes straight to validation. Without one, the login below
  // fetches the token, stores it and then validates it in the same way.
  if (const auto token = user.getFacebookToken()) return bench.outside.socialActions.validateUser(*token);

  bench.outside.facebook.login(bench, bench.frame.settings.facebookAppId, {"publish_actions"},
                               [&bench, &user](const FacebookEvent& event) {
                                 if (event.isError) bench.print("The Facebook sign-in failed.");
                                 // An error and a login are asked about separately. An event that
                                 // is neither is dropped without a print, and nothing is stored
                                 // unless a login has succeeded.
                                 if (!event.isLogin()) return;
                                 user.setFacebookToken(event.token);
                                 bench.outside.socialActions.validateUser(event.token);
                               });
}

void testCarrot(Workbench& bench) {
  const Settings& settings = bench.frame.settings;
  SocialActions& service = bench.outside.socialActions;
  // The service is started before the squares exist, so neither button can be released ahead of
  // it. What it reports arrives in the status callback.
  service.start(bench, settings.facebookAppId, settings.socialActionsSecret,
                [&bench](const std::string& status) { bench.print("Status:", status); });

  // Makes a square and a button of it in one go. The action is moved into the touch handler, which
  // keeps it after this function has returned.
  const auto addSquare = [&](const char* id, Point at, Color color, Callback action) {
    auto& square = bench.add<Rectangle>({.size = squareSize, .at = at, .fill = color, .id = id});
    buttonTouchHandle(bench.frame, square, {.onRelease = std::move(action)});
  };
  addSquare("sign_in", bench.metrics.center() - squareOffset, Color::rgb255(255, 0, 0),
            [&bench] { validateWithFacebook(bench); });
  addSquare("post", bench.metrics.center() + squareOffset, Color::rgb255(0, 255, 0),
            [&service] { service.postAction("create", "newApp"); });
}

using enum Bench::Needs;

// Console marks benches whose outcome is read from the prints. "output" goes without it, since its
// prints are redirected onto the screen.
constexpr Bench benches[] = {
    {"fonts", "The app's fonts", fonts},
    {"listFonts", "Prints the system fonts named Arial, and the faces of FONT1 to FONT21", listFonts,
     Console},
    {"testIconChars", "One glyph of the app's icon font", testIconChars, Console},
    {"output", "A memory report, redirected onto the screen", output},
    {"causeAnError", "Ends in the uncaught-error dialog", causeAnError},
    {"takeScreenShot", "Saves the screen at every shake", takeScreenShot, Console},
    {"webStorage", "The web site's offline page", webStorage},
    {"TestMap", "A map page among the resources", testMap},
    {"TestImagesWebView", "A page of pictures among the resources", testImagesWebView},
    {"testCarrot", "Signs in to Facebook (red) and posts an action (green)", testCarrot, Console},
};

}  // namespace

std::span<const Bench> platformBenches() {
  // Each bench file may call its table "benches", because the name stays inside the unnamed
  // namespace and is handed out through a function like this one.
  return benches;
}

}  // namespace zelvo
