/*
 * Drives the desktop platform's features as a person would: text controls, alerts, web views,
 * contacts, sharing and notifications, and last the driver's own idea of what is visible. A test
 * puts nodes on the stage or calls the platform, acts through the driver, and then compares what
 * the callbacks wrote to the log or to a local variable. Callbacks are tied to a scope, whose end
 * also withdraws what still waits on it. Web pages run in their own time, so those tests wait for
 * a condition instead of reading a result at once.
 */
#include <gmock/gmock.h>

#include "engine/native_text.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "engine/web_view.h"
#include "support/rig.h"
#include "support/scripted_server.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

class Desktop : public Rig {
 protected:
  // Refers into the engine of the base class, which is constructed before this member is bound.
  Platform& platform = engine.platform;
  std::vector<std::string> log;
};

TEST_F(Desktop, TextControlsReportEditsAndHandTheKeyboardOn) {
  stage.setBackground(colors::white);
  stage.typesetter().define("", {.families = {"Roboto"}});
  const auto control = [&](std::string id, double y, bool multiline) -> NativeText& {
    auto& made =
        stage.add<NativeText>({.multiline = multiline, .size = {600, 100}, .at = {320, y}, .id = id});
    // The id is captured by copy because the parameter is gone once control returns, while the
    // handler runs later; a reference would dangle.
    made.userInput.connect(scope, [&, id](const NativeTextEvent& event) {
      // The phase's number picks the letter, so the letters must follow the order of the
      // enumerators: B on focus, E for an edit, S for enter in the single-line field, X when
      // editing ends.
      log.push_back(id + " " + "BESX"[static_cast<int>(event.phase)] + event.newCharacters);
    });
    return made;
  };
  auto& field = control("field", 100, false);
  auto& box = control("box", 300, true);

  field.focus();
  driver.type("é");
  driver.paste("pasted");
  driver.enter();
  driver.tap("#box");
  // Typing reports each character by itself, so this gives three edits, whereas the paste above
  // arrived as one. In the multiline box a line break is an edit, not a submission.
  driver.type("ж\nb");
  shot("text-controls");
  // Ends the editing of the box, which gives the last X and leaves no control to receive the keys
  // typed at the end, so that typing throws.
  stage.dismissKeyboard();
  EXPECT_THAT(log, ElementsAre("field B", "field Eé", "field Epasted", "field S", "field X", "box B",
                               "box Eж", "box E\n", "box Eb", "box X"));
  EXPECT_EQ(field.text(), "épasted");
  EXPECT_EQ(box.text(), "ж\nb");
  EXPECT_THROW(driver.type("lost"), DriverError);
}

TEST_F(Desktop, AlertsAreModalWaitTheirTurnAndGoWithTheirLifetime) {
  auto& button = stage.add<Text>({.text = "Behind", .at = {320, 100}});
  // Throws instead of logging, so that a tap which gets past the alert can't go unnoticed.
  button.tapped.connect(scope,
                        [](const TapEvent&) -> bool { throw std::logic_error("reached through the alert"); });
  const auto alert = [&](Lifetime lifetime, const std::string& title) {
    platform.showAlert(lifetime, {title, "Do you really want to leave? Your work is saved.", {"No", "Yes"}},
                       [&, title](int answer) { log.push_back(title + std::to_string(answer)); });
  };
  // The second alert gets a lifetime of its own, so that it alone can be ended while the others
  // stay.
  Scope brief;
  alert(scope, "First");
  alert(brief, "Second");
  alert(scope, "Third");

  driver.tap("Behind");
  shot("alert");
  // Answers count from 1 in the order of the buttons, so Yes logs First2. The next alert in the
  // queue then appears.
  driver.tap("Yes");
  driver.expect("Second");
  // Ends the alert that is on show: it goes without calling back, which is why Second has no entry
  // in the log, and the third takes its place.
  brief.end();
  driver.expect("Third");
  // Going back closes the alert with answer 0, which belongs to no button.
  driver.back();
  driver.expectNo("Yes");
  EXPECT_THAT(log, ElementsAre("First2", "Third0"));
}

