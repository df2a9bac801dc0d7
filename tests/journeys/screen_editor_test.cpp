// The bar, the picker and the ways into and out of the screen editor.
#include <gmock/gmock.h>

#include "document/template_parameters.h"
#include "editor_rig.h"
#include "frame/key_controller.h"

namespace zelvo {
namespace {

class ScreenEditor : public EditorRig {
 protected:
  // Leaves a link in `slot` that holds the number 12 and the label Call. The order of the keys
  // makes the number.
  void storeCall(int slot) {
    open("Action_Dial", slot);
    run("tap #key_1\ntap #key_2");
    submitAs("Call");
  }

  // Taken from the link being edited rather than from the stored one, so a test can follow the
  // icon before anything is submitted.
  IconData editedIcon() { return document().getLink()->icon().value(); }
};

TEST_F(ScreenEditor, AnEditThatIsClosedIsDropped) {
  storeCall(1);
  const Json before = storedLink(1);
  ASSERT_EQ(before["value"]["number"], "12");

  // Each close goes back by one level: from the editor to the carousel with the template's title,
  // then to the picker without a category header, then to the home screen.
  run(R"(tap #slot_1
         expect "12"
         expect #done
         expect-no #close
         tap #label
         type " us"
         tap #clear
         expect-no #done
         tap #close
         expect @Action_Dial
         tap #close
         expect-no #category_header
         tap #close
         expect #home_screen)");
  // Compared both as the rig reads the link back and as the manifest in memory holds it, so an
  // edit that leaked into just one of them would show.
  EXPECT_EQ(storedLink(1), before);
  EXPECT_EQ(document().getManifest().getLink(1)->toJson(), before);
  EXPECT_EQ(frame().scenes.find(sceneNames::level(0)), nullptr);
  run("tap #slot_1\nexpect \"12\"\nexpect \"Call\"");
}

TEST_F(ScreenEditor, DoneAsksForAMissingLabelAndTheLabelFitsTheMenu) {
  // A label of blanks alone counts as missing: Done answers with a message and stores nothing.
  run(R"(tap #slot_2
         pick Action_Dial
         tap #key_1
         tap #key_2
         tap #label
         type "  "
         tap #done
         expect @empty_label)");
  EXPECT_TRUE(storedLink(2).is_null());
  run("tap @ok\nclear\ntype \"Ring the bakery today\"\ntap #done\nexpect #home_screen");
  // The label is cut to 12 characters, blanks included: "Ring " is 5, "the " makes 9 and "bak"
  // makes 12.
  EXPECT_EQ(storedLink(2)["label"], "Ring the bak");
}

TEST_F(ScreenEditor, TheLinkTakesItsTemplatesIconUnlessItHasOneOfItsOwn) {
  run("tap #slot_1\npick Action_Dial");
  EXPECT_EQ(editedIcon(), TemplateParameters::entry("Action_Dial")->icon());
  run("tap #close\npick Action_Email");
  EXPECT_EQ(editedIcon(), TemplateParameters::entry("Action_Email")->icon());

  run("tap #close\ntap #icon");
  shot("editor_icon_panel");
  run("tap 200 1100");
  const IconData chosen = editedIcon();
  run("pick Action_Payment");
  EXPECT_EQ(editedIcon(), chosen);
  // Had the tap in the panel hit the payment template's own icon, the comparison above would hold
  // even if the choice had been lost.
  EXPECT_NE(chosen, TemplateParameters::entry("Action_Payment")->icon());
}

TEST_F(ScreenEditor, ATemplateThatIsUnknownOpensThePickerAndKeepsItsLink) {
  // No known template has this name, so the slot opens on the categories, still with its label,
  // and offers no Done until a template is picked.
  const Link foreign(Json{{"label", "Games"}, {"category", "Others"}, {"template", "Other_Chess"}});
  document().getManifest().setLink(foreign, 3);
  showHomeScreen();
  run("tap #slot_3\nexpect #card_Images\nexpect \"Games\"\nexpect-no #done\ntap #close\nexpect #home_screen");
  EXPECT_EQ(storedLink(3), foreign.toJson());

  run("tap #slot_3\npick Action_SMS\ntype \"123\"\ntap #done\nexpect #home_screen");
  EXPECT_EQ(storedLink(3)["template"], "Action_SMS");
}

TEST_F(ScreenEditor, TheFirstTabIsOfferedNoActions) {
  document().getManifest().setMenuType(MenuType::Tabs);
  showHomeScreen();
  run("tap #slot_1");
  // The failed pick leaves the picker open, so the script below has to close it before the second
  // slot can be shown to accept the same template.
  EXPECT_THAT([&] { run("pick Action_Dial"); },
              testing::ThrowsMessage<DriverError>(testing::HasSubstr("doesn't offer Actions")));
  run("tap #close\ntap #slot_2\npick Action_Dial");
}

TEST_F(ScreenEditor, ANeighbourIsSelectedByOneTapAndChosenByTheNext) {
  run("tap #slot_1\npick Action_Dial\ntap #close\ntap #Action_SMS\nexpect @Action_SMS\nexpect-no #editor");
  run("tap #Action_SMS\nexpect #editor");
  EXPECT_EQ(document().getTemplate(), "Action_SMS");
}

TEST_F(ScreenEditor, TheBackKeyIsLeftAsItWasFound) {
  // Measured before an editor has opened, so that both ways out are held against it: Done at
  // first, then three presses of the back key.
  const std::size_t depth = frame().keyController.depth();
  storeCall(1);
  EXPECT_EQ(frame().keyController.depth(), depth);
  run("tap #slot_1\nback\nback\nback\nexpect #home_screen");
  EXPECT_EQ(frame().keyController.depth(), depth);
}

TEST_F(ScreenEditor, TheBackKeyWhileDoneWaitsForTheKeyboardHasTheLastWord) {
  open("Other_QRCode");
  run("tap #label\ntype \"Menu\"\nenter\ntap #code\ntype \"bakery.example\"\ntap #done");
  // Done waits for the keyboard to slide away, and the back key closes the screen meanwhile.
  runner.phone().platform().pressBack();
  // The back key has led from the editor to the carousel. Done must not go on to the home screen
  // afterwards, nor store the link, so slot 1 stays empty.
  run("expect @Other_QRCode\ntap #close\ntap #close\nexpect #home_screen");
  EXPECT_EQ(document().getManifest().getLink(1), nullptr);
}

TEST_F(ScreenEditor, AnImpatientUserUpsetsNoAnimation) {
  storeCall(1);
  const Json before = storedLink(1);
  run("tap #slot_1\nwait 100");
  // At most 200 presses 50 ms apart, about 10 seconds. The loop ends as soon as the main menu is
  // reached, because one more press there could bring up the question whether to quit.
  for (int presses = 0; document().getPhase() != EditingPhase::MainMenu; ++presses) {
    ASSERT_LT(presses, 200);
    runner.phone().platform().pressBack();
    driver().wait(50ms);
    ASSERT_FALSE(driver().sees(Target::text(frame().trans("yes")))) << "the app offered to quit";
  }
  run("expect #home_screen");
  EXPECT_EQ(storedLink(1), before);
}

}  // namespace
}  // namespace zelvo
