/*
 * Checks how a document is stored as JSON, and that loading, editing and saving keep what it held.
 * A test typically writes a text to the fixture's file or builds a document, then drives the
 * controller as an editor would: select a slot, choose a template, select a row, submit the row,
 * submit the slot. The saved file is then compared as parsed JSON. The controller counts slots and
 * rows from 1 while the JSON arrays count from 0, so slot 3 is links[2]. The later tests walk
 * nested links to compare a document with its stored form, to see changes reach the file, and to
 * count what a save allocates.
 */
#include <set>
#include <string>

#include "document/allocations.h"
#include "document/document_fixture.h"
#include "document/full_document.h"
#include "support/json_differences.h"

namespace zelvo {
namespace {

using Attribute = Manifest::Attribute;

class StoredForm : public DocumentFixture {
 protected:
  // False when the file can't be written or when the controller refuses its content, so a test can
  // use the same call for texts that must load and texts that must not.
  bool open(const std::string& text) { return writeFile(file, text) && controller.start("App-1"); }
  // Saves first and reads the result back from disk, so callers see what was written and not what
  // is in memory. A failed save gives a null Json, which fails the caller's comparison.
  Json savedJson() { return save() ? *parseJson(*readFile(file)) : Json(); }
  void buildFullDocument() {
    int pictures = 0;
    // The counter gives each picture its own file name, 1p.jpg, 2p.jpg and so on, so that two
    // pictures swapped by a save or a load would show up as a difference.
    const auto newPicture = [&] { return backend.newPicture(std::to_string(++pictures) + "p.jpg", {160}); };
    FullDocumentBuilder(controller, backend, newPicture, [&] { backend.answerAll(); }).build();
  }
};

/// Gathers the templates at and below `link`, and answers the deepest level.
int gather(const Link& link, std::set<std::string>& templates) {
  // The link must have a template, since its id is read without a check. The set drops repeats, so
  // its size is the number of different templates.
  templates.insert(*link.templateId());
  int depth = 0;
  if (const auto* list = link.getValue<ListTemplate>()) {
    for (const ListRecord& row : list->rows()) {
      // Each step from a list through a row to its link adds one level. A link that holds no list,
      // or a list whose rows have no links, answers 0.
      if (row.hasLink()) depth = std::max(depth, 1 + gather(*row.getLink(), templates));
    }
  }
  return depth;
}

TEST_F(StoredForm, EveryTemplateSurvivesASaveAndALoad) {
  buildFullDocument();

  const auto loaded = Manifest::load(file);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(*loaded == manifest());
  std::set<std::string> templates;
  int depth = 0;
  for (const auto& [slot, link] : loaded->getLinks()) depth = std::max(depth, gather(*link, templates));
  EXPECT_EQ(templates.size(), 86u);
  EXPECT_EQ(depth, 3);
  EXPECT_THAT(*readFile(file), testing::Not(testing::HasSubstr(R"("_temp":true)")));

  // The preprocessed copy must differ from the working document, or the next check would prove
  // nothing. parseManifest then has to rebuild from it what a load from disk gives.
  Manifest withoutHeaders = controller.preProcessManifest();
  EXPECT_FALSE(withoutHeaders == manifest());
  EXPECT_TRUE(ManifestController::parseManifest(withoutHeaders) == *loaded);
}

// Builds one list with one row that holds a picture and a linked feed, then compares the whole
// file, so an extra, missing or renamed member fails as well as a wrong value.
TEST_F(StoredForm, IsExact) {
  openSlot(2, "List_Sorted_Round");
  controller.getLink()->setIcon(IconData{"x"});
  beginRow("apple");
  controller.getRecord()->setImage(backend, backend.newPicture("a.jpg"));
  choose("Feed_Instagram");
  controller.getTemplateData<TemplateData>()->putAttribute(FieldKey::Account, "me");
  controller.submitRow();
  // The backend answers only after the row was submitted, so the picture's final state has to
  // reach a row that is already in the list. The file must then show _temp as false and the
  // picture's url.
  backend.answerAll();
  controller.submitIndex();

  Json expected = *parseJson(R"({"_class": "Manifest", "hex_color_schema": "C0206E", "menu_type": "grid",
    "color_schema_option": "bar", "splash": "default", "background_image": "default", "branding_logo": "default"})");
  expected["links"] = std::vector<std::string>(15, "empty");
  // The single row titled apple yields two stored rows: a header for category A and the row
  // itself. The count in the metadata is 1 because it leaves the header out.
  expected["links"][1] =
      *parseJson(R"({"_class": "Link", "label": "Screen", "icon": "x", "iconFont": "General",
    "category": "Lists", "template": "List_Sorted_Round",
    "value": {"_class": "ListTemplate", "search": false, "metadata": {"categories": {"A": 1}}, "rows": [
      {"_class": "Record_List_Sorted_Round", "category": "A", "is_category": true},
      {"_class": "Record_List_Sorted_Round", "category": "A", "title": "apple",
       "image": {"_class": "ImageTemplate", "images": [{"_class": "Image", "_temp": false, "thumbnails": [],
                 "source": {"url": "https://files.example/a.jpg", "filename": "a.jpg"}}]},
       "link": {"_class": "Link", "category": "Feeds", "template": "Feed_Instagram",
                "value": {"_class": "Account_Feed_Template_Data", "account": "me"}}}]}})");
  EXPECT_EQ(parseJson(*readFile(file)), expected);
}

