#include "engine/system_fonts.h"

#include <functional>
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
