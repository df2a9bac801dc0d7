// The languages that the interface speaks.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zelvo {

enum class Language { English, Spanish, French, German, Italian, Portuguese, Swedish, Chinese, Russian };

inline constexpr std::array allLanguages{Language::English, Language::Spanish, Language::French,
                                         Language::German,  Language::Italian, Language::Portuguese,
                                         Language::Swedish, Language::Chinese, Language::Russian};

/// The code under which a language is stored and sent.
constexpr const char* codeOf(Language language) {
  constexpr std::array codes{"en", "es", "fr", "de", "it", "pt", "sv", "cn", "ru"};
  return codes[static_cast<std::size_t>(language)];
}

/// The standard tag of a language, as web pages and browsers name it. Portuguese is Portugal's, which a bare
/// "pt" is not to a browser.
constexpr const char* tagOf(Language language) {
  if (language == Language::Portuguese) return "pt-PT";
  return language == Language::Chinese ? "zh-CN" : codeOf(language);
}

/// What divides the whole of a number from its fraction.
constexpr const char* decimalSignOf(Language language) {
  return language == Language::English || language == Language::Chinese ? "." : ",";
}

constexpr std::optional<Language> languageOf(std::string_view code) {
  for (const Language language : allLanguages) {
    if (code == codeOf(language)) return language;
  }
  return std::nullopt;
}

}  // namespace zelvo
