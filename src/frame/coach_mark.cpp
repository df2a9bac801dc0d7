#include "frame/coach_mark.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/texts.h"
#include "frame/touch_overlay.h"
#include "frame/translations.h"
#include "frame/tutorial_screens.h"

namespace zelvo {
namespace {

constexpr double dimAlpha = 0.82;
constexpr double rimWidth = 4;
constexpr double boxRadius = 18;
/// Between the control and the rim.
constexpr double spotPadding = 8;
/// For a control that isn't on the screen, so that the mark can still be dismissed.
constexpr Size spareSpotSize{180, 180};

constexpr double labelSize = 52;
constexpr double messageSize = 42;
constexpr double exampleSize = 32;
constexpr double hintSize = 28;
constexpr double wordsWidth = 580;
constexpr double lineGap = 8;
/// Between the words and both the spot and the edge of the screen.
constexpr double wordsMargin = 16;
constexpr Color messageColor = Color::hex(0xBFE8FF);
constexpr Color hintColor = Color::grey(0.85);

constexpr Duration fadeTime = 250ms;
constexpr Duration slideTime = 300ms;

const TutorialScreen& screenNamed(const std::string& name) {
  const auto found = tutorialScreens().find(name);
  if (found == tutorialScreens().end()) throw std::logic_error("no tutorial screen is named " + name);
  return found->second;
}

std::string translatedExample(Frame& frame, std::string example) {
  if (const auto open = example.find('{'); open != std::string::npos) {
    const auto length = example.find('}') - open + 1;
    example.replace(open, length, frame.trans(example.substr(open + 1, length - 2)));
  }
  return frame.trans("eg") + ' ' + example;
}

/// The part of the topmost node with that id that is on the screen; empty when there is none.
Rect findControl(const Node& node, const std::string& id) {
  if (!node.isShown() && !node.isTouchable()) return {};
  if (node.id() == id) return node.contentBounds().intersected(node.stage().contentArea());
  if (const Group* group = node.asGroup()) {
    for (const auto& child : group->children() | std::views::reverse) {
      if (const Rect box = findControl(*child, id); !box.isEmpty()) return box;
    }
  }
  return {};
}

Rect spotOf(const TutorialScreen& screen, const Stage& stage) {
  const Rect control = screen.control.empty() ? Rect{} : findControl(stage, screen.control);
  if (control.isEmpty()) return Rect::centeredOn(stage.contentArea().center(), spareSpotSize);
  const Rect part = (Transform::translation(control.at(anchors::topLeft)) *
                     Transform::scaling(control.width, control.height))
                        .map(screen.part);
  // Round a row that spans the screen, padding would only show slivers of its neighbours.
  const double padding = part.width < contentWidth ? spotPadding : 0;
  return part.grown(padding).intersected(stage.contentArea().grown(-rimWidth / 2));
}

}  // namespace

CoachMark::CoachMark(Frame& frame, Options options)
    : Group(frame.stage),
      options_(std::move(options)),
      screen_(screenNamed(options_.name)),
      shade_(add<Group>()),
      dim_(shade_.add<Rectangle>({.size = frame.metrics.size(),
                                  .at = frame.metrics.center(),
                                  .fill = colors::black.withAlpha(dimAlpha)})),
      spot_(shade_.add<Rectangle>(
          {.fill = colors::transparent, .stroke = {rimWidth, messageColor}, .id = "tutorial_spot"})),
      words_(add<Group>()) {
  setId(options_.name);
  addTouchBlocker(*this).toBack();
  addWords(frame);

  // A screen may ask for its step while its controls are still moving in.
  followControl();
  stage().willPaint.connect(listening_, [this] { followControl(); });

  spot_.touched.connect(listening_, [this](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Ended) dismiss();
    return true;
  });
  frame.keyController.setBack(*this, [this] { dismiss(); });
}

void CoachMark::addWords(Frame& frame) {
  words_.setId("tutorial_words");
  const auto addText = [this](TextOptions text) {
    text.at = {0, words_.children().empty() ? 0 : words_.height() + lineGap};
    text.anchor = anchors::top;
    text.align = Align::Center;
    stringFontSize(words_.add<Text>(std::move(text)), wordsWidth);
  };
  TranslationsController& texts = frame.translations;
  addText({.text = texts.getTutorialText(screen_.label), .font = FONT2, .size = labelSize});
  addText({.text = texts.getTutorialText(options_.name),
           .font = FONT8,
           .size = messageSize,
           .width = wordsWidth,
           .fill = messageColor});
  // An address is shrunk to fit, since it would be hard to read across two lines.
  if (!screen_.example.empty()) {
    addText({.text = translatedExample(frame, screen_.example), .font = FONT8, .size = exampleSize});
  }
  addText({.text = texts.getTutorialText("GoOn"), .font = FONT9, .size = hintSize, .fill = hintColor});
}

void CoachMark::followControl() {
  const Rect box = spotOf(screen_, stage());
  const double halfSide = std::min(box.width, box.height) / 2;
  const double radius =
      screen_.spot == TutorialScreen::Spot::Round ? halfSide : std::min(boxRadius, halfSide);
  spot_.setSize(box.size());
  spot_.setPosition(box.center());
  spot_.setRadius(radius);
  dim_.setHole(Rectangle::Hole{Rect::centeredOn(box.center() - dim_.position(), box.size()), radius});
  placeWords(box);
}

/// Next to the spot, on the side that has more room. They shrink where even that is too little.
void CoachMark::placeWords(const Rect& spot) {
  const Rect area = stage().safeArea().intersected(stage().contentArea());
  const double above = spot.top() - area.top();
  const double below = area.bottom() - spot.bottom();
  const bool standsAbove = above > below;
  words_.setScale(std::clamp((std::max(above, below) - 2 * wordsMargin) / words_.height(), 0.0, 1.0));
  words_.setAnchor(standsAbove ? anchors::bottom : anchors::top);
  words_.setPosition({Metrics::w, standsAbove ? spot.top() - wordsMargin : spot.bottom() + wordsMargin});
}

void CoachMark::dismiss() {
  if (!listening_.alive()) return;
  listening_.end();
  cancelTransitions();
  if (options_.exit != Options::Exit::Fade) {
    animate(*this,
            {.x = options_.exit == Options::Exit::Left ? -contentWidth : contentWidth, .time = slideTime});
  }
  animate(words_, {.alpha = 0, .time = fadeTime});
  animate(shade_, {.alpha = 0, .time = fadeTime, .delay = fadeTime}, {}, [this] {
    remove();
    callIfSet(options_.onDone);
  });
}

}  // namespace zelvo
