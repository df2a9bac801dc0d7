/*
 * Tests a ring of cards of which one is open at a fixed line, with closed neighbours directly
 * above and below. Swipes, taps on a neighbour and the mouse wheel change the open card, and
 * tapping the open card chooses it. The last test takes a single card and follows its two signals
 * through a collapse.
 */
#include "widgets/scrollers/expansible_scroller.h"

#include "support/frame_rig.h"

namespace zelvo {
namespace {

constexpr double top = 300;

// The id also names the picture, so it must match a file in that folder.
ExpansibleRow cardRow(const std::string& id) {
  return {id, id, "assets/images/Picker/Link_To/" + id + ".png", "assets/images/link-option-shadow.png"};
}

class Cards : public FrameRig {
 protected:
  Cards() { scroller.start(); }

  /// That card is open at the top line, and closed cards adjoin it.
  void expectOpen(const std::string& id, const std::string& above, const std::string& below) {
    driver.settle();
    EXPECT_EQ(scroller.currentId(), id);
    EXPECT_NEAR(driver.expect("#card_" + id).top(), top, 0.01);
    EXPECT_NEAR(driver.expect("#card_" + above).bottom(), top, 0.01);
    // The open card is 500 high and the closed one below it 250, so that one's centre lies at 500
    // + 125.
    EXPECT_NEAR(driver.expect("#card_" + below).center().y, top + 625, 0.01);
  }

  std::vector<std::string> chosen;
  ExpansibleScroller& scroller = stage.add<ExpansibleScroller>(
      frame,
      {.rows = {cardRow("actions"), cardRow("images"), cardRow("lists"), cardRow("feeds"), cardRow("maps")},
       .top = top,
       .initialId = "images",
       .onSelected = [this](const std::string& id) { chosen.push_back(id); }});
};

TEST_F(Cards, SwipesTapsAndTheWheelOpenNeighboursRoundTheRing) {
  expectOpen("images", "actions", "lists");
  EXPECT_EQ(scroller.getHeight(), 5 * 250 + 500);
  shot("cards");

  driver.drag(Point{320, 700}, Point{320, 400}, 200ms);
  expectOpen("lists", "images", "feeds");
  driver.drag(Point{320, 400}, Point{320, 700}, 200ms);
  expectOpen("images", "actions", "lists");
  driver.tap("#card_actions");
  expectOpen("actions", "maps", "images");
  // The wheel opens the card above. From the first row that is the last, so the ring closes.
  driver.scroll(Point{320, 500}, 1);
  expectOpen("maps", "feeds", "actions");
  EXPECT_TRUE(chosen.empty());
}

TEST_F(Cards, TheOpenCardIsChosenOnceAndOnlyAtRest) {
  driver.tap("#card_lists");
  // The cards are still moving at this point, so the touch on the opening card chooses nothing.
  driver.wait(400ms);
  driver.touchDown({320, 600});
  driver.touchUp({320, 600});
  EXPECT_TRUE(chosen.empty());

  driver.tap("#card_lists");
  // A second tap on the chosen card must not report it again.
  driver.tap("#card_lists");
  EXPECT_EQ(chosen, std::vector<std::string>{"lists"});
}

TEST_F(Cards, ACardAnnouncesBothEndsOfAChange) {
  using Phase = ExpansibleContainer::Phase;
  auto& card = stage.add<ExpansibleContainer>({.row = cardRow("maps"), .expanded = true});
  std::vector<Phase> phases;
  card.boxUpdate.connect(scope, [&](Phase phase) { phases.push_back(phase); });
  card.collapse();
  // The collapse is still running at 480 ms and over by 520 ms, when the end is announced.
  driver.wait(480ms);
  EXPECT_EQ(phases, std::vector{Phase::Began});
  driver.wait(40ms);
  EXPECT_EQ(phases, (std::vector{Phase::Began, Phase::Ended}));
  EXPECT_EQ(card.height(), 250);
}

}  // namespace
}  // namespace zelvo
