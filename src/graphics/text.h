// Measuring and drawing text with the host's fonts. Texts are in the encoding of their FontInfo; they need no
// terminating zero and may end in the middle of a character.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/geometry.h"
#include "base/language.h"
#include "vexa/records.h"

namespace vexa {

constexpr int kMaxFontSize = 255;

// Underline and strike are the painter's to draw; they choose no font.
struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool teletype = false;  // always bold
    bool underline = false;
    bool strike = false;

    bool operator==(const FontStyle&) const = default;
};

constexpr FontStyle kTeletype = {.teletype = true};  // of controls and dialogs

// A font at one size. Each function that takes one selects it first, so several can be in use side by side.
struct FontInfo {
    int line_height = 0;
    HostFont* font = nullptr;  // none: whichever was selected last
    Encoding encoding = Encoding::Utf8;
    int size = 0;
    bool italic = false;

    bool operator==(const FontInfo&) const = default;
};

// Set up and take down the two font slots.
void text_init();
void text_deinit();

// Lets the host forget the glyphs that it has drawn in every font, once a page has gone, if it has drawn any
// of the CJK font's: a page in Chinese or Japanese leaves some thousands of them, which the next page seldom
// needs, and has the host keep much of that font's file. Other glyphs are worth keeping for the next page.
void text_forget_glyphs();

// The size is held within 1 to kMaxFontSize. If the host lacks the style, `info` stays as it was.
void text_setfont_info(FontInfo& info, int size, FontStyle style, Encoding encoding);
FontInfo text_font(int size, FontStyle style, Encoding encoding);  // the same, on a fresh record

// Has the host destroy the record's font.
void text_freefont(FontInfo& info);

int text_width_ex(const FontInfo& info, std::string_view text);

inline int text_height_ex(const FontInfo& info) {
    return info.line_height;
}

// How many bytes of whole characters fit into `width` pixels. It looks no further than those.
size_t text_charmax(const FontInfo& info, std::string_view text, int width);

// In the foreground colour, on the current target.
void text_out(const FontInfo& info, std::string_view text, Point top_left);

// Set while a FontLock holds the host's lock.
extern bool f_vexa_pthread_lock;

// Holds the host's font lock, unless an outer FontLock already does.
class FontLock {
public:
    FontLock();
    FontLock(const FontLock&) = delete;
    FontLock& operator=(const FontLock&) = delete;
    ~FontLock();

private:
    bool outermost_;
};

}  // namespace vexa
