#include "base/utf8.h"

#include <bit>

namespace vexa {
namespace {

// 0 for ASCII, 1 for a continuation byte, else the length of the character that the byte leads.
int leading_ones(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// A byte that begins no whole character counts as one by itself.
int first_character_length(std::string_view text) {
    const int length = leading_ones(text.front());
    if (length < 2 || length > kLongestCharacter || static_cast<size_t>(length) > text.size()) return 1;
    for (const char byte : text.substr(1, length - 1)) {
        if (leading_ones(byte) != 1) return 1;
    }
    return length;
}

}  // namespace

bool is_utf8(std::string_view text) {
    while (!text.empty()) {
        const int length = first_character_length(text);
        if (length == 1 && leading_ones(text.front()) != 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

int shift_byte(int position, std::string_view text, Step step) {
    if (position < 0 || static_cast<size_t>(position) > text.size()) return 0;
    if (step == Step::Forward) {
        return static_cast<size_t>(position) == text.size() ? 0
                                                            : first_character_length(text.substr(position));
    }
    for (int length = 2; length <= kLongestCharacter && length <= position; ++length) {
        if (first_character_length(text.substr(position - length, length)) == length) return -length;
    }
    return position == 0 ? 0 : -1;
}

std::string_view whole_characters(std::string_view text, size_t bytes, Encoding encoding) {
    if (encoding != Encoding::Utf8) return text.substr(0, bytes);
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = end + first_character_length(text.substr(end));
        if (next > bytes) break;
        end = next;
    }
    return text.substr(0, end);
}

void append_utf8(std::string& text, char32_t code_point) {
    struct Form {
        char32_t below;
        unsigned lead;
    };
    constexpr Form kForms[] = {
        {0x80, 0x00}, {0x800, kTwoByteLead}, {0x10000, kThreeByteLead}, {0x110000, kFourByteLead}};

    int continuations = 0;
    while (continuations < kLongestCharacter - 1 && code_point >= kForms[continuations].below) {
        ++continuations;
    }
    text += static_cast<char>(kForms[continuations].lead | code_point >> (continuations * kTrailBits));
    while (continuations-- > 0) {
        const unsigned bits = code_point >> (continuations * kTrailBits) & kTrailMask;
        text += static_cast<char>(kTrailMark | bits);
    }
}

char32_t first_code_point(std::string_view text) {
    if (text.empty()) return kReplacementCharacter;
    const int length = first_character_length(text);
    const auto lead = static_cast<unsigned char>(text.front());
    if (length == 1) return lead < kTrailMark ? lead : kReplacementCharacter;

    // The lead keeps as many bits as the length leaves it.
    char32_t code_point = lead & (kTrailMask >> (length - 1));
    for (const char byte : text.substr(1, length - 1)) {
        code_point = code_point << kTrailBits | (static_cast<unsigned char>(byte) & kTrailMask);
    }
    return code_point;
}

}  // namespace vexa
