// The list editor and the record editor, and what they store as the built app shows it.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "document/date_wheels.h"
#include "document/list_template.h"
#include "document/template_parameters.h"
#include "editor_rig.h"
#include "engine/stage.h"
#include "frame/key_controller.h"
#include "screens/templates/lists/record_submit_button.h"
#include "support/browser.h"
#include "support/offscreen.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Reaches a list in two ways: startRow() and addRow() type rows through the record editor, while
// openList() puts rows into the slot directly. rows() and countOf() then tell what the open list
// holds and what is drawn of it.
class ListEditing : public EditorRig {
 protected:
  using EditorRig::EditorRig;

  /// Opens the record editor on a new row, and types into its fields from the top.
  void startRow(const Texts& values) {
    // The tap by coordinates reaches the top field without naming it, since templates begin with
    // different fields. Enter then moves on to the next one, so the values must come in the order
    // of the form.
    run("tap #new_record\ntap 500 140");
    for (const std::string& value : values) run(fmt::format("type \"{}\"\nenter", value));
  }

  void addRow(const Texts& values) {
    startRow(values);
    // The record editor stays open on a row it doesn't accept, so the missing button is what
    // proves that the row was taken.
    run("tap #save\nexpect-no #save");
  }

  /// Puts a list straight into the slot, and opens it.
  void openList(const TemplateEntry& entry, const Json& rows) {
    ListTemplate list(Json{{"rows", rows}});
    // Rows given as plain JSON don't say which template they belong to. They are told before the
    // categories are repaired, which puts in the header rows that a grouped list needs.
    for (ListRecord& row : list.rows()) row.setTemplateId(entry.id);
    list.repairCategories(entry);
    openStored(entry, list.clone());
  }

  /// The edited list's titles, with each header in brackets.
  Texts rows() {
    driver().settle();
    Texts found;
    // Headers are rows of the list themselves, so they count in its indexes: the first title of a
    // grouped list is at index 1.
    for (const ListRecord& row : document().getTemplateData<ListTemplate>()->rows()) {
      found.push_back(row.isCategory() ? "[" + row.getAttribute(FieldKey::Category).text() + "]"
                                       : row.getLabel());
    }
    return found;
  }

  // Counts what is on screen now; rows that are scrolled away don't add to it.
  int countOf(const std::string& id) { return std::ranges::count(driver().items(), id, &ScreenItem::id); }

  void openOnTheWeb(test::Browser& browser) {
    visit(browser);
    browser.waitFor("document.querySelector('.list')");
  }
};

