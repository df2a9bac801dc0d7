#include "server/page_files.h"

#include <cstdlib>
#include <stdexcept>

#include "base/files.h"
#include "base/folders.h"
#include "base/json.h"
#include "base/text.h"

namespace zelvo::server {
namespace {

constexpr std::string_view leafletPrefix = "leaflet/";

/// The app's codes, and the tags that pages declare, whose first two letters browsers send too. Portuguese is
/// Portugal's, which a bare "pt" is not to a browser's `Intl`.
constexpr std::pair<std::string_view, std::string_view> languages[] = {
    {"en", "en"},    {"es", "es"}, {"fr", "fr"},    {"de", "de"}, {"it", "it"},
    {"pt", "pt-PT"}, {"sv", "sv"}, {"cn", "zh-CN"}, {"ru", "ru"},
};

Path pagesFolder() {
  return resourceFolder() / "server" / "pages";
}

std::optional<Path> pathOf(std::string_view name) {
  if (name == "glyphs.json" || name == "script_fonts.json") return resourceFolder() / "assets" / name;
  if (name == "icons.woff2") return ZELVO_ICON_FONT;
  if (name.starts_with(leafletPrefix)) return safeJoin(ZELVO_LEAFLET, name.substr(leafletPrefix.size()));
  return safeJoin(pagesFolder(), name);
}

std::string_view tagOf(std::string_view language) {
  for (const auto& [code, tag] : languages) {
    if (code == language) return tag;
  }
  return "en";
}

/// A language's file, read afresh like the pages themselves.
Json wordsOf(std::string_view language) {
  const Path file = pagesFolder() / "words" / (std::string(language) + ".json");
  const auto text = readFile(file);
  auto words = text ? parseJson(*text) : std::nullopt;
  if (!words || !words->is_object()) throw std::runtime_error("a page's words are missing: " + file.string());
  return std::move(*words);
}

/// "faq" of "site/faq.html".
std::string_view sectionOf(std::string_view file) {
  file.remove_prefix(file.rfind('/') + 1);
  return file.substr(0, file.find('.'));
}

struct Words {
  explicit Words(std::string_view language)
      : own(wordsOf(language)), english(language == "en" ? own : wordsOf("en")) {}

  /// "section.key", with English standing in for a text that the language lacks.
  std::string at(std::string_view key) const {
    const auto dot = key.find('.');
    const std::string section(key.substr(0, dot));
    const std::string name(key.substr(dot + 1));
    for (const Json* table : {&own, &english}) {
      if (const auto text = stringAt(memberAt(*table, section), name)) return *text;
    }
    throw std::runtime_error("a page's word is missing: " + std::string(key));
  }

  /// A section as its script reads it, with every text in place.
  Json section(std::string_view name) const {
    Json merged = memberAt(english, name);
    if (!merged.is_object()) return Json::object();
    for (const auto& [key, text] : memberAt(own, name).items()) merged[key] = text;
    return merged;
  }

  Json own;
  Json english;
};

/// One pass over the file, so a mark inside a value stays as it is. A mark with a dot is a word: it comes
/// from our own files and may hold markup.
std::string fill(std::string_view file, const std::map<std::string, std::string>& markup,
                 const Words& words) {
  const auto source = readFile(pagesFolder() / file);
  if (!source) throw std::runtime_error("a page is missing: " + std::string(file));
  std::string filled;
  std::string_view rest = *source;
  while (true) {
    const auto open = rest.find("{{");
    const auto close = rest.find("}}", open);
    if (close == std::string_view::npos) return filled.append(rest);
    filled.append(rest.substr(0, open));
    const std::string mark(rest.substr(open + 2, close - open - 2));
    filled.append(mark.find('.') == std::string::npos ? markup.at(mark) : words.at(mark));
    rest.remove_prefix(close + 2);
  }
}

}  // namespace

std::optional<Response> staticFile(std::string_view name) {
  const auto path = pathOf(name);
  auto bytes = path ? readFile(*path) : std::nullopt;
  if (!bytes) return std::nullopt;
  return Response{.contentType = contentTypeOf(name), .body = std::move(*bytes)};
}

std::string_view pageLanguage(std::string_view acceptLanguage) {
  // "fr-CH, fr;q=0.9, en;q=0.8": the first of the highest weight wins.
  std::string_view best = "en";
  double bestWeight = 0;
  for (const std::string& item : split(std::string(acceptLanguage), ',')) {
    const std::string range = toLower(trim(item.substr(0, item.find(';'))));
    const auto weightAt = item.find(";q=");
    const double weight = weightAt == std::string::npos ? 1 : std::atof(item.c_str() + weightAt + 3);
    const std::string primary = range.substr(0, range.find('-'));
    for (const auto& [code, tag] : languages) {
      if ((primary == code || primary == tag.substr(0, 2)) && weight > bestWeight) {
        best = code;
        bestWeight = weight;
      }
    }
  }
  return best;
}

std::string pageWord(std::string_view language, std::string_view key) {
  return Words(language).at(key);
}

Response render(const Page& page) {
  const Words words(page.language);
  // In JSON a "<" can only stand inside a string, and without one nothing can end the script element.
  const auto scriptSafe = [](const std::string& json) { return replaceAll(json, "<", "\\u003c"); };
  std::map<std::string, std::string> markup = {
      {"title", htmlEscape(page.title)},
      {"data", scriptSafe(page.data)},
      {"words", scriptSafe(toJsonText(words.section(sectionOf(page.file))))},
      {"language", std::string(tagOf(page.language))}};
  for (const auto& [name, text] : page.texts) markup[name] = htmlEscape(text);

  std::string html = fill(page.file, markup, words);
  if (page.file.starts_with("site/")) {
    markup["content"] = html;
    html = fill("frame.html", markup, words);
  }
  return {.status = page.status, .contentType = contentTypeOf(".html"), .body = std::move(html)};
}

}  // namespace zelvo::server
