// The host's fonts and encodings.
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

#include "base/language.h"
#include "host/services/reading_order.h"
#include "support/host.h"
#include "vexa/host.h"

namespace vexa {
namespace {

constexpr int kFixedPitch = 6;
constexpr uint32_t kOrange = 0xFF8000;

// The surface is made anew for each test, so a clip that one sets does not outlast it. Text goes
// through the head slot, whose next is the CJK one.
class HostText : public testing::Test {
protected:
    void SetUp() override {
        const DFBSurfaceDescription description = {
            .flags =
                static_cast<DFBSurfaceDescriptionFlags>(DSDESC_WIDTH | DSDESC_HEIGHT | DSDESC_PIXELFORMAT),
            .width = 700,
            .height = 60,
            .pixelformat = DSPF_ARGB,
        };
        IDirectFB* dfb = qor_dfb_global_context.dfb;
        ASSERT_EQ(dfb->CreateSurface(dfb, &description, &surface), DFB_OK);
    }
    void TearDown() override { surface->Release(surface); }

    int width(std::string_view text) {
        int pixels = 0;
        GrGetTextSizeDBCS(&slots, text.data(), static_cast<int>(text.size()), &pixels, nullptr);
        return pixels;
    }

    // Clears to zero first, so that a pixel no glyph touched reads as 0. A clip set earlier still
    // holds.
    host::Picture drawn(const char* text, int x = 0, int y = 0) {
        surface->Clear(surface, 0, 0, 0, 0);
        GrTextDBCS(&slots, x, y, text, -1, surface, 0xFF, 0x80, 0, 0xFF);
        return host::copy_of(*surface);
    }

    const uint8_t bounds[4] = {0x2E, 0x80, 0xFF, 0xFF};
    FontRange cjk_range = {bounds, bounds + 2};
    FontSlot cjk = {.size = 20, .font = font_list[8], .range = &cjk_range};
    FontSlot slots = {.size = 20, .font = font_list[0], .next = &cjk};
    IDirectFBSurface* surface = nullptr;
};

TEST_F(HostText, EveryScriptHasGlyphsInEveryStyle) {
    for (int style = 0; style < HOST_FONT_COUNT - 1; ++style) {
        GrSetFontDBCS(&slots, font_list[style], style & 1, 0);
        for (const char* letter : {"g", "ő", "ğ", "Ж", "λ", "ệ", "ש", "ก", "简", "體", "あ"}) {
            // A script without a glyph could come out as the replacement mark or as nothing, so
            // the letter must differ from both.
            EXPECT_NE(drawn(letter), drawn("\uFFFD")) << letter << " in style " << style;
            EXPECT_NE(drawn(letter), drawn("")) << letter << " in style " << style;
        }
    }
}

TEST_F(HostText, WidthsAddUpAndFitTheControls) {
    // A and V are a pair that kerning would draw together, making the whole narrower than its
    // parts.
    EXPECT_EQ(width("AV简é"), width("A") + width("V") + width("简") + width("é"));
    GrSetFontDBCS(&slots, font_list[kFixedPitch], 0, 0);
    GrSetFontSizeDBCS(&slots, 16);
    EXPECT_EQ(width("i"), width("W"));
    EXPECT_THAT(width("W"), testing::AnyOf(10, 11));
}

TEST_F(HostText, StaysOnItsLineAndKeepsItsColourOnATransparentSurface) {
    constexpr int kTop = 10;
    constexpr int kLineHeight = 24;
    const host::Picture picture =
        drawn("Égypte (jq) Ελλάδα Россия Việt 简体 日本語 ภาษาไทย שלום 12", 0, kTop);
    save_png(picture, "scripts");
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y) == 0) continue;
            // Only the alpha may vary: an edge pixel mixed with the transparent black beneath
            // would come out as a darker orange.
            ASSERT_EQ(picture.at(x, y) & ~host::kAlphaMask, kOrange);
            ASSERT_TRUE(y >= kTop && y < kTop + kLineHeight) << x << ", " << y;
        }
    }
}

// One clipped column is enough to keep a glyph from being blended in groups of pixels.
TEST_F(HostText, BlendsAlikeInGroupsAndPixelByPixel) {
    const auto draw = [&] { GrTextDBCS(&slots, -2, 0, "Wide jq 简", -1, surface, 0xFF, 0x80, 0x03, 0xFF); };
    surface->Clear(surface, 0x10, 0xF0, 0x77, 0xFF);
    const host::Picture blank = host::copy_of(*surface);
    draw();
    const host::Picture in_groups = host::copy_of(*surface);
    // Without this, two blank pictures would pass as alike.
    EXPECT_NE(in_groups, blank);

    surface->Clear(surface, 0x10, 0xF0, 0x77, 0xFF);
    // Each turn draws the whole text through a clip one column wide, so the columns together must
    // make up the full picture.
    for (int x = 0; x < blank.width; ++x) {
        const DFBRegion column = {x, 0, x, blank.height - 1};
        surface->SetClip(surface, &column);
        draw();
    }
    EXPECT_EQ(host::copy_of(*surface), in_groups);
}

