#include "bench/tour.h"

#include <fmt/core.h>
#include <malloc.h>

#include "bench/frame_meter.h"
#include "bench/sample_app.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zelvo::bench {
namespace {

constexpr double worstShare = 0.99;
constexpr int wizardSteps = 4;
constexpr Duration flickTime = 128ms;
constexpr Point listTop{320, 600};
constexpr Point listBottom{320, 1000};
constexpr Point cardsLeft{120, 760};
constexpr Point cardsRight{520, 760};
constexpr double pinchFactor = 2.5;

double heapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes() / 1e6;
#else
  const auto heap = mallinfo2();
  return (heap.uordblks + heap.hblkhd) / 1e6;
#endif
}

class Tour {
 public:
  Tour(Yardstick& yardstick, const Effort& effort) : yardstick_(yardstick), effort_(effort) {}

  TourFigures walk() {
    throughTheWizard();
    app_.fillHomeScreen();
    aroundTheHomeScreen();
    openEditors();
    submitEdits();
    throughThePicker();
    flickLists();
    visitEditors();
    return figures_;
  }

 private:
  FrameMeter newMeter() { return {app_, yardstick_, effort_}; }

  void record(const char* motion, const FrameMeter& meter) {
    figures_.motions.emplace_back(meter.frameAt(worstShare)).subject = motion;
  }

  /// `gestures` must end where they began.
  void measure(const char* motion, const std::function<void(FrameMeter&)>& gestures) {
    FrameMeter meter = newMeter();
    for (int round = 0; round < effort_.rounds; ++round) gestures(meter);
    record(motion, meter);
  }

  /// A complete screen offers only Done. Close leads out of any other through the picker.
  void closeEditor() {
    Driver& driver = app_.driver();
    for (driver.settle(); !driver.sees("#home_screen"); driver.settle()) {
      driver.tap(driver.sees("#done") ? "#done" : "#close");
    }
  }

  void throughTheWizard() {
    app_.run("tap #appName\ntype \"Bakery\"\nenter");
    measure("wizard slide", [this](FrameMeter& meter) {
      for (int step = 1; step < wizardSteps; ++step) meter.tap("#next");
      app_.run("tap #back\ntap #drawer_general_info");
    });
    app_.run("tap #next\nexpect #color_wheel\ntap #next");
    app_.chooseBackground();
    const Point photo = app_.driver().expect("#crop_frame").center();
    measure("crop pinch", [&](FrameMeter& meter) {
      meter.pinch(photo, pinchFactor);
      meter.pinch(photo, 1 / pinchFactor);
    });
    app_.run("tap #crop_frame\nexpect #background_preview\ntap #next");
  }

  void aroundTheHomeScreen() {
    app_.run("tap #home_back");
    measure("drawer", [](FrameMeter& meter) {
      meter.tap("#back");
      meter.tap("#drawer_menu_style");
    });
    app_.run("tap #back\ntap @screens_&_actions\nhold #slot_5 1200\nexpect #delete_slot_1");
    measure("wobbling grid", [](FrameMeter& meter) { meter.watch(1s); });
    app_.run("tap 520 60\nexpect-no #delete_slot_1");
    // Into an editor and out again, both ways: the slot's circle shrinks back, or a growing one shows the
    // menu.
    measure("circle zoom", [](FrameMeter& meter) {
      meter.tap(SampleApp::slot(SampleApp::slotCount));
      meter.tap("#close");
      meter.tap(SampleApp::slot(SampleApp::shortListSlot));
      meter.tap("#done");
    });
  }

  /// The tap makes the editor's scene, hidden, and sets off the circle of the app's colour that grows from
  /// the slot. Only when the circle fills the screen is the editor itself made and shown, on a background
  /// of that same colour. Until that frame the user sees nothing of it, so every frame of the zoom is part
  /// of the way to the editor's first frame, and is counted; the count ends with that frame, in which the
  /// editor's bar, and so its label field, first stands on the screen.
  void openEditors() {
    for (int slot = 1; slot <= std::min(SampleApp::slotCount, effort_.manyVisits); ++slot) {
      FrameMeter meter = newMeter();
      std::vector<double> openings;
      for (int round = 0; round < (effort_.rounds + 1) / 2; ++round) {
        openings.push_back(meter.workUntil(SampleApp::slot(slot), "#label"));
        closeEditor();
      }
      figures_.editorOpenings.push_back(
          {.value = median(openings), .yardstick = meter.yardstick(), .subject = SampleApp::contentOf(slot)});
    }
  }

  void submitEdits() {
    std::vector<double> longest;
    std::vector<double> yardsticks;
    for (int round = 0; round < effort_.rounds; ++round) {
      app_.driver().tap(SampleApp::slot(SampleApp::shortListSlot));
      app_.run(fmt::format("tap #label\nclear\ntype \"Menu {}\"\nenter", round));
      FrameMeter meter = newMeter();
      meter.tap("#done");
      app_.driver().expect("#home_screen");
      const Measurement frame = meter.frameAt(1);
      longest.push_back(frame.value);
      yardsticks.push_back(frame.yardstick);
    }
    figures_.doneFrame = {median(longest), median(yardsticks)};
  }

  void throughThePicker() {
    app_.driver().tap(SampleApp::slot(SampleApp::slotCount));
    app_.run("expect #template_picker\ntap #card_Images");
    measure("template carousel", [](FrameMeter& meter) {
      meter.drag(cardsRight, cardsLeft, flickTime);
      meter.drag(cardsLeft, cardsRight, flickTime);
    });
    closeEditor();
  }

  void flickLists() {
    FrameMeter shortList = newMeter();
    FrameMeter longList = newMeter();
    const auto flick = [this](FrameMeter& meter, int slot) {
      app_.driver().tap(SampleApp::slot(slot));
      app_.driver().expect("#list");
      meter.drag(listBottom, listTop, flickTime);
      meter.drag(listTop, listBottom, flickTime);
      closeEditor();
    };
    for (int round = 0; round < effort_.rounds; ++round) {
      flick(shortList, SampleApp::shortListSlot);
      flick(longList, SampleApp::longListSlot);
    }
    record("list flick", longList);
    figures_.longList = {longList.frameAt(0.5).value, shortList.frameAt(0.5).value};
  }

  void visitEditors() {
    // Both counts are multiples of this, so that the heap is read after the same editor both times.
    constexpr int editorsInTurn = 10;
    figures_.growth.unit = "MB";
    for (int visit = 1; visit <= effort_.manyVisits; ++visit) {
      app_.driver().tap(SampleApp::slot(SampleApp::slotCount - visit % editorsInTurn));
      closeEditor();
      if (visit == effort_.fewVisits) figures_.growth.yardstick = heapMegabytes();
    }
    figures_.growth.value = heapMegabytes();
  }

  Yardstick& yardstick_;
  Effort effort_;
  SampleApp app_;
  TourFigures figures_;
};

}  // namespace

TourFigures measureTour(Yardstick& yardstick, const Effort& effort) {
  return Tour(yardstick, effort).walk();
}

}  // namespace zelvo::bench