// Each content is read from nothing but its class tag. The tag written back may be another one, as
// when Feed_Instagram becomes the account class and Feed_LinkedIn the url class. Beyond the tag,
// only lists gain members: empty rows or images, and search for a ListTemplate.
TEST_F(StoredForm, AliasTagsBecomeTheirClassesAndGainNoDefaults) {
  const std::pair<std::string, const char*> cases[] = {
      {"List_Grouped", R"({"_class": "ListTemplate", "rows": [], "search": false})"},
      {"Content_Template_Data", R"({"_class": "ContentBlockTemplate", "rows": []})"},
      {"Feed_Instagram", R"({"_class": "Account_Feed_Template_Data"})"},
      {"Feed_LinkedIn", R"({"_class": "Url_Feed_Template_Data"})"},
      {"ImageTemplate", R"({"_class": "ImageTemplate", "images": []})"},
      {"Other_BarCode", R"({"_class": "Other_BarCode"})"},
  };
  for (const auto& [tag, expected] : cases) {
    EXPECT_EQ(TemplateContent::read({{"_class", tag}})->toJson(), parseJson(expected)) << tag;
  }
  // A tag that isn't a string gives no content, and reading it must not throw.
  EXPECT_EQ(TemplateContent::read({{"_class", 7}}), nullptr);
}

/// An app as the editors make it: a price list, a content block, a gallery and a phone call.
Json bakery() {
  Json document = *parseJson(R"({"_class": "Manifest", "icon_name": "Bakery", "created_by": "Ada",
    "description": "Buns", "hex_color_schema": "C0206E", "color_schema_option": "bar", "splash": "default",
    "background_image": "default", "branding_logo": "default", "menu_type": "grid", "links": [
    {"_class": "Link", "label": "Menu", "icon": "a", "iconFont": "General", "category": "Lists",
     "template": "List_Product_Round", "value": {"_class": "ListTemplate", "search": false,
       "metadata": {"categories": {"C": 1}}, "rows": [
         {"_class": "Record_List_Product_Round", "category": "C", "is_category": true},
         {"_class": "Record_List_Product_Round", "category": "C", "title": "Cinnamon bun", "price": "2.20"}]}},
    {"_class": "Link", "label": "About", "icon": "b", "iconFont": "General", "category": "Others",
     "template": "Other_ContentBlock1", "value": {"_class": "ContentBlockTemplate", "description": "Since 1920",
       "rows": []}},
    {"_class": "Link", "label": "Photos", "icon": "c", "iconFont": "General", "category": "Images",
     "template": "Image_Gallery", "value": {"_class": "ImageTemplate", "images": [{"_class": "Image",
       "_temp": false, "thumbnails": [], "source": {"url": "https://files.example/a.jpg", "filename": "a.jpg"}}]}},
    {"_class": "Link", "label": "Call", "icon": "d", "iconFont": "General", "category": "Actions",
     "template": "Action_Dial", "value": {"_class": "Action_Dial", "number": "0123"}}]})");
  // Four slots are filled above, so this adds the entries for slots 5 to 15 and the list has its
  // full length.
  for (int slot = 5; slot <= Manifest::slotCount; ++slot) document["links"].push_back("empty");
  return document;
}

