// The scene of the very first start: the world goes by while the user chooses a language.
#pragma once

#include "engine/scene.h"
#include "frame/scene_names.h"

namespace zelvo {

struct Frame;

class SplashScene final : public SceneWith<LanguageSceneParams> {
 public:
  explicit SplashScene(Frame& frame);

 private:
  void create() override;
  void didHide() override;

  Frame& frame_;
};

}  // namespace zelvo
