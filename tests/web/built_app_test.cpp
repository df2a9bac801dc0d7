// The built app, served by a real backend and used in a real browser.
#include "web/built_app.h"

#include <fontconfig/fontconfig.h>

#include "base/text.h"
#include "document/template_parameters.h"
#include "support/scripts.h"

namespace zelvo::test {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Closes a quoted attribute, a script and a title before its own elements begin. Two signs would
// show that a page parsed it: an `injected` element in the document, and the image's `throw`,
// since TearDown expects the browser to report no errors.
const std::string markup = R"("'></script></title><injected><img src=x onerror="throw 1">)";

/// `value` with `junk` in place of everything that lies `depth` levels down, or ends sooner.
Json spoiled(Json value, const Json& junk, int depth) {
  // With depth 1, {"a": {"b": 1}} becomes {"a": junk}, and with depth 2 {"a": {"b": junk}}. A
  // plain value met before the depth is used up is replaced on the spot, so a large depth swaps
  // the leaves and keeps the structure.
  if (depth == 0 || !value.is_structured()) return junk;
  // `value` is a copy, so the caller's sample stays as it was. An empty list or object has no
  // members to visit and comes back empty unless the depth has run out.
  for (Json& member : value) member = spoiled(member, junk, depth - 1);
  return value;
}

// One menu type, with the number of places that its menu offers.
struct MenuStyle {
  std::string name;
  // Has to stay within the 15 links of the test's document, as the expected count of menu links is
  // worked out from it alone.
  int slots = 0;
  /// Screens are the same under every menu, so one style visits all templates and the rest one of each kind.
  bool visitsAll = false;

