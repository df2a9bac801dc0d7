#include "engine/system_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <utility>

namespace zelvo {
namespace {

/// Fonts are only asked for on the loop's thread.
std::function<void()>& pendingListing() {
  static std::function<void()> untilListed;
  return untilListed;
}

/// Also only on the loop's thread.
std::function<void()>& pendingThaiBreaks() {
  static std::function<void()> untilLoaded;
  return untilLoaded;
}

}  // namespace

std::vector<std::string> systemFontNames() {
  awaitFonts();
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
  return names;
}

void listFontsInBackground(std::function<void()> untilListed) {
  pendingListing() = std::move(untilListed);
}

void awaitFonts() {
  if (auto untilListed = std::exchange(pendingListing(), {})) untilListed();
}

void loadThaiBreaksInBackground(std::function<void()> untilLoaded) {
  pendingThaiBreaks() = std::move(untilLoaded);
}

void awaitThaiBreaks() {
  if (auto untilLoaded = std::exchange(pendingThaiBreaks(), {})) untilLoaded();
}

bool holdsThai(std::string_view text) {
  // U+0E00 to U+0E7F are E0 B8 80 to E0 B9 BF in UTF-8, and E0 begins no other character there.
  for (std::size_t at = text.find('\xE0'); at != std::string_view::npos; at = text.find('\xE0', at + 1)) {
    if (at + 1 < text.size() && (text[at + 1] == '\xB8' || text[at + 1] == '\xB9')) return true;
  }
  return false;
}

namespace {

std::function<bool(const std::string&)>& supplement() {
  static std::function<bool(const std::string&)> supplement;
  return supplement;
}

}  // namespace

void supplementFontsWith(std::function<bool(const std::string& text)> supplementing) {
  supplement() = std::move(supplementing);
}

bool supplementFonts(const std::string& text) {
  return supplement() && supplement()(text);
}

namespace {

/// Before the supplement, or after it: nothing is known.
ScriptFamilies unknown() {
  return {.familyOf = [](char32_t) { return std::string(); },
          .takesEveryScript = [](const std::string&) { return false; },
          .hasRulesFor = [](const std::string&, int) { return false; }};
}

ScriptFamilies& knownScriptFamilies() {
  static ScriptFamilies families = unknown();
  return families;
}

}  // namespace

ScriptFamilies scriptFamiliesFrom(ScriptFamilies families) {
  return std::exchange(knownScriptFamilies(), families.familyOf ? std::move(families) : unknown());
}

const ScriptFamilies& scriptFamilies() {
  return knownScriptFamilies();
}

}  // namespace zelvo
