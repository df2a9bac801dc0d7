// The backend and web site that the app talks to, served from this process on threads of their own.
// It needs no Qt application object and no event loop.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "base/files.h"
#include "server/password_cost.h"

namespace zelvo::server {

struct BackendOptions {
  /// Holds the database, the pictures and the outbox. Made if it is missing.
  Path dataFolder;
  std::string host = "127.0.0.1";
  /// 0 takes any free port.
  int port = 0;
  /// What every address that the backend hands out begins with. Empty: its own host and port.
  std::string publicUrl;
  /// Where map pages fetch their tiles, with "{z}", "{x}" and "{y}" in it. Empty: maps have no tiles.
  std::string tileUrl = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
  PasswordCost passwordCost = PasswordCost::Full;
  std::chrono::seconds resetLinkLifetime = std::chrono::hours(1);
  /// How often the views of published pages, counted in memory, are written: a crash loses at most these
  /// last of them.
  std::chrono::milliseconds viewWritingInterval = std::chrono::seconds(1);
};

/// What a program does with a backend that it runs. The app's programs load theirs from a module at first use
/// (see desktop/launch/loaded_backend.h), so that one which talks to another backend links none of its
/// libraries.
class Backend {
 public:
  virtual ~Backend() = default;

  /// Nothing once requests are being served; otherwise a sentence for the user on what went wrong.
  [[nodiscard]] virtual std::optional<std::string> start(const BackendOptions& options) = 0;
  /// Finishes the requests under way, drops idle connections and frees the port.
  virtual void stop() = 0;

  /// The public address with no closing slash, such as "http://127.0.0.1:8206". Empty while stopped.
  virtual std::string url() const = 0;
  /// 0 while stopped.
  virtual int port() const = 0;
};

/// What the module libzelvo_backend.so exports, under this name: it makes a LocalBackend.
using MakeBackend = void(std::unique_ptr<Backend>& made);
inline constexpr const char* makeBackendName = "zelvoMakeBackend";

class LocalBackend final : public Backend {
 public:
  LocalBackend();
  ~LocalBackend() override;

  [[nodiscard]] std::optional<std::string> start(const BackendOptions& options) override;
  void stop() override;

  std::string url() const override;
  int port() const override;

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};

}  // namespace zelvo::server
