/*
 * Checks that the art library gives a drawing the size and pixels that Qt's own SVG parser gives
 * it. The first test walks the real assets and the second writes small drawings with chosen
 * headers; both parse the same SVG with QSvgRenderer and compare. The library is asked for a
 * ".png" name, although the file on disk is an ".svg".
 */
#include "engine/art_library.h"

#include <QSvgRenderer>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/folders.h"
#include "engine/qt/artwork.h"
#include "engine/qt/conversions.h"

namespace zelvo {
namespace {

// A drawing is parsed when first drawn, and until then its size comes from its header. That size must be the
// one that the drawing has once parsed, whatever the header says.
TEST(ArtLibrary, GivesEachDrawingTheSizeThatParsingItWould) {
  const Path folder = resourceFolder();
  ArtLibrary library(folder);
  int drawings = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "assets")) {
    if (entry.path().extension() != ".svg") continue;
    // The name is relative to the resource folder, so assets/a/b.svg is asked for as
    // assets/a/b.png.
    const auto name = std::filesystem::relative(entry.path(), folder).replace_extension(".png").string();
    QSvgRenderer parsed(toQt(entry.path().string()));
    ASSERT_TRUE(parsed.isValid()) << name;
    const auto artwork = library.find(name);
    ASSERT_NE(artwork, nullptr) << name;
    EXPECT_EQ(artwork->size(), fromQt(QSizeF(parsed.defaultSize()))) << name;
    ++drawings;
  }
  // Without a lower bound, a folder with no drawings in it would pass.
  EXPECT_GT(drawings, 50);
}

TEST(ArtLibrary, TakesTheSizeOfAnyHeaderAndDrawsAsTheParsedDrawingDoes) {
  struct Case {
    const char* header;
    QSize size;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20" viewBox="0 0 60 40">)", {30, 20}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 40">)", {60, 40}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="30px" height="20px">)", {30, 20}},
      // Sizes that the header doesn't give in whole pixels are left to the parser.
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="0.5in">)", {}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="30.6" height="20.2">)", {}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" viewBox="0 0 60 40">)", {60, 40}},
  };
  const ScratchFolder folder;
  for (const Case& test : cases) {
    const std::string drawing =
        std::string(test.header) + R"(<rect width="100%" height="100%" fill="#fff"/></svg>)";
    ASSERT_TRUE(writeFile(folder / "drawing.svg", drawing));
    // Each case rewrites the same file, so it takes a new library that has found nothing yet.
    ArtLibrary library(folder.path());
    const auto artwork = library.find("drawing.png");
    ASSERT_NE(artwork, nullptr) << test.header;
    QSvgRenderer parsed(QByteArray::fromStdString(drawing));
    EXPECT_EQ(artwork->size(), fromQt(QSizeF(parsed.defaultSize()))) << test.header;
    // A default QSize counts as empty and marks a case where agreement with the parser is all that
    // matters.
    if (!test.size.isEmpty()) {
      EXPECT_EQ(parsed.defaultSize(), test.size) << test.header;
    }
    // The rectangle covers the whole drawing, so the middle of a 12 by 8 raster must be opaque
    // white whatever the header says.
    const QImage drawn = artwork->rasterise({12, 8});
    EXPECT_EQ(drawn.pixel(6, 4), qRgba(255, 255, 255, 255)) << test.header;
  }
}

TEST(ArtLibrary, HasNoDrawingForAMissingFileOrAPathOutOfItsFolder) {
  const ScratchFolder folder;
  ArtLibrary library(folder.path());
  EXPECT_FALSE(library.has("nothing.png"));
  EXPECT_FALSE(library.has("../drawing.png"));
}

}  // namespace
}  // namespace zelvo
