/*
 * Joins Back, a masked title and Next into one bar and keeps the listeners in options_, because
 * they are reached in several ways. Touches go through the buttons, while presses sent by the
 * frame and the back key call the listeners directly. Next is replaced whenever the language
 * changes, so it is held as a weak reference and looked up through next_ at each use.
 */
#include "widgets/bars/wizard_nav_bar.h"

#include "frame/frame.h"
#include "frame/key_controller.h"
#include "widgets/buttons/buttons.h"
#include "widgets/buttons/nav_bar_button.h"

namespace zelvo {
namespace {

constexpr Point titleOrigin{45, TOPNAVBAR / 2};
constexpr Point maskCenter{contentWidth / 2 - 6, 44};
constexpr Point backCenter{33, TOPNAVBAR / 2};
constexpr Size backArea{88, TOPNAVBAR};

}  // namespace

// back_ takes its listeners from options_, which must stay declared before it.
KSWizardNavBar::KSWizardNavBar(Frame& frame, Options options)
    : Group(frame.stage),
      frame_(frame),
      options_(std::move(options)),
      back_(newButtonWithImage(frame, *this,
                               {.image = "assets/images/btnNavBarBack.png",
                                .overImage = "assets/images/btnNavBarBack-hover.png",
                                .size = backArea,
                                .button = {.onRelease = options_.backListener,
                                           .onLongTouch = options_.onBackLongTouch,
                                           .at = backCenter,
                                           .id = "back"}})) {
  if (options_.titleGroup) {
    auto& titles = add<Group>();
    // Sent to the back, the titles lie under Back, which was added before them.
    titles.toBack();
    // The mask belongs to the surrounding group, so it keeps its place in the bar if the title
    // group moves within it.
    titles.setMask(Mask{.picture = "assets/masks/nbMask.png", .at = maskCenter});
    titles.insert(*options_.titleGroup);
    options_.titleGroup->setPosition(titleOrigin);
  }
  // This makes the first Next, and must come before the handlers below, which use next_ without a
  // check.
  updateTranslations();
  frame.navBarNext.connect(*this,
                           [this](NavBarState state) { next_->setEnabled(state == NavBarState::Ready); });
  frame.navBarPressed.connect(*this, [this](NavBarPress button) {
    callIfSet(button == NavBarPress::Next ? options_.nextListener : options_.backListener);
  });
}

void KSWizardNavBar::setBackEnabled(bool enabled) {
  back_.setEnabled(enabled);
}

void KSWizardNavBar::showNextBtn() {
  next_->enable();
}

void KSWizardNavBar::hideNextBtn() {
  next_->disable();
}

void KSWizardNavBar::registerAndroidBack() {
  frame_.keyController.setBack(backKey_.restart(), [this] {
    // A disabled Back runs no listener that could reset the key action, so it is reset here;
    // otherwise the key would wait for work that never started.
    back_.isEnabled() ? callIfSet(options_.backListener) : frame_.keyController.resetKeyAction();
  });
}

void KSWizardNavBar::updateTranslations() {
  // The new button takes over whether the old one was enabled, at once and without motion, so the
  // exchange does not show as a change of state. On the first call there is no old button, and
  // Next starts disabled.
  const bool wasShown = next_ && next_->isEnabled();
  if (next_) next_->remove();
  next_ = add<NavBarButton>(frame_, {.onRelease = options_.nextListener});
  next_->setEnabled(wasShown, NavBarButton::Motion::AtOnce);
}

}  // namespace zelvo
