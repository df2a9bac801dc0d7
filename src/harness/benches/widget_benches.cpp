// The benches of bars, rows, slot buttons and animations.
#include <map>

#include "document/manifest_controller.h"
#include "document/template_parameters.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/coach_mark.h"
#include "frame/effects.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/image_circle.h"
#include "frame/loading_gear.h"
#include "frame/texts.h"
#include "frame/touch_overlay.h"
#include "frame/tutorial.h"
#include "harness/bench.h"
#include "harness/draggable_squares.h"
#include "harness/workbench.h"
#include "screens/editor/nav_bar.h"
#include "screens/home/home_menu_style.h"
#include "screens/home/slot_button.h"
#include "screens/templates/images/content_image_view.h"
#include "screens/templates/lists/search_toggle_button.h"
#include "widgets/rows/section_row.h"

namespace zelvo {
namespace {

constexpr Color purple = Color::rgb255(53, 0, 124);
// The fourth number is the opacity. At 200 of 255 the lines are about 78% opaque, and the button
// still shows through them.
constexpr Color red = Color::rgb255(255, 0, 0, 200);
constexpr double sectionRowHeight = 100;
constexpr double cornerMargin = 40;

constexpr double iconRowPitch = 34;
// The distance from an icon in the left column to the one beside it. The label's left edge is
// counted from its own icon, not from the page.
constexpr double iconColumnPitch = 340;
constexpr double iconMargin = 16;
constexpr double iconLabelLeft = 40;

constexpr Duration puffInterval = 1s;
constexpr Duration coachMarkFadeTime = 250ms;
constexpr double elasticRadius = 150;
constexpr Duration elasticTime = 1s;

void loadingSpinner(Workbench& bench) {
  bench.addBackground();
  // The gear is added after the background, so that it is drawn over it.
  bench.add<LoadingGear>(bench.frame).show();
}

/// The word "Next", which nudges to the right for as long as it plays.
class NextWord : public Group {
 public:
  // The group owns the text as its child and word_ merely refers to it, so the reference holds for
  // as long as the group does.
  NextWord(Frame& frame, Point at)
      : Group(frame.stage, at),
        word_(
            add<Text>({.text = frame.trans("next"), .font = FONT2, .size = 56, .anchor = anchors::topLeft})) {
  }

  void play() {
    // Two steps of 300ms move the word 30 to the right and back, and the end of the second calls
    // play() again. A round thus takes 600ms, and the loop has no end of its own: stop() breaks it
    // by cancelling the transition.
    animate(word_, {{.x = 30, .time = 300ms}, {.x = 0, .time = 300ms}}, Easing::InOutQuad,
            [this] { play(); });
  }

  void stop() {
    word_.cancelTransitions();
    // Cancelling leaves the word wherever it was between 0 and 30, so it is put back to where
    // play() starts.
    word_.setX(0);
  }

