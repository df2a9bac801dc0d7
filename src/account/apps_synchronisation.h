// One full synchronisation of the apps list. It merges the backend's list, then fetches newer documents, then
// icons, then missing documents. The requests that it waits for keep it alive.
#pragma once

#include <memory>
#include <optional>

#include "account/backend_reply.h"
#include "base/lifetime.h"

namespace zelvo {

class App;
class AppsList;
class Node;
struct Account;

/// The array of apps in a reply to `GetAppsForUser`, without those of kinds that the builder can't edit.
/// Nothing when the request failed or any of the reply makes no sense.
std::optional<Json> listedApps(const BackendReply& reply);

class AppsSynchronisation : public std::enable_shared_from_this<AppsSynchronisation> {
 public:
  AppsSynchronisation(Account& account, Callback done);

  void start();

 private:
  using Phase = void (AppsSynchronisation::*)();

  void merge(const Json& entries);
  void removeUnlisted(const Json& entries);
  void update(App& app, const Json& entry, Callback done);
  void replace(App& app, const Json& entry, const Json& document);
  void fetchIcons();
  void fetchMissingDocuments();
  void finish();

  /// Answers a function to call `count` times, the last of which begins the `next` phase.
  Callback countdown(std::size_t count, Phase next);

  Account& account_;
  AppsList& list_;
  Callback done_;
  Weak<Node> touchBlocker_;
};

}  // namespace zelvo
