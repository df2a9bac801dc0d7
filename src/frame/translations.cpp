/*
 * Looks up the app's texts by language, section and key, and builds dates from them. Every lookup
 * goes through entry(), which loads a language's table when it is first asked for and keeps it in
 * tables_. The constructor picks the stored language and starts reading its table on another
 * thread, and entry() collects the result. Labels and titled texts that the current language lacks
 * fall back to English, and each lack is announced through the missing signal.
 */
#include "frame/translations.h"

#include <fmt/core.h>

#include "base/calendar.h"
#include "base/json.h"
#include "base/text.h"

namespace zelvo {
namespace {

constexpr std::array weekdayKeys{"sunday",   "monday", "tuesday", "wednesday",
                                 "thursday", "friday", "saturday"};
constexpr std::size_t abbreviationLength = 3;

// Both parts are needed: a title without a description counts as no text at all.
std::optional<TitledText> readTitledText(const Json& entry, TitledText::Status status) {
  const auto title = stringAt(entry, "title");
  const auto description = stringAt(entry, "description");
  if (!title || !description) return std::nullopt;
  return TitledText{*title, *description, status};
}

std::unique_ptr<const Json> readTable(const Path& textsFolder, Language language) {
  const auto text = readFile(textsFolder / fmt::format("{}.json", codeOf(language)));
  // A file that is absent or can't be parsed gives a default Json, not a null pointer, so entry()
  // doesn't read it again and its lookups end in the fallbacks.
  return std::make_unique<const Json>(parseJson(text.value_or("")).value_or(Json()));
}

}  // namespace

TranslationsController::TranslationsController(const Folders& folders, FileService& files)
    : textsFolder_(folders.resource / "assets/translations"),
      choiceFile_(folders.documents / "lang.txt", DataTable::Form::Plain, files) {
  if (const auto code = stringAt(choiceFile_.load().value_or(Json()), "lg")) {
    // A stored code that isn't known counts as English.
    stored_ = lg_ = languageOf(*code).value_or(Language::English);
  }
  readingLanguage_ = lg_;
  reading_ = std::async(std::launch::async,
                        [folder = textsFolder_, language = lg_] { return readTable(folder, language); });
}

TranslationsController::~TranslationsController() = default;

// The choice is stored before languageChanged is emitted. useLanguage alone switches without
// touching the stored choice.
void TranslationsController::setLanguage(Language language) {
  stored_ = language;
  choiceFile_.save({{"lg", codeOf(language)}});
  useLanguage(language);
}

void TranslationsController::useLanguage(Language language) {
  if (std::exchange(lg_, language) != language) languageChanged.emit();
}

const Json& TranslationsController::entry(Language language, std::string_view section, std::string_view key) {
  auto& table = tables_[language];
  // get() waits for the thread if it is still reading, and leaves the future invalid, so this
  // happens once. If another language is asked for first, the result waits until its own is
  // needed.
  if (!table && reading_.valid() && readingLanguage_ == language) table = reading_.get();
  if (!table) table = readTable(textsFolder_, language);
  return memberAt(memberAt(*table, section), key);
}

void TranslationsController::reportMissing(Language language, std::string_view section,
                                           std::string_view key) {
  missing.emit(fmt::format("{}: {}/{}", codeOf(language), section, key));
}

// Keys are lowered before the lookup, so labels must have lower-case keys in the tables. A lack is
// reported even when English can fill it; if English has none either, the lowered key itself is
// the answer.
std::string TranslationsController::translateLabel(std::string_view key, Language language) {
  const std::string lowerKey = toLower(key);
  if (const Json& text = entry(language, "labels", lowerKey); text.is_string()) {
    return text.get<std::string>();
  }
  reportMissing(language, "labels", lowerKey);
  const Json& english = entry(Language::English, "labels", lowerKey);
  return english.is_string() ? english.get<std::string>() : lowerKey;
}

TitledText TranslationsController::titledText(std::string_view section, std::string_view key) {
  using enum TitledText::Status;
  if (const auto text = readTitledText(entry(lg_, section, key), Translated)) return *text;
  reportMissing(lg_, section, key);
  // The status English arises only while another language is in use: if English itself lacks the
  // text, this second lookup fails too and the answer is Missing.
  return readTitledText(entry(Language::English, section, key), English)
      .value_or(TitledText{"title missing", "description missing", Missing});
}

// Has no English fallback: the key is answered as it was given.
std::string TranslationsController::getTutorialText(std::string_view key) {
  if (const Json& text = entry(lg_, "tutorial", key); text.is_string()) return text.get<std::string>();
  reportMissing(lg_, "tutorial", key);
  return std::string(key);
}

std::string TranslationsController::join(std::string_view key, std::string_view text, std::string_view name) {
  return fill(translateLabel(key), text, name);
}

std::string TranslationsController::fill(std::string_view pattern, std::string_view text,
                                         std::string_view name) {
  // One pass, so that a mark inside the text or the name stays as it is.
  std::string joined;
  // With the pattern "{text}, {name}", the text "{name}" and the name "Ann", the result is
  // "{name}, Ann". Near the end compare() sees fewer than 6 characters and simply doesn't match,
  // and any other brace is copied as it is.
  for (std::size_t at = 0; at < pattern.size();) {
    if (pattern.compare(at, 6, "{text}") == 0) {
      joined.append(text);
      at += 6;
    } else if (pattern.compare(at, 6, "{name}") == 0) {
      joined.append(name);
      at += 6;
    } else {
      joined.push_back(pattern[at++]);
    }
  }
  return joined;
}

// Asks the current language only, and reports nothing as missing.
bool TranslationsController::hasLabel(std::string_view key) {
  return entry(lg_, "labels", toLower(key)).is_string();
}

bool TranslationsController::hasAlert(std::string_view key) {
  return readTitledText(entry(lg_, "alerts", key), TitledText::Status::Translated).has_value();
}

std::string TranslationsController::getDayName(std::time_t time) {
  // tm_wday counts from 0 for Sunday, which is why weekdayKeys must begin there.
  return translateLabel(weekdayKeys.at(localParts(time).tm_wday));
}

std::string TranslationsController::getMonth(std::time_t time) {
  return translateLabel(monthKeys.at(localParts(time).tm_mon));
}

std::string TranslationsController::getDay(std::time_t time) {
  return fmt::format("{:02}", localParts(time).tm_mday);
}

std::string TranslationsController::getYear(std::time_t time) {
  return fmt::format("{:04}", yearOf(localParts(time)));
}

// English puts the month before the day, "March 07", and the other languages the day first, "07
// March" with their own month name.
std::string TranslationsController::formatCategoryDate(std::time_t time) {
  if (lg_ == Language::English) {
    return fmt::format("{}  {} {}, {}", getDayName(time), getMonth(time), getDay(time), getYear(time));
  }
  return fmt::format("{}  {} {}, {}", getDayName(time), getDay(time), getMonth(time), getYear(time));
}

std::string TranslationsController::formatPlaceholderDate(std::time_t time) {
  if (lg_ == Language::English) {
    // substr counts bytes, so "Thursday" gives "Thu", but a cut could split a letter outside
    // ASCII. Only the English form is shortened.
    return fmt::format("{} {} {}, {}", getDayName(time).substr(0, abbreviationLength), getDay(time),
                       getMonth(time).substr(0, abbreviationLength), getYear(time));
  }
  return fmt::format("{}, {} {} {}", getDayName(time), getDay(time), getMonth(time), getYear(time));
}

}  // namespace zelvo