/// Another writer put odd values into the document, and the user then renamed one row of its list. Nothing
/// else in the file changes.
TEST_F(StoredForm, RenamingARowKeepsEveryOtherValueAsItCame) {
  // The values cover each JSON type, empty and nested ones included. 9007199254740993 is 2^53 + 1,
  // which a double can't hold, so a number that passed through a double on its way would come back
  // as 9007199254740992.
  const Json odd[] = {42,
                      nullptr,
                      Json::array({"array"}),
                      "something-else",
                      *parseJson(R"({"_class": 7, "foo": "bar"})"),
                      2.2,
                      -1.5e300,
                      9'007'199'254'740'993LL,
                      true,
                      "",
                      Json::object(),
                      Json::array(),
                      "ünï 🧁",
                      *parseJson(R"({"_class": "Link"})"),
                      *parseJson(R"({"a": [null, {"b": 0.1}]})")};
  // Each value goes to every place of a group at once; the second group holds what encloses the first.
  const std::vector<std::vector<const char*>> groups = {
      {"/links/4", "/links/0/iconFont", "/links/0/value/search", "/links/0/value/future",
       "/links/0/value/rows/1/price", "/links/0/value/rows/1/link", "/links/0/value/rows/1/image",
       "/links/0/value/rows/1/colour", "/links/1/value/title", "/links/1/value/image", "/links/1/value/rows",
       "/links/2/value/images/0/source", "/links/3/value/number", "/splash", "/future"},
      {"/links/14", "/links/2/value/images", "/links/3/value"}};
  for (const auto& places : groups) {
    for (const Json& value : odd) {
      Json foreign = bakery();
      // Indexing by a pointer also creates a member that isn't there yet, such as /future or the
      // row's colour, so unknown members are tested along with odd values in known ones.
      for (const char* place : places) foreign[Json::json_pointer(place)] = value;
      ASSERT_TRUE(open(toJsonText(foreign)));
      controller.parseManifest();
      controller.indexSelected(1);
      choose("List_Product_Round");
      // Row 1 is the header of category C, so the bun is row 2 here and rows[1] in the JSON below.
      controller.rowSelected(2);
      // A price that isn't there would keep the record editor from saving, but the controller takes it.
      controller.getRecord()->putAttribute(FieldKey::Title, "Cinnamon roll");
      controller.submitRow();
      ASSERT_EQ(controller.submitIndex(), std::nullopt);

      Json expected = foreign;
      expected["links"][0]["value"]["rows"][1]["title"] = "Cinnamon roll";
      // The comparison lists the places that differ, so a failure names the member that was lost
      // or changed, and the dumped value tells which odd value caused it.
      EXPECT_THAT(test::differences(savedJson(), expected), testing::IsEmpty()) << value.dump();
    }
  }
}

/// A document with members, slots, rows and pictures that no writer of ours makes.
Json foreignDocument() {
  // Starts from an empty document and adds unknown content at each level: a top-level member, a
  // sixteenth slot, an object of another class in slot 1, and a list in slot 2 whose rows and
  // pictures have members of their own. One of those rows has no class tag at all.
  Json foreign = Manifest().toJson();
  foreign["future"] = *parseJson(R"({"a": [1.5, null, {}]})");
  foreign["links"].push_back(*parseJson(R"({"_class": "Link", "label": "Sixteenth"})"));
  foreign["links"][0] = *parseJson(R"({"_class": "Link2", "category": "Games", "template": "Game_Chess",
    "label": 7, "value": {"_class": "Board", "rows": 8}})");
  foreign["links"][1] =
      *parseJson(R"({"_class": "Link", "category": "Lists_Unlinked", "template": "List_Simple",
    "value": {"_class": "ListTemplate", "search": true, "metadata": {"note": 1}, "rows": [
      {"_class": "Record_List_Default", "colour": "red", "image": {"_class": "Video"}},
      {"image": {"_class": "ImageTemplate", "fit": 1, "images": [{"_class": "Image", "alt": "A",
        "source": {"url": "u", "size": 3}, "thumbnails": {"small": {"dpi": 2}}}]}}]}})");
  return foreign;
}

TEST_F(StoredForm, WhatWeDontKnowSurvives) {
  const Json foreign = foreignDocument();
  ASSERT_TRUE(open(toJsonText(foreign)));
  EXPECT_EQ(savedJson(), foreign);
  // A slot that holds an object of a class that isn't a link holds no link.
  EXPECT_EQ(manifest().getNumLinks(), 1);
  // The stored name Lists_Unlinked is read as Lists, while the comparison above shows that the
  // file keeps the name it came with.
  EXPECT_EQ(manifest().getLink(2)->category(), TemplateCategory::Lists);

  controller.indexSelected(1);
  // Slot 1 holds the object of class Link2. Selecting it must work like selecting a slot without a
  // template.
  EXPECT_EQ(controller.getTemplateParameters(), nullptr);
}

