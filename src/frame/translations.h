// The interface language, and the texts of assets/translations/ by key. A language's file is read at its
// first use. No lookup fails: it falls back to English and then to something that shows what is missing.
#pragma once

#include <ctime>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/data_table.h"
#include "base/folders.h"
#include "base/signal.h"
#include "frame/language.h"

namespace zelvo {

struct TitledText {
  enum class Status { Translated = 1, English = 2, Missing = 3 };

  std::string title;
  std::string description;
  Status status = Status::Translated;
};

class TranslationsController {
 public:
  TranslationsController(const Folders& folders, FileService& files);
  ~TranslationsController();

  /// The language in use: English until one is chosen.
  Language lg() const { return lg_; }
  /// The stored choice; nothing on a first start.
  std::optional<Language> getLanguage() const { return stored_; }
  /// Stores the choice and uses it from now on.
  void setLanguage(Language language);
  /// Uses a language without storing it.
  void useLanguage(Language language);

  /// The key's letter case doesn't matter.
  std::string translateLabel(std::string_view key) { return translateLabel(key, lg_); }
  std::string translateLabel(std::string_view key, Language language);
  TitledText getTemplateTranslation(std::string_view templateId) {
    return titledText("templates", templateId);
  }
  TitledText getAlertTranslation(std::string_view key) { return titledText("alerts", key); }
  /// With no English fallback.
  std::string getTutorialText(std::string_view key);
  /// Joins texts by a label that holds "{text}" and, for some, "{name}", so that each language keeps its
  /// own quotation marks and the spacing of its punctuation: "label_colon" ("To:", "À :"), "label_value"
  /// ("Modifiée le 30 décembre 2026", or what follows a name), "named" ("… to “ada@example.com”", "… an
  /// „ada@example.com“") and "question" ("… “Events”?", "… « Events » ?").
  std::string join(std::string_view key, std::string_view text, std::string_view name = {});
  /// The same for a pattern that is a text of its own, where the language itself places the name ("Delete
  /// “{name}”", "„{name}“ löschen?").
  static std::string fill(std::string_view pattern, std::string_view text, std::string_view name = {});

  /// For keys that come from outside. They ask about the language in use, and report nothing as missing.
  bool hasLabel(std::string_view key);
  bool hasAlert(std::string_view key);

  /// The parts of a date in local time.
  std::string getDayName(std::time_t time);
  std::string getMonth(std::time_t time);
  static std::string getDay(std::time_t time);
  static std::string getYear(std::time_t time);
  /// "Sunday  January 05, 2020"
  std::string formatCategoryDate(std::time_t time);
  /// "Sun 05 Jan, 2020"
  std::string formatPlaceholderDate(std::time_t time);

  /// Texts that have been built keep their language, so whoever shows them builds them again.
  Signal<> languageChanged;
  /// A text was asked for that the language lacks: "de: labels/next".
  Signal<const std::string&> missing;

 private:
  const Json& entry(Language language, std::string_view section, std::string_view key);
  void reportMissing(Language language, std::string_view section, std::string_view key);
  TitledText titledText(std::string_view section, std::string_view key);

  Path textsFolder_;
  DataTable choiceFile_;
  std::optional<Language> stored_;
  Language lg_ = Language::English;
  std::map<Language, std::unique_ptr<const Json>> tables_;
  /// The table of the language chosen when the app starts, read on a thread of its own while the app is made,
  /// until its first text is asked for.
  Language readingLanguage_ = Language::English;
  std::future<std::unique_ptr<const Json>> reading_;
};

}  // namespace zelvo
