// Choosing fonts, and measuring and drawing in every encoding.
#include "support/screen_fixture.h"
#include "vexa/host.h"

namespace vexa {
namespace {

using Text = ScreenTest;

TEST_F(Text, SizeAndStyleChooseTheFont) {
    const struct {
        int size;
        FontStyle style;
        int font;
        int line_height;
    } cases[] = {{16, {.underline = true}, 0, 19},
                 {20, {.bold = true, .italic = true}, 3, 24},
                 {0, kTeletype, 6, 2},
                 {300, {.italic = true, .teletype = true}, 7, 294}};
    for (const auto& each : cases) {
        const FontInfo info = text_font(each.size, each.style, Encoding::Utf8);
        EXPECT_EQ(info.font, font_list[each.font]);
        EXPECT_EQ(text_height_ex(info), each.line_height);
    }
}

TEST_F(Text, FontsCanBeUsedSideBySideUnderNestedLocks) {
    const FontInfo small = text_font(10, {}, Encoding::Utf8);
    const int width = text_width_ex(small, "Menu");
    {
        const FontLock outer;
        { const FontLock inner; }
        // The end of the inner lock must not release what the outer one still holds.
        EXPECT_TRUE(f_vexa_pthread_lock);
        EXPECT_GT(text_width_ex(text_font(40, {}, Encoding::Utf8), "Menu"), width);
        EXPECT_EQ(text_width_ex(small, "Menu"), width);
    }
    EXPECT_FALSE(f_vexa_pthread_lock);
    // The size of a shared font changes behind our back here, so measuring must set the size that
    // the FontInfo asks for and not trust the last one set.
    GrSetFontSizeDBCS(vexa_dbcs_fonts, 50);  // as the host may, between two locks
    EXPECT_EQ(text_width_ex(small, "Menu"), width);
}

TEST_F(Text, EveryEncodingMeasuresAndDrawsLikeItsUtf8) {
    const struct {
        Encoding encoding;
        std::string_view text;
        std::string_view utf8;
        size_t last_character;
    } cases[] = {
        {Encoding::Latin1, "d\xE9j\xE0", "déjà", 1},
        {Encoding::Windows1252, "\x80\x80\x80\x80", "€€€€", 1},
        {Encoding::Gb2312, "a\xD6\xD0\xCE\xC4", "a中文", 2},
        {Encoding::Utf8, "a中文", "a中文", 3},
    };
    const auto drawn = [](const FontInfo& font, std::string_view text) {
        const Pixmap canvas = filled({100, 30}, kBlack);
        const TargetGuard guard(canvas);
        x_setcolor(kWhite);
        text_out(font, text, {});
        // Without this, two blank canvases would pass as equal.
        EXPECT_FALSE(marked_area(canvas).empty());
        return pixels_of(canvas);
    };
    const FontInfo utf8 = text_font(20, {}, Encoding::Utf8);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.utf8);
        const FontInfo font = text_font(20, {}, each.encoding);
        const int width = text_width_ex(utf8, each.utf8);
        EXPECT_EQ(text_width_ex(font, each.text), width);
        EXPECT_EQ(text_charmax(font, each.text, width), each.text.size());
        // Limits count bytes of the text's own encoding. One pixel too few drops the last
        // character whole: 2 bytes of the GB2312 text, but 3 of the same text in UTF-8.
        EXPECT_EQ(text_charmax(font, each.text, width - 1), each.text.size() - each.last_character);
        EXPECT_EQ(text_charmax(font, each.text, 1), 0U);
        EXPECT_TRUE(drawn(font, each.text) == drawn(utf8, each.utf8));

        // The multibyte texts now end within a character. The count must still take in its
        // remaining bytes, and the vector ends there, so that reading on would leave its memory.
        const std::vector<char> cut(each.text.begin(), each.text.end() - 1);  // with no zero behind it
        EXPECT_EQ(text_charmax(font, {cut.data(), cut.size()}, 1000), cut.size());
    }
}

}  // namespace
}  // namespace vexa
