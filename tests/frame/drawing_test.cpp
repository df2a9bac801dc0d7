#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/folders.h"
#include "base/text.h"
#include "engine/image.h"
#include "engine/native_text.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/system_fonts.h"
#include "engine/typesetter.h"
#include "frame/fonts.h"
#include "frame/image_circle.h"
#include "frame/layout.h"
#include "frame/loading_gear.h"
#include "frame/shake_popup.h"
#include "frame/texts.h"
#include "frame/translations.h"
#include "support/frame_rig.h"
#include "support/scripts.h"

namespace zelvo {
namespace {

using Drawing = FrameRig;

TEST_F(Drawing, EveryFontIsInstalledAndHasItsGlyphs) {
  const Typesetter& typesetter = stage.typesetter();
  for (const char* font : {"", FONT1, FONT2, FONT4, FONT5, FONT7, FONT8, FONT9}) {
    EXPECT_TRUE(typesetter.isInstalled(font)) << font;
    stage.add<Text>({.text = "Größe Размер 大小", .font = font});
  }
  // A missing fallback would leave Russian and Chinese handwriting in the plain face. The faces of other
  // scripts are listed only once a text needs them.
  const std::vector<std::string> installed = systemFontNames();
  EXPECT_GE(typesetter.face(FONT2).families.size(), 4);
  for (const std::string& family : fontFamilies(resourceFolder()).own) {
    EXPECT_TRUE(std::ranges::find(installed, family) != installed.end()) << family;
  }
  std::vector<const char*> iconFonts{FONT6, FONT10};
  iconFonts.insert(iconFonts.end(), categoryIconFonts.begin(), categoryIconFonts.end());
  for (const char* font : iconFonts) {
    EXPECT_TRUE(typesetter.isInstalled(font)) << font;
    for (const auto& glyph : glyphsOf(typesetter, font)) stage.add<Text>({.text = glyph, .font = font});
  }
  EXPECT_EQ(glyphsOf(typesetter, FONT6).size(), 94);
}

TEST_F(Drawing, ChineseIsSetInAChineseFaceOfTheSameKindInEveryTextFont) {
  Typesetter& typesetter = stage.typesetter();
  for (const char* font : {"", FONT1, FONT2, FONT4, FONT5, FONT7, FONT8, FONT9}) {
    const auto faces = typesetter.facesSetting({.text = "点按预览，然后发布。", .font = font, .size = 30});
    const std::string expected = font == std::string(FONT2) ? "AR PL KaitiM GB" : "WenQuanYi Micro Hei";
    EXPECT_THAT(faces, testing::ElementsAre(testing::StartsWith(expected))) << font;
  }
}

TEST_F(Drawing, EveryScriptIsSetInAFaceThatHasItInEveryTextFont) {
  Typesetter& typesetter = stage.typesetter();
  for (const char* font : {"", FONT1, FONT2, FONT4, FONT5, FONT7, FONT8, FONT9}) {
    for (const auto& [script, word, family] : test::scriptSamples) {
      // The rig fails on a glyph that no face has.
      const auto faces = typesetter.facesSetting({.text = word, .font = font, .size = 30});
      if (*family) {
        EXPECT_THAT(faces, testing::ElementsAre(testing::StartsWith(family))) << script << " in " << font;
      }
    }
  }
}

/// Qt sets the spaces, digits and emoji after a word in that word's run, and sets a run of a script that
/// needs OpenType rules only in a face that has them, which the colour face hasn't.
TEST_F(Drawing, EveryEmojiSequenceIsSetInColourAfterAWordOfEveryScript) {
  Typesetter& typesetter = stage.typesetter();
  for (const char* font : {"", FONT2, FONT9}) {
    for (const auto& [script, word, family] : test::scriptSamples) {
      for (const std::string& text :
           {fmt::format("{} ❤️", word), fmt::format("Café {} 3 ❤️ 1️⃣", word),
            fmt::format("{} 🏳️‍🌈 {}", word, word), fmt::format("{}🇮🇳, #️⃣!", word),
            fmt::format("{} ❤️‍🔥 👍🏽 12", word), fmt::format("🏳️‍⚧️ {}", word)}) {
        // The rig fails on a glyph that no face has.
        const auto faces = typesetter.facesSetting({.text = text, .font = font, .size = 30});
        EXPECT_THAT(faces, testing::Contains(testing::StartsWith("Noto Color Emoji")))
            << text << " in " << font;
        if (*family) {
          EXPECT_THAT(faces, testing::Contains(testing::StartsWith(family))) << text << " in " << font;
        }
      }
    }
  }
}

/// Ink is any colour darker than the paper in some channel: black text, and a red heart too.
bool isInk(const Bitmap& picture, int x, int y) {
  const auto pixel = picture.pixel(x, y);
  return std::min({pixel.red, pixel.green, pixel.blue}) < 0.5;
}

/// The box, in the picture's pixels, of the ink of `area`; empty where it holds none.
Rect inkBox(const Bitmap& picture, const Rect& area) {
  int left = picture.width();
  int right = -1;
  int top = picture.height();
  int bottom = -1;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
      if (!isInk(picture, x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) return {};
  return {1.0 * left, 1.0 * top, 1.0 + right - left, 1.0 + bottom - top};
}

/// The first and the last of the columns of `area` that hold ink.
std::pair<int, int> inkColumns(const Bitmap& picture, const Rect& area) {
  const Rect box = inkBox(picture, area);
  if (box.width == 0) return {picture.width(), -1};
  return {static_cast<int>(box.x), static_cast<int>(box.right()) - 1};
}

/// Whether column `x` of `area` holds one unbroken line of ink at least `height` high, as a caret is.
bool holdsALine(const Bitmap& picture, const Rect& area, int x, int height) {
  const Rect line = inkBox(picture, {1.0 * x, area.y, 1, area.height});
  if (line.height < height) return false;
  for (int y = static_cast<int>(line.y); y < static_cast<int>(line.bottom()); ++y) {
    if (!isInk(picture, x, y)) return false;
  }
  return true;
}

/// The box, in the picture's pixels, of the ink of `area`, less a caret at either end: up to `caretWidth`
/// columns that each hold a line at least `caretHeight` high, taller than any glyph's stroke.
Rect inkBounds(const Bitmap& picture, Rect area, int caretWidth, int caretHeight) {
  for (const int step : {1, -1}) {
    const auto [from, to] = inkColumns(picture, area);
    if (to < from) return {};
    const int end = step > 0 ? from : to;
    // In right-to-left text the caret has a tick at its top, on the side the text runs to.
    int width = 0;
    for (int column = 0; column < 2 * caretWidth; ++column) {
      if (holdsALine(picture, area, end + step * column, caretHeight)) width = column + 1;
    }
    area = step > 0 ? Rect{1.0 * from + width, area.y, area.right() - from - width, area.height}
                    : Rect{area.x, area.y, to + 1.0 - width - area.x, area.height};
  }
  return inkBox(picture, area);
}

/// The ink of a drawn text and that of a control, in a shot's pixels. The control's is moved up onto the
/// drawn text's and leaves out the caret.
struct Inks {
  Bitmap shot;
  Rect drawn;
  Rect shown;
  double pixelsPerUnit = 1;
};

/// A drawn text above a one-line control that has the keyboard, both of the same text and font, on white
/// paper so that only the ink is dark.
class FocusedControl : public Drawing {
 protected:
  static constexpr double size = 24;
  static constexpr Point drawnAt{20, 200};
  static constexpr Point controlAt{20, 500};

  void SetUp() override {
    stage.add<Rectangle>({.size = frame.metrics.size(), .at = frame.metrics.center()});
  }

  enum class Kind { Field, Box };
  /// Whether the control is given the text or has it typed, a code point at a time.
  enum class Entry { Given, Typed };

  Inks show(const std::string& text, const char* font, Kind kind = Kind::Field, Entry entry = Entry::Given) {
    const double lineHeight = size * Typesetter::lineSpacing;
    // Each with room around it for marks.
    const Size room{600, 4 * lineHeight};
    // A line set to the left starts where it runs from: a right-to-left one at the control's right.
    const bool isRightToLeft = kind == Kind::Field && runsRightToLeft(text);
    auto& drawn = stage.add<Text>({.text = text,
                                   .font = font,
                                   .size = size,
                                   .at = drawnAt + Point{isRightToLeft ? room.width : 0, 0},
                                   .anchor = isRightToLeft ? anchors::right : anchors::left,
                                   .fill = colors::black});
    // A box starts its first line at its top, and shows the marks below it in the room for more lines.
    auto& control =
        stage.add<NativeText>({.text = entry == Entry::Given ? text : "",
                               .multiline = kind == Kind::Box,
                               .font = font,
                               .fontSize = size,
                               .size = {room.width, kind == Kind::Box ? 3 * lineHeight : lineHeight},
                               .at = controlAt - Point{0, lineHeight / 2},
                               .anchor = anchors::topLeft,
                               .fill = colors::black});
    control.focus();
    if (entry == Entry::Typed) {
      driver.type(text);
      EXPECT_EQ(control.text(), text);
    }
    const Path file = dataFolder.path() / "focused.png";
    driver.shot(file);
    Inks inks{.shot = Bitmap::load(file).value()};
    inks.pixelsPerUnit = inks.shot.width() / 640.0;
    const Transform toPixels = Transform::scaling(inks.pixelsPerUnit, inks.pixelsPerUnit);
    const auto area = [&](Point at) {
      return toPixels.map(Rect{at.x - 10, at.y - room.height / 2, room.width + 20, room.height});
    };
    // The caret stands at one end of the text in the control alone, as high as its line.
    const int caretWidth = static_cast<int>(std::ceil(2 * inks.pixelsPerUnit));
    const int caretHeight = static_cast<int>(0.95 * size * inks.pixelsPerUnit);
    inks.drawn = inkBounds(inks.shot, area(drawnAt), 0, 0);
    inks.shown = inkBounds(inks.shot, area(controlAt), caretWidth, caretHeight);
    inks.shown.y += (drawnAt.y - controlAt.y) * inks.pixelsPerUnit;
    if (isRightToLeft && !inks.shown.isEmpty()) {
      // Qt keeps up to a few units at the end of a line set from the right for its caret, as it does in a
      // field set to the right; the ink is otherwise the same.
      const double shift = inks.drawn.right() - inks.shown.right();
      EXPECT_NEAR(shift, 2.5 * inks.pixelsPerUnit, 2.5 * inks.pixelsPerUnit) << text;
      inks.shown.x += shift;
    }
    loop.dispatch([&] {
      drawn.remove();
      control.remove();
    });
    return inks;
  }
};

/// Marks cut off, a box, another face or an emoji split in two would take ink of another box.
void expectTheSameInk(const Inks& inks, const std::string& name) {
  ASSERT_GT(inks.drawn.width, 0) << name;
  const double slack = 2.5 * inks.pixelsPerUnit;
  EXPECT_NEAR(inks.shown.y, inks.drawn.y, slack) << name << ": the top";
  EXPECT_NEAR(inks.shown.bottom(), inks.drawn.bottom(), slack) << name << ": the bottom";
  EXPECT_NEAR(inks.shown.x, inks.drawn.x, slack) << name << ": the left";
  EXPECT_NEAR(inks.shown.right(), inks.drawn.right(), slack) << name << ": the right";
}

/// With the keyboard, a one-line control shows all that a Text shows: the marks above and below tall and
/// deep scripts, and each emoji sequence as one picture.
TEST_F(FocusedControl, SetsEveryScriptAsATextDoes) {
  std::vector<std::pair<std::string, std::string>> samples;
  samples.reserve(test::scriptSamples.size());
  for (const auto& [script, word, family] : test::scriptSamples) samples.emplace_back(script, word);
  const std::pair<const char*, const char*> marked[] = {
      {"Arabic with harakat", "قَهْوَةٌ عَرَبِيَّةٌ"},
      {"Persian", "گل فارسی"},
      {"Urdu", "کتاب اردو"},
      {"Myanmar", "လက်ဖက်သုပ်"},
      {"Tibetan stacks", "བསྒྲུབས་སྐྱེས་"},
      {"Khmer subscripts", "ស្ត្រី ក្រុង"},
      {"Lao tone marks", "ເມືອງ ນ້ຳ"},
      {"Javanese marks", "ꦧꦱꦗꦮꦶ ꦏꦿꦩ"},
      {"Vietnamese", "Tiếng Việt Ỗ"},
      {"Keycaps", "1️⃣ #️⃣ *️⃣"},
      {"Rainbow flag", "🏳️‍🌈"},
      {"Transgender flag", "🏳️‍⚧️"},
      {"Heart on fire", "❤️‍🔥"},
      {"Skin tone", "🤝🏻 👋🏽"},
  };
  for (const auto& [name, text] : marked) samples.emplace_back(name, text);
  for (const auto& [name, text] : samples) expectTheSameInk(show(text, FONT9), name);
}

/// Texts in which Qt would set an emoji sequence in the run of an Indic word, which it sets only in a face
/// with the script's OpenType rules: the colour face has none.
constexpr std::pair<const char*, const char*> emojiAfterIndicWords[] = {
    {"Emoji after Devanagari", "नमस्ते 👋"},
    {"Keycap after Tamil", "வணக்கம் 1️⃣"},
    {"Rainbow after Kannada", "ಕನ್ನಡ 🏳️‍🌈"},
    {"Emoji amid Tamil", "Café தமிழ் 3 ❤️ 1️⃣ தமிழ்"},
    {"Flag after Bengali", "বাংলা🇮🇳, #️⃣!"},
    {"Sequence before Khmer", "🏳️‍🌈 ខ្មែរ"},
    {"Sequences after Sinhala", "සිංහල ❤️‍🔥 👍🏽"},
    {"Flags after Malayalam", "മലയാളം 🏳️‍⚧️ *️⃣"},
};

/// A box, a sequence split in two or a line moved up or down takes ink of other bounds.
TEST_F(FocusedControl, SetsAnEmojiSequenceAfterAnIndicWordWholeAndInPlace) {
  for (const auto& [name, text] : emojiAfterIndicWords) expectTheSameInk(show(text, FONT9), name);
}

/// A box sets each emoji sequence whole, as a field does.
TEST_F(FocusedControl, ABoxSetsEmojiSequencesWhole) {
  std::vector<std::pair<std::string, std::string>> samples = {
      {"Keycaps", "Café 1️⃣ #️⃣ x"},
      {"Joined", "🏳️‍🌈 🏳️‍⚧️ ❤️‍🔥"},
      {"Tones and a flag", "👍🏽 🤝🏻 🇮🇳"}};
  for (const auto& [name, text] : emojiAfterIndicWords) samples.emplace_back(name, text);
  for (const auto& [name, text] : samples) expectTheSameInk(show(text, FONT9, Kind::Box), name);
}

/// What is typed is what the control gives, though it lays an emoji sequence after an Indic word out in a
/// run of its own; and it draws as a Text, as the sequences come and go with the keys.
TEST_F(FocusedControl, KeepsWhatIsTypedAroundAnEmojiAfterAnIndicWord) {
  for (const Kind kind : {Kind::Field, Kind::Box}) {
    const Rect typed{0, 100, 640, 40};
    auto& control = stage.add<NativeText>({.multiline = kind == Kind::Box,
                                           .font = FONT9,
                                           .fontSize = size,
                                           .size = {600, typed.height},
                                           .at = {20, typed.center().y},
                                           .anchor = anchors::left,
                                           .fill = colors::black});
    control.focus();
    std::string text = "नमस्ते ❤️ 1️⃣";
    driver.type(text);
    EXPECT_EQ(control.text(), text);
    // The emoji taken away key by key: no break stays behind.
    for (int key = 0; key < 12 && control.text() != "नमस्ते "; ++key) {
      ASSERT_TRUE(driver.remote().press(RemoteControl::Key::Backspace));
    }
    EXPECT_EQ(control.text(), "नमस्ते ");
    driver.type("जी🇮🇳");
    EXPECT_EQ(control.text(), "नमस्ते जी🇮🇳");
    // Each key by the emoji takes away a character that shows, whether or not a break stands there.
    const auto press = [&](RemoteControl::Key key) { ASSERT_TRUE(driver.remote().press(key)); };
    press(RemoteControl::Key::Left);
    press(RemoteControl::Key::Backspace);
    EXPECT_EQ(control.text(), "नमस्ते ज🇮🇳");
    press(RemoteControl::Key::Left);
    press(RemoteControl::Key::Delete);
    EXPECT_EQ(control.text(), "नमस्ते 🇮🇳");
    driver.type("ठ");
    EXPECT_EQ(control.text(), "नमस्ते ठ🇮🇳");
    press(RemoteControl::Key::Delete);
    EXPECT_EQ(control.text(), "नमस्ते ठ");
    // The cursor moves over the emoji, and the break beside it, in one step each way.
    driver.type(" 🏳️‍🌈");
    press(RemoteControl::Key::Left);
    press(RemoteControl::Key::Left);
    press(RemoteControl::Key::Backspace);
    EXPECT_EQ(control.text(), "नमस्ते  🏳️‍🌈");
    press(RemoteControl::Key::Right);
    press(RemoteControl::Key::Right);
    driver.type("1️⃣");
    EXPECT_EQ(control.text(), "नमस्ते  🏳️‍🌈1️⃣");
    press(RemoteControl::Key::SelectAll);
    press(RemoteControl::Key::Copy);
    EXPECT_EQ(driver.remote().clipboard(), "नमस्ते  🏳️‍🌈1️⃣");
    loop.dispatch([&] { control.remove(); });
  }
  for (const Kind kind : {Kind::Field, Kind::Box}) {
    for (const auto& [name, text] : emojiAfterIndicWords) {
      expectTheSameInk(show(text, FONT9, kind, Entry::Typed), std::string(name) + ", typed");
    }
  }
}

/// Undo and redo step through what was typed, the breaks before its emoji going with their edits.
TEST_F(FocusedControl, UndoAndRedoStepThroughTypingAroundEmojiAfterIndicWords) {
  for (const Kind kind : {Kind::Field, Kind::Box}) {
    auto& control = stage.add<NativeText>({.multiline = kind == Kind::Box,
                                           .font = FONT9,
                                           .fontSize = size,
                                           .size = {600, 100},
                                           .at = {320, 100},
                                           .fill = colors::black});
    control.focus();
    const std::string text =
        kind == Kind::Box
            ? "नमस्ते 1️⃣ ಕನ್ನಡ🏳️‍🌈\nதமிழ் ❤️‍🔥"
            : "नमस्ते 1️⃣ ಕನ್ನಡ🏳️‍🌈 x";
    driver.type(text);
    ASSERT_EQ(control.text(), text);
    // Where a step came back to an emoji without its break, the control would put it in as a new edit, which
    // would lose what was undone, and the next undo would take that away again.
    for (int key = 0; key < 40 && !control.text().empty(); ++key) {
      ASSERT_TRUE(driver.remote().press(RemoteControl::Key::Undo));
    }
    EXPECT_EQ(control.text(), "");
    for (int key = 0; key < 40 && control.text() != text; ++key) {
      ASSERT_TRUE(driver.remote().press(RemoteControl::Key::Redo));
    }
    EXPECT_EQ(control.text(), text);
    loop.dispatch([&] { control.remove(); });
  }
}

/// The ink of `area`: the sum of how dark each pixel is.
double inkIn(const Bitmap& picture, const Rect& area) {
  double ink = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
      const auto pixel = picture.pixel(x, y);
      ink += 1 - std::min({pixel.red, pixel.green, pixel.blue});
    }
  }
  return ink;
}

/// Where a script's faces have no bold, a bold text is made bolder as the control makes it, rather than
/// drawn in the regular weight that the control shows only while it has the keyboard.
TEST_F(FocusedControl, ABoldTextIsAsBoldAsItsControlWhereTheFaceHasNoBold) {
  for (const auto& [script, word] : {std::pair{"Latin", "Bakery"},
                                     {"Korean", "한국어"},
                                     {"Japanese", "日本語かな"},
                                     {"Mongolian", "ᠮᠣᠩᠭᠣᠯ"},
                                     {"Tifinagh", "ⵜⴰⵎⴰⵣⵉⵖⵜ"},
                                     {"NKo", "ߒߞߏ"}}) {
    const Inks inks = show(word, FONT5);
    const double drawn = inkIn(inks.shot, inks.drawn);
    Rect control = inks.shown;
    control.y -= (drawnAt.y - controlAt.y) * inks.pixelsPerUnit;
    const double shown = inkIn(inks.shot, control);
    ASSERT_GT(drawn, 0) << script;
    EXPECT_NEAR(shown / drawn, 1, 0.1) << script;
  }
}

/// The faces of a script come only once a text needs it, and a control that has the keyboard takes them up.
TEST_F(Drawing, ATextControlTakesUpTheFacesOfAScriptThatIsTypedIntoIt) {
  stage.add<Rectangle>({.size = frame.metrics.size(), .at = frame.metrics.center()});
  // Two scripts, so that the control has made its font before the second one's faces come.
  const std::string word = "שלום தமிழ்";
  const Rect typed{0, 100, 640, 40};
  auto& field = stage.add<NativeText>({.font = FONT9,
                                       .fontSize = 24,
                                       .size = {600, typed.height},
                                       .at = {20, typed.center().y},
                                       .anchor = anchors::left,
                                       .fill = colors::black});
  field.focus();
  driver.type(word);
  const Rect drawn{0, 200, 640, 40};
  stage.add<Text>({.text = word,
                   .font = FONT9,
                   .size = 24,
                   .at = {20, drawn.center().y},
                   .anchor = anchors::left,
                   .fill = colors::black});
  const Path file = dataFolder.path() / "typed.png";
  driver.shot(file);
  const Bitmap shot = Bitmap::load(file).value();
  const Transform toPixels = Transform::scaling(shot.width() / 640.0, shot.width() / 640.0);
  const auto [typedFrom, typedTo] = inkColumns(shot, toPixels.map(typed));
  const auto [drawnFrom, drawnTo] = inkColumns(shot, toPixels.map(drawn));
  ASSERT_GT(drawnTo - drawnFrom, 20);
  EXPECT_NEAR(typedTo - typedFrom, drawnTo - drawnFrom, (drawnTo - drawnFrom) * 0.15);
}

TEST_F(Drawing, ATextControlWithTheKeyboardPutsRightToLeftTextWhereATextDoes) {
  // White paper over the blueprint, so that only the ink is dark.
  stage.add<Rectangle>({.size = frame.metrics.size(), .at = frame.metrics.center()});
  struct Row {
    const char* text;
    Align align;
    Anchor anchor;
  };
  const Row rows[] = {{"مرحبا abc", Align::Right, anchors::right},
                      {"abc מרחב", Align::Right, anchors::right},
                      // A line set to the left starts where it runs from.
                      {"مرحبا abc", Align::Left, anchors::right},
                      {"abc مرحبا", Align::Left, anchors::left},
                      {"abc מרחב", Align::Center, anchors::center}};
  // One above the other, so that each Text stands where its control's text would.
  const Rect drawnBox{20, 100, 600, 50};
  const Rect controlBox{20, 200, 600, 50};
  const Path file = dataFolder.path() / "directions.png";
  for (const auto& [text, align, anchor] : rows) {
    auto& drawn = stage.add<Text>({.text = text,
                                   .font = FONT9,
                                   .size = 28,
                                   .at = drawnBox.at(anchor),
                                   .anchor = anchor,
                                   .fill = colors::black});
    auto& control = stage.add<NativeText>({.font = FONT9,
                                           .fontSize = 28,
                                           .align = align,
                                           .size = controlBox.size(),
                                           .at = controlBox.center(),
                                           .fill = colors::black});
    control.focus();
    // Typed, as Qt takes the direction of a field's text from the keys.
    ASSERT_TRUE(driver.remote().type(text));
    driver.shot(file);
    const Bitmap shot = Bitmap::load(file).value();
    const Transform toPixels = Transform::scaling(shot.width() / 640.0, shot.width() / 640.0);
    const auto [drawnFrom, drawnTo] = inkColumns(shot, toPixels.map(drawnBox));
    // The caret stands at the end of the text, which is its left in right-to-left text: in the box alone.
    const auto [shownFrom, shownTo] = inkColumns(shot, toPixels.map(controlBox));
    const double slack = toPixels.map(Rect{0, 0, 6, 0}).width;
    EXPECT_NEAR(shownFrom, drawnFrom, slack) << text;
    EXPECT_NEAR(shownTo, drawnTo, slack) << text;
    loop.dispatch([&] {
      drawn.remove();
      control.remove();
    });
  }
}

TEST_F(Drawing, AParagraphSetToTheLeftStartsWhereItRunsFromInATextAndInATextBox) {
  // White paper over the blueprint, so that only the ink is dark.
  stage.add<Rectangle>({.size = frame.metrics.size(), .at = frame.metrics.center()});
  // The caret ends up on the last line, which is empty.
  const std::string text = "نحن نخبز الخبز بجانب البحيرة منذ عام 1990 ببطء وباليد.\nWe bake by the lake.\n";
  constexpr double size = 28;
  const Rect drawnBox{20, 100, 400, 200};
  const Rect controlBox{20, 400, 400, 200};
  stage.add<Text>({.text = text,
                   .font = FONT1,
                   .size = size,
                   .width = drawnBox.width,
                   .at = drawnBox.at(anchors::topLeft),
                   .anchor = anchors::topLeft,
                   .fill = colors::black});
  auto& control = stage.add<NativeText>({.multiline = true,
                                         .font = FONT1,
                                         .fontSize = size,
                                         .size = controlBox.size(),
                                         .at = controlBox.center(),
                                         .fill = colors::black});
  control.focus();
  ASSERT_TRUE(driver.remote().paste(text));
  const Path file = dataFolder.path() / "paragraphs.png";
  driver.shot(file);
  const Bitmap shot = Bitmap::load(file).value();
  const Transform toPixels = Transform::scaling(shot.width() / 640.0, shot.width() / 640.0);
  const double slack = toPixels.map(Rect{0, 0, 6, 0}).width;
  const auto inkOfLine = [&](const Rect& box, int line) {
    const double height = size * Typesetter::lineSpacing;
    return inkColumns(shot,
                      toPixels.map(Rect{box.x, box.y + (line + 0.3) * height, box.width, 0.4 * height}));
  };
  const Rect drawnPixels = toPixels.map(drawnBox);
  // The Arabic paragraph's short second line ends at the right, and the English one starts at the left.
  const auto [arabicFrom, arabicTo] = inkOfLine(drawnBox, 1);
  EXPECT_NEAR(arabicTo, drawnPixels.right(), slack);
  EXPECT_GT(arabicFrom, drawnPixels.x + drawnPixels.width / 4);
  EXPECT_NEAR(inkOfLine(drawnBox, 2).first, drawnPixels.x, slack);
  for (const int line : {0, 1, 2}) {
    const auto [drawnFrom, drawnTo] = inkOfLine(drawnBox, line);
    const auto [shownFrom, shownTo] = inkOfLine(controlBox, line);
    EXPECT_NEAR(shownFrom, drawnFrom, slack) << "line " << line;
    EXPECT_NEAR(shownTo, drawnTo, slack) << "line " << line;
  }
}

/// Those of `area`, in the picture's pixels, that are clearly red.
int redPixels(const Bitmap& picture, const Rect& area) {
  int red = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
      const Color color = picture.pixel(x, y);
      red += color.red > 0.6 && color.green < 0.4 && color.blue < 0.4;
    }
  }
  return red;
}

