/*
 * Checks which text and date format a TranslationsController gives for a language, and how the
 * chosen language is kept between controllers. The choice lives in lang.txt in the documents
 * folder, so a test that writes it and then builds a new controller sees what a restart would. The
 * texts come from one JSON file for each language under the resource folder, which one test swaps
 * for small tables of its own. The last test holds the real tables to the same set of keys.
 */
#include "frame/translations.h"

#include <set>

#include <gmock/gmock.h>

#include "base/json.h"

namespace zelvo {
namespace {

using enum TitledText::Status;

class Translations : public testing::Test {
 protected:
  ScratchFolder scratch;
  Folders folders = Folders::inside(scratch.path());
  FileService& files = ImmediateFiles::instance();
};

TEST_F(Translations, TheChoiceIsStoredAndAnUnknownOneIsEnglish) {
  const Path file = folders.documents / "lang.txt";
  TranslationsController first(folders, files);
  first.useLanguage(Language::French);
  // useLanguage changes this controller alone and writes nothing, so a new one finds no choice.
  // setLanguage also stores the code.
  EXPECT_EQ(TranslationsController(folders, files).getLanguage(), std::nullopt);
  first.setLanguage(Language::Chinese);
  EXPECT_EQ(readFile(file), R"({"lg":"cn"})");
  EXPECT_EQ(TranslationsController(folders, files).translateLabel("Yes"), "是");

  // A code that is not known counts as English, while a file that cannot be parsed counts as no
  // choice at all.
  ASSERT_TRUE(writeFile(file, R"({"lg":"xx"})"));
  EXPECT_EQ(TranslationsController(folders, files).getLanguage(), Language::English);
  ASSERT_TRUE(writeFile(file, "{"));
  EXPECT_EQ(TranslationsController(folders, files).getLanguage(), std::nullopt);
}

TEST_F(Translations, TheStoredLanguageReadAheadServesOnlyThatLanguage) {
  ASSERT_TRUE(writeFile(folders.documents / "lang.txt", R"({"lg":"cn"})"));
  // Its table is being read on a thread of its own when another language is asked for first.
  TranslationsController translations(folders, files);
  translations.useLanguage(Language::French);
  EXPECT_EQ(translations.translateLabel("Yes"), "Oui");
  translations.useLanguage(Language::Chinese);
  EXPECT_EQ(translations.translateLabel("Yes"), "是");
}

TEST_F(Translations, FallBackToEnglishAndThenToTheKey) {
  // The resource folder has to be changed before the controller is built from these folders.
  folders.resource = scratch / "resources";
  const Path texts = folders.resource / "assets/translations";
  ASSERT_TRUE(writeFile(texts / "en.json", R"({"labels": {"next": "Next"}, "tutorial": {"Touch": "Touch it"},
      "alerts": {"Half": {"title": "T", "description": "D"}}})"));
  ASSERT_TRUE(writeFile(texts / "sv.json", R"({"alerts": {"Half": {"title": "Rubrik"}}})"));
  TranslationsController translations(folders, files);
  const Scope scope;
  std::vector<std::string> missing;
  translations.missing.connect(scope, [&](const std::string& text) { missing.push_back(text); });
  EXPECT_EQ(translations.getAlertTranslation("Half").status, Translated);
  translations.useLanguage(Language::Swedish);

  // These two look at the chosen language without falling back. The Swedish alert has a title but
  // no description, which is not enough to count as having it.
  EXPECT_FALSE(translations.hasAlert("Half") || translations.hasLabel("next"));
  // Label keys are looked up in lower case, so "NEXT" finds "next", and "Other", which neither
  // table has, comes back as "other".
  EXPECT_EQ(translations.translateLabel("NEXT"), "Next");
  EXPECT_EQ(translations.translateLabel("Other"), "other");
  EXPECT_THAT(missing, testing::ElementsAre("sv: labels/next", "sv: labels/other"));
  // An incomplete alert is taken from English as a whole. The title is "T" and not "Rubrik", so
  // the two languages are not mixed.
  EXPECT_THAT(translations.getAlertTranslation("Half"), testing::FieldsAre("T", "D", English));
  // Alert names keep their case, unlike labels.
  EXPECT_THAT(translations.getAlertTranslation("half"),
              testing::FieldsAre("title missing", "description missing", Missing));
  // A tutorial text goes straight to its key: English has "Touch it" here, and it is not used.
  EXPECT_EQ(translations.getTutorialText("Touch"), "Touch");
}

TEST_F(Translations, DatesFollowTheLanguage) {
  // Months count from 0 and years from 1900, so this is 5 January 2020, a Sunday. mktime reads it
  // as local time.
  std::tm noon{.tm_hour = 12, .tm_mday = 5, .tm_mon = 0, .tm_year = 120};
  const std::time_t time = std::mktime(&noon);
  TranslationsController translations(folders, files);
  EXPECT_EQ(translations.formatCategoryDate(time), "Sunday  January 05, 2020");
  EXPECT_EQ(translations.formatPlaceholderDate(time), "Sun 05 Jan, 2020");
  translations.useLanguage(Language::German);
  EXPECT_EQ(translations.formatCategoryDate(time), "Sonntag  05 Januar, 2020");
  EXPECT_EQ(translations.formatPlaceholderDate(time), "Sonntag, 05 Januar 2020");
  translations.useLanguage(Language::Chinese);
  // Chinese takes the order of every language but English.
  EXPECT_EQ(translations.formatCategoryDate(time), "星期日  05 一月, 2020");
  EXPECT_EQ(translations.formatPlaceholderDate(time), "星期日, 05 一月 2020");
}

TEST_F(Translations, EveryLanguageHasEveryText) {
  const auto keysOf = [&](Language language) {
    const Path file = folders.resource / "assets/translations" / (codeOf(language) + std::string(".json"));
    // Flattening turns nested objects into one level of paths, such as /labels/next, so comparing
    // the sets compares the whole tree. A file that is missing or cannot be parsed makes value()
    // throw.
    const Json texts = parseJson(readFile(file).value()).value().flatten();
    std::set<std::string> keys;
    for (const auto& [key, text] : texts.items()) {
      // A text of nothing but spaces fails as an empty one does.
      EXPECT_THAT(text.get<std::string>(), testing::ContainsRegex("[^ ]")) << codeOf(language) << key;
      keys.insert(key);
    }
    return keys;
  };
  for (const Language language : allLanguages) {
    EXPECT_THAT(keysOf(language), testing::ContainerEq(keysOf(Language::English))) << codeOf(language);
  }
}

}  // namespace
}  // namespace zelvo
