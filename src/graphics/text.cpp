#include "graphics/text.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>

#include "base/text.h"
#include "base/utf8.h"
#include "graphics/code_pages.h"
#include "graphics/target.h"
#include "vexa/host.h"
#include "vexa/vexa.h"

FontSlot* vexa_dbcs_fonts;

namespace vexa {

bool f_vexa_pthread_lock = false;

namespace {

constexpr int kInitialSize = 20;

// Places in font_list; those of the styles add up.
constexpr int kRegularFont = 0;
constexpr int kItalicFont = 1;
constexpr int kBoldFont = 2;
constexpr int kTeletypeFont = 4;
constexpr int kCjkFont = 8;

constexpr uint8_t kFirstCode[] = {0x00, 0x00};
constexpr uint8_t kLastBeforeCjk[] = {0x2E, 0x7F};
constexpr uint8_t kFirstCjk[] = {0x2E, 0x80};
constexpr uint8_t kLastCode[] = {0xFF, 0xFF};

FontRange general_range = {kFirstCode, kLastBeforeCjk};
FontRange cjk_range = {kFirstCjk, kLastCode};
FontSlot general_slot;
FontSlot cjk_slot;

// What the host has selected. It is known only under the font lock: at other times the host may choose its
// own.
std::optional<FontInfo> selected;

constexpr int line_height_of(int size) {
    return (size * 131 + 117) / 114;  // about 1.15 times the size, plus 1
}

FontSlot make_slot(int font, FontRange& range, FontSlot* next) {
    return {.size = kInitialSize,
            .scale_x = 1,
            .scale_y = 1,
            .font = font_list[font],
            .range = &range,
            .next = next};
}

int charset_of(const FontInfo& info) {
    return static_cast<int>(info.encoding);
}

void select(const FontInfo& info) {
    if (!info.font || info == selected) return;
    GrSetFontDBCS(vexa_dbcs_fonts, info.font, info.italic, charset_of(info));
    GrSetFontSizeDBCS(vexa_dbcs_fonts, info.size);
    if (f_vexa_pthread_lock) selected = info;
}

// Whether the host has drawn, or measured, a character of the CJK font since its glyphs were last forgotten:
// only those are worth forgetting, for the pages of its file that they take and their thousands of shapes.
bool cjk_glyphs_kept = false;

bool has_cjk(std::string_view utf8) {
    const char32_t first = char32_t{kFirstCjk[0]} << CHAR_BIT | kFirstCjk[1];
    for (size_t at = 0; at < utf8.size(); ++at) {
        // Only a character of three bytes or more can be as far as the CJK font's.
        if (static_cast<uint8_t>(utf8[at]) >= kThreeByteLead && first_code_point(utf8.substr(at)) >= first) {
            return true;
        }
    }
    return false;
}

void note_cjk(std::string_view utf8) {
    if (!cjk_glyphs_kept && has_cjk(utf8)) cjk_glyphs_kept = true;
}

int host_width(std::string_view utf8) {
    if (utf8.empty()) return 0;
    note_cjk(utf8);
    int width = 0;
    int height = 0;
    GrGetTextSizeDBCS(vexa_dbcs_fonts, utf8.data(), static_cast<int>(utf8.size()), &width, &height);
    return width;
}

bool is_utf8_already(const FontInfo& info, std::string_view text) {
    return info.encoding == Encoding::Utf8 || is_all_ascii(text);
}

// Takes characters off the front of a text, each as UTF-8.
class CharacterReader {
public:
    CharacterReader(const FontInfo& info, std::string_view text) : info_(info), rest_(text) {}

    size_t bytes_left() const { return rest_.size(); }

