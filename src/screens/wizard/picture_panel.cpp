/*
 * Takes a picture from the choice of a source to a cropped file, opening the same options panel
 * twice: first with its buttons, then with a crop window. onButton() closes the panel and leads to
 * pickPhoto(), edit() loads the photo and opens the panel again, and commit() writes the crop and
 * reports it. target_, set in open(), selects the window and the files for all these steps. The
 * panel's closed signal runs endEditing(), which empties the window again.
 */
#include "screens/wizard/picture_panel.h"

#include "frame/audio_controller.h"
#include "frame/frame.h"
#include "frame/image_utility.h"
#include "frame/texts.h"
#include "screens/stack/wizard_steps.h"
#include "screens/wizard/ratio_tab_bar.h"
#include "widgets/bars/status_bar.h"
#include "widgets/panels/image_tile.h"
#include "widgets/panels/options_panel_buttons.h"
#include "widgets/panels/photo_buttons.h"
#include "widgets/photo/photo_editing_frame.h"

namespace zelvo {
namespace {

constexpr Size iconFrameSize{380, 380};
constexpr double windowHeight = 616;
constexpr double tallWindowHeight = 830;
constexpr double diagonal = 660;
constexpr double tallDiagonal = 860;
/// The photo must cover a frame that is this much larger than the first one shown.
constexpr double metaFrameScale = 1.025;
/// Between the progress dots and the hint on their row.
constexpr double dotsGap = 20;

// The order matters, because the tab bar reports a ratio by its place, counted from 1. The entry
// labelled 2:3 takes the shape of backgroundSize, 422 / 640 = 0.659, and not exactly 0.667.
std::vector<CropRatio> backgroundRatios() {
  constexpr Size usual = PicturePanel::backgroundSize;
  return {
      {"4:5", 0.8}, {"3:4", 0.75}, {"2:3", usual.width / usual.height}, {"10:16", 0.625}, {"9:16", 0.5625}};
}

Size backgroundFrameSize(const Device& device, int ratio) {
  // The table holds width by height, so the reciprocal is height by width: 3:4 is tab 2, at index
  // 1, and gives 1 / 0.75 = 1.33.
  return getXYfromTGandH(1 / backgroundRatios().at(ratio - 1).value, device.isTall ? tallDiagonal : diagonal);
}

Filetable photoFile(PictureTarget target) {
  return {.filename = target == PictureTarget::Icon ? "source-icon.jpg" : "source-bg.jpg"};
}

}  // namespace

Filetable PicturePanel::cropFile(PictureTarget target) {
  return {.filename = target == PictureTarget::Icon ? "icontoupload.jpg" : "background.jpg"};
}

PicturePanel::PicturePanel(Frame& frame)
    : Group(frame.stage),
      frame_(frame),
      panel_(add<OptionsPanelButtons>(frame, {.buttons = photoButtons::all(), .id = "picture_panel"})),
      iconWindow_(addWindow(iconFrameSize, windowHeight)),
      backgroundWindow_(addBackgroundWindow()),
      // On the row of the progress dots, and clear of them: one for each step but the apps list.
      instruction_(
          add<InstructionText>(frame, {.left = KSStatusBar::dotsReach(wizardParameters.size() - 1) + dotsGap,
                                       .fit = InstructionText::Options::Fit::OneLine})) {
  panel_.disable();
  panel_.released.connect(*this, [this](const std::string& id) { onButton(id); });
  panel_.clicked.connect(*this, [this](bool) { commit(); });
  // The back key closes the panel too, which drops the photo.
  panel_.closed.connect(*this, [this] { endEditing(); });
}

PhotoEditingFrame& PicturePanel::addWindow(Size frameSize, double height, std::optional<Size> metaFrame) {
  auto& window = panel_.view().add<PhotoEditingFrame>(frame_, {.frameSize = frameSize,
                                                               .metaFrame = metaFrame,
                                                               .height = height,
                                                               .background = {.tile = panelTile},
                                                               .mask = Size{contentWidth, height}});
  window.setVisible(false);
  window.tapped.connect(window, [this](const TapEvent&) {
    commit();
    return true;
  });
  return window;
}

PhotoEditingFrame& PicturePanel::addBackgroundWindow() {
  const Size frameSize = backgroundFrameSize(frame_.device, RatioTabBar::firstSelected);
  PhotoEditingFrame& window = addWindow(frameSize, frame_.device.isTall ? tallWindowHeight : windowHeight,
                                        frameSize * metaFrameScale);
  auto& bar = window.add<RatioTabBar>(backgroundRatios());
  // The bar hangs below the window's own height, which is why edit() adds barHeight to the panel's
  // height for a background.
  bar.setY(window.height());
  bar.selected.connect(
      window, [this, &window](int ratio) { window.updateFrame(backgroundFrameSize(frame_.device, ratio)); });
  return window;
}

PhotoEditingFrame& PicturePanel::window() const {
  return target_ == PictureTarget::Icon ? iconWindow_ : backgroundWindow_;
}

void PicturePanel::open(PictureTarget target, bool hasPicture) {
  // target_ changes only here, and not while the panel is open or busy, because commit() and
  // endEditing() find their window through it.
  if (panel_.isBusy() || panel_.isOpened()) return;
  target_ = target;
  panel_.setButtonsHidden(false);
  panel_.setEnable(photoButtons::removePosition, hasPicture);
  panel_.open();
}

void PicturePanel::onButton(const std::string& id) {
  if (panel_.isBusy()) return;
  frame_.audioController.play(Sound::Touch);
  if (id == photoButtons::removeId) {
    panel_.close();
    removed.emit(target_);
  } else {
    // Picking waits for the panel to close, since edit() opens the same panel again and
    // endEditing(), run on closing, would clear a photo that was loaded too early.
    panel_.close([this, id] { pickPhoto(id); });
  }
}

void PicturePanel::pickPhoto(const std::string& buttonId) {
  const PhotoRequest request{.file = photoFile(target_), .screenKey = "background_image"};
  const auto picked = [this](std::optional<Filetable> photo) { photo ? edit(*photo) : finished.emit(); };
  photoButtons::pickPhoto(frame_.imageUtility, buttonId, *this, request, picked);
}

void PicturePanel::edit(const Filetable& photo) {
  const bool isIcon = target_ == PictureTarget::Icon;
  // A photo that can't be set leaves the panel closed, and finished tells the listener that
  // nothing more will come.
  if (!window().setImage(photo, isIcon ? iconSize : backgroundSize)) return finished.emit();
  window().setVisible(true);
  panel_.reset();
  panel_.setButtonsHidden(true);
  panel_.setHeight(window().height() + (isIcon ? 0 : RatioTabBar::barHeight));
  panel_.open();
  instruction_.show();
}

void PicturePanel::commit() {
  // A refused close() ends the call, so a crop isn't reported twice. The capture below needs the
  // image still in the window, so closed, which clears it through endEditing(), must not be
  // emitted before close() returns.
  if (!panel_.close()) return;
  if (window().hasImage()) {
    // cropped goes out ahead of finished, so a listener has the new picture by the time it hears
    // the end. If the capture fails, only finished follows.
    if (window().capture(cropFile(target_))) cropped.emit(target_);
  }
  if (instruction_.isShown()) instruction_.hide();
  finished.emit();
}

void PicturePanel::endEditing() {
  window().clear();
  window().setVisible(false);
  // commit() may have hidden the hint already, and it was never shown if the panel closes from its
  // buttons.
  if (instruction_.isShown()) instruction_.hide();
}

}  // namespace zelvo
