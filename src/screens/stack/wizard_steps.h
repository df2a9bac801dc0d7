// The scenes of the builder's stack, in order: the apps list, and then the wizard's four steps.
#pragma once

#include <array>
#include <optional>

namespace zelvo {

struct WizardStep {
  /// The scene's id, which is also the tutorial step that plays when a move forward ends on it.
  const char* id;
  /// The label key of the scene's title and of its row in the drawer.
  const char* title;
  /// The icon of that row.
  const char* image;
  /// The tutorial step that plays after a jump from the drawer.
  std::optional<int> tutorialStep;
};

namespace stepIds {

inline constexpr const char* appsList = "apps_list";
inline constexpr const char* generalInfo = "general_info";
inline constexpr const char* color = "color";
inline constexpr const char* iconAndBackground = "icon_and_background_image";
inline constexpr const char* menuStyle = "menu_style";

}  // namespace stepIds

inline constexpr std::array<WizardStep, 5> wizardParameters{{
    {stepIds::appsList, "apps_list", "assets/images/leftpanel_appList.png", std::nullopt},
    {stepIds::generalInfo, "general_info", "assets/images/leftpanel_General Info.png", 1},
    {stepIds::color, "color_scheme", "assets/images/leftpanel_Color.png", 2},
    {stepIds::iconAndBackground, "icon_&_background_image", "assets/images/leftpanel_newicon.png", 3},
    {stepIds::menuStyle, "menu_style", "assets/images/leftpanel_menustyle.png", 5},
}};

}  // namespace zelvo
