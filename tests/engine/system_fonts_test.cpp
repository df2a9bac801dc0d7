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

}  // namespace
}  // namespace zelvo
