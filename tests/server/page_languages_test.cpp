/*
 * Checks that the server's pages and their word tables speak nine languages. The page test fetches
 * each page in English and in eight other languages, takes out the texts with regular expressions,
 * and lets a text stand in both only if it is a name or an allowed match. The plain tests need no
 * running server: one maps language headers to codes, the other compares the JSON tables with the
 * English one in both directions. The eight codes are listed in two tests, so a new language has
 * to be added to both.
 */
#include <regex>
#include <set>

#include "base/files.h"
#include "base/folders.h"
#include "base/json.h"
#include "base/text.h"
#include "server/backend_fixture.h"
#include "server/page_files.h"

namespace zelvo::server {
namespace {

using test::fetch;

/// What a reader of the page meets: the texts between its tags and those that its script may show.
std::set<std::string> textsOf(std::string html) {
  // What stands in code is typed as it is, and a style is no text.
  html = std::regex_replace(html, std::regex("<code>[^<]*</code>|<style>[^<]*</style>"), "");
  std::set<std::string> texts;
  static const std::regex between(">([^<]+)<");
  // Each match ends on the bracket that opens the next tag, and the search goes on behind it, so a
  // text that follows directly on another element's text is found as well.
  for (std::sregex_iterator match(html.begin(), html.end(), between), end; match != end; ++match) {
    const std::string text = trim((*match)[1].str());
    // A text that opens with a brace is left out, as the JSON of the word table does; its values
    // are taken one by one below. The site's name comes off a title, so that "Questions · Zelvo"
    // is compared as "Questions".
    if (!text.empty() && !text.starts_with('{')) texts.insert(replaceAll(text, " · Zelvo", ""));
  }
  // The table is read up to the first opening angle bracket, so its JSON can't hold one as it is.
  static const std::regex script(R"(id="words">([^<]*)<)");
  if (std::smatch words; std::regex_search(html, words, script)) {
    const Json table = parseJson(words[1].str()).value();
    for (const auto& [key, text] : table.items()) texts.insert(text);
  }
  return texts;
}

/// Those that stand as they are in every language: names, figures and addresses.
bool isName(const std::string& text) {
  // The whole text has to match: "24/7" passes because it has no Latin letter, while "Bakery menu"
  // doesn't. Texts written wholly in Cyrillic or Chinese pass by the same rule.
  static const std::regex name(R"(Bakery|Zelvo|[^A-Za-z]*|.*@.*|https?://.*)");
  return std::regex_match(text, name);
}

/// Texts that a language rightly writes as English does.
const std::set<std::pair<std::string, std::string>> sameInEnglish = {
    {"fr", "Questions"}, {"de", "Status"}, {"de", "Online"}, {"it", "Account"}, {"it", "Privacy"},
    {"it", "Online"},    {"pt", "Online"}, {"sv", "Status"}, {"sv", "Online"}};

class PageLanguages : public BackendTest {
 protected:
  // The app is given a document and published before each test, ahead of any page being fetched.
  PageLanguages() {
    maker.uploadDocument(app, Json::object());
    maker.publish(app);
  }

  /// Every page that the app opens or that it sends someone to, with those that explain a refusal.
  std::vector<std::string> pages() const {
    const std::string site = backend.url();
    return {site + "/",
            site + "/faq",
            site + "/download",
            site + "/home/privacy",
            site + "/home/terms",
            site + "/anonymous_requests/new",
            site + "/offline",
            site + "/nowhere",
            site + "/userchart?userappguid=" + app,
            servicesAddress(maker, maker.deviceToken()),
            servicesAddress(maker, "stale"),
            resetLink(),
            site + "/account/reset?token=stale",
            site + "/preview/feedtest/Feed_Instagram?account=a"};
  }
};

TEST_F(PageLanguages, EveryPageSpeaksTheLanguageThatItIsAskedFor) {
  for (const std::string& page : pages()) {
    SCOPED_TRACE(page);
    const std::set<std::string> english = textsOf(fetch(page, "en").body);
    // With no English texts the comparisons below would find nothing to object to, so an empty set
    // has to fail here.
    EXPECT_GT(english.size(), 0);
    for (const char* language : {"es", "fr", "de", "it", "pt", "sv", "cn", "ru"}) {
      SCOPED_TRACE(language);
      // The tables know Chinese as "cn", but a browser asks for "zh-CN", and the page has to name
      // itself that way too. For the other languages only the presence of a lang attribute is
      // checked.
      const test::WebReply reply = fetch(page, language == std::string("cn") ? "zh-CN,zh;q=0.9" : language);
      EXPECT_THAT(reply.body, HasSubstr(language == std::string("cn") ? "lang=\"zh-CN\"" : "lang=\""));
      for (const std::string& text : textsOf(reply.body)) {
        if (english.contains(text) && !isName(text)) {
          EXPECT_TRUE(sameInEnglish.contains({language, text})) << "in English: " << text;
        }
      }
    }
  }
}

TEST(PageLanguage, TheFirstLanguageOfTheHighestWeightThatThePagesSpeakWins) {
  // A language without a weight counts as 1, so "ru" beats "en;q=0.5". In "nl, de;q=0.7, sv;q=0.9"
  // the pages don't speak the first, and 0.9 beats 0.7. Where none is spoken, English is the
  // answer.
  const std::pair<const char*, const char*> cases[] = {
      {"", "en"},
      {"fr", "fr"},
      {"fr-CH, fr;q=0.9, en;q=0.8", "fr"},
      {"nl, de;q=0.7, sv;q=0.9", "sv"},
      {"zh-CN,zh;q=0.9", "cn"},
      {"PT-br", "pt"},
      {"ja, nl", "en"},
      {"en;q=0.5, ru", "ru"},
  };
  for (const auto& [header, code] : cases) EXPECT_EQ(pageLanguage(header), code) << header;
}

TEST(PageWords, EveryLanguageHasEachTextOfTheEnglishAndNoOther) {
  const auto wordsOf = [](std::string_view language) {
    return parseJson(
               readFile(resourceFolder() / "server/pages/words" / (std::string(language) + ".json")).value())
        .value();
  };
  const Json english = wordsOf("en");
  for (const char* language : {"es", "fr", "de", "it", "pt", "sv", "cn", "ru"}) {
    const Json words = wordsOf(language);
    // This direction finds texts that the language lacks; the loop after it finds those that
    // English doesn't know.
    for (const auto& [section, texts] : english.items()) {
      for (const auto& [key, text] : texts.items()) {
        EXPECT_TRUE(words[section].contains(key)) << language << ": " << section << "." << key;
      }
    }
    for (const auto& [section, texts] : words.items()) {
      for (const auto& [key, text] : texts.items()) {
        // Plural forms beyond English's two are the language's own.
        if (key.starts_with("bar_")) continue;
        EXPECT_TRUE(english[section].contains(key)) << language << ": " << section << "." << key;
        const std::string own = text;
        // Code markup has to be in both texts or in neither. Only its presence is compared, not
        // how often it occurs or what stands in it.
        EXPECT_EQ(own.find("<code>") != std::string::npos,
                  english[section][key].get<std::string>().find("<code>") != std::string::npos)
            << language << ": " << section << "." << key;
      }
    }
  }
}

}  // namespace
}  // namespace zelvo::server
