#include "bench/serving.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <thread>

#include <fmt/core.h>

#include "base/json.h"
#include "base/text.h"
#include "bench/child_process.h"
#include "drive/driver.h"
#include "support/wire_client.h"

namespace zelvo::bench {
namespace {

/// A few clients signing in at once, and a flood of them.
constexpr int signingCounts[] = {8, 64};
constexpr int mostSigningClients = 64;
/// Accounts are made by this many clients at once.
constexpr int registeringClients = 8;
constexpr int viewingClients = 4;
/// However fast the machine, no phase sends more than this.
constexpr int mostViewsInAPhase = 200'000;
constexpr const char* password = "secret-1";

std::string addressOf(int client) {
  return fmt::format("signer-{}@example.org", client);
}

/// A maker's published app with a few screens, and accounts for the clients that sign in.
std::string publishedPage(const std::string& backend) {
  test::WireClient maker(backend);
  maker.registerUser();
  const std::string app = maker.createApp("Bakery");
  Json links = Json::array();
  for (int slot = 1; slot <= 12; ++slot) {
    links.push_back({{"label", fmt::format("Screen {}", slot)}, {"template", "Action_Dial"}});
  }
  maker.uploadDocument(app, {{"app_name", "Bakery"}, {"links", links}});
  {
    std::vector<std::jthread> registering;
    registering.reserve(registeringClients);
    for (int first = 0; first < registeringClients; ++first) {
      registering.emplace_back([&backend, first] {
        for (int client = first; client < mostSigningClients; client += registeringClients) {
          test::WireClient(backend).registerUser(addressOf(client), password);
        }
      });
    }
  }
  return maker.publish(app);
}

/// Pages a second that the viewers get while `signers` clients run `alongside` on threads of their own.
double viewsPerSecond(const std::string& page, Duration time, int signers,
                      const std::function<void(int)>& alongside) {
  std::atomic<bool> over = false;
  std::atomic<int> views = 0;
  std::atomic<int> failures = 0;
  std::vector<std::jthread> others;
  others.reserve(signers);
  for (int client = 0; client < signers; ++client) {
    others.emplace_back([&, client] {
      while (!over) alongside(client);
    });
  }
  const auto begun = std::chrono::steady_clock::now();
  {
    std::vector<std::jthread> viewers;
    viewers.reserve(viewingClients);
    for (int viewer = 0; viewer < viewingClients; ++viewer) {
      viewers.emplace_back([&] {
        while (!over && views < mostViewsInAPhase) {
          (test::fetch(page).status == 200 ? views : failures)++;
        }
      });
    }
    std::this_thread::sleep_for(time);
    over = true;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  others.clear();
  if (failures > 0) throw DriverError(fmt::format("{} page views failed", failures.load()));
  return views / seconds;
}

double mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

ServingFigures measureServingUnderSignIns(const Effort& effort) {
  const ScratchFolder data;
  // A program of its own, as a hosted backend is, so that its memory is its own; it spends the full cost of a
  // password.
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  ChildProcess server(
      {programs / "zelvo-server", "--data", (data / "server").string(), "--listen", "127.0.0.1:0"});
  const std::string announced = trim(server.readLine());
  const std::string backend = announced.substr(announced.find("http://"));
  const std::string page = publishedPage(backend);
  const auto signIn = [&](int client) {
    const Json reply = test::WireClient(backend).call(
        "UserDeviceLogin", {{"UserName", addressOf(client)}, {"UserPassword", password}});
    if (boolAt(reply, "result") != true) throw DriverError("a sign-in was refused");
  };
  ServingFigures figures;
  for (const int signers : signingCounts) {
    // Turns alone and under sign-ins alternate, beginning and ending alone, so that a machine that grows
    // busier or quieter meanwhile tips neither way. The pace alone scatters from one second to the next on a
    // shared machine, by a fifth either way, so that a yardstick of one turn before and one after measured
    // mostly that. A turn under sign-ins ends once every sign-in under way is answered, so the next is alone.
    std::vector<double> alone{viewsPerSecond(page, effort.servingTime, 0, {})};
    std::vector<double> under;
    for (int turn = 0; turn < effort.servingTurns; ++turn) {
      under.push_back(viewsPerSecond(page, effort.servingTime, signers, signIn));
      alone.push_back(viewsPerSecond(page, effort.servingTime, 0, {}));
    }
    figures.underSignIns.push_back({.value = mean(under),
                                    .yardstick = mean(alone),
                                    .unit = "pages a second",
                                    .subject = fmt::format("{} signing in", signers)});
  }
  figures.peakMemory = {.value = server.peakMegabytes(), .unit = "MB"};
  return figures;
}

}  // namespace zelvo::bench
