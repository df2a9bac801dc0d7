/*
 * Shows one picture in a slot and swaps it as the buttons of the photo panel ask. A released
 * button reaches answerButton(), which either empties the slot or, after a delay, has pick() ask
 * the platform for a photo. The photo arrives as a temporary file, and show() puts it in the slot.
 */
#include "harness/image_capture.h"

#include <fmt/core.h>

#include "engine/stage.h"
#include "engine/text.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "harness/workbench.h"
#include "widgets/panels/options_panel_buttons.h"
#include "widgets/panels/photo_buttons.h"

namespace zelvo {
namespace {

constexpr double titleSize = 32;
constexpr double titleTop = 50;
constexpr Size pictureSize{550, 550};
constexpr double pictureHeightShare = 0.35;
constexpr Duration cameraDelay = 200ms;
constexpr Duration libraryDelay = 1s;
constexpr Duration showDelay = 200ms;

}  // namespace

// The listeners keep the bench by reference, so it must outlive the panel. Doubled braces print as
// single ones: a click that opens the panel gives
// {"name":"optionsPanel","state":"click","isOpened":true}.
OptionsPanelButtons& addPhotoPanel(Group& parent, Workbench& bench) {
  auto& panel = parent.add<OptionsPanelButtons>(bench.frame, {.buttons = photoButtons::all()});
  panel.released.connect(panel, [&bench](const std::string& id) {
    bench.print(fmt::format(R"({{"name":"optionsPanel","state":"release","id":"{}"}})", id));
  });
  panel.clicked.connect(panel, [&bench](bool isOpened) {
    bench.print(fmt::format(R"({{"name":"optionsPanel","state":"click","isOpened":{}}})", isOpened));
  });
  return panel;
}

ImageCapture::ImageCapture(Workbench& bench)
    : Group(bench.stage()), slot_(add<Group>(Point{bench.metrics.w, pictureHeightShare * bench.metrics.H})) {
  add<Text>({.text = "Image cropping test. \nUpdate the image from options of panel",
             .font = FONT1,
             .size = titleSize,
             .width = contentWidth,
             .align = Align::Center,
             .at = {bench.metrics.w, titleTop + bench.metrics.halfSafeAreaHeightFactor}});
  show({.file = "assets/images/ColorPicker.png"});
  addPhotoPanel(*this, bench).released.connect(*this, [this](const std::string& id) { answerButton(id); });
}

void ImageCapture::answerButton(const std::string& id) {
  if (id == photoButtons::takeId) loop().after(*this, cameraDelay, [this] { pick(PhotoSource::Camera); });
  if (id == photoButtons::chooseId) loop().after(*this, libraryDelay, [this] { pick(PhotoSource::Library); });
  if (id == photoButtons::removeId) slot_.removeChildren();
}

void ImageCapture::pick(PhotoSource source) {
  Platform& platform = stage().platform();
  // An unavailable source ends in an alert, and the picture stays as it was.
  if (platform.access(source) == Access::Unavailable) {
    const char* lacking = source == PhotoSource::Camera ? "camera" : "photo library";
    return platform.showAlert(
        *this, {"Photo", fmt::format("This device does not have a {}.", lacking), {"OK"}}, [](int) {});
  }
  // Each pick writes to the same path, so a new photo replaces the file of the one before.
  const Path file = stage().folders().temporary / "myImage.jpg";
  platform.pickPhoto(*this, source, file, [this, file](std::optional<WriteResult> written) {
    // There are two things to check: whether there is a result at all, and whether the write it
    // reports succeeded. Otherwise the old picture stays.
    if (written && *written)
      loop().after(*this, showDelay, [this, file] { show({.bitmap = Bitmap::load(file)}); });
  });
}

// Size and id are set here whatever the caller passed, and the slot is emptied first so that it
// holds one picture at most.
void ImageCapture::show(ImageOptions picture) {
  picture.size = pictureSize;
  picture.id = "picture";
  slot_.removeChildren();
  slot_.add<Image>(std::move(picture));
}

}  // namespace zelvo
