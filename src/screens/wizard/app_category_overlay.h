// The list of category pictures that slides in from the right over the wizard's first step.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene.h"

namespace zelvo {

class PickerWithImages;
struct Frame;

struct AppCategoryParams {
  /// Gets a category's id when its row is pressed, and again when it is released.
  std::function<void(const std::string& id)> pickerListener;
  /// The category to start on.
  std::optional<std::string> id;
};

class AppCategoryOverlay : public SceneWith<AppCategoryParams> {
 public:
  static constexpr const char* sceneName = "appCategoryOverlay";

  static void showOverlay(Frame& frame, AppCategoryParams params);

  explicit AppCategoryOverlay(Frame& frame);

 private:
  void willShow() override;
  void close();

  Frame& frame_;
  Group& panel_;
  PickerWithImages& list_;
  bool sliding_ = true;
  Scope listening_{lifetime()};
  Scope keyHold_{lifetime()};
};

}  // namespace zelvo
