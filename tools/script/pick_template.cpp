#include "script/pick_template.h"

#include "document/template_parameters.h"
#include "drive/driver.h"

namespace zelvo {
namespace {

/// More than any category has templates, and any picker cards.
constexpr int mostMoves = 120;
constexpr Point onTheStrip{560, 800};
/// Over half the way to the next thumbnail, and short of the one after it, on every device: the strip settles
/// one thumbnail on.
constexpr Point stripMove{-300, 0};
constexpr Point onTheCards{320, 700};
constexpr double widestNeighbour = 300;

void repeatUntil(Driver& driver, const std::function<bool()>& found, const Callback& move,
                 const std::string& what) {
  for (int moves = 0; moves < mostMoves; ++moves) {
    driver.settle();
    if (found()) return;
    move();
  }
  throw DriverError("the picker doesn't offer " + what);
}

void nudgeStrip(Driver& driver) {
  driver.touchDown(onTheStrip);
  driver.touchMove(onTheStrip + stripMove);
  // A finger that has rested doesn't flick.
  driver.wait(100ms);
  driver.touchUp(onTheStrip + stripMove);
}

}  // namespace

void pickTemplate(Driver& driver, const std::string& templateId) {
  const TemplateEntry* entry = TemplateParameters::entry(templateId);
  if (!entry) throw DriverError("there is no template " + templateId);
  const Target header = "#category_header";
  const std::string category(nameOf(entry->category));
  const Target card = "#card_" + category;
  const Target thumbnail = "#" + templateId;

  driver.expect("#template_picker");
  if (driver.sees(header)) driver.tap(header);
  repeatUntil(
      driver, [&] { return driver.sees(card); }, [&] { driver.scroll(onTheCards, -1); }, category);
  repeatUntil(
      driver, [&] { return driver.sees(header); }, [&] { driver.tap(card); }, category);
  const auto isCentred = [&] {
    return driver.sees(thumbnail) && driver.expect(thumbnail).width > widestNeighbour;
  };
  repeatUntil(
      driver, isCentred, [&] { nudgeStrip(driver); }, templateId);
  repeatUntil(
      driver, [&] { return driver.sees("#editor"); }, [&] { driver.tap(thumbnail); }, templateId);
}

}  // namespace zelvo