TEST_F(ListEditing, RowsAreGroupedSortedAndDeleted) {
  open("List_Grouped");
  run("expect @category_here\nexpect @title_here\nexpect-no #done\ntap #new_record_category\nexpect-no "
      "#save");
  addRow({"Scone", "Cakes"});
  // The spaces around the title are there to be trimmed: the row is listed as "Rye".
  addRow({"  Rye ", "Bread"});
  addRow({"Brownie", "Cakes"});
  EXPECT_THAT(rows(), ElementsAre("[Bread]", "Rye", "[Cakes]", "Brownie", "Scone"));
  EXPECT_LT(driver().expect("Brownie").y, driver().expect("Scone").y);

  // A header opens no record editor. Moving Scone to Buns makes a new header in its alphabetical
  // place, and Cakes keeps its own because Brownie is still there.
  run("tap \"Cakes\"\nexpect-no #save\ntap \"Scone\"\ntap #category\nclear\ntype \"Buns\"\ntap #save");
  EXPECT_THAT(rows(), ElementsAre("[Bread]", "Rye", "[Buns]", "Scone", "[Cakes]", "Brownie"));

  // The row for adding can't be swiped open, as there is nothing to delete.
  driver().swipe("#new_record", -200);
  run("expect-no #delete");
  driver().swipe("Rye", -200);
  // While the delete button shows, a tap on the row doesn't open its record.
  run("expect #delete\ntap \"Rye\"\nexpect-no #save");
  driver().swipe("Rye", 200);
  run("expect-no #delete");
  // Scone and Rye are the last rows of their groups, so the headers Buns and Bread have to go with
  // them.
  for (const char* title : {"Scone", "Rye"}) {
    driver().swipe(title, -200);
    run("tap #delete\nexpect #done");
  }
  EXPECT_THAT(rows(), ElementsAre("[Cakes]", "Brownie"));
  driver().swipe("Brownie", -200);
  // With the last row gone the list is incomplete again, and Done disappears.
  run("tap #delete\nexpect-no #done\nexpect-no \"Cakes\"");
  EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(ListEditing, TheBuiltAppShowsTheGroupsAndSearchesThem) {
  open("List_Section_Round");
  addRow({"Scone", "Cakes"});
  addRow({"Brownie", "Cakes"});
  startRow({"Rye", "Bread"});
  run("tap #image\ninclude steps/crop_a_photo.txt\ninclude steps/link_to_a_call.txt\ntap #save");
  run("expect #picture\nexpect #chevron\ntap @disable_search_bar\nexpect @enable_search_bar");
  submitAs("Menu");
  run("tap #slot_1\nexpect @enable_search_bar\nexpect #picture");

  test::Browser browser;
  openOnTheWeb(browser);
  // Headers and titles come out as one list of words in reading order. Lower case makes the
  // comparison independent of a style that capitalises the headers, which innerText would reflect.
  const std::string words = "document.querySelector('.list').innerText.trim().toLowerCase().split(/\\s+/)";
  EXPECT_EQ(browser.evaluate(words), Json({"bread", "rye", "cakes", "brownie", "scone"}));
  browser.waitFor("document.querySelector('.avatar.round img').naturalWidth > 0");
  // Only Rye was given a link, so it is the row that is an anchor.
  browser.click("a.row");
  browser.waitFor("document.querySelector('a[href=\"tel:12\"]')");
  // The click has left the list, so the app is opened again for the search.
  openOnTheWeb(browser);
  // Setting a field's value by script fires no event, so the one that typing would cause is sent
  // by hand.
  browser.evaluate(
      "Object.assign(document.querySelector('.search input'), {value: 'sco'}).dispatchEvent(new "
      "Event('input'))");
  EXPECT_EQ(browser.evaluate(words), Json({"cakes", "scone"}));
  EXPECT_THAT(browser.takeErrors(), IsEmpty());
}

TEST_F(ListEditing, AnEventKeepsTheDayAndTheTimeOfItsWheels) {
  open("List_Events");
  startRow({"Tasting"});
  // Save is tapped before the date and again before the time, and the editor has to stay open both
  // times. Closing a wheel by tapping outside it keeps what it shows.
  run("tap #save\ntap #date\ntap #picker_outside\ntap #save\ntap #time_text\ntap \"24H\"");
  shot("record_time_wheel");
  run("tap #picker_outside\ntap #save\nexpect-no #save");
  submitAs("Diary");
  // Index 0 is the header above the event.
  const Json event = storedLink(1)["value"]["rows"][1];
  const std::string time = event["time_text"];
  EXPECT_THAT(time, testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]"));

  run("tap #slot_1\ntap \"Tasting\"");
  driver().expect(time);
  driver().expect(account().locale.formatPlaceholderDate(event["date"]));
  test::Browser browser;
  openOnTheWeb(browser);
  EXPECT_EQ(browser.evaluate("document.querySelector('.row .time').innerText"), time);
}

TEST_F(ListEditing, ALookAtTheTimeWheelChangesNothing) {
  // One time in each notation, with minutes that fit no five-minute step: a wheel that rounded
  // them or changed the notation on closing would alter the text.
  for (const std::string time : {"03:07 AM", "00:41"}) {
    openList(*TemplateParameters::entry("List_Events"),
             Json::array({{{"title", "Baking"}, {"date", 1600000000}, {"time_text", time}}}));
    run("tap \"Baking\"\ntap #time_text\ntap #picker_outside\ntap #save\ntap #done\nexpect #home_screen");
    EXPECT_EQ(storedLink(1)["value"]["rows"][1]["time_text"], time);
  }
}

TEST_F(ListEditing, ListsNestSixLevelsDeepAndBack) {
  constexpr int depth = 6;
  // Noted before any editor opens. The same depth at the end shows that the nested editors have
  // taken their key handlers away again.
  const std::size_t handlers = frame().keyController.depth();
  open("List_Simple");
  for (int level = 0; level < depth; ++level) {
    // Each list gets one row, whose link leads into a new list. After six rounds the seventh list
    // is open, and it gets a row without a link.
    startRow({fmt::format("Level {}", level)});
    run("tap #link_to\npick List_Simple\nexpect-no #done");
  }
  addRow({fmt::format("Level {}", depth)});
  for (int level = depth - 1; level >= 0; --level) {
    // Done returns from the inner list to the record editor of the row that leads to it. Saving
    // there brings back that row's own list, now with a chevron for the link.
    run(fmt::format("tap #done\nexpect @List_Simple\ntap #save\nexpect #chevron\nexpect \"Level {}\"",
                    level));
    EXPECT_EQ(rows().size(), 1u);
  }
  submitAs("Deep");
  EXPECT_EQ(frame().keyController.depth(), handlers);

  test::Browser browser;
  openOnTheWeb(browser);
  for (int level = 0; level <= depth; ++level) {
    // Screens beneath stay in the page as covered ones, so the selector looks for the one on top.
    // The question mark lets the test be tried again while that screen is still coming.
    browser.waitFor(fmt::format(
        "document.querySelector('.screen:not(.covered) .row')?.innerText.trim() === 'Level {}'", level));
    if (level < depth) browser.evaluate("document.querySelector('.screen:not(.covered) a.row').click()");
  }
}

TEST_F(ListEditing, OnlyACompleteRowWithChangesIsAskedAbout) {
  open("List_Grouped");
  // A new row in which nothing was typed closes without a question.
  run("tap #new_record\nback\nexpect-no #save");
  startRow({"Rye"});
  // The row lacks its category: Save refuses it, and leaving drops it without asking.
  run("tap #save\ntap #record_back\nexpect-no #save");
  EXPECT_THAT(rows(), IsEmpty());

  addRow({"Rye", "Bread"});
  // An unchanged row closes on a tap outside. During typing, a tap on the link or outside only
  // ends the typing, and the editor stays. Back with a change asks first: cancelling returns to
  // the edited text, and agreeing discards it.
  run(R"(tap "Rye"
         tap #record_outside
         expect-no #save
         tap "Rye"
         tap #title
         type " loaf"
         tap #link_to
         expect #save
         tap #title
         tap #record_outside
         expect-no @alert_302
         back
         tap @cancel
         expect "Rye loaf"
         back
         tap @ok
         expect-no #save)");
  EXPECT_THAT(rows(), ElementsAre("[Bread]", "Rye"));

  // Back from the row's own screen, even with nothing chosen there.
  run("tap \"Rye\"\ntap #link_to\nback\nback\ntap @cancel\ntap #save\nexpect-no #save");
  // Records count from 1 and include headers: "[Bread]" is 1 and Rye is 2.
  EXPECT_FALSE(document().getTemplateData<ListTemplate>()->getRecord(2)->hasLink());
}

TEST_F(ListEditing, ARejectedValueHoldsSaveBackOnlyWhereItIsRequired) {
  open("List_Grouped");
  // The category has 22 bytes and is refused. The list can't do without one, so the row isn't
  // saved.
  startRow({"Rye", "More than twenty bytes"});
  run("tap #save\nexpect #save\nback\nexpect-no #save");

  run("back\nback\nback");
  openList(*TemplateParameters::entry("Smart_Contact_List"),
           {{{"name", "Ada"}, {"lastname", "Byron"}, {"category", "B"}}});
  // The address that breaks off after its @ is refused too, but this field is optional: it stays
  // empty and the row is saved. The next value gets the scheme that it was typed without.
  run("tap \"Ada\"\ntap #email\ntype \"ada@\"\nenter\ntype \"example.com\"\ntap #save\nexpect-no #save");
  const ListRecord& contact = document().getTemplateData<ListTemplate>()->rows().back();
  EXPECT_FALSE(contact.getAttribute(FieldKey::Email));
  EXPECT_EQ(contact.getAttribute(FieldKey::Url), "http://example.com");
}

TEST_F(ListEditing, TheSaveButtonNeverCoversTheFieldBeingEdited) {
  openList(*TemplateParameters::entry("Smart_Project_List"), {{{"title", "Mill"}}});
  run("tap \"Mill\"\ntap #title");
  for (const char* field : {"#description", "#video", "#url", "#facebook", "#twitter"}) {
    // Enter moves on to the next field, and the form has to bring that one clear of the button.
    run("enter");
    EXPECT_LE(driver().expect(field).bottom(), driver().expect("#save").top()) << field;
  }
  // After the last field the typing ends, and the button returns to the bottom of the screen once
  // the movement is over.
  run("enter\nwait 600");
  EXPECT_EQ(driver().expect("#save").bottom(), frame().metrics.H);
}

TEST_F(ListEditing, APictureWhoseUploadFailsLeavesItsField) {
  open("List_Simple_Square");
  startRow({"Rye"});
  run("backend off\ntap #image\ninclude steps/crop_a_photo.txt\ntap @ok\nbackend on");
  // The panel offers to take a picture but not to remove one, so nothing of the failed one is left
  // in the field. The row can still be saved without it.
  run("tap #image\nexpect #take\nexpect-no #remove\nback\ntap #save\nexpect-no #save\nexpect-no #picture");
  submitAs("Menu");
  EXPECT_EQ(document().getManifest().getLink(1)->getValue<ListTemplate>()->getRecord(1)->getImage(),
            std::nullopt);
}

TEST_F(ListEditing, ASectionIsRoundedAtItsEndsAndItsHeaderScrollsAway) {
  Json stored = Json::array();
  // Two digits throughout, so that sorting the titles as text keeps them in numerical order and
  // "29" comes last.
  for (int row = 10; row < 30; ++row) {
    stored.push_back({{"title", std::to_string(row)}, {"category", "Cakes"}});
  }
  stored.push_back({{"title", "Rye"}, {"category", "Bread"}});

  openList(*TemplateParameters::entry("List_Section"), stored);
  // The entry row, the section of one, and the top of the long one.
  EXPECT_EQ(countOf("corner"), 4 + 4 + 2);
  run("scroll #list -60\nexpect \"29\"\nexpect-no \"Cakes\"");
  // At the end of the list only the two lower corners of the long section are in sight.
  EXPECT_EQ(countOf("corner"), 2);

  run("tap #done");
  openList(*TemplateParameters::entry("List_Grouped"), stored);
  run("scroll #list -60\nexpect \"29\"");
  // In this template the header stays at the top of the list while its rows scroll beneath it.
  EXPECT_LT(driver().expect("Cakes").top(), driver().expect("#list").top() + 20);
}

TEST_F(ListEditing, ALongListHoldsNoMoreNodesThanAShortOne) {
  // A lambda can't call itself by name, so it is passed to itself. The count includes the node it
  // starts from.
  const auto nodesIn = [](const auto& self, const Node& node) -> int {
    int count = 1;
    if (const Group* group = node.asGroup()) {
      for (const auto& child : group->children()) count += self(self, *child);
    }
    return count;
  };
  const auto mostNodesInAFlick = [&](int length) {
    Json stored = Json::array();
    for (int row = 0; row < length; ++row) stored.push_back({{"title", fmt::format("Row {}", row)}});
    openList(*TemplateParameters::entry("List_Simple_Round"), stored);
    run("drag 320 1100 320 700 in 100");
    int most = 0;
    // The peak matters, not the final state: rows that were made during the movement and not given
    // up in time would show only in between.
    for (int frames = 0; frames < 30; ++frames) {
      driver().wait(Loop::frameInterval);
      most = std::max(most, nodesIn(nodesIn, *frame().scenes.current()));
    }
    // The row for adding stands at the top, so its absence shows that the list really moved.
    run("expect-no #new_record\ntap #done\nexpect #home_screen");
    return most;
  };
  const int few = mostNodesInAFlick(20);
  EXPECT_EQ(mostNodesInAFlick(2000), few);
}

TEST_F(ListEditing, TheSubmitBarTakesTapsOnlyWhileEnabled) {
  int releases = 0;
  auto& bar = frame().stage.add<RecordSubmitButton>(frame(), [&] { ++releases; });
  // Makes the bar take the taps ahead of the screen it lies over.
  bar.makeModal();
  run("tap @save_record");
  bar.setText("Keep");
  bar.setEnabled(false);
  run("tap \"Keep\"");
  bar.setEnabled(true);
  run("tap \"Keep\"");
  // Three taps were made, and the one on the disabled bar doesn't count.
  EXPECT_EQ(releases, 2);
}

TEST_F(ListEditing, TheNewRowIsFaintButItsSmallTimeCanBeRead) {
  const auto opened = account().locale.now();
  openList(*TemplateParameters::entry("List_Events"), Json::array());
  driver().expect("#new_record");
  // The sample time reads as a chosen one is stored. The minute may turn while the list opens.
  const std::string atOpening = dateWheels::timeLabel({opened});
  const Rect time =
      driver().expect(driver().sees(atOpening) ? atOpening : dateWheels::timeLabel({account().locale.now()}));
  EXPECT_GE(strongestContrast(frame().stage.capture(time), colors::white), leastForSmallText);
}

TEST_F(ListEditing, TheNewRowIsFaintButItsIconCanBeMadeOut) {
  openList(*TemplateParameters::entry("List_Simple_Icon"), Json::array());
  const Rect row = driver().expect("#new_record");
  // Covers the left end of the row alone, 8 units in from its top and bottom, so that the sample
  // title can't supply the contrast.
  const Rect icon{row.left(), row.top() + 8, 84, row.height - 16};
  EXPECT_GE(strongestContrast(frame().stage.capture(icon), colors::white), leastForMarks);
}

TEST_F(ListEditing, ARowThatRunsRightToLeftStandsAtTheRightAndReadsFromThere) {
  // As the built app shows it: a name's first part is read first, so it stands at the right, and the group's
  // letter stands above it.
  openList(*TemplateParameters::entry("List_Contact"),
           {{{"name", "דנה"}, {"lastname", "כהן"}, {"category", "כ"}}});
  const Rect first = driver().expect("דנה");
  const Rect last = driver().expect("כהן");
  const Rect letter = driver().expect("כ");
  EXPECT_GT(first.left(), last.right());
  EXPECT_GT(first.right(), contentWidth - 60);
  EXPECT_GT(letter.right(), contentWidth - 60);
  run("tap #done");
  // The direction is decided for each row by its own text: in one list, the Arabic title ends at
  // the right and the Latin one starts at the left.
  openList(*TemplateParameters::entry("List_Simple"), {{{"title", "مخبز"}}, {{"title", "Bakery"}}});
  EXPECT_GT(driver().expect("مخبز").right(), contentWidth - 60);
  EXPECT_LT(driver().expect("Bakery").left(), 60);
}

TEST_F(ListEditing, ARowsRightToLeftDescriptionEndsWhereItsTitleDoes) {
  openList(*TemplateParameters::entry("List_Description"), {});
  run("tap #new_record\ntap #title\ntype \"קפה שחור\"\nenter\ntype \"قَهْوَةٌ عَرَبِيَّةٌ\"\nback");
  const Rect title = driver().expect("קפה שחור");
  const Rect description = driver().expect("قَهْوَةٌ عَرَبِيَّةٌ");
  EXPECT_NEAR(description.right(), title.right(), 4);
  // A Latin description under the same Hebrew title goes back to the left, so it follows its own
  // text and not the title.
  run("tap #description\nclear\ntype \"Bakery\"\nback");
  EXPECT_LT(driver().expect("Bakery").left(), title.left());
}

class ListLooks : public ListEditing, public testing::WithParamInterface<DeviceAndLanguage> {
 protected:
  ListLooks() : ListEditing(GetParam().first, GetParam().second) {}

  /// No text of the list may reach the screen's edge, or into another.
  void expectTextsApart() {
    const double top = driver().expect("#list").top();
    std::vector<ScreenItem> texts = driver().items();
    // What lies above the list belongs to the bars and isn't compared.
    std::erase_if(texts, [top](const auto& item) { return item.text.empty() || item.bounds.top() < top; });
    for (auto text = texts.begin(); text != texts.end(); ++text) {
      EXPECT_LT(text->bounds.right(), contentWidth - 10) << text->text;
      for (auto other = texts.begin(); other != text; ++other) {
        // Shrinking one box by a unit lets neighbours touch. Comparing a text only with those
        // before it takes each pair once.
        EXPECT_TRUE(text->bounds.grown(-1).intersected(other->bounds).isEmpty()) << text->text << other->text;
      }
    }
  }
};

TEST_P(ListLooks, EveryRendererKeepsLongTextsInsideItsRows) {
  const Json brief = {{"title", "Rye"},       {"name", "Ada"},
                      {"lastname", "Byron"},  {"category", "B"},
                      {"price", "4"},         {"date", 1800000000},
                      {"time_text", "17:05"}, {"icon", {{"value", toUtf8(0xE301)}, {"iconFont", "General"}}}};
  Json wordy = brief;
  // Keys not named here, such as the date and the category, stay as in the brief row, so both rows
  // fall into the same group.
  wordy.update({{"title", "Wholemeal sourdough with walnuts, warmed"},
                {"name", "Maximiliane Wilhelmine"},
                {"lastname", "Bartholomew-Montgomery"},
                {"price", "1 250,00 kr"},
                {"time_text", "10:30 AM"},
                {"link", {{"template", "Action_Dial"}}}});
  wordy.erase("icon");
  std::string story;
  for (int times = 0; times < 9; ++times) story += "Baked slowly in a wood oven, every morning. ";

  for (const char* id :
       {"List_Simple_Checkbox", "List_Simple_Icon", "List_Segment_Square", "List_Section_Icon",
        "List_Contact_Round", "List_Product_Square", "List_Events", "List_Description", "List_FAQ"}) {
    SCOPED_TRACE(id);
    const TemplateEntry& entry = *TemplateParameters::entry(id);
    if (entry.field(FieldKey::Description)) {
      // Templates with categories get a description of 26 bytes, "Baked slowly in a wood ove", and
      // the others the whole story.
      wordy["description"] = entry.categoryKey ? story.substr(0, 26) : story;
    } else {
      // The row is reused from one template to the next, so a description left by an earlier one
      // has to go.
      wordy.erase("description");
    }
    openList(entry, Json::array({brief, wordy}));
    shot(GetParam().first + "_" + id);
    expectTextsApart();
    EXPECT_EQ(driver().sees("#search"), entry.offersSearch());
    run("tap #new_record");
    shot(GetParam().first + "_record_" + id);
    run("tap #record_back\ntap #done");
  }
}

/// The hint of an empty row is no title, so it isn't cut to a title's length in bytes.
TEST_P(ListLooks, AnEmptyRowShowsItsWholeHintAndATitleIsCutToItsLength) {
  const TemplateEntry& entry = *TemplateParameters::entry("List_Simple");
  openList(entry, Json::array({Json::object(), {{"title", std::string(60, 'w')}}}));
  const Rect hint = driver().expect(frame().trans("title_here"));
  EXPECT_LT(hint.right(), contentWidth);
  // Pale as a hint, but not too pale to read.
  const double strongest = strongestContrast(frame().stage.capture(hint), colors::white);
  EXPECT_GE(strongest, leastForLargeText);
  EXPECT_LT(strongest, leastForSmallText);
  // The dots count towards the limit: if it were 20, 17 letters and three dots would be shown.
  driver().expect(std::string(entry.maxTitleLength - 3, 'w') + "...");
}

INSTANTIATE_TEST_SUITE_P(, ListLooks, everyDevice(), deviceName);

}  // namespace
}  // namespace zelvo
