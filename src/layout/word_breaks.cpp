#include "layout/word_breaks.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"

namespace vexa {
namespace {

// Scripts that leave no spaces between words: the jamo of hangul, and everything from the CJK radicals on,
// which is also where the text layer's second font begins.
constexpr char32_t kFirstJamo = 0x1100;
constexpr char32_t kLastJamo = 0x11FF;
constexpr char32_t kFirstIdeographic = 0x2E80;

// Thai leaves none either, but a word is made of syllables: a vowel, tone mark or sign that follows a
// consonant, above, below or after it, stays with it, and a vowel written before its consonant stays with
// that. Its code page has the letters in the same order.
constexpr char32_t kFirstThai = 0x0E01;
constexpr char32_t kLastThai = 0x0E5B;
constexpr unsigned char kFirstThaiByte = 0xA1;
constexpr char32_t kThaiByteToCode = kFirstThai - kFirstThaiByte;

// The second byte of a pair can look like anything, so it must be stepped over.
size_t after_character(std::string_view text, size_t at, Encoding encoding) {
    return at + shift_byte(static_cast<int>(at), text, Step::Forward, encoding);
}

enum class Kind : uint8_t {
    Letter,   // a part of a word, in whatever alphabet
    Alone,    // may break from its neighbours, as if it were a word of its own
    Follows,  // stays with the character before it
    Leads,    // stays with the character after it, but may break from the one before
};

struct ThaiSigns {
    char32_t first;
    char32_t last;
    Kind kind;
};

constexpr ThaiSigns kThaiSigns[] = {
    {0x0E30, 0x0E3A, Kind::Follows},
    {0x0E40, 0x0E44, Kind::Leads},
    {0x0E45, 0x0E4E, Kind::Follows},
};

char32_t code_point_of(std::string_view character, Encoding encoding) {
    if (encoding == Encoding::Utf8) return first_code_point(character);
    const auto byte = static_cast<unsigned char>(character.front());
    if (encoding == default_encoding(Language::Thai) && byte >= kFirstThaiByte) return byte + kThaiByteToCode;
    return byte;
}

Kind thai_kind(char32_t code) {
    const auto* signs = std::ranges::find_if(
        kThaiSigns, [&](const ThaiSigns& range) { return code >= range.first && code <= range.last; });
    return signs == std::end(kThaiSigns) ? Kind::Alone : signs->kind;
}

Kind kind_of(std::string_view character, Encoding encoding) {
    if (is_ascii(character.front())) return Kind::Letter;
    if (has_double_bytes(encoding)) return Kind::Alone;
    const char32_t code = code_point_of(character, encoding);
    if (code >= kFirstThai && code <= kLastThai) return thai_kind(code);
    if (encoding != Encoding::Utf8) return Kind::Letter;
    return code >= kFirstIdeographic || (code >= kFirstJamo && code <= kLastJamo) ? Kind::Alone
                                                                                  : Kind::Letter;
}

// Of the characters that leave no spaces, what may begin a line, and what may end one.
bool may_begin_line(Kind kind) {
    return kind == Kind::Alone || kind == Kind::Leads;
}

bool may_end_line(Kind kind, Kind next) {
    return kind == Kind::Alone && next != Kind::Follows;
}

// The text's last character, where it can be found from its end.
Kind last_kind(std::string_view text, Encoding encoding) {
    if (text.empty() || has_double_bytes(encoding)) return Kind::Letter;
    const int end = static_cast<int>(text.size());
    return kind_of(text.substr(end + shift_byte(end, text, Step::Back, encoding)), encoding);
}

// Whether a line may begin with the character, after one of the kind given.
bool breaks_between(Kind previous, std::string_view character, Encoding encoding) {
    const char c = character.front();
    if (c == ' ' || is_opening_bracket(c)) return true;
    return previous != Kind::Leads && may_begin_line(kind_of(character, encoding));
}

}  // namespace

bool breaks_before(std::string_view character, Encoding encoding) {
    return breaks_between(Kind::Letter, character, encoding);
}

bool breaks_between(std::string_view before, std::string_view after, Encoding encoding) {
    return after.empty() || breaks_between(last_kind(before, encoding), after, encoding);
}

bool parts_syllable(std::string_view before, std::string_view after, Encoding encoding) {
    if (before.empty() || after.empty()) return false;
    return kind_of(after, encoding) == Kind::Follows || last_kind(before, encoding) == Kind::Leads;
}

std::string_view first_run(std::string_view text, Encoding encoding) {
    Kind previous = Kind::Letter;
    for (size_t at = 0; at < text.size(); at = after_character(text, at, encoding)) {
        while (is_letter(text[at])) {
            previous = Kind::Letter;
            if (++at == text.size()) return text;
        }
        const std::string_view character = text.substr(at);
        if (at > 0 && breaks_between(previous, character, encoding)) return text.substr(0, at);
        if (breaks_after(text[at])) return text.substr(0, at + 1);
        previous = kind_of(character, encoding);
    }
    return text;
}

std::string_view whole_words(std::string_view text, size_t limit) {
    const size_t space = text.rfind(' ', limit);
    // After any other byte the space could be the second of a pair.
    const bool found = space != kNotFound && space > 0 && is_ascii(text[space - 1]);
    return text.substr(0, found ? space : 0);
}

// Only a character of one byte can be one that a line breaks after.
bool closes_word(std::string_view run, Encoding encoding) {
    return !run.empty() && shift_byte(static_cast<int>(run.size()), run, Step::Back, encoding) == -1 &&
           breaks_after(run.back());
}

std::optional<size_t> last_break(std::string_view text, Encoding encoding, std::string_view following) {
    std::optional<size_t> found;
    Kind previous = Kind::Letter;
    for (size_t at = 0; at < text.size(); at = after_character(text, at, encoding)) {
        const char c = text[at];
        const Kind kind = kind_of(text.substr(at), encoding);
        const size_t next = after_character(text, at, encoding);
        const std::string_view after = next < text.size() ? text.substr(next) : following;
        if (at > 0 && previous != Kind::Leads && may_begin_line(kind)) found = at;
        const Kind next_kind = after.empty() ? Kind::Letter : kind_of(after, encoding);
        if (c == ' ' || breaks_after(c) || may_end_line(kind, next_kind)) found = next;
        if (c == '[' || c == '{') found = at;
        previous = kind;
    }
    return found;
}

}  // namespace vexa
