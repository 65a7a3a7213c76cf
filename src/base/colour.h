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

constexpr int kAlphaShift = 24;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;

struct Channels {
    uint8_t alpha = UINT8_MAX;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

constexpr Channels channels_of(Colour colour) {
    const auto byte = [colour](int shift) { return static_cast<uint8_t>(colour >> shift); };
    return {byte(kAlphaShift), byte(kRedShift), byte(kGreenShift), byte(0)};
}

constexpr Colour colour_of(Channels channels) {
    return Colour{channels.alpha} << kAlphaShift | Colour{channels.red} << kRedShift |
           Colour{channels.green} << kGreenShift | channels.blue;
}

constexpr bool is_opaque(Colour colour) {
    return channels_of(colour).alpha == UINT8_MAX;
}

}  // namespace vexa