/// A screen that another writer made is opened and submitted unchanged, as the screen editor does on Done.
TEST_F(StoredForm, AScreenFromElsewhereKeepsAllItHeldWhenSubmitted) {
  Json foreign = Manifest().toJson();
  foreign["links"][0] = *parseJson(R"({"_class": "Link", "label": "Teas", "category": "Lists_Unlinked",
    "template": "List_Simple", "value": {"_class": "ListTemplate", "search": false, "rows": [
      7, {"_class": "Record_List_Simple", "title": "Green", "link": "https://tea.example"}, "note"]}})");
  foreign["links"][1] = *parseJson(R"({"_class": "Link", "label": "Cups", "category": "Images",
    "template": "Image_Gallery", "value": {"_class": "ImageTemplate", "images": [
      "cup.jpg", {"_class": "Image", "_temp": false, "source": "https://files.example/pot.jpg",
                  "thumbnails": {"thumb160": "pot_w160.jpg"}}]}})");
  ASSERT_TRUE(open(toJsonText(foreign)));
  controller.parseManifest();

  // The category and template the link already has are chosen again, which must not rewrite them:
  // Lists_Unlinked may not turn into Lists just because the screen was opened. The references are
  // cleared before the next slot is selected.
  for (const int slot : {1, 2}) {
    controller.indexSelected(slot);
    controller.categorySelected(*controller.getLink()->category());
    controller.templateSelected(*controller.getLink()->templateId());
    EXPECT_EQ(controller.submitIndex(), std::nullopt);
    controller.clearReferences();
  }
  EXPECT_EQ(savedJson(), foreign);
  EXPECT_EQ(manifest().getLink(1)->category(), TemplateCategory::Lists);
  // The 7 and the "note" among the rows are kept in the file but don't count as rows, so only the
  // one titled Green is left.
  EXPECT_EQ(manifest().getLink(1)->getValue<ListTemplate>()->getNumberOfRows(), 1);

  // A category chosen anew is stored under its own name.
  controller.indexSelected(1);
  controller.categorySelected(TemplateCategory::Feeds);
  EXPECT_EQ(controller.getLink()->toJson()["category"], "Feeds");
}

