#include "screens/overlays/branding_logo.h"

#include <algorithm>

#include "account/account.h"
#include "account/user_data.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/image_utility.h"
#include "frame/loading_gear.h"
#include "frame/texts.h"
#include "frame/touch_overlay.h"
#include "frame/translations.h"
#include "widgets/panels/options_panel_buttons.h"
#include "widgets/panels/photo_buttons.h"

namespace zelvo {
namespace {

constexpr const char* fileName = "branding_logo.png";
constexpr int storedWidth = 512;
constexpr Size largestSize{540, 120};
constexpr double promptSize = 43;
constexpr Color promptColor = Color::rgb255(15, 121, 254);
/// From the middle of the prompt to each of its two words.
constexpr double promptGap = 60;

}  // namespace

BrandingLogo::BrandingLogo(Account& account, Group& screen)
    : Group(account.frame.stage),
      account_(account),
      frame_(account.frame),
      panel_(screen.add<OptionsPanelButtons>(
          frame_, {.buttons = photoButtons::all(), .style = PanelStyle::Hidden, .id = "logo_panel"})) {
  setId("branding_logo");
  panel_.disable();
  panel_.clicked.connect(*this, [this](bool) { panel_.close(); });
  panel_.released.connect(*this, [this](const std::string& id) { onPanelButton(id); });
  buttonTouchHandle(frame_, *this, {.onRelease = [this] {
                      panel_.setEnable(photoButtons::removePosition,
                                       account_.userData.getBrandingLogo().has_value());
                      panel_.open();
                    }});

  showPrompt();
  if (const auto logo = account.userData.getBrandingLogo()) {
    logo->getSource(account.images, shown_, {.displaySpinner = false},
                    [this](const std::optional<Filetable>& file) {
                      if (file) showPicture(*file);
                    });
  }
}

void BrandingLogo::showPrompt() {
  shown_.restart();
  removeChildren();
  addTouchArea(*this, {.size = largestSize});
  add<Image>({.file = "assets/images/AddLogo.png", .id = "add_logo"});
  const auto addWord = [this](const char* key, double x, Anchor anchor) {
    auto& word = add<Text>({.text = frame_.trans(key),
                            .font = FONT9,
                            .size = promptSize,
                            .at = {x, 0},
                            .anchor = anchor,
                            .fill = promptColor});
    frame_.translations.languageChanged.connect(word,
                                                [this, &word, key] { word.setText(frame_.trans(key)); });
  };
  addWord("your", -promptGap, anchors::right);
  addWord("logo", promptGap, anchors::left);
}

void BrandingLogo::showPicture(const Filetable& file) {
  shown_.restart();
  removeChildren();
  auto& picture = add<Image>({.file = file.filename, .directory = file.baseDir, .id = "logo_picture"});
  if (!picture.isLoaded()) return showPrompt();
  picture.setScale(
      std::min({1.0, largestSize.width / picture.width(), largestSize.height / picture.height()}));
}

void BrandingLogo::onPanelButton(const std::string& id) {
  frame_.audioController.play(Sound::Touch);
  panel_.close([this, id] {
    if (id == photoButtons::removeId) {
      account_.userData.setBrandingLogo(std::nullopt);
      return showPrompt();
    }
    const PhotoRequest request{.file = Filetable{.filename = fileName}, .screenKey = "setting"};
    const auto picked = [this](const std::optional<Filetable>& photo) { adoptPhoto(photo); };
    photoButtons::pickPhoto(frame_.imageUtility, id, *this, request, picked);
  });
}

void BrandingLogo::adoptPhoto(const std::optional<Filetable>& photo) {
  if (!photo) return;
  const auto scaled = frame_.imageUtility.scaleImage(*photo, {.width = storedWidth});
  if (!scaled) return;
  showPicture(*scaled);

  // The logo is stored even if the card has been closed by the time that the upload ends.
  ImageData logo(*scaled);
  const Weak<LoadingGear> gear = showLoadingGear(frame_, account_);
  logo.uploadAndCreateThumbnails(account_.images, {.uploadName = fileName, .moveSource = true}, account_,
                                 [&user = account_.userData, logo, gear](const ImageUploadResult& result) {
                                   if (result.completed()) user.setBrandingLogo(logo);
                                   if (gear) gear->hide();
                                 });
}

}  // namespace zelvo
