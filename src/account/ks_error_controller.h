// Turns the backend's error codes into alerts, and offers to report the app's own uncaught errors.
#pragma once

#include <chrono>

namespace zelvo {

struct Account;
struct BackendError;
struct Frame;
struct UncaughtError;

class KSErrorController {
 public:
  explicit KSErrorController(Account& account);

  /// Quits, after an alert, on a device whose graphics are too weak.
  void checkGPUCompatibility() const;
  /// For developers: names the fonts that aren't installed.
  void checkFonts() const;

 private:
  void handleError(const BackendError& error) const;
  /// Too many tries: says in how many minutes the next may be made.
  void tellToWait(std::chrono::seconds wait) const;
  void unhandledError(const UncaughtError& error);

  Account& account_;
  Frame& frame_;
  bool isOfferingReport_ = false;
};

}  // namespace zelvo
