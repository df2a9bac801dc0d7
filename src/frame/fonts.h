// The names of the app's fonts. Documents store them, so they never change; assets/fonts.json and
// assets/glyphs.json say which installed face or glyph stands behind each.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/files.h"

namespace zelvo {

class Typesetter;

inline constexpr const char* FONT1 = "HelveticaNeue-Light";
/// Handwriting.
inline constexpr const char* FONT2 = "RockSalt";
inline constexpr const char* FONT4 = "Arial";
inline constexpr const char* FONT5 = "Arial-BoldMT";
/// The app's own icons.
inline constexpr const char* FONT6 = "vokarel";
inline constexpr const char* FONT7 = "ArialNarrow";
inline constexpr const char* FONT8 = "Helvetica-Condensed";
inline constexpr const char* FONT9 = "Helvetica-Condensed-Light";
/// The icons of controls.
inline constexpr const char* FONT10 = "kendoui";

/// The icon fonts from which users choose, one for each theme.
inline constexpr std::array categoryIconFonts{
    "Business",         "Food",  "Fun",  "General",       "General2", "Health-Fitness", "Home",
    "Location-Weather", "Media", "Misc", "Transportation"};

inline constexpr const char* defaultIconFont = "General";

/// Gives every font name its face.
void defineFonts(Typesetter& typesetter, const Path& resourceFolder);

/// The installed families that the faces name: those that set the app's own languages, its handwriting,
/// emoji and icons, and those of every other script, which few texts need.
struct FontFamilies {
  std::vector<std::string> own;
  std::vector<std::string> scripts;
};
FontFamilies fontFamilies(const Path& resourceFolder);

/// The glyphs of an icon font, each as a text, in the order of their code points.
std::vector<std::string> glyphsOf(const Typesetter& typesetter, const std::string& iconFont);

}  // namespace zelvo