TEST_F(Desktop, AWebViewReportsLinksFragmentsAndFailures) {
  // Just the root page is served; other paths have their connection dropped, so that following the
  // link fails. The page sets its fragment 50 ms after loading, which makes a change of address
  // without a new request.
  test::ScriptedServer server([](const test::ReceivedRequest& request) -> test::ScriptedReply {
    if (request.path() != "/") return {.fault = test::ScriptedReply::Fault::Drop};
    return {
        .body =
            R"html(<body style="margin:0;background:#0c8" onload="setTimeout(() => location.hash = '%7B' + innerWidth, 50)">
                       <a href="/gone" style="display:block;height:100vh">Link</a>)html",
        .contentType = "text/html"};
  });
  auto& view = stage.add<WebView>({.size = {640, 600}, .anchor = anchors::topLeft, .id = "web"});
  view.urlRequest.connect(scope, [&](const WebEvent& event) {
    // The letter is picked by the event kind's number, so it depends on the order of the
    // enumerators. The server's own address is cut off, leaving entries such as L/gone.
    log.push_back("LFODX"[static_cast<int>(event.kind)] + event.url.substr(server.url().size()));
  });
  // Looks for the entry anywhere in the log, as other events may come before or after it.
  const auto heard = [&](const char* entry) {
    return driver.waitUntil([&] { return std::ranges::count(log, entry) > 0; });
  };

  view.request(server.url() + "/");
  // The fragment must keep its %7B undecoded. The 400 is the width the page sees, in its own
  // pixels, for a view 640 stage units wide.
  EXPECT_TRUE(heard("O/#%7B400")) << testing::PrintToString(log);
  const Path picture = dataFolder / "web.png";
  // The event can come before the page is painted, so pictures are taken until one shows the
  // background: #0c8 is short for 00CC88.
  EXPECT_TRUE(driver.waitUntil([&] {
    driver.shot(picture);
    return Bitmap::load(picture)->pixel(300, 300) == Color::hex(0x00CC88);
  }));
  // The link is a block as high as the view, so a tap on the view lands on it.
  driver.tap("#web");
  EXPECT_TRUE(heard("L/gone") && heard("X/gone")) << testing::PrintToString(log);
}

/// Each sample in a span, and what the span reports: the pictures laid over it, its width in emoji of its
/// font, whether each picture arrived as high as it asked for, and whether its text is still there.
constexpr const char* emojiPage = R"html(<!DOCTYPE html><meta charset="utf-8">
<body style="margin:0;font:24px Roboto, sans-serif">
<p id="text"><span>🏳️‍⚧️</span> <span>🤝🏻</span> <span>🏳️‍🌈</span> <span>👍🏻</span> <span>1️⃣</span> <span>#️⃣</span>
  <span>😀</span></p>
<h1 id="late" style="font-size:40px"></h1>
<script>
  // A row set anew, and a text that changes in place.
  const late = document.getElementById('late');
  setTimeout(() => { late.innerHTML = '<span>🤝🏻</span> <span>x</span> <span>😀</span>'; }, 50);
  setTimeout(() => { late.children[1].firstChild.data = '🏳️‍⚧️'; }, 100);
  const samples = [...'🏳️‍⚧️ 🤝🏻 🏳️‍🌈 👍🏻 1️⃣ #️⃣ 😀'.split(' '), '🤝🏻', '🏳️‍⚧️', '😀'];
  async function report(span, index) {
    const one = span.parentElement.lastElementChild.getBoundingClientRect().width;
    const pictures = [...span.querySelectorAll('*')].map((node) => getComputedStyle(node).backgroundImage)
                       .filter((image) => image.includes('zelvo-emoji:'));
    let arrived = '-';
    for (const picture of pictures) {
      const address = picture.slice(5, -2);
      const image = new Image();
      image.src = address;
      arrived = await image.decode().then(() => image.naturalHeight === +address.split('height=')[1]
                                                 && image.naturalWidth > 0, () => false);
    }
    return [pictures.length, Math.round(span.getBoundingClientRect().width / one * 10), arrived,
            span.textContent === samples[index]].join(':');
  }
  // Letters, a single code point, a picture too large, and addresses that name more or other than code points.
  const refused = ['41-42?height=48', '1f600?height=48', '1f91d-1f3fb?height=4096', '1f91d-1f3fb',
                   '1f91d-1f3fb/..?height=48', '1f91d+1f3fb?height=48', 'd83e-dd1d?height=48', '110000?height=48'];
  const loads = (address) => {
    const image = new Image();
    image.src = `zelvo-emoji:${address}`;
    return image.decode().then(() => address, () => '');
  };
  setTimeout(async () => {
    const spans = [...document.querySelectorAll('#text > span, #late > span')];
    const drawn = (await Promise.all(refused.map(loads))).filter(Boolean);
    location.hash = [...await Promise.all(spans.map(report)), `drawn ${drawn.join(' ')}`].join(',');
  }, 400);
</script>)html";

TEST_F(Desktop, AWebViewShowsEmojiSequencesWholeThatItsEngineWouldDrawInParts) {
  stage.typesetter().define("", {.families = {"Roboto"}, .colorFamily = "Noto Color Emoji"});
  test::ScriptedServer server([](const test::ReceivedRequest&) -> test::ScriptedReply {
    return {.body = emojiPage, .contentType = "text/html; charset=utf-8"};
  });
  auto& view =
      stage.add<WebView>({.size = {640, 600}, .anchor = anchors::topLeft, .id = "web", .wholeEmoji = true});
  std::string shown;
  // Addresses without a fragment are skipped, so the string stays empty until the page reports.
  view.urlRequest.connect(scope, [&](const WebEvent& event) {
    if (const auto hash = event.url.find('#'); hash != std::string::npos) shown = event.url.substr(hash + 1);
  });
  view.request(server.url() + "/");
  // The page reports 400 ms after its script runs, once its changes at 50 and 100 ms are made.
  // Each of the ten spans gives pictures:width:arrived:text, where width is in tenths of one
  // emoji: a sequence drawn as two emoji would give about 20 instead of 10. The closing "drawn%20"
  // has no address after it when all the refused ones failed to load.
  ASSERT_TRUE(driver.waitUntil([&] { return !shown.empty(); }));
  shot("whole-emoji");
  // The transgender flag and the handshake with a skin tone are pictures, at first and when set later; those
  // that the engine draws whole are left as they are. Nothing but an emoji sequence is drawn.
  EXPECT_EQ(shown,
            "1:10:true:true,1:10:true:true,0:10:-:true,0:10:-:true,0:10:-:true,0:10:-:true,0:10:-:true,"
            "1:10:true:true,1:10:true:true,0:10:-:true,drawn%20");
}

