#include "frame/coach_mark.h"

#include <stdexcept>

#include "frame/frame.h"
#include "frame/texts.h"
#include "frame/touch_overlay.h"
#include "frame/translations.h"
#include "frame/tutorial_screens.h"

namespace zelvo {
namespace {

constexpr double labelSize = 52;
constexpr double messageSize = 42;
constexpr double messageWidth = 580;
constexpr Color messageColor = Color::hex(0xBFE8FF);
constexpr double rimWidth = 4;
constexpr Duration fadeTime = 250ms;
constexpr Duration slideTime = 300ms;

using Edge = TutorialScreen::Edge;

const TutorialScreen& screenNamed(const std::string& name) {
  const auto found = tutorialScreens().find(name);
  if (found == tutorialScreens().end()) throw std::logic_error("no tutorial screen is named " + name);
  return found->second;
}

std::string messageOf(Frame& frame, const std::string& name, std::string example) {
  const std::string message = frame.translations.getTutorialText(name);
  if (example.empty()) return message;
  if (const auto open = example.find('{'); open != std::string::npos) {
    const auto length = example.find('}') - open + 1;
    example.replace(open, length, frame.trans(example.substr(open + 1, length - 2)));
  }
  return message + '\n' + frame.trans("eg") + ' ' + example;
}

/// Where the top of the design lies on the screen.
double designTop(const Metrics& metrics, Edge edge) {
  const double spare = metrics.H - tutorialDesignSize.height;
  if (edge == Edge::Center) return spare / 2;
  return edge == Edge::Top ? metrics.halfSafeAreaHeightFactor : spare - metrics.halfSafeAreaHeightFactor;
}

Anchor messageAnchorOf(Edge edge) {
  if (edge == Edge::Center) return anchors::center;
  return edge == Edge::Top ? anchors::top : anchors::bottom;
}

Align alignmentOf(Anchor anchor) {
  if (anchor == anchors::left) return Align::Left;
  return anchor == anchors::right ? Align::Right : Align::Center;
}

}  // namespace

CoachMark::CoachMark(Frame& frame, Options options)
    : Group(frame.stage), options_(std::move(options)), shade_(add<Group>()), words_(add<Group>()) {
  const TutorialScreen& screen = screenNamed(options_.name);
  const Metrics& metrics = frame.metrics;
  setId(options_.name);
  addTouchBlocker(*this).toBack();

  // The spot and the words move as one, so that they keep their distance on a screen of any height.
  const Point origin{0, designTop(metrics, screen.edge)};
  const Point spotCenter = origin + screen.spot.center();
  auto& dim = shade_.add<Rectangle>(
      {.size = metrics.size(), .at = metrics.center(), .fill = colors::black.withAlpha(screen.dimAlpha)});
  dim.setHole(Rectangle::Hole{Rect::centeredOn(spotCenter - metrics.center(), screen.spot.size()),
                              screen.spotRadius});
  auto& spot = shade_.add<Rectangle>({.size = screen.spot.size(),
                                      .radius = screen.spotRadius,
                                      .at = spotCenter,
                                      .fill = colors::transparent,
                                      .stroke = {rimWidth, messageColor},
                                      .id = "tutorialSpot"});
  spot.touched.connect(listening_, [this](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Ended) dismiss();
    return true;
  });

  words_.setPosition(origin);
  words_.add<Text>({.text = frame.translations.getTutorialText(screen.label),
                    .font = FONT2,
                    .size = labelSize,
                    .at = screen.labelAt,
                    .anchor = screen.labelAnchor});
  autoWrappedText(words_, {.text = messageOf(frame, options_.name, screen.example),
                           .font = FONT8,
                           .size = messageSize,
                           .width = messageWidth,
                           .align = alignmentOf(screen.messageAnchor),
                           .at = {metrics.w, screen.messageY},
                           .anchor = messageAnchorOf(screen.edge),
                           .fill = messageColor});
}

void CoachMark::dismiss() {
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
