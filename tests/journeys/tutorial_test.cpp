// Every coach mark over the real screen that it explains, on each device and in each language.
#include "frame/tutorial.h"

#include <set>
#include <tuple>

#include <fmt/core.h>

#include "base/text.h"
#include "desktop/device_profile.h"
#include "drive/visible_items.h"
#include "editor_rig.h"
#include "engine/native_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "frame/coach_mark.h"
#include "frame/fonts.h"
#include "frame/metrics.h"
#include "frame/texts.h"
#include "frame/translations.h"
#include "frame/tutorial_screens.h"

namespace zelvo {
namespace {

/// Of their full size. A message is then still as large as ordinary text.
constexpr double smallestWords = 0.66;
/// The strip at the foot of the screen where a closed options panel rests.
constexpr double bottomBarHeight = 44;
/// How far a row's box may reach beyond what it shows, on either side and above or below.
constexpr double rowMargin = 30;
constexpr double rowGap = 20;
/// Anything higher is a page or a list rather than a row of it.
constexpr double largestRow = 250;
/// Between a spot's box and the screen's edge: half the rim, and some air.
constexpr double spotEdgeGap = 3;

/// The message's, in the size of its font.
constexpr double wordsWidth = 580;
constexpr double messageSize = 42;

/// Edges within this count as one: boxes lie on whole pixels of the screen.
constexpr double roundedEdge = 0.5;

/// More than touching.
bool overlaps(const Rect& a, const Rect& b) {
  const Rect shared = a.intersected(b);
  return shared.width > 1 && shared.height > 1;
}

Node* findNode(Node& node, const std::function<bool(const Node&)>& matches) {
  if (matches(node)) return &node;
  if (!node.asGroup()) return nullptr;
  for (const auto& child : node.asGroup()->children()) {
    if (Node* found = findNode(*child, matches)) return found;
  }
  return nullptr;
}

Node* descendant(Node& root, const std::string& id) {
  return findNode(root, [&](const Node& node) { return node.id() == id; });
}

std::vector<const Node*> descendants(Node& root, const std::string& id) {
  std::vector<const Node*> found;
  findNode(root, [&](const Node& node) {
    if (node.id() == id && node.isShown()) found.push_back(&node);
    return false;
  });
  return found;
}

/// Of what it shows.
Rect shownBounds(Node& root) {
  Rect box;
  findNode(root, [&](const Node& node) {
    if (!node.asGroup() && node.isShown()) box = box.united(node.contentBounds());
    return false;
  });
  return box;
}

/// Of the figures that show something: a row's box may hold a touch area that runs on under what lies beside
/// it, such as a drawer's row under the screen that the drawer has pushed aside.
Rect paintedBounds(const Node& node) {
  if (!node.isShown()) return {};
  if (const Group* group = node.asGroup()) {
    Rect box;
    for (const auto& child : group->children()) box = box.united(paintedBounds(*child));
    return box;
  }
  const auto* shape = dynamic_cast<const Shape*>(&node);
  const bool paints =
      !shape || shape->fill().alpha > 0.05 || shape->stroke().width > 0 || shape->gradient().has_value();
  return paints ? node.contentBounds() : Rect{};
}

class CoachMarks : public AppRig, public testing::WithParamInterface<std::string> {
 protected:
  CoachMarks()
      : AppRig({.device = GetParam(), .launch = {.language = Language::English, .tutorialOff = true}}) {}

  /// Shows each of the marks over the screen as it is. They explain `control`.
  void check(const Target& control, const std::vector<std::string>& names) {
    checkOver(driver().expect(control).intersected(frame().stage.contentArea()), names);
  }

