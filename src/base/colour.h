// Colours are 0xAARRGGBB words, two of which are special.
#pragma once

#include <cstdint>

namespace vexa {

using Colour = uint32_t;

constexpr Colour kNoColour = 0;     // none was given
constexpr Colour kTransparent = 1;  // draw nothing

constexpr Colour kBlack = 0xFF000000;
constexpr Colour kWhite = 0xFFFFFFFF;
constexpr Colour kAmber = 0xFFFFCC00;      // the focus, and titles
constexpr Colour kSkyBlue = 0xFF00BBEA;    // the chosen button
constexpr Colour kCharcoal = 0xFF333333;   // frames of what is disabled; bars and tracks
constexpr Colour kFrameGrey = 0xFF777777;  // frames of controls and dialogs
constexpr Colour kDimGrey = 0xFF808080;    // text that is not active

}  // namespace vexa