TEST_F(Drawing, EmojiDrawInTheirOwnColoursInEveryTextFontAtEverySize) {
  stage.setBackground(colors::white);
  for (const char* font : {"", FONT1, FONT2, FONT4, FONT5, FONT7, FONT8, FONT9}) {
    for (const double size : {12.0, 28.0, 120.0}) {
      // A black text, whose heart must stay red.
      auto& text =
          stage.add<Text>({.text = "Чай 🍵 ❤️", .font = font, .size = size, .fill = colors::black});
      const Bitmap shot = stage.capture(text.bounds());
      const double pixels = shot.width() * shot.height();
      EXPECT_GT(redPixels(shot, {0, 0, 1.0 * shot.width(), 1.0 * shot.height()}) / pixels, 0.02)
          << font << " at " << size;
      loop.dispatch([&] { text.remove(); });
    }
  }
}

TEST_F(Drawing, EmojiSequencesJoinIntoOnePictureEach) {
  Typesetter& typesetter = stage.typesetter();
  const auto width = [&](const std::string& text) {
    return typesetter.measure({.text = text, .font = FONT9, .size = 40}).width;
  };
  const double picture = width("😀");
  const std::pair<const char*, int> cases[] = {{"1️⃣", 1},
                                               {"#️⃣", 1},
                                               {"🏳️‍🌈", 1},
                                               {"👩‍❤️‍👨", 1},
                                               {"👨‍👩‍👧‍👦", 1},
                                               {"🇬🇧👋🏽", 2},
                                               {"👋🏽🇬🇧", 2},
                                               {"🏴󠁧󠁢󠁳󠁣󠁴󠁿", 1},
                                               {"❤️😀", 2}};
  for (const auto& [sequence, pictures] : cases) {
    EXPECT_NEAR(width(sequence), pictures * picture, 0.5) << sequence;
    EXPECT_NEAR(width(std::string("Tea ") + sequence + "1"), width("Tea 1") + pictures * picture, 0.5)
        << sequence;
  }
  // Digits and symbols that nothing joins stay letters.
  EXPECT_THAT(typesetter.facesSetting({.text = "#1 ©", .font = FONT9, .size = 40}),
              testing::ElementsAre(testing::StartsWith("Roboto Condensed")));
}

