// What the tests of the built app share: a real backend with an app, a browser, and sample content.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/json.h"
#include "server/imaging.h"
#include "server/local_backend.h"
#include "support/browser.h"
#include "support/wire_client.h"

namespace zelvo::test {

inline std::string fixture(const char* name) {
  return readFile(Path(ZELVO_WEB_FIXTURES) / name).value();
}

inline Json link(const std::string& templateId, const Json& value) {
  return {{"label", templateId}, {"template", templateId}, {"value", value}};
}

/// Whether the sample only tells one feed's address from another's.
inline bool repeatsAFamily(const Json& sample) {
  return sample["value"] == Json{{"account", "tea"}};
}

/// A list whose rows open the given screens.
inline Json indexOf(const std::vector<Json>& links) {
  Json rows = Json::array();
  for (const Json& each : links) rows.push_back({{"title", each["label"]}, {"link", each}});
  return link("List_Simple", {{"rows", rows}});
}

class BuiltApp : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(
        backend_.start(
            {.dataFolder = folder_.path(), .tileUrl = tileUrl_, .passwordCost = server::PasswordCost::Cheap}),
        std::nullopt);
    client_.emplace(backend_.url());
    client_->registerUser();
    app_ = client_->createApp("Tea <b>room");
    const std::string file = server::drawQrCode("any picture").value();
    client_->uploadPicture(app_, file, "icon-512x512.jpg");
    address_ = client_->uploadPicture(app_, file);
    picture_ = {{"source", {{"url", address_}}}, {"thumbnails", Json::array()}};
  }

  void TearDown() override { EXPECT_THAT(browser_.takeErrors(), testing::IsEmpty()); }

  /// Sample content for the templates, with what their screens must then show.
  Json templateCases() const {
    // The builder stores no label in the link of a row or a button.
    Json further = link("Other_ContentBlock1", {{"description", "Further on"}});
    further.erase("label");
    const Json stock = {{"$address", address_},
                        {"$picture", picture_},
                        {"$holder", {{"images", Json::array({picture_})}}},
                        {"$link", further}};
    return Json::parse(fixture("template_cases.json"), [&](int, Json::parse_event_t, Json& value) {
      if (value.is_string() && stock.contains(value.get<std::string>())) {
        value = stock[value.get<std::string>()];
      }
      return true;
    });
  }

  /// A link to every template, or to the first of each family, each with the sample that it shows.
  std::vector<std::pair<Json, Json>> sampleLinks(bool everyTemplate) const {
    std::vector<std::pair<Json, Json>> found;
    for (const Json& sample : templateCases()) {
      for (const Json& id : sample["templates"]) {
        if (!everyTemplate && (id != sample["templates"][0] || repeatsAFamily(sample))) continue;
        found.emplace_back(link(id, sample["value"]), sample);
      }
    }
    return found;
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

  /// Maps take their tiles from the backend itself, so that the page asks nothing of another host.
  std::string tileUrl_ = "/static/logo.svg?tile={z}/{x}/{y}";
  ScratchFolder folder_;
  server::LocalBackend backend_;
  std::optional<WireClient> client_;
  Browser browser_;
  std::string app_;
  std::string address_;
  Json picture_;
};

}  // namespace zelvo::test