    // Valid until the next call.
    std::string_view next() {
        // As the editors step, so that a caret never stands inside what is drawn as one character.
        const auto length = static_cast<size_t>(shift_byte(0, rest_, Step::Forward, info_.encoding));
        if (is_ascii(rest_.front()) || info_.encoding == Encoding::Utf8) return take(length);

        // The host reads up to a zero, which the text may not have.
        std::array<char, kLongestCharacter + 1> source{};
        take(length).copy(source.data(), length);
        code_ = {};
        parse_font(source.data(), code_.data(), charset_of(info_));
        return {code_.data(), static_cast<uint8_t>(code_.front()) >= kThreeByteLead ? size_t{3} : size_t{2}};
    }

private:
    std::string_view take(size_t bytes) {
        const std::string_view taken = rest_.substr(0, bytes);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    const FontInfo& info_;
    std::string_view rest_;
    std::array<char, kLongestCharacter + 1> code_{};
};

void host_draw(std::string_view utf8, Point top_left, IDirectFBSurface* surface) {
    note_cjk(utf8);
    const Channels colour = channels_of(foreground());
    GrTextDBCS(vexa_dbcs_fonts, top_left.x, top_left.y, utf8.data(), static_cast<int>(utf8.size()), surface,
               colour.red, colour.green, colour.blue, colour.alpha);
}

// Glyphs may reach beyond their line, but not by the height of another.
bool may_be_seen(const FontInfo& info, Point top_left, Size target) {
    const int height = info.font ? info.line_height : line_height_of(kMaxFontSize);
    return top_left.x < target.width + height && top_left.y < target.height + height &&
           top_left.y > -2 * height;
}

}  // namespace

void text_init() {
    cjk_slot = make_slot(kCjkFont, cjk_range, nullptr);
    general_slot = make_slot(kRegularFont, general_range, &cjk_slot);
    vexa_dbcs_fonts = &general_slot;
}

void text_deinit() {
    vexa_dbcs_fonts = nullptr;
}

void text_forget_glyphs() {
    if (!std::exchange(cjk_glyphs_kept, false)) return;
    for (HostFont* font : font_list) GrDestroyFont(font);
}

void text_setfont_info(FontInfo& info, int size, FontStyle style, Encoding encoding) {
    const int index = (style.italic ? kItalicFont : 0) + (style.bold || style.teletype ? kBoldFont : 0) +
                      (style.teletype ? kTeletypeFont : 0);
    if (!font_list[index]) return;
    size = std::clamp(size, 1, kMaxFontSize);
    info = {line_height_of(size), font_list[index], encoding, size, style.italic};
    select(info);
}

FontInfo text_font(int size, FontStyle style, Encoding encoding) {
    FontInfo info;
    text_setfont_info(info, size, style, encoding);
    return info;
}

void text_freefont(FontInfo& info) {
    if (!info.font) return;
    GrDestroyFont(info.font);
    if (gc_fonts.font_in_use == info.font) gc_fonts.font_in_use = nullptr;
    info.font = nullptr;
    selected.reset();
}

int text_width_ex(const FontInfo& info, std::string_view text) {
    select(info);
    if (is_utf8_already(info, text)) return bounded(host_width(text));

    std::string converted;
    for (CharacterReader reader(info, text); reader.bytes_left() > 0;) converted += reader.next();
    return bounded(host_width(converted));
}

size_t text_charmax(const FontInfo& info, std::string_view text, int width) {
    select(info);
    size_t fitting = 0;
    for (CharacterReader reader(info, text); reader.bytes_left() > 0;) {
        const int needed = host_width(reader.next());
        if (needed > width) break;
        width -= needed;
        fitting = text.size() - reader.bytes_left();
    }
    return fitting;
}

void text_out(const FontInfo& info, std::string_view text, Point top_left) {
    const Target target = current_target();
    top_left = bounded(top_left);
    if (text.empty() || !target.surface() || !may_be_seen(info, top_left, target.size())) return;
    select(info);

    if (is_utf8_already(info, text)) {
        host_draw(text, top_left, target.surface());
    } else {
        host_draw(to_utf8(text, info.encoding), top_left, target.surface());
    }
}

FontLock::FontLock() : outermost_(!f_vexa_pthread_lock) {
    if (!outermost_) return;
    GrLockFontDBCS();
    f_vexa_pthread_lock = true;
}

FontLock::~FontLock() {
    if (!outermost_) return;
    selected.reset();
    f_vexa_pthread_lock = false;
    GrUnlockFontDBCS();
}

}  // namespace vexa