  // GoogleTest finds this by the argument's type and prints the style's name for a parameter, in
  // place of its bytes.
  friend void PrintTo(const MenuStyle& style, std::ostream* out) { *out << style.name; }
};

// GoogleTest builds a new fixture for each parameter, so each style runs with a backend, an app
// and a browser of its own.
class EveryMenuStyle : public BuiltApp, public testing::WithParamInterface<MenuStyle> {};

TEST_P(EveryMenuStyle, LeadsToEveryKindOfScreenAndBack) {
  std::vector<Json> links;
  std::vector<Json> expectations;
  // The loop holds the returned vector until it ends, so both halves of a pair can be moved out of
  // it.
  for (auto& [each, sample] : sampleLinks(GetParam().visitsAll)) {
    links.push_back(std::move(each));
    expectations.push_back(std::move(sample));
  }
  // The ids are gathered with their repeats. A registered template without a sample fails the
  // comparison below, and so does a sample for an unknown template or an id that is listed twice.
  std::vector<std::string> ids;
  for (const Json& sample : templateCases()) {
    for (const Json& id : sample["templates"]) ids.push_back(id);
  }
  std::vector<std::string> registered;
  for (const TemplateEntry& entry : TemplateParameters::all()) registered.emplace_back(entry.id);
  // Asserted rather than expected, because the visit below would say little about a set of samples
  // that doesn't match the registry.
  ASSERT_THAT(ids, testing::UnorderedElementsAreArray(registered));

  // Fifteen links are more than the largest menu here has places for, so each style fills its menu
  // and has to leave the rest out.
  Json slots(15, link("Action_Dial", {{"number", "555"}}));
  // This place holds a word instead of a link and must give no menu entry. The places after it
  // keep their numbers all the same.
  slots[1] = "empty";
  slots[2] = indexOf(links);
  client_->uploadDocument(app_,
                          {{"menu_type", GetParam().name}, {"background_image", picture_}, {"links", slots}});
  open(client_->publish(app_) + "/pwa");

  // One less than the places because of the empty one: 11 links for the grid's 12 places, 4 for
  // the 5 tabs.
  EXPECT_EQ(count(".menu a"), GetParam().slots - 1);
  // SetUp uploads an icon named for 512 pixels beside the plain picture. The natural width tells
  // that this one was loaded, whatever size it is drawn at.
  browser_.waitFor("document.querySelector('.app-icon img').naturalWidth === 512");
  // The left panel's menu has to be opened before a link in it can be clicked.
  if (GetParam().name == "left_panel") browser_.click(".bar button");
  // The second link on show is the third place, since the second place is empty. Addresses count
  // places, hence 3.
  go(".menu a:nth-child(2)", "#/3");

  const Json reports = browser_.evaluate(fixture("visit.js"));
  // The loop below indexes both lists, so a missing report has to end the test here.
  ASSERT_EQ(reports.size(), links.size());
  for (size_t index = 0; index < links.size(); ++index) {
    const Json& report = reports[index];
    const Json& expected = expectations[index];
    SCOPED_TRACE(links[index]["template"]);
    EXPECT_EQ(report["title"], links[index]["label"]);
    // A sample that names no links, pictures or nested parts expects the screen to have none, so
    // an unforeseen one fails too.
    EXPECT_EQ(report["links"], expected.value("links", Json::array()));
    EXPECT_EQ(report["pictures"], expected.value("pictures", 0));
    EXPECT_EQ(report["nested"], expected.value("nested", 0));
    // Each expected text need only occur somewhere in the screen's text, which may hold more than
    // the sample lists.
    for (const Json& words : memberAt(expected, "texts")) {
      EXPECT_THAT(report["text"].get<std::string>(), HasSubstr(words.get<std::string>()));
    }
  }
}

// The style's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must differ from the others. The grid alone visits all templates.
INSTANTIATE_TEST_SUITE_P(BuiltApp, EveryMenuStyle,
                         testing::Values(MenuStyle{"grid", 12, true}, MenuStyle{"list", 7},
                                         MenuStyle{"tabs", 5}, MenuStyle{"left_panel", 9}),
                         [](const auto& test) { return test.param.name; });

// Replaces parts of each sample at several depths and looks at what the screens make of it: no
// element from the markup, no link outside a few schemes, and no words that betray a value of the
// wrong type.
TEST_F(BuiltApp, SpoiledContentIsNeverMarkupOrAScriptLink) {
  // The number is the depth for `spoiled`. From {"rows": [{"title": "Tea"}]}, null at depth 2
  // makes {"rows": [null]}, and the object at depth 3 takes the place of "Tea". Depth 9 is meant
  // for the leaves. An object whose `toString` is a number can't be turned into a string by
  // JavaScript.
  const std::vector<std::pair<Json, int>> spoilers = {
      {markup, 9}, {"javascript:throw 1", 9}, {nullptr, 2}, {{{"toString", 1}}, 3}};
  // Two template ids that don't exist. JavaScript objects inherit a `constructor`, so looking that
  // id up by name in a plain object would find something. The second link has the markup as its
  // label too, and its position is used below.
  std::vector<Json> links = {link("constructor", nullptr), link(markup, 1)};
  for (const Json& sample : templateCases()) {
    // Such samples differ from others only in the address of a feed, so spoiling them would repeat
    // the same screens.
    if (repeatsAFamily(sample)) continue;
    for (const auto& [junk, depth] : spoilers) {
      links.push_back(link(sample["templates"][0], spoiled(sample["value"], junk, depth)));
    }
  }
  // The list is the document's one link, so its screen is the first.
  preview({{"links", Json::array({indexOf(links)})}}, "#/1");

  const Json reports = browser_.evaluate(fixture("visit.js"));
  ASSERT_EQ(reports.size(), links.size());
  // The label comes back character for character, which shows that the title was set as text and
  // not parsed.
  EXPECT_EQ(reports[1]["title"], markup);
  for (const Json& report : reports) {
    SCOPED_TRACE(report);
    EXPECT_EQ(report["injected"], 0);
    // These are the words that JavaScript produces when a missing value, a failed number or a
    // plain object is joined to a string.
    EXPECT_THAT(report["text"].get<std::string>(), Not(AnyOf(HasSubstr("undefined"), HasSubstr("NaN"),
                                                             HasSubstr("[object"), HasSubstr("null"))));
    // A list of what may appear, not of what may not: the spoiler's `javascript:` address fails
    // it, and so does any other scheme, plain `http:` included.
    for (const Json& address : report["links"]) {
      EXPECT_THAT(address.get<std::string>(), AnyOf(StartsWith("https://"), StartsWith("tel:"),
                                                    StartsWith("sms:"), StartsWith("mailto:")));
    }
  }
}

// Gives seven attributes of the document the same wrong value at a time, once as markup, once as
// an inherited JavaScript name and once as a list of mixed types. The page has to open with its
// name and an empty notice.
TEST_F(BuiltApp, OpensWhateverItsAttributesHold) {
  for (const Json& junk : {Json(markup), Json("constructor"), Json::array({nullptr, 1, Json::array()})}) {
    Json document;
    for (const auto* key : {"created_by", "description", "language_id", "hex_color_schema", "menu_type",
                            "background_image", "links"}) {
      document[key] = junk;
    }
    // The address is as odd as the document: a seventh link where there is none, then a word, then
    // a negative number.
    preview(document, "#/7/x/-1");
    // The name was given to `createApp` and isn't among the attributes replaced above, so it has
    // to appear in full, with its tag as plain text.
    EXPECT_EQ(shown("h1"), "Tea <b>room");
    EXPECT_EQ(shown(".notice"), "Nothing here yet");
    EXPECT_EQ(count("injected"), 0);
  }
}

// Loads one document three times, first with the default colour, then with a pale colour, then
// with light bars, and compares the computed colours of the bar.
TEST_F(BuiltApp, WearsTheDocumentsLanguageColourAndIcons) {
  Json call = link("Action_Dial", {{"number", "555"}});
  call["icon"] = "\uE804";
  // This description is a prompt left unanswered, and the masthead expected below leaves it out.
  // The author's line follows the language: "Von Ada" in German.
  Json document = {{"language_id", "de"},
                   {"created_by", "Ada"},
                   {"description", "write_a_brief_description_of_your_app"},
                   {"links", Json::array({call})}};
  // Reads computed styles, so the answer is in the browser's own notation: #E0E012 comes back as
  // rgb(224, 224, 18).
  const auto barColors = [&] {
    return browser_.evaluate(
        "(({color, backgroundColor}) => `${color} on ${backgroundColor}`)"
        "(getComputedStyle(document.querySelector('.bar')))");
  };

  preview(document);
  EXPECT_EQ(shown(".masthead"), "Tea <b>room Von Ada");
  // The icon font's envelope, which the glyph map gives for the stored code point.
  EXPECT_EQ(browser_.evaluate("document.querySelector('.menu .icon').dataset.glyph"), "\uF1EE");
  go(".menu a", "#/1");
  // The button's word comes from the page's own texts in the document's language, as the link
  // brings only a number.
  EXPECT_EQ(shown(".button"), "Anrufen");
  // The document names no colour, so this is the default one, #C0206E, with white text.
  EXPECT_EQ(barColors(), "rgb(255, 255, 255) on rgb(192, 32, 110)");

  // White would be hard to read on this yellow, so the bar's text has to turn dark while its
  // background keeps the colour as given.
  document["hex_color_schema"] = "#E0E012";
  preview(document, "#/1");
  EXPECT_EQ(barColors(), "rgb(24, 26, 32) on rgb(224, 224, 18)");

  // With this option the bar is white instead of filled with the app's colour.
  document["color_schema_option"] = "icons";
  preview(document, "#/1");
  // A dark yellow would be olive, so pale yellow bars take ink.
  EXPECT_EQ(barColors(), "rgb(24, 26, 32) on rgb(255, 255, 255)");
}

/// Calls `visit` with each installed face of that family, listed with its `property`.
template <typename Visit>
void visitFaces(const std::string& family, const char* property, Visit visit) {
  // Asks fontconfig for the installed faces of the family. The pattern, the set of properties and
  // the list of faces are this function's to free, and a face and what it holds last only until
  // the list is destroyed, so `visit` must copy what it wants to keep.
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // The faces come back with this property alone, so `visit` can read no other from them. The null
  // ends the argument list.
  FcObjectSet* properties = FcObjectSetBuild(property, nullptr);
  FcFontSet* faces = FcFontList(nullptr, pattern, properties);
  // The list may be null, and for a family that isn't installed it is empty. In both cases `visit`
  // isn't called.
  for (int i = 0; faces && i < faces->nfont; ++i) visit(faces->fonts[i]);
  if (faces) FcFontSetDestroy(faces);
  FcObjectSetDestroy(properties);
  FcPatternDestroy(pattern);
}

/// Whether an installed face of that family has a glyph for the character.
bool hasGlyph(const std::string& family, char32_t character) {
  bool found = false;
  visitFaces(family, FC_CHARSET, [&](FcPattern* face) {
    FcCharSet* characters = nullptr;
    // Once a face has the character, `found` stays true and the later faces aren't asked. The
    // character set belongs to the face and isn't freed here.
    found = found || (FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) == FcResultMatch &&
                      FcCharSetHasChar(characters, character));
  });
  return found;
}

/// Every name that the faces of that family go by, such as a weight's own ("Roboto Medium") or a short one.
std::vector<std::string> namesOf(const std::string& family) {
  std::vector<std::string> names;
  visitFaces(family, FC_FAMILY, [&](FcPattern* face) {
    FcChar8* name = nullptr;
    // A face can hold several family names under successive indexes, and the first index without
    // one ends the loop. The names are copied, as the face is destroyed before this function
    // returns.
    for (int index = 0; FcPatternGetString(face, FC_FAMILY, index, &name) == FcResultMatch; ++index) {
      names.emplace_back(reinterpret_cast<const char*>(name));
    }
  });
  return names;
}

