/*
 * Makes up a text for a field by matching the ids of the field and of the groups around it against
 * a table of expectations, and falls back to ordinary texts when none fits. One text in ten
 * ignores the field and is awkward instead, and some of those are also drawn out to great length.
 */
#include "script/monkey/plausible_text.h"

#include <algorithm>

#include "base/text.h"
#include "engine/group.h"
#include "script/monkey/dice.h"

namespace zelvo {
namespace {

constexpr double awkwardShare = 0.1;
constexpr double overlongShare = 0.1;
constexpr std::size_t overlongLength = 300;

struct Expectation {
  /// Parts of the id of the field, or of a group around it.
  std::vector<std::string_view> ids;
  std::vector<const char*> texts;
};

const Expectation expectations[] = {
    {{"pass"}, {"secret123"}},
    {{"mail", "username"}, {"ada@example.com"}},
    {{"number", "phone", "price"}, {"5550123", "12", "9.50"}},
    {{"hex"}, {"1A2B3C", "FFF"}},
    {{"code"}, {"5901234123457", "12345670", "ABC-123", "https://example.com"}},
    {{"address", "url"}, {"bakery", "example.com/menu.pdf", "https://example.com/feed", "12345678"}},
};

constexpr const char* ordinaryTexts[] = {"Bakery",          "Menu",    "Open at 9",
                                         "ada@example.com", "5550123", "example.com"};
constexpr const char* awkwardTexts[] = {" ",      "0",     "-1",     "1e999", "%s {} %", "<b>&\"'\\", "../..",
                                        "a\nb\n", "Größe", "Привет", "你好",  "http://", "a@b c, d@"};

// The nearest node with a match wins, and within one node the earlier row: an id of "phone_code"
// gets a phone number, not a code. Ids are lowered before the search, so the parts in the table
// must be in lower case. Null means that nothing fits.
const Expectation* expectationOf(const Node& field) {
  for (const Node* node = &field; node; node = node->parent()) {
    const auto isInId = [id = toLower(node->id())](std::string_view part) {
      return id.find(part) != std::string::npos;
    };
    for (const Expectation& expectation : expectations) {
      if (std::ranges::any_of(expectation.ids, isInId)) return &expectation;
    }
  }
  return nullptr;
}

}  // namespace

std::string plausibleText(const Node& field, Dice& dice) {
  if (!dice.chance(awkwardShare)) {
    const Expectation* expectation = expectationOf(field);
    return expectation ? dice.oneOf(expectation->texts) : dice.oneOf(ordinaryTexts);
  }
  std::string text = dice.oneOf(awkwardTexts);
  // Doubling overshoots the limit: two bytes grow through 256 to 512.
  if (dice.chance(overlongShare)) {
    while (text.size() < overlongLength) text += text;
  }
  return text;
}

}  // namespace zelvo
