/*
 * Checks how buttons look, measure themselves and take touches, from plain shapes to the sliding
 * arrow and the contact pickers. Most tests build a button around a known centre, touch points
 * worked out from its size, and compare a release counter, a sampled colour or a label's
 * rectangle. Counters run on within a test, so an expected value includes the earlier taps. The
 * arrow test also depends on time, because its waits decide whether a touch counts.
 */
#include "widgets/buttons/buttons.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/text.h"
#include "support/frame_rig.h"
#include "widgets/bars/plain_bars.h"
#include "widgets/buttons/address_book_picker.h"
#include "widgets/buttons/nav_bar_button.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

class Buttons : public FrameRig {
 protected:
  static constexpr Point place{320, 400};

  ButtonOptions counting(Point at = place) {
    return {.onRelease = [this] { ++releases; }, .at = at};
  }
  // Samples 90 to the right of the centre: inside a button 200 wide, whose edge is at 100, but
  // clear of a short label.
  std::string colorOfButton() const { return toHex(colorAt(place + Point{90, 0})); }

  int releases = 0;
};

TEST_F(Buttons, ShowOneLookForEachStateAndIgnoreTouchesWhileDisabled) {
  auto& button =
      newFlatSquareButton(frame, stage,
                          {.text = "Go",
                           .width = 200,
                           .colors = {Color::hex(0xFF0000), Color::hex(0x00FF00), Color::hex(0x0000FF)},
                           .button = counting()});
  EXPECT_EQ(colorOfButton(), "FF0000");
  driver.touchDown(place);
  EXPECT_EQ(colorOfButton(), "00FF00");
  // Disabling in the middle of a press must also cancel it, so the touchUp that follows releases
  // nothing.
  button.setEnabled(false);
  EXPECT_EQ(colorOfButton(), "0000FF");
  driver.touchUp(place);
  driver.tap(place);
  EXPECT_EQ(colorOfButton(), "0000FF");
  EXPECT_EQ(releases, 0);

  button.setEnabled(true);
  EXPECT_EQ(colorOfButton(), "FF0000");
  driver.tap(place);
  EXPECT_EQ(releases, 1);
}

TEST_F(Buttons, TakeTouchesWhereNothingIsDrawn) {
  newFlatRoundedCornersButton(frame, stage,
                              {.width = 300, .height = 80, .strokeWidth = 2, .button = counting({320, 200})});
  // The button spans 170 to 470, so 420 is inside it but away from both the centre and the
  // outline.
  driver.tap(Point{420, 200});
  EXPECT_EQ(releases, 1);

  newButtonWithImage(frame, stage,
                     {.image = "assets/images/createAnApp.png", .size = {200, 100}, .button = counting()});
  // Half the size is 100 by 50: (95, 45) is just inside the corner, while (105, 0) is 5 past the
  // edge and must not count.
  driver.tap(place + Point{95, 45});
  driver.tap(place + Point{105, 0});
  EXPECT_EQ(releases, 2);

  const auto& text = stage.add<Text>({.text = "Words", .font = FONT9, .size = buttonFontSize});
  const auto& button = newTextButton(frame, stage, {.text = "Words", .button = counting({320, 600})});
  EXPECT_NEAR(button.width(), 1.3 * text.width(), 0.01);
  // At 1.3 times the text width the button reaches 0.65 of that width from its centre. A tap at
  // 0.6 misses the glyphs, which end at 0.5, but still hits the button.
  driver.tap(Point{320 + 0.6 * text.width(), 600});
  EXPECT_EQ(releases, 3);
}

TEST_F(Buttons, ShrinkALongLabelAndGrowAShortOneAgain) {
  auto& button = newFlatSquareButton(frame, stage, {.text = "Go", .width = 200, .button = counting()});
  const Rect shortLabel = driver.expect("Go");
  button.setText("Veröffentlichen");
  EXPECT_LT(driver.expect("Veröffentlichen").width, 200);
  button.setText("Go");
  // The fit has to start from the full font size at each change. Starting from the shrunken size
  // would leave "Go" smaller than before.
  EXPECT_EQ(driver.expect("Go"), shortLabel);
}

TEST_F(Buttons, KeepAlignedTextInsideTheirSize) {
  newTextButton(frame, stage,
                {.text = "Left", .align = Align::Left, .size = {400, 80}, .button = counting({320, 700})});
  newMultipleTextButton(frame, stage,
                        {.multipleTexts = {{"First line"}, {"Second line", FONT1, 28}},
                         .textAlign = Align::Right,
                         .size = {400, 120},
                         .button = counting({320, 820})});
  // The button is centred on 320 and 400 wide, so its edges are at 120 and 520.
  EXPECT_NEAR(driver.expect("Left").left(), 120, 0.01);
  const Rect first = driver.expect("First line");
  const Rect second = driver.expect("Second line");
  // Alignment applies to the block of lines as a whole: their union touches the right edge, while
  // the second line keeps its own indent of 14 from the first.
  EXPECT_NEAR(first.united(second).right(), 520, 0.01);
  EXPECT_NEAR(second.left(), first.left() + 14, 0.01);
  EXPECT_NEAR(second.top(), first.bottom() + 3, 0.01);
}

