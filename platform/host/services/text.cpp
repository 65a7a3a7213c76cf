// Measuring and drawing text with the library's font slots. There is no kerning, so widths add up.
#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>

#include "base/text.h"
#include "host/services/encodings.h"
#include "host/services/glyphs.h"
#include "host/services/locked_surface.h"
#include "host/services/picture.h"
#include "host/services/reading_order.h"
#include "vexa/host.h"

HostFontContext gc_fonts;

namespace vexa::host {
namespace {

constexpr uint32_t kFull = 255;
constexpr int kAlphaShift = 24;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;

std::recursive_mutex font_lock;

char32_t bound(const uint8_t* bytes) {
    return bytes[0] << CHAR_BIT | bytes[1];
}

// Finds the glyphs of one text. The first slot gives the baseline and has every character that no other
// claims.
class SlotGlyphs {
public:
    explicit SlotGlyphs(const FontSlot& slots) : slots_(slots), first_(strike_of(*slots.font, slots.size)) {}

    int ascent() const { return first_.ascent(); }

    const Glyph& operator[](char32_t code) const {
        for (const FontSlot* slot = slots_.next; slot; slot = slot->next) {
            if (code >= bound(slot->range->first) && code <= bound(slot->range->last)) {
                return strike_of(*slot->font, slot->size).glyph(code);
            }
        }
        return first_.glyph(code);
    }

private:
    const FontSlot& slots_;
    Strike& first_;
};

std::string_view text_of(const char* text, int length) {
    if (!text) return {};
    return {text, length < 0 ? std::strlen(text) : strnlen(text, length)};
}

char32_t take_code(std::string_view& text) {
    if (!is_ascii(text.front())) return take_utf8(text);
    const char32_t code = text.front();
    text.remove_prefix(1);
    return code;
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

struct Pen {
    const LockedSurface& surface;
    DFBRegion clip;
    uint32_t colour;
    uint32_t alpha;
    int64_t x;
    int64_t baseline;
};

void stamp(const Pen& pen, const Glyph& glyph) {
    const int64_t left = pen.x + glyph.left;
    const int64_t top = pen.baseline - glyph.top;
    const int64_t first_x = std::max<int64_t>(left, pen.clip.x1);
    const auto columns = std::min<int64_t>(left + glyph.width, pen.clip.x2 + 1) - first_x;
    const int64_t end_y = std::min<int64_t>(top + glyph.height, pen.clip.y2 + 1);
    if (columns <= 0) return;

    const uint32_t colour = pen.colour;
    const uint32_t strength = pen.alpha + 1;
    for (int64_t y = std::max<int64_t>(top, pen.clip.y1); y < end_y; ++y) {
        const uint8_t* coverage = &glyph.coverage[(y - top) * glyph.width + first_x - left];
        uint32_t* pixel = pen.surface.row(static_cast<int>(y)) + first_x;
        for (const uint32_t* end = pixel + columns; pixel != end; ++pixel, ++coverage) {
            if (const uint32_t alpha = *coverage * strength >> CHAR_BIT) *pixel = over(colour, alpha, *pixel);
        }
    }
}

}  // namespace
}  // namespace vexa::host

using namespace vexa::host;

// Each style is a font of its own, and texts come as UTF-8, so the font says it all.
void GrSetFontDBCS(FontSlot* slots, HostFont* font, int /*italic*/, int /*charset*/) {
    slots->font = gc_fonts.font_in_use = font;
}

void GrSetFontSizeDBCS(FontSlot* slots, int size) {
    for (FontSlot* slot = slots; slot; slot = slot->next) slot->size = size;
}

void GrGetTextSizeDBCS(FontSlot* slots, const char* text, int length, int* width, int* height) {
    trim_strikes();
    const SlotGlyphs glyphs(*slots);
    int64_t total = 0;
    for (std::string_view rest = text_of(text, length); !rest.empty();)
        total += glyphs[take_code(rest)].advance;
    *width = static_cast<int>(std::min<int64_t>(total, INT_MAX));
    if (height) *height = slots->size;
}

void GrTextDBCS(FontSlot* slots, int x, int y, const char* text, int length, IDirectFBSurface* surface,
                int red, int green, int blue, int alpha) {
    DFBRegion clip = {};
    if (surface->GetClip(surface, &clip) != DFB_OK) return;
    // No glyph strays further than this from its text's corner. Most of a long page is off the surface.
    const int reach = 2 * slots->size;
    if (y > clip.y2 + reach || y < clip.y1 - reach) return;

    static std::u32string codes;  // kept, to spare an allocation for each text
    codes.clear();
    for (std::string_view rest = text_of(text, length); !rest.empty();) codes += take_code(rest);
    to_visual_order(codes);

    const LockedSurface locked(*surface, DSLF_READ | DSLF_WRITE);
    if (!locked) return;
    trim_strikes();
    const SlotGlyphs glyphs(*slots);
    Pen pen = {
        .surface = locked,
        .clip = clip,
        .colour = (red & kFull) << kRedShift | (green & kFull) << kGreenShift | (blue & kFull),
        .alpha = alpha & kFull,
        .x = x,
        .baseline = y + glyphs.ascent(),
    };
    for (const char32_t code : codes) {
        if (pen.x > clip.x2 + reach) break;
        const Glyph& glyph = glyphs[code];
        stamp(pen, glyph);
        pen.x += glyph.advance;
    }
}

void GrLockFontDBCS() {
    font_lock.lock();
}

void GrUnlockFontDBCS() {
    font_lock.unlock();
}
