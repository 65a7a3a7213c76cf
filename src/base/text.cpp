#include "base/text.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace vexa {
namespace {

bool same_letter(char a, char b) {
    return to_lower(a) == to_lower(b);
}

}  // namespace

// A word at a time: every text of a page comes through here.
bool is_all_ascii(std::string_view text) {
    constexpr size_t kHighBits = SIZE_MAX / UINT8_MAX << (CHAR_BIT - 1);
    size_t seen = 0;
    for (size_t word = 0; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
        std::memcpy(&word, text.data(), sizeof word);
        seen |= word;
    }
    for (const char c : text) seen |= static_cast<unsigned char>(c);
    return (seen & kHighBits) == 0;
}

std::optional<int> hex_digit(char c) {
    if (is_digit(c)) return c - '0';
    const char letter = to_lower(c);
    if (letter >= 'a' && letter <= 'f') return letter - 'a' + kDecimal;
    return std::nullopt;
}

std::string upper_case(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), to_upper);
    return result;
}

std::string strlwr(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), to_lower);
    return result;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, same_letter);
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return equals_ignoring_case(text.substr(0, prefix.size()), prefix);
}

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           equals_ignoring_case(text.substr(text.size() - suffix.size()), suffix);
}

size_t find_ignoring_case(std::string_view text, std::string_view wanted) {
    const auto* found = std::search(text.begin(), text.end(), wanted.begin(), wanted.end(), same_letter);
    if (found == text.end() && !wanted.empty()) return kNotFound;
    return static_cast<size_t>(found - text.begin());
}

std::string_view before(std::string_view text, std::string_view separator) {
    return text.substr(0, text.find(separator));
}

std::optional<std::string_view> after(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == kNotFound) return std::nullopt;
    return text.substr(at + separator.size());
}

std::string_view take_until(std::string_view& text, std::string_view delimiters) {
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view skip_leading(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != kNotFound; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    while (const auto rest = after(text, from)) {
        result.append(text.substr(0, text.size() - rest->size() - from.size())).append(to);
        text = *rest;
    }
    return result.append(text);
}

int leading_number(std::string_view text) {
    long long value = 0;
    for (const char c : text) {
        if (!is_digit(c)) break;
        value = std::min<long long>(value * kDecimal + (c - '0'), INT_MAX);
    }
    return static_cast<int>(value);
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string result(static_cast<size_t>(std::max(length, 0)), '\0');
    va_start(arguments, pattern);
    std::vsnprintf(result.data(), result.size() + 1, pattern, arguments);
    va_end(arguments);
    return result;
}

}  // namespace vexa
