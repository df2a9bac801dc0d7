/*
 * Answers each load with an immediate event for the address, then with either a failure or a
 * finished load that further events may follow. The outcome and the delays come from seeded dice
 * and the loop's clock.
 */
#include "script/monkey/scripted_page.h"

namespace zelvo {
namespace {

constexpr double failingShare = 0.1;
constexpr double usedShare = 0.7;
constexpr Duration slowestReport = 900ms;
/// What the pages of the map editors leave in the address.
constexpr const char* fragments[] = {R"(#{"lat":59.33,"lng":18.07,"zoom":12})", "#%7B%7D", "#top"};

}  // namespace

ScriptedPage::ScriptedPage(Loop& loop, unsigned seed, Listener listener)
    : loop_(loop), dice_(seed), listener_(std::move(listener)) {}

void ScriptedPage::load(const std::string& url) {
  // Reports are scheduled under this scope, so it is restarted before the new visit schedules its
  // own.
  visit_.restart();
  delay_ = 0ms;
  listener_({WebEvent::Kind::Other, url});
  if (dice_.chance(failingShare)) return reportLater({WebEvent::Kind::Failed, url});
  reportLater({WebEvent::Kind::Loaded, url});
  if (dice_.chance(usedShare)) reportLater({WebEvent::Kind::Other, url + dice_.oneOf(fragments)});
  if (dice_.chance(failingShare)) reportLater({WebEvent::Kind::Link, "https://example.com/more"});
}

void ScriptedPage::reportLater(WebEvent event) {
  // Delays add up, which keeps reports in order: rolls of 200 and 500 ms report at 200 and 700 ms.
  delay_ += dice_.between(0ms, slowestReport);
  loop_.after(visit_, delay_, [this, event = std::move(event)] { listener_(event); });
}

}  // namespace zelvo
