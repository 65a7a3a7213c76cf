/*
 * Checks how attribute texts become colours and lengths, and how the text of a text area is cut
 * into lines. The tests call the parsers directly, without a page. Most are tables of an input and
 * its exact result, with empty, oversized and malformed input among them. The text area test also
 * parses again from a later line, which must not change the result.
 */
#include "layout/values.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using Unit = Length::Unit;

// A word can be read as six hexadecimal digits, where other letters count as 0: "orange" gives
// 00A00E. Short values are filled up with zeros on the right, so "#FFF" is FFF000 and not white.
TEST(Values, Colours) {
    constexpr std::pair<std::string_view, Colour> kCases[] = {
        {"#ff0000", 0xFFFF0000},   {"#FFF", 0xFFFFF000},         {"red", 0xFFFF0000},
        {"darkred", 0xFFFF0000},   {"orange", 0xFF00A00E},       {"USER8", 0xFF00E080},
        {"red-alpha", 0x440000FF}, {"black-alpha3", 0xCC000000}, {"bluegreen", 0xFFB00E00},
        {"darkblue", 0xFFDA00B0},  {"sandybrown", 0xFF804000},   {"transparent", kTransparent},
        {"", kNoColour},
    };
    for (const auto& [text, colour] : kCases) EXPECT_EQ(getcolor(text), colour) << text;
}

// Too large a number stops at the limit, and zero percent or a leading space leaves the length
// unset. A lone star is 1 here but 0 in a list.
TEST(Values, Lengths) {
    constexpr std::pair<std::string_view, Length> kCases[] = {
        {"50%", {Unit::Percent, 50}},
        {"3*", {Unit::Relative, 3}},
        {"*", {Unit::Relative, 1}},
        {"120px", {Unit::Pixels, 120}},
        {"99999999999999999999", {Unit::Pixels, kMaxPageNumber}},
        {"0%", {}},
        {" 12", {}},
    };
    for (const auto& [text, length] : kCases) EXPECT_EQ(width2i(text), length) << text;

    using List = std::vector<Length>;
    EXPECT_EQ(parse_multilength("100, 20% ,*"),
              (List{{Unit::Pixels, 100}, {Unit::Percent, 20}, {Unit::Relative, 0}}));
    EXPECT_EQ(parse_multilength("5000,5000"), (List{{Unit::Pixels, 1024}, {Unit::Pixels, 5000}}));
    // The parentheses make a list of one unset length, so a blank text still gives one entry.
    EXPECT_EQ(parse_multilength(" "), List(1));
}

// Ends each line with a bar, so an empty last line shows as a second bar.
std::string lines_of(const TextArea& area) {
    std::string lines;
    for (const TextArea::Line line : area.lines) lines += area.text.substr(line.start, line.length) + "|";
    return lines;
}

TEST(Values, TextAreaLines) {
    constexpr struct {
        const char* text;
        int columns;
        const char* lines;
        Encoding encoding = Encoding::Utf8;
    } kCases[] = {
        {"aaaa bbbb cccc", 8, "aaaa |bbbb |cccc|"},
        {"aaaa bbbb cccc", 10, "aaaa bbbb |cccc|"},
        {"x\r\ny\n", 10, "x|y||"},
        {"abcdefg", 3, "abc|def|g|"},
        {"ab(cdef", 4, "ab|(cde|f|"},
        {"", 5, "|"},
        // Characters stay whole, though they may be wider than the columns, and a second byte is no bracket.
        {"ЖёЖё", 3, "Ж|ё|Ж|ё|"},
        {"ЖёЖё", 1, "Ж|ё|Ж|ё||"},
        {"\xA4\x5B\xA4\x5B\xA4\x5B", 5, "\xA4\x5B\xA4\x5B|\xA4\x5B|", Encoding::Big5},
        {"\xC6\xB8\xEB", 2, "\xC6\xB8|\xEB|", Encoding::Windows1251},
        // A Thai syllable stays whole where the line can hold it, and is cut where it cannot.
        {"abcdเกาะ", 13, "abcd|เกาะ|"},
        {"กกา", 7, "ก|กา|"},
        {"เกาะ", 7, "เก|าะ|"},
    };
    for (const auto& [text, columns, lines, encoding] : kCases) {
        TextArea area{.text = text};
        parse_textarea(area, 0, columns, encoding);
        EXPECT_EQ(lines_of(area), lines);
        // Starts over at the second line, relying on the lines of the first call.
        parse_textarea(area, 1, columns, encoding);
        EXPECT_EQ(lines_of(area), lines) << "from the second line";
    }

    // There are 300 line ends, but the lines stop at 255.
    TextArea long_area{.text = std::string(300, '\n')};
    parse_textarea(long_area, 0, 10, Encoding::Utf8);
    EXPECT_EQ(long_area.lines.size(), 255U);
}

}  // namespace
}  // namespace vexa
