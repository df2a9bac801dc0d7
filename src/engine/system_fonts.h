// The fonts that are installed on the device.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

std::vector<std::string> systemFontNames();

/// The installed fonts may still be being listed in the background while the program starts. Until the
/// first font is asked for, `untilListed` is kept, and then called once to wait for the listing.
void listFontsInBackground(std::function<void()> untilListed);
/// Comes before anything that asks for a font: it waits, the first time, for a listing in the background.
void awaitFonts();

/// Qt finds where a Thai line may break with a library and its dictionary, which it loads when a Thai text is
/// first laid out, without a lock; they may be being loaded in the background while the program starts.
/// Until a text that may hold Thai is first laid out, `untilLoaded` is kept, and then called once to wait.
void loadThaiBreaksInBackground(std::function<void()> untilLoaded);
/// Comes before Qt lays out a text that may hold Thai: it waits, the first time, for the loading.
void awaitThaiBreaks();
/// Whether the text holds a character of the Thai block.
bool holdsThai(std::string_view text);

/// Fonts that only some texts need, such as those of scripts that none of the app's languages is written
/// in, may be left out of the listing, which then takes less of a start. `supplement` adds those that set a
/// text's characters, and answers whether it added any.
void supplementFontsWith(std::function<bool(const std::string& text)> supplement);
/// For a text that lacks a glyph: false when no more fonts can be had for it.
bool supplementFonts(const std::string& text);

/// What the supplement has found out of the installed families, for setting a script's run in its face at
/// once.
struct ScriptFamilies {
  /// The first of the script families that has a character which the app's own faces lack. Empty for a
  /// character not yet supplemented, or one of theirs.
  std::function<std::string(char32_t character)> familyOf;
  /// Whether Qt takes the family for a run of any script, whatever OpenType rules its faces have, as it
  /// takes a face with Apple's layout tables.
  std::function<bool(const std::string& family)> takesEveryScript;
  /// Whether a script family has the OpenType rules of a script (a `QChar::Script`) that Qt sets only in a
  /// face with them, so that Qt takes the family for a run of it.
  std::function<bool(const std::string& family, int script)> hasRulesFor;
};
/// Answers the ones that it replaces; empty ones stand for knowing nothing.
ScriptFamilies scriptFamiliesFrom(ScriptFamilies families);
const ScriptFamilies& scriptFamilies();
}  // namespace zelvo
