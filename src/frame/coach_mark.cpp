#include "frame/coach_mark.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/image.h"
#include "engine/native_view.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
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

constexpr double labelSize = 52;
constexpr double messageSize = 42;
constexpr double exampleSize = 32;
constexpr double hintSize = 28;
constexpr double wordsWidth = 580;
constexpr double lineGap = 8;
/// Between the words and both the spot and the edge of the screen.
constexpr double wordsMargin = 16;
constexpr Color labelColor = colors::white;
constexpr Color messageColor = Color::hex(0xBFE8FF);
constexpr Color hintColor = Color::grey(0.85);
/// Over the dimmed screen this hides the text beneath all but entirely.
constexpr Color backingColor = colors::black.withAlpha(0.85);
constexpr double backingPadding = 12;
constexpr double backingRadius = 18;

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
  const double padding = part.width < contentWidth ? spotPadding : 0;
  return part.grown(padding).intersected(stage.contentArea().grown(-rimWidth / 2));
}

bool isNear(const Rect& a, const Rect& b) {
  return std::abs(a.left() - b.left()) <= spotTolerance && std::abs(a.right() - b.right()) <= spotTolerance &&
         std::abs(a.top() - b.top()) <= spotTolerance && std::abs(a.bottom() - b.bottom()) <= spotTolerance;
}

bool holds(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.at(anchors::topLeft)) && outer.contains(inner.at(anchors::bottomRight));
}

/// Goes through the screen in the order of painting, and keeps the parts of texts within a box that
/// nothing opaque has covered since.
class TextFinder {
 public:
  TextFinder(const Node& skip, const Rect& box) : skip_(skip), box_(box) {}

  bool findsUnder(const Node& root) {
    visit(root, root.stage().contentArea());
    return !uncovered_.empty();
  }

 private:
  /// Only the part of a node within `clip` shows.
  void visit(const Node& node, Rect clip) {
    if (&node == &skip_ || !node.isShown()) return;
    if (node.clip()) clip = clip.intersected(node.contentTransform().map(*node.clip()));
    if (const Group* group = node.asGroup()) {
      for (const auto& child : group->children()) visit(*child, clip);
      return;
    }
    const auto* figure = dynamic_cast<const Figure*>(&node);
    if (!figure) return;
    const Rect bounds = node.contentBounds().intersected(clip);
    if (figure->isOpaque()) {
      std::erase_if(uncovered_, [&](const Rect& part) { return holds(bounds, part); });
    }
    const auto* text = dynamic_cast<const Text*>(&node);
    if ((text && !text->text().empty()) || dynamic_cast<const NativeView*>(&node)) {
      if (const Rect part = bounds.intersected(box_); !part.isEmpty()) uncovered_.push_back(part);
    }
  }

  const Node& skip_;
  Rect box_;
  std::vector<Rect> uncovered_;
};

}  // namespace

CoachMark::CoachMark(Frame& frame, Options options)
    : Group(frame.stage),
      options_(std::move(options)),
      screen_(screenNamed(options_.name)),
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
      label_(addBlock()),
      message_(addBlock()),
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

CoachMark::Block CoachMark::addBlock() {
  auto& backing =
      words_.add<Rectangle>({.radius = backingRadius, .fill = backingColor, .id = "tutorial_backing"});
  return {words_.add<Group>(), backing};
}

void CoachMark::addWords(Frame& frame) {
  words_.setId("tutorial_words");
  const auto addText = [](Group& block, TextOptions text) {
    text.at = {0, block.children().empty() ? 0 : block.localBounds().bottom() + lineGap};
    text.anchor = anchors::top;
    text.align = Align::Center;
    stringFontSize(block.add<Text>(std::move(text)), wordsWidth);
  };
  TranslationsController& texts = frame.translations;
  // The handwriting leans past its first letter.
  addText(label_.group, {.text = ' ' + texts.getTutorialText(screen_.label),
                         .font = FONT2,
                         .size = labelSize,
                         .fill = labelColor});
  addText(message_.group, {.text = texts.getTutorialText(screen_.message),
                           .font = FONT8,
                           .size = messageSize,
                           .width = wordsWidth,
                           .fill = messageColor});
  // An address is shrunk to fit, since it would be hard to read across two lines.
  if (!screen_.example.empty()) {
    addText(message_.group,
            {.text = translatedExample(frame, screen_.example), .font = FONT8, .size = exampleSize});
  }
  addText(message_.group,
          {.text = texts.getTutorialText("GoOn"), .font = FONT9, .size = hintSize, .fill = hintColor});
}

