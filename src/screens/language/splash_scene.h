// The scene of the very first start: the world goes by while the user chooses a language.
#pragma once

#include "engine/scene.h"
#include "frame/scene_names.h"

namespace zelvo {

struct Account;
struct Frame;

class SplashScene final : public SceneWith<LanguageSceneParams> {
 public:
  explicit SplashScene(Account& account);

 private:
  void create() override;
  void willShow() override;
  void didHide() override;

  Account& account_;
  Frame& frame_;
};

}  // namespace zelvo
