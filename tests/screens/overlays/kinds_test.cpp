/*
 * Opens the general kinds of overlay, the popup and the hex colour card through the overlay
 * controller, then checks where they stand, how they close and what they answer. OverlayKinds
 * notes released buttons and HexColor notes answers in lists, so a test can tell one answer from
 * two or none. Cards move while they open and close, so tests wait for an item, settle before
 * measuring, or send raw touches when the moment in between is what counts.
 */
#include <gmock/gmock.h>

#include "engine/shapes.h"
#include "frame/key_controller.h"
#include "frame/overlay_controller.h"
#include "screens/overlays/hex_color_overlay.h"
#include "screens/overlays/kinds/overlay_mini_browser.h"
#include "screens/overlays/kinds/overlay_with_buttons.h"
#include "screens/overlays/popup_overlay.h"
#include "screens/overlays/share_overlay.h"
#include "support/frame_rig.h"
#include "support/offscreen.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

constexpr Point besideTheCard{320, 60};

class OverlayKinds : public FrameRig {
 protected:
  // The label doubles as the id, so "One" and "#One" find the same button. The callback copies the
  // label because it runs long after the loop's reference has gone.
  std::vector<OverlayButton> buttons(const std::vector<std::string>& labels) {
    std::vector<OverlayButton> entries;
    entries.reserve(labels.size());
    for (const auto& label : labels) {
      entries.push_back(
          {.label = label, .onRelease = [this, label] { released.push_back(label); }, .id = label});
    }
    return entries;
  }

  OverlayController& overlays = frame.overlays;
  std::vector<std::string> released;
};

TEST_F(OverlayKinds, ACardGrowsOutOfItsReferenceAndClosesOnlyOnceItHasArrived) {
  overlays.showOverlay<Overlay_Scene>({.title = "Card", .reference = Point{45, 45}});
  const auto items = driver.items();
  const auto card = std::ranges::find(items, "overlay_card", &ScreenItem::id);
  ASSERT_NE(card, items.end());
  // Read straight after opening, the card's centre is still within 10 of its reference point.
  EXPECT_LT((card->bounds.center() - Point{45, 45}).length(), 10);
  // A touch outside the card 100 ms after opening comes while it is still growing. It must be
  // ignored, and the card goes on to its resting place with its top at 150.
  driver.wait(100ms);
  driver.touchDown({600, 20});
  driver.touchUp({600, 20});
  EXPECT_NEAR(driver.expect("#overlay_card").top(), 150, 0.01);

  // A tap on the card itself leaves it open; the next one, beside it, closes it.
  driver.tap("#overlay_card");
  driver.expect("Card");
  driver.tap(besideTheCard);
  driver.expectNo("Card");
  // A closed card must also give up its place among the key handlers, or the back key would still
  // be sent to it.
  EXPECT_EQ(frame.keyController.depth(), 0u);
}

TEST_F(OverlayKinds, ACardThatBlocksTouchesIsClosedOnlyByTheBackKey) {
  overlays.showOverlay<Overlay_Scene>({.title = "Card", .blockTouch = true});
  driver.tap(besideTheCard);
  // Settling gives a card that was wrongly closing time to vanish, so seeing it afterwards proves
  // that it stayed.
  driver.settle();
  EXPECT_TRUE(driver.sees("Card"));
  driver.back();
  driver.expectNo("Card");
}

TEST_F(OverlayKinds, ThePagesCompletionMayOpenTheNextOverlay) {
  // Runs from the completion of the overlay that is closing, so the controller has to accept a new
  // overlay at that very point, whether the Back button or the back key began it.
  const auto openNext = [this] { overlays.showOverlay<ShareOverlay>("Next"); };
  for (const Callback& close :
       {Callback([this] { driver.tap("Back"); }), Callback([this] { driver.back(); })}) {
    overlays.showOverlay<Overlay_MiniBrowser>({.barColor = splashRGBColors, .onComplete = openNext});
    close();
    driver.expect("Next");
    driver.back();
    driver.expectNo("Next");
  }
}

TEST_F(OverlayKinds, ASheetsFirstButtonStandsLowestAndStaysThereAsTheColumnChanges) {
  std::vector<Sound> sounds;
  frame.audioController.requested.connect(scope, [&](Sound sound) { sounds.push_back(sound); });
  auto entries = buttons({"One", "Two", "Three"});
  entries[0].hasBackground = true;
  auto* sheet = overlays.showOverlay<OverlayActionPanel>({.buttons = entries});
  const double bottom = driver.expect("#One").bottom();
  // The lowest button ends 12 above the bottom of the screen, less the safe area share. This edge
  // is the fixed one: the column grows upwards from it.
  EXPECT_NEAR(bottom, frame.metrics.H - 12 - frame.metrics.halfSafeAreaHeightFactor, 0.01);
  EXPECT_LT(driver.expect("#Three").top(), driver.expect("#Two").top());
  EXPECT_THAT(sounds, ElementsAre(Sound::Warning));
  shot("sheet");

  // The sheet outlives a tap beside it, and the following update relies on that.
  driver.tap(besideTheCard);
  sheet->updateButtons(buttons({"Only"}));
  // Going from three buttons to one moves the top of the column and not its bottom.
  EXPECT_NEAR(driver.expect("#Only").bottom(), bottom, 0.01);
  driver.tap("Only");
  EXPECT_THAT(released, ElementsAre("Only"));
}

