// The editor of content blocks, and what it stores as the built app shows it.
#include <gmock/gmock.h>

#include "document/content_block_template.h"
#include "editor_rig.h"
#include "support/browser.h"

namespace zelvo {
namespace {

class BlockEditing : public EditorRig {
 protected:
  using EditorRig::EditorRig;

  // The description keeps the keyboard afterwards, so steps that follow can go on typing or must
  // tap another field.
  void describe(const std::string& text) { run("tap #description\ntype \"" + text + "\""); }
  // Needs the backend; without it an alert follows and the header stays empty.
  void addHeader() { run("tap #header_image\ninclude steps/crop_a_photo.txt"); }
};

TEST_F(BlockEditing, TwoButtonsAndACroppedHeaderReachTheBuiltApp) {
  open("Other_ContentBlock3_Button2");
  addHeader();
  run("expect #picture\ntap #title\ntype \"Our story\"");
  describe("Since 1990");
  // Either button makes the first row, which can't be saved without its screen.
  run(R"(tap #button2
         tap #title
         type "Call us"
         enter
         tap #save
         include steps/link_to_a_call.txt
         tap #save
         expect-no #done)");
  // Although #button2 was tapped, the first row made belongs to the first button.
  EXPECT_TRUE(driver().expect("#button1").contains(driver().expect("Call us").center()));
  // The second row leads to a block of its own, edited one level further down. It must open
  // without the outer block's header, and saving the row must bring back the outer title and
  // picture.
  run(R"(tap @action_button
         tap #title
         type "More"
         enter
         tap #link_to
         pick Other_ContentBlock4
         expect-no #picture
         tap #description
         type "Further on"
         tap #done
         tap #save
         expect "Our story"
         expect #picture)");
  shot("block_two_buttons");
  submitAs("About");
  const Json block = storedLink(1)["value"];
  EXPECT_TRUE(block["image"]["images"][0]["thumbnails"].contains("thumb640"));
  // The picture belongs to the outer block alone and must not leak into the nested one.
  EXPECT_FALSE(block["rows"][1]["link"]["value"].contains("image"));

  test::Browser browser;
  visit(browser);
  const std::string header = "document.querySelector('.header-picture img')";
  browser.waitFor(header + "?.naturalWidth > 0");
  // The crop has a ratio of 16 to 9, about 1.78; the tolerance leaves room for sides rounded to
  // whole pixels.
  EXPECT_NEAR(browser.evaluate(header + ".naturalWidth / " + header + ".naturalHeight").get<double>(),
              16.0 / 9, 0.02);
  // The page's own order counts here: title, description, then the buttons in the order of their
  // rows.
  EXPECT_EQ(
      browser.evaluate("[...document.querySelectorAll('.block :is(h2, p, a)')].map((e) => e.textContent)"),
      Json({"Our story", "Since 1990", "Call us", "More"}));
  // The quiet button is the second one, and it leads to the nested block.
  browser.click("a.button.quiet");
  browser.waitFor("document.querySelector('.block.rounded')?.innerText.trim() === 'Further on'");
  EXPECT_THAT(browser.takeErrors(), testing::IsEmpty());
}

TEST_F(BlockEditing, ATitleThatGrowsTooLongSaysWhyDoneWentOnceEachTime) {
  open("Other_ContentBlock1");
  describe("Since 1990");
  // "Twenty-one character" has exactly 20 characters and is allowed; the "s" makes 21. The alert
  // comes on crossing the limit, so the "!" at 22 brings none, and it can come again once the
  // title has been short enough.
  run(R"(tap #title
         type "Twenty-one character"
         expect #done
         type "s"
         expect @title_too_long
         tap @ok
         expect-no @title_too_long
         expect-no #done
         type "!"
         expect-no @title_too_long
         expect-no #done
         clear
         expect #done
         type "Twenty-one characters"
         expect @title_too_long
         tap @ok
         expect-no #done)");
}

TEST_F(BlockEditing, DoneStaysWithdrawnWhileTheTitleIsTooLong) {
  open("Other_ContentBlock1_Button1");
  run("tap #title\ntype \"Twenty-one characters\"\ntap @ok");
  describe("Since 1990");
  run("tap #button1\ntap #title\ntype \"Call\"\nenter\ninclude steps/link_to_a_call.txt\ntap #save");
  // The row is saved and the description filled, so the title alone still holds Done back. Coming
  // back from the row must not forget that.
  run("expect-no #save\nexpect \"Twenty-one characters\"\nexpect-no #done");
  // A change in another field makes the editor judge itself again, which must not bring Done back
  // either.
  describe(".");
  // An empty title is fine, whereas an empty description, in the next steps, withdraws Done.
  run("expect-no #done\ntap #title\nclear\nexpect #done\ntype \"Twenty-one character\"\nexpect #done");
  // Enter starts a new line in the description instead of leaving it, so two of them store an
  // empty line between the words.
  run("tap #description\nclear\nexpect-no #done\ntype \"Hello\"\nenter\nenter\ntype \"Bye\"");
  submitAs("About");
  EXPECT_EQ(storedLink(1)["value"]["title"], "Twenty-one character");
  EXPECT_EQ(storedLink(1)["value"]["description"], "Hello\n\nBye");
}

TEST_F(BlockEditing, TheHeaderShowsOnlyWhatTheBlockHolds) {
  open("Other_ContentBlock3");
  describe("Since 1990");
  // With the backend gone the cropped photo can't be delivered, so the header must go back to
  // offering a picture rather than show one that the block lacks.
  run("backend off");
  addHeader();
  run("tap @ok\nbackend on\nexpect #add_picture\nexpect-no #picture");

  // There is nothing to remove while the block has no picture.
  run("photo photos/cup.svg\ntap #header_image\nexpect-no #remove\ntap #choose\nexpect "
      "@save_image_instruction");
  shot("block_crop");
  // The back key gives up the crop, while a tap outside the panel, further down, accepts it.
  run("back\nexpect-no @save_image_instruction\nexpect #add_picture");

  run("photo photos/cup.svg\ntap #header_image\ntap #choose\nexpect @save_image_instruction\ntap "
      "#image_panel_outside");
  run("expect #picture\ntap #header_image\ntap #remove\nexpect #add_picture");
  submitAs("About");
  EXPECT_FALSE(storedLink(1)["value"].contains("image"));
}

TEST_F(BlockEditing, AnEditorThatIsChosenAgainStartsEmpty) {
  open("Other_ContentBlock4");
  addHeader();
  run("tap #title\ntype \"Our story\"\ntap #close\npick Other_ContentBlock4");
  run("expect #add_picture\nexpect-no \"Our story\"");
}

class BlockEditingOnATablet : public BlockEditing {
 protected:
  // German on the widest device: the test below checks that the description ends above the first
  // button there.
  BlockEditingOnATablet() : BlockEditing("ipad", Language::German) {}
};

TEST_F(BlockEditingOnATablet, TheTextEndsAboveTheButtons) {
  open("Other_ContentBlock3_Button2");
  describe("Seit 1990");
  shot("block_tablet");
  EXPECT_LE(driver().expect("#description").bottom(), driver().expect("#button1").top());
  run("tap #close\npick Other_ContentBlock4");
  shot("block_tablet_rounded");
}

}  // namespace
}  // namespace zelvo
