// The colours, lengths and numbers of attributes and style sheets.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "base/language.h"
#include "base/units.h"
#include "page/control.h"

namespace vexa {

struct Length {
    enum class Unit : uint8_t { None, Relative, Pixels, Percent };

    Unit unit = Unit::None;
    int value = 0;

    static constexpr Length pixels(int count) { return {Unit::Pixels, count}; }

    bool given() const { return unit != Unit::None; }
    bool in_pixels() const { return unit == Unit::Pixels; }
    bool in_percent() const { return unit == Unit::Percent; }

    // By unit first: where two meet, pixels win over a share.
    auto operator<=>(const Length&) const = default;
};

// No number of a page is taken as larger.
constexpr int kMaxPageNumber = 0xFFFFF;

Colour getcolor(std::string_view text);
Length width2i(std::string_view text);
int atooi(std::string_view text);
std::vector<Length> parse_multilength(std::string_view text);

// Divides the text into lines anew, from `first_line` on, each of whole characters of that encoding.
void parse_textarea(TextArea& area, int first_line, int columns, Encoding encoding);

}  // namespace vexa
