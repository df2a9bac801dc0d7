// A document that another writer made, with values that this app never writes, is edited through the screens
// and saved: everything that the user didn't change goes back as it came.
#include <gmock/gmock.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "base/json.h"
#include "document/manifest.h"
#include "frame/frame.h"
#include "support/app_rig.h"
#include "support/json_differences.h"
#include "support/wire_client.h"

namespace zelvo {
namespace {

using testing::IsEmpty;

constexpr const char* pull = "drag 320 260 320 900";

/// The screens of a bakery as the editors make them, and what another writer then did to them: a price
/// stored as a number, a row's link and a list's search flag that aren't what they should be, and slots that
/// hold neither a link nor "empty".
Json foreignDocument(Json document) {
  document["links"] = *parseJson(R"([
    {"_class": "Link", "label": "Menu", "icon": "a", "iconFont": "General", "category": "Lists",
     "template": "List_Product_Round", "value": {"_class": "ListTemplate", "search": "yes", "future": [1.5, {}],
       "metadata": {"categories": {"C": 1}}, "rows": [
         {"_class": "Record_List_Product_Round", "category": "C", "is_category": true},
         {"_class": "Record_List_Product_Round", "category": "C", "title": "Cinnamon bun", "price": 2.2,
          "link": "not-a-link", "image": null, "colour": ["red", 7]}]}},
    {"_class": "Link", "label": "About", "icon": "b", "iconFont": "General", "category": "Others",
     "template": "Other_ContentBlock1", "value": {"_class": "ContentBlockTemplate", "description": "Since 1920",
       "title": 1920, "rows": {"none": true}}},
    {"_class": "Link", "label": "Photos", "icon": "c", "iconFont": "General", "category": "Images",
     "template": "Image_Gallery", "value": {"_class": "ImageTemplate", "images": [{"_class": "Image",
       "_temp": false, "thumbnails": [], "source": null, "alt": "ünï 🧁"}, "cup.jpg"]}},
    {"_class": "Link", "label": "Call", "icon": "d", "iconFont": 42, "category": "Actions",
     "template": "Action_Dial", "value": {"_class": "Action_Dial", "number": 1234567, "note": -1.5e300}},
    42, null, ["array"], "something-else", {"_class": 7, "foo": "bar"},
    "empty", "empty", "empty", "empty", "empty", {"_class": "Board", "rows": 8}])");
  document["future"] = *parseJson(R"({"a": [null, {"b": 0.1}], "big": 9007199254740993})");
  document["splash"] = nullptr;
  document["category_id"] = 12;
  document["language"] = Json::array({"en"});
  document["branding_logo"] = {{"x", 0.5}};
  return document;
}

/// What the file should hold once the user has renamed the bun.
Json renamed(Json document) {
  document["links"][0]["value"]["rows"][1]["title"] = "Cinnamon roll";
  return document;
}

class ForeignDocumentJourney : public AppRig {
 protected:
  explicit ForeignDocumentJourney(Language language = Language::English)
      : AppRig({.launch = {.language = language, .tutorialOff = true}}) {}

  /// Of the app, which is the only one, whether or not it is selected.
  Path file() { return apps().apps().at(0)->getFolder() / Manifest::fileName; }

  Json stored() {
    driver().settle();
    return parseJson(readFile(file()).value_or("")).value_or(Json());
  }

  /// The label that a slot of the home menu shows.
  std::string labelOf(int slot) {
    const Rect box = driver().expect("#slot_" + std::to_string(slot));
    for (const ScreenItem& item : driver().items()) {
      if (!item.text.empty() && box.contains(item.bounds.center())) return item.text;
    }
    return "";
  }