// Compares the fonts that the browser reports for each text with the glyphs that fontconfig finds
// in them. Each reported face must have some of the letters, together they must have all of them,
// and each must be the script's own family or Roboto.
TEST_F(BuiltApp, DrawsEveryScriptInFacesThatHaveIt) {
  // Besides a word of each script, phrases as people type them, with spaces, conjuncts, stacks and joiners.
  std::vector<ScriptSample> samples(scriptSamples.begin(), scriptSamples.end());
  samples.insert(samples.end(), {{"Tamil", "பில்டர் காபி", "Noto Sans Tamil"},
                                 {"Tamil", "புதிய ரொட்டி", "Noto Sans Tamil"},
                                 {"Myanmar", "လက်ဖက်သုပ်", "Noto Sans Myanmar"},
                                 {"Tibetan", "བཀྲ་ཤིས་བདེ་ལེགས།", "Noto Serif Tibetan"},
                                 {"Sinhala", "ශ්‍රී ලංකාව", "Noto Sans Sinhala"},
                                 {"Ethiopic", "ቡና ቤት", "Noto Sans Ethiopic"}});
  // In titles, and in a row's description, whose words are of the document's language.
  Json rows = Json::array();
  // Each sample gives two elements, a title and a description, which the loop below relies on when
  // it halves its index.
  for (const auto& sample : samples) rows.push_back({{"title", sample.word}, {"description", sample.word}});
  client_->uploadDocument(app_,
                          {{"language_id", "ta"}, {"links", {link("List_Description", {{"rows", rows}})}}});
  open(client_->publish(app_) + "/pwa#/1");
  browser_.waitFor("document.querySelector('.screen:not(.covered) .texts h2')");
  // Numbers the texts in document order so that each can be asked for by its id, and returns how
  // many there are. Any other count than two per sample would pair texts with the wrong samples.
  ASSERT_EQ(browser_.evaluate("[...document.querySelectorAll('.screen:not(.covered) .texts :is(h2, p)')]"
                              ".map((words, index) => words.id = `script-${index}`).length"),
            2 * samples.size());
  for (std::size_t index = 0; index < 2 * samples.size(); ++index) {
    // Indexes 0 and 1 are the title and the description of the first sample, 2 and 3 those of the
    // second.
    const auto& [script, word, family] = samples[index / 2];
    SCOPED_TRACE(word);
    // A box stands in the face that was asked for, which has none of the script's letters.
    std::u32string undrawn = toCodePoints(word);
    std::vector<std::vector<std::string>> faces;
    // Lists the faces that really drew the element, which may differ from the families that the
    // style sheet asks for.
    for (const Json& face : browser_.platformFonts(fmt::format("#script-{}", index))) {
      const std::string name = face["familyName"];
      const auto drawn = [&](char32_t letter) { return hasGlyph(name, letter); };
      EXPECT_TRUE(std::ranges::any_of(toCodePoints(word), drawn)) << script << " drawn partly in " << name;
      // Each face strikes out the letters that it has. The marks and joiners count as well, as the
      // word is split into code points.
      std::erase_if(undrawn, drawn);
      // All names of the family are kept, because the browser may report a face by the name of its
      // weight.
      faces.push_back(namesOf(name));
    }
    EXPECT_TRUE(undrawn.empty()) << script << " lacks " << toUtf8(undrawn);
    // Another script's face may share a few letters, and lack the marks that join them.
    if (*family) {
      // Checks every face that took part, so a single letter borrowed from another script's font
      // fails the sample.
      EXPECT_THAT(faces, testing::Each(AnyOf(Contains(std::string(family)), Contains("Roboto")))) << script;
    }
  }
}

// Puts an emoji beside words of Latin, Hebrew, Ethiopic and Arabic script, and checks that the
// colour font draws it in each.
TEST_F(BuiltApp, DrawsEmojiInColourBesideWordsOfAnyScript) {
  // Each of these emoji has plain outlines in a face of symbols too, and draws as a picture unless asked not
  // to.
  const std::pair<const char*, char32_t> texts[] = {
      {"Kaffee ☕ קפה 24/7", U'☕'}, {"⚽ 2:1", U'⚽'}, {"ቡና ቤት ⌛ 3", U'⌛'}, {"مقهى ⛵ ٣٤", U'⛵'}};
  Json rows = Json::array();
  for (const auto& [words, emoji] : texts) rows.push_back({{"title", words}, {"description", "x"}});
  client_->uploadDocument(app_, {{"links", {link("List_Description", {{"rows", rows}})}}});
  open(client_->publish(app_) + "/pwa#/1");
  browser_.waitFor("document.querySelector('.screen:not(.covered) .texts h2')");
  browser_.evaluate(
      "void [...document.querySelectorAll('.screen:not(.covered) .texts h2')]"
      ".forEach((words, index) => words.id = `emoji-${index}`)");
  for (std::size_t index = 0; index < std::size(texts); ++index) {
    const auto& [words, emoji] = texts[index];
    SCOPED_TRACE(words);
    std::vector<std::string> drawing;
    for (const Json& face : browser_.platformFonts(fmt::format("#emoji-{}", index))) {
      // The faces that draw the words are passed over, as they lack the emoji. What remains must
      // be the colour font alone: an empty list fails, and so does a second face that also has the
      // character.
      if (hasGlyph(face["familyName"], emoji)) drawing.push_back(face["familyName"]);
    }
    EXPECT_THAT(drawing, testing::ElementsAre("Noto Color Emoji"));
  }
}

// Takes each screen twice, with the clamps in force and with their clipping lifted. If the two
// pictures are the same, the clamps cut nothing off the names.
TEST_F(BuiltApp, TheMastheadAndTheBarsShowTheMarksOfTallScriptsWhole) {
  // Two pictures can be compared only when the page is at rest, so this waits for the fonts, the
  // running animations and two frames. The first frame's callback runs before that frame is
  // painted, the second after it.
  const auto shot = [&](const std::string& file) {
    browser_.evaluate(
        "document.fonts.ready.then(() => Promise.all(document.getAnimations().map((each) => each.finished)))"
        ".then(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))))");
    browser_.saveScreenshot(folder_.path() / file);
    return readFile(folder_.path() / file).value();
  };
  // Whatever the clamps cut shows once they cut nothing, and only the name's marks could be cut here.
  const std::string unclipped =
      "document.head.append(Object.assign(document.createElement('style'), {id: 'unclipped', textContent: "
      "':is(.clamped, .bar h1, .label) { overflow: visible !important; }'}))";
  const std::string names[] = {"လက်ဖက်သုပ်", "བཀྲ་ཤིས་བདེ་ལེགས།", "ꦗꦮꦶ ꦱꦸꦏ", "ຫຼວງພະບາງ", "قَهْوَةٌ عَرَبِيَّةٌ"};
  for (const std::string& name : names) {
    // `preview` uploads to the app in `app_`, so each name needs an app of its own to appear in
    // the masthead.
    app_ = client_->createApp(name);
    Json call = link("Action_Dial", {{"number", "5"}});
    // The same name as the label brings it into the menu and into the bar of the first screen.
    call["label"] = name;
    for (const std::string menu : {"grid", "list", "tabs"}) {
      preview({{"menu_type", menu}, {"created_by", name}, {"description", name}, {"links", {call}}});
      for (const std::string screen : {"#/", "#/1"}) {
        SCOPED_TRACE(fmt::format("{} in the {} menu at {}", name, menu, screen));
        // The second screen is shown on the same page, which still has the style added for the
        // first. It must go before the clamped picture is taken, or both pictures would be
        // unclipped.
        browser_.evaluate(fmt::format(
            "void (location.hash = '{}', document.getElementById('unclipped')?.remove())", screen));
        const std::string clamped = shot("clamped.png");
        browser_.evaluate(unclipped);
        // Compared as a plain truth, so that a failure prints the trace above and not the bytes of
        // two pictures.
        EXPECT_TRUE(shot("unclipped.png") == clamped);
      }
    }
  }
}

