// Uses the app at random and impatiently, in a way that its seed repeats. It prefers the controls that it has
// used least, which takes it to every screen, and stops now and then to check that the app is still usable.
#pragma once

#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/files.h"
#include "engine/touch.h"
#include "script/monkey/dice.h"
#include "script/monkey/lookout.h"
#include "script/monkey/watchdog.h"

namespace zelvo {

class Driver;

class Monkey {
 public:
  /// `stillness` is how long the loop may handle no event before the run fails.
  Monkey(ScriptRunner& runner, unsigned seed,
         Watchdog::Clock::duration stillness = Watchdog::Options{}.stillness);
  ~Monkey();

  /// Sends that many events and prints the screens reached. Throws DriverError, which tells the seed and the
  /// last events. After a crash, or a loop that stops handling events, they are all in the file
  /// "monkey-SEED.log"; the latter ends the program with a report of where the loop stands.
  void run(int count);
  const std::set<std::string>& reached() const { return reached_; }

 private:
  struct Move;

  Driver& driver() const;
  void furnishPhone();
  void look();
  void record(const std::string& event);
  void pass(Duration time);
  void pause();
  std::string summary() const;

  // The moves, in monkey_moves.cpp.
  void makeMove();
  /// Mostly on a live control, and anywhere when there is none.
  Point aim(std::string_view gesture);
  void touch(Point position, Duration time);
  void tap(const LiveControl& control);
  void tapControl();
  void tapAnywhere();
  void tapTwice();
  void tapWithTwoFingers();
  void hold();
  void drag();
  void pinch();
  void scroll();
  void type();
  void pressBack();
  void shake();
  void resume();
  void notify();
  void slowNetwork();
  void restart();
  void reinstall();

  // The checks, in monkey_checks.cpp.
  void comeToRest();
  void checkNotBlocked();
  void checkWayOut();
  void stepOut();

  ScriptRunner& runner_;
  unsigned seed_;
  Watchdog::Clock::duration stillness_;
  /// While it runs.
  std::optional<Watchdog> watchdog_;
  Dice dice_;
  Lookout lookout_;
  Sighting sighting_;
  ScratchFolder photos_;
  /// By screen and control.
  std::map<std::string, int> uses_;
  std::set<std::string> reached_;
  /// How many looks in a row have found the gear, or no control.
  int coveredLooks_ = 0;
  int events_ = 0;
  /// Replies are held back until this many events have been sent.
  int repliesDue_ = 0;
  std::deque<std::string> lastEvents_;
  Path logFile_;
  std::ofstream log_;
};

}  // namespace zelvo