  void checkOver(const Rect& box, const std::vector<std::string>& names) {
    const std::vector<VisibleNode> beneath = visibleNodes(frame().stage);
    for (const std::string& name : names) {
      for (const Language language : allLanguages) {
        SCOPED_TRACE(name + " in " + codeOf(language));
        frame().translations.setLanguage(language);
        auto& mark = frame().stage.add<CoachMark>(frame(), {.name = name});
        checkLayout(mark, box);
        if (language == Language::Chinese) checkLines(mark, name);
        checkAgainst(mark, beneath);
        // Painting every one of them takes minutes, which only someone who will look at them wants.
        if (std::getenv("ZELVO_SHOTS")) shot(GetParam() + '-' + codeOf(language) + '-' + name);
        mark.remove();
      }
      checked.insert(name);
    }
    frame().translations.setLanguage(Language::English);
    runner.checkFaults();
  }

  std::set<std::string> checked;

 private:
  /// Chinese sets no blanks between words, so its texts mark where a line may break. Lines break only there
  /// and are even: none is left with a character or two.
  void checkLines(Group& mark, const std::string& name) {
    const std::u32string marked =
        toCodePoints(frame().translations.getTutorialText(frame().tutorial.screens().at(name).message));
    const char32_t breakMark = toCodePoints(lineBreakMark).front();
    // Where a line may begin, counted in characters other than blanks.
    std::set<std::size_t> breaks{0};
    std::size_t count = 0;
    for (const char32_t c : marked) {
      if (c == breakMark || c == ' ') breaks.insert(count);
      if (c != breakMark && c != ' ') ++count;
    }
    const auto widthOf = widthsOn(frame().stage, FONT8, messageSize);
    const std::string shown = static_cast<const Text&>(*descendant(mark, "tutorial_message")).text();
    std::size_t start = 0;
    std::size_t fewest = count;
    double narrowest = wordsWidth;
    double widest = 0;
    for (const std::string& line : split(shown, '\n')) {
      EXPECT_TRUE(breaks.contains(start)) << "a word is split before \"" << line << '"';
      const auto length = static_cast<std::size_t>(
          std::ranges::count_if(toCodePoints(line), [](char32_t c) { return c != ' '; }));
      start += length;
      fewest = std::min(fewest, length);
      const double width = widthOf(line);
      EXPECT_LE(width, wordsWidth) << line;
      narrowest = std::min(narrowest, width);
      widest = std::max(widest, width);
    }
    EXPECT_GE(fewest, 3) << shown;
    EXPECT_GE(narrowest, widest / 2) << shown;
  }

  void checkLayout(Group& mark, const Rect& control) {
    const Rect spot = descendant(mark, "tutorial_spot")->contentBounds();
    EXPECT_TRUE(control.grown(50).contains(spot, roundedEdge));
    EXPECT_GT(std::min(spot.width, spot.height), 40);
    const Rect shared = spot.intersected(control);
    EXPECT_GT(shared.width * shared.height, 0.4 * control.width * control.height);

    Node& words = *descendant(mark, "tutorial_words");
    const Rect shown = shownBounds(words);
    EXPECT_TRUE(shown.intersected(spot).isEmpty());
    EXPECT_TRUE(
        frame().stage.safeArea().intersected(frame().stage.contentArea()).contains(shown, roundedEdge));
    EXPECT_GE(words.yScale(), smallestWords);

    // Whole on the screen, with its rim clear of the edge, unless it is a row that spans the screen.
    if (spot.width < Metrics::W - 2 * spotEdgeGap) {
      EXPECT_TRUE(frame().stage.contentArea().grown(-spotEdgeGap).contains(spot, roundedEdge))
          << spot.left() << ", " << spot.top() << " " << spot.width << "x" << spot.height;
    }
    // Off the top bar and the strip at the foot.
    const Metrics& metrics = frame().metrics;
    const double top = metrics.halfSafeAreaHeightFactor + TOTALBARH;
    const double bottom = metrics.H - metrics.halfSafeAreaHeightFactor -
                          metrics.androidBottomSoftNavBarHeight - bottomBarHeight;
    EXPECT_GE(shown.top(), top - 0.5);
    EXPECT_LE(shown.bottom(), bottom + 0.5);
  }

