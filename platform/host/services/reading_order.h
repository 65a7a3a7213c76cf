// Right-to-left text on a line that runs from left to right.
#pragma once

#include <string>

namespace vexa::host {

// Puts the characters in the order in which they are drawn: each run of Hebrew words is turned round, while
// the numbers in it keep their order.
void to_visual_order(std::u32string& text);

}  // namespace vexa::host