TEST_F(StoredForm, WrongTypesLeaveADocumentThatCanBeEdited) {
  // The first piece is an ordinary literal, so its \t is a real tab inside a JSON string. Strict
  // JSON forbids that, but the document must still load with the tab kept.
  ASSERT_TRUE(open("{\"icon_name\": \"a\tb\"," + std::string(R"("menu_type": 3, "hex_color_schema": [],
    "background_image": 1, "links": [null, 5,
      {"label": "L", "category": "Lists", "template": "List_Grouped", "value": {"_class": "ListTemplate",
       "search": "yes", "metadata": {"to_refill": [1, [99, {"is_category": true, "category": "A"}], ["x", 2]]},
       "rows": [3, {"title": "one", "category": "A", "link": 1, "image": []}, {"title": {}, "category": 1e300}]}},
      {"category": "Images", "template": "Image_Single", "value": {"_class": "Action_Dial"}}]})")));
  controller.parseManifest();
  // Each wrong type costs only its own member: the number for the menu gives the grid, the array
  // for the colour gives the default colour, and the number for the background gives no picture.
  EXPECT_EQ(manifest().getAttribute(Attribute::IconName).text(), "a\tb");
  EXPECT_EQ(manifest().menuType(), MenuType::Grid);
  EXPECT_EQ(manifest().appColor(), Manifest::defaultColor);
  EXPECT_FALSE(manifest().backgroundImage());

  controller.indexSelected(3);
  controller.rowSelected(1);
  EXPECT_TRUE(controller.getRecord()->putAttribute(FieldKey::Title, "first").complete());
  controller.submitRow();
  // The renamed row stands under the header of its category A, so the stray entries in the rows
  // and in to_refill didn't keep the list from being grouped.
  EXPECT_THAT(rowsOf(*controller.getTemplateData<ListTemplate>()),
              ElementsAre(testing::_, "", "[A]", "first"));

  openSlot(4, "Image_Single");
  // The slot came with an Action_Dial value under an image template. Opening it must give content
  // of the template's type, or the image editor would have nothing to work on.
  EXPECT_NE(controller.getTemplateData<ImageTemplate>(), nullptr);
  // The list of slots stays as long as it came, which is just long enough for the slot filled since.
  EXPECT_EQ(savedJson()["links"].size(), 4u);
}

TEST_F(StoredForm, AShortListOfSlotsGrowsOnlyAsFarAsTheUserFillsIt) {
  ASSERT_TRUE(open(R"({"links": [7]})"));
  EXPECT_EQ(savedJson()["links"], Json::array({7}));
  // The list came with one entry. Filling slot 3 makes it three long, and slot 2 in between is
  // written as "empty".
  fillSlot(3, "Action_Dial");
  EXPECT_EQ(savedJson()["links"].size(), 3u);
  EXPECT_EQ(savedJson()["links"][1], "empty");
  manifest().clearLink(3);
  manifest().clearLink(1);
  // With slots 3 and 1 cleared the list shrinks back to the one entry it came with, not to
  // nothing. The 7 is gone because its slot was cleared.
  EXPECT_EQ(savedJson()["links"], Json::array({"empty"}));
  EXPECT_EQ(Manifest().toJson()["links"].size(), 15u);
}

TEST_F(StoredForm, AFileThatCantBeReadCountsAsMissing) {
  // This is well-formed JSON, nested 100,000 arrays deep. It has to be refused like a broken text,
  // since following each level by recursion could use up the stack.
  const std::string absurd = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& text : std::vector<std::string>{"", "{\"links\": [", "[1]", "7", absurd}) {
    // "[1]" and "7" parse as JSON but are not objects, so they count as unreadable too. After each
    // refusal the controller holds a fresh document.
    EXPECT_FALSE(open(text));
    EXPECT_TRUE(manifest() == Manifest());
  }
}

TEST_F(StoredForm, AttributesKeepTheirLimits) {
  EXPECT_TRUE(manifest().putAttribute(Attribute::IconName, std::string(13, 'a')));
  // The limit of 13 counts bytes: seven é are only seven letters but take 14 bytes in UTF-8. An
  // empty text and a number are refused as well.
  for (const FieldValue& bad : std::vector<FieldValue>{std::string(14, 'a'), "", "ééééééé", 5}) {
    // Set anew in each round, because a refused value also removes the one that was there.
    manifest().putAttribute(Attribute::IconName, "good");
    EXPECT_FALSE(manifest().putAttribute(Attribute::IconName, bad));
    EXPECT_FALSE(manifest().getAttribute(Attribute::IconName));
  }
  manifest().setMenuType(MenuType::LeftPanel);
  manifest().clearAttribute(Attribute::Splash);
  EXPECT_FALSE(savedJson().contains("splash"));
  // The plain call leaves the chosen menu type alone. Only the call with Everywhere brings it back
  // to that of a new document.
  manifest().setDefaults();
  EXPECT_EQ(savedJson()["menu_type"], "left_panel");
  manifest().setDefaults(Manifest::Defaults::Everywhere);
  EXPECT_TRUE(manifest() == Manifest());
}

TEST_F(StoredForm, SlotsMoveWithTheirVacancies) {
  for (const auto& [slot, glyph] :
       std::map<int, std::string>{{1, "a"}, {2, "a"}, {4, "b"}, {5, "a"}, {15, "b"}}) {
    Link link;
    link.setLabel(std::to_string(slot));
    link.setIcon(IconData{glyph});
    manifest().setLink(link, slot);
  }
  // Moving 1 to 3 shifts slots 2 and 3 up, vacancy included: 2, empty, 1, 4, 5. Moving 15 to the
  // front then pushes these down until the vacancy in slot 2 takes up the shift, and link 2 stays
  // in slot 2 only if that vacancy travels along.
  manifest().moveLink(1, 3);
  manifest().moveLink(15, 1);
  std::string menu;
  for (const auto& [slot, link] : manifest().getLinks()) {
    menu += std::to_string(slot) + ":" + *link->label() + " ";
  }
  EXPECT_EQ(menu, "1:15 2:2 4:1 5:4 6:5 ");
  // Three links share icon a and two share b. Counting for each link the others with the same icon
  // gives 3 * 2 + 2 * 1 = 8.
  EXPECT_EQ(manifest().getSameIconNum(), 8);
}

