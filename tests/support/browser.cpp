/*
 * Starts a headless Chromium and drives it by its debugging protocol over one socket. The page
 * operations go through call, which sends a numbered command and reads messages until the reply
 * with that number comes. Events that arrive meanwhile pass through receive, which notes loads in
 * loaded_ and errors in errors_. Nothing reads the socket between calls, so events wait there
 * until the next one.
 */
#include "support/browser.h"

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/json.h"

namespace zelvo::test {
namespace {

using namespace std::chrono_literals;

constexpr int screenWidth = 390;
constexpr int screenHeight = 780;
// Narrower screens than this are a phone's.
constexpr int widestPhone = 600;
// Held in milliseconds because poll takes its timeout in them: 60s counts as 60000.
constexpr std::chrono::milliseconds patience = 60s;
constexpr auto pollInterval = 10ms;

// Where Chromium reads its debugging protocol and where it writes it: JSON texts, each ended by a NUL.
constexpr int commandDescriptor = 3;
constexpr int replyDescriptor = 4;

std::vector<std::string> commandLine(const Path& profile) {
  std::vector<std::string> words = {
      "chromium", "--headless", "--remote-debugging-pipe", "--user-data-dir=" + profile.string(),
      "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "--no-proxy-server", "--no-first-run",
      "--disable-gpu", "--disable-quic", "--disable-sync", "--disable-background-networking",
      "--disable-component-update",
      // Tests change screens faster than Chromium expects of a person.
      "--disable-ipc-flooding-protection"};
  // Chromium refuses to run its sandbox as root.
  if (geteuid() == 0) words.emplace_back("--no-sandbox");
  return words;
}

// A thrown value that isn't an object, such as a string, comes without a description, so the whole
// details are shown instead.
std::string describeException(const Json& details) {
  return stringAt(memberAt(details, "exception"), "description").value_or(toJsonText(details));
}

/// What an event says went wrong in the page, if anything.
std::optional<std::string> errorOf(std::string_view event, const Json& params) {
  if (event == "Runtime.exceptionThrown") return describeException(params["exceptionDetails"]);
  if (event == "Runtime.consoleAPICalled" && params["type"] == "error") return toJsonText(params["args"]);
  if (event == "Log.entryAdded" && params["entry"]["level"] == "error") {
    const Json& entry = params["entry"];
    const std::string address = stringAt(entry, "url").value_or("");
    if (entry["source"] == "network" && !address.starts_with("http://127.0.0.1")) return std::nullopt;
    return fmt::format("{} ({})", entry["text"].get<std::string>(), address);
  }
  return std::nullopt;
}

}  // namespace

Browser::Browser() {
  // The destructor doesn't run when a constructor throws, so a half-made browser has to be closed
  // and reaped here.
  try {
    start();
  } catch (...) {
    stop();
    throw;
  }
}

Browser::~Browser() {
  stop();
}

void Browser::start() {
  std::array<int, 2> ends{};
  // One pair carries both directions. Close-on-exec keeps both ends out of the child, except for
  // the copies that adddup2 makes under the two descriptors Chromium expects.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
    throw std::runtime_error("No socket for the browser");
  }
  socket_ = ends[0];

  std::vector<std::string> words = commandLine(profile_.path());
  // These point into words, which must stay unchanged until the process is spawned. The list ends
  // with a null, as argv must.
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[1], commandDescriptor);
  posix_spawn_file_actions_adddup2(&files, ends[1], replyDescriptor);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  const int failure = posix_spawnp(&process_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // With our copy of the child's end closed, a browser that dies ends the stream, and receive
  // fails at once instead of waiting out its patience.
  close(ends[1]);
  if (failure) throw std::runtime_error("There is no chromium on PATH");

  const Json target = call("Target.createTarget", {{"url", "about:blank"}})["targetId"];
  // Until this is set, commands go to the browser itself. Afterwards call adds the session to
  // each, which addresses the page.
  session_ = call("Target.attachToTarget", {{"targetId", target}, {"flatten", true}})["sessionId"];
  // Without these the page would send no load events, exceptions, console calls or log entries,
  // and open would wait in vain.
  for (const auto* method : {"Page.enable", "Runtime.enable", "Log.enable"}) call(method, Json::object());
  resize(screenWidth, screenHeight);
  // Nothing is then caught halfway through a move, by a click or by a screenshot.
  call("Emulation.setEmulatedMedia",
       {{"features", Json::array({{{"name", "prefers-reduced-motion"}, {"value", "reduce"}}})}});
}

void Browser::stop() {
  // Chromium shuts down in good order when its pipe closes, which also covers a test that crashes.
  if (socket_ >= 0) close(socket_);
  // No process was started. Given 0, waitpid would wait for any child of the process group.
  if (process_ == 0) return;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // A result of 0 means that it still runs. Past the deadline it is killed, and the loop goes on
  // until it has been reaped.
  while (waitpid(process_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) kill(process_, SIGKILL);
    std::this_thread::sleep_for(pollInterval);
  }
}

void Browser::open(std::string_view address) {
  // By way of an empty page, since an address that differs only in its fragment would load nothing.
  for (const std::string_view step : {std::string_view("about:blank"), address}) {
    // Cleared before the command, because the load event may arrive while call is still waiting
    // for the reply. Clearing it afterwards could lose that event.
    loaded_ = false;
    const Json result = call("Page.navigate", {{"url", step}});
    // A failed navigation is an ordinary reply with errorText, so call doesn't throw for it.
    if (result.contains("errorText")) {
      throw std::runtime_error(fmt::format("Can't open {}: {}", step, toJsonText(result["errorText"])));
    }
    while (!loaded_) receive();
  }
}