  /// A backing covers each row of the screen beneath whole, or none of it. The word stands over nothing that
  /// could be taken for another control, nor level with a row that shows.
  void checkAgainst(Group& mark, const std::vector<VisibleNode>& beneath) {
    const Rect spot = descendant(mark, "tutorial_spot")->contentBounds();
    const std::vector<const Node*> backings = descendants(mark, "tutorial_backing");
    // A row's box may run past what it shows to the screen's edges.
    const auto hidden = [&](const Rect& item) {
      return std::ranges::any_of(backings, [&](const Node* backing) {
        const Rect box = backing->contentBounds();
        return Rect{box.x - rowMargin, box.y - rowGap, box.width + 2 * rowMargin, box.height + 2 * rowGap}
            .contains(item, roundedEdge);
      });
    };
    for (const Node* backing : backings) {
      for (const VisibleNode& row : beneath) {
        if (row.item.text.empty() || !overlaps(row.item.bounds, backing->contentBounds())) continue;
        EXPECT_TRUE(backing->contentBounds().contains(row.item.bounds, roundedEdge))
            << "the backing cuts \"" << row.item.text << '"';
      }
    }
    for (const Node* block : {descendant(mark, "tutorial_label"), descendant(mark, "tutorial_message")}) {
      for (const VisibleNode& row : beneath) {
        if (!row.item.text.empty() && overlaps(row.item.bounds, block->contentBounds()) &&
            !hidden(row.item.bounds)) {
          ADD_FAILURE() << "the words lie over \"" << row.item.text << "\" with no backing";
        }
      }
    }
    const Rect label = descendant(mark, "tutorial_label")->contentBounds();
    const Rect level{0, label.top(), Metrics::W, label.height};
    for (const VisibleNode& row : beneath) {
      const Rect item = row.item.bounds.intersected(paintedBounds(*row.node));
      if (item.isEmpty()) continue;
      // A page or a list, or the control of the spot itself.
      const Rect inSpot = item.intersected(spot);
      const bool isOwn = inSpot.width * inSpot.height > item.width * item.height / 2;
      if (hidden(item) || item.height > largestRow || isOwn) continue;
      EXPECT_FALSE(overlaps(item, label))
          << "the word lies over " << row.item.id << " \"" << row.item.text << "\" at " << item.left() << ", "
          << item.top() << " " << item.width << "x" << item.height;
      EXPECT_FALSE(!row.item.text.empty() && overlaps(item, level))
          << "the word is level with \"" << row.item.text << '"';
    }
  }
};
INSTANTIATE_TEST_SUITE_P(, CoachMarks, testing::ValuesIn(deviceNames()),
                         [](const auto& device) { return device.param; });

TEST_P(CoachMarks, LieOverTheirControlsAndTheirWordsFitInEveryLanguage) {
  run("include steps/register.txt");
  check("#appName", {"GeneralInfo"});
  run("tap #appName\ntype \"Bakery\"\ntap #next");
  check("#color_wheel", {"ColorScheme1"});
  check("#color_center", {"ColorScheme2"});
  check("#back", {"WizardBack"});
  run("tap #next");
  check("#select_icon", {"Icon"});
  check("#select_background", {"Splash", "Background"});
  run("tap #next");
  check("#swipe_menu", {"MenuType"});
  check("#style_grid", {"MenuType2"});
  run("tap #style_grid");
  check("#slot_1", {"MenuConfiguration"});
  check("#home_back", {"MenuBack"});
  check("#home_options", {"Publish"});

  run("tap #slot_1\npick Action_SMS\nenter");
  check("#number", {"NewSMS"});
  check("#label", {"SpecificationScreen"});
  run("tap #close");
  check("#template_picker", {"Slider"});
  run("pick Action_Email");
  check("#to", {"NewEmail"});
  run("tap #close\npick Media_YouTube");
  check("#address", {"VideoPlayer"});
  run("tap #close\npick Feed_RSS");
  // As the editor does when it plays its step.
  driver().expect("#editor_page");
  descendant(frame().stage, "editor_page")->setVisible(false);
  std::vector<std::string> addressEditors;
  for (const auto& [name, screen] : frame().tutorial.screens()) {
    if (!screen.example.empty()) addressEditors.push_back(name);
  }
  check("#address", addressEditors);
  run("tap #close\npick List_Simple");
  check("#new_record", {"AddRecord"});
  run("tap #new_record");
  check("#save", {"SaveRecord"});

  run("restart");
  check("#app_1", {"Main2", "Main3", "Main4"});
  check("#create", {"Main0", "Main5"});
  check("#panel", {"Main8"});
  // The default mark explains no control, so its spot is in the middle.
  checkOver(Rect::centeredOn(frame().metrics.center(), {150, 150}), {"Main1"});
  run("tap \"Bakery\"");
  check("#drawer_screens_&_actions", {"Main6"});
  EXPECT_EQ(checked.size(), frame().tutorial.screens().size());
}

class Coaching : public EditorRig {
 protected:
  void expectUncoveredMark(const std::string& name) {
    driver().expect("#" + name);
    const auto isNative = [](const Node& node) {
      return node.isShown() && dynamic_cast<const NativeView*>(&node);
    };
    EXPECT_EQ(findNode(frame().stage, isNative), nullptr) << name;
  }
};

TEST_F(Coaching, AnEditorPlaysItsStepWithNoNativeViewOverIt) {
  frame().tutorial.setOn(true);
  run("tap #slot_1");
  for (const auto& [templateId, name] : {std::pair{"Action_SMS", "NewSMS"},
                                         {"Action_Email", "NewEmail"},
                                         {"Media_YouTube", "VideoPlayer"},
                                         {"Action_Survey", "NewSurvey"},
                                         {"Feed_Tumblr", "NewTumblr"}}) {
    run(std::string("pick ") + templateId);
    expectUncoveredMark(name);
    run("tap #tutorial_spot\nexpect-no #tutorial\ntap #close");
  }
  run("pick List_Simple\ntap #new_record");
  expectUncoveredMark("SaveRecord");
}

TEST_F(Coaching, TheTapThatDismissesAMarkOverATextFieldLetsTheUserTypeIntoIt) {
  frame().tutorial.setOn(true);
  run("tap #slot_1");
  // A web address starts from "https://".
  for (const auto& [templateId, name, field, typed, shown] :
       {std::tuple{"Action_Email", "NewEmail", "#to", "ann@example.com", "ann@example.com"},
        {"Media_YouTube", "VideoPlayer", "#address", "abc", "abc"},
        {"Feed_RSS", "NewRSS", "#address", "example.com", "https://example.com"},
        {"Action_Survey", "NewSurvey", "#address", "abc", "https://abc"}}) {
    SCOPED_TRACE(name);
    run(fmt::format("pick {}\nexpect #{}\ntap {}\nexpect-no #tutorial", templateId, name, field));
    run(fmt::format("type \"{}\"\nexpect \"{}\"\nclear\ntap #close", typed, shown));
  }
  // A mark that explains a button only goes.
  run("pick List_Simple\ntap #new_record\nexpect #SaveRecord\ntap #save\nexpect-no #tutorial\nexpect #save");
}

TEST_F(Coaching, AJumpFromTheDrawerPlaysTheStepOnWhichItLands) {
  run("tap #home_back");
  frame().tutorial.setOn(true);
  frame().tutorial.setScreenState("drawer", true);
  run("tap #back\ntap @general_info\nexpect #GeneralInfo\ntap #tutorial_spot");
  run("tap #back\ntap @menu_style\nexpect #MenuType\ntap #tutorial_spot\nexpect-no #tutorial");
}

TEST_F(Coaching, TheMarksOfTheAppsListWaitUntilTheServicesPageHasClosed) {
  run("tap #home_back\ntap #back\nexpect #drawer");
  frame().tutorial.setOn(true);
  run("tap @services\nexpect #page\nexpect-no #tutorial\nback");
  expectUncoveredMark("Main2");
}

}  // namespace
}  // namespace zelvo