TEST_F(Buttons, JoinTheirEndCapsWithNoSeam) {
  newFlatRoundedCornersButton(frame, stage,
                              {.text = "Sign in",
                               .fontColor = colors::white,
                               .width = 551,
                               .height = 90,
                               .colors = {splashRGBColors},
                               .corner = "assets/images/button_corner.png",
                               .button = counting()});
  // The button spans 44.5 to 595.5. Caps half as wide as the height of 90 would meet the middle at
  // 89.5 and 550.5, so the sampled pairs 89/90 and 550/551 straddle those joints. A failure prints
  // its x.
  for (const double x : {50, 89, 90, 550, 551, 590}) EXPECT_EQ(toHex(colorAt({x, place.y})), "C0206E") << x;
  // Near the top right corner the rounding has to cut the fill away.
  EXPECT_NE(toHex(colorAt({590, place.y - 40})), "C0206E");
  shot("end_caps");
}

TEST_F(Buttons, TheArrowTakesTouchesOnlyOnceItHasArrived) {
  auto& arrow = stage.add<NavBarButton>(frame, {.onRelease = [this] { ++releases; }});
  // The touches are sent by hand, so the waits between calls set the moment at which they land.
  const auto tapNow = [&] {
    driver.touchDown({600, 40});
    driver.touchUp({600, 40});
  };
  EXPECT_FALSE(driver.sees("Next"));
  arrow.enable();
  driver.wait(250ms);
  tapNow();
  EXPECT_EQ(releases, 0);
  // 250 ms plus 70 ms makes 320 ms: the arrow must be still on its way at the first tap and in
  // place at the second.
  driver.wait(70ms);
  tapNow();
  EXPECT_EQ(releases, 1);

  arrow.disable();
  tapNow();
  driver.wait(150ms);
  // Enabled again 150 ms into leaving, the arrow has to turn round and come back to its resting
  // place, with its right edge at 620.
  arrow.enable();
  EXPECT_EQ(driver.expect("#next").right(), 620);
  EXPECT_EQ(releases, 1);

  arrow.disable();
  driver.wait(200ms);
  // A second disable() must not restart the exit: 200 ms plus 120 ms after the first one, nothing
  // may be moving.
  arrow.disable();
  driver.wait(120ms);
  EXPECT_FALSE(loop.isMoving());
  EXPECT_FALSE(driver.sees("Next"));
}

class ContactButtons : public FrameRig {
 protected:
  ContactButtons() : FrameRig(deviceProfile("iphone")) {}
};

TEST_F(ContactButtons, HandBackTheDetailOfTheirKindAndTheNumberOfTheButtonTapped) {
  newNavBar(stage);
  std::vector<std::string> log;
  const auto note = [&log](const ContactPick& pick) {
    const std::string kind = pick.name == ContactUse::Dial ? "dial" : "mail";
    // Produces entries such as "dial1 123 -": kind and button number, then phone, then email, with
    // "-" for a missing detail.
    log.push_back(
        fmt::format("{}{} {} {}", kind, pick.id, pick.number.value_or("-"), pick.email.value_or("-")));
  };
  stage.add<AddressBookPicker>(frame, {.use = ContactUse::Dial, .at = {200, 40}}).picked.connect(scope, note);
  auto& mail = stage.add<AddressBookPicker>(
      frame, {.use = ContactUse::Email, .buttons = 2, .at = {560, 40}, .id = "mail"});
  mail.button(2).setY(140);
  mail.picked.connect(scope, note);
  ASSERT_EQ(mail.buttonCount(), 2);
  EXPECT_EQ(mail.selectedIndex(), 1);

  const Contact ada{.name = "Ada", .phones = {"123", "456"}, .emails = {"ada@example.com"}};
  // One entry answers each of the five taps below, in order. Bo has no phone, so the third gives
  // "dial1 - -". The nullopt stands for no contact at all and is still reported, as "mail2 - -".
  surroundings.contacts = {ada, ada, Contact{.name = "Bo", .emails = {"bo@example.com"}}, std::nullopt, ada};
  for (const char* target : {"+ Add from contacts", "#mail2", "#contacts", "#mail2", "#mail1"})
    driver.tap(target);
  driver.settle();
  EXPECT_THAT(log, ElementsAre("dial1 123 -", "mail2 - ada@example.com", "dial1 - -", "mail2 - -",
                               "mail1 - ada@example.com"));
  shot("contact_buttons");
}

}  // namespace
}  // namespace zelvo
