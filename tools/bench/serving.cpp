#include "bench/serving.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "base/json.h"
#include "desktop/launch/loaded_backend.h"
#include "drive/driver.h"
#include "support/wire_client.h"

namespace zelvo::bench {
namespace {

constexpr int signingClients = 8;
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
  for (int client = 0; client < signingClients; ++client) {
    test::WireClient(backend).registerUser(addressOf(client), password);
  }
  return maker.publish(app);
}

/// Pages a second that the viewers get while `alongside` runs on threads of its own.
double viewsPerSecond(const std::string& page, Duration time, const std::function<void(int)>& alongside) {
  std::atomic<bool> over = false;
  std::atomic<int> views = 0;
  std::atomic<int> failures = 0;
  std::vector<std::jthread> others;
  if (alongside) {
    others.reserve(signingClients);
    for (int client = 0; client < signingClients; ++client) {
      others.emplace_back([&, client] {
        while (!over) alongside(client);
      });
    }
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

}  // namespace

Measurement measureServingUnderSignIns(const Effort& effort) {
  const ScratchFolder data;
  LoadedBackend backend;
  // The full cost of a password, as a hosted backend spends it.
  if (const auto fault = backend.start({.dataFolder = data / "server", .tileUrl = ""})) {
    throw DriverError(*fault);
  }
  const std::string page = publishedPage(backend.url());
  const auto signIn = [&](int client) {
    const Json reply =
        test::WireClient(backend.url())
            .call("UserDeviceLogin", {{"UserName", addressOf(client)}, {"UserPassword", password}});
    if (boolAt(reply, "result") != true) throw DriverError("a sign-in was refused");
  };
  const double alone = viewsPerSecond(page, effort.servingTime, {});
  const double underSignIns = viewsPerSecond(page, effort.servingTime, signIn);
  return {.value = underSignIns, .yardstick = alone, .unit = "pages a second"};
}

}  // namespace zelvo::bench