TEST_F(HostText, IsClipped) {
    const host::Picture whole = drawn("Wide", 0, 0);
    const host::Picture cut = drawn("Wide", -7, -9);
    for (int y = 0; y < 20; ++y) {
        // Moved by (-7, -9), the pixel now at (0, 0) is the one that was at (7, 9).
        for (int x = 0; x < 50; ++x) ASSERT_EQ(cut.at(x, y), whole.at(x + 7, y + 9));
    }
    // Adding a glyph's size to INT_MAX would overflow an int; text this far out must simply not
    // appear.
    for (const int far : {INT_MIN, INT_MAX}) {
        EXPECT_EQ(drawn("Wide", far, 0), drawn(""));
        EXPECT_EQ(drawn("Wide", 0, far), drawn(""));
    }
    const DFBRegion corner = {600, 50, 699, 59};
    // Cleared before the clip is set, because the Clear in drawn then reaches no further than the
    // corner.
    surface->Clear(surface, 0, 0, 0, 0);
    surface->SetClip(surface, &corner);
    EXPECT_THAT(drawn("Wide", 590, 35).at(595, 48), 0);
}

TEST(HostEncodings, MeasuringAndDrawingDecodeAlike) {
    // A lead byte cut off from its trail byte gives one replacement mark. In Shift JIS 0x5C is
    // here the second half of a character, not a backslash. In UTF-8 the cut-off E4 B8 gives two
    // marks.
    const struct {
        Encoding encoding;
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {Encoding::Latin1, "\xE9", "é"},
        {Encoding::Gb2312, "\xD6\xD0\xCE", "中\uFFFD"},
        {Encoding::Big5, "\xA4\xA4", "中"},
        {Encoding::Windows1251, "\xC6", "Ж"},
        {Encoding::Windows1255, "\xF9\xEC", "של"},
        {Encoding::ShiftJis, "\x95\x5C\xB1", "表ｱ"},
        {Encoding::Windows1252, "\x80\x81\xE9", "€\uFFFDé"},
        {default_encoding(Language::Thai), "\xA1", "ก"},
        {default_encoding(Language::Vietnamese), "\xEA\xF2", "ê\u0323"},
        {Encoding::Utf8, "é\xE4\xB8é\xF0\x9F\x98\x80\xC0\x80", "é\uFFFD\uFFFDé\uFFFD\uFFFD"},
    };
    for (const auto& [encoding, bytes, utf8] : cases) {
        char* copy = nullptr;
        convert_known_char_encoding_to_utf8(static_cast<int>(encoding), bytes.c_str(), -1, &copy);
        EXPECT_EQ(copy, utf8);
        free(copy);

        std::string codes;
        for (const char* at = bytes.c_str(); *at;) {
            // Room for three bytes of UTF-8 and the terminator; the return value moves the loop
            // past the bytes read.
            char code[4] = {};
            at += parse_font(at, code, static_cast<int>(encoding));
            codes += code;
        }
        EXPECT_EQ(codes, utf8);
    }
}

// Capitals stand for Hebrew letters.
std::u32string with_hebrew(std::u32string text) {
    for (char32_t& code : text) {
        // A becomes U+05D0 and B U+05D1, by adding the same distance; small letters, digits and
        // signs stay.
        if (code >= 'A' && code <= 'Z') code += U'\u05D0' - 'A';
    }
    return text;
}

TEST(HostReadingOrder, TurnsHebrewRound) {
    // A line that starts in Hebrew is turned as a whole, with brackets mirrored and the digits of
    // 12.5 kept in order. One that starts with x keeps its direction and turns just the Hebrew
    // runs, each with the number behind it: EF 10 becomes 10 FE.
    constexpr std::pair<const char32_t*, const char32_t*> kCases[] = {
        {U"abc (1)", U"abc (1)"},
        {U"AB CD? ", U"?DC BA "},
        {U"AB (12.5) C", U"C (12.5) BA"},
        {U"x AB CD, y EF 10", U"x DC BA, y 10 FE"},
    };
    for (const auto& [logical, visual] : kCases) {
        std::u32string text = with_hebrew(logical);
        host::to_visual_order(text);
        EXPECT_EQ(text, with_hebrew(visual));
    }
}

}  // namespace
}  // namespace vexa
