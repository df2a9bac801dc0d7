/*
 * Provides an app with the services of a device on a desktop: dialogs, photos, contacts,
 * notifications, sharing, links and a push token. Questions go through `show` to the dialogs of
 * the screen, and answers come back through the loop, bound to the lifetime of whoever asked.
 * `surroundings_` holds prepared answers, such as queued photos and contacts, and records what the
 * app did, such as sheets shared. `user_` tells a person from a script; for a script, no file
 * chooser opens and no address reaches the desktop.
 */
#include "desktop/desktop_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <fmt/core.h>

#include "base/text.h"
#include "desktop/qt/banner.h"
#include "desktop/qt/dialog_layer.h"
#include "desktop/qt/screen.h"
#include "desktop/qt/text_controls.h"
#include "desktop/qt/web_controls.h"
#include "desktop/vcard.h"

namespace zelvo {
namespace {

constexpr const char* contactsFile = "contacts.vcf";
constexpr const char* scheduleFile = "notifications.json";
constexpr const char* pushTokenFile = "push-token";
/// A reading costs a few small files.
constexpr Duration memoryReadings = 2s;

// The queue must not be empty; both callers check that first.
template <class T>
T takeFirst(std::deque<T>& queue) {
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

// Members are initialised in the order of their declaration, so `dataFolder_` must be declared
// before `schedule_`, whose path is built from it.
DesktopPlatform::DesktopPlatform(Loop& loop, Screen& screen, SystemInfo info, Path dataFolder, User user)
    : loop_(loop),
      screen_(screen),
      info_(std::move(info)),
      dataFolder_(std::move(dataFolder)),
      user_(user),
      schedule_(loop, dataFolder_ / scheduleFile, *this) {
  schedule_.due.connect(scope_, [this](const Notification& notification) { deliver(notification); });
  schedule_.saveFailed().connect(scope_, [this](WriteResult failure) { writeFailed.emit(failure); });
  schedule_.savedAgain().connect(scope_, [this] { writtenAgain.emit(); });
  if (user_ == User::Person) watchMemory(MemoryWatch::defaultBound);
}

void DesktopPlatform::watchMemory(std::uint64_t bound) {
  // The callback owns the watch through a shared pointer, so its state lasts from one reading to
  // the next, and copies of the callback share it.
  loop_.every(memoryWatch_.restart(), memoryReadings, [this, watch = std::make_shared<MemoryWatch>(bound)] {
    if (watch->check()) lowMemory.emit();
  });
}

void DesktopPlatform::pressBack() {
  // An open dialog takes the press for itself, and the app then sees no key at all.
  if (screen_.dialogs().dismiss()) return;
  for (const auto phase : {KeyEvent::Phase::Down, KeyEvent::Phase::Up}) {
    loop_.dispatch([&] { keyEvent.emit({KeyEvent::Key::Back, phase}); });
  }
}

void DesktopPlatform::shake() {
  loop_.dispatch([this] { shaken.emit(); });
}

void DesktopPlatform::signal(SystemEvent event) {
  // Every event but Resume counts as suspended. The flag is set before the event goes out, so a
  // listener that leads to `deliver` already meets the new state.
  suspended_ = event != SystemEvent::Resume;
  loop_.dispatch([&] { systemEvent.emit(event); });
}

// Takes a copy, because the flag is changed: a notification meant for the foreground loses it
// while the app is suspended. In the foreground the app is told at once and the banner gets no
// action; otherwise `notify` is handed to the banner, and the app hears of it only if that is
// called.
void DesktopPlatform::deliver(Notification notification) {
  notification.inForeground &= !suspended_;
  const Callback notify = [this, notification] {
    loop_.post(scope_, [=, this] { notified.emit(notification); });
  };
  screen_.banner().announce(QString::fromStdString(notification.text),
                            notification.inForeground ? Callback() : notify);
  if (notification.inForeground) notify();
}

void DesktopPlatform::setWording(Lifetime lifetime, Wording wording) {
  wordingLifetime_ = std::move(lifetime);
  wording_ = std::move(wording);
}

std::string DesktopPlatform::word(std::string_view key) const {
  // Once the owner of the wording is gone, `wording_` isn't called any more and the key itself
  // stands in for the word.
  return wordingLifetime_.alive() ? wording_(key) : std::string(key);
}

void DesktopPlatform::requestExit() {
  surroundings_.exitRequested = true;
  // The quit is queued, so the code that asked for it finishes first. For a script only the flag
  // is set, and the program runs on.
  if (user_ == User::Person) QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
}

std::unique_ptr<TextControl> DesktopPlatform::makeTextControl(const TextControlStyle& style,
                                                              TextControl::Listener listener) {
  return makeQtTextControl(screen_, style, std::move(listener));
}

std::unique_ptr<WebControl> DesktopPlatform::makeWebControl(WebControl::Listener listener) {
  // A maker set in `surroundings_` replaces the real browser control entirely.
  if (surroundings_.makeWebControl) return surroundings_.makeWebControl(std::move(listener));
  // The language and the words are passed as functions, so a later change of either shows the next
  // time the control asks.
  return makeQtWebControl(
      screen_, std::move(listener),
      {.openOutside = scope_.lifetime().guard([this](const std::string& url) { openUrl(url); }),
       .language = [this] { return language_; },
       .word = [this](std::string_view key) { return word(key); }});
}

void DesktopPlatform::show(Lifetime lifetime, Dialog dialog, std::function<void(int answer)> answered) {
  // The touches are cancelled in a posted step rather than inside this call, so a touch handler
  // that opens a dialog isn't cut off midway.
  loop_.post(scope_, [this] { screen_.cancelTouches(); });
  screen_.dialogs().enqueue(lifetime, std::move(dialog),
                            [this, lifetime, answered = std::move(answered)](int answer) {
                              // The answer is posted under the asker's lifetime instead of being
                              // called from within the dialog. `answered` may be empty.
                              loop_.post(lifetime, [=] { callIfSet(answered, answer); });
                            });
}

void DesktopPlatform::showAlert(Lifetime lifetime, Alert alert, std::function<void(int button)> answered) {
  // An alert without buttons gets "ok", so that there is something to close it with.
  if (alert.buttons.empty()) alert.buttons = {word("ok")};
  Dialog dialog{.title = alert.title, .message = alert.message, .buttons = alert.buttons};
  if (!alert.copyable.empty()) dialog.copy = Dialog::Copy{word("copy"), word("copied"), alert.copyable};
  show(std::move(lifetime), std::move(dialog), std::move(answered));
}

Access DesktopPlatform::access(PhotoSource source) const {
  const auto found = surroundings_.access.find(source);
  // A source without an entry counts as granted, so only exceptions need to be listed.
  return found == surroundings_.access.end() ? Access::Granted : found->second;
}

void DesktopPlatform::requestAccess(Lifetime lifetime, PhotoSource source,
                                    std::function<void(bool granted)> done) {
  // Erasing the entry is what grants access, as `access` reads a missing one as granted. A refusal
  // leaves the entry as it was.
  if (surroundings_.grantsAccess) surroundings_.access.erase(source);
  loop_.post(std::move(lifetime),
             [granted = surroundings_.grantsAccess, done = std::move(done)] { done(granted); });
}

// Takes the first queued photo if there is one, answers a script without one with nothing, and
// otherwise asks the person. `done` gets nothing when no photo was chosen, and the result of the
// copy to `file` when one was, so a failed copy can be told from a cancelled choice.
void DesktopPlatform::pickPhoto(Lifetime lifetime, PhotoSource, Path file,
                                std::function<void(std::optional<WriteResult>)> done) {
  const auto answer = [this, lifetime, file = std::move(file),
                       done = std::move(done)](const std::optional<Path>& chosen) {
    loop_.post(lifetime, [=] {
      done(chosen ? std::optional(writeResultOf(copyFile(*chosen, file, Overwrite::Yes))) : std::nullopt);
    });
  };
  if (!surroundings_.photos.empty()) return answer(takeFirst(surroundings_.photos));
  if (user_ == User::Script) return answer(std::nullopt);

  auto* chooser = new QFileDialog(&screen_, QString::fromStdString(word("choose_a_picture")),
                                  QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  chooser->setNameFilter("*.jpg *.jpeg *.png *.gif *.bmp *.JPG *.JPEG *.PNG");
  chooser->setFileMode(QFileDialog::ExistingFile);
  // `open` returns at once, so the chooser can't be a local; it deletes itself when it closes.
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  // `finished` also comes when the chooser is cancelled, so `answer` is called either way.
  QObject::connect(chooser, &QDialog::finished, [chooser, answer](int result) {
    const QStringList files = result == QDialog::Accepted ? chooser->selectedFiles() : QStringList();
    answer(files.empty() ? std::nullopt : std::optional<Path>(files.front().toStdString()));
  });
  chooser->open();
}

void DesktopPlatform::pickContact(Lifetime lifetime, Contact::Detail detail,
                                  std::function<void(std::optional<Contact>)> done) {
  if (!surroundings_.contacts.empty()) {
    return loop_.post(std::move(lifetime), [done = std::move(done),
                                            contact = takeFirst(surroundings_.contacts)] { done(contact); });
  }
  // One pointer to a member serves both the filter and the list, so they can't look at different
  // details.
  const auto details = detail == Contact::Detail::Phone ? &Contact::phones : &Contact::emails;
  auto contacts = parseVCards(readFile(dataFolder_ / contactsFile).value_or(""));
  // Contacts without the wanted detail must go before the list is built, since `front()` below
  // needs at least one.
  std::erase_if(contacts, [&](const Contact& contact) { return (contact.*details).empty(); });

  Dialog dialog{.title = word("contacts"), .buttons = {word("cancel")}};
  for (const Contact& contact : contacts)
    dialog.choices.push_back(contact.name + "\n" + (contact.*details).front());
  if (contacts.empty())
    dialog.message = fmt::format("{}\n\n{}", word("no_contacts"), (dataFolder_ / contactsFile).string());
  show(std::move(lifetime), std::move(dialog), [contacts, done = std::move(done)](int answer) {
    // Choices are numbered from 1. With three contacts, 2 gives `contacts[1]`, while 0 or 4 means
    // that none was chosen.
    const bool chose = answer >= 1 && answer <= std::ssize(contacts);
    done(chose ? std::optional(contacts[answer - 1]) : std::nullopt);
  });
}

void DesktopPlatform::share(Lifetime lifetime, ShareSheet sheet, Callback done) {
  std::string text = sheet.subject.empty() ? sheet.message : sheet.subject + "\n\n" + sheet.message;
  for (const std::string& link : sheet.links) {
    // A link that the text already mentions isn't added a second time.
    if (text.find(link) == std::string::npos) text += "\n" + link;
  }
  if (sheet.attachment) text += "\n\n" + sheet.attachment->string();
  std::string title = word(sheet.kind == ShareSheet::Kind::Mail ? "send_mail" : "share");
  // Each language sets its own colon: "Partager : facebook".
  if (sheet.kind == ShareSheet::Kind::Social)
    title = replaceAll(word("label_colon"), "{text}", title) + " " + sheet.service;

  // The sheet is moved away here, so the text and the title must be complete by now.
  surroundings_.shared.push_back(std::move(sheet));
  // `done` runs whatever the answer is, as closing is the only way out.
  show(std::move(lifetime),
       {.title = title,
        .message = text,
        .copy = Dialog::Copy{word("copy"), word("copied")},
        .buttons = {word("close")}},
       [done = std::move(done)](int) { callIfSet(done); });
}

void DesktopPlatform::requestReview() {
  show(scope_, {.title = word("rate_zelvo"), .message = word("rate_zelvo_message"), .buttons = {word("ok")}},
       {});
}

bool DesktopPlatform::openStorePage(const std::string& storeId) {
  show(scope_,
       {.title = word("rate_zelvo"),
        .message = word("rate_zelvo_message") + "\n\n" + storeId,
        .copy = Dialog::Copy{word("copy"), word("copied")},
        .buttons = {word("close")}},
       {});
  // The dialog takes the place of the store page, so there is no failure to report.
  return true;
}

bool DesktopPlatform::openUrl(const std::string& url) {
  // An address may come from a notification or a page, and the desktop would run a file for it.
  const QUrl address(QString::fromStdString(url));
  // `QUrl` lower-cases the scheme, so "HTTP:" passes too. An address without a scheme is refused.
  // The test precedes the branch for scripts, so a refused address isn't recorded as opened.
  if (!QStringList{"http", "https", "mailto", "tel", "sms", "app-settings"}.contains(address.scheme()))
    return false;
  if (user_ == User::Script) {
    if (!surroundings_.opensUrls) return false;
    surroundings_.openedUrls.push_back(url);
    return true;
  }
  // The data folder plays the part of the settings page.
  const bool isSettings = address.scheme() == "app-settings";
  return QDesktopServices::openUrl(isSettings ? QUrl::fromLocalFile(QString::fromStdString(dataFolder_))
                                              : address);
}

void DesktopPlatform::registerForPush() {
  loop_.post(scope_, [this] {
    // A token from an earlier run is used again; a new one is made only when none can be read.
    pushToken_ = readFile(dataFolder_ / pushTokenFile);
    if (!pushToken_) {
      pushToken_ = QUuid::createUuid().toString(QUuid::Id128).toStdString();
      // A token that can't be saved is dropped, as the next run wouldn't know it. `pushRegistered`
      // goes out all the same, so a listener must be ready to find no token.
      if (!writeFile(dataFolder_ / pushTokenFile, *pushToken_, FileAccess::OwnerOnly)) pushToken_.reset();
    }
    pushRegistered.emit();
  });
}

std::string DesktopPlatform::scheduleNotification(Duration delay, Notification notification) {
  return schedule_.add(delay, std::move(notification));
}

void DesktopPlatform::setBadge(int count) {
  surroundings_.badge = count;
  // The badge appears in the window title: 3 gives "(3)", and 0 or less clears it, though
  // `surroundings_` keeps the count as given.
  screen_.window()->setWindowTitle(count > 0 ? QString("(%1)").arg(count) : QString());
}

}  // namespace zelvo
