/*
 * Checks the template catalogue and the date and time wheels against fixed expectations. The
 * registry tests look up entries, compare the order of their form fields and run their texts
 * through the shipped translation files. The wheel tests go both ways: from a stored value to the
 * rows a wheel opens on, and from chosen rows back to a stored value and its label. FakeLocale
 * supplies the present time, 5:05 PM on 9 March 2021, so a wheel that falls back to the present
 * has known rows.
 */
#include "document/date_wheels.h"
#include "document/document_fixture.h"

namespace zelvo {
namespace {

std::string formOf(std::string_view templateId) {
  // Each key gets a space in front, and the trim below takes off the first one, so the expected
  // strings have single spaces between keys and none at the ends.
  std::string form;
  for (const FieldRule& field : entryOf(templateId).formFields()) form += " " + std::string(keyOf(field.key));
  return trim(form);
}

// Rows count from 1, so a result can be compared with the row numbers that a choice hands to
// saveData. startRow is asked on each call and not remembered here.
std::vector<int> startRows(const std::vector<WheelColumn>& columns) {
  std::vector<int> rows;
  rows.reserve(columns.size());
  for (const WheelColumn& column : columns) rows.push_back(column.startRow());
  return rows;
}

TEST(Registry, OffersItsTemplatesByCategory) {
  using enum TemplateCategory;
  std::vector<std::size_t> offered;
  for (const auto category : {Actions, Maps, Media, Images, Lists, Feeds, Others, Smart}) {
    offered.push_back(TemplateParameters::order(category).size());
  }
  EXPECT_THAT(offered, ElementsAre(19, 3, 2, 4, 30, 14, 10, 2));
  EXPECT_EQ(TemplateParameters::order(Others)[8]->id, "Other_QRCode");
  EXPECT_EQ(TemplateParameters::entry(Feeds, "Feed_Blogger")->thumbImage(),
            "assets/images/Link_To/Feed/blogger.png");
  // A lookup with a category finds only that category's entries: the same id is found under Feeds
  // just above. Without a category the id must still match in full, so the beginning of
  // List_Product_Square finds nothing.
  EXPECT_EQ(TemplateParameters::entry(Maps, "Feed_Blogger"), nullptr);
  EXPECT_EQ(TemplateParameters::entry("List_Product"), nullptr);
}

// Where a form has both link_to and a picture or icon, the link comes first. The Smart lists have
// no link_to, but their image still closes the form.
TEST(Registry, FormsPutTheLinkBeforeAClosingPicture) {
  EXPECT_EQ(formOf("List_Simple"), "title link_to");
  EXPECT_EQ(formOf("List_Simple_Checkbox"), "title");
  EXPECT_EQ(formOf("List_Contact_Icon"), "name lastname link_to icon");
  EXPECT_EQ(formOf("List_Product_Square"), "title description price link_to image");
  EXPECT_EQ(formOf("Smart_Contact_List"), "name lastname number email url image");
  EXPECT_EQ(formOf("Smart_Project_List"), "title description video url facebook twitter image");
  EXPECT_EQ(formOf("Other_ContentBlock3_Button1"), "title link_to");
}

TEST(Registry, EveryTextOfASchemaIsTranslatedAndASampleTitleIsShownWhole) {
  struct CheckingLocale : FakeLocale {
    std::string translate(std::string_view key) const override {
      // A missing key fails here, yet the key itself is returned, so the loops go on and one run
      // reports the gaps of all languages.
      EXPECT_TRUE(stringAt(labels, key)) << key;
      return stringAt(labels, key).value_or(std::string(key));
    }
    Json labels;
  } locale;
  for (const std::string language : {"en", "es", "fr", "de", "it", "pt", "sv", "cn", "ru"}) {
    SCOPED_TRACE(language);
    locale.labels =
        parseJson(*readFile(resourceFolder() / "assets/translations" / (language + ".json")))->at("labels");
    for (const TemplateEntry& entry : TemplateParameters::all()) {
      for (const FieldRule& field : entry.formFields()) {
        // The results are dropped because the check sits in translate, which these calls reach
        // through the locale.
        field.widgetParameters->labelText.in(locale);
        field.widgetParameters->hintText.in(locale);
        if (field.sampleValue) field.sampleValue(locale);
      }
      // A row cuts a longer title at so many bytes, which would leave the hint of an empty list unfinished.
      if (const FieldRule* title = entry.field(FieldKey::Title); title && title->sampleValue) {
        EXPECT_LE(title->sampleValue(locale).text().size(), entry.maxTitleLength) << entry.id;
      }
    }
  }
}

TEST(DateWheels, OpenOnTheGivenTimeOrThePresent) {
  const FakeLocale locale;
  std::optional<std::time_t> shown;
  const ColumnData date = dateWheels::dateColumns(locale, [&] { return shown; });
  const ColumnData time = dateWheels::timeColumns(locale);
  EXPECT_THAT(startRows(date.columns), ElementsAre(3, 9, 60));
  EXPECT_EQ(date.columns[0].labels[2], "émarch");
  EXPECT_EQ(date.columns[2].labels[59], "2021");
  EXPECT_THAT(startRows(time.columns), ElementsAre(5, 6, 2));
  EXPECT_THAT(startRows(time.columns24H), ElementsAre(17, 6, 2));

  shown = FakeLocale::at(2200, 12, 31, 0, 59);
  // The columns were built before this time was set. Their start rows follow it because the
  // callback reads the variable by reference whenever a start row is asked for.
  EXPECT_THAT(startRows(date.columns), ElementsAre(12, 31, 2021 - 1969));
}

TEST(DateWheels, AnEventsTimeWheelOpensOnWhatItsRowHolds) {
  const FakeLocale locale;
  const PickerRule& time = *entryOf("List_Events").field(FieldKey::TimeText)->picker;
  // Minute rows begin at 00, so 30 minutes is row 31. Hour 0 is the last row, 12 or 24. A 3 in
  // last place marks a text in 24-hour form, and a text that is no time opens on the present,
  // 05:05 PM.
  const std::tuple<FieldKey, FieldValue, std::vector<int>> cases[] = {
      {FieldKey::TimeText, "09:30 AM", {9, 31, 1}},
      {FieldKey::TimeText, "12:59 AM", {12, 60, 1}},
      {FieldKey::TimeText, "12:00 PM", {12, 1, 2}},
      {FieldKey::TimeText, "13:45", {13, 46, 3}},
      {FieldKey::TimeText, "00:08", {24, 9, 3}},
      {FieldKey::Time, FakeLocale::at(2020, 5, 1, 20, 15), {8, 16, 2}},
      {FieldKey::TimeText, "after tea", {5, 6, 2}},
  };
  for (const auto& [key, value, rows] : cases) {
    const ColumnData wheel =
        time.columnData(locale, [&](FieldKey field) { return field == key ? value : FieldValue(); });
    EXPECT_EQ(startRows(rows.back() == 3 ? wheel.columns24H : wheel.columns), rows) << value.text();
  }
}

TEST(DateWheels, AnEventStoresItsDateAsATimeAndItsTimeAsAText) {
  const FakeLocale locale;
  const PickerRule& date = *entryOf("List_Events").field(FieldKey::Date)->picker;
  // February 2021 has 28 days, so day 31 runs on to 3 March. The time of day is set to noon.
  const auto choice = date.saveData({{2, "février"}, {31, "31"}, {60, "2021"}}, locale);
  EXPECT_EQ(choice.value.asNumber(), FakeLocale::at(2021, 3, 3, 12));
  EXPECT_EQ(choice.label, "day " + choice.value.text());

  const PickerRule& time = *entryOf("List_Events").field(FieldKey::TimeText)->picker;
  // Midnight counts as hour 24, which is why both 12 AM and 24:00 become 2 January 1970. With two
  // columns instead of three the choice is read as 24-hour time, and its label has no AM or PM.
  const std::tuple<WheelValues, std::time_t, std::string> cases[] = {
      {{{12, "12"}, {1, "00"}, {1, "AM"}}, FakeLocale::at(1970, 1, 2, 0), "12:00 AM"},
      {{{12, "12"}, {31, "30"}, {2, "PM"}}, FakeLocale::at(1970, 1, 1, 12, 30), "12:30 PM"},
      {{{5, "5"}, {6, "05"}, {2, "PM"}}, FakeLocale::at(1970, 1, 1, 17, 5), "05:05 PM"},
      {{{24, "24"}, {1, "00"}}, FakeLocale::at(1970, 1, 2, 0), "00:00"},
      {{{13, "13"}, {46, "45"}}, FakeLocale::at(1970, 1, 1, 13, 45), "13:45"},
  };
  for (const auto& [values, expected, label] : cases) {
    EXPECT_EQ(dateWheels::saveTime(values).time, expected) << label;
    EXPECT_EQ(time.saveData(values, locale).value.asText(), label);
  }
  // A time that stands for a row, such as the sample, reads as a chosen one does.
  EXPECT_EQ(time.createLabel(locale.now(), locale), "05:05 PM");
}

}  // namespace
}  // namespace zelvo
