// Shows the user's app as the web page that the backend builds from it. The page loads off the screen, behind
// the hint to shake the device; a shake, the quit button or the back key leaves it.
#pragma once

#include "account/preview.h"
#include "engine/group.h"

namespace zelvo {

class ShakePopup;
struct Account;
struct Frame;

class AppPreview final : public Group, public Preview {
 public:
  /// Makes this the account's preview view.
  static void install(Account& account);

  /// The hint shows at once.
  explicit AppPreview(Account& account);

  const Lifetime& lifetime() const override { return Group::lifetime(); }
  void loadUrl(const std::string& url) override;
  void abort() override { remove(); }

 private:
  void addBar(double height);
  void fail();
  void reveal();
  void takeOver();
  void quit();

  Account& account_;
  Frame& frame_;
  Group& view_;
  Weak<ShakePopup> popup_;
  Scope loading_{lifetime()};
};

}  // namespace zelvo
