/*
 * Builds the bar from its widgets and turns what the user does into signals, without touching the
 * link itself. Done and Close share the right-hand corner, and offerDone() swaps them when an
 * editor reports its state through frame.navBarNext. At level 0 both buttons go through
 * afterLabel(), so a typed label is emitted before the click. The link's icon and label come back
 * in through refresh(). A nested bar has no Close, icon or label, so refresh() and askForLabel()
 * may be called only at level 0.
 */
#include "screens/editor/nav_bar.h"

#include "document/template_parameters.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "screens/editor/icon_selection_bar.h"
#include "widgets/bars/nav_bar_back_button.h"
#include "widgets/buttons/buttons.h"
#include "widgets/buttons/nav_bar_button.h"
#include "widgets/fields/icon_field.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

constexpr double buttonsRight = contentWidth - 16;
constexpr double nestedDoneLift = 2;
constexpr Size closeTarget{88, 88};
constexpr double closePressedAlpha = 0.7;
constexpr Duration closeFadeTime = 100ms;
constexpr Duration closeReturnDelay = 200ms;

constexpr double iconX = contentWidth * 0.1;
constexpr double iconSide = 120;
constexpr double iconSize = 68;
constexpr Size badgeSize{78, 78};
constexpr double labelSize = 32;
constexpr double labelMargin = 4;
constexpr double hintAlpha = 0.7;

}  // namespace

NavBar::NavBar(Frame& frame, const Options& options)
    : Group(frame.stage), frame_(frame), options_(options), ink_(inkOn(options.color)) {
  // The order matters: the background goes beneath the rest, and the label's width is worked out
  // from that of Done.
  addBackground();
  // done_ and label_ are read when the button is released, so it doesn't matter that neither is
  // set yet.
  const auto clickDone = [this] { doneClicked.emit(done_->contentBounds().center()); };
  done_ = &add<NavBarButton>(frame, {.onRelease = afterLabel(clickDone),
                                     .defaultColor = ink_,
                                     .text = "done",
                                     .right = buttonsRight,
                                     .y = 0,
                                     .id = "done"});
  done_->setY(middle() - done_->height() / 2 - (options.isList ? nestedDoneLift : 0));
  if (!options.isList) {
    addClose();
    addIconField();
    addLabelField();
  }
  frame.navBarNext.connect(
      *this, [this](NavBarState state) { offerDone(state == NavBarState::Ready, closeReturnDelay); });
}

double NavBar::middle() const {
  // The centre of the part below the notch: with a height of 160, of which 40 lie under the notch,
  // (160 + 40) / 2 gives 100, which is 60 from either edge of the rest.
  return (options_.height + frame_.metrics.halfSafeAreaHeightFactor) / 2;
}

void NavBar::addBackground() {
  // Returns true for every touch, so that what lies behind the bar doesn't get it.
  const auto putKeyboardAway = [this](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) stage().dismissKeyboard();
    return true;
  };
  auto& background = add<Rectangle>(
      {.size = {Metrics::W, options_.height}, .anchor = anchors::topLeft, .fill = options_.color});
  background.touched.connect(*this, putKeyboardAway);
  background.makeModal();
}

void NavBar::addClose() {
  close_ = &newButtonWithImage(frame_, *this,
                               {.image = "assets/images/close.png",
                                .colors = {ink_, ink_.withAlpha(closePressedAlpha)},
                                .size = closeTarget,
                                .button = {.onRelease = afterLabel([this] { closeClicked.emit(); }),
                                           .at = {buttonsRight, middle()},
                                           .anchor = anchors::right,
                                           .id = "close"}});
}

void NavBar::addIconField() {
  IconFieldOptions field{
      .field = {.id = "icon",
                .cellWidth = iconSide,
                .cellHeight = iconSide,
                .look = FieldLook{.hintFontColor = ink_, .placeholderAlign = Align::Center}},
      .circle = {.size = {iconSide, iconSide}, .iconColor = ink_, .iconSize = iconSize, .noCircle = true},
      .panel = {.overColor = readableOnWhite(options_.color)}};
  if (options_.iconSelection == IconSelectionType::Scroll) {
    auto& strip = add<IconSelectionBar>(frame_, {.top = options_.height, .color = options_.color});
    // Puts the strip behind the background, so that it comes out from under the bar.
    strip.toBack();
    strip.selected.connect(*this, [this](const IconData& icon) { icon_->setIcon(icon); });
    strip.hidden.connect(*this, [this] { icon_->setNavIcon(icon_->getIcon()); });
    // Must be set before the options are moved into the field below.
    field.panelListener = [&strip](IconField& tapped) { strip.show(tapped.getIcon()); };
  }
  icon_ = &add<IconField>(frame_, std::move(field));
  icon_->setPosition({iconX - iconSide / 2, middle() - iconSide / 2});
  icon_->userInput.connect(*this, [this](const FieldEvent& event) {
    const bool ended = event.phase == InputPhase::Ended;
    // The icon is emitted before the panel is reported closed, because the scene then refreshes
    // the bar from the link, which must hold the new icon by that time.
    if (ended && icon_->getIcon()) iconChanged.emit(*icon_->getIcon());
    iconPanelMoved.emit(!ended);
  });

  badge_ = &add<Image>({.file = "assets/images/youtube_social_icon_white.png",
                        .size = badgeSize,
                        .at = {iconX, middle()},
                        .fill = ink_,
                        .id = "badge"});
  // Hidden until refresh() gets a YouTube icon, when it takes the place of the icon field.
  badge_->setVisible(false);
}

