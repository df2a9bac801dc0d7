/*
 * Drives the home screen by script and drag, and checks the outcome both on screen and in the
 * manifest file on disk. openDrawerOf() creates an app, writes links straight into the open
 * document, saves and restarts; openHomeScreenOf() goes one screen further, and every test begins
 * with one of the two. After that the checks read the file anew through stored() and
 * storedLabels(), so a change that reached the open document but not the disk is noticed.
 */
#include <fmt/core.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "app/application.h"
#include "document/manifest_controller.h"
#include "document/template_parameters.h"
#include "support/app_rig.h"

namespace zelvo {
namespace {

using Labels = std::vector<std::string>;

class HomeScreenJourney : public AppRig {
 protected:
  /// Makes an app with a screen for each label that isn't empty, and opens its drawer after a restart. "Call"
  /// is an action.
  void openDrawerOf(MenuType type, const Labels& labels) {
    run("include steps/register.txt\ninclude steps/wizard.txt");
    driver().settle();
    document().getManifest().setMenuType(type);
    // The slot advances for an empty label too, which leaves a gap: {"Ann", "Bob", "", "Cy"} fills
    // slots 1, 2 and 4.
    for (int slot = 0; const std::string& label : labels) {
      ++slot;
      if (label.empty()) continue;
      const TemplateEntry& entry = *TemplateParameters::entry(label == "Call" ? "Action_Dial" : "Feed_RSS");
      Link link;
      link.setLabel(label);
      link.setIcon(entry.icon());
      link.setCategory(entry.category);
      link.setTemplateId(entry.id);
      link.setValue(entry.makeContent());
      document().getManifest().setLink(link, slot);
    }
    // The links so far exist in the open document alone, so the save has to come before the
    // restart.
    ASSERT_TRUE(saveDocument());
    run("restart\ntap #app_1");
  }

  void openHomeScreenOf(MenuType type, const Labels& labels) {
    openDrawerOf(type, labels);
    run("tap @screens_&_actions");
  }

  // Needs an app to be open, as openDrawerOf() leaves it, because the result of getApp() is
  // dereferenced at once.
  App& app() { return *apps().getApp(); }
  Manifest stored() { return Manifest::load(app().getFolder() / Manifest::fileName).value(); }

  /// Up to the last filled slot.
  Labels storedLabels() {
    Labels labels;
    // Held in a local while the loop walks its links. The resizing below relies on ascending
    // slots: links in 1, 2 and 4 grow the list to 1, 2 and then 4 labels, with "" for slot 3.
    const Manifest manifest = stored();
    for (const auto& [slot, link] : manifest.getLinks()) {
      labels.resize(slot);
      labels.back() = link->label().value();
    }
    return labels;
  }

  Rect boxOf(int slot) { return driver().expect(fmt::format("#slot_{}", slot)); }

