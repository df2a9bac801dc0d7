/*
 * Feeds values into template contents, list records and lists, and checks the returned code, the
 * constraint that failed and what is left stored. A code answers two questions at once, whether
 * the value was taken and whether the whole content is now complete, so the order of the puts in a
 * test decides which code each one expects. The list tests go on to the order of the rows, the
 * header rows between them and the counts that a list writes under its metadata. Row positions
 * start at 1 and include the header rows.
 */
#include "document/document_fixture.h"

namespace zelvo {
namespace {

using enum FieldKey;
using enum PutCode;

TEST(FlatContent, FieldsObeyTheirRules) {
  struct Case {
    const char* templateId;
    FieldKey field;
    FieldValue given;
    PutCode code;
    FieldValue stored;
    // Left out of a case, it is nullopt: the value is then expected to be refused without naming a
    // constraint, as the empty CodeType is, or to be accepted.
    std::optional<Constraint> failed;
  };
  const Case cases[] = {
      {"Other_BarCode", Code, "1234", Complete, "1234"},
      {"Other_BarCode", Code, "123", Rejected, {}, Constraint::MinLength},
      {"Other_BarCode", CodeType, {}, Rejected},
      {"Action_PDF", Url, "ab.cd", Complete, "http://ab.cd"},
      {"Action_PDF", Number, "12345", Rejected},
      {"Feed_Picasa", Account, "https://ab.cd", Rejected, {}, Constraint::UrlFormat},
      {"Feed_Flickr", UserId, "x?id=", Rejected},
      {"Media_YouTube", VideoId, "https://ab.cd/watch?v=abcdefghijk", Complete, "abcdefghijk"},
      {"Media_Vimeo", VideoId, "https://ab.cd/123456", Complete, "123456"},
      {"Action_Email", Cc, "ab@cd.ef", Incomplete, "ab@cd.ef"},
      {"Action_Payment", Currency, "EURO", Rejected, {}, Constraint::MaxLength},
      {"Map_Route",
       Parameters,
       FieldValue::fromJson(Json::object()),
       Rejected,
       {},
       Constraint::TableNotEmpty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateId + (" " + c.given.text()));
    const auto content = TemplateContent::make(c.templateId);
    // The cast to a reference throws if the template's content isn't a TemplateData, so a wrong id
    // in the table fails its test instead of leading to a null pointer.
    const PutResult result = dynamic_cast<TemplateData&>(*content).putAttribute(c.field, c.given);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.failed, c.failed);
    // Also checks that a refused value leaves nothing behind: after "123" the field reads as
    // empty, not as the text that was too short.
    EXPECT_EQ(content->getAttribute(c.field).json(), c.stored.json());
  }
}

TEST(ContentBlock, NeedsItsTextAndAllItsButtons) {
  const TemplateEntry& entry = entryOf("Other_ContentBlock1_Button2");
  ContentBlockTemplate block;
  const auto addButton = [&](const char* title) {
    ListRecord button(entry.id);
    button.putAttribute(Title, title);
    block.putRow(button, block.getNumberOfRows() + 1, entry);
  };
  EXPECT_EQ(block.putAttribute(Title, "").code, Incomplete);
  EXPECT_EQ(block.putAttribute(Title, std::string(21, 'a')).failed, Constraint::MaxLength);
  addButton("z");
  EXPECT_EQ(block.putAttribute(Description, "a").code, Complete);
  // The last argument is the number of buttons to expect. With one button in place the same text
  // completes the block by default, but not when two are asked for.
  EXPECT_EQ(block.putAttribute(Description, "a", 2).code, Incomplete);
  addButton("a");
  EXPECT_TRUE(block.ready(2));
  // The buttons keep the order in which they were added. Sorted rows would read "a", "z".
  EXPECT_THAT(rowsOf(block), ElementsAre("z", "a"));
  EXPECT_FALSE(block.toJson().contains("metadata"));
  EXPECT_EQ(block.putAttribute(Description, "").code, Rejected);
  EXPECT_FALSE(block.ready());
}

TEST(ListRecords, StayCompleteWithoutAnOptionalField) {
  ListRecord product("List_Product_Round");
  EXPECT_EQ(product.putAttribute(Title, "tea").code, Incomplete);
  EXPECT_EQ(product.putAttribute(Price, "2").code, Complete);
  // The refusal of an empty description costs the record nothing, since title and price are
  // enough. An empty title below gets a plain Rejected, and the old "tea" doesn't survive it.
  EXPECT_EQ(product.putAttribute(Description, "").code, RejectedButComplete);
  EXPECT_EQ(product.putAttribute(Email, "ab@cd.ef").code, Rejected);
  EXPECT_EQ(product.putAttribute(Title, "").code, Rejected);
  EXPECT_EQ(product.getLabel(), "");
}

/// A price that another writer stored as a number is shown, edited and stored as that number, in the
/// language's own decimal sign.
TEST(ListRecords, ANumberFromElsewhereStaysANumberWithItsFraction) {
  // The type of `stored` decides how `typed` is saved. The number 2.2 is shown as "2,2", and both
  // "2,25" and "2.25" save the number 2.25. "2,25 €" and "02,2" stay text, as typed. The text
  // "2.2" is shown unchanged, and "2.25" typed over it is saved as text too.
  struct Case {
    Json stored;
    const char* shown;
    const char* typed;
    Json saved;
  };
  const Case cases[] = {
      {2.2, "2,2", "2,25", 2.25},       {2.2, "2,2", "2.25", 2.25},
      {2.2, "2,2", "2,25 €", "2,25 €"}, {7, "7", "75", 75},
      {-0.5, "-0,5", "-0,55", -0.55},   {2.2, "2,2", "02,2", "02,2"},
      {"2.2", "2.2", "2.25", "2.25"},   {1e300, "1e+300", "1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump() + " " + c.typed);
    ListRecord row = ListRecord::read(
        {{"_class", "Record_List_Product_Round"}, {"title", "Bun"}, {"category", "B"}, {"price", c.stored}});
    const FieldValue opened = row.getAttribute(Price);
    EXPECT_EQ(opened.text(","), c.shown);
    // The opened value goes in beside the typed text because the text alone can't tell whether the
    // price was a number before.
    EXPECT_EQ(row.putAttribute(Price, FieldValue::fromTyped(c.typed, opened, ",")).code, Complete);
    EXPECT_EQ(row.toJson()["price"], c.saved);
  }
}

TEST(ListRecords, FileUnderTheirWholeFirstCharacter) {
  // The first element spells out the pair type, from which the compiler deduces the list; the bare
  // braces after it rely on that.
  for (const auto& [name, letter] :
       {std::pair{"smith", "S"},
        {"émile", "É"},
        {"жуков", "Ж"},
        {"王明", "王"},
        // A letter files under itself without its marks, but a part of an emoji is another emoji.
        {"क्षेत्र", "क"},
        {"🏳️‍🌈 Pride", "🏳️‍🌈"},
        {"👨‍👩‍👦 Li", "👨‍👩‍👦"},
        {"1️⃣ First", "1️⃣"},
        {"🇫🇷 Paris", "🇫🇷"}}) {
    ListRecord contact("List_Contact");
    // A first name that would file under "A", so that a category taken from the wrong name shows
    // up.
    contact.putAttribute(Name, "Ann");
    EXPECT_EQ(contact.putAttribute(LastName, name).code, Complete);
    EXPECT_EQ(contact.getAttribute(Category).text(), letter) << name;
  }
}

TEST(ListRecords, ShowSamplesWhileEmpty) {
  const FakeLocale locale;
  // The fake locale puts "é" before what it translates, so a header's "É" is the first character
  // of a translated sample, in upper case.
  EXPECT_EQ(ListRecord::header(entryOf("List_Sorted")).getAttributeOrSample(Category, locale).text(), "É");
  EXPECT_EQ(ListRecord("List_Simple").getAttributeOrSample(Title, locale).text(), "étitle_here");
  // In the language's own words, as the field's hint and the rows that the user fills are.
  EXPECT_EQ(ListRecord("List_Product_Square").getAttributeOrSample(Price, locale).text(), "é0.00");
  for (const char* id : {"List_Product_Square", "List_Contact"}) {
    EXPECT_EQ(ListRecord::header(entryOf(id)).getAttributeOrSample(Category, locale).text(), "É") << id;
  }
  EXPECT_EQ(ListRecord("List_Events").getAttributeOrSample(Date, locale).asNumber(), locale.now());
  EXPECT_TRUE(ListRecord("List_Contact_Icon").getAttributeOrSample(Icon, locale).asIcon()->isEmpty);
  EXPECT_FALSE(ListRecord("List_Simple_Icon").getAttributeOrSample(Icon, locale));
}

class GroupedList : public testing::Test {
 protected:
  // The default position lies past the end of these short lists, so the row is added. A position
  // that exists replaces the row there.
  void put(const char* title, const char* group, int position = 99) {
    ListRecord row(entry.id);
    row.putAttribute(Title, title);
    row.putAttribute(Category, group);
    list.putRow(row, position, entry);
  }
  std::string counts() const { return toJsonText(list.toJson()["metadata"]["categories"]); }

  const TemplateEntry& entry = entryOf("List_Grouped");
  ListTemplate list;
};

TEST_F(GroupedList, KeepsAHeaderAndACountForEachGroup) {
  put("tea", "Drinks");
  put("bun", "Food");
  put("cola", "Drinks");
  EXPECT_THAT(rowsOf(list), ElementsAre("[Drinks]", "cola", "tea", "[Food]", "bun"));
  EXPECT_EQ(counts(), R"({"Drinks":2,"Food":1})");

  // Position 5 is "bun", counted with both headers. Its move takes away the [Food] header, which
  // has no rows left, and brings in [Cakes], which then sorts first.
  put("bun", "Cakes", 5);
  EXPECT_THAT(rowsOf(list), ElementsAre("[Cakes]", "bun", "[Drinks]", "cola", "tea"));
  EXPECT_EQ(list.getNumberOfDataRows(), 3);
  // Position 4 is "cola" and then, once that is gone, "tea". The first deletion leaves the header
  // in use and returns nothing; the second empties the group, so the header at 3 goes as well and
  // its position is returned.
  EXPECT_EQ(list.deleteRow(4, entry), std::nullopt);
  EXPECT_EQ(list.deleteRow(4, entry), 3);
  EXPECT_EQ(counts(), R"({"Cakes":1})");
  EXPECT_EQ(list.deleteRow(2, entry), 1);
  EXPECT_EQ(counts(), "[]");
  EXPECT_FALSE(list.ready());
}

TEST_F(GroupedList, MendsWrongCountsAndHeaders) {
  put("a1", "A");
  put("a2", "A");
  Json stored = list.toJson();
  // The stored list now has a count too low for A, a count for a group without rows, a second [A]
  // header and a lone [B] header. Deleting "a2" at position 3 has to put all of that right, not
  // just subtract one.
  stored["metadata"]["categories"] = {{"A", 1}, {"B", 4}};
  stored["rows"].push_back(stored["rows"][0]);
  stored["rows"].push_back(ListRecord::header(entry, "B").toJson());
  list = ListTemplate(stored);
  list.deleteRow(3, entry);
  EXPECT_THAT(rowsOf(list), ElementsAre("[A]", "a1"));
  EXPECT_EQ(counts(), R"({"A":1})");
}

TEST_F(GroupedList, HeadersMoveOutAndBack) {
  put("a1", "A");
  put("b1", "B");
  put("b2", "B");
  const ListTemplate before = list;
  list.removeCategoryRecords();
  EXPECT_THAT(rowsOf(list), ElementsAre("a1", "b1", "b2"));
  // Each entry pairs a header with its position in the full list. [B] stood third, after [A] and
  // "a1", and that number lets it return to its place.
  EXPECT_EQ(list.toJson()["metadata"]["to_refill"][1], Json::array({3, before.getRecord(3)->toJson()}));
  list.recoverCategoryRecords();
  EXPECT_TRUE(list == before);
}

TEST(EventsList, SortsByDateAsANumberThenTitleThenTime) {
  const TemplateEntry& entry = entryOf("List_Events");
  ListTemplate list;
  for (const auto& [date, title, time] :
       {std::tuple{1000, "a", "1"}, {999, "b", "2"}, {999, "b", "1"}, {999, "a", "3"}}) {
    ListRecord event(entry.id);
    event.putAttribute(Date, date);
    event.putAttribute(Title, title);
    event.putAttribute(TimeText, time);
    list.putRow(event, 99, entry);
  }
  std::vector<std::string> rows;
  for (const ListRecord& row : list.rows()) {
    rows.push_back(row.getAttribute(Date).text() + row.getLabel() + row.getAttribute(TimeText).text());
  }
  // As text, "1000" would come before "999". Within 999 the title decides first, so "a" leads
  // despite its later time, and the two "b" rows then follow their times. A header row has just
  // its date here.
  EXPECT_THAT(rows, ElementsAre("999", "999a3", "999b1", "999b2", "1000", "1000a1"));
  // The keys of the JSON object are in text order, unlike the rows.
  EXPECT_EQ(toJsonText(list.toJson()["metadata"]["categories"]), R"({"1000":1,"999":3})");
}

}  // namespace
}  // namespace zelvo
