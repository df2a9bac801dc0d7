/*
 * Fills a fresh account by running a table of steps one after another: sign up, register an app,
 * give it content, upload its icon and publish it. Each step reports through a completion, and
 * only its success starts the next, so the work is spread over several events of the loop. A step
 * that fails throws from that completion, and the final callback is then not called. The feed link
 * and the icon can also be made on their own.
 */
#include "harness/sample_data.h"

#include <stdexcept>

#include <fmt/core.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "account/user_data.h"
#include "base/random.h"
#include "document/list_template.h"
#include "document/manifest_controller.h"
#include "document/template_data.h"
#include "document/template_parameters.h"
#include "engine/image.h"
#include "engine/stage.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

constexpr const char* appName = "Harbour Choir";
constexpr Size iconSize{512, 512};
constexpr std::time_t hour = 3600;
constexpr std::time_t day = 24 * hour;

using SetUpStep = void (*)(Account&, const Completion&);

// The text completes the sentence: "sign up" gives "the harness couldn't sign up".
void require(bool succeeded, std::string_view what) {
  if (!succeeded) throw std::runtime_error(fmt::format("the harness couldn't {}", what));
}

// The value is made from the same entry as the template id, so that callers can fetch it as the
// type that belongs to the template.
Link linkTo(const TemplateEntry& entry, const std::string& label) {
  Link link;
  link.setLabel(label);
  link.setIcon(entry.icon());
  link.setCategory(entry.category);
  link.setTemplateId(entry.id);
  link.setValue(entry.makeContent());
  return link;
}

Link eventsLink(std::time_t today) {
  const TemplateEntry& entry = *TemplateParameters::entry("List_Events");
  Link link = linkTo(entry, "Events");
  const auto addEvent = [&](const char* title, std::time_t date, const char* time) {
    ListRecord record(entry.id);
    record.putAttribute(FieldKey::Title, title);
    record.putAttribute(FieldKey::Date, date);
    record.putAttribute(FieldKey::TimeText, time);
    link.getValue<ListTemplate>()->putRow(std::move(record), 0, entry);
  };
  addEvent("Rehearsal", today, "06:00 PM");
  // This event and the next share a date, 3 * 86400 = 259200 seconds after today, and differ in
  // their time.
  addEvent("Warm-up", today + 3 * day, "05:00 PM");
  addEvent("Concert on the quay", today + 3 * day, "07:00 PM");
  return link;
}

void signUp(Account& account, const Completion& done) {
  // The backend may outlive the data folder, and nobody ever needs the password again.
  const auto digits = [] { return randomInt(100'000'000, 999'999'999); };
  account.userData.registerUser(fmt::format("bench{}@example.com", digits()), fmt::format("pw{}", digits()),
                                account, done);
}

void registerApp(Account& account, const Completion& done) {
  // The app has to exist in the list before it can be registered; fillApp() then gets it from
  // there.
  account.APPSLIST.newApp();
  account.APPSLIST.registerOrUpdateApp({.name = appName, .category = "en", .language = "en"}, account, done);
}

void fillApp(Account& account, const Completion& done) {
  const std::time_t today = account.frame.loop.date();
  Manifest& manifest = account.manifestController.getManifest();
  manifest.putAttribute(Manifest::Attribute::IconName, "Choir");
  manifest.setLink(sampleFeedLink(), 1);
  manifest.setLink(eventsLink(today), 2);

  App& app = *account.APPSLIST.getApp();
  app.newNotification({today - 7 * day, 9 * hour, today, "Tickets for the concert are on sale."});
  // 17 * 3600 = 61200 seconds is five in the afternoon, an hour before the rehearsal in
  // eventsLink(), as the text says.
  app.newNotification({today, 17 * hour, today + day, "Rehearsal starts in an hour."});
  account.APPSLIST.setNumberOfLinks();
  account.manifestController.saveManifest();
  // The step ends when this reports back, so the icon isn't uploaded before the outcome of the
  // save is known.
  account.manifestController.ensureSaved(account, done);
}

void uploadIcon(Account& account, const Completion& done) {
  account.APPSLIST.setIcon(writeSampleIcon(account.frame, "sample-icon.png"), account, done);
}

void publish(Account& account, const Completion& done) {
  // Any result but Failed counts as success.
  account.APPSLIST.publishApp(account,
                              [done](PublishResult result) { done(result != PublishResult::Failed); });
}

// The order matters: registering needs the account, filling needs the registered app, and
// publishing comes last so that it finds content and icon in place. Each label is worded to follow
// "couldn't" in the error.
constexpr std::pair<const char*, SetUpStep> steps[] = {
    {"sign up", signUp},
    {"register the sample app", registerApp},
    {"save the sample app", fillApp},
    {"upload the sample icon", uploadIcon},
    {"publish the sample app", publish},
};

// Calls itself from the completion of each step, with next going from 0 to 5, where done is
// called. The account is held by reference throughout and must outlive the last step.
void runSteps(Account& account, std::size_t next, const Callback& done) {
  if (next == std::size(steps)) return done();
  steps[next].second(account, [&account, next, done](bool succeeded) {
    require(succeeded, steps[next].first);
    runSteps(account, next + 1, done);
  });
}

}  // namespace

void installSampleData(Account& account, Callback done) {
  runSteps(account, 0, done);
}

Link sampleFeedLink() {
  Link link = linkTo(*TemplateParameters::entry("Feed_Twitter"), "News");
  link.getValue<TemplateData>()->putAttribute(FieldKey::Account, "harbourchoir");
  return link;
}

// The picture is on the stage only for the capture, at scale 1. It is removed before the write is
// checked, so a failed write, which throws, leaves nothing behind.
Filetable writeSampleIcon(Frame& frame, const std::string& name) {
  auto& icon = frame.stage.add<Image>({.file = App::defaultIcon, .size = iconSize});
  const Bitmap pixels = frame.stage.capture(icon, icon.bounds(), 1);
  icon.remove();
  require(static_cast<bool>(pixels.savePng(frame.folders.temporary / name)), "write " + name);
  return {Directory::Temporary, name};
}

}  // namespace zelvo
