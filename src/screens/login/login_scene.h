// The first screen of a user who isn't signed in: a panel in the app's colour that drops in with the login
// form, and leads to the builder once the backend has let the user in.
#pragma once

#include "engine/scene.h"
#include "screens/login/fields_controller.h"

namespace zelvo {

class LoginWidget;
struct Frame;

class LoginScene final : public Scene {
 public:
  explicit LoginScene(Account& account);

  FieldsController& model() const;

 private:
  void didShow() override;
  void addBackChevron();
  void leave(LoginMode mode);

  Frame& frame_;
  Group& panel_;
  LoginWidget& form_;
};

}  // namespace zelvo
