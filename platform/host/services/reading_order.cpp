#include "host/services/reading_order.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace vexa::host {
namespace {

constexpr std::u32string_view kBracketPairs = U"()[]{}<>";

bool is_hebrew(char32_t code) {
    return code >= U'\u0590' && code <= U'\u05FF';
}

bool is_number(char32_t code) {
    return code >= '0' && code <= '9';
}

bool reads_rightwards(char32_t code) {
    const bool ascii_letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
    const bool punctuation_or_symbol = code >= U'\u2000' && code <= U'\u2BFF';
    return ascii_letter || (code >= U'\u00C0' && !punctuation_or_symbol && !is_hebrew(code));
}

// Separators between digits belong to the number, as in 1.5 or 12:30.
size_t number_end(std::span<char32_t> run, size_t at) {
    const auto joins = [&](size_t i) {
        return std::u32string_view(U".,:/").find(run[i]) != std::u32string_view::npos && i + 1 < run.size() &&
               is_number(run[i + 1]);
    };
    while (at < run.size() && (is_number(run[at]) || joins(at))) ++at;
    return at;
}

void turn_round(std::span<char32_t> run) {
    std::ranges::reverse(run);
    for (size_t at = 0; at < run.size(); ++at) {
        if (const size_t bracket = kBracketPairs.find(run[at]); bracket != std::u32string_view::npos) {
            run[at] = kBracketPairs[bracket ^ 1];
        } else if (is_number(run[at])) {
            const size_t end = number_end(run, at);
            std::ranges::reverse(run.subspan(at, end - at));
            at = end - 1;
        }
    }
}

}  // namespace

void to_visual_order(std::u32string& text) {
    auto first = std::ranges::find_if(text, is_hebrew);
    if (first == text.end()) return;
    // With no other letters about, the punctuation at both ends is the Hebrew text's too. The blanks there
    // are not: they set the text apart from its neighbours on the line.
    if (std::ranges::none_of(text, reads_rightwards)) {
        const size_t start = text.find_first_not_of(U' ');
        turn_round(std::span(text).subspan(start, text.find_last_not_of(U' ') + 1 - start));
        return;
    }
    while (first != text.end()) {
        auto end = std::find_if(first, text.end(), reads_rightwards);
        while (!is_hebrew(end[-1]) && !is_number(end[-1])) --end;
        turn_round({first, end});
        first = std::find_if(end, text.end(), is_hebrew);
    }
}

}  // namespace vexa::host
