// The editors of the call, SMS, e-mail and payment screens.
#include <fmt/format.h>

#include "editor_rig.h"
#include "engine/bitmap.h"
#include "support/offscreen.h"

namespace zelvo {
namespace {

/// On an iPhone, which offers its contacts.
class ActionEditors : public EditorRig {
 protected:
  // The device has to be an iPhone, because the tests look for #contacts.
  ActionEditors() : EditorRig("iphone") {}
};

TEST_F(ActionEditors, TheKeypadTakesTwoToTwentyCharacters) {
  open("Action_Dial");
  // The first key enters "+", one character and so too few: Done stays away and the document holds
  // nothing yet. Any character also takes the contacts button away.
  run("expect #contacts\nexpect-no #clear\ntap #key_pound\nexpect-no #done\nexpect-no #contacts");
  EXPECT_EQ(held(FieldKey::Number), FieldValue());
  run("tap #key_pause\nexpect #done");
  for (int presses = 0; presses < 19; ++presses) run("tap #key_0");
  // "+;" and 18 zeros fill the 20 places, so the last of the 19 presses on 0 changes nothing.
  EXPECT_EQ(held(FieldKey::Number), "+;" + std::string(18, '0'));
  // The number keeps as far from the delete key as the key keeps from the edge.
  const auto keepsClearOfTheKey = [&] {
    EXPECT_LE(driver().expect("#number").right() + 10, driver().expect("#clear").left());
  };
  keepsClearOfTheKey();

  // How many characters the field shows, and so how many taps on #clear empty it: 20 from the
  // keypad, then 13 left by "020 7946 0018". The contacts button comes back only to an empty
  // field.
  std::size_t shown = 20;
  for (const std::string number : {"020 7946 0018", "+44 20 7946 0018"}) {
    for (; shown > 0; --shown) run("tap #clear");
    run(fmt::format("expect-no #done\ncontact \"{0}\" \"\"\ntap #contacts\nexpect \"{0}\"\nexpect #done",
                    number));
    EXPECT_EQ(held(FieldKey::Number), number);
    keepsClearOfTheKey();
    shown = number.size();
  }
}

TEST_F(ActionEditors, AContactsNumberIsStoredWholeThoughTheSmsFieldIsShort) {
  open("Action_SMS");
  // While the keyboard is up there is no contacts button; enter puts the keyboard away and brings
  // it. A single digit is too short for Done.
  run("expect-no #contacts\ntype \"5\"\nexpect-no #done\nclear\nenter");
  // The field shows the first 14 of the contact's 20 characters. Entering and leaving it without
  // typing must not write that shortened text back over the whole number.
  run("contact \"+44 20 7946 0018 123\" \"\"\ntap #contacts\nexpect \"+44 20 7946 00\"\nexpect #done");
  run("tap #number\nenter");
  EXPECT_EQ(held(FieldKey::Number), "+44 20 7946 0018 123");
}

TEST_F(ActionEditors, TheCameraAndTheSendArrowStandOutFromTheSmsBar) {
  open("Action_SMS");
  run("enter\nexpect #contacts");
  driver().settle();
  // With the keyboard away, the bar lies at the foot of the screen.
  const double foot = frame().metrics.H;
  // A small patch in the bottom left corner, clear of both icons, gives the colour of the bar that
  // they are measured against.
  const Bitmap corner = frame().stage.capture({4, foot - 12, 4, 4});
  const Color bar = corner.pixel(corner.width() / 2, corner.height() / 2);
  for (const Rect icon : {Rect{19, foot - 61, 52, 40}, Rect{572, foot - 62, 48, 42}}) {
    EXPECT_GE(strongestContrast(frame().stage.capture(icon), bar), leastForMarks) << icon.x;
  }
}

TEST_F(ActionEditors, AnEmailNeedsOnlyItsRecipient) {
  open("Action_Email");
  // The refused address stays in the field for correction, but the document doesn't take it, so
  // Done is missing although text is showing.
  run("tap #to\ntype \"ada@\"\nenter\nexpect @alert_205\ntap @ok\nexpect \"ada@\"\nexpect-no #done");
  EXPECT_EQ(held(FieldKey::To), FieldValue());
  run("contact \"\" \"ada@example.com\"\ntap #to_contacts\nexpect \"ada@example.com\"\nexpect #done");

  // An optional field may be empty but not wrong: "bob" withdraws Done and clearing it gives Done
  // back.
  run("tap #cc\ntype \"bob\"\nexpect-no #done\nclear\nexpect #done");
  run("tap #subject\ntype \"Hi\"\nclear\nexpect #done");
  run("contact \"\" \"bob@example.com\"\ntap #cc_contacts");
  EXPECT_EQ(held(FieldKey::Cc), "bob@example.com");
  // Leaving the contacts without a choice keeps the address that was there.
  run("contact cancel\ntap #cc_contacts");
  EXPECT_EQ(held(FieldKey::Cc), "bob@example.com");
}

TEST_F(ActionEditors, ABadCopyAddressHoldsDoneBackWhateverElseIsTyped) {
  open("Action_Email");
  // Enter moves on from the recipient to the copy field, so "bob" is typed there without a tap.
  // Its alert has been dismissed by the time the subject is filled in, and Done must still be held
  // back.
  run("tap #to\ntype \"ada@example.com\"\nenter\ntype \"bob\"\nenter\ntap @ok");
  run("tap #subject\ntype \"Hi\"\nexpect-no #done");
}

TEST_F(ActionEditors, APaymentStartsInDollarsAndFiltersItsPrice) {
  open("Action_Donation");
  EXPECT_EQ(held(FieldKey::Currency), "USD");
  // Each enter leads to the next field, so the third text lands in the price. Done waits for the
  // description, which the steps reach by a tap of its own.
  run(R"(tap #to
         type "till@example.com"
         enter
         type "Roof fund"
         enter
         type "£12,5x0"
         enter
         expect-no #done
         tap #description
         type "For the mending of the old roof"
         enter
         expect #done
         tap #currency
         tap "TRY")");
  shot("editor_currency");
  run("tap 320 740\nexpect-no \"USD\"");
  // The pound sign and the x are dropped from "£12,5x0", while the comma stays as typed.
  EXPECT_EQ(held(FieldKey::Price), "12,50");
  // The stored text stops after 26 characters, without the last word.
  EXPECT_EQ(held(FieldKey::Description), "For the mending of the old");
  EXPECT_EQ(held(FieldKey::Currency), "TRY");
}

TEST_F(ActionEditors, AnEditorThatIsChosenAgainStartsEmpty) {
  open("Action_Email");
  run("tap #subject\ntype \"Hello\"\ntap #close\npick Action_Email\nexpect-no \"Hello\"");
}

/// A language, and how it writes the label of a recipient.
using LanguageAndLabel = std::pair<Language, std::string>;

class ActionEditorLabels : public EditorRig, public testing::WithParamInterface<LanguageAndLabel> {
 protected:
  // GetParam() is static, so it can be read here while the base is still being built.
  ActionEditorLabels() : EditorRig("android", GetParam().first) {}
};

TEST_P(ActionEditorLabels, EachLanguageSetsItsOwnColonAfterALabel) {
  open("Action_SMS");
  driver().expect(GetParam().second);
  // The three closes lead from the editor through the carousel and the categories to the home
  // screen, from where open() has to start.
  run("tap #close\ntap #close\ntap #close\nexpect #home_screen");
  open("Action_Email", 2);
  driver().expect(GetParam().second);
}

// French puts a no-break space before its colon and Chinese uses a full-width one, so a colon
// appended in code would fail here.
INSTANTIATE_TEST_SUITE_P(, ActionEditorLabels,
                         testing::Values(LanguageAndLabel{Language::English, "To:"},
                                         LanguageAndLabel{Language::French, "À\u00a0:"},
                                         LanguageAndLabel{Language::Chinese, "收件人："}));

class ActionEditorsOn : public EditorRig, public testing::WithParamInterface<DeviceAndLanguage> {
 protected:
  ActionEditorsOn() : EditorRig(GetParam().first, GetParam().second) {}

  // Hides the base's version to put the device in front of the name; without it the three devices
  // would all use the same picture names.
  void shot(const std::string& name) { EditorRig::shot(GetParam().first + "_" + name); }
};

TEST_P(ActionEditorsOn, EveryScreenCanBeFilledAndOpensAgainComplete) {
  run("tap #slot_5");
  shot("0_categories");
  run("pick Action_Email");
  shot("1_empty");
  run("tap #close");
  shot("2_carousel");
  run("pick Action_Dial");
  shot("3_empty");
  // The included steps fill slots 1 to 4, which the loop then reopens one by one.
  run("tap #close\ntap #close\ntap #close\ninclude steps/fill_action_screens.txt");
  for (int slot = 1; slot <= 4; ++slot) {
    const Json before = storedLink(slot);
    run("tap #slot_" + std::to_string(slot));
    shot("slot_" + std::to_string(slot));
    run("tap #done\nexpect #home_screen");
    // Opening a complete screen and tapping Done without a change must store the very same link.
    EXPECT_EQ(storedLink(slot), before);
  }
}

INSTANTIATE_TEST_SUITE_P(, ActionEditorsOn, everyDevice(), deviceName);

}  // namespace
}  // namespace zelvo