void CoachMark::followControl() {
  const Rect byPicture =
      Transform::translation(pictureBox_.at(anchors::topLeft)).map(screen_.spotCoordinates);
  const std::optional<Rect> byControl = controlSpot(screen_, stage());
  showsPicture_ = picture_.isLoaded() && (!byControl || isNear(*byControl, byPicture));
  const Rect box = showsPicture_
                       ? byPicture
                       : byControl.value_or(Rect::centeredOn(stage().contentArea().center(), spareSpotSize));

  for (Node* node : std::initializer_list<Node*>{&picture_, &bandAbove_, &bandBelow_, &pictureSpot_}) {
    node->setVisible(showsPicture_);
  }
  dim_.setVisible(!showsPicture_);
  const double radius = spotRadius(screen_, box);
  spot_.setSize(box.size());
  spot_.setPosition(box.center());
  spot_.setRadius(radius);
  dim_.setHole(Rectangle::Hole{Rect::centeredOn(box.center() - dim_.position(), box.size()), radius});

  if (!placeWordsByDesign(box)) placeWordsBeside(box);
  backWords();
}

bool CoachMark::placeWordsByDesign(const Rect& spot) {
  words_.setScale(1);
  words_.setAnchor(std::nullopt);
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
  label_.group.setAnchor(screen_.labelReferencePoint);
  label_.group.setPosition(labelAt);
  message_.group.setAnchor(Anchor{screen_.messageReferencePoint.x, messageRise});
  message_.group.setPosition({Metrics::w, converted(screen_.messageCoordinates, metrics_).y});

  const Rect area = stage().safeArea().intersected(stage().contentArea());
  const Rect label = label_.group.contentBounds().grown(backingPadding);
  const Rect message = message_.group.contentBounds().grown(backingPadding);
  // Together on one side of the spot, so that they read as one note about it.
  return holds(area, label) && holds(area, message) && label.intersected(message).isEmpty() &&
         label.united(message).intersected(spot).isEmpty();
}

/// Next to the spot, on the side that has more room. They shrink where even that is too little.
void CoachMark::placeWordsBeside(const Rect& spot) {
  label_.group.setAnchor(anchors::top);
  label_.group.setPosition({});
  message_.group.setAnchor(anchors::top);
  message_.group.setPosition({0, label_.group.bounds().bottom() + lineGap});
  const double height = message_.group.bounds().bottom() - label_.group.bounds().top() + 2 * backingPadding;

  const Rect area = stage().safeArea().intersected(stage().contentArea());
  const double above = spot.top() - area.top();
  const double below = area.bottom() - spot.bottom();
  const bool standsAbove = above > below;
  words_.setScale(std::clamp((std::max(above, below) - 2 * wordsMargin) / height, 0.0, 1.0));
  words_.setAnchor(standsAbove ? anchors::bottom : anchors::top);
  words_.setPosition({Metrics::w, standsAbove ? spot.top() - wordsMargin : spot.bottom() + wordsMargin});
}

/// Words that lie over other text get a backing, or neither could be read. Blocks that touch share one.
void CoachMark::backWords() {
  const Rect label = label_.group.bounds().grown(backingPadding);
  const Rect message = message_.group.bounds().grown(backingPadding);
  const bool shared = !label.intersected(message).isEmpty();
  const auto back = [this](Rectangle& backing, const Rect& box) {
    backing.setSize(box.size());
    backing.setPosition(box.center());
    backing.setVisible(TextFinder(*this, backing.contentBounds()).findsUnder(stage()));
  };
  if (shared) {
    back(label_.backing, label.united(message));
    message_.backing.setVisible(false);
  } else {
    back(label_.backing, label);
    back(message_.backing, message);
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