TEST_F(BuiltApp, TheAppsInitialIsItsFirstWholeLetter) {
  // A cluster of marks and joined letters, and an emoji sequence, are each one letter to a reader.
  const std::pair<const char*, const char*> cases[] = {
      {"क्षेत्र", "क्षे"},
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467 Home", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
      {"n\u0303andu", "N\u0303"},
      {"किताब", "कि"},
      {"tea", "T"}};
  for (const auto& [name, initial] : cases) {
    // The fixture's icon was uploaded to the first app only. The initial is read from the icon's
    // element in each new app.
    app_ = client_->createApp(name);
    preview({{"links", {link("Action_Dial", {{"number", "5"}})}}});
    // The expected initial is also in upper case where the script has one: "tea" gives T, and an n
    // with a combining tilde gives N with its tilde.
    EXPECT_EQ(browser_.evaluate("document.querySelector('.app-icon').dataset.initial"), initial) << name;
  }
}

// Follows one list through search, a visit to a row and the way back, and another through a tick
// that has to outlast a new load of the page.
TEST_F(BuiltApp, ListsSearchFoldAndRememberTheirState) {
  const Json further = link("Action_Dial", {{"number", "555"}});
  // Both lists share these rows. The second alone has a link, so it is the one that `a.row` finds
  // in the grouped list.
  const Json content = {{"search", true},
                        {"rows",
                         {{{"title", "Tea"}, {"category", "Drinks"}},
                          {{"title", "Crème"}, {"category", "Sweets"}, {"link", further}},
                          {{"title", "Pie"}, {"category", "Sweets"}}}}};
  const Json document = {{"links", {link("List_Grouped", content), link("List_Simple_Checkbox", content)}}};
  // Setting an input's value from a script fires no event, so the `input` event is sent by hand.
  // The words are put between single quotes in the script and must not contain one.
  const auto search = [&](const std::string& words) {
    browser_.evaluate(
        fmt::format("Object.assign(document.querySelector('.search input'), {{value: "
                    "'{}'}}).dispatchEvent(new Event('input'))",
                    words));
    return shown();
  };

  // Someone who arrives by a shared address can still go back, level by level.
  preview(document, "#/1/2");
  go(".screen:not(.covered) .bar button", "#/1");
  // Each group shows its name and its number of rows. The first group is open and shows Tea, while
  // Sweets shows just its count of 2.
  EXPECT_EQ(shown(), "Drinks 1 Tea Sweets 2");
  EXPECT_EQ(search("soup"), "Nothing found");
  // Neither case nor accents matter to the search. The group now counts its matches, 1 instead of
  // 2, and shows them.
  EXPECT_EQ(search("CREME"), "Sweets 1 Crème");
  // The row is the only one left on show, yet its address keeps its place in the whole list, 2.
  go("a.row", "#/1/2");
  go(".screen:not(.covered) .bar button", "#/1");
  // The search is still in force after the return from the row's screen.
  EXPECT_EQ(shown(), "Sweets 1 Crème");

  preview(document, "#/2");
  browser_.click("label.row:nth-child(3)");
  // Opens the document anew, so the tick has to come from what the browser stored and not from the
  // page's memory.
  preview(document, "#/2");
  EXPECT_EQ(count(":checked"), 1);
  EXPECT_EQ(shown(":checked ~ .texts"), "Pie");
}

// Goes through a gallery, a zoomable picture and a video in the three tabs of one document.
TEST_F(BuiltApp, PicturesTurnAndZoomAndVideosPlay) {
  const Json pictures = {{"images", Json(12, picture_)}};
  const Json document = {{"menu_type", "tabs"},
                         {"links",
                          {link("Image_Gallery", pictures), link("Image_Zoomable", pictures),
                           link("Media_Vimeo", {{"video_id", "1234567"}})}}};
  preview(document);

  go(".gallery a:nth-child(5)", "#/1/5");
  // The pictures lie side by side, each as wide as the window, so the fifth begins four widths
  // from the left.
  browser_.waitFor("document.querySelector('.track').scrollLeft === 4 * innerWidth");
  browser_.click("[aria-label=Next]");
  browser_.waitFor("document.querySelector('.progress').textContent === '6 / 12'");

  go(".menu a:nth-child(2)", "#/2");
  browser_.click("[aria-label='Zoom in']");
  // The picture's box is measured as drawn, so a zoom made by a transform counts as well.
  EXPECT_GT(
      browser_.evaluate("document.querySelector('.slide img').getBoundingClientRect().width / innerWidth"),
      1.5);

  // The player is loaded only once someone asks to play, and then only if it can be reached.
  go(".menu a:nth-child(3)", "#/3");
  EXPECT_EQ(count("iframe"), 0);
  browser_.click(".play");
  // The player stops being busy once its attempt is over, whether or not it succeeded. Checking
  // sooner would find no frame merely because none had been added yet.
  browser_.waitFor("document.querySelector('.player[aria-busy=false]')");
  EXPECT_EQ(count("iframe"), 0);
  EXPECT_EQ(shown(".player"), "Can’t be shown here");
  EXPECT_EQ(shown(".cinema .button"), "Open in Vimeo");
}

/// The contrast of each element's text, or with `ofFill` its own background, with whatever lies behind it.
const char* const contrasts = R"js((selectors, ofFill = false) => {
  const channels = (color) => color.match(/[\d.]+/g).map(Number);
  const luminance = (color) => {
    const [red, green, blue] = channels(color).slice(0, 3).map((channel) => channel / 255)
        .map((channel) => (channel <= 0.04045 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4));
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
  };
  const behind = (node) => {
    for (let each = node; each; each = each.parentElement) {
      const color = getComputedStyle(each).backgroundColor;
      if (channels(color)[3] !== 0) return color;
    }
    return 'rgb(255, 255, 255)';
  };
  return Object.fromEntries(selectors.map((selector) => {
    const node = document.querySelector(`.screen:not(.covered) ${selector}, .menu ${selector}`);
    const front = ofFill ? getComputedStyle(node).backgroundColor : getComputedStyle(node).color;
    const [light, dark] = [luminance(front), luminance(behind(ofFill ? node.parentElement : node))]
        .sort((one, other) => other - one);
    return [selector, Math.round((light + 0.05) / (dark + 0.05) * 100) / 100];
  }));
})js";

