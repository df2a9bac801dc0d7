/*
 * Checks the order of a ring through turns, and its search by id.
 */
#include "frame/circular_array.h"

#include <string>

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(CircularArray, TurnsBothWaysAndToTheNearestOfAnId) {
  CircularArray<char> ring;
  // Turning an empty ring must do no harm.
  ring.next();
  for (const char letter : {'a', 'b', 'c'}) ring.insert(letter);
  ring.insert('d', 2);
  const auto order = [&] {
    std::string letters;
    for (const auto& element : ring) letters += element.value;
    return letters;
  };

  ring.previous();
  EXPECT_EQ(order(), "dabc");
  EXPECT_EQ(ring.getAtId(2)->value, 'd');
  ring.move(5);
  EXPECT_EQ(order(), "abcd");
  EXPECT_EQ(ring.gotoId(3), 2);
  // Both 'b' and 'd' have id 2 and lie one step from 'c'; the tie goes forward.
  EXPECT_EQ(ring.gotoId(2), 1);
  EXPECT_EQ(ring.getAtIndex().value, 'd');
  EXPECT_EQ(ring.gotoId(9), std::nullopt);
  EXPECT_EQ(order(), "dabc");
}

}  // namespace
}  // namespace zelvo
