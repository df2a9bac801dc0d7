#include "frame/fonts.h"

#include <algorithm>
#include <future>
#include <iterator>

#include "base/json.h"
#include "base/text.h"
#include "engine/typesetter.h"
#include "frame/asset_table.h"

namespace zelvo {
namespace {

constexpr const char* systemFamily = "Roboto";
constexpr const char* chineseFamily = "WenQuanYi Micro Hei";
/// People put emoji in every name and label. Before the Chinese face, which draws a few of them without
/// colour.
constexpr const char* emojiFamily = "Noto Color Emoji";
constexpr const char* iconFamily = "Material Design Icons";

/// Reads the hexadecimal number that `text` begins with.
char32_t codePointOf(const std::string& text) {
  return static_cast<char32_t>(std::stoul(text, nullptr, 16));
}

std::vector<std::string> scriptFamilies(const Path& resourceFolder) {
  std::vector<std::string> families;
  for (const auto& family : readAssetTable(resourceFolder / "assets/script_fonts.json")) {
    families.push_back(family.get<std::string>());
  }
  return families;
}

/// The faces of the icon fonts, each with the glyphs of the installed one that its code points stand for.
std::map<std::string, FontFace> iconFaces(const Path& resourceFolder) {
  const Json iconFonts = readAssetTable(resourceFolder / "assets/glyphs.json");
  const auto glyphMap = [](const Json& glyphs) {
    std::map<char32_t, char32_t> map;
    for (const auto& [stored, drawn] : glyphs.items())
      map[codePointOf(stored)] = codePointOf(drawn.get<std::string>());
    return map;
  };
  const auto defaultGlyphs = glyphMap(iconFonts.at(defaultIconFont));
  std::map<std::string, FontFace> faces;
  for (const auto& [name, glyphs] : iconFonts.items()) {
    FontFace face{.families = {iconFamily}, .glyphs = glyphMap(glyphs)};
    // A link that names no font counts as using the app's own, though it may have come from a writer that
    // meant the templates' font.
    if (name != defaultIconFont) face.fallbackGlyphs = defaultGlyphs;
    faces.emplace(name, std::move(face));
  }
  return faces;
}

}  // namespace

void defineFonts(Typesetter& typesetter, const Path& resourceFolder) {
  // A maker may type any script into their app. After the faces that set the app's own languages comes one
  // for each script that the installed fonts cover, so that none is left to whatever the system would pick:
  // a face of the wrong weight may lack the very script that its regular one has.
  std::vector<std::string> plainFamilies{systemFamily, emojiFamily, chineseFamily};
  std::ranges::copy(scriptFamilies(resourceFolder), std::back_inserter(plainFamilies));
  typesetter.define("", {.families = plainFamilies, .colorFamily = emojiFamily});

  const Json textFonts = readAssetTable(resourceFolder / "assets/fonts.json");
  for (const auto& [name, face] : textFonts.items()) {
    // A face that lacks a script names faces of the same kind that have it, before the plain ones.
    std::vector<std::string> families{face.at("family").get<std::string>()};
    for (const auto& fallback : face.value("fallbacks", Json::array())) {
      families.push_back(fallback.get<std::string>());
    }
    families.insert(families.end(), plainFamilies.begin(), plainFamilies.end());
    typesetter.define(name, {.families = std::move(families),
                             .weight = face.at("weight").get<int>(),
                             .colorFamily = emojiFamily});
  }

  // Only a few texts of a start are icons, and their table is the largest: it is read on a thread of its
  // own, until an icon font is first asked for.
  typesetter.defineWhenRead(
      std::async(std::launch::async, [resourceFolder] { return iconFaces(resourceFolder); }));
}

FontFamilies fontFamilies(const Path& resourceFolder) {
  FontFamilies families{.own = {systemFamily, emojiFamily, chineseFamily, iconFamily},
                        .scripts = scriptFamilies(resourceFolder)};
  const Json textFonts = readAssetTable(resourceFolder / "assets/fonts.json");
  for (const auto& [name, face] : textFonts.items()) {
    families.own.push_back(face.at("family").get<std::string>());
    for (const auto& fallback : face.value("fallbacks", Json::array())) {
      families.own.push_back(fallback.get<std::string>());
    }
  }
  return families;
}

std::vector<std::string> glyphsOf(const Typesetter& typesetter, const std::string& iconFont) {
  std::vector<std::string> glyphs;
  for (const auto& [stored, drawn] : typesetter.face(iconFont).glyphs) glyphs.push_back(toUtf8(stored));
  return glyphs;
}

}  // namespace zelvo
