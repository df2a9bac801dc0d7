#include "base/text.h"

#include <gtest/gtest.h>

#include "base/color.h"

namespace zelvo {
namespace {

TEST(Text, CutsCountBytesButKeepCharactersWhole) {
  EXPECT_EQ(cutToBytes("aéb", 3), "aé");
  EXPECT_EQ(cutToBytes("aéb", 2), "a");
  EXPECT_EQ(cutToBytes("中文", 2), "");
  EXPECT_EQ(trimToLimit("abcdefg", 7), "abcdefg");
  EXPECT_EQ(trimToLimit("abcdefgh", 7), "abcd...");
  EXPECT_EQ(trimToLimit("жжжж", 6), "ж...");
}

TEST(Text, CutsFallBetweenWhatReadsAsOneCharacter) {
  struct Case {
    const char* text;
    std::size_t bytes;
    const char* cut;
  };
  const Case cases[] = {
      // A syllable of consonants joined by viramas, and its vowel sign.
      {"नमस्ते", 15, "नम"},
      {"नमस्ते", 18, "नमस्ते"},
      {"ক্ষমা", 8, ""},
      {"ক্ষমা", 9, "ক্ষ"},
      {"ලක්‍ෂ", 12, "ල"},
      {"សូស្ដី", 12, "សូ"},
      // Myanmar's asat ends a syllable.
      {"လက်ဖက်", 9, "လက်"},
      {"e\u0301", 2, ""},
      {"e\u0301x", 3, "e\u0301"},
      {"1\uFE0F\u20E3", 4, ""},
      {"🏳️‍🌈a", 13, ""},
      {"🏳️‍🌈a", 14, "🏳️‍🌈"},
      {"🤝🏻🇸🇪", 10, "🤝🏻"},
      {"👨‍👩‍👧‍👦", 20, ""},
      {"한국어", 4, "한"},
  };
  for (const auto& [text, bytes, cut] : cases)
    EXPECT_EQ(cutToBytes(text, bytes), cut) << text << " " << bytes;
  EXPECT_EQ(trimToLimit("नमस्ते दुनिया", 18), "नम...");
}

TEST(Text, AnEditPastTheLimitKeepsWhatItLeftInPlace) {
  struct Case {
    const char* before;
    const char* after;
    std::size_t bytes;
    const char* kept;
  };
  const Case cases[] = {
      // A mark typed past the limit would join the last letter: it goes, the letter stays.
      {"ร้านเบเก", "ร้านเบเกี", 25, "ร้านเบเก"},
      {"नमस", "नमस्", 10, "नमस"},
      {"abc", "abcé", 4, "abc"},
      // An emoji whose next part doesn't fit goes whole: its part alone is another emoji.
      {"ab🤝", "ab🤝🏻", 6, "ab"},
      {"ab👨‍👩‍👧‍", "ab👨‍👩‍👧‍👦", 24, "ab"},
      {"1\uFE0F", "1\uFE0F\u20E3", 5, ""},
      {"a #", "a #\uFE0F", 4, "a "},
      {"🇸", "🇸🇪", 6, ""},
      // Of what a paste puts in, the whole clusters that fit, wherever it went.
      {"ab", "ab🏳️‍🌈🇸🇪", 12, "ab"},
      {"ab", "ab🇸🇪🏳️‍🌈", 12, "ab🇸🇪"},
      {"aé", "aXYZé", 5, "aXYé"},
      {"aé", "aनमस्तेé", 15, "aनमé"},
      // Characters that share their first bytes: the edit begins with the character.
      {"aж", "aжзи", 5, "aжз"},
      {"aж", "aзи", 3, "aз"},
      // Fits, or was over the limit before: as a cut of the whole.
      {"ab", "abc", 3, "abc"},
      {"abcdef", "abcdefg", 3, "abc"},
  };
  for (const auto& [before, after, bytes, kept] : cases)
    EXPECT_EQ(fitEdit(before, after, bytes), kept) << before << " -> " << after << " " << bytes;
}

TEST(Text, TrimKeepsInnerBlanks) {
  EXPECT_EQ(trim(" \t a b\n"), "a b");
  EXPECT_EQ(trim("  "), "");
}

TEST(Text, CaseFollowsUnicodeAndSurvivesBrokenBytes) {
  EXPECT_EQ(toUpper(firstCharacter("émile")), "É");
  EXPECT_EQ(toUpper("жук straße"), "ЖУК STRASSE");
  EXPECT_EQ(toLower("A\xFF"), "a\uFFFD");
  EXPECT_EQ(firstCharacter(""), "");
}

TEST(Text, Escapes) {
  EXPECT_EQ(urlEscape("a_1 é.&"), "a_1%20%c3%a9%2e%26");
  EXPECT_EQ(urlUnescape("a+b%C3%a9%zz%4"), "a bé%zz%4");
  EXPECT_EQ(urlUnescape("%41"), "A");
  EXPECT_EQ(htmlEscape("<a href=\"x\">&'"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
}

TEST(Text, FilenameFromUrl) {
  EXPECT_EQ(getFilenameFromUrl("https://host/a/b.jpg"), "b.jpg");
  EXPECT_EQ(getFilenameFromUrl("b.jpg"), "b.jpg");
  EXPECT_EQ(getFilenameFromUrl("https://host/a/"), std::nullopt);
}

TEST(Color, ReadsSixHexadecimalDigitsAndNothingLess) {
  for (const char* text : {"C0206E", "#c0206e", "C0206EFF"}) {
    EXPECT_EQ(hex2rgb(text), Color::rgb255(192, 32, 110)) << text;
  }
  for (const char* text : {"", "C0206", "C0206G", "-12345"}) EXPECT_EQ(hex2rgb(text), std::nullopt) << text;
  EXPECT_EQ(toHex(darkenColor(colors::white, 0.2)), "CCCCCC");
  EXPECT_EQ(toHex(lightenColor(colors::black, 0.2)), "333333");
}

}  // namespace
}  // namespace zelvo
