// Small operations on byte strings. Letters are ASCII letters, whatever the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

constexpr size_t kNotFound = std::string_view::npos;

constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;
constexpr std::string_view kDigits = "0123456789";

constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kLastByte = 0xFF;

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool is_letter(char c) {
    const int small = c | ('a' - 'A');
    return small >= 'a' && small <= 'z';
}
constexpr bool is_ascii(char c) {
    return static_cast<unsigned char>(c) <= kLastAscii;
}
constexpr bool is_control(char c) {
    return static_cast<unsigned char>(c) < ' ';
}
constexpr bool is_blank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
constexpr bool is_quote(char c) {
    return c == '"' || c == '\'';
}

bool is_all_ascii(std::string_view text);

std::optional<int> hex_digit(char c);

std::string upper_case(std::string_view text);
std::string strlwr(std::string_view text);

bool equals_ignoring_case(std::string_view a, std::string_view b);
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);
bool ends_with_ignoring_case(std::string_view text, std::string_view suffix);
size_t find_ignoring_case(std::string_view text, std::string_view wanted);  // or kNotFound

constexpr bool contains(std::string_view text, std::string_view wanted) {
    return text.find(wanted) != kNotFound;
}

// The text before the first `separator`; all of it if there is none.
std::string_view before(std::string_view text, std::string_view separator);
// The text after the first `separator`, if there is one.
std::optional<std::string_view> after(std::string_view text, std::string_view separator);
// Takes `prefix` off the front of `text`, if it is there.
constexpr bool consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}
// Takes what comes before the first of the `delimiters` off the front of `text`.
std::string_view take_until(std::string_view& text, std::string_view delimiters);

std::string_view skip_leading(std::string_view text, std::string_view characters);

// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// The value of the digits that the text begins with, held at INT_MAX; 0 if there are none.
int leading_number(std::string_view text);

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace vexa
