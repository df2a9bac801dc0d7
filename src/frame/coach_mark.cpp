#include "frame/coach_mark.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/image.h"
#include "engine/stage.h"
#include "frame/coach_mark_layout.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/rows_beneath.h"
#include "frame/texts.h"
#include "frame/touch_overlay.h"
#include "frame/translations.h"
#include "frame/tutorial.h"
#include "frame/tutorial_screens.h"

namespace zelvo {
namespace {

constexpr double defaultAlpha = 0.82;
constexpr double rimWidth = 4;
constexpr double boxRadius = 18;
/// Between the control and the rim.
constexpr double spotPadding = 8;
/// For a control that isn't on the screen, so that the mark can still be dismissed.
constexpr Size spareSpotSize{180, 180};
/// How far the picture's spot may lie from the control's own before the spot is cut over the control.
constexpr double spotTolerance = 12;
/// Between a spot's rim and the edge of the screen, so that the rim doesn't seem cut by it.
constexpr double edgeGap = 2;

constexpr double labelSize = 52;
constexpr double messageSize = 42;
constexpr double exampleSize = 32;
constexpr double hintSize = 28;
constexpr double wordsWidth = 580;
constexpr double lineGap = 8;
constexpr Color labelColor = colors::white;
constexpr Color messageColor = Color::hex(0xBFE8FF);
constexpr Color hintColor = Color::grey(0.85);
/// Over the dimmed screen this hides the text beneath all but entirely.
constexpr Color backingColor = colors::black.withAlpha(0.85);
constexpr double backingPadding = 12;
constexpr double backingRadius = 18;
/// The strip at the foot of every screen of the builder where its closed options panel rests. The words
/// keep off it and off the top bar.
constexpr double bottomBarHeight = 44;

constexpr Duration fadeTime = 250ms;
constexpr Duration slideTime = 300ms;

const TutorialScreen& screenNamed(const Tutorial& tutorial, const std::string& name) {
  const auto found = tutorial.screens().find(name);
  if (found == tutorial.screens().end()) throw std::logic_error("no tutorial screen is named " + name);
  return found->second;
}

std::string translatedExample(Frame& frame, std::string example) {
  if (const auto open = example.find('{'); open != std::string::npos) {
    const auto length = example.find('}') - open + 1;
    example.replace(open, length, frame.trans(example.substr(open + 1, length - 2)));
  }
  return frame.trans("eg") + ' ' + example;
}

Color dimOf(const TutorialScreen& screen) {
  return colors::black.withAlpha(screen.imageAlpha.value_or(defaultAlpha));
}

double spotRadius(const TutorialScreen& screen, const Rect& spot) {
  const double halfSide = std::min(spot.width, spot.height) / 2;
  return screen.spot == TutorialScreen::Spot::Round ? halfSide : std::min(boxRadius, halfSide);
}

/// Where the picture lies on this screen.
Rect pictureBoxOn(const TutorialScreen& screen, const Metrics& metrics) {
  switch (screen.imageReferencePoint) {
    case TutorialScreen::Place::Top:
      return {0, metrics.halfSafeAreaHeightFactor, tutorialDesign.width, tutorialDesign.height};
    case TutorialScreen::Place::Bottom:
      return {0, metrics.H - metrics.halfSafeAreaHeightFactor - tutorialDesign.height, tutorialDesign.width,
              tutorialDesign.height};
    case TutorialScreen::Place::Center: break;
  }
  return Rect::centeredOn(metrics.center(), tutorialDesign);
}

/// From the design to this screen, stretched to its height.
Point converted(Point design, const Metrics& metrics) {
  return {metrics.W * design.x / tutorialDesign.width, metrics.H * design.y / tutorialDesign.height};
}

/// The part of a node that is on the screen.
Rect onScreen(const Node& node) {
  return node.contentBounds().intersected(node.stage().contentArea());
}

/// The topmost node with that id of which some part is on the screen.
Node* findControl(Node& node, const std::string& id) {
  if (!node.isShown() && !node.isTouchable()) return nullptr;
  if (node.id() == id) return onScreen(node).isEmpty() ? nullptr : &node;
  if (auto* group = dynamic_cast<Group*>(&node)) {
    for (const auto& child : group->children() | std::views::reverse) {
      if (Node* found = findControl(*child, id)) return found;
    }
  }
  return nullptr;
}

Node* controlOf(const TutorialScreen& screen, Stage& stage) {
  return screen.control.empty() ? nullptr : findControl(stage, screen.control);
}

/// The spot over the control where it is on the screen now.
std::optional<Rect> controlSpot(const TutorialScreen& screen, Stage& stage) {
  const Node* node = controlOf(screen, stage);
  if (!node) return std::nullopt;
  const Rect control = onScreen(*node);
  const Rect part = (Transform::translation(control.at(anchors::topLeft)) *
                     Transform::scaling(control.width, control.height))
                        .map(screen.part);
  // Round a row that spans the screen, padding would only show slivers of its neighbours.
  return part.grown(part.width < contentWidth ? spotPadding : 0);
}

/// Where a spot's rim shows whole, clear of the screen's edges. A row that spans the screen may run to them.
Rect spotArea(const Rect& spot, const Rect& screen) {
  return screen.grown(-rimWidth / 2 - (spot.width < contentWidth - rimWidth ? edgeGap : 0));
}

/// Inside the area: a round spot shrinks about its centre, a box first moves in as far as its padding.
Rect keptOnScreen(const TutorialScreen& screen, Rect spot, const Rect& area) {
  if (screen.spot == TutorialScreen::Spot::Round) {
    const Point center = spot.center();
    const double radius =
        std::min({std::max(spot.width, spot.height) / 2, center.x - area.left(), area.right() - center.x,
                  center.y - area.top(), area.bottom() - center.y});
    return Rect::centeredOn(center, {2 * radius, 2 * radius});
  }
  const auto moved = [](double start, double length, double low, double high) {
    const double inside = length > high - low ? start : std::clamp(start, low, high - length);
    return std::clamp(inside, start - spotPadding, start + spotPadding);
  };
  spot.x = moved(spot.x, spot.width, area.left(), area.right());
  spot.y = moved(spot.y, spot.height, area.top(), area.bottom());
  return spot.intersected(area);
}

/// Where the group's children lie in its parent, but for one of them.
Rect boundsLeavingOut(const Group& group, const Node& leftOut) {
  Rect box;
  for (const auto& child : group.children()) {
    if (child.get() != &leftOut) box = box.united(child->bounds());
  }
  return group.transform().map(box);
}

bool isNear(const Rect& a, const Rect& b) {
  return std::abs(a.left() - b.left()) <= spotTolerance && std::abs(a.right() - b.right()) <= spotTolerance &&
         std::abs(a.top() - b.top()) <= spotTolerance && std::abs(a.bottom() - b.bottom()) <= spotTolerance;
}

}  // namespace

CoachMark::CoachMark(Frame& frame, Options options)
    : Group(frame.stage),
      options_(std::move(options)),
      screen_(screenNamed(frame.tutorial, options_.name)),
      shade_(add<Group>()),
      picture_(shade_.add<Image>({.file = "assets/images/Tutorial/" + screen_.image + ".png",
                                  .size = tutorialDesign,
                                  .anchor = anchors::topLeft})),
      bandAbove_(shade_.add<Rectangle>(
          {.size = {contentWidth, frame.metrics.h}, .anchor = anchors::bottomLeft, .fill = dimOf(screen_)})),
      bandBelow_(shade_.add<Rectangle>(
          {.size = {contentWidth, frame.metrics.h}, .anchor = anchors::topLeft, .fill = dimOf(screen_)})),
      dim_(shade_.add<Rectangle>(
          {.size = frame.metrics.size(), .at = frame.metrics.center(), .fill = dimOf(screen_)})),
      spot_(shade_.add<Rectangle>(
          {.fill = colors::transparent, .stroke = {rimWidth, messageColor}, .id = "tutorial_spot"})),
      pictureSpot_(shade_.add<Rectangle>({.size = tutorialDesign, .fill = colors::transparent})),
      words_(add<Group>()),
      backing_(
          words_.add<Rectangle>({.radius = backingRadius, .fill = backingColor, .id = "tutorial_backing"})),
      label_(words_.add<Group>()),
      message_(words_.add<Group>()),
      frame_(frame),
      metrics_(frame.metrics),
      pictureBox_(pictureBoxOn(screen_, frame.metrics)) {
  setId(options_.name);
  addTouchBlocker(*this).toBack();
  addWords(frame);

  picture_.setPosition(pictureBox_.at(anchors::topLeft));
  bandAbove_.setPosition(pictureBox_.at(anchors::topLeft));
  bandBelow_.setPosition(pictureBox_.at(anchors::bottomLeft));
  pictureSpot_.setPosition(pictureBox_.center());
  pictureSpot_.setMask(
      Mask{.picture = "assets/masks/Tutorial/" + screen_.image + ".png", .size = tutorialDesign});

  // A screen may ask for its step while its controls are still moving in.
  followControl();
  stage().willPaint.connect(listening_, [this] { followControl(); });

  const auto dismissOnRelease = [this](const TouchEvent& touch) {
    if (touch.phase != TouchPhase::Ended) return true;
    if (options_.handsOnTouch && listening_.alive()) handOnTouch();
    dismiss();
    return true;
  };
  // Over the picture the mask says where the spot is, which for a round one is less than its box.
  spot_.touched.connect(listening_, [this, dismissOnRelease](const TouchEvent& touch) {
    return !showsPicture_ && dismissOnRelease(touch);
  });
  pictureSpot_.touched.connect(listening_, dismissOnRelease);
  frame.keyController.setBack(*this, [this] { dismiss(); });
}

void CoachMark::addWords(Frame& frame) {
  words_.setId("tutorial_words");
  const auto addText = [](Group& block, TextOptions text) {
    text.at = {0, block.children().empty() ? 0 : block.localBounds().bottom() + lineGap};
    text.anchor = anchors::top;
    text.align = Align::Center;
    auto& added = block.add<Text>(std::move(text));
    stringFontSize(added, wordsWidth);
    return &added;
  };
  TranslationsController& texts = frame.translations;
  // The handwriting leans past its first letter.
  addText(label_, {.text = ' ' + texts.getTutorialText(screen_.label),
                   .font = FONT2,
                   .size = labelSize,
                   .fill = labelColor,
                   .id = "tutorial_label"});
  addText(message_, {.text = balancedLines(texts.getTutorialText(screen_.message), wordsWidth,
                                           widthsOn(frame.stage, FONT8, messageSize)),
                     .font = FONT8,
                     .size = messageSize,
                     .width = wordsWidth,
                     .fill = messageColor,
                     .id = "tutorial_message"});
  // An address is shrunk to fit, since it would be hard to read across two lines.
  if (!screen_.example.empty()) {
    addText(message_,
            {.text = translatedExample(frame, screen_.example), .font = FONT8, .size = exampleSize});
  }
  hint_ = addText(
      message_, {.text = texts.getTutorialText("GoOn"), .font = FONT9, .size = hintSize, .fill = hintColor});
}

void CoachMark::followControl() {
  const Rect byPicture =
      Transform::translation(pictureBox_.at(anchors::topLeft)).map(screen_.spotCoordinates);
  const std::optional<Rect> byControl = controlSpot(screen_, stage());
  const Rect screen = stage().contentArea();
  // The picture's spot can't move, so where its rim would touch the edge the screen is dimmed instead.
  showsPicture_ = picture_.isLoaded() && spotArea(byPicture, screen).contains(byPicture) &&
                  (!byControl || isNear(*byControl, byPicture));
  Rect box = byPicture;
  if (!showsPicture_) {
    box = byControl.value_or(picture_.isLoaded() ? byPicture
                                                 : Rect::centeredOn(screen.center(), spareSpotSize));
    box = keptOnScreen(screen_, box, spotArea(box, screen));
  }

  for (Node* node : std::initializer_list<Node*>{&picture_, &bandAbove_, &bandBelow_, &pictureSpot_}) {
    node->setVisible(showsPicture_);
  }
  dim_.setVisible(!showsPicture_);
  const double radius = spotRadius(screen_, box);
  spot_.setSize(box.size());
  spot_.setPosition(box.center());
  spot_.setRadius(radius);
  dim_.setHole(Rectangle::Hole{Rect::centeredOn(box.center() - dim_.position(), box.size()), radius});

  const Beneath beneath = whatLiesBeneath(*this);
  if (placeWordsByDesign(box, beneath)) {
    backing_.setVisible(false);
    hint_->setVisible(true);
  } else {
    placeWordsBeside(box, beneath);
  }
}

Rect CoachMark::wordsArea() const {
  const double top = metrics_.halfSafeAreaHeightFactor + TOTALBARH;
  const double bottom = metrics_.H - metrics_.halfSafeAreaHeightFactor -
                        metrics_.androidBottomSoftNavBarHeight - bottomBarHeight;
  return stage()
      .safeArea()
      .intersected(stage().contentArea())
      .intersected({0, top, contentWidth, bottom - top});
}

bool CoachMark::placeWordsByDesign(const Rect& spot, const Beneath& beneath) {
  words_.setScale(1);
  words_.setPosition({});

  Point labelAt = converted(screen_.labelCoordinates, metrics_);
  double messageRise = 0.5;
  switch (screen_.imageReferencePoint) {
    case TutorialScreen::Place::Top:
      labelAt = screen_.labelCoordinates;
      messageRise = 0;
      break;
    case TutorialScreen::Place::Bottom:
      labelAt = {screen_.labelCoordinates.x,
                 metrics_.H - (tutorialDesign.height - screen_.labelCoordinates.y)};
      messageRise = 1;
      break;
    case TutorialScreen::Place::Center: break;
  }
  label_.setAnchor(screen_.labelReferencePoint);
  label_.setPosition(labelAt);
  message_.setAnchor(Anchor{screen_.messageReferencePoint.x, messageRise});
  message_.setPosition({Metrics::w, converted(screen_.messageCoordinates, metrics_).y});
  return fitsAsDesigned(label_.contentBounds().grown(backingPadding),
                        message_.contentBounds().grown(backingPadding), spot, beneath,
                        areaAround(spot, beneath.panels, wordsArea()));
}

void CoachMark::placeWordsBeside(const Rect& spot, const Beneath& beneath) {
  label_.setAnchor(anchors::top);
  label_.setPosition({});
  message_.setAnchor(anchors::top);
  message_.setPosition({0, label_.bounds().bottom() + lineGap});

  // In the words' own coordinates, with the backing's padding.
  const Rect words = label_.bounds().united(message_.bounds()).grown(backingPadding);
  const Rect withoutHint = label_.bounds().united(boundsLeavingOut(message_, *hint_)).grown(backingPadding);
  const WordsPlacement placement =
      placeBeside({.spot = spot,
                   .words = words.size(),
                   .withoutHint = withoutHint.size(),
                   .rows = beneath.rows,
                   .pictures = beneath.pictures,
                   .area = areaAround(spot, beneath.panels, wordsArea()),
                   .belowFirst = screen_.labelCoordinates.y >= screen_.spotCoordinates.center().y});
  hint_->setVisible(placement.hintShows);
  const Rect& placed = placement.hintShows ? words : withoutHint;
  words_.setScale(placement.scale);
  words_.setPosition(placement.box.at(anchors::topLeft) - placed.at(anchors::topLeft) * placement.scale);
  backing_.setVisible(placement.backing.has_value());
  if (placement.backing) {
    backing_.setSize(placement.backing->size() * (1 / placement.scale));
    backing_.setPosition(words_.contentToLocal(placement.backing->center()));
  }
}

void CoachMark::handOnTouch() {
  if (!frame_.tutorial.giveKeyboard) return;
  // The spot shows the control, so the control is what the user touched.
  if (Node* control = controlOf(screen_, stage())) frame_.tutorial.giveKeyboard(*control);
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
