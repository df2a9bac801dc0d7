/*
 * Loads the process and the stage, sends memory warnings and presses on the meter, then reads the
 * outcome from the text and colour of the meter's lines. The fixture starts the meter on the rig's
 * stage and keeps a weak handle, which turns false once the meter is gone. Figures are compared
 * before and after a load, since their absolute values depend on the machine.
 */
#include "harness/memory_analytics.h"

#include "base/text.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "engine/transition.h"
#include "support/rig.h"

namespace zelvo {
namespace {

class HarnessMeter : public Rig {
 protected:
  const Text& line(const std::string& id) const {
    for (const auto& child : meter->children()) {
      if (child->id() == id) return dynamic_cast<const Text&>(*child);
    }
    throw DriverError("no line " + id);
  }

  // A frame has to pass first, or the text may still show the previous value. The number is parsed
  // from what follows the colon; a line with nothing there, such as meter_units, makes std::stod
  // throw.
  double figure(const std::string& id) {
    loop.advance(Loop::frameInterval);
    return std::stod(split(line(id).text(), ':').at(1));
  }

  Weak<MemoryAnalytics> meter = MemoryAnalytics::start(stage, phone.renderer());
};

TEST_F(HarnessMeter, ItsFiguresAreMeasured) {
  const double heap = figure("meter_memory");
  const std::vector<char> block(32 << 20, 'x');
  // 32 << 20 bytes are 32 MiB, so the figure counts in MiB, with 2 to spare for other allocations.
  EXPECT_NEAR(figure("meter_memory") - heap, 32, 2);

  const double pictures = figure("meter_textures");
  auto& word = stage.add<Text>({.text = "Large", .size = 200, .at = {320, 400}});
  driver.remote().paint();
  EXPECT_GT(figure("meter_textures"), pictures);
  EXPECT_EQ(stage.children().back().get(), meter.get());

  animate(word, {.y = 900, .time = 3s});
  for (int paint = 0; paint < 20; ++paint) {
    loop.advance(100ms);
    driver.remote().paint();
  }
  // Twenty paints 100ms apart make ten a second. The animation's 3s outlast the loop's 2s, so the
  // picture is still changing at the last paint.
  EXPECT_NEAR(figure("meter_fps"), 10, 1);
  EXPECT_EQ(line("meter_units").text(), "Texture Units: ");
}

TEST_F(HarnessMeter, AMemoryWarningMarksTheTwoMemoryLines) {
  phone.platform().lowMemory.emit();
  driver.wait(1s);
  EXPECT_EQ(line("meter_memory").fill(), Color::rgb255(255, 50, 0));
  EXPECT_EQ(line("meter_textures").fill(), Color::rgb255(255, 50, 0));
  EXPECT_EQ(line("meter_fps").fill(), Color::rgb255(0, 204, 2));
}

TEST_F(HarnessMeter, TheSystemsOwnFiguresRaiseTheWarning) {
  // Every machine has more than nothing left, and less than everything.
  phone.platform().watchMemory(0);
  driver.wait(5s);
  EXPECT_EQ(line("meter_memory").fill(), Color::rgb255(0, 204, 2));
  phone.platform().watchMemory(UINT64_MAX);
  driver.wait(3s);
  EXPECT_EQ(line("meter_memory").fill(), Color::rgb255(255, 50, 0));
  EXPECT_EQ(line("meter_fps").fill(), Color::rgb255(0, 204, 2));
}

TEST_F(HarnessMeter, ItTakesEveryTouchAndOnlyALongPressRemovesIt) {
  int heard = 0;
  stage.touched.connect(scope, [&](const TouchEvent&) { return ++heard > 0; });
  // A hold of 1400ms leaves the meter in place and one of 1500ms removes it, with the finger still
  // down.
  driver.hold("#meter", 1400ms);
  driver.wait(1s);
  ASSERT_TRUE(meter);
  EXPECT_EQ(heard, 0);

  driver.touchDown(meter->contentBounds().center());
  driver.wait(1500ms);
  EXPECT_FALSE(meter);
}

}  // namespace
}  // namespace zelvo
