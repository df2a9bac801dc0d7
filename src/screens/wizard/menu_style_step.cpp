/*
 * Turns a ring of phone pictures into a choice of menu type, where the carousel's position,
 * counted from 1, stands for a style. Entering the scene moves the ring to the document's type; a
 * tap on the centred picture or moveToTab() writes the type back. The carousel's transition signal
 * keeps moving_, which tells onTap() whether the ring is at rest, and plays the tutorial after a
 * move once playsTutorial_ is set.
 */
#include "screens/wizard/menu_style_step.h"

#include <algorithm>
#include <array>

#include "document/manifest.h"
#include "engine/image.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/tutorial.h"
#include "widgets/scrollers/swipe_menu.h"

namespace zelvo {
namespace {

struct Style {
  MenuType type;
  const char* picture;
};

constexpr std::array<Style, 4> styles{{
    {MenuType::List, "assets/images/menuListScreen.png"},
    {MenuType::Grid, "assets/images/menuGridScreen.png"},
    {MenuType::Tabs, "assets/images/menuTabScreen.png"},
    {MenuType::LeftPanel, "assets/images/menuLeftPanel.png"},
}};

/// Every style is there twice, so that the ring's seam stays far out of sight.
constexpr int pictureCount = 2 * styles.size();
constexpr double pictureSpacing = 400;
constexpr Size shadeSize{22, 680};

constexpr Duration fadeTime = 250ms;
constexpr Duration tutorialDelay = 500ms;

// Positions start at 1 and wrap after the four styles: position 6 gives index 5 % 4 = 1, the grid,
// just as position 2 does.
const Style& styleAt(int position) {
  return styles[(position - 1) % styles.size()];
}

// The result lies in the first half of the ring, such as 2 for the grid. A type that the table
// lacks gives 4 + 1 = 5, which styleAt() takes for the list.
int firstPositionOf(MenuType type) {
  return static_cast<int>(std::ranges::find(styles, type, &Style::type) - styles.begin()) + 1;
}

}  // namespace

MenuStyleStep::MenuStyleStep(Services& services, const WizardStep& row, Callback moveForward)
    : StepScene(services, row, {}),
      moveForward_(std::move(moveForward)),
      phone_(addPhoneFrame()),
      chooser_(UILayer().add<Group>()),
      carousel_(addCarousel()) {
  addShades();
  chooser_.setClip(Rect{0, 0, sceneWidth(), sceneHeight()});
  chooser_.setAlpha(0);
  carousel_.transition.connect(*this, [this](const SwipeMenuTransition& move) {
    moving_ = move.phase == SwipeMenuTransition::Phase::Began;
    if (!moving_ && playsTutorial_) frame().tutorial.playTutorial(visit_, "step_51");
  });
}

SwipeMenu& MenuStyleStep::addCarousel() {
  Group& group = addPhoneGroup(chooser_);
  std::vector<Weak<Node>> pictures;
  for (int position = 1; position <= pictureCount; ++position) {
    const Style& style = styleAt(position);
    auto& picture = group.add<Image>({.file = style.picture,
                                      .size = phoneScreen.size(),
                                      .id = "style_" + std::string(nameOf(style.type))});
    picture.tapped.connect(picture, [this, position](const TapEvent& tap) {
      // The second half of a double tap would open the home screen again.
      if (tap.count == 1) onTap(position);
      return true;
    });
    pictures.emplace_back(picture);
  }
  return group.add<SwipeMenu>(frame(), {.objects = std::move(pictures),
                                        .left = -Metrics::w,
                                        .top = phoneScreen.top(),
                                        .width = pictureSpacing,
                                        .height = phoneScreen.height,
                                        .extraWidthForRect = contentWidth - pictureSpacing,
                                        .isZoomableObjects = true});
}

void MenuStyleStep::addShades() {
  // The left shade stands at x = 0 with scale 1, the right one at 2 * Metrics::w with scale -1.
  // The mirroring lets one picture, anchored at its left, reach inwards from both edges.
  for (const double side : {-1, 1}) {
    chooser_
        .add<Image>({.file = "assets/images/menuSelectionSides.png",
                     .size = shadeSize,
                     .at = {Metrics::w + side * Metrics::w, frame().metrics.h - barHeight()},
                     .anchor = anchors::left})
        .setScale(-side, 1);
  }
}

void MenuStyleStep::willEnterScene(const SceneTransition&) {
  visit_.restart();
  carousel_.goTo(firstPositionOf(manifest().menuType()), 0ms);
  phone_.setVisible(true);
  frame().navBarNext.emit(NavBarState::Done);
}

void MenuStyleStep::enterScene(const SceneTransition& transition) {
  // The chooser fades in only on the way forward and fades out only on the way back; in the other
  // two cases it changes at once.
  fadeTo(1, transition.isForward());
  loop().after(visit_, tutorialDelay, [this] { playsTutorial_ = true; });
}

void MenuStyleStep::willExitScene(const SceneTransition& transition) {
  visit_.end();
  playsTutorial_ = false;
  phone_.setVisible(false);
  fadeTo(0, !transition.isForward());
}

void MenuStyleStep::fadeTo(double alpha, bool animated) {
  chooser_.cancelTransitions();
  if (!animated) return chooser_.setAlpha(alpha);
  animate(chooser_, {.alpha = alpha, .time = fadeTime});
}

void MenuStyleStep::onTap(int position) {
  // While the ring moves, its position doesn't count as a choice, so a tap then only sends the
  // ring to the tapped picture.
  if (!moving_ && position == carousel_.getPos()) return isSceneReady(moveForward_);
  carousel_.goTo(position);
}

void MenuStyleStep::isSceneReady(Callback proceed) {
  if (!visit_.alive()) return;
  // The type is written before proceed() runs, so that whatever comes next finds it in the
  // document.
  manifest().setMenuType(styleAt(carousel_.getPos()).type);
  proceed();
}

void MenuStyleStep::moveToTab() {
  const int position = carousel_.getPos() + 1;
  manifest().setMenuType(styleAt(position).type);
  // This is no swipe, and the home screen is about to cover the step.
  const bool played = std::exchange(playsTutorial_, false);
  // The transition handler would start the tutorial if playsTutorial_ were still set when this
  // jump ends. The old value comes back afterwards, so later swipes still play it.
  carousel_.goTo(position, 0ms);
  playsTutorial_ = played;
}

}  // namespace zelvo