void NavBar::addLabelField() {
  const double left = iconX + iconSide / 2;
  const double top = frame_.metrics.halfSafeAreaHeightFactor;
  // The label fills the space between the icon's right edge and the left edge of Done.
  label_ = &add<TextField>(frame_, {.id = "label",
                                    .hintText = frame_.trans("title"),
                                    .cellWidth = buttonsRight - done_->width() - left,
                                    .cellHeight = options_.height - top,
                                    .charSize = options_.labelLength,
                                    .dismissKeyboardOnSubmission = true,
                                    .look = FieldLook{.fontStyle = FONT8,
                                                      .fontSize = labelSize,
                                                      .fontColor = ink_,
                                                      .hintFontColor = ink_.withAlpha(hintAlpha),
                                                      .marginLeft = labelMargin,
                                                      .marginRight = labelMargin,
                                                      .hideHintOnClick = true}});
  label_->setPosition({left, top});
  label_->userInput.connect(*this, [this](const FieldEvent& event) {
    if (event.phase == InputPhase::Ended) labelChanged.emit(event.value);
  });

  // A touch under the bar ends the typing, and still reaches whatever it was meant for.
  auto& outside = add<Rectangle>({.size = {Metrics::W, frame_.metrics.H - options_.height},
                                  .at = {0, options_.height},
                                  .anchor = anchors::topLeft});
  // It draws nothing. Whether it takes touches follows the label's focus, which is checked at each
  // event of the field.
  outside.setVisible(false);
  outside.touched.connect(*this, [this](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) stage().dismissKeyboard();
    return false;
  });
  label_->userInput.connect(outside,
                            [this, &outside](const FieldEvent&) { outside.setTouchable(label_->isFocus()); });
}

Callback NavBar::afterLabel(Callback action) {
  // If the label weren't stored first, navBarDoneClick() could find the link not ready and ask for
  // a label that has just been typed. A nested bar has no label, so there the action runs at once.
  return [this, action = std::move(action)] { label_ ? label_->looseFocus(*this, action) : action(); };
}

void NavBar::setBackText(const std::string& text) {
  // The button is made anew for a new text, and kept when the text is the same.
  if (back_ && back_->getText() == text) return;
  if (back_) back_->remove();
  const double top = frame_.metrics.halfSafeAreaHeightFactor;
  back_ = add<NavBarBackButton>(frame_, {.text = text,
                                         .height = options_.height - top,
                                         .onRelease = [this] { closeClicked.emit(); },
                                         .at = {0, middle()}});
  back_->setFillColor(options_.color);
}

void NavBar::refresh(const std::optional<IconData>& icon, const std::string& label) {
  if (icon) {
    icon_->setIcon(icon);
    badge_->setVisible(TemplateParameters::isYouTubeIcon(*icon));
    icon_->setVisible(!badge_->isVisible());
  }
  // What is being typed hasn't reached the link yet.
  if (!label_->isFocus()) label_->setText(label);
}

void NavBar::offerDone(bool offered, Duration closeDelay) {
  done_->setEnabled(offered);
  if (!close_) return;
  // Without this, a Close that waits out its delay would still appear after Done is offered. With
  // the delay of 200 ms and the fade of 100 ms, Close is fully back after 300 ms, and a Ready in
  // between stops it.
  close_->cancelTransitions();
  animate(*close_, {.alpha = offered ? 0 : 1, .time = closeFadeTime, .delay = offered ? 0ms : closeDelay});
}

void NavBar::askForLabel() {
  // The label gets the focus whichever button ends the alert.
  frame_.showTranslatedAlert(*this, "empty_label", {}, [this](int) { label_->setKeyboardFocus(); });
}

}  // namespace zelvo