Json Browser::evaluate(std::string_view expression) {
  const Json reply =
      call("Runtime.evaluate", {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}});
  // An exception in the page also comes in a successful reply, so it has to be looked for here.
  if (reply.contains("exceptionDetails")) {
    throw std::runtime_error(
        fmt::format("{}\nin: {}", describeException(reply["exceptionDetails"]), expression));
  }
  return memberAt(reply["result"], "value");
}

void Browser::waitFor(std::string_view condition) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // Boolean lets a condition be any truthy value, such as an element that querySelector finds. A
  // condition that throws ends the wait at once, through evaluate.
  while (evaluate(fmt::format("Boolean({})", condition)) != true) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error(fmt::format("Never true: {}\n{}", condition, fmt::join(errors_, "\n")));
    }
    std::this_thread::sleep_for(pollInterval);
  }
}

void Browser::click(std::string_view selector) {
  // The outer braces make a block, so its constants don't clash with those of an earlier click,
  // and its last expression is the value. The selector goes in as a JSON text, which quotes it for
  // JavaScript. A box at x 20 and 100 wide is clicked at 70. If nothing matches, the script
  // throws, and so does evaluate.
  const Json middle = evaluate(fmt::format(R"js({{
    const target = document.querySelector({});
    target.scrollIntoView({{block: 'nearest'}});
    const box = target.getBoundingClientRect();
    const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    if (!target.contains(document.elementFromPoint(x, y))) throw new Error('Hidden or covered');
    [x, y];
  }})js",
                                           toJsonText(selector)));
  for (const auto* type : {"mousePressed", "mouseReleased"}) {
    call("Input.dispatchMouseEvent",
         {{"type", type}, {"x", middle[0]}, {"y", middle[1]}, {"button", "left"}, {"clickCount", 1}});
  }
}

std::string Browser::dom() {
  return evaluate("document.documentElement.outerHTML");
}

Json Browser::platformFonts(std::string_view selector) {
  // The CSS domain can be enabled only once the DOM domain is.
  call("DOM.enable", Json::object());
  call("CSS.enable", Json::object());
  const Json root = call("DOM.getDocument", {{"depth", 0}})["root"]["nodeId"];
  const Json node = call("DOM.querySelector", {{"nodeId", root}, {"selector", selector}})["nodeId"];
  // A selector without a match is answered with node 0, not with an error.
  if (node == 0) throw std::runtime_error(fmt::format("Nothing matches {}", selector));
  return call("CSS.getPlatformFontsForNode", {{"nodeId", node}})["fonts"];
}

std::vector<std::string> Browser::takeErrors() {
  // A round trip brings in whatever the page has reported so far.
  evaluate("0");
  return std::exchange(errors_, {});
}

void Browser::saveScreenshot(const Path& png) {
  const std::string encoded = call("Page.captureScreenshot", Json::object())["data"];
  // Base64 turns 4 characters into at most 3 bytes, so the encoded length is room enough. The
  // resize below cuts it to the decoded size.
  std::string bytes(encoded.size(), '\0');
  size_t size = 0;
  const int failure =
      sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), encoded.data(),
                        encoded.size(), nullptr, &size, nullptr, sodium_base64_VARIANT_ORIGINAL);
  bytes.resize(size);
  if (failure || !writeFile(png, bytes)) throw std::runtime_error("Can't write " + png.string());
}

void Browser::resize(int width, int height) {
  // A width of 390 or 600 makes a phone's screen, 601 a computer's.
  call("Emulation.setDeviceMetricsOverride",
       {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", width <= widestPhone}});
}

void Browser::askInLanguages(std::string_view acceptLanguage) {
  call("Network.enable", Json::object());
  call("Network.setExtraHTTPHeaders", {{"headers", {{"Accept-Language", acceptLanguage}}}});
}

Json Browser::call(std::string_view method, const Json& params) {
  Json command = {{"id", ++lastId_}, {"method", method}, {"params", params}};
  if (!session_.empty()) command["sessionId"] = session_;
  const std::string bytes = toJsonText(command) + '\0';
  // MSG_NOSIGNAL makes a closed socket an error here instead of a SIGPIPE that would end the test
  // program.
  if (send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
    throw std::runtime_error("The browser has gone");
  }

  // Events have no id and are passed over, but receive has already noted them.
  Json reply = receive();
  while (integerAt(reply, "id") != lastId_) reply = receive();
  if (reply.contains("error")) {
    throw std::runtime_error(fmt::format("{}: {}", method, toJsonText(reply["error"])));
  }
  return reply["result"];
}

Json Browser::receive() {
  // A read may bring part of a message or several. What follows the first NUL stays in received_
  // for the next call.
  while (received_.find('\0') == std::string::npos) {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    std::array<char, 65536> chunk;
    const ssize_t size =
        poll(&waiting, 1, patience.count()) > 0 ? read(socket_, chunk.data(), chunk.size()) : 0;
    // A timeout and a closed stream both come out as 0. The patience is for each read, not for the
    // whole message.
    if (size <= 0) throw std::runtime_error("The browser doesn't answer");
    received_.append(chunk.data(), size);
  }
  const size_t end = received_.find('\0');
  // The text is a view into received_, so it must be parsed before the erase.
  Json message = parseJson(std::string_view(received_).substr(0, end)).value();
  received_.erase(0, end + 1);

  const std::string event = stringAt(message, "method").value_or("");
  if (event == "Page.loadEventFired") loaded_ = true;
  if (auto error = errorOf(event, memberAt(message, "params"))) errors_.push_back(std::move(*error));
  return message;
}

}  // namespace zelvo::test
