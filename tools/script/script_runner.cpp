/*
 * Runs scripts line by line against an installed app. Each line is split into words, its first
 * word is looked up in a table of commands, and the command takes its arguments from the rest and
 * acts through the driver. What the app reports as missing or uncaught is gathered on the side and
 * turns into an error once the command is over. Errors travel as DriverError and gain the file and
 * line on their way out. The driver belongs to one run of the app, so restarting replaces it.
 */
#include "script/script_runner.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "drive/layout_faults.h"
#include "engine/art_library.h"
#include "engine/typesetter.h"
#include "frame/frame.h"
#include "frame/translations.h"
#include "script/monkey/monkey.h"
#include "script/pick_template.h"
#include "script/script_line.h"

namespace zelvo {
namespace {

/// A pixel for each content unit of a phone, so that a screenshot can be read against a dump.
constexpr int windowWidth = 640;
// The outermost script counts too: sixteen may be open at once, and the next one throws.
constexpr int deepestInclude = 16;

constexpr const char* targets = R"(
A target T is "visible text", ~"part of a text", @key (that key's label, alert text or template title), #id,
or X Y in content units. Letter case doesn't matter, and of several matches the topmost counts.
A line that begins with # is a comment.)";

Duration milliseconds(ScriptLine& line) {
  return Duration(static_cast<Duration::rep>(line.number()));
}

}  // namespace

// The run functions capture nothing, which lets them be plain pointers, and take their arguments
// from the line in order. They needn't look for surplus words, since runLine() does that
// afterwards.
struct ScriptRunner::Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view meaning;
  void (*run)(ScriptRunner&, ScriptLine&);
};

// A table: each command's few lines count towards the whole, though none of them branches much.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
const std::vector<ScriptRunner::Command>& ScriptRunner::commands() {
  using Self = ScriptRunner;
  using Line = ScriptLine;
  // Built on the first call and kept. The order of the rows is the order in which reference()
  // lists them.
  static const std::vector<Command> table = {
      {"tap", "T", "waits until T is on screen and at rest, and taps it",
       [](Self& self, Line& line) { self.driver().tap(self.target(line)); }},
      {"hold", "T MS", "a long press",
       [](Self& self, Line& line) {
         // Taken in a statement of its own, since C++ leaves the order in which a call's arguments
         // are evaluated open, and the words have to be read from left to right.
         const Target target = self.target(line);
         self.driver().hold(target, milliseconds(line));
       }},
      {"drag", "T T [in MS] [after MS]", "a short time is a flick; \"after\" rests the finger first",
       [](Self& self, Line& line) {
         const Target from = self.target(line);
         const Target to = self.target(line);
         // "in" has to come before "after". In the other order "in" is left over, and the line
         // fails once the drag has been made.
         const Duration time = line.accept("in") ? milliseconds(line) : 400ms;
         self.driver().drag(from, to, time, line.accept("after") ? milliseconds(line) : 0ms);
       }},
      {"pinch", "[T FACTOR]", "two fingers spread or close; by default to twice as far, mid-screen",
       [](Self& self, Line& line) {
         // Both arguments may be left out: "pinch" alone spreads to twice as far in the middle of
         // the content area, and with a target alone the factor is still 2.
         const Target center = line.atEnd() ? self.frame().stage.contentArea().center() : self.target(line);
         self.driver().pinch(center, line.atEnd() ? 2 : line.number());
       }},
      {"scroll", "T STEPS", "turns the wheel; negative steps go down a list",
       [](Self& self, Line& line) {
         const Target over = self.target(line);
         self.driver().scroll(over, line.number());
       }},
      {"type", "\"text\"", "into the control that has the keyboard",
       [](Self& self, Line& line) { self.driver().type(line.text()); }},
      {"clear", "", "empties that control", [](Self& self, Line&) { self.driver().clearText(); }},
      {"enter", "", "the return key", [](Self& self, Line&) { self.driver().enter(); }},
      {"tab", "", "the computer keyboard's Tab key",
       [](Self& self, Line&) { self.driver().press(RemoteControl::Key::Tab); }},
      {"shift-tab", "", "Tab with Shift",
       [](Self& self, Line&) { self.driver().press(RemoteControl::Key::ShiftTab); }},
      {"back", "", "the back key", [](Self& self, Line&) { self.driver().back(); }},
      {"pick", "TEMPLATE", "goes through the screen editor's picker to that template, such as Action_Dial",
       [](Self& self, Line& line) { pickTemplate(self.driver(), line.text()); }},
      {"shake", "", "shakes the phone", [](Self& self, Line&) { self.driver().shake(); }},
      {"resume", "", "leaves the app and comes back", [](Self& self, Line&) { self.driver().resume(); }},
      {"restart", "", "closes the app and starts it again", [](Self& self, Line&) { self.restart(); }},
      {"reinstall", "", "starts it as on a new phone, with the same backend",
       [](Self& self, Line&) { self.reinstall(); }},
      {"backend", "off|on", "takes the local backend away, or brings it back",
       [](Self& self, Line& line) {
         // Lets what is under way finish before the backend changes beneath it.
         self.driver().settle();
         if (line.accept("off")) return self.installation().stopBackend();
         if (!line.accept("on")) throw DriverError("the backend is either on or off");
         if (const auto fault = self.installation().startBackend()) throw DriverError(*fault);
       }},
      {"wait", "MS", "lets virtual time pass",
       [](Self& self, Line& line) { self.driver().wait(milliseconds(line)); }},
      {"include", "FILE", "runs another script",
       [](Self& self, Line& line) { self.runFile(self.scriptFolder_ / line.text()); }},
      {"photo", "FILE|cancel", "the answer of the next camera or photo library",
       [](Self& self, Line& line) {
         // A relative path is sought beside the running script, as for "include". Cancelling
         // queues an empty answer rather than none.
         if (!line.accept("cancel")) return self.answerPhoto(self.scriptFolder_ / line.text());
         self.phone().platform().surroundings().photos.emplace_back();
       }},
      {"contact", "\"phone\" \"e-mail\"|cancel", "the answer of the next contact picker",
       [](Self& self, Line& line) {
         // The answer is queued empty, which is what a cancelled picker leaves, and then filled
         // in. A braced list is evaluated from left to right, so the phone is read before the
         // e-mail address.
         auto& answer = self.phone().platform().surroundings().contacts.emplace_back();
         if (!line.accept("cancel")) answer = Contact{.phones = {line.text()}, .emails = {line.text()}};
       }},
      {"notification", "\"text\" [URL] [background]", "a push message arrives",
       [](Self& self, Line& line) {
         Notification notification{.kind = Notification::Kind::Remote, .text = line.text()};
         // The keyword may follow the text directly or come after the address, so it is tried in
         // both places. Otherwise an unquoted "background" would be taken for the address.
         if (!line.accept("background")) {
           if (!line.atEnd()) notification.custom["u"] = line.text();
           notification.inForeground = !line.accept("background");
         } else {
           notification.inForeground = false;
         }
         self.phone().platform().deliver(notification);
       }},
      {"monkey", "SEED COUNT [reaching N]", "random input, which must get to N screens and break nothing",
       [](Self& self, Line& line) {
         Monkey monkey(self, static_cast<unsigned>(line.number()));
         monkey.run(static_cast<int>(line.number()));
         // The number is read only after "reaching". With "reaching 20", 19 screens fail and 20
         // pass.
         if (line.accept("reaching") && monkey.reached().size() < line.number()) {
           throw DriverError("too few screens were reached");
         }
       }},
      {"expect", "T", "waits until T is on screen and at rest",
       [](Self& self, Line& line) { self.driver().expect(self.target(line)); }},
      {"expect-no", "T", "waits until it is not",
       [](Self& self, Line& line) { self.driver().expectNo(self.target(line)); }},
      {"expect-url", "T", "the address last handed to the system browser",
       [](Self& self, Line& line) { self.expectUrl(self.target(line)); }},
      {"shot", "FILE.png [now]", "a screenshot, once the screen is at rest or at once",
       [](Self& self, Line& line) {
         // Used as written, not joined to the script's folder as the files of "include" and
         // "photo" are.
         const Path file = line.text();
         if (!line.accept("now")) self.driver().settle();
         self.driver().shot(file);
       }},
      {"inspect", "FILE.png", "a screenshot; fails if a text runs into another or off the screen",
       [](Self& self, Line& line) { self.inspect(line.text()); }},
      {"dump", "", "prints the visible texts and ids with their bounds",
       [](Self& self, Line&) {
         self.driver().settle();
         fmt::print("{}\n", self.driver().dump());
       }},
  };
  return table;
}

std::string ScriptRunner::reference() {
  std::string text = "Commands, one a line:\n";
  for (const Command& command : commands()) {
    // The names and arguments are padded to 40 columns so that the meanings line up; a longer pair
    // isn't cut but pushes its meaning to the right.
    text +=
        fmt::format("  {:<40}{}\n", fmt::format("{} {}", command.name, command.arguments), command.meaning);
  }
  return text + targets;
}

// scripted() runs while installation_ is being initialized and may use scratch_, so scratch_ has
// to be declared before it. The driver needs a phone, and is made only once the installation has
// opened.
ScriptRunner::ScriptRunner(InstallationOptions options) : installation_(scripted(std::move(options))) {
  if (const auto fault = installation_.open()) throw DriverError(*fault);
  driver_.emplace(phone());
}

InstallationOptions ScriptRunner::scripted(InstallationOptions options) {
  // Only a run without a folder of its own gets the scratch folder and cheap passwords; a folder
  // that was given keeps the cost that came with it.
  if (options.dataFolder.empty()) {
    options.dataFolder = scratch_ / "data";
    options.passwordCost = server::PasswordCost::Cheap;
  }
  options.user = DesktopPlatform::User::Script;
  options.windowWidth = options.windowWidth.value_or(windowWidth);
  // The callback holds this runner's address, so the runner must stay where it is while the
  // installation lives.
  options.launch.observe = [this](Frame& frame) { watch(frame); };
  return options;
}

// Only collects. Throwing from these handlers would go through the app's own code, so
// checkFaults() raises the faults between commands.
void ScriptRunner::watch(Frame& frame) {
  frame.translations.missing.connect(
      frame, [this](const std::string& key) { faults_.push_back("no text for " + key); });
  frame.stage.art().missing.connect(
      frame, [this](const std::string& name) { faults_.push_back("no picture " + name); });
  frame.stage.typesetter().missingGlyph.connect(frame, [this](const Paragraph& paragraph) {
    faults_.push_back(fmt::format("the font \"{}\" lacks a glyph of \"{}\"", paragraph.font, paragraph.text));
  });
  frame.loop.uncaughtError.connect(
      frame, [this](const UncaughtError& error) { faults_.push_back("uncaught error: " + error.message); });
}

void ScriptRunner::checkFaults() {
  if (faults_.empty()) return;
  std::string message = "the app reported:";
  // The list is emptied before the throw, so each fault is reported once and doesn't fail a later
  // command as well.
  for (const std::string& fault : std::exchange(faults_, {})) message += "\n  " + fault;
  throw DriverError(message);
}

void ScriptRunner::runFile(const Path& file) {
  const auto script = readFile(file);
  if (!script) throw DriverError("can't read " + file.string());
  run(*script, file);
}

void ScriptRunner::run(std::string_view script, const Path& file) {
  if (includeDepth_ >= deepestInclude) throw DriverError("scripts include one another without end");
  Scope running;
  // Entering and leaving are tied together: the captures switch to the new folder and depth at
  // once, and the end of the scope puts the old ones back, also when a line throws. An include
  // therefore leaves the outer script's relative paths as they were.
  running.lifetime().onEnd(
      [this, outer = std::exchange(scriptFolder_, file.parent_path()), depth = includeDepth_++] {
        scriptFolder_ = outer;
        includeDepth_ = depth;
      });

  for (int number = 0; const std::string& text : split(script, '\n')) {
    ++number;
    try {
      ScriptLine line(text);
      runLine(line);
    } catch (const DriverError& error) {
      // Every level of inclusion adds its own line in front, so the message reads from the
      // outermost script down to the cause.
      throw DriverError(fmt::format("{}:{}: {}\n{}", file.string(), number, trim(text), error.what()));
    }
  }
}

void ScriptRunner::runLine(ScriptLine& line) {
  // Blank lines and comments have no words.
  if (line.atEnd()) return;
  const std::string name = line.text();
  const auto command = std::ranges::find(commands(), name, &Command::name);
  if (command == commands().end()) throw DriverError("there is no command " + name);
  try {
    command->run(*this, line);
  } catch (const DriverError&) {
    // A fault of the app is the likelier cause, and the more useful report.
    checkFaults();
    throw;
  }
  // Surplus words are found only after the command has taken effect, because each command decides
  // how many it takes.
  line.expectEnd();
  // A command that succeeded still fails the line if the app reported something meanwhile.
  checkFaults();
}

Target ScriptRunner::target(ScriptLine& line) {
  // The braces guarantee that X is read before Y. Quoted digits aren't a number, so "12" in quotes
  // is looked for as visible text.
  if (line.nextIsNumber()) return Point{line.number(), line.number()};
  const ScriptLine::Word word = line.word();
  if (word.quoted) return word.partial ? Target::containing(word.text) : Target::text(word.text);
  if (word.text.starts_with('@')) return translated(word.text.substr(1));
  if (word.text.starts_with('#')) return word.text;
  throw DriverError(word.text + " is not a target");
}

Target ScriptRunner::translated(const std::string& key) {
  // The line before may still be on its way to changing the language.
  driver().settle();
  TranslationsController& texts = frame().translations;
  // An alert goes before a label of the same key, and a key that is neither is taken for a
  // template.
  if (texts.hasAlert(key)) return Target::text(texts.getAlertTranslation(key).description);
  return Target::text(texts.hasLabel(key) ? texts.translateLabel(key)
                                          : texts.getTemplateTranslation(key).title);
}

void ScriptRunner::restart() {
  driver().settle();
  restartAtOnce();
}

void ScriptRunner::restartAtOnce() {
  // The driver was made from the phone that is about to go, so it goes first, and a new one is
  // made when the app is up again.
  driver_.reset();
  installation_.stopApp();
  installation_.startApp();
  driver_.emplace(phone());
}

void ScriptRunner::reinstall() {
  driver().settle();
  // Checked before anything is taken down, so a refusal leaves the app running.
  if (!hasFreshDataFolder()) throw DriverError("only a fresh data folder may be wiped");
  driver_.reset();
  installation_.stopApp();
  // The app has to be stopped by now, since its data goes here.
  clearFolder(installation_.dataFolder(), {"server", "lock"});
  installation_.startApp();
  driver_.emplace(phone());
}

void ScriptRunner::answerPhoto(const Path& file) {
  Path photo = file;
  if (file.extension() == ".svg") {
    // The count gives each drawing a file of its own, so an answer still waiting in the queue
    // isn't overwritten by the next.
    photo = scratch_ / fmt::format("photo{}.jpg", ++photoCount_);
    const auto drawing = Bitmap::load(file);
    if (!drawing || !drawing->saveJpeg(photo)) throw DriverError("can't read " + file.string());
  }
  // Checked now, so that a wrong name fails on this line and not when the app asks for the photo.
  if (!filePathExists(photo)) throw DriverError("can't read " + file.string());
  phone().platform().surroundings().photos.emplace_back(photo);
}

void ScriptRunner::inspect(const Path& picture) {
  driver().settle();
  driver().shot(picture);
  // Joins the app's own faults, which runLine() raises when the command returns. The picture has
  // been taken by then, so it is there to look at.
  std::ranges::move(layoutFaults(frame().stage), std::back_inserter(faults_));
}

void ScriptRunner::expectUrl(const Target& address) {
  // A reference, so that the wait sees addresses opened while it lasts. Only the last one is
  // compared, and the check for an empty list has to come before back().
  const auto& opened = phone().platform().surroundings().openedUrls;
  if (driver().waitUntil([&] { return !opened.empty() && address.matches({.text = opened.back()}); })) return;
  throw DriverError(opened.empty() ? "no address was opened" : "the address last opened is " + opened.back());
}

}  // namespace zelvo