  /// A little past the other slot's centre, which is what makes that one give way.
  void dragSlot(int from, int to, Duration holdFirst = 0ms) {
    // The factor lengthens the way by 15 units whatever the distance: over 150 units it is 1.1, so
    // the drag ends 165 from its start. The two slots must differ, or the length would be zero.
    const Point start = boxOf(from).center();
    const Point way = boxOf(to).center() - start;
    driver().drag(start, start + way * (1 + 15 / way.length()), 600ms, holdFirst);
  }
};

class HomeScreenStyleJourney : public HomeScreenJourney, public testing::WithParamInterface<MenuType> {};

TEST_P(HomeScreenStyleJourney, ReorderingAndDeletingReachTheStoredDocumentAtOnce) {
  // Slot 13 is beyond what any style shows, and must stay where it is.
  const auto withHidden = [](Labels labels) {
    // Padding to 12 first puts the label added next at index 12, which is slot 13, however few
    // labels are given.
    labels.resize(12);
    labels.push_back("Hidden");
    return labels;
  };
  openHomeScreenOf(GetParam(), withHidden({"Ann", "Bob", "", "Cy"}));

  // Only this first drag holds before it moves. The later ones start at once, so the state that
  // the hold brings on has to outlast a drop.
  dragSlot(1, 3, 1200ms);
  EXPECT_EQ(storedLabels(), withHidden({"Bob", "", "Ann", "Cy"}));
  // Slot 2 is the empty one by now. Dragging it to 5 moves Ann and Cy up from 3 and 4 to 2 and 3.
  dragSlot(2, 5);
  EXPECT_EQ(storedLabels(), withHidden({"Bob", "Ann", "Cy"}));
  dragSlot(3, 2);
  EXPECT_EQ(storedLabels(), withHidden({"Bob", "Cy", "Ann"}));
  shot(fmt::format("home_editing_{}", nameOf(GetParam())));

  run("tap #delete_slot_2\nexpect ~\"Cy\"\ntap @cancel");
  EXPECT_EQ(storedLabels(), withHidden({"Bob", "Cy", "Ann"}));
  run("tap #delete_slot_2\ntap @delete\nexpect-no \"Cy\"\nexpect-no #delete_slot_2");
  // Unlike a drag, deleting closes no gap: Ann stays in slot 3.
  EXPECT_EQ(storedLabels(), withHidden({"Bob", "", "Ann"}));

  run("tap 520 40\nexpect-no #delete_slot_1");
  EXPECT_TRUE(boxOf(1).contains(driver().expect("Bob").center()));
  EXPECT_TRUE(boxOf(3).contains(driver().expect("Ann").center()));
  run("back\nexpect-no #home_screen");
  // Bob, Ann and the hidden link in slot 13.
  EXPECT_EQ(app().getNumberOfLinks(), 3);
}

INSTANTIATE_TEST_SUITE_P(, HomeScreenStyleJourney,
                         testing::Values(MenuType::Grid, MenuType::List, MenuType::Tabs, MenuType::LeftPanel),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST_F(HomeScreenJourney, AcceptingTabsRebuildsTheMenuAndThenPreviews) {
  openHomeScreenOf(MenuType::Grid, {"Ann", "Bob", "Cy"});
  run("tap #home_options\ntap @preview\nexpect @change_menu_permission\ntap @yes\nexpect #quit_preview");
  shot("home_preview_as_tabs");
  EXPECT_EQ(stored().menuType(), MenuType::Tabs);
  run("tap #quit_preview\nexpect-no #preview_page\nexpect #slot_5\nexpect-no #slot_6");
}

TEST_F(HomeScreenJourney, TabsAreOfferedOnlyOnce) {
  openHomeScreenOf(MenuType::Grid, {"Ann", "Bob", "Cy"});
  run("tap #home_options\ntap @preview\ntap @no\ntap #quit_preview\nexpect @rate_app\ntap #alert_2");
  // This script gives no answer between preview and quitting, so a second offer of tabs would be
  // in its way.
  run("tap #home_options\ntap @preview\ntap #quit_preview\nexpect-no #preview_page\nexpect #slot_12");
  EXPECT_EQ(stored().menuType(), MenuType::Grid);
}

TEST_F(HomeScreenJourney, AcceptingTabsFromTheDrawerSavesThemAndPreviews) {
  openDrawerOf(MenuType::Grid, {"Ann", "Bob", "Cy"});
  run("tap @preview\ntap @yes\nexpect #quit_preview");
  // Checked while the preview is still open: accepting must save by itself, not leaving the
  // preview.
  EXPECT_EQ(stored().menuType(), MenuType::Tabs);
  run("tap #quit_preview\nexpect @rate_app\ntap #alert_2");
  run("tap @screens_&_actions\nexpect #slot_5\nexpect-no #slot_6");
}

TEST_F(HomeScreenJourney, AnEmptyAppIsNeitherPreviewedNorPublished) {
  openHomeScreenOf(MenuType::Grid, {});
  for (const char* button : {"preview", "publish"}) {
    run(fmt::format("tap #home_options\ntap @{}\nexpect @alert_105\ntap @ok", button));
  }
  run("tap #home_back\nexpect-no #home_screen");
  EXPECT_FALSE(app().isPublished());
}

TEST_F(HomeScreenJourney, TabsThatBeginWithAnActionAreRefusedUntilItIsMoved) {
  openHomeScreenOf(MenuType::Tabs, {"Call", "Ann"});
  for (const char* button : {"preview", "publish"}) {
    run(fmt::format("tap #home_options\ntap @{}\nexpect @alert_203\ntap @ok", button));
  }
  EXPECT_FALSE(app().isPublished());

  // Ann moves to slot 1 and the action to slot 2, after which publishing goes through.
  dragSlot(1, 2, 1200ms);
  run("tap #home_options\ntap @publish\ntap #published_close\nexpect-no #home_screen");
  run("tap #app_1\ntap @screens_&_actions\ntap #home_options\nexpect @update");
}

TEST_F(HomeScreenJourney, TheBackKeyClosesThePublishedPanelAndStaysOnTheHomeScreen) {
  openHomeScreenOf(MenuType::List, {"Ann"});
  run("tap #home_options\ntap @publish\nexpect #published_close\nback\nexpect-no #published_close");
  EXPECT_TRUE(app().isPublished());
  run("expect #slot_1\nback\nexpect-no #home_screen");
}

}  // namespace
}  // namespace zelvo
