// A headless Chromium with a phone's screen, for tests of the web pages. It reaches nothing but this
// machine. Whatever goes wrong with the browser itself throws, and so fails the test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "base/files.h"
#include "base/json_fwd.h"

namespace zelvo::test {

class Browser {
 public:
  /// Starts the `chromium` on PATH.
  Browser();
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;
  ~Browser();

  /// Loads the address afresh and waits for its load event.
  void open(std::string_view address);
  /// The value of a JavaScript expression in the page; of a promise, once it is settled.
  Json evaluate(std::string_view expression);
  /// Waits until a JavaScript expression is true.
  void waitFor(std::string_view condition);
  /// Clicks the middle of the first element that matches, as a mouse would: it must not be covered.
  void click(std::string_view selector);

  std::string dom();
  /// The installed faces that draw the text of the first element that matches, as the browser reports them:
  /// {familyName, glyphCount, ...} for each.
  Json platformFonts(std::string_view selector);
  /// Uncaught exceptions, console errors and failed loads from this machine, since the last call.
  std::vector<std::string> takeErrors();
  void saveScreenshot(const Path& png);
  /// Gives the page a screen of that size: a phone's if it is narrow, else a computer's.
  void resize(int width, int height);
  /// The languages that the pages opened from now on are asked in, as an Accept-Language header has them.
  void askInLanguages(std::string_view acceptLanguage);

 private:
  void start();
  void stop();
  Json call(std::string_view method, const Json& params);
  /// The next message, after noting what it says of the page.
  Json receive();

  ScratchFolder profile_;
  pid_t process_ = 0;
  int socket_ = -1;
  std::string received_;
  std::string session_;
  int lastId_ = 0;
  bool loaded_ = false;
  std::vector<std::string> errors_;
};

}  // namespace zelvo::test