TEST_F(StoredForm, TheHomeMenuGivesALinkWithoutAFontTheAppsOwn) {
  ASSERT_TRUE(open(R"({"links": ["empty", {"_class": "Link", "label": "News", "icon": "x"}]})"));
  EXPECT_EQ(controller.getLabelsAndIcons(), (std::map<int, LabelAndIcon>{{2, {"News", {"x", "vokarel"}}}}));
  // Asking for the menu changes the document: the font it filled in is written to the link and so
  // reaches the file on the next save.
  EXPECT_EQ(savedJson()["links"][1]["iconFont"], "vokarel");
}

/// Finds a link `depth` levels below `link`, through the rows of its lists.
Link* linkBelow(Link& link, int depth) {
  const auto list = link.getValue<ListTemplate>();
  // At depth 0 the link itself is the answer, whatever it holds. Above that a link without a list
  // is a dead end. The result points into the document, so a change made through it is a change to
  // the document.
  if (depth == 0 || !list) return depth == 0 ? &link : nullptr;
  for (ListRecord& row : list->rows()) {
    if (Link* found = row.hasLink() ? linkBelow(*row.getLink(), depth - 1) : nullptr) return found;
  }
  return nullptr;
}

ListRecord* rowWithPictureBelow(Link& link) {
  const auto list = link.getValue<ListTemplate>();
  // A link without a list gives an empty span, so the loop is skipped. A row's own picture is
  // taken before its link is followed, and the search ends at the first row found.
  for (ListRecord& row : list ? list->rows() : std::span<ListRecord>()) {
    if (ListRecord* found = row.getImage()  ? &row
                            : row.hasLink() ? rowWithPictureBelow(*row.getLink())
                                            : nullptr) {
      return found;
    }
  }
  return nullptr;
}

/// The paths of every value in `json`, itself included.
void gatherPaths(const Json& json, const Json::json_pointer& path, std::vector<Json::json_pointer>& paths) {
  // A value comes before what it holds, so the first path is the empty one for the whole document.
  paths.push_back(path);
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) gatherPaths(value, path / key, paths);
  } else if (json.is_array()) {
    for (std::size_t index = 0; index < json.size(); ++index) gatherPaths(json[index], path / index, paths);
  }
}

/// A different value in place of `value`: one more or one fewer member or entry, another text or number.
void alter(Json& value, bool grow) {
  // An empty object or array has nothing to remove, so it grows even when asked to shrink.
  // Otherwise the value would stay the same and the caller's check for a difference would fail.
  if (value.is_object() && (grow || value.empty())) {
    value["added"] = 1;
  } else if (value.is_object()) {
    value.erase(value.begin());
  } else if (value.is_array() && (grow || value.empty())) {
    value.push_back("empty");
  } else if (value.is_array()) {
    value.erase(value.end() - 1);
  } else if (value.is_string()) {
    value = value.get<std::string>() + "x";
  } else if (value.is_number()) {
    value = value.get<double>() + 0.5;
  } else {
    // A boolean is flipped, and null, the only type left, becomes 0.
    value = value.is_boolean() ? Json(!value.get<bool>()) : Json(0);
  }
}

// The drawer and the wizard compare the document with what they saved last, without making its text.
TEST_F(StoredForm, ADocumentMatchesItsStoredFormAndNothingElse) {
  buildFullDocument();
  for (const Manifest& document : {manifest(), Manifest(foreignDocument())}) {
    const Json stored = document.toJson();
    // The match is checked first on the untouched form. Without it, a comparison that refuses
    // everything would pass the loop below.
    EXPECT_TRUE(document.matches(stored));
    std::vector<Json::json_pointer> paths;
    gatherPaths(stored, Json::json_pointer(), paths);
    // Every value of a small document, and a few hundred spread over a large one.
    const std::size_t step = std::max<std::size_t>(1, paths.size() / 200);
    // Up to 399 paths are each tried. With 1000 paths the step is 5, which makes 200 trials.
    for (std::size_t index = 0; index < paths.size(); index += step) {
      Json altered = stored;
      alter(altered[paths[index]], index % 2 == 0);
      ASSERT_NE(altered, stored) << paths[index];
      EXPECT_FALSE(document.matches(altered)) << paths[index];
    }
  }
}

