// What tests make their pages and pictures of.
#pragma once

#include <string>
#include <string_view>

#include "base/colour.h"

namespace vexa {

constexpr Colour kRed = 0xFFFF0000;
constexpr Colour kBlue = 0xFF0000FF;

inline std::string repeated(std::string_view piece, int times) {
    std::string all;
    while (times-- > 0) all += piece;
    return all;
}

}  // namespace vexa
