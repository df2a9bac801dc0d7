/*
 * Builds the context that widgets and screens share, and takes it down in a safe order. The
 * services live together in one private struct, to which the frame's public references are bound
 * once it is made. The constructor then defines the fonts, fits texts to the language, and
 * connects failed and recovered writes to alerts. When the app resumes, the folder of documents is
 * compared with the one last known, and if it has been lost, `documentsLost` has its contents
 * written again. Flags in the private struct keep alerts about writes from piling up.
 */
#include "frame/frame.h"

#include <cstdio>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/fonts.h"
#include "frame/image_utility.h"
#include "frame/key_controller.h"
#include "frame/layout.h"
#include "frame/overlay_controller.h"
#include "frame/settings.h"
#include "frame/translations.h"
#include "frame/tutorial.h"

namespace zelvo {
namespace {

constexpr double bottomBandHeight = 104;
/// Russian words run long, so its texts are set smaller.
constexpr double russianSizeOffset = -3;

}  // namespace

// The services are made while the frame itself is still under construction. Their constructors may
// use the frame's members declared before `services_`, but not the references after it, which
// aren't bound yet. Among themselves they are made in the order of the fields below, so moving a
// field changes what the later ones can rely on.
struct Frame::Services {
  Services(Frame& frame, Settings settings)
      : settings(std::move(settings)),
        translations(frame.folders, frame.engine.storage),
        audioController(frame.loop, frame.platform),
        keyController(frame),
        overlays(frame),
        imageUtility(frame),
        tutorial(frame) {}

