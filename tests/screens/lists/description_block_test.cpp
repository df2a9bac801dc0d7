// Where a row's title and its description stand, in scripts that reach far below their line and in those
// that run right to left.
#include "screens/templates/lists/description_block.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/text.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

using DescriptionBlocks = FrameRig;

/// The title's ink and the description's, where they are shown.
std::pair<Rect, Rect> inksOf(const DescriptionBlock& block) {
  const auto& children = block.children();
  const auto inkOf = [](const Text& text) { return text.contentTransform().map(text.inkBounds()); };
  return {inkOf(block.title()), inkOf(dynamic_cast<const Text&>(*children.at(1)))};
}

TEST_F(DescriptionBlocks, ADescriptionStartsBelowTheInkOfItsTitle) {
  for (const auto& [title, description] : {std::pair{"Bakery", "Fresh bread every morning"},
                                           {"བསྒྲུབས་སྐྱེས་", "བོད་ཡིག་ཡིག་"},
                                           {"ꦧꦱꦗꦮꦶ ꦏꦿꦩ", "ꦗꦮ ꦗꦮ"},
                                           {"လက်ဖက်သုပ်", "မြန်မာ"}}) {
    auto& block =
        stage.add<DescriptionBlock>(DescriptionBlockOptions{.title = title, .description = description});
    const auto [titleInk, descriptionInk] = inksOf(block);
    EXPECT_LE(titleInk.bottom(), descriptionInk.y) << title;
    block.remove();
  }
}

TEST_F(DescriptionBlocks, ATitleThatRunsRightToLeftStartsAtTheRightAsItsDescriptionDoes) {
  for (const auto& [title, description, rightToLeft] :
       {std::tuple{"Bakery", "Fresh bread every morning", false},
        {"מאפייה", "לחם טרי בכל בוקר", true},
        {"مخبز", "خبز طازج كل صباح", true}}) {
    auto& block =
        stage.add<DescriptionBlock>(DescriptionBlockOptions{.title = title, .description = description});
    const auto [titleInk, descriptionInk] = inksOf(block);
    constexpr double slack = 4;
    if (rightToLeft) {
      EXPECT_NEAR(titleInk.right(), descriptionInk.right(), slack) << title;
    } else {
      EXPECT_NEAR(titleInk.x, descriptionInk.x, slack) << title;
    }
    block.remove();
  }
}

TEST_F(DescriptionBlocks, ALongDescriptionIsCutBetweenWholeCharacters) {
  // Words of clusters of many code points, so that the last line ends within a word: a family, conjuncts
  // with their vowels, a consonant joined through a joiner, a letter with two marks.
  for (const std::string word : {"👨‍👩‍👧‍👦", "क्षेत्र", "ශ්‍රී", "ເຂົ້າ"}) {
    std::string description;
    for (int repeat = 0; repeat < 60; ++repeat)
      description.append(word).append(word).append(word).append(" ");
    auto& block = stage.add<DescriptionBlock>(
        DescriptionBlockOptions{.title = "Family", .description = description, .shortened = true});
    const std::string shown = dynamic_cast<const Text&>(*block.children().at(1)).text();
    ASSERT_TRUE(shown.ends_with("...")) << word;
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_TRUE(description.starts_with(kept)) << word;
    EXPECT_FALSE(joinsTheClusterBefore(description, kept.size())) << word << " cut as " << kept;
    block.remove();
  }
}

}  // namespace
}  // namespace zelvo