// Contrasts a page that the test's own backend serves with one at a name reserved for examples.
// The first must appear in a frame, the second must give way to a card with a link.
TEST_F(BuiltApp, EmbeddedPagesThatCantBeReachedShowTheirCard) {
  const std::string reachable = backend_.url() + "/faq";
  const Json document = {{"menu_type", "tabs"},
                         {"links",
                          {link("Action_Website", {{"url", reachable}}),
                           link("Action_Survey", {{"url", "https://survey.example.org/a"}})}}};

  preview(document, "#/1");
  browser_.waitFor("document.querySelector('.reachable[aria-busy=false] iframe')");
  EXPECT_EQ(browser_.evaluate("document.querySelector('.screen:not(.covered) iframe').src"), reachable);
  EXPECT_THAT(shown(".address-strip"), HasSubstr("Open"));

  go(".menu a:nth-child(2)", "#/2");
  // Waits for the attempt to end, so that the missing frame below is a result and not a state in
  // between. The selector keeps to the screen on show.
  browser_.waitFor("document.querySelector('.screen:not(.covered) .reachable[aria-busy=false]')");
  EXPECT_EQ(count(".screen:not(.covered) iframe"), 0);
  // The card takes the link's label as its title and shows the address by its host alone, while
  // its button keeps the full address.
  EXPECT_EQ(shown(".screen:not(.covered) .card"), "Action_Survey survey.example.org Open");
  EXPECT_EQ(browser_.evaluate("document.querySelector('.screen:not(.covered) .card a').href"),
            "https://survey.example.org/a");
}

// A colour for the app, and whether its bars are to be light.
struct Colour {
  std::string hex;
  // Sets the document's `color_schema_option` to "icons", which makes the bars white.
  bool hasLightBars = false;

  friend void PrintTo(const Colour& colour, std::ostream* out) { *out << colour.hex; }
};

class EveryColour : public BuiltApp, public testing::WithParamInterface<Colour> {};

// Measures the contrast of texts, icons and filled shapes on the home screen and three others, for
// one colour at a time. The colours run from dark blue through strong yellow to pure white.
TEST_P(EveryColour, KeepsEveryTextAndIconReadable) {
  const Json buttons = {{"title", "Further"},
                        {"description", "On"},
                        {"rows",
                         {{{"title", "Book"}, {"link", link("Action_Dial", {{"number", "555"}})}},
                          {{"title", "Ask"}, {"link", link("Action_SMS", {{"number", "555"}})}}}}};
  const Json questions = {{"rows", {{{"title", "Why?"}, {"description", "Because"}}}}};
  Json document = {{"hex_color_schema", GetParam().hex},
                   {"background_image", picture_},
                   {"links",
                    {link("Other_ContentBlock1_Button2", buttons), link("List_FAQ", questions),
                     link("Action_Dial", {{"number", "555"}})}}};
  if (GetParam().hasLightBars) document["color_schema_option"] = "icons";
  // Small text needs 4.5:1; an icon, like large text, 3:1.
  const auto readable = [](const Json& found, double least) {
    for (const auto& [selector, ratio] : found.items()) EXPECT_GE(ratio.get<double>(), least) << selector;
  };

  // The tiles over the background picture are solid, and their icons stand out from them.
  preview(document);
  EXPECT_EQ(browser_.evaluate("getComputedStyle(document.querySelector('.menu a')).backgroundColor"),
            "rgb(255, 255, 255)");
  // The script goes in as an argument and not as part of the format string, so its own braces need
  // no doubling.
  readable(browser_.evaluate(fmt::format("({})(['.label', '.masthead h1'])", contrasts)), 4.5);
  readable(browser_.evaluate(fmt::format("({})(['.badge .icon'])", contrasts)), 3);
  // With `true` the badge's own fill is measured against the tile behind it. A shape need only be
  // discernible, so the limit lies far below the one for text.
  readable(browser_.evaluate(fmt::format("({})(['.badge'], true)", contrasts)), 1.1);

  go(".menu a", "#/1");
  readable(
      browser_.evaluate(fmt::format(
          "({})(['.bar h1', '.prose h2', '.prose p', '.button:not(.quiet)', '.button.quiet'])", contrasts)),
      4.5);
  // The ratios are worked out from colours alone, so a quiet button that was faded by its opacity
  // would pass them and still be hard to read.
  EXPECT_EQ(browser_.evaluate("getComputedStyle(document.querySelector('.button.quiet')).opacity"), "1");

  preview(document, "#/2");
  // The answer is folded away until its question is clicked.
  browser_.click("summary");
  readable(browser_.evaluate(fmt::format("({})(['.question :is(h2, h3)', '.question p'])", contrasts)), 4.5);

  // A card's button and emblem show as shapes on the white card, however pale the app's colour.
  preview(document, "#/3");
  readable(browser_.evaluate(fmt::format("({})(['.emblem', '.button'], true)", contrasts)), 1.2);
  readable(browser_.evaluate(fmt::format("({})(['.emblem .icon'])", contrasts)), 3);
  readable(browser_.evaluate(fmt::format("({})(['.button'])", contrasts)), 4.5);
}

INSTANTIATE_TEST_SUITE_P(BuiltApp, EveryColour,
                         testing::Values(Colour{"#C0206E"}, Colour{"#E0E012"}, Colour{"#FFD6E0"},
                                         Colour{"#F6F1E7", true}, Colour{"#E91E63"}, Colour{"#3CB371"},
                                         Colour{"#12355B"}, Colour{"#FFFFFF", true}),
                         [](const auto& test) {
                           // Drops the leading #, which a test's name may not hold: #FFFFFF with
                           // light bars becomes FFFFFF_light.
                           return test.param.hex.substr(1) + (test.param.hasLightBars ? "_light" : "");
                         });