TEST_F(Drawing, ATextControlDrawsEmojiInColour) {
  stage.setBackground(colors::white);
  const Rect box = Rect::centeredOn({320, 200}, {600, 100});
  stage.add<NativeText>({.text = "Чай ❤️❤️❤️", .size = box.size(), .at = box.center()})
      .focus();
  const Path file = dataFolder.path() / "control.png";
  driver.shot(file);
  const Bitmap shot = Bitmap::load(file).value();
  EXPECT_GT(redPixels(shot, Transform::scaling(shot.width() / 640.0, shot.width() / 640.0).map(box)), 200);
}

TEST_F(Drawing, ControlCharactersInATextDrawNothing) {
  const double plain = stage.add<Text>({.text = "ab c", .font = FONT4, .size = 30}).width();
  // The rig fails on a character that the font has no glyph for.
  const std::string withControls = std::string("a\x01\x1b") + "b\x7f \u0085c\r";
  EXPECT_EQ(stage.add<Text>({.text = withControls, .font = FONT4, .size = 30}).width(), plain);
  EXPECT_GT(stage.add<Text>({.text = "a\tb", .font = FONT4, .size = 30}).width(),
            stage.add<Text>({.text = "ab", .font = FONT4, .size = 30}).width());
  EXPECT_EQ(stage.add<Text>({.text = "a\nb", .font = FONT4, .size = 30}).height(),
            2 * 30 * Typesetter::lineSpacing);
}

