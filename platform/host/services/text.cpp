// Measuring and drawing text with the library's font slots. There is no kerning, so widths add up.
#include "base/text.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>

#include "base/colour.h"
#include "host/services/encodings.h"
#include "host/services/glyphs.h"
#include "host/services/ink.h"
#include "host/services/locked_surface.h"
#include "host/services/reading_order.h"
#include "vexa/host.h"

HostFontContext gc_fonts;

namespace vexa::host {
namespace {

std::recursive_mutex font_lock;

char32_t bound(const uint8_t* bytes) {
    return bytes[0] << CHAR_BIT | bytes[1];
}

// Finds the glyphs of one text. The first slot gives the baseline and has ASCII and every character that no
// other claims.
class SlotGlyphs {
public:
    explicit SlotGlyphs(const FontSlot& slots) : slots_(slots), first_(strike_of(*slots.font, slots.size)) {}

    int ascent() const { return first_.ascent(); }

    const Glyph& operator[](char32_t code) const {
        return code <= kLastAscii ? first_.glyph(code) : look_in_slots(code);
    }

private:
    const Glyph& look_in_slots(char32_t code) const {
        for (const FontSlot* slot = slots_.next; slot; slot = slot->next) {
            if (code >= bound(slot->range->first) && code <= bound(slot->range->last)) {
                return strike_of(*slot->font, slot->size).glyph(code);
            }
        }
        return first_.glyph(code);
    }

    const FontSlot& slots_;
    Strike& first_;
};

// A zero may end it sooner.
std::string_view text_of(const char* text, int length) {
    if (!text) return {};
    return {text, length < 0 ? std::strlen(text) : static_cast<size_t>(length)};
}

bool has_more(std::string_view text) {
    return !text.empty() && text.front() != '\0';
}

uint8_t channel(int value) {
    return static_cast<uint8_t>(value);
}

char32_t take_code(std::string_view& text) {
    if (!is_ascii(text.front())) return take_utf8(text);
    const char32_t code = text.front();
    text.remove_prefix(1);
    return code;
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
    for (std::string_view rest = text_of(text, length); has_more(rest);) {
        total += glyphs[take_code(rest)].advance;
    }
    *width = static_cast<int>(std::min<int64_t>(total, INT_MAX));
    if (height) *height = slots->size;
}

void GrTextDBCS(FontSlot* slots, int x, int y, const char* text, int length, IDirectFBSurface* surface,
                int red, int green, int blue, int alpha) {
    DFBRegion clip{};
    if (surface->GetClip(surface, &clip) != DFB_OK) return;
    // No glyph strays further than this from its text's corner. Most of a long page is off the surface.
    const int reach = 2 * slots->size;
    if (y > clip.y2 + reach || y < clip.y1 - reach) return;

    static std::u32string codes;  // kept, to spare an allocation for each text
    codes.clear();
    for (std::string_view rest = text_of(text, length); has_more(rest);) codes += take_code(rest);
    to_visual_order(codes);

    const LockedSurface locked(*surface, DSLF_READ | DSLF_WRITE);
    if (!locked) return;
    trim_strikes();
    const SlotGlyphs glyphs(*slots);
    Pen pen = {
        .surface = locked,
        .clip = clip,
        .colour = vexa::colour_of({0, channel(red), channel(green), channel(blue)}),
        .alpha = channel(alpha),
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