// Checks where titles stand and whether they fit, and then what names a screen: its link's label,
// its row or button, the picture on show, or the kind of screen when nothing else does. The page's
// own title follows along.
TEST_F(BuiltApp, TitlesAreCentredWholeAndTheScreensOwn) {
  const std::string longLabel = "Reservations for the whole family on Sundays";
  const Json buttons = {
      {"rows", {{{"title", "Book a table"}, {"link", link("Action_Dial", {{"number", "5"}})}}}}};
  // Without a label the link can't name its screen, so the title has to come from the row or the
  // button that leads there.
  Json call = link("Action_Dial", {{"number", "5"}});
  call.erase("label");
  // The second row has no title either, which leaves nothing but the kind of screen to name it.
  const Json products = {
      {"rows", {{{"title", "Green tea"}, {"price", "$3"}, {"link", call}}, {{"link", call}}}}};
  Json document = {
      {"menu_type", "tabs"},
      {"links",
       {link("Action_Dial", {{"number", "555"}}), link("Image_Gallery", {{"images", Json(3, picture_)}}),
        link("Other_ContentBlock1_Button1", buttons), link("List_Product_Square", products),
        link("Action_Dial", {{"number", "555"}})}}};
  const std::vector<std::string> labels = {"Call", longLabel, "Reservations", "Opening hours", "Информация"};
  // Labels and links are matched by position. There must not be more labels than links, as writing
  // past the end of a JSON array extends it.
  for (size_t index = 0; index < labels.size(); ++index) document["links"][index]["label"] = labels[index];
  // Where the middle of each line of the title lies, against the middle of the bar.
  const auto offCentre = [&] {
    // Gives one number for each line. In a bar from 0 to 320, a line that starts at 100 and is 120
    // wide gives 100 + 60 - 0 - 160 = 0, which is centred.
    return browser_.evaluate(R"js((() => {
      const title = document.querySelector('.screen:not(.covered) .bar h1');
      const bar = title.parentElement.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(title);
      return [...range.getClientRects()].map((line) => Math.round(line.x + line.width / 2 - bar.x - bar.width / 2));
    })())js");
  };
  // Content that overflows its box has a scroll size above its client size, in height or in width.
  // The doubled braces come out single after formatting.
  const auto isWhole = [&](const std::string& selector) {
    return browser_.evaluate(fmt::format(
        "(({{scrollHeight, clientHeight, scrollWidth, clientWidth}}) => scrollHeight <= clientHeight && "
        "scrollWidth <= clientWidth)(document.querySelector('{}'))",
        selector));
  };

  const auto pageTitle = [&] { return browser_.evaluate("document.title"); };
  preview(document, "#/1");
  EXPECT_EQ(offCentre(), Json::array({0}));
  EXPECT_EQ(pageTitle(), "Call – Tea <b>room");
  go(".menu a:nth-child(2)", "#/2");
  EXPECT_EQ(shown(".screen:not(.covered) .bar h1"), longLabel);
  // Two zeros: the long title takes two lines, and each of them is centred by itself.
  EXPECT_EQ(offCentre(), Json::array({0, 0}));
  EXPECT_EQ(isWhole(".screen:not(.covered) .bar h1"), true);
  for (const auto* tab :
       {".menu a:nth-child(3) .label", ".menu a:nth-child(4) .label", ".menu a:nth-child(5) .label"}) {
    EXPECT_EQ(isWhole(tab), true) << tab;
  }

  // A picture's screen is titled after the picture on show, and its address follows, with no step in history.
  go(".gallery a:nth-child(2)", "#/2/2");
  EXPECT_EQ(shown(".screen:not(.covered) .bar h1"), "Picture 2");
  // Taken after the step to the second picture, so that it can tell whether turning the pages adds
  // a step.
  const Json steps = browser_.evaluate("history.length");
  // The track has to rest at the second picture before the click, as Next moves on from the place
  // where it is.
  browser_.waitFor("document.querySelector('.track').scrollLeft === innerWidth");
  browser_.click("[aria-label=Next]");
  browser_.waitFor("document.querySelector('.screen:not(.covered) .bar h1').textContent === 'Picture 3'");
  EXPECT_EQ(browser_.evaluate("location.hash"), "#/2/3");
  EXPECT_EQ(pageTitle(), "Picture 3 – Tea <b>room");
  EXPECT_EQ(browser_.evaluate("history.length"), steps);
  // Loads the address that the turning left behind, which has to lead straight to the third
  // picture, two widths along.
  open(browser_.evaluate("location.href"));
  EXPECT_EQ(shown(".screen:not(.covered) .bar h1"), "Picture 3");
  browser_.waitFor("document.querySelector('.track').scrollLeft === 2 * innerWidth");

  // A row's screen is titled as the row, or else after what the screen is.
  go(".menu a:nth-child(4)", "#/4");
  go(".screen:not(.covered) a.row", "#/4/1");
  EXPECT_EQ(shown(".screen:not(.covered) .bar h1"), "Green tea");
  EXPECT_EQ(pageTitle(), "Green tea – Tea <b>room");
  go(".screen:not(.covered) .bar button", "#/4");
  EXPECT_EQ(pageTitle(), "Opening hours – Tea <b>room");
  go(".screen:not(.covered) a.row:nth-child(2)", "#/4/2");
  // The name of the screen's kind stands in, since neither the link nor the row has a title.
  EXPECT_EQ(shown(".screen:not(.covered) .bar h1"), "Phone call");

  // A button's screen is titled as the button.
  go(".menu a:nth-child(3)", "#/3");
  go(".screen:not(.covered) .button", "#/3/1");
  EXPECT_EQ(shown(".screen:not(.covered) .bar h1"), "Book a table");

  // A home screen is the app's alone.
  document["menu_type"] = "grid";
  preview(document, "#/2");
  EXPECT_EQ(pageTitle(), "Reservations for the whole family on Sundays – Tea <b>room");
  // In the grid the bar's button leads from a screen to the home screen, whose address names no
  // link.
  go(".screen:not(.covered) .bar button", "#/");
  EXPECT_EQ(pageTitle(), "Tea <b>room");
}

/// How far the layout moves from the moment that the page goes to a screen until its pictures have come or
/// failed.
const char* const layoutShift = R"js((address) => new Promise((done) => {
  const since = performance.now();
  let shift = 0;
  new PerformanceObserver((entries) => {
    for (const entry of entries.getEntries()) shift += entry.startTime >= since ? entry.value : 0;
  }).observe({type: 'layout-shift'});
  location.hash = address;
  const settled = () => [...document.querySelectorAll('.screen:not(.covered) img')].every((picture) => picture.complete);
  const wait = () => (settled() ? setTimeout(() => done(Math.round(shift * 1000) / 1000), 300) : setTimeout(wait, 20));
  requestAnimationFrame(wait);
}))js";

