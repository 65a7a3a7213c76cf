#include "layout/values.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "base/utf8.h"
#include "layout/word_breaks.h"
#include "page/browser_context.h"

namespace vexa {
namespace {

struct NamedColour {
    std::string_view name;
    Colour colour;
};

// These count only as the whole text.
constexpr NamedColour kWholeNames[] = {
    {"BLACK", 0xFF000000},        {"BLUE", 0xFF0000FF},         {"BROWN", 0xFF804000},
    {"BLACK-ALPHA1", 0x11000000}, {"BLACK-ALPHA2", 0x88000000}, {"BLACK-ALPHA3", 0xCC000000},
    {"BLACK-ALPHA4", 0x66000000}, {"BLACK-ALPHA", 0x44000000},  {"BLUE-ALPHA", 0x44FF0000},
    {"WHITE", 0xFFFFFFFF},        {"WHITE-ALPHA1", 0x11FFFFFF}, {"WHITE-ALPHA2", 0x88FFFFFF},
    {"WHITE-ALPHA3", 0xCCFFFFFF}, {"WHITE-ALPHA", 0x44FFFFFF},
};

// The first of these that occurs anywhere in the text counts. The translucent ones have red and blue the
// other way round, and existing pages are written for that.
constexpr NamedColour kContainedNames[] = {
    {"GREEN-ALPHA", 0x44008800},   {"SILVER-ALPHA", 0x44CCCCCC}, {"LIME-ALPHA", 0x4400FF00},
    {"GRAY-ALPHA", 0x44888888},    {"OLIVE-ALPHA", 0x44008888},  {"YELLOW-ALPHA", 0x4400FFFF},
    {"MAROON-ALPHA", 0x44000088},  {"NAVY-ALPHA", 0x44880000},   {"RED-ALPHA", 0x440000FF},
    {"PURPLE-ALPHA", 0x44880088},  {"TEAL-ALPHA", 0x44888800},   {"FUCHSIA-ALPHA", 0x44FF00FF},
    {"AQUA-ALPHA", 0x44FFFF00},    {"GREEN", 0xFF008000},        {"SILVER", 0xFFC0C0C0},
    {"LIME", 0xFF00FF00},          {"GRAY", 0xFF808080},         {"OLIVE", 0xFF808000},
    {"YELLOW", 0xFFFFFF00},        {"MAROON", 0xFF800000},       {"NAVY", 0xFF000080},
    {"RED", 0xFFFF0000},           {"PURPLE", 0xFF800080},       {"TEAL", 0xFF008080},
    {"FUCHSIA", 0xFFFF00FF},       {"AQUA", 0xFF00FFFF},         {"BROWN", 0xFF804000},
    {"TRANSPARENT", kTransparent},
};

constexpr size_t kHexColourDigits = 6;
constexpr int kMaxListedLength = 1024;
constexpr size_t kMaxTextAreaLines = 255;

std::optional<Colour> theme_colour(std::string_view name) {
    if (!consume(name, "USER") || name.size() != 1 || !vexa_page) return std::nullopt;
    const int index = name.front() - '1';
    if (index < 0 || index >= kThemeColourCount) return std::nullopt;
    return vexa_page->theme_colours[static_cast<size_t>(index)];
}

std::optional<Colour> named_colour(std::string_view name) {
    if (name.front() == 'U') return theme_colour(name);
    if (name.front() == 'B' || name.front() == 'W') {
        const auto* row = std::ranges::find(kWholeNames, name, &NamedColour::name);
        return row != std::end(kWholeNames) ? std::optional(row->colour) : std::nullopt;
    }
    for (const NamedColour& row : kContainedNames) {
        if (contains(name, row.name)) return row.colour;
    }
    return std::nullopt;
}

// A digit that is missing or wrong counts as 0.
Colour hex_colour(std::string_view digits) {
    Colour rgb = 0;
    for (size_t i = 0; i < kHexColourDigits; ++i) {
        rgb = rgb * kHexadecimal +
              static_cast<Colour>(i < digits.size() ? hex_digit(digits[i]).value_or(0) : 0);
    }
    return kBlack | rgb;
}

Length::Unit unit_for(char sign) {
    if (sign == '%') return Length::Unit::Percent;
    return sign == '*' ? Length::Unit::Relative : Length::Unit::Pixels;
}

Length listed_length(std::string_view text) {
    while (!text.empty() && (is_blank(text.front()) || !is_ascii(text.front()))) text.remove_prefix(1);
    if (text.empty()) return {};
    const size_t sign = is_digit(text.front()) ? text.find_first_of("%*") : 0;
    return {sign < text.size() ? unit_for(text[sign]) : Length::Unit::Pixels, atooi(text)};
}

struct LineEnd {
    size_t length;
    std::optional<size_t> next_start;  // none after the last line
};

// The cut between characters nearest before `end` that keeps a syllable whole. A syllable longer than the
// line is cut where the line is full.
size_t syllable_cut(std::string_view text, size_t end, Encoding encoding) {
    for (size_t cut = end; cut > 0; cut += shift_byte(static_cast<int>(cut), text, Step::Back, encoding)) {
        if (!parts_syllable(text.substr(0, cut), text.substr(cut), encoding)) return cut;
    }
    return end;
}

// Where the line that begins `text` ends. A line break takes a column too, and each byte of a character one.
// A character is never cut: one that would reach past the columns begins the next line, unless it is the
// first.
LineEnd end_of_line(std::string_view text, size_t columns, Encoding encoding) {
    size_t break_point = 0;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\r' || c == '\n') return {i, i + (text.substr(i).starts_with("\r\n") ? 2 : 1)};
        const size_t next = i + shift_byte(static_cast<int>(i), text, Step::Forward, encoding);
        // The second byte of a pair may look like a bracket.
        const bool is_one_byte = next == i + 1;
        if (is_one_byte && is_opening_bracket(c)) break_point = i;
        if (is_one_byte && (c == ' ' || breaks_after(c))) break_point = next;
        if (next >= columns) {
            const size_t end = next > columns && i > 0 ? i : next;
            const size_t length = break_point > 0 ? break_point : syllable_cut(text, end, encoding);
            return {length, length};
        }
        i = next;
    }
    return {text.size(), std::nullopt};
}

}  // namespace

