#include "layout/word_breaks.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"

namespace vexa {
namespace {

constexpr unsigned char kFirstPairLead = 0x81;
constexpr unsigned char kFirstHalfWidthKana = 0xA0;
constexpr unsigned char kLastHalfWidthKana = 0xDF;

// Scripts that leave no spaces between words: the jamo of hangul, and everything from the CJK radicals on,
// which is also where the text layer's second font begins.
constexpr char32_t kFirstJamo = 0x1100;
constexpr char32_t kLastJamo = 0x11FF;
constexpr char32_t kFirstIdeographic = 0x2E80;

// Thai leaves none either, but its vowel and tone marks sit on the letter before them. Its code page has the
// letters in the same order.
constexpr char32_t kFirstThai = 0x0E01;
constexpr char32_t kLastThai = 0x0E5B;
constexpr char32_t kThaiMarks[][2] = {{0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}};
constexpr unsigned char kFirstThaiByte = 0xA1;
constexpr char32_t kThaiByteToCode = kFirstThai - kFirstThaiByte;

// The second byte of a pair can look like anything, so it must be stepped over.
bool begins_pair(char c, Encoding encoding) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < kFirstPairLead) return false;
    if (is_shift_jis(encoding)) return byte < kFirstHalfWidthKana || byte > kLastHalfWidthKana;
    return has_double_bytes(encoding);
}

size_t after_character(std::string_view text, size_t at, Encoding encoding) {
    if (encoding == Encoding::Utf8) {
        return at + std::max(shift_byte(static_cast<int>(at), text, Step::Forward), 1);
    }
    return std::min(at + (begins_pair(text[at], encoding) ? 2 : 1), text.size());
}

enum class Kind : uint8_t {
    Letter,  // a part of a word, in whatever alphabet
    Alone,   // may break from its neighbours, as if it were a word of its own
    Mark,    // stays with the character before it
};

char32_t code_point_of(std::string_view character, Encoding encoding) {
    if (encoding == Encoding::Utf8) return first_code_point(character);
    const auto byte = static_cast<unsigned char>(character.front());
    if (encoding == default_encoding(Language::Thai) && byte >= kFirstThaiByte) return byte + kThaiByteToCode;
    return byte;
}

Kind kind_of(std::string_view character, Encoding encoding) {
    if (is_ascii(character.front())) return Kind::Letter;
    if (has_double_bytes(encoding)) return Kind::Alone;
    const char32_t code = code_point_of(character, encoding);
    if (code >= kFirstThai && code <= kLastThai) {
        const bool mark = std::ranges::any_of(
            kThaiMarks, [&](const auto& marks) { return code >= marks[0] && code <= marks[1]; });
        return mark ? Kind::Mark : Kind::Alone;
    }
    if (encoding != Encoding::Utf8) return Kind::Letter;
    return code >= kFirstIdeographic || (code >= kFirstJamo && code <= kLastJamo) ? Kind::Alone
                                                                                  : Kind::Letter;
}

bool stands_alone(std::string_view character, Encoding encoding) {
    return kind_of(character, encoding) == Kind::Alone;
}

}  // namespace

bool breaks_before(std::string_view character, Encoding encoding) {
    const char c = character.front();
    return c == ' ' || is_opening_bracket(c) || stands_alone(character, encoding);
}

std::string_view first_run(std::string_view text, Encoding encoding) {
    for (size_t at = 0; at < text.size(); at = after_character(text, at, encoding)) {
        while (is_letter(text[at])) {
            if (++at == text.size()) return text;
        }
        if (at > 0 && breaks_before(text.substr(at), encoding)) return text.substr(0, at);
        if (breaks_after(text[at])) return text.substr(0, at + 1);
    }
    return text;
}

std::string_view whole_words(std::string_view text, size_t limit) {
    const size_t space = text.rfind(' ', limit);
    // After any other byte the space could be the second of a pair.
    const bool found = space != kNotFound && space > 0 && is_ascii(text[space - 1]);
    return text.substr(0, found ? space : 0);
}

bool closes_word(std::string_view run, Encoding encoding) {
    if (run.empty() || (run.size() == 2 && begins_pair(run.front(), encoding))) return false;
    return breaks_after(run.back());
}

std::optional<size_t> last_break(std::string_view text, Encoding encoding) {
    std::optional<size_t> found;
    for (size_t at = 0; at < text.size(); at = after_character(text, at, encoding)) {
        const char c = text[at];
        const size_t next = after_character(text, at, encoding);
        const bool alone = stands_alone(text.substr(at), encoding);
        if (alone && at > 0) found = at;
        const bool marked = next < text.size() && kind_of(text.substr(next), encoding) == Kind::Mark;
        if (c == ' ' || breaks_after(c) || (alone && !marked)) found = next;
        if (c == '[' || c == '{') found = at;
    }
    return found;
}

}  // namespace vexa