  Settings settings;
  TranslationsController translations;
  AudioController audioController;
  KeyController keyController;
  OverlayController overlays;
  ImageUtility imageUtility;
  Tutorial tutorial;
  // Weak, because `clearStage` removes the band while this struct lives on; raising it then does
  // nothing.
  Weak<Node> bottomNavBarOverlay;
  // Set while the alert of a failed write is open. The frame's const methods can change these
  // flags, as they reach them through a pointer.
  bool showsWriteFailure = false;
  /// What was kept has been written while the alert of its failure was open.
  bool savedSinceFailure = false;
  bool showsSavedAgain = false;
  /// The folder of documents that the app writes to, once there is one.
  std::optional<FileStamp> documentsFolder;
};

Frame::Frame(Engine& engine, Settings settings)
    : engine(engine),
      loop(engine.loop),
      stage(engine.stage),
      scenes(engine.scenes),
      platform(engine.platform),
      http(engine.http),
      folders(stage.folders()),
      metrics(platform.info()),
      device(platform.info(), metrics),
      services_(std::make_unique<Services>(*this, std::move(settings))),
      settings(services_->settings),
      translations(services_->translations),
      audioController(services_->audioController),
      keyController(services_->keyController),
      overlays(services_->overlays),
      imageUtility(services_->imageUtility),
      tutorial(services_->tutorial) {
  stage.setContentSize(metrics.size());
  defineFonts(stage.typesetter(), folders.resource);

  const auto fitTextsToLanguage = [this] {
    stage.typesetter().setSizeOffset(translations.lg() == Language::Russian ? russianSizeOffset : 0);
    platform.setLanguage(tagOf(translations.lg()));
  };
  // The signal tells only of later changes, so the language of the start is applied by hand.
  fitTextsToLanguage();
  translations.languageChanged.connect(*this, fitTextsToLanguage);
  translations.missing.connect(*this, [this](const std::string& text) { print("No text for " + text); });
  platform.setWording(*this, [this](std::string_view key) { return trans(key); });
  engine.storage.failed.connect(*this, [this](WriteResult failure) { showWriteFailure(failure); });
  engine.storage.safeAgain.connect(*this, [this] { showSavedAgain(); });
  platform.writeFailed.connect(*this, [this](WriteResult failure) { showWriteFailure(failure); });
  platform.writtenAgain.connect(*this, [this] { showSavedAgain(); });
  // Taken before any resume is handled, so that the first check has a folder to compare with.
  services_->documentsFolder = stampOf(folders.documents);
  platform.systemEvent.connect(*this, [this](SystemEvent event) {
    if (event == SystemEvent::Resume) checkDocumentsFolder();
  });
  // Setting the language that is already chosen has it stored again; where none was chosen, there
  // is nothing to store.
  documentsLost.connect(*this, [this] {
    if (const auto language = translations.getLanguage()) translations.setLanguage(*language);
    tutorial.storeAgain();
  });
  http.writeFailed.connect(*this, [this](WriteResult failure) { showWriteFailure(failure); });

  audioController.enableMixMode();
  layPermanentLayers();
}

Frame::~Frame() {
  // Nodes may use the services, so they go while those still exist. Ending the scope next stops
  // the callbacks tied to the frame before any of its members is destroyed.
  clearStage();
  scope_.end();
}

void Frame::layPermanentLayers() {
  stage.setBackground(colors::white);
  newBlueprintBG(stage).toBack();

  const auto addBlackBox = [](Group& parent, const Rect& box) -> Node& {
    return parent.add<Rectangle>({.size = box.size(), .at = box.center(), .fill = colors::black});
  };
  // The content area starts at x = 0, so a screen wider than the content starts at a negative x.
  // At -40, the margin is 40, and the boxes cover -40 to 0 and `metrics.W` to `metrics.W` + 40.
  // Without a margin no bars are made.
  if (const double margin = -stage.screenArea().x; margin > 0) {
    auto& sideBars = stage.add<Group>();
    addBlackBox(sideBars, {-margin, 0, margin, metrics.H});
    addBlackBox(sideBars, {metrics.W, 0, margin, metrics.H});
    // Overlays and effects slide in from beside the content, and must not show there.
    stage.willPaint.connect(sideBars, [&sideBars] { sideBars.toFront(); });
  }
  services_->bottomNavBarOverlay = addBlackBox(stage, {0, metrics.H, metrics.W, bottomBandHeight});
}

void Frame::raiseBottomNavBarOverlay() const {
  if (Node* band = services_->bottomNavBarOverlay.get()) band->toFront();
}

void Frame::clearStage() {
  loop.dispatch([this] {
    // The layer of scenes is the engine's, and stays for the next frame.
    Group& layer = scenes.layer();
    // The loop below removes the last child until it meets this layer. Were the layer not moved to
    // the back first, whatever lay behind it would stay.
    layer.toBack();
    while (stage.children().back().get() != &layer) stage.children().back()->remove();
    layer.removeChildren();
  });
}

std::string Frame::trans(std::string_view key) const {
  return translations.translateLabel(key);
}

void Frame::showTranslatedAlert(std::string_view key, const AlertOptions& options) const {
  showTranslatedAlert(*this, key, options, [](int) {});
}

void Frame::showTranslatedAlert(Lifetime lifetime, std::string_view key, const AlertOptions& options,
                                std::function<void(int)> answered) const {
  // The buttons keep the order of `options.buttons`, so the position passed to `answered` counts
  // through that list from 1. The copyable text is both offered to copy and added to the message
  // after an empty line.
  const TitledText text = translations.getAlertTranslation(key);
  Alert alert{.title = text.title, .message = text.description, .copyable = options.copyable};
  if (!options.copyable.empty()) alert.message += "\n\n" + options.copyable;
  for (const auto& label : options.buttons) alert.buttons.push_back(trans(label));
  audioController.play(options.sound);
  platform.showAlert(std::move(lifetime), std::move(alert), std::move(answered));
}

void Frame::showWriteFailure(WriteResult failure) const {
  // `exchange` sets the flag and returns what it was, so a second failure finds it set and leaves.
  if (std::exchange(services_->showsWriteFailure, true)) return;
  showTranslatedAlert(*this, failure == WriteResult::StorageFull ? "storage_full" : "write_failed",
                      {.sound = Sound::Warning}, [this](int) {
                        // The flag has to be cleared before `showSavedAgain` is called, which
                        // would otherwise put its alert off once more, with no answer left to
                        // bring it up.
                        services_->showsWriteFailure = false;
                        if (std::exchange(services_->savedSinceFailure, false)) showSavedAgain();
                      });
}

void Frame::showSavedAgain() const {
  // One alert at a time: this one follows that of the failure.
  if (services_->showsWriteFailure) {
    // The answer to the failure's alert picks this up. However many writes succeed meanwhile, one
    // alert follows.
    services_->savedSinceFailure = true;
    return;
  }
  if (std::exchange(services_->showsSavedAgain, true)) return;
  showTranslatedAlert(*this, "saved_again", {}, [this](int) { services_->showsSavedAgain = false; });
}

void Frame::checkDocumentsFolder() {
  std::optional<FileStamp>& known = services_->documentsFolder;
  const auto now = stampOf(folders.documents);
  // With no folder known yet, the present one, if any, is simply adopted. With one known, the same
  // folder only has its stamp renewed. A folder that is missing, or another in its place, counts
  // as lost.
  if (!known || (now && now->isSameFileAs(*known))) {
    known = now;
    return;
  }
  // What writes have made since is only a part.
  makeFolder(folders.documents);
  // The new folder is noted before the signal, so that the next resume doesn't take it for a loss
  // again.
  known = stampOf(folders.documents);
  documentsLost.emit();
}

void Frame::openUrl(const std::string& url) const {
  if (!platform.openUrl(url)) showTranslatedAlert("cant_open_address", {.copyable = url});
}

void Frame::print(std::string_view line) const {
  if (settings.debug) fmt::print(stderr, "{}\n", line);
}

const std::string& Frame::appKey() const {
  return device.isAndroid ? settings.androidAppKey : settings.appleAppKey;
}

bool Frame::isWhiteLabel() const {
  return appKey() == settings.whiteLabelKey;
}

}  // namespace zelvo