  /// From the apps list, with a title and nothing else changed in the record editor.
  void renameTheBun() {
    run(R"(tap #app_1
           tap @screens_&_actions
           expect #home_screen)");
    for (const int slot : {5, 6, 7, 8, 9}) EXPECT_EQ(labelOf(slot), frame().trans("Empty")) << slot;
    run(R"(tap #slot_1
           tap "Cinnamon bun"
           tap #title
           clear
           type "Cinnamon roll"
           tap #save
           expect-no #save
           tap #done
           expect #home_screen)");
  }
};

TEST_F(ForeignDocumentJourney, RenamingARowKeepsEveryValueThatCameInTheFile) {
  run("include steps/register.txt\ninclude steps/wizard.txt");
  const Json foreign = foreignDocument(stored());
  // As if another writer had replaced the file while the app was closed.
  ASSERT_TRUE(writeFile(file(), toJsonText(foreign)));
  run("restart");
  renameTheBun();
  EXPECT_THAT(test::differences(stored(), renamed(foreign)), IsEmpty());
}

TEST_F(ForeignDocumentJourney, ScreensOpenedAndLeftWithDoneChangeNothing) {
  run("include steps/register.txt\ninclude steps/wizard.txt");
  const Json foreign = foreignDocument(stored());
  ASSERT_TRUE(writeFile(file(), toJsonText(foreign)));
  run("restart\ntap #app_1\ntap @screens_&_actions");
  for (const int slot : {1, 2, 3, 4}) {
    run("tap #slot_" + std::to_string(slot) + "\nexpect #editor\ntap #done\nexpect #home_screen");
    EXPECT_THAT(test::differences(stored(), foreign), IsEmpty()) << slot;
  }
}

TEST_F(ForeignDocumentJourney, RenamingARowKeepsEveryValueOfANewerDocumentFromTheBackend) {
  test::WireClient otherPhone{frame().settings.apiUrl};
  otherPhone.registerUser("ada@example.com", "secret123");
  const std::string bakery = otherPhone.createApp("Bakery");
  const Json made = *parseJson(R"({"_class": "Manifest", "icon_name": "Bakery", "created_by": "Ada",
    "description": "Buns", "hex_color_schema": "C0206E", "color_schema_option": "bar", "splash": "default",
    "background_image": "default", "branding_logo": "default", "menu_type": "grid", "links": []})");
  otherPhone.uploadDocument(bakery, made);
  run("include steps/sign_in.txt\nexpect \"Bakery\"");

  const Json foreign = foreignDocument(made);
  otherPhone.uploadDocument(bakery, foreign);
  run(pull);
  ASSERT_TRUE(driver().waitUntil([&] { return stored() == foreign; }));
  renameTheBun();
  EXPECT_THAT(test::differences(stored(), renamed(foreign)), IsEmpty());
}

/// A price that another writer stored as a number, in a language with a decimal comma.
class ForeignPriceJourney : public ForeignDocumentJourney, public testing::WithParamInterface<Language> {
 protected:
  ForeignPriceJourney() : ForeignDocumentJourney(GetParam()) {}
};

TEST_P(ForeignPriceJourney, IsShownAndEditedAsItIs) {
  const bool comma = GetParam() != Language::English && GetParam() != Language::Chinese;
  const std::string shown = comma ? "2,2" : "2.2";
  run("include steps/register.txt\ninclude steps/wizard.txt");
  ASSERT_TRUE(writeFile(file(), toJsonText(foreignDocument(stored()))));
  run("restart\ntap #app_1\ntap @screens_&_actions\nexpect #home_screen");
  shot("foreign_home_menu");
  run("tap #slot_1\nexpect \"" + shown + "\"");
  shot("foreign_price_list");
  run("tap \"Cinnamon bun\"\nexpect \"" + shown + "\"");
  shot("foreign_price_record");
  run(R"(tap #price
         type "5"
         tap #save
         expect-no #save
         tap #done
         expect #home_screen)");
  EXPECT_EQ(stored()["links"][0]["value"]["rows"][1]["price"], 2.25);
}

INSTANTIATE_TEST_SUITE_P(Languages, ForeignPriceJourney,
                         testing::Values(Language::English, Language::Russian, Language::Chinese,
                                         Language::German),
                         [](const auto& info) { return std::string(codeOf(info.param)); });

}  // namespace
}  // namespace zelvo
