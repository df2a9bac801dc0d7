// A word in each of many scripts that a maker may type into their app, and the installed face that must
// set it.
#pragma once

#include <array>

namespace zelvo::test {

// Pairs a short word with the font family expected to set it, one row to a script, as a constant
// table that tests can loop over. The words are UTF-8, so their length in bytes isn't their number
// of letters: the Hebrew one has 4 letters in 8 bytes. Check that a row names a family before
// comparing it with the face that was used.
struct ScriptSample {
  const char* script;
  const char* word;
  /// Empty where the app's own faces set it, which differ from font to font.
  const char* family;
};

// The family can't be derived from the script's label: Tibetan has a Serif face here, and Canadian
// syllabics are set by "Noto Sans Canadian Aboriginal". The array's length is deduced from the
// rows, so a new one needs no count changed, but each must spell out ScriptSample for the
// deduction to work.
inline constexpr std::array scriptSamples{
    ScriptSample{"Hebrew", "שלום", "Noto Sans Hebrew"},
    ScriptSample{"Devanagari", "नमस्ते", "Noto Sans Devanagari"},
    ScriptSample{"Thai", "สวัสดี", "Noto Sans Thai"},
    ScriptSample{"Tamil", "தமிழ்", "Noto Sans Tamil"},
    ScriptSample{"Ethiopic", "አማርኛ", "Noto Sans Ethiopic"},
    ScriptSample{"Javanese", "ꦗꦮ", "Noto Sans Javanese"},
    ScriptSample{"Arabic", "مرحبا", "Noto Sans Arabic"},
    ScriptSample{"Bengali", "বাংলা", "Noto Sans Bengali"},
    ScriptSample{"Gurmukhi", "ਪੰਜਾਬੀ", "Noto Sans Gurmukhi"},
    ScriptSample{"Gujarati", "ગુજરાતી", "Noto Sans Gujarati"},
    ScriptSample{"Telugu", "తెలుగు", "Noto Sans Telugu"},
    ScriptSample{"Kannada", "ಕನ್ನಡ", "Noto Sans Kannada"},
    ScriptSample{"Malayalam", "മലയാളം", "Noto Sans Malayalam"},
    ScriptSample{"Sinhala", "සිංහල", "Noto Sans Sinhala"},
    ScriptSample{"Lao", "ລາວ", "Noto Sans Lao"},
    ScriptSample{"Khmer", "ខ្មែរ", "Noto Sans Khmer"},
    ScriptSample{"Myanmar", "မြန်မာ", "Noto Sans Myanmar"},
    ScriptSample{"Tibetan", "བོད་ཡིག", "Noto Serif Tibetan"},
    ScriptSample{"Armenian", "Հայերեն", "Noto Sans Armenian"},
    ScriptSample{"Georgian", "ქართული", "Noto Sans Georgian"},
    ScriptSample{"Syriac", "ܣܘܪܝܝܐ", "Noto Sans Syriac"},
    ScriptSample{"Thaana", "ދިވެހި", "Noto Sans Thaana"},
    ScriptSample{"Mongolian", "ᠮᠣᠩᠭᠣᠯ", "Noto Sans Mongolian"},
    ScriptSample{"Cherokee", "ᏣᎳᎩ", "Noto Sans Cherokee"},
    ScriptSample{"Canadian syllabics", "ᐃᓄᒃᑎᑐᑦ", "Noto Sans Canadian Aboriginal"},
    ScriptSample{"Tifinagh", "ⵜⴰⵎⴰⵣⵉⵖⵜ", "Noto Sans Tifinagh"},
    ScriptSample{"NKo", "ߒߞߏ", "Noto Sans NKo"},
    ScriptSample{"Yi", "ꆈꌠꉙ", "Noto Sans Yi"},
    ScriptSample{"Balinese", "ᬩᬮᬶ", "Noto Sans Balinese"},
    ScriptSample{"Greek", "Ελληνικά", ""},
    ScriptSample{"Cyrillic", "Українська", ""},
    ScriptSample{"Korean", "한국어", ""},
    ScriptSample{"Japanese", "日本語かな", ""},
};

}  // namespace zelvo::test
