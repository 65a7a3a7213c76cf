#include "host/services/ink.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "base/colour.h"
#include "host/services/picture.h"

namespace vexa::host {
namespace {

constexpr uint32_t kFull = 255;

// A group of pixels, in one register where the processor has such.
using Words [[gnu::vector_size(Glyph::kGroup * sizeof(uint32_t))]] = uint32_t;
using Halves [[gnu::vector_size(sizeof(Words))]] = uint16_t;
using Bytes [[gnu::vector_size(sizeof(Words))]] = uint8_t;

// The part of a glyph that is not clipped, and the pixels under it.
struct Patch {
    const uint8_t* coverage;
    ptrdiff_t coverage_pitch;
    uint32_t* pixels;
    ptrdiff_t pixel_pitch;
    int columns;
    int rows;

    // Hands `work` every `step`th pixel and its coverage; downwards, because that is the longer way.
    void for_each(int step, auto work) const {
        for (int x = 0; x < columns; x += step) {
            for (int y = 0; y < rows; ++y) {
                work(pixels + y * pixel_pitch + x, coverage + y * coverage_pitch + x);
            }
        }
    }
};

template <typename Value>
Value load(const void* place) {
    Value value;
    std::memcpy(&value, place, sizeof value);
    return value;
}

// `share` 255ths of `colour` and the rest of `under`, without alpha. Red and blue are worked out in one word.
uint32_t mix(uint32_t colour, uint32_t under, uint32_t share) {
    constexpr uint32_t kRedAndBlue = 0xFF00FF;
    constexpr uint32_t kGreen = 0x00FF00;
    const uint32_t weight = share + (share > kFull / 2);  // out of 256, so that a shift divides
    const auto mixed = [&](uint32_t mask) {
        return ((colour & mask) * weight + (under & mask) * (kFull + 1 - weight)) >> CHAR_BIT & mask;
    };
    return mixed(kRedAndBlue) | mixed(kGreen);
}

// Colours are not premultiplied: over a transparent pixel the ink keeps its colour and only its alpha thins.
uint32_t over(uint32_t colour, uint32_t alpha, uint32_t under) {
    const uint32_t under_alpha = under >> kAlphaShift;
    if (under_alpha == kFull) return kAlphaMask | mix(colour, under, alpha);
    const uint32_t total = alpha + under_alpha * (kFull - alpha) / kFull;
    return total << kAlphaShift | mix(colour, under, alpha * kFull / total);
}

void blend_pixels(Patch patch, uint32_t colour, uint32_t strength) {
    patch.for_each(1, [=](uint32_t* pixel, const uint8_t* coverage) {
        if (const uint32_t alpha = *coverage * strength >> CHAR_BIT) *pixel = over(colour, alpha, *pixel);
    });
}

bool is_opaque_groups(Patch patch) {
    if (patch.columns % Glyph::kGroup != 0) return false;
    Words common = ~Words{};
    patch.for_each(Glyph::kGroup,
                   [&](const uint32_t* group, const uint8_t*) { common &= load<Words>(group); });
    return (common[0] & common[1] & common[2] & common[3]) >= kAlphaMask;
}

// The coverage of each pixel of a group, in both halves of its word.
Halves spread(const uint8_t* coverage) {
    const auto bytes = Bytes(Words{load<uint32_t>(coverage)});
    const auto halves = Halves(
        __builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
    return __builtin_shufflevector(halves, halves, 0, 0, 1, 1, 2, 2, 3, 3);
}

// What `mix` does, for opaque ink on opaque pixels, with no branch to guess wrong at the edge of every
// stroke.
void blend_groups(Patch patch, uint32_t colour) {
    const auto ink = Halves(Words{} + (colour | kAlphaMask));
    const Halves low_ink = ink & kFull;
    const Halves high_ink = ink >> CHAR_BIT;
    patch.for_each(Glyph::kGroup, [=](uint32_t* group, const uint8_t* coverage) {
        const Halves share = spread(coverage);
        const Halves weight = share + (share >> (CHAR_BIT - 1));
        const Halves rest = (kFull + 1) - weight;
        const auto under = load<Halves>(group);
        const Halves low = low_ink * weight + (under & kFull) * rest;
        const Halves high = high_ink * weight + (under >> CHAR_BIT) * rest;
        const Halves mixed = low >> CHAR_BIT | (high & (kFull << CHAR_BIT));
        std::memcpy(group, &mixed, sizeof mixed);
    });
}

}  // namespace

void stamp(const Pen& pen, const Glyph& glyph) {
    const int64_t left = pen.x + glyph.left;
    const int64_t top = pen.baseline - glyph.top;
    const int64_t first_x = std::max<int64_t>(left, pen.clip.x1);
    const int64_t first_y = std::max<int64_t>(top, pen.clip.y1);
    const int64_t columns = std::min<int64_t>(left + glyph.width, pen.clip.x2 + 1) - first_x;
    const int64_t rows = std::min<int64_t>(top + glyph.height, pen.clip.y2 + 1) - first_y;
    if (columns <= 0 || rows <= 0) return;

    const Patch patch = {
        .coverage = &glyph.coverage[(first_y - top) * glyph.width + first_x - left],
        .coverage_pitch = glyph.width,
        .pixels = pen.surface.row(static_cast<int>(first_y)) + first_x,
        .pixel_pitch = pen.surface.row(1) - pen.surface.row(0),
        .columns = static_cast<int>(columns),
        .rows = static_cast<int>(rows),
    };
    if (pen.alpha == kFull && is_opaque_groups(patch)) {
        blend_groups(patch, pen.colour);
    } else {
        blend_pixels(patch, pen.colour, pen.alpha + 1);
    }
}

}  // namespace vexa::host