TEST_F(OverlayKinds, ASheetHidesTheEdgesOfWhatLiesAboutIt) {
  // A bright screen beneath, whose rows the card's edge would slice.
  stage.add<Rectangle>({.size = frame.metrics.size(), .at = frame.metrics.center(), .fill = colors::white});
  overlays.showOverlay<OverlayActionPanel>({});
  // Both the card's place and the shade about it are read next, so they must have stopped
  // changing.
  driver.settle();
  const Rect card = driver.expect("#overlay_card");
  // Just above the card, and beneath it where a sheet carries its links.
  for (const Point near : {Point{100, card.top() - 6}, Point{Metrics::w, card.bottom() + 8}}) {
    EXPECT_LT(colorAt(near).red, 0.1) << near.x << ", " << near.y;
  }
  // Further off the screen is only dimmed.
  EXPECT_GT(colorAt({Metrics::w, card.top() - 200}).red, 0.3);
}

TEST_F(OverlayKinds, AButtonsCardGrowsAboutItsCentre) {
  auto* card =
      overlays.showOverlay<Overlay_WithButtons>({.buttons = buttons({"One"}), .height = 200, .bold = true});
  // A button adds 85 to the given height: 200 + 85 = 285 for one, and 200 + 3 * 85 = 455 for
  // three.
  EXPECT_EQ(driver.expect("#overlay_card").height, 285);
  card->updateButtons(buttons({"One", "Two", "Three"}));
  const Rect last = driver.expect("#Three");
  const Rect box = driver.expect("#overlay_card");
  // The card is centred again after the update, so it has grown equally upwards and downwards.
  EXPECT_EQ(box, Rect::centeredOn(frame.metrics.center(), {544, 455}));
  EXPECT_EQ(last.bottom(), box.bottom());
  shot("buttons-card");
}

TEST_F(OverlayKinds, AnAlertCardShowsItsFirstTwoButtonsSideBySide) {
  overlays.showOverlay<Overlay_WithButtons>(
      {.buttons = buttons({"No", "Yes", "Maybe"}), .height = 200, .isAlertButtonOverlay = true});
  // The two buttons share an edge with no gap. The third label is not shown at all in this layout.
  EXPECT_EQ(driver.expect("#No").at(anchors::right), driver.expect("#Yes").at(anchors::left));
  EXPECT_FALSE(driver.sees("Maybe"));
  shot("alert-card");
}

TEST_F(OverlayKinds, ThePopupShowsItsAddressAndOnlyOkAnswers) {
  int answers = 0;
  const PopupOverlayOptions options{.url = "https://example.com/app/bakery",
                                    .onComplete = [&] { ++answers; }};
  overlays.showOverlay<PopupOverlay>(options);
  driver.expect(options.url);
  shot("popup");
  // Leaving by the back key closes the popup but must not count as an answer.
  driver.back();
  driver.expectNo("#overlay_card");
  EXPECT_EQ(answers, 0);
  overlays.showOverlay<PopupOverlay>(options);
  driver.tap("#ok");
  driver.expectNo("#overlay_card");
  EXPECT_EQ(answers, 1);
}

class HexColor : public FrameRig {
 protected:
  void open() {
    frame.overlays.showOverlay<HexColorOverlay>(
        {.onComplete = [this](auto digits) { answers.push_back(digits); }});
  }

  // Holds the digits for a colour that was set and nullopt for a cancelled card; the back key adds
  // no entry.
  std::vector<std::optional<std::string>> answers;
};

TEST_F(HexColor, TakesExactlySixDigits) {
  open();
  driver.tap("#hexColor");
  shot("hex-color");
  // The paste stops at the g, so just "c" is left and the 0 behind it is lost. Typing "0z20E" then
  // drops the z and gives "c020E".
  driver.paste("cg0");
  driver.expect("c");
  driver.type("0z20E");
  // Five digits are too few: the card stays open and no answer is given.
  driver.tap("#set");
  driver.expect("c020E");
  EXPECT_TRUE(answers.empty());

  // The 6 completes "c020E6", and the 7 is dropped because six digits are already there.
  driver.type("67");
  driver.tap("#set");
  driver.expectNo("#overlay_card");
  EXPECT_THAT(answers, ElementsAre("c020E6"));
}

TEST_F(HexColor, ItsSmallHintCanBeRead) {
  open();
  driver.settle();
  const Rect hint = driver.expect(frame.trans("enter_hex"));
  EXPECT_GE(strongestContrast(stage.capture(hint), colors::white), leastForSmallText);
}

TEST_F(HexColor, CancelAnswersOnceAndTheBackKeyNotAtAll) {
  open();
  // The place is noted beforehand because the second tap lands when the card may already be
  // closing. It must not produce a second answer.
  const Point cancel = driver.expect("#cancel").center();
  for (int tap = 0; tap < 2; ++tap) {
    driver.touchDown(cancel);
    driver.touchUp(cancel);
  }
  driver.expectNo("#overlay_card");
  open();
  driver.back();
  driver.expectNo("#overlay_card");
  EXPECT_THAT(answers, ElementsAre(std::nullopt));
}

}  // namespace
}  // namespace zelvo
