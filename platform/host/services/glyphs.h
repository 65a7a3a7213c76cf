// The fonts and their glyphs. A font file is opened when its first glyph is needed, and a glyph is rendered
// once. Only the thread that draws may come here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "vexa/records.h"

namespace vexa::host {

struct Glyph {
    static constexpr int kGroup = 4;  // blank columns make the width a multiple of this

    int advance = 0;
    int left = 0;  // from the pen
    int top = 0;   // above the baseline
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// One font at one size. A character that the font lacks comes from the first of its fallbacks to have it.
class Strike {
public:
    Strike(const HostFont& font, int size);

    int ascent() const { return ascent_; }

    const Glyph& glyph(char32_t code) {
        return code < latin_.size() && latin_[code] ? *latin_[code] : find_or_render(code);
    }

private:
    static constexpr size_t kLatinCount = 256;

    const Glyph& find_or_render(char32_t code);

    const HostFont& font_;
    int size_;
    int ascent_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::array<const Glyph*, kLatinCount> latin_ = {};  // a short cut into `glyphs_`
};

Strike& strike_of(HostFont& font, int size);

// Forgets all strikes once they take too much memory. Only between two texts: it ends every reference to one.
void trim_strikes();

}  // namespace vexa::host
