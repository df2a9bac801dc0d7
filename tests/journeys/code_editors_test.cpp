// The editors of QR codes and bar codes, and what the built app makes of their work.
#include <gmock/gmock.h>

#include "relay_rig.h"

namespace zelvo {
namespace {

using testing::HasSubstr;

constexpr const char* qrPath = "/function/getqrcode";
constexpr const char* barPath = "/function/getbarcode";

class CodeEditors : public RelayRig {
 protected:
  // The picker stays open after a choice, so it is closed by a tap beside it. Waiting until it has
  // gone keeps the next tap from landing on it.
  void pickType(const std::string& name) {
    run("tap #codetype\ntap \"" + name + "\"\ntap #picker_outside\nexpect-no #picker_outside");
  }

  void expectPictureInBuiltApp() {
    test::Browser browser;
    visit(browser);
    // A width above 0 means that the picture was loaded and decoded, not merely that its element
    // exists. Until the element is there, ?. yields undefined and the wait goes on.
    browser.waitFor("document.querySelector('.code img')?.naturalWidth > 0");
    EXPECT_EQ(browser.evaluate("document.querySelector('.code img').src"), storedLink(1)["value"]["url"]);
  }
};

TEST_F(CodeEditors, AQrCodeIsDrawnAnewOnlyAfterAChange) {
  openLabelled("Other_QRCode");
  run("tap #code\nclear\ntype \"bakery\"\nexpect-no #done\ntype \".example\"\ntap #done\nexpect "
      "#home_screen");
  EXPECT_EQ(storedLink(1)["value"]["code"], "http://bakery.example");
  // The ampersands on both sides pin the whole value, so a longer address would not match.
  EXPECT_THAT(requestsFor(qrPath).at(0).body, HasSubstr("&url=" + urlEscape("http://bakery.example") + "&"));
  expectPictureInBuiltApp();

  const Json first = storedLink(1);
  // Done without a change keeps the stored link, picture address included.
  run("tap #slot_1\nexpect \"http://bakery.example\"\ntap #done\nexpect #home_screen");
  EXPECT_EQ(storedLink(1), first);
  run("tap #slot_1\ntap #code\ntype \"/menu\"\ntap #done\nexpect #home_screen");
  EXPECT_NE(storedLink(1)["value"]["url"], first["value"]["url"]);

  run("tap #slot_1\ntap #code\ntype \"/2\"\nback\nback\nexpect-no #editor");
  // One request for the first code and one for "/menu": neither the unchanged Done nor the edit
  // abandoned with the back key made another.
  EXPECT_EQ(requestsFor(qrPath).size(), 2u);
}

TEST_F(CodeEditors, AFailedRequestIsToldAndMadeAgainByTheNextDone) {
  intercept(qrPath,
            [](const auto&) { return test::ScriptedReply{.fault = test::ScriptedReply::Fault::Drop}; });
  openLabelled("Other_QRCode");
  // The failure is told but doesn't keep the user in the editor: the link is stored without a
  // picture address.
  run("tap #code\ntype \"bakery.example\"\ntap #done\nexpect @api_100\ntap @ok\nexpect #home_screen");
  EXPECT_FALSE(storedLink(1)["value"].contains("url"));

  passAll();
  // Nothing is edited here; the missing address alone must make Done ask again.
  run("tap #slot_1\ntap #done\nexpect #home_screen");
  EXPECT_TRUE(storedLink(1)["value"].contains("url"));
}

TEST_F(CodeEditors, ABarCodeObeysTheRulesOfItsType) {
  openLabelled("Other_BarCode");
  run("expect \"Code128\"\nexpect \"ABC-abc-1234\"\ntap #code\ntype \"ABC\"\nexpect-no #done");
  // "ABC" is too short for Code128, but "ABC-12" will do. The same text then fails as EAN-8 and
  // passes as Code39, so a change of type judges it afresh.
  run("type \"-12\"\nenter\nexpect #done");
  pickType("EAN-8");
  run("expect-no #done");
  pickType("Code39");
  run("expect #done");

  pickType("EAN-8");
  run("tap #code\nclear\ntype \"9031x\"\nexpect-no #done\nenter");
  EXPECT_EQ(held(FieldKey::Code), "9031");
  pickType("Code128");
  // The x was left out of the value while EAN-8 was chosen, but not forgotten: a type that allows
  // it brings it back.
  EXPECT_EQ(held(FieldKey::Code), "9031x");

  pickType("EAN-8");
  // Ten digits are cut to eight, 90311018, whose check digit is wrong: 3*(9+3+1+1) + (0+1+0) = 43,
  // which needs a 7 to reach 50. Hence 90311017 below is accepted.
  run("tap #code\nclear\ntype \"9031101899\"\nexpect \"90311018\"\ntap #done");
  run("expect @api_402\ntap @ok\ntap #slot_1\nexpect \"EAN-8\"");
  run("tap #code\nclear\ntype \"90311017\"\ntap #done\nexpect #home_screen");
  EXPECT_THAT(requestsFor(barPath).back().body, HasSubstr("&code=90311017&barcodetype=ean8&"));
  expectPictureInBuiltApp();
}

}  // namespace
}  // namespace zelvo
