// Whatever the sources and the tables name must be in assets/. A name that is put together while the app runs
// is beyond a search of the sources: the journeys fail on those when they are missing.
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "base/text.h"
#include "document/template_parameters.h"
#include "engine/art_library.h"
#include "engine/typesetter.h"
#include "frame/fonts.h"
#include "frame/translations.h"
#include "screens/editor/category_picker.h"
#include "screens/stack/app_categories.h"
#include "screens/stack/wizard_steps.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Names = std::set<std::string>;

/// Far enough to hold the arguments of a call.
constexpr std::size_t longestMatch = 240;

/// The first group of `pattern`, from wherever it matches at `start` in the sources.
Names inSources(const std::string& start, const std::string& pattern) {
  const std::regex expression(pattern);
  Names found;
  for (const auto& file : std::filesystem::recursive_directory_iterator(resourceFolder() / "src")) {
    if (!file.is_regular_file()) continue;
    const std::string source = readFile(file).value();
    for (auto at = source.find(start); at != std::string::npos; at = source.find(start, at + 1)) {
      const std::string rest = source.substr(at + start.size(), longestMatch);
      std::smatch match;
      if (std::regex_search(rest, match, expression, std::regex_constants::match_continuous)) {
        found.insert(match[1]);
      }
    }
  }
  return found;
}

/// The quoted texts in those pieces of code, but for any that is only the beginning of a longer one.
Names literalsIn(const Names& pieces) {
  const std::regex literal(R"re("([^"]*)"(\s*\+)?)re");
  Names found;
  for (const std::string& code : pieces) {
    for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end; ++match) {
      if (!(*match)[2].matched) found.insert((*match)[1]);
    }
  }
  return found;
}

using Assets = FrameRig;

TEST_F(Assets, EveryPictureAndMaskThatIsNamedExists) {
  Names pictures = inSources("\"assets/", R"re(([^"{]+\.(png|jpg|svg))")re");
  ASSERT_THAT(pictures, IsSupersetOf({"images/chevron.png", "masks/mask-icon.png"}));
  for (const std::string& name : pictures) EXPECT_TRUE(stage.art().has("assets/" + name)) << name;

  pictures.clear();
  for (const AppCategoryEntry& category : appCategoriesParams::getParams()) pictures.insert(category.image);
  for (const TemplateEntry& entry : TemplateParameters::all()) {
    pictures.insert(entry.thumbImage());
    if (entry.category == TemplateCategory::Smart) continue;
    for (const char* ending : {".png", "blur.png"}) pictures.insert(pictureStemOf(entry.category) + ending);
  }
  for (const std::string& name : pictures) EXPECT_TRUE(stage.art().has(name)) << name;
}

TEST_F(Assets, EveryGlyphThatIsNamedExists) {
  std::vector<std::string> own = glyphsOf(stage.typesetter(), FONT6);
  std::ranges::copy(glyphsOf(stage.typesetter(), FONT10), std::back_inserter(own));
  const Names codes = inSources("\"\\u", R"re((E[0-9A-F]{3})")re");
  ASSERT_THAT(codes, Contains("E839"));
  for (const std::string& code : codes) {
    EXPECT_THAT(own, Contains(toUtf8(std::stoi(code, nullptr, 16)))) << code;
  }

  for (const TemplateEntry& entry : TemplateParameters::all()) {
    const IconData icon = entry.icon();
    EXPECT_THAT(glyphsOf(stage.typesetter(), icon.iconFont), Contains(icon.value)) << entry.id;
  }
}

// In English alone, since Translations.EveryLanguageHasEveryText holds the others to it.
TEST_F(Assets, EveryLabelThatIsNamedExists) {
  Names keys;
  for (const char* call : {"trans(", "translate(", "translateLabel(", " word("}) {
    keys.merge(literalsIn(inSources(call, R"(((\([^()]*\)|[^()])*)\))")));
  }
  keys.merge(literalsIn(inSources(".buttons = {", R"re((("[^"]*",?\s*)+)\})re")));
  ASSERT_THAT(keys, IsSupersetOf({"last_update", "row_label_missing", "copied", "yes"}));

  for (const WizardStep& step : wizardParameters) keys.insert(step.title);
  for (const AppCategoryEntry& category : appCategoriesParams::getParams()) keys.insert(category.label);
  for (const std::string& key : keys) EXPECT_TRUE(frame.translations.hasLabel(key)) << key;
}

TEST_F(Assets, EveryAlertAndTemplateThatIsNamedHasItsTexts) {
  Names keys;
  for (const char* call : {"showTranslatedAlert(", "getAlertTranslation("}) {
    keys.merge(literalsIn(inSources(call, "([^{;]*)")));
  }
  ASSERT_THAT(keys, IsSupersetOf({"exit_an_app", "alert_209", "iconDeleteConfirmation"}));
  for (const std::string& key : keys) EXPECT_TRUE(frame.translations.hasAlert(key)) << key;

  for (const TemplateEntry& entry : TemplateParameters::all()) {
    EXPECT_EQ(frame.translations.getTemplateTranslation(entry.id).status, TitledText::Status::Translated)
        << entry.id;
  }
}

}  // namespace
}  // namespace zelvo
