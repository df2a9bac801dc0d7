// The account's logo in a white-label build, or a prompt to add one. A tap on either offers to take a photo,
// to choose a picture or to remove the logo. It is centred on its origin.
#pragma once

#include <optional>
#include <string>

#include "base/folders.h"
#include "engine/group.h"

namespace zelvo {

class OptionsPanelButtons;
struct Account;
struct Frame;

class BrandingLogo : public Group {
 public:
  /// The options panel goes into `screen`, a group at the screen's origin that lasts as long as this.
  BrandingLogo(Account& account, Group& screen);

 private:
  void showPrompt();
  void showPicture(const Filetable& file);
  void onPanelButton(const std::string& id);
  void adoptPhoto(const std::optional<Filetable>& photo);

  Account& account_;
  Frame& frame_;
  OptionsPanelButtons& panel_;
  /// Ends when something else is shown, which a late download mustn't replace.
  Scope shown_{lifetime()};
};

}  // namespace zelvo