TEST_F(Drawing, RussianTextsAreSetSmaller) {
  frame.translations.setLanguage(Language::Russian);
  EXPECT_EQ(navBarText(stage, {}).fontSize(), 33);
  frame.translations.setLanguage(Language::Swedish);
  EXPECT_EQ(navBarText(stage, {}).fontSize(), 36);
}

TEST_F(Drawing, ATextShrinksJustEnoughToFit) {
  auto& text = stage.add<Text>({.text = "A rather long title", .size = 40});
  EXPECT_EQ(stringFontSize(text, 600), 40);
  const double size = stringFontSize(text, 200);
  EXPECT_LE(text.width(), 200);
  text.setFontSize(size + 1);
  EXPECT_GT(text.width(), 200);
  EXPECT_GT(stringFontSize(text, 0), 0);
}

std::vector<std::string> textsOf(const WrappedText& text) {
  std::vector<std::string> lines;
  for (const Text* line : text.lines()) lines.push_back(line->text());
  return lines;
}

TEST_F(Drawing, WrappedTextStartsALineForEachParagraphAndDropsEmptyOnes) {
  EXPECT_EQ(autoWrappedText(stage, {.text = ""}), nullptr);
  EXPECT_EQ(autoWrappedText(stage, {.text = " \n"}), nullptr);
  auto& text = *autoWrappedText(stage, {.text = "one \n\n  two\n", .size = 30});
  EXPECT_THAT(textsOf(text), testing::ElementsAre("one", "two"));
  EXPECT_EQ(text.lines()[1]->y() - text.lines()[0]->y(), 36);
  text.setTextColor(colors::black);
  for (const Text* line : text.lines()) EXPECT_EQ(line->fill(), colors::black);
}

