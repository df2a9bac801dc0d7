// The three buttons of every options panel through which a picture is taken, chosen or removed.
#pragma once

#include <string>
#include <vector>

#include "frame/image_utility.h"
#include "widgets/panels/options_panel_buttons.h"

namespace zelvo::photoButtons {

inline constexpr const char* takeId = "take";
inline constexpr const char* chooseId = "choose";
inline constexpr const char* removeId = "remove";
inline constexpr int removePosition = 3;

inline std::vector<PanelButton> all() {
  return {{takeId, "take_a_photo"}, {chooseId, "choose_existing"}, {removeId, "remove_image"}};
}

/// Opens the camera or the photo library, whichever the button of that id offers.
inline void pickPhoto(ImageUtility& images, const std::string& id, Lifetime lifetime,
                      const PhotoRequest& request, ImageUtility::FileHandler done) {
  const auto open = id == takeId ? &ImageUtility::takePhoto : &ImageUtility::chooseFromLibrary;
  (images.*open)(std::move(lifetime), request, std::move(done));
}

}  // namespace zelvo::photoButtons
