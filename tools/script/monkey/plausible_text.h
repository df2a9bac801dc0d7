// What the monkey types: mostly what the field is waiting for, so that forms get completed, and now and then
// something awkward.
#pragma once

#include <string>

namespace zelvo {

class Dice;
class Node;

std::string plausibleText(const Node& field, Dice& dice);

}  // namespace zelvo