TEST_F(Desktop, ContactsComeFromAVCardFile) {
  // The name is folded over two lines: the break and one space are dropped, and the second space
  // stays, giving "Ada Byron". The second number has a group prefix and its type in lower case,
  // and must still be read.
  ASSERT_TRUE(writeFile(
      dataFolder / "contacts.vcf",
      "BEGIN:VCARD\r\nFN:Ada\r\n  Byron\r\nTEL;TYPE=HOME:111\r\nitem1.TEL;type=CELL:222\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nFN:No Phone\r\nEMAIL:a@b.example\r\nEND:VCARD\r\n"));
  std::optional<Contact> picked;
  platform.pickContact(scope, Contact::Detail::Phone,
                       [&](std::optional<Contact> contact) { picked = contact; });
  // A phone number was asked for, so a card with just an e-mail address isn't offered.
  driver.expectNo(Target::containing("No Phone"));
  shot("contacts");
  driver.tap(Target::containing("Ada Byron"));
  driver.settle();
  // The mobile number comes first although the file lists it second. value() throws if no contact
  // was picked.
  EXPECT_THAT(picked.value().phones, ElementsAre("222", "111"));
}

TEST_F(Desktop, TheShareSheetCopiesWhatWouldBeSent) {
  const std::string link = "http://127.0.0.1:8206/apps/0123456789abcdef0123456789abcdef0123456789";
  platform.share(scope, {.message = "Look at my app", .links = {link}}, [&] { log.emplace_back("closed"); });
  driver.tap("copy");
  shot("share");
  driver.tap("close");
  driver.settle();
  // The message and the link are joined by a line break.
  EXPECT_EQ(driver.remote().clipboard(), "Look at my app\n" + link);
  EXPECT_THAT(log, ElementsAre("closed"));
  // An address with the file scheme is turned down, and the call reports it by returning false.
  EXPECT_FALSE(platform.openUrl("file:///bin/sh"));
}

TEST_F(Desktop, LocalNotificationsSurviveARestartAndShowABanner) {
  platform.scheduleNotification(30min, {.text = "Need help?", .custom = {{"key", "need_help"}}});
  platform.cancelNotification(platform.scheduleNotification(1min, {.text = "Cancelled"}));
  // As when the app ends before it starts again.
  driver.settle();

  // Shares just the data folder with the first phone, so the pending notification can reach it
  // through what was stored there.
  Phone restarted({.dataFolder = dataFolder.path(),
                   .device = platform.info(),
                   .user = DesktopPlatform::User::Script,
                   .width = 640});
  restarted.platform().notified.connect(
      scope, [&](const Notification& notification) { log.push_back(notification.custom.at("key")); });
  // The rig's driver belongs to the first phone; this one moves the restarted phone's time.
  Driver second(restarted);
  // Long enough for the cancelled notification to have come due, and a minute short of the other.
  second.wait(29min);
  EXPECT_TRUE(log.empty());
  // Brings the total to 30 minutes and 2 seconds, just past the time set.
  second.wait(62s);
  EXPECT_THAT(log, ElementsAre("need_help"));
  EXPECT_TRUE(second.sees("Need help?"));
  EXPECT_TRUE(restarted.platform().schedule().pending().empty());
}

TEST_F(Desktop, TheDriverSeesOnlyWhatAPersonWould) {
  stage.add<Text>({.text = "Covered", .at = {320, 100}});
  stage.add<Text>({.text = "Dimmed", .at = {320, 300}});
  stage.add<Text>({.text = "Away", .at = {900, 300}});
  // Added after the texts, so it lies over them; the order of adding decides what covers what.
  stage.add<Rectangle>({.size = {640, 100}, .radius = 9, .at = {320, 100}});
  // At 0.6 opacity the text below still shows through and counts as seen. The search for it also
  // ignores case.
  stage.add<Rectangle>({.size = {640, 100}, .at = {320, 300}, .fill = Color::grey(0, 0.6)});
  EXPECT_FALSE(driver.sees("Covered"));
  EXPECT_TRUE(driver.sees("dimmed"));
  // Centred at 900, the text lies beyond the 640 units that the covering rectangles span, and a
  // tap on what can't be seen throws.
  EXPECT_THROW(driver.tap("Away"), DriverError);
}

}  // namespace
}  // namespace zelvo