// Visits 55 screens whose pictures come late or not at all, and measures how far each layout moves
// meanwhile. A screen passes when it has reserved the room before the picture is known.
TEST_F(BuiltApp, ScreensKeepTheirShapeWhilePicturesArrive) {
  // The backend has no such file and answers 404, so this picture fails to load on each screen
  // that uses it.
  const Json missing = {{"source", {{"url", backend_.url() + "/files/missing.jpg"}}}};
  // Stretches a code to the given size and uploads it. The upload's address is all that the
  // document gets, with no thumbnails.
  const auto shaped = [&](int width, int height) {
    const std::string file =
        server::convertPicture(server::drawQrCode("shape").value(), {.width = width, .height = height})
            .value();
    return Json{{"source", {{"url", client_->uploadPicture(app_, file)}}}, {"thumbnails", Json::array()}};
  };
  const Json qrCode = {{"code", "https://www.example.org"}, {"url", address_}};
  const std::string bars = client_->uploadPicture(app_, server::drawBarCode("90311017", "ean8").value());
  const Json barCode = {{"code", "90311017"}, {"codetype", "ean8"}, {"url", bars}};
  std::string longText;
  while (longText.size() < 2000) longText += "Fresh tea and cake by the harbour, every day but Monday. ";
  // A header picture of any shape, before a short text or a long one, on each kind of block that has one.
  // Each is a picture of its own, which no screen before has brought into the browser's cache.
  const auto headedBlocks = [&] {
    Json headed = Json::array();
    // Five shapes with two texts each make ten blocks. The pair of zeros stands for the picture
    // that is missing.
    for (const auto& [width, height] :
         {std::pair{0, 0}, {1200, 2400}, {900, 900}, {1600, 1200}, {3000, 1000}}) {
      const Json picture = width ? shaped(width, height) : missing;
      for (const std::string& words : {std::string("Since 1990"), longText}) {
        headed.push_back({{"title", "Story"}, {"description", words}, {"image", {{"images", {picture}}}}});
      }
    }
    return headed;
  };
  Json blocks = Json::array();
  for (const char* id : {"Other_ContentBlock3", "Other_ContentBlock3_Button1", "Other_ContentBlock3_Button2",
                         "Other_ContentBlock4"}) {
    // The blocks are made anew for each template and not reused, which makes 40 links from four
    // templates.
    for (const Json& story : headedBlocks()) blocks.push_back(link(id, story));
  }
  const Json headed = headedBlocks();
  // The order fixes the addresses below: 1 and 2 are the codes, 3 the list of blocks, 4 the
  // gallery, 5 the single picture and 6 the project list.
  const Json document = {
      {"links",
       {link("Other_QRCode", qrCode), link("Other_BarCode", barCode), indexOf(blocks),
        link("Image_Gallery", {{"images", {missing, picture_}}}),
        link("Image_Single", {{"images", {missing}}}), link("Smart_Project_List", {{"rows", headed}})}}};
  preview(document);
  // The screens of the fixed links come first, then #/3/1 to #/3/40 for the blocks and #/6/1 to
  // #/6/10 for the projects.
  std::vector<std::string> screens = {"#/1", "#/2", "#/4", "#/4/1", "#/5"};
  for (std::size_t index = 1; index <= blocks.size(); ++index)
    screens.push_back(fmt::format("#/3/{}", index));
  for (std::size_t index = 1; index <= headed.size(); ++index)
    screens.push_back(fmt::format("#/6/{}", index));
  for (const std::string& screen : screens) {
    SCOPED_TRACE(screen);
    EXPECT_LT(browser_.evaluate(fmt::format("({})('{}')", layoutShift, screen)).get<double>(), 0.01);
    // Returns to the home screen, so that the next measurement again begins with a change from
    // home to a screen.
    browser_.evaluate("void (location.hash = '#/')");
  }
  // The backend's answers to the pictures that it doesn't have.
  EXPECT_THAT(browser_.takeErrors(), testing::Each(HasSubstr("404")));
}

// Fills the name, the author, the descriptions and the buttons with 200 characters each, and
// measures what share of the screen is left for the rest.
TEST_F(BuiltApp, LongTextsLeaveTheScreenToUse) {
  // Six copies of the 34-character phrase make 204 characters. The cut to 200 then ends within the
  // last word, at "harb".
  std::string words;
  while (words.size() < 200) words += "Fresh tea and cake by the harbour ";
  // As long as a name may be, and no space at its end.
  words.resize(200);
  app_ = client_->createApp(words);
  const Json call = link("Action_Dial", {{"number", "5"}});
  const Json product = {{"title", words}, {"description", words}, {"price", "From 12.50 euros a person"}};
  const Json buttons = {{"title", "Story"},
                        {"rows", {{{"title", words}, {"link", call}}, {{"title", words}, {"link", call}}}}};
  const Json document = {
      {"created_by", words},
      {"description", words},
      {"links",
       {link("List_Product_Square", {{"rows", {product}}}), link("Other_ContentBlock1_Button2", buttons)}}};

  // The masthead cuts its texts short, and keeps them whole in their titles.
  preview(document);
  // The first menu link has to end within the upper 60 percent of the window, however long the
  // texts above it are.
  EXPECT_LT(
      browser_.evaluate("document.querySelector('.menu a').getBoundingClientRect().bottom / innerHeight"),
      0.6);
  EXPECT_EQ(browser_.evaluate("document.querySelector('.masthead h1').title"), words);

  // A long price leaves a row's texts half the row.
  go(".menu a", "#/1");
  EXPECT_GE(browser_.evaluate("(({offsetWidth, parentElement}) => offsetWidth / parentElement.offsetWidth)"
                              "(document.querySelector('.screen:not(.covered) .texts'))"),
            0.45);
  preview(document, "#/2");
  // The buttons of a content block leave most of the screen to its text.
  EXPECT_LT(browser_.evaluate("document.querySelector('.screen:not(.covered) footer').offsetHeight / "
                              "document.querySelector('#app').offsetHeight"),
            0.3);
}

