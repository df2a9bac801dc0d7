// The built app, served by a real backend and used in a real browser.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/json.h"
#include "document/template_parameters.h"
#include "server/imaging.h"
#include "server/local_backend.h"
#include "support/browser.h"
#include "support/wire_client.h"

namespace zelvo::test {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const std::string markup = R"("'></script></title><injected><img src=x onerror="throw 1">)";

std::string fixture(const char* name) {
  return readFile(Path(ZELVO_WEB_FIXTURES) / name).value();
}

Json link(const std::string& templateId, const Json& value) {
  return {{"label", templateId}, {"template", templateId}, {"value", value}};
}

/// Whether the sample only tells one feed's address from another's.
bool repeatsAFamily(const Json& sample) {
  return sample["value"] == Json{{"account", "tea"}};
}

/// A list whose rows open the given screens.
Json indexOf(const std::vector<Json>& links) {
  Json rows = Json::array();
  for (const Json& each : links) rows.push_back({{"title", each["label"]}, {"link", each}});
  return link("List_Simple", {{"rows", rows}});
}

/// `value` with `junk` in place of everything that lies `depth` levels down, or ends sooner.
Json spoiled(Json value, const Json& junk, int depth) {
  if (depth == 0 || !value.is_structured()) return junk;
  for (Json& member : value) member = spoiled(member, junk, depth - 1);
  return value;
}

class BuiltApp : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(backend_.start({.dataFolder = folder_.path(), .passwordCost = server::PasswordCost::Cheap}),
              std::nullopt);
    client_.emplace(backend_.url());
    client_->registerUser();
    app_ = client_->createApp("Tea <b>room");
    const std::string file = server::drawQrCode("any picture").value();
    client_->uploadPicture(app_, file, "icon-512x512.jpg");
    address_ = client_->uploadPicture(app_, file);
    picture_ = {{"source", {{"url", address_}}}, {"thumbnails", Json::array()}};
  }

  void TearDown() override { EXPECT_THAT(browser_.takeErrors(), IsEmpty()); }

  /// Sample content for the templates, with what their screens must then show.
  Json templateCases() const {
    const Json stock = {{"$address", address_},
                        {"$picture", picture_},
                        {"$holder", {{"images", Json::array({picture_})}}},
                        {"$link", link("Other_ContentBlock1", {{"description", "Further on"}})}};
    return Json::parse(fixture("template_cases.json"), [&](int, Json::parse_event_t, Json& value) {
      if (value.is_string() && stock.contains(value.get<std::string>())) {
        value = stock[value.get<std::string>()];
      }
      return true;
    });
  }

  void open(const std::string& address) {
    browser_.open(address);
    browser_.waitFor("document.querySelector('.screen')");
  }

  void preview(const Json& document, const std::string& fragment = "") {
    open(client_->uploadDocument(app_, document) + fragment);
  }

  /// Clicks a control and waits for the screen that it leads to.
  void go(const std::string& control, const std::string& fragment) {
    browser_.evaluate("void (arrival = new Promise((done) => addEventListener('hashchange', () => done())))");
    browser_.click(control);
    EXPECT_EQ(browser_.evaluate("arrival.then(() => location.hash)"), fragment);
  }

  /// The visible words of the first element that matches.
  std::string shown(const std::string& selector = ".screen:not(.covered) .body") {
    return browser_.evaluate(
        fmt::format("document.querySelector('{}').innerText.replace(/\\s+/g, ' ').trim()", selector));
  }

  Json count(const std::string& selector) {
    return browser_.evaluate(fmt::format("document.querySelectorAll('{}').length", selector));
  }

  ScratchFolder folder_;
  server::LocalBackend backend_;
  std::optional<WireClient> client_;
  Browser browser_;
  std::string app_;
  std::string address_;
  Json picture_;
};

struct MenuStyle {
  std::string name;
  int slots = 0;
  /// Screens are the same under every menu, so one style visits all templates and the rest one of each kind.
  bool visitsAll = false;
};

