#include "engine/system_fonts.h"

#include <functional>
#include <future>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/typesetter.h"

namespace zelvo {
namespace {

/// Whatever first asks for a font waits for a listing in the background, and only the first does.
TEST(SystemFonts, TheFirstAskingForAFontWaitsOnceForTheListing) {
  Typesetter typesetter;
  int texts = 0;
  const std::vector<std::pair<std::string, std::function<void()>>> askers{
      {"a text set", [&] { typesetter.set({.text = "Zelvo " + std::to_string(++texts), .size = 14}); }},
      {"a face looked for", [&] { typesetter.isInstalled(""); }},
      {"the installed families", [] { systemFontNames(); }},
  };
  for (const auto& [asker, ask] : askers) {
    int waits = 0;
    listFontsInBackground([&waits] { ++waits; });
    ask();
    ask();
    EXPECT_EQ(waits, 1) << asker;
  }
}

/// Faces read elsewhere, as the icon fonts' are, answer the names that have none of their own, once they
/// come; a name that has one is answered at once, and keeps it.
TEST(SystemFonts, FacesBeingReadAnswerOnlyTheNamesWithoutAFace) {
  Typesetter typesetter;
  typesetter.define("plain", {.families = {"Roboto"}});
  std::promise<std::map<std::string, FontFace>> reading;
  typesetter.defineWhenRead(reading.get_future());
  EXPECT_EQ(typesetter.face("plain").families, std::vector<std::string>{"Roboto"});

  reading.set_value({{"icons", {.families = {"Material Design Icons"}, .glyphs = {{0xE800, 0xF2DC}}}},
                     {"plain", {.families = {"Roboto Condensed"}}}});
  EXPECT_EQ(typesetter.face("icons").glyphs, (std::map<char32_t, char32_t>{{0xE800, 0xF2DC}}));
  EXPECT_EQ(typesetter.face("plain").families, std::vector<std::string>{"Roboto"});
  EXPECT_EQ(typesetter.face("unknown").families, typesetter.face("").families);
}

/// Laying out Thai loads what Qt breaks its lines with, unlocked, so only a text that holds Thai waits for
/// that loading, once; any other is set at once.
TEST(SystemFonts, OnlyAThaiTextWaitsForThaiLineBreaks) {
  Typesetter typesetter;
  int waits = 0;
  loadThaiBreaksInBackground([&waits] { ++waits; });
  typesetter.set({.text = "Bakery 1", .size = 14});
  typesetter.set({.text = "ລາວ बेकरी مخبز", .size = 14});
  typesetter.prepareFor({"Bakery 2", "מאפייה"});
  EXPECT_EQ(waits, 0);
  typesetter.prepareFor({"Bakery 3", "ร้านเบเกอรี่"});
  typesetter.set({.text = "ร้านขนมปัง", .size = 14});
  EXPECT_EQ(waits, 1);
}

TEST(SystemFonts, TellsATextThatHoldsThai) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"", false},
      {"Bakery", false},
      {"ร้าน", true},
      {"Bakery ๑", true},
      // Lao and Devanagari begin with the same byte in UTF-8.
      {"ລາວ", false},
      {"बेकरी", false},
      {"\xE0", false},
  };
  for (const auto& [text, thai] : cases) EXPECT_EQ(holdsThai(text), thai) << text;
}

}  // namespace
}  // namespace zelvo