// Uses a word of 200 letters without a place to break, and a code of at least 12,000 characters,
// in a narrow window. Each text has to be cut at first and whole after a click.
TEST_F(BuiltApp, LongWordsAreCutShortAndShownWholeAtATap) {
  const std::string word(200, 'x');
  std::string code;
  while (code.size() < 12'000)
    code += "https://www.example.org/menu?dish=" + std::to_string(code.size()) + "&";
  Json rows =
      Json::array({{{"title", "Tea"}, {"price", word}, {"link", link("Action_Dial", {{"number", "5"}})}}});
  Json document = {{"menu_type", "grid"},
                   {"created_by", word},
                   {"links",
                    {link("List_Product_Square", {{"rows", rows}}),
                     link("Other_QRCode", {{"code", code}, {"url", address_}})}}};
  browser_.resize(320, 640);
  // How many lines a text shows, if only in part above the edge where it is clipped, and how many it has.
  const auto lines = [&](const std::string& selector) {
    // Lines are told apart by their rounded tops, as one line can have several boxes. A line
    // counts as shown if it begins more than a pixel above the edge where the text is clipped. The
    // result is a pair, such as [2, 9] for two lines shown of nine.
    return browser_.evaluate(fmt::format(
        "((words) => {{ const range = document.createRange(); range.selectNodeContents(words); "
        "const tops = new Set([...range.getClientRects()].map((line) => Math.round(line.top))); "
        "const bottom = words.getBoundingClientRect().top + words.clientTop + words.clientHeight; "
        "return [[...tops].filter((top) => top < bottom - 1).length, tops.size]; "
        "}})(document.querySelector('{}'))",
        selector));
  };
  const auto tapShowsWhole = [&](const std::string& selector) {
    browser_.click(selector);
    const Json shown = lines(selector);
    EXPECT_EQ(shown[0], shown[1]) << selector;
  };

  // An author's one long word fills the lines that the masthead gives it, as a name's does.
  for (const std::string menu : {"grid", "left_panel"}) {
    SCOPED_TRACE(menu);
    document["menu_type"] = menu;
    // The grid has its masthead on the home screen. The left panel has it in the drawer, which the
    // bar's button opens.
    preview(document, menu == "grid" ? "#/" : "#/1");
    if (menu == "left_panel") browser_.click(".bar button");
    const std::string author = menu == "grid" ? ".masthead .author" : ".drawer .author";
    const Json before = lines(author);
    EXPECT_EQ(before[0], 2);
    // Makes sure that the text really was cut, as otherwise the click below would prove nothing.
    EXPECT_GT(before[1], 2);
    tapShowsWhole(author);
    // The tap only showed the text: the drawer stays open.
    if (menu == "left_panel") {
      EXPECT_EQ(count(".drawer.open"), 1);
    }
  }

  // A long price stays a pill of a few lines beside its row's texts, and a tap shows it whole in place.
  document["menu_type"] = "grid";
  preview(document, "#/1");
  EXPECT_LE(lines(".price")[0], 3);
  EXPECT_LT(browser_.evaluate("document.querySelector('.row').offsetHeight"), 100);
  tapShowsWhole(".price");
  // The price lies in a row that is a link. The click must show the text and not follow that link.
  EXPECT_EQ(browser_.evaluate("location.hash"), "#/1");

  // A long code's text leaves its button in view.
  preview(document, "#/2");
  EXPECT_LT(browser_.evaluate("document.querySelector('.card .button').getBoundingClientRect().bottom"), 640);
  tapShowsWhole(".code-text");
}

// Uploads a picture 6000 pixels wide and checks the width of the one that a small window receives
// as its background.
TEST_F(BuiltApp, ABackgroundComesAtASizeThatFitsTheScreen) {
  const std::string huge =
      server::convertPicture(server::drawQrCode("huge").value(), {.width = 6000, .height = 4000}).value();
  const Json background = {{"source", {{"url", client_->uploadPicture(app_, huge)}}},
                           {"thumbnails", Json::array()}};
  browser_.resize(320, 640);
  // The element may not exist yet, which the `?.` allows for, and the natural width is known only
  // once the picture has loaded.
  const auto loadedWidth = [&](const std::string& selector) {
    browser_.waitFor(fmt::format("document.querySelector('{}')?.complete", selector));
    return browser_.evaluate(fmt::format("document.querySelector('{}').naturalWidth", selector)).get<int>();
  };
  for (const std::string menu : {"grid", "left_panel"}) {
    SCOPED_TRACE(menu);
    preview({{"menu_type", menu},
             {"background_image", background},
             {"links", {link("Action_Dial", {{"number", "5"}})}}},
            "#/1");
    if (menu == "left_panel") browser_.click(".bar button");
    const std::string picture = menu == "grid" ? ".home .backdrop img" : ".drawer .backdrop img";
    // The page opens on the first link's screen, so the grid's background is looked at after going
    // back home.
    if (menu == "grid") go(".screen:not(.covered) .bar button", "#/");
    // Sharp at the screen's size, and far from the whole picture.
    const int width = loadedWidth(picture);
    EXPECT_GE(width, menu == "grid" ? 640 : 320);
    EXPECT_LE(width, 1440);
  }
}

// With tabs the name, author and description are in a dialog behind a button, closed when the page
// opens.
TEST_F(BuiltApp, TheTabsIconIntroducesTheApp) {
  const Json document = {{"menu_type", "tabs"},
                         {"created_by", "Ada"},
                         {"description", "Tea and cake"},
                         {"links", {link("Action_Dial", {{"number", "555"}})}}};
  preview(document);
  EXPECT_EQ(count("dialog[open]"), 0);
  browser_.click(".about-button");
  EXPECT_EQ(shown("dialog[open] .masthead"), "Tea <b>room By Ada Tea and cake");
  browser_.click("dialog[open] .icon-button");
  EXPECT_EQ(count("dialog[open]"), 0);
}

TEST_F(BuiltApp, MapsCreditTheirTilesOnceOneShows) {
  preview(
      {{"links", {link("Map_Location", {{"parameters", {{"places", {{{"lat", 51.5}, {"lng", -0.1}}}}}}})}}},
      "#/1");
  // The credit appears with the first tile that loads, so it can't be checked before one has.
  browser_.waitFor("document.querySelector('.leaflet-tile-loaded')");
  EXPECT_EQ(shown(".leaflet-control-attribution"), "© OpenStreetMap");
}

// Portuguese differs between countries in its plurals and in its grouping of digits. One check
// reads a page that the backend writes in the browser's language, the other a price shown in the
// document's language.
TEST_F(BuiltApp, CountsAndPricesTakeTheFormsOfTheLanguagesOwnCountry) {
  Json document = {
      {"language_id", "pt"},
      {"links",
       {link("Action_Payment",
             {{"to", "shop@example.org"}, {"title", "Tea"}, {"price", "1.234,50"}, {"currency", "EUR"}})}}};
  client_->uploadDocument(app_, document);
  client_->publish(app_);
  // Portugal's Portuguese, which counts none in the plural and groups no thousands of four digits.
  browser_.askInLanguages("pt");
  browser_.open(backend_.url() + "/userchart?userappguid=" + app_);
  EXPECT_THAT(browser_.evaluate("document.querySelector('.bar').ariaLabel").get<std::string>(),
              testing::EndsWith(": 0 visitas"));

  // The stored "1.234,50" is read as a number and written out again: without the dot, and with a
  // no-break space before the euro sign.
  preview(document, "#/1");
  EXPECT_EQ(browser_.evaluate("document.querySelector('.screen:not(.covered) .figure').textContent"),
            "1234,50\u00a0€");
}

class WithoutTiles : public BuiltApp {
 protected:
  // The constructor runs before SetUp, which hands `tileUrl_` to the backend as it starts. A
  // change made in the test itself would come too late.
  WithoutTiles() { tileUrl_ = "/no/tiles/{z}/{x}/{y}.png"; }
};

TEST_F(WithoutTiles, MapsCreditNoTilesOverSquaredPaper) {
  preview(
      {{"links", {link("Map_Location", {{"parameters", {{"places", {{{"lat", 51.5}, {"lng", -0.1}}}}}}})}}},
      "#/1");
  // An image also counts as complete once it has failed. The first condition is needed because
  // `every` is true of an empty list, which would end the wait before any tile was asked for.
  browser_.waitFor(
      "document.querySelector('.leaflet-tile') && "
      "[...document.querySelectorAll('.leaflet-tile')].every((tile) "
      "=> tile.complete)");
  EXPECT_EQ(shown(".leaflet-control-attribution"), "");
  EXPECT_EQ(count(".leaflet-tile-loaded"), 0);
  // The backend's answers to the tiles that it doesn't have.
  EXPECT_THAT(browser_.takeErrors(), testing::Each(HasSubstr("404")));
}

}  // namespace
}  // namespace zelvo::test