TEST_F(Drawing, WrappedLinesFitTheirWidthAndLoseNoWord) {
  const std::string sentence =
      "Tap and hold a button of the home screen until they all shake, then drag it to a new place and "
      "let go; tap anywhere else to stop the shaking. Incomprehensibilities-notwithstanding stays whole.";
  for (const Language language : {Language::English, Language::Russian}) {
    frame.translations.setLanguage(language);
    auto& text = *autoWrappedText(stage, {.text = sentence, .font = FONT8, .size = 42, .width = 580});
    const auto lines = textsOf(text);
    EXPECT_GT(lines.size(), 2);
    std::string joined;
    for (const auto& line : lines) joined += (joined.empty() || joined.ends_with('-') ? "" : " ") + line;
    EXPECT_EQ(joined, sentence);
    for (const Text* line : text.lines()) {
      EXPECT_EQ(line->fontSize(), language == Language::Russian ? 39 : 42);
      if (line->text().find(' ') != std::string::npos) {
        EXPECT_LE(line->width(), 580) << line->text();
      }
    }
    text.remove();
  }
}

TEST(BalancedLines, BreakOnlyAtMarksAndBlanksIntoTheFewestAndEvenestLines) {
  // Every character is ten wide; "|" stands for the mark.
  const auto measure = [](const std::string& text) { return 10.0 * toCodePoints(text).size(); };
  const auto marked = [](std::string text) {
    for (std::size_t at; (at = text.find('|')) != std::string::npos;) text.replace(at, 1, lineBreakMark);
    return text;
  };
  struct Case {
    std::string text;
    std::string lines;
  };
  const Case cases[] = {
      // Unmarked, it is left for the text to wrap.
      {"一二三四五六七八九十甲乙丙丁", "一二三四五六七八九十甲乙丙丁"},
      // Filling the first line would leave five; the break at the word before leaves seven.
      {"一二三|四五|六七八|九十|甲乙丙|丁。", "一二三四五六七八\n九十甲乙丙丁。"},
      {"一二三四|五六七|八九十甲|乙丙丁|戊己庚|辛壬癸|子丑。",
       "一二三四五六七\n八九十甲乙丙丁\n戊己庚辛壬癸子丑。"},
      // Never within a word, however long.
      {"一二|三四五六七八九十甲乙丙丁|戊。", "一二\n三四五六七八九十甲乙丙丁\n戊。"},
      // A blank breaks too, and ends no line.
      {"一二三 ABCD|EF。|甲乙丙丁", "一二三 ABCD\nEF。甲乙丙丁"},
      {"一二|三\n四五|六", "一二三\n四五六"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(balancedLines(marked(text), 100, measure), lines) << text;
}

TEST_F(Drawing, WrappedLinesAreAnchoredAtTheirOriginAndTheBlockByItsTopLeft) {
  for (const Anchor anchor :
       {anchors::left, anchors::right, anchors::center, anchors::top, anchors::bottom}) {
    auto& text =
        *autoWrappedText(stage, {.text = "Short\nA longer second line", .size = 40, .anchor = anchor});
    text.setPosition({100, 200});
    for (const Text* line : text.lines()) {
      const Rect box = line->bounds();
      EXPECT_NEAR(box.x + anchor.x * box.width, 0, 0.01);
      EXPECT_NEAR(box.y + anchor.y * box.height - line->y(), 0, 0.01);
    }
    EXPECT_EQ(text.contentBounds().x, 100);
    EXPECT_EQ(text.contentBounds().y, 200);
    text.remove();
  }
}

TEST_F(Drawing, AContainerScalesAboutItsReference) {
  auto& container = stage.add<Container>();
  container.add<Rectangle>({.size = {5000, 10}});
  container.setReference({160, 320});
  EXPECT_EQ(container.contentBounds(), frame.metrics.area());
  container.setScale(0.5);
  EXPECT_EQ(container.contentBounds(), (Rect{80, 160, 320, 640}));
}

TEST_F(Drawing, TilesCoverTheirAreaAndABoxMustHoldItsCorners) {
  EXPECT_EQ(newTile(stage, "assets/images/logo.png", {100, 100}, {300, 101}).bounds().size(),
            (Size{300, 200}));
}

TEST_F(Drawing, ANineSliceIsRoundedAtEachCornerAndFilledElsewhere) {
  constexpr Color red{1, 0, 0};
  EXPECT_THAT(
      [&] {
        stage.add<NineSlice>(Size{100, 15}, 8);
      },
      testing::ThrowsMessage<std::invalid_argument>(
          testing::StrEq("NineSlice: width and height must be great than 16")));
  stage.add<Rectangle>({.size = frame.metrics.size(), .at = frame.metrics.center(), .fill = colors::black});
  auto& box = stage.add<NineSlice>(Size{200, 100}, 20);
  box.setPosition({320, 400});
  box.setFill(red);
  const auto expectRounded = [&](Size size) {
    const Rect area = Rect::centeredOn({320, 400}, size);
    EXPECT_NEAR(box.contentBounds().width, size.width, 1e-9);
    EXPECT_NEAR(box.contentBounds().height, size.height, 1e-9);
    for (const Point middle :
         {area.center(), area.at(anchors::top) + Point{0, 2}, area.at(anchors::right) - Point{2, 0},
          area.at(anchors::bottom) - Point{0, 2}, area.at(anchors::left) + Point{2, 0}}) {
      EXPECT_EQ(colorAt(middle), red) << middle.x << ", " << middle.y;
    }
    for (const Anchor corner :
         {anchors::topLeft, anchors::topRight, anchors::bottomRight, anchors::bottomLeft}) {
      const Point tip = area.at(corner);
      const Point inwards{corner.x == 0 ? 1.0 : -1.0, corner.y == 0 ? 1.0 : -1.0};
      EXPECT_NE(colorAt(tip + inwards * 2), red) << corner.x << ", " << corner.y;
      EXPECT_EQ(colorAt(tip + inwards * 8), red) << corner.x << ", " << corner.y;
    }
  };
  expectRounded({200, 100});
  box.resize({300, 160});
  driver.wait(250ms);
  expectRounded({300, 160});
  shot("nine_slice");
}

TEST_F(Drawing, TouchingAScrollViewsBackgroundPutsTheKeyboardAway) {
  auto& view = newScrollView(stage, {.frame = frame.metrics.area()});
  auto& field = view.content().add<NativeText>({.size = {300, 60}, .at = {320, 100}});
  field.focus();
  driver.tap(Point{320, 600});
  EXPECT_FALSE(field.hasFocus());
}

TEST_F(Drawing, ALinkOpensItsAddressOrSaysWhyNotAndOffersItToCopy) {
  stage.add<UrlLinkButton>(frame, TextOptions{.text = "Terms", .at = {320, 300}}, "https://example.com");
  driver.tap("Terms");
  EXPECT_EQ(surroundings.openedUrls, std::vector<std::string>{"https://example.com"});

  surroundings.opensUrls = false;
  driver.tap("Terms");
  driver.expect(frame.translations.getAlertTranslation("cant_open_address").title);
  EXPECT_THAT(driver.dump(), testing::HasSubstr("\\n\\nhttps://example.com\""));
  driver.tap(frame.trans("copy"));
  EXPECT_EQ(driver.remote().clipboard(), "https://example.com");
  driver.tap(frame.trans("ok"));
  driver.expectNo("#alert_message");
}

TEST_F(Drawing, AnImageCircleIsMaskedAndShowsItsHintUntilItHasAnIcon) {
  constexpr Color red{1, 0, 0};
  auto& circle = stage.add<ImageCircle>({.backgroundColor = red});
  circle.setPosition({200, 300});
  auto& square = stage.add<ImageCircle>(
      {.backgroundColor = red, .iconAsPlus = true, .imageStyle = ImageStyle::RoundedRect});
  square.setPosition({440, 300});
  stage.add<EngravedText>({.text = "Engraved", .size = 50}).setPosition({320, 500});
  stage.add<Image>({.file = "assets/images/logo.png", .at = {320, 700}});
  driver.expect("+");
  shot("drawing");
  EXPECT_NE(colorAt({250, 350}), red);
  EXPECT_EQ(colorAt({490, 350}), red);

  circle.setIcon(glyphsOf(stage.typesetter(), FONT6).front(), FONT6);
  EXPECT_FALSE(driver.sees("+"));
  circle.removeImage();
  EXPECT_TRUE(driver.sees("+"));
  EXPECT_EQ(circle.image(), nullptr);
}

TEST_F(Drawing, TheFramingHintFadesInAtTheTopRight) {
  auto& hint = stage.add<InstructionText>(frame);
  EXPECT_EQ(hint.alpha(), 0);
  EXPECT_FALSE(hint.isShown());
  const Rect box = hint.contentBounds();
  EXPECT_EQ(box.right(), frame.metrics.W - 10);
  EXPECT_EQ(box.top(), frame.metrics.halfSafeAreaHeightFactor + 10);
  EXPECT_EQ(hint.fill(), colors::white);
  EXPECT_EQ(hint.paragraph().align, Align::Right);
  EXPECT_LE(box.width, frame.metrics.W - 20);
  EXPECT_LE(box.width, hint.inkBounds().width + 8);

  hint.show();
  EXPECT_TRUE(hint.isShown());
  driver.wait(250ms);
  hint.cancel();
  EXPECT_FALSE(hint.isShown());
  const double stopped = hint.alpha();
  EXPECT_GT(stopped, 0);
  EXPECT_LT(stopped, 1);
  driver.wait(1s);
  EXPECT_EQ(hint.alpha(), stopped);
  hint.show();
  driver.wait(1s);
  EXPECT_EQ(hint.alpha(), 1);
  shot("framing_hint");
  hint.hide();
  EXPECT_FALSE(hint.isShown());
  driver.wait(1s);
  EXPECT_EQ(hint.alpha(), 0);
}

using DrawingOnEachDevice = FrameRigOnEachDevice;
INSTANTIATE_TEST_SUITE_P(, DrawingOnEachDevice, everyDevice(), deviceName);

TEST_P(DrawingOnEachDevice, TheBlueprintFillsTheContentAndNothingShowsBesideIt) {
  const Rect screen = stage.screenArea();
  EXPECT_NEAR(screen.height, frame.metrics.H, 0.01);
  for (const Point corner : {Point{4, 4}, Point{636, frame.metrics.H - 4}}) {
    EXPECT_GT(colorAt(corner).blue, colorAt(corner).red + 0.3);
  }

  EXPECT_EQ(screen.x < 0, frame.device.is_iPad);
  if (!frame.device.is_iPad) return;
  stage.add<Rectangle>({.size = screen.size(), .at = screen.center()});
  shot("side-bars");
  EXPECT_EQ(colorAt({-20, 400}), colors::black);
  EXPECT_EQ(colorAt({660, 400}), colors::black);
}

TEST_P(DrawingOnEachDevice, TheGearAndTheShakeHintShow) {
  const auto gear = showLoadingGear(frame, scope);
  EXPECT_TRUE(driver.expect("Loading…").grown(100).contains(frame.metrics.center()));
  shot("gear-" + GetParam());
  gear->remove();

  frame.translations.useLanguage(Language::Russian);
  stage.add<ShakePopup>(frame, Callback()).start();
  driver.wait(600ms);
  shot("shake-" + GetParam());
  EXPECT_TRUE(driver.sees(frame.trans("shake")));
}

}  // namespace
}  // namespace zelvo