Colour getcolor(std::string_view text) {
    if (text.empty()) return kNoColour;
    if (consume(text, "#")) return hex_colour(text);
    return named_colour(upper_case(text)).value_or(hex_colour(text));
}

Length width2i(std::string_view text) {
    if (text.starts_with('*')) return {Length::Unit::Relative, 1};
    const int value = atooi(text);
    if (value == 0) return {};
    const std::string_view rest = skip_leading(text, kDigits);
    return {rest.empty() ? Length::Unit::Pixels : unit_for(rest.front()), value};
}

int atooi(std::string_view text) {
    return std::min(leading_number(text), kMaxPageNumber);
}

std::vector<Length> parse_multilength(std::string_view text) {
    std::vector<Length> lengths;
    for (const std::string_view item : split(text, ',')) {
        if (!lengths.empty()) lengths.back().value = std::min(lengths.back().value, kMaxListedLength);
        lengths.push_back(listed_length(item));
    }
    return lengths;
}

void parse_textarea(TextArea& area, int first_line, int columns, Encoding encoding) {
    const std::string_view text = area.text;
    size_t start = 0;
    size_t kept = 0;
    if (first_line > 0 && !area.lines.empty()) {
        kept = std::min(static_cast<size_t>(first_line), area.lines.size() - 1);
        start = std::min(static_cast<size_t>(area.lines[kept].start), text.size());
    }
    area.lines.resize(kept);

    while (area.lines.size() < kMaxTextAreaLines) {
        const LineEnd end =
            end_of_line(text.substr(start), static_cast<size_t>(std::max(columns, 1)), encoding);
        area.lines.push_back({static_cast<int>(start), static_cast<int>(end.length)});
        if (!end.next_start) break;
        start += *end.next_start;
    }
}

}  // namespace vexa
