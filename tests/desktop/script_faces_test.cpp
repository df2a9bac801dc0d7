#include <QString>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "base/folders.h"
#include "engine/bitmap.h"
#include "engine/system_fonts.h"
#include "engine/text.h"
#include "engine/typesetter.h"
#include "frame/fonts.h"
#include "support/rig.h"
#include "support/scripts.h"

namespace zelvo {
namespace {

/// Qt sets a run of some scripts only in a face with that script's OpenType rules, and warns of each family
/// that it tries and finds without them.
int& familiesTried() {
  static int tried = 0;
  return tried;
}

QtMessageHandler passedOn = nullptr;

void countFamiliesTried(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("OpenType support missing")) ++familiesTried();
  passedOn(type, context, message);
}

/// Each script amid spaces, digits, punctuation, Latin and emoji: some runs set those in the script's face,
/// others in the first family.
std::vector<std::string> textsOf(const char* word) {
  return {word, fmt::format("{} 12, {}!", word, word),
          fmt::format("❤️ 1️⃣ Café {} 3 ❤️ 1️⃣", word),
          fmt::format("«{}» ({})", word, word)};
}

struct Drawn {
  std::vector<std::string> faces;
  Bitmap picture;
  int familiesTried = 0;
};

bool samePictures(const Bitmap& one, const Bitmap& other) {
  if (one.width() != other.width() || one.height() != other.height()) return false;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      if (one.pixel(x, y) != other.pixel(x, y)) return false;
    }
  }
  return true;
}

using ScriptFaces = Rig;

TEST_F(ScriptFaces, EachScriptIsSetInItsFaceAtOnceAndDrawsAsWhenQtLooksForTheFace) {
  // As a fresh start of the app sets them.
  const auto drawingsOf = [&](const char* font, const char* word) {
    defineFonts(stage.typesetter(), resourceFolder());
    // As a screen of many texts takes in their faces first.
    stage.typesetter().prepareFor(textsOf(word));
    std::vector<Drawn> drawn;
    for (const std::string& text : textsOf(word)) {
      familiesTried() = 0;
      auto& node = stage.add<Text>({.text = text, .font = font, .size = 30});
      drawn.push_back({stage.typesetter().facesSetting({.text = text, .font = font, .size = 30}),
                       stage.capture(node, node.bounds(), 2), familiesTried()});
      loop.dispatch([&] { node.remove(); });
    }
    return drawn;
  };
  passedOn = qInstallMessageHandler(countFamiliesTried);
  for (const char* font : {"", FONT1, FONT2, FONT5, FONT9}) {
    for (const auto& [script, word, family] : test::scriptSamples) {
      const std::vector<Drawn> direct = drawingsOf(font, word);
      const ScriptFamilies resolve = scriptFamiliesFrom({});
      const std::vector<Drawn> foundByQt = drawingsOf(font, word);
      scriptFamiliesFrom(resolve);
      for (std::size_t index = 0; index < direct.size(); ++index) {
        const std::string text = textsOf(word)[index];
        EXPECT_EQ(direct[index].faces, foundByQt[index].faces) << text << " in " << font;
        EXPECT_TRUE(samePictures(direct[index].picture, foundByQt[index].picture)) << text << " in " << font;
        // No family is loaded only to be turned away, but Qt finds no OpenType rules in the face of Thaana,
        // and so tries others after it; and a face that names a family which Qt takes for any script leaves
        // such runs to Qt.
        if (font != std::string(FONT2) && script != std::string("Thaana")) {
          EXPECT_EQ(direct[index].familiesTried, 0) << text << " in " << font;
        }
      }
    }
  }
  qInstallMessageHandler(passedOn);
}

/// A web font's package installs its faces as plain files too, and Qt would inflate a compressed one whole
/// each time that it opens it: the listing takes in only the plain ones.
TEST(FontListing, TakesNoWebFontFile) {
  systemFontNames();
  FcPattern* family = FcNameParse(reinterpret_cast<const FcChar8*>("Material Design Icons"));
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, family, wanted);
  ASSERT_TRUE(fonts && fonts->nfont > 0);
  for (int index = 0; index < fonts->nfont; ++index) {
    FcChar8* file = nullptr;
    ASSERT_EQ(FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file), FcResultMatch);
    const std::string name = reinterpret_cast<const char*>(file);
    EXPECT_FALSE(name.ends_with(".woff") || name.ends_with(".woff2")) << name;
  }
  FcFontSetDestroy(fonts);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(family);
}

}  // namespace
}  // namespace zelvo