TEST_F(StoredForm, EveryChangeIsSavedAndNoSameDocumentIsWrittenAgain) {
  buildFullDocument();
  // Kept as an editor keeps what it is handed.
  const auto list = manifest().getLink(2)->getValue<ListTemplate>();
  // Slot 3 must lead through three nested lists to a link with content of its own. This pointer
  // and the list above are kept across the saves below, so a change made through an old handle
  // must still be noticed.
  Link* const deepest = linkBelow(*manifest().getLink(3), 3);
  ASSERT_TRUE(deepest && deepest->getValue<TemplateData>());
  ListRecord* pictured = nullptr;
  for (const auto& [slot, link] : manifest().getLinks())
    pictured = pictured ? pictured : rowWithPictureBelow(*link);
  ASSERT_NE(pictured, nullptr);
  Link filled;
  filled.setLabel("Call");
  filled.setTemplateId("Action_Dial");

  // The changes build on each other and run in this order: slot 12 is filled, moved to 14 and
  // cleared there. The picture is removed before a row is deleted, because deleting may move rows
  // that the kept pointer refers to.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a slot filled", [&] { manifest().setLink(filled, 12); }},
      {"a slot moved", [&] { manifest().moveLink(12, 14); }},
      {"a slot cleared", [&] { manifest().clearLink(14); }},
      {"a link's label", [&] { manifest().getLink(1)->setLabel("Renamed"); }},
      {"a row's field", [&] { list->rows()[1].putAttribute(FieldKey::Title, "Retitled"); }},
      {"a row's picture", [&] { pictured->setImage(backend, std::nullopt); }},
      {"a row removed", [&] { list->deleteRow(2, entryOf(*manifest().getLink(2)->templateId())); }},
      {"a list's search", [&] { list->setSearchEnabled(!list->isSearchEnabled()); }},
      {"a screen three levels down",
       [&] { deepest->getValue<TemplateData>()->putAttribute(FieldKey::Number, "0987654321"); }},
      {"the general info", [&] { manifest().putAttribute(Attribute::Description, "Bread, daily"); }},
      {"the colour", [&] { manifest().setAppColor(Color::hex(0x102030)); }},
      {"the menu", [&] { manifest().setMenuType(MenuType::List); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const Json before = manifest().toJson();
    change();
    // Guards against a change that does nothing, for which the checks below would hold without
    // proving anything.
    ASSERT_NE(manifest().toJson(), before);
    EXPECT_TRUE(save());
    EXPECT_EQ(parseJson(*readFile(file)), manifest().toJson());
    const auto written = stampOf(file);
    EXPECT_TRUE(save());
    // The second save has nothing new to store. An unchanged stamp shows that it succeeded without
    // writing the file again.
    EXPECT_EQ(stampOf(file), written);
  }
  const Json last = manifest().toJson();
  // Moving to another app and back must give the document as it was after the last change. Whether
  // App-2 has a document doesn't matter, so the result is ignored.
  controller.start("App-2");
  ASSERT_TRUE(controller.start("App-1"));
  EXPECT_EQ(manifest().toJson(), last);
}

// The wizard and the drawer save the document on every move, in the frame of the tap, and a list may hold
// thousands of rows: the document takes each link's JSON as it is made, and copies none of them again.
TEST_F(StoredForm, ASaveCopiesNoLinkWhole) {
  Json rows = Json::array();
  for (int row = 1; row <= 500; ++row) {
    rows.push_back({{"title", "Loaf number " + std::to_string(row)}, {"description", "Baked this morning"}});
  }
  Link list(Json{{"label", "Loaves"}, {"template", "List_Simple_Round"}});
  list.setValue(ListTemplate(Json{{"rows", rows}}).clone());
  // What another writer put in a slot, which is carried along as it came.
  ASSERT_TRUE(open(R"({"links": ["empty", 7]})"));
  manifest().setLink(std::move(list), 1);

  // The cost of the link's own JSON is the yardstick, so the test needs no fixed number that would
  // change with the library or the length of the rows.
  const std::size_t link = allocationsDuring([&] { (void)manifest().getLink(1)->toJson(); });
  const std::size_t document = allocationsDuring([&] { (void)manifest().toJson(); });
  // The list is nearly the whole document, so one more copy of it would bring the count close to
  // twice that of the link. The extra quarter leaves room for the other members and slots.
  EXPECT_LT(document, link + link / 4) << "the link alone takes " << link;
  EXPECT_EQ(savedJson()["links"][1], 7);
}

}  // namespace
}  // namespace zelvo