class EveryMenuStyle : public BuiltApp, public testing::WithParamInterface<MenuStyle> {};

TEST_P(EveryMenuStyle, LeadsToEveryKindOfScreenAndBack) {
  std::vector<Json> links;
  std::vector<Json> expectations;
  std::vector<std::string> ids;
  for (const Json& sample : templateCases()) {
    for (const Json& id : sample["templates"]) {
      ids.push_back(id);
      if (!GetParam().visitsAll && (id != sample["templates"][0] || repeatsAFamily(sample))) continue;
      links.push_back(link(id, sample["value"]));
      expectations.push_back(sample);
    }
  }
  std::vector<std::string> registered;
  for (const TemplateEntry& entry : TemplateParameters::all()) registered.emplace_back(entry.id);
  ASSERT_THAT(ids, testing::UnorderedElementsAreArray(registered));

  Json slots(15, link("Action_Dial", {{"number", "555"}}));
  slots[1] = "empty";
  slots[2] = indexOf(links);
  client_->uploadDocument(app_,
                          {{"menu_type", GetParam().name}, {"background_image", picture_}, {"links", slots}});
  open(client_->publish(app_) + "/pwa");

  EXPECT_EQ(count(".menu a"), GetParam().slots - 1);
  browser_.waitFor("document.querySelector('.app-icon img').naturalWidth === 512");
  if (GetParam().name == "left_panel") browser_.click(".bar button");
  go(".menu a:nth-child(2)", "#/3");

  const Json reports = browser_.evaluate(fixture("visit.js"));
  ASSERT_EQ(reports.size(), links.size());
  for (size_t index = 0; index < links.size(); ++index) {
    const Json& report = reports[index];
    const Json& expected = expectations[index];
    SCOPED_TRACE(links[index]["template"]);
    EXPECT_EQ(report["title"], links[index]["label"]);
    EXPECT_EQ(report["links"], expected.value("links", Json::array()));
    EXPECT_EQ(report["pictures"], expected.value("pictures", 0));
    EXPECT_EQ(report["nested"], expected.value("nested", 0));
    for (const Json& words : memberAt(expected, "texts")) {
      EXPECT_THAT(report["text"].get<std::string>(), HasSubstr(words.get<std::string>()));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltApp, EveryMenuStyle,
                         testing::Values(MenuStyle{"grid", 12, true}, MenuStyle{"list", 7},
                                         MenuStyle{"tabs", 5}, MenuStyle{"left_panel", 9}),
                         [](const auto& test) { return test.param.name; });

TEST_F(BuiltApp, SpoiledContentIsNeverMarkupOrAScriptLink) {
  const std::vector<std::pair<Json, int>> spoilers = {
      {markup, 9}, {"javascript:throw 1", 9}, {nullptr, 2}, {{{"toString", 1}}, 3}};
  std::vector<Json> links = {link("constructor", nullptr), link(markup, 1)};
  for (const Json& sample : templateCases()) {
    if (repeatsAFamily(sample)) continue;
    for (const auto& [junk, depth] : spoilers) {
      links.push_back(link(sample["templates"][0], spoiled(sample["value"], junk, depth)));
    }
  }
  preview({{"links", Json::array({indexOf(links)})}}, "#/1");

  const Json reports = browser_.evaluate(fixture("visit.js"));
  ASSERT_EQ(reports.size(), links.size());
  EXPECT_EQ(reports[1]["title"], markup);
  for (const Json& report : reports) {
    SCOPED_TRACE(report);
    EXPECT_EQ(report["injected"], 0);
    EXPECT_THAT(report["text"].get<std::string>(), Not(AnyOf(HasSubstr("undefined"), HasSubstr("NaN"),
                                                             HasSubstr("[object"), HasSubstr("null"))));
    for (const Json& address : report["links"]) {
      EXPECT_THAT(address.get<std::string>(), AnyOf(StartsWith("https://"), StartsWith("tel:"),
                                                    StartsWith("sms:"), StartsWith("mailto:")));
    }
  }
}

TEST_F(BuiltApp, OpensWhateverItsAttributesHold) {
  for (const Json& junk : {Json(markup), Json("constructor"), Json::array({nullptr, 1, Json::array()})}) {
    Json document;
    for (const auto* key : {"created_by", "description", "language_id", "hex_color_schema", "menu_type",
                            "background_image", "links"}) {
      document[key] = junk;
    }
    preview(document, "#/7/x/-1");
    EXPECT_EQ(shown("h1"), "Tea <b>room");
    EXPECT_EQ(shown(".notice"), "Nothing here yet");
    EXPECT_EQ(count("injected"), 0);
  }
}

TEST_F(BuiltApp, WearsTheDocumentsLanguageColourAndIcons) {
  Json call = link("Action_Dial", {{"number", "555"}});
  call["icon"] = "\uE804";
  Json document = {{"language_id", "de"},
                   {"created_by", "Ada"},
                   {"description", "write_a_brief_description_of_your_app"},
                   {"links", Json::array({call})}};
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
  EXPECT_EQ(shown(".button"), "Anrufen");
  EXPECT_EQ(barColors(), "rgb(255, 255, 255) on rgb(192, 32, 110)");

  document["hex_color_schema"] = "#E0E012";
  preview(document, "#/1");
  EXPECT_EQ(barColors(), "rgb(24, 26, 32) on rgb(224, 224, 18)");

  document["color_schema_option"] = "icons";
  preview(document, "#/1");
  EXPECT_EQ(barColors(), "rgb(116, 116, 9) on rgb(255, 255, 255)");
}

TEST_F(BuiltApp, ListsSearchFoldAndRememberTheirState) {
  const Json further = link("Action_Dial", {{"number", "555"}});
  const Json content = {{"search", true},
                        {"rows",
                         {{{"title", "Tea"}, {"category", "Drinks"}},
                          {{"title", "Crème"}, {"category", "Sweets"}, {"link", further}},
                          {{"title", "Pie"}, {"category", "Sweets"}}}}};
  const Json document = {{"links", {link("List_Grouped", content), link("List_Simple_Checkbox", content)}}};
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
  EXPECT_EQ(shown(), "Drinks 1 Tea Sweets 2");
  EXPECT_EQ(search("soup"), "Nothing found");
  EXPECT_EQ(search("CREME"), "Sweets 2 Crème");
  go("a.row", "#/1/2");
  go(".screen:not(.covered) .bar button", "#/1");
  EXPECT_EQ(shown(), "Sweets 2 Crème");

  preview(document, "#/2");
  browser_.click("label.row:nth-child(3)");
  preview(document, "#/2");
  EXPECT_EQ(count(":checked"), 1);
  EXPECT_EQ(shown(":checked ~ .texts"), "Pie");
}

TEST_F(BuiltApp, PicturesTurnAndZoomAndVideosPlay) {
  const Json pictures = {{"images", Json(12, picture_)}};
  const Json document = {{"menu_type", "tabs"},
                         {"links",
                          {link("Image_Gallery", pictures), link("Image_Zoomable", pictures),
                           link("Media_Vimeo", {{"video_id", "1234567"}})}}};
  preview(document);

  go(".gallery a:nth-child(5)", "#/1/5");
  browser_.waitFor("document.querySelector('.track').scrollLeft === 4 * innerWidth");
  browser_.click("[aria-label=Next]");
  browser_.waitFor("document.querySelector('.progress').textContent === '6 / 12'");

  go(".menu a:nth-child(2)", "#/2");
  browser_.click("[aria-label='Zoom in']");
  EXPECT_GT(
      browser_.evaluate("document.querySelector('.slide img').getBoundingClientRect().width / innerWidth"),
      1.5);

  go(".menu a:nth-child(3)", "#/3");
  EXPECT_EQ(count("iframe"), 0);
  browser_.click(".play");
  EXPECT_THAT(browser_.dom(), HasSubstr("https://player.vimeo.com/video/1234567"));
}

}  // namespace
}  // namespace zelvo::test
