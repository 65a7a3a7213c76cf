#include "base/utf8.h"

#include <algorithm>
#include <bit>

namespace vexa {
namespace {

// 0 for ASCII, 1 for a continuation byte, else the length of the character that the byte leads.
int leading_ones(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// A byte that begins no whole character counts as one by itself.
int utf8_length(std::string_view text) {
    const int length = leading_ones(text.front());
    if (length < 2 || length > kLongestCharacter || static_cast<size_t>(length) > text.size()) return 1;
    for (const char byte : text.substr(1, length - 1)) {
        if (leading_ones(byte) != 1) return 1;
    }
    return length;
}

struct ByteRange {
    unsigned char first = 1;
    unsigned char last = 0;  // below the first: no byte at all

    bool holds(char byte) const {
        const auto value = static_cast<unsigned char>(byte);
        return value >= first && value <= last;
    }
};

// Which bytes begin a pair in a double-byte code page, and which may end one. A lead that no trail follows
// stands alone, as the host's converters take it.
struct PairCode {
    ByteRange leads[2];
    ByteRange trails[2];

    static bool is_in(const ByteRange (&ranges)[2], char byte) {
        return std::ranges::any_of(ranges, [byte](const ByteRange& range) { return range.holds(byte); });
    }
};

// The forms that pages so labelled really use: GBK for GB2312, and Windows' own Shift_JIS.
constexpr PairCode kGbkPairs = {.leads = {{0x81, 0xFE}}, .trails = {{0x40, 0x7E}, {0x80, 0xFE}}};
constexpr PairCode kBig5Pairs = {.leads = {{0xA1, 0xF9}}, .trails = {{0x40, 0x7E}, {0xA1, 0xFE}}};
constexpr PairCode kShiftJisPairs = {.leads = {{0x81, 0x9F}, {0xE0, 0xFC}},
                                     .trails = {{0x40, 0x7E}, {0x80, 0xFC}}};

const PairCode& pairs_of(Encoding encoding) {
    if (is_shift_jis(encoding)) return kShiftJisPairs;
    return encoding == Encoding::Big5 ? kBig5Pairs : kGbkPairs;
}

// In a code page of one byte a character, every byte is one.
int first_character_length(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return utf8_length(text);
    if (!has_double_bytes(encoding) || text.size() < 2) return 1;
    const PairCode& pairs = pairs_of(encoding);
    return PairCode::is_in(pairs.leads, text[0]) && PairCode::is_in(pairs.trails, text[1]) ? 2 : 1;
}

// A trail byte of a pair may look like a lead, so only a walk from the start finds where the character
// before a place begins.
int back_in_pairs(int position, std::string_view text, Encoding encoding) {
    int start = 0;
    for (int next = 0; next < position; next += first_character_length(text.substr(next), encoding)) {
        start = next;
    }
    return start - position;
}

int back_in_utf8(int position, std::string_view text) {
    for (int length = 2; length <= kLongestCharacter && length <= position; ++length) {
        if (utf8_length(text.substr(position - length, length)) == length) return -length;
    }
    return -1;
}

}  // namespace

bool is_utf8(std::string_view text) {
    while (!text.empty()) {
        const int length = utf8_length(text);
        if (length == 1 && leading_ones(text.front()) != 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

int shift_byte(int position, std::string_view text, Step step, Encoding encoding) {
    if (position < 0 || static_cast<size_t>(position) > text.size()) return 0;
    if (step == Step::Forward) {
        return static_cast<size_t>(position) == text.size()
                   ? 0
                   : first_character_length(text.substr(position), encoding);
    }
    if (position == 0) return 0;
    if (encoding == Encoding::Utf8) return back_in_utf8(position, text);
    return has_double_bytes(encoding) ? back_in_pairs(position, text, encoding) : -1;
}

std::string_view whole_characters(std::string_view text, size_t bytes, Encoding encoding) {
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = end + first_character_length(text.substr(end), encoding);
        if (next > bytes) break;
        end = next;
    }
    return text.substr(0, end);
}

int character_count(std::string_view text, Encoding encoding) {
    int count = 0;
    for (size_t at = 0; at < text.size(); at += first_character_length(text.substr(at), encoding)) ++count;
    return count;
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
    const int length = utf8_length(text);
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
