/*
 * Checks how push messages are grouped by day, and how the notifications card sends, stores and
 * lists them. The list template is tried alone with small numbers for dates. The other tests drive
 * the card against a backend that can be stopped and started again; fillForm() completes the form
 * but leaves "#done" untouched, so each caller decides how the sending goes.
 */
#include "screens/overlays/notifications/notifications.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "account/apps_list.h"
#include "document/date_wheels.h"
#include "frame/overlay_controller.h"
#include "frame/translations.h"
#include "screens/overlays/notifications/notification_list_template.h"
#include "support/account_rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

// Gives a header as its date and a message as its text, so one comparison covers the order of
// both.
std::vector<std::string> summaryOf(const NotificationListTemplate& list) {
  std::vector<std::string> rows;
  for (const auto& row : list.rows()) {
    rows.push_back(row.isCategory ? std::to_string(row.startDate) : row.message);
  }
  return rows;
}

TEST(NotificationList, KeepsOneHeaderBeforeTheMessagesOfEachDay) {
  NotificationListTemplate list;
  EXPECT_FALSE(list.ready());
  // Days are put in ascending order whatever the order of arrival. Within day 20 the third value
  // decides, so "a" with 40 comes after "b" and "c" with 30.
  for (const PushMessage& message :
       {PushMessage{20, 0, 40, "a"}, {20, 0, 30, "c"}, {10, 0, 50, "d"}, {20, 0, 30, "b"}}) {
    list.putRow(message, list.getNumberOfRows() + 1);
  }
  EXPECT_THAT(summaryOf(list), ElementsAre("10", "d", "20", "b", "c", "a"));

  // Rows count from 1, so this replaces "d". Header 10 has no message left and goes too, while "e"
  // brings its own header 30.
  list.putRow({30, 0, 50, "e"}, 2);
  EXPECT_THAT(summaryOf(list), ElementsAre("20", "b", "c", "a", "30", "e"));
  // A header cannot be deleted by itself. Deleting "c" at 3 leaves its day in use, so there is no
  // header to report. Deleting "e" at 5 empties day 30, and the result 4 is the row of the header
  // that went with it.
  EXPECT_EQ(list.deleteRow(1), std::nullopt);
  EXPECT_EQ(list.deleteRow(3), std::nullopt);
  EXPECT_EQ(list.deleteRow(5), 4);
  EXPECT_THAT(summaryOf(list), ElementsAre("20", "b", "a"));
}

class PushMessages : public AccountRig {
 protected:
  void open() { Notifications::show(account, {.title = "Notifications", .app = app.getUserAppGuid()}); }

  /// Takes what the wheel opens on.
  void choose(const Target& field) {
    driver.tap(field);
    driver.tap("#picker_outside");
  }

  void fillForm(const std::string& text) {
    open();
    driver.tap("#create");
    for (const char* field : {"#startDate", "#time", "#endDate"}) choose(field);
    // Three dates and times are not enough: "#done" must stay away until there is a message too.
    driver.expectNo("#done");
    driver.tap("#message");
    driver.type(text);
    driver.enter();
  }

  // Uses the loop's date rather than the system's, in the format of the list's day headers.
  std::string today() const { return frame.translations.formatCategoryDate(loop.date()); }

  App& app = createApp();
};

TEST_F(PushMessages, ASentMessageIsListedAndStored) {
  fillForm("Fresh bread at nine");
  driver.expect("09:00 AM");
  shot("push-form");
  driver.tap("#done");

  for (const Target& shown : {Target(today()), Target("9:00 AM"), Target("Fresh bread at nine")}) {
    driver.expect(shown);
  }
  driver.expectNo("#done");
  // A second list built from the account shows that the message was stored and not merely kept by
  // the open card.
  const AppsList reloaded(account);
  const auto stored = reloaded.getApp(app.getUserAppGuid())->getNotificationsList();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].message, "Fresh bread at nine");
  EXPECT_EQ(dateWheels::shortTimeLabel(stored[0].time), "9:00 AM");

  // The next form starts blank, with neither the earlier time nor a way to send.
  driver.tap("#create");
  driver.expectNo("09:00 AM");
  driver.expectNo("#done");
}

TEST_F(PushMessages, AMessageThatFailedIsNotListedAndCanBeSentAgain) {
  fillForm("Closed today");
  // The backend must return on the same port and with the same data, as the app goes on using the
  // old address and its own record there.
  const int port = backend.port();
  backend.stop();
  driver.tap("#done");
  driver.tap("OK");
  EXPECT_THAT(errors, ElementsAre(errorCodes::general));
  EXPECT_TRUE(app.getNotificationsList().empty());

  ASSERT_EQ(backend.start({.dataFolder = backendFolder.path(), .port = port}), std::nullopt);
  // The form has kept its entries, so one tap sends them again. The text must then appear once,
  // not twice.
  driver.tap("#done");
  driver.expect(today());
  EXPECT_EQ(std::ranges::count(driver.items(), "Closed today", &ScreenItem::text), 1);
}

TEST_F(PushMessages, AMessageThatIsUnderWayWhenTheCardClosesIsStillStored) {
  fillForm("Closed today");
  const Point done = driver.expect("#done").center();
  driver.touchDown(done);
  driver.touchUp(done);
  // Closes the card before the loop has had a chance to finish the request; settling afterwards
  // lets it complete.
  frame.overlays.exitOverlay();
  driver.settle();
  EXPECT_EQ(app.getNotificationsList().size(), 1u);
}

TEST_F(PushMessages, AnEndBeforeTheStartIsRefused) {
  fillForm("Too late");
  driver.tap("#endDate");
  // The start stays at today, so an end in the previous year is certain to lie before it.
  const int lastYear = std::stoi(TranslationsController::getYear(loop.date())) - 1;
  driver.tap(std::to_string(lastYear));
  driver.tap("#picker_outside");
  driver.tap("#done");
  driver.expect("Check the dates");
  EXPECT_TRUE(app.getNotificationsList().empty());
}

TEST_F(PushMessages, StoredMessagesShowAndALongOneStaysInItsRow) {
  std::string longText;
  while (longText.size() < 240) longText += "Everything must go. ";
  for (const std::string& text : {longText, std::string("Short")}) {
    app.newNotification({loop.date(), 0, loop.date(), text});
  }
  open();
  driver.expect(today());
  driver.expect("Short");
  // The text is 12 repeats of 20 characters, 240 in all, and must still not stretch its row beyond
  // 100.
  EXPECT_LE(driver.expect(Target::containing("Everything")).height, 100);
  shot("push-list");
}

}  // namespace
}  // namespace zelvo
