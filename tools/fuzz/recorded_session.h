// A real account that does everything once with a real backend. What passed between them seeds the fuzzing of
// either side, and each errand can be run again from the state that it began in.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "account/account.h"
#include "desktop/phone.h"
#include "drive/driver.h"
#include "frame/frame.h"
#include "support/relayed_backend.h"

namespace zelvo {

struct Exchange {
  std::string errand;
  test::ReceivedRequest request;
  test::ScriptedReply reply;
};

class RecordedSession {
 public:
  RecordedSession();

  const std::vector<Exchange>& exchanges() const { return exchanges_; }
  test::RelayedBackend& backend() { return backend_; }
  Account& account() { return *account_; }

  static bool knows(const std::string& errand);
  /// Throws after an uncaught error, and unless the errand ends exactly once. Answers whether it succeeded.
  bool repeat(const std::string& errand);

  /// Ids and the address differ from run to run, so inputs hold names such as "$app" in their place. Since
  /// the address is put back whole or not at all, no mutation can point at another one.
  std::string withNames(std::string text) const;
  std::string withValues(std::string text) const;

 private:
  bool run(const std::string& errand);
  void restart();

  ScratchFolder scratch_;
  std::mutex mutex_;
  std::string errand_;
  std::vector<Exchange> exchanges_;
  std::vector<std::pair<std::string, std::string>> names_;
  std::optional<std::string> uncaught_;
  test::RelayedBackend backend_;
  Phone phone_;
  Driver driver_{phone_};
  Frame frame_;
  std::optional<Account> account_;
};

}  // namespace zelvo
