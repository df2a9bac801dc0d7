// The languages in which an app can be written: those of the interface, and three more. A document holds
// both the code and the name.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace zelvo {

struct AppLanguageEntry {
  const char* code;
  const char* name;
};

namespace appLanguagesParams {

inline constexpr std::array<AppLanguageEntry, 12> entries{{
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"en", "English"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pt", "Português"},
    {"sv", "Svenska"},
    {"cn", "中文"},
    // Stored documents spell it with a Latin P.
    {"ru", "Pусский"},
    // Each name is written as its own speakers write it, as in the rows above.
    {"id", "Bahasa Indonesia"},
    {"jp", "日本語"},
    {"nl", "Nederlands"},
}};

constexpr std::span<const AppLanguageEntry> getParams() {
  return entries;
}

/// Null for a code that isn't in the table.
constexpr const AppLanguageEntry* find(std::string_view code) {
  const auto found = std::ranges::find(entries, code, &AppLanguageEntry::code);
  return found == entries.end() ? nullptr : &*found;
}

constexpr const AppLanguageEntry& getDefault() {
  return *find("en");
}

}  // namespace appLanguagesParams
}  // namespace zelvo
