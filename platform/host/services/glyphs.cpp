#include "host/services/glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "base/units.h"
#include "base/utf8.h"
#include "vexa/host.h"

namespace {

constexpr int kLargestSize = 255;

}  // namespace

struct HostFont {
    const char* file;
    bool bold = false;
    std::array<std::unique_ptr<vexa::host::Strike>, kLargestSize + 1> strikes;
};

namespace vexa::host {
namespace {

constexpr char kFontFolder[] = "/usr/share/fonts/truetype/";
constexpr char kCjkFile[] = "wqy/wqy-microhei.ttc";
constexpr size_t kCacheBytes = 2 * kMebibyte;
constexpr int kSubpixels = 64;  // FreeType's units to a pixel

// At a size of s pixels these fill the library's line of 1.15 s, and the fixed pitch is 0.6 s.
HostFont fonts[HOST_FONT_COUNT] = {
    {"liberation2/LiberationSans-Regular.ttf"},
    {"liberation2/LiberationSans-Italic.ttf"},
    {"liberation2/LiberationSans-Bold.ttf", true},
    {"liberation2/LiberationSans-BoldItalic.ttf", true},
    {"liberation2/LiberationMono-Regular.ttf"},
    {"liberation2/LiberationMono-Italic.ttf"},
    {"liberation2/LiberationMono-Bold.ttf", true},
    {"liberation2/LiberationMono-BoldItalic.ttf", true},
    {kCjkFile},
};

struct Fallback {
    const char* regular;
    const char* bold;
};

constexpr Fallback kFallbacks[] = {
    {"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf"},
    {"tlwg/Loma.ttf", "tlwg/Loma-Bold.ttf"},
    {kCjkFile, kCjkFile},
};

size_t cached_bytes;

// FreeType maps the files, so only the pages of the glyphs in use take memory. Those pages stay with the
// process while the file is open, and a page of Chinese touches much of the CJK font's.
class FontFiles {
public:
    FontFiles() { FT_Init_FreeType(&library_); }
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;
    ~FontFiles() { FT_Done_FreeType(library_); }

    FT_Face face(const char* file) {
        const auto [entry, is_new] = faces_.try_emplace(file);
        if (!is_new) return entry->second;
        const std::string path = std::string(kFontFolder) + file;
        if (FT_New_Face(library_, path.c_str(), 0, &entry->second) != 0) {
            std::fprintf(stderr, "vexa-host: cannot open the font %s\n", path.c_str());
        }
        return entry->second;
    }

    void close_all() {
        for (const auto& [file, face] : faces_) {
            if (face) FT_Done_Face(face);
        }
        faces_.clear();
    }

private:
    FT_Library library_ = nullptr;
    std::map<std::string_view, FT_Face> faces_;
};

FontFiles& font_files() {
    static FontFiles files;
    return files;
}

// Null if the file is missing.
FT_Face face_at_size(const char* file, int size) {
    FT_Face face = font_files().face(file);
    if (face && face->size->metrics.y_ppem != size) FT_Set_Pixel_Sizes(face, 0, size);
    return face;
}

std::optional<Glyph> render_from(const char* file, int size, char32_t code) {
    FT_Face face = face_at_size(file, size);
    const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0;
    if (!index || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;

    const FT_GlyphSlotRec& slot = *face->glyph;
    Glyph glyph = {
        .advance = static_cast<int>((slot.advance.x + kSubpixels / 2) / kSubpixels),
        .left = slot.bitmap_left,
        .top = slot.bitmap_top,
        .width = (static_cast<int>(slot.bitmap.width) + Glyph::kGroup - 1) / Glyph::kGroup * Glyph::kGroup,
        .height = static_cast<int>(slot.bitmap.rows),
    };
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (ptrdiff_t y = 0; y < glyph.height; ++y) {
        const uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        std::copy_n(row, slot.bitmap.width, glyph.coverage.begin() + y * glyph.width);
    }
    return glyph;
}

bool is_invisible(char32_t code) {
    constexpr std::pair<char32_t, char32_t> kControls[] = {
        {0x00, 0x1F}, {0x7F, 0x9F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0xFEFF, 0xFEFF}};
    return std::ranges::any_of(kControls,
                               [&](auto range) { return code >= range.first && code <= range.second; });
}

Glyph render(const HostFont& font, int size, char32_t code) {
    if (code == '\t') code = ' ';
    if (is_invisible(code)) return {};
    for (const char32_t wanted : {code, kReplacementCharacter}) {
        if (auto glyph = render_from(font.file, size, wanted)) return std::move(*glyph);
        for (const Fallback& fallback : kFallbacks) {
            const char* file = font.bold ? fallback.bold : fallback.regular;
            if (auto glyph = render_from(file, size, wanted)) return std::move(*glyph);
        }
    }
    return {};
}

int ascent_of(const HostFont& font, int size) {
    FT_Face face = face_at_size(font.file, size);
    return face ? static_cast<int>(face->size->metrics.ascender / kSubpixels) : size;
}

void forget_strikes(HostFont& font) {
    std::ranges::fill(font.strikes, nullptr);
}

bool has_strikes(const HostFont& font) {
    return std::ranges::any_of(font.strikes, [](const auto& strike) { return strike != nullptr; });
}

// Once no glyph of any font is kept, the files are opened again as glyphs are drawn.
void close_unused_files() {
    if (std::ranges::none_of(fonts, has_strikes)) font_files().close_all();
}

}  // namespace

Strike::Strike(const HostFont& font, int size) : font_(font), size_(size), ascent_(ascent_of(font, size)) {
    cached_bytes += sizeof(Strike);
}

const Glyph& Strike::find_or_render(char32_t code) {
    const auto [entry, is_new] = glyphs_.try_emplace(code);
    Glyph& glyph = entry->second;
    if (is_new) {
        glyph = render(font_, size_, code);
        cached_bytes += sizeof(Glyph) + glyph.coverage.size();
        if (code < latin_.size()) latin_[code] = &glyph;
    }
    return glyph;
}

Strike& strike_of(HostFont& font, int size) {
    size = std::clamp(size, 1, kLargestSize);
    std::unique_ptr<Strike>& strike = font.strikes[size];
    if (!strike) [[unlikely]] {
        strike = std::make_unique<Strike>(font, size);
    }
    return *strike;
}

void trim_strikes() {
    if (cached_bytes < kCacheBytes) return;
    std::ranges::for_each(fonts, forget_strikes);
    cached_bytes = 0;
    close_unused_files();
}

}  // namespace vexa::host

using vexa::host::fonts;

HostFont* font_list[HOST_FONT_COUNT] = {&fonts[0], &fonts[1], &fonts[2], &fonts[3], &fonts[4],
                                        &fonts[5], &fonts[6], &fonts[7], &fonts[8]};

// The handle stays good, since font_list still holds it.
void GrDestroyFont(HostFont* font) {
    if (!font) return;
    vexa::host::forget_strikes(*font);
    vexa::host::close_unused_files();
}