 private:
  Text& word_;
};

void nextWord(Workbench& bench) {
  auto& word = bench.add<NextWord>(bench.frame, Point{cornerMargin, cornerMargin});
  word.play();
  // The word plays for three seconds, rests for two, plays for another five and then stays still.
  // The second start shows that play() works again after a stop().
  bench.loop().after(word, 3s, [&word] { word.stop(); });
  bench.loop().after(word, 5s, [&word] { word.play(); });
  bench.loop().after(word, 10s, [&word] { word.stop(); });
}

void imageCircle(Workbench& bench) {
  bench.add<ImageCircle>().setPosition(bench.metrics.center());
}

void testNavBar(Workbench& bench) {
  // The blocker is added before the bar, so that it lies beneath it and the bar keeps its own
  // touches.
  addTouchBlocker(bench);
  bench
      .add<NavBar>(bench.frame, {.height = bench.metrics.TOTALBARWITHSAFEAREA,
                                 .color = purple,
                                 .labelLength = homeMenuStyle(MenuType::List).textLimit})
      .refresh({}, "");
}

void testToggleBar(Workbench& bench) {
  // Moves the bar up by half its height, so that its middle and not its top edge falls on the line
  // at h.
  bench.add<SearchToggleButton>(bench.frame, splashRGBColors)
      .setY(bench.metrics.h - SearchToggleButton::barHeight / 2);
}

void sectionRow(Workbench& bench) {
  // The selection is made before the row is built, so the row finds slot 1 as the current one.
  bench.document.indexSelected(1);
  // The table that a row usually stands in gives it its white.
  auto& cell = bench.add<Group>(Point{0, bench.metrics.h - sectionRowHeight / 2});
  cell.add<Rectangle>({.size = {contentWidth, sectionRowHeight}, .anchor = anchors::topLeft, .id = "row"});
  auto& row = cell.add<SectionRow>(
      bench.frame, {.height = sectionRowHeight, .chevron = true, .isFirst = true, .isLast = true});
  // The tap is taken by the whole cell, and deleteMode() decides the direction: a closed row
  // slides left to show its panel, an open one slides back. The row keeps the state, so there is
  // no second flag here to fall out of step.
  cell.tapped.connect(row, [&row](const TapEvent&) {
    row.deleteMode() ? row.swipeRight() : row.swipeLeft();
    return true;
  });
}

void menuIcon(Workbench& bench) {
  const Point center = bench.metrics.center();
  bench.addBackground();
  auto& button = bench.add<SlotButton>(bench.frame, listButton, bench.document.getManifest().appColor(), 1);
  button.setPosition(center);
  // An empty slot gives no link. The button then keeps the look it was made with, and the bench
  // still works.
  if (Link* link = bench.document.getManifest().getLink(1)) {
    button.setIconAndLabel(link->getLabelAndIcon(), homeMenuStyle(MenuType::List).textLimit);
  }
  // One line is 2 wide and as tall as the screen, the other as wide as the content and 2 high.
  // Both are centred on the button's position, so they cross where its centre should be. They come
  // after the button in order to lie over it.
  for (const Size line : {Size{2, bench.metrics.H}, Size{contentWidth, 2}}) {
    bench.add<Rectangle>({.size = line, .at = center, .fill = red});
  }
}

void testEmptyIcons(Workbench& bench) {
  bench.addBackground();
  const Rect area = bench.metrics.area().grown(-cornerMargin);
  const auto addButton = [&](const SlotStyle& style, Point corner, Anchor anchor, Color backdrop) {
    // The button is placed by one of its corners, but a position is a centre. A rectangle around
    // the origin gives the way from the centre to that corner, which is then taken off. For a size
    // of 100 by 80 the top left is at (-50, -40), so a corner at (40, 40) gives a centre at (90,
    // 80).
    const Point center = corner - Rect::centeredOn({}, style.size).at(anchor);
    // The backdrop has the button's size and position and is added first, so it lies behind it.
    bench.add<Rectangle>({.size = style.size, .at = center, .fill = backdrop});
    bench.add<SlotButton>(bench.frame, style, splashRGBColors, 1).setPosition(center);
  };
  // Two of the kinds are white, as they stand on the app's colour. A row is too wide to have a neighbour.
  addButton(gridButton, area.at(anchors::topLeft), anchors::topLeft, colors::white);
  addButton(tabButton, area.at(anchors::topRight), anchors::topRight, splashRGBColors);
  // The row starts at the left edge, outside the margin. Its bottom is lifted by the left panel
  // button's height and one more margin, which leaves 40 between it and the button in the corner
  // below.
  addButton(listButton, {0, area.bottom() - leftPanelButton.size.height - cornerMargin}, anchors::bottomLeft,
            colors::white);
  addButton(leftPanelButton, area.at(anchors::bottomRight), anchors::bottomRight,
            leftPanelColor(splashRGBColors));
}

void testIcons(Workbench& bench) {
  std::map<TemplateCategory, std::vector<const TemplateEntry*>> categories;
  // The map sorts the categories by their enum value, while the templates in a category keep the
  // order of all(). It holds pointers to the entries and not copies, so they have to stay in place
  // until the page is written.
  for (const TemplateEntry& entry : TemplateParameters::all()) categories[entry.category].push_back(&entry);

  Group& page =
      bench
          .add<ScrollView>(
              {.frame = bench.metrics.area(), .endPadding = iconRowPitch, .background = colors::white})
          .content();
  double y = bench.metrics.halfSafeAreaHeightFactor;
  // y is captured by reference, so a text lands at the height reached when write is called, and
  // the loops below move down by changing y. The text node is returned for those callers that
  // adjust it.
  const auto write = [&](std::string text, const char* font, double size, double x) -> Text& {
    return page.add<Text>({.text = std::move(text),
                           .font = font,
                           .size = size,
                           .at = {iconMargin + x, y},
                           .anchor = anchors::left,
                           .fill = colors::black});
  };
  for (const auto& [category, entries] : categories) {
    // One and a half rows, or 51, set a category's heading off from the icons above it.
    y += 1.5 * iconRowPitch;
    write(std::string(nameOf(category)), FONT8, 30, 0);
    for (std::size_t index = 0; index < entries.size(); ++index) {
      // Two templates share a row: an even index moves down and writes on the left, the odd one
      // after it stays at that height and writes on the right. Index 2 therefore starts the second
      // row.
      if (index % 2 == 0) y += iconRowPitch;
      const double x = index % 2 == 0 ? 0 : iconColumnPitch;
      write(entries[index]->icon().value, defaultIconFont, 30, x);
      // The width is what remains for a label in the right column after its icon and the margin.
      // The left column uses the same limit, so the labels in both are fitted alike.
      stringFontSize(write(entries[index]->id, FONT1, 20, x + iconLabelLeft),
                     contentWidth - iconColumnPitch - iconLabelLeft - iconMargin);
    }
  }
}

void puff(Workbench& bench) {
  const Point center = bench.metrics.center();
  bench.add<Circle>({.radius = 10, .at = center, .fill = splashRGBColors, .id = "circle"});
  // It is over in a moment, so it is played again and again.
  bench.loop().every(bench, puffInterval,
                     [&bench, center] { puffAnimation(bench.stage(), center, colors::white); });
}

void testContentImagePicker(Workbench& bench) {
  // The view needs its callback when it is made, but the callback needs the view. Both share this
  // handle, which is empty at first and is filled in once add has returned. Being weak, it doesn't
  // keep the view alive.
  const auto view = std::make_shared<Weak<ContentImageView>>();
  // The view says whether it holds a picture, so the same button takes it away or puts it in, and
  // no state is kept here.
  const auto toggle = [view](bool hasImage) {
    if (hasImage) return (*view)->removeImage();
    (*view)->addImage(Filetable{Directory::Resource, "assets/images/debugBackButton.png"});
  };
  *view = bench.add<ContentImageView>(
      {.onAddButtonRelease = toggle, .at = {0, bench.metrics.TOTALBARWITHSAFEAREA}});
}

void testImageSwipe(Workbench& bench) {
  // The squares set up their own touch handling, so adding them is all that is needed.
  bench.add<DraggableSquares>(bench.frame);
}

void showCoachMarks(Workbench& bench, std::map<std::string, TutorialScreen>::const_iterator screen) {
  // This ends the chain. Calling with begin() on an empty tutorial also stops here, before the
  // iterator is dereferenced.
  if (screen == bench.frame.tutorial.screens().end()) return;
  bench.print(screen->first);
  // The mark's onDone shows the next screen, so the marks follow one another without a loop. The
  // iterator is carried from one to the next, and for that the map of screens must not lose its
  // entries in the meantime.
  auto& mark = bench.add<CoachMark>(bench.frame, {.name = screen->first, .onDone = [&bench, screen] {
                                                    showCoachMarks(bench, std::next(screen));
                                                  }});
  mark.setAlpha(0.1);
  animate(mark, {.alpha = 1, .time = coachMarkFadeTime});
}

void generateTutorialWithAllScreens(Workbench& bench) {
  // The total is printed first, so the names that follow can be checked against it.
  bench.print("total screens :", std::to_string(bench.frame.tutorial.screens().size()));
  showCoachMarks(bench, bench.frame.tutorial.screens().begin());
}

void easingElastic(Workbench& bench) {
  auto& circle = bench.add<Circle>({.radius = elasticRadius, .at = bench.metrics.center(), .id = "circle"});
  bench.stage().tapped.connect(circle, [&circle](const TapEvent&) {
    // A tap may come while the circle is still swinging. Cancelling first keeps the old animation
    // from pulling against the new one.
    circle.cancelTransitions();
    // The circle starts as far left of the screen's left edge as its goal lies to the right of it.
    // With W at 640 and w at 320 it jumps to -320, where a radius of 150 keeps it out of sight,
    // and springs to 320.
    circle.setX(Metrics::w - Metrics::W);
    animate(circle, {.x = Metrics::w, .time = elasticTime}, outElasticSlow());
    return true;
  });
}

// The two entries marked App read the app's document: one selects a slot in it, the other takes
// its colour and first link.
constexpr Bench benches[] = {
    {"loadingSpinner", "The loading gear", loadingSpinner},
    {"nextWord", "An animated word that stops and starts", nextWord},
    {"imageCircle", "The holder of an image field", imageCircle},
    {"TestNavBar", "The screen editor's bar", testNavBar},
    {"testToggleBar", "The switch of a list's search", testToggleBar},
    {"sectionRow", "A row of a section list; a tap slides its delete panel", sectionRow, Bench::Needs::App},
    {"menuIcon", "A slot button of the list menu, with its centre marked", menuIcon, Bench::Needs::App},
    {"testEmptyIcons", "The four kinds of slot button, empty", testEmptyIcons},
    {"testIcons", "The icon of every template", testIcons},
    {"puffAnimation", "The puff in which a slot is emptied", puff},
    {"testContentImagePicker", "The header picture of a content block", testContentImagePicker},
    {"testImageSwipe", "Twelve squares to hold and drag", testImageSwipe},
    {"generateTutorialWithAllScreens", "Every coach mark in turn", generateTutorialWithAllScreens},
    {"easingElastic", "The slow elastic easing; tap anywhere", easingElastic},
};

}  // namespace

std::span<const Bench> widgetBenches() {
  return benches;
}

}  // namespace zelvo
