// The names of the scenes, by which one layer goes to a scene of another without knowing its class.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/language.h"

namespace zelvo {
namespace sceneNames {

inline constexpr const char* language = "SplashScene";
inline constexpr const char* login = "LoginScene";
inline constexpr const char* builder = "WizardController";

inline constexpr const char* recordEditor = "List_Overlay";

/// The screen editor: level 0 for a slot of the home menu, and one more for each nested screen.
inline std::string level(int number) {
  return "level" + std::to_string(number);
}

}  // namespace sceneNames

struct LanguageSceneParams {
  std::function<void(std::optional<Language> chosen)> onComplete;
  bool splashOnly = false;
};

}  // namespace zelvo
