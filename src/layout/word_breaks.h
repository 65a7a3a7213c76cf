// Where a text may be broken over lines. Measuring and placement must agree on it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "base/language.h"

namespace vexa {

constexpr bool is_opening_bracket(char c) {
    return c == '(' || c == '[' || c == '{';
}

constexpr bool breaks_after(char c) {
    return c == '-' || c == '!' || c == '%' || c == ')' || c == ']' || c == '}' || c == '?';
}

// For the text from the first byte of a character on. Letters of every alphabet make words; the characters of
// the scripts written without spaces, and those of double-byte pages, may break from their neighbours.
bool breaks_before(std::string_view character, Encoding encoding);

// Whether a line may break where one text ends and the next, which may be empty, begins.
bool breaks_between(std::string_view before, std::string_view after, Encoding encoding);

// Whether a line that is cut between two characters, for want of a place where it may break, would part a
// letter from a sign of its syllable: a vowel or mark that follows it, or a vowel written before it.
bool parts_syllable(std::string_view before, std::string_view after, Encoding encoding);

// What the text begins with, up to the first place where it may break. A space belongs to the run after it.
// Only an empty text has an empty run.
std::string_view first_run(std::string_view text, Encoding encoding);

// True if a line may break after the run, whatever follows.
bool closes_word(std::string_view run, Encoding encoding);

// The last offset at which a text may break when the word that it ends in is too long for the line. What
// follows it on the line, if it is known, decides whether that may be its end.
std::optional<size_t> last_break(std::string_view text, Encoding encoding, std::string_view following = {});

// The longest beginning of at most `limit` bytes that a space follows; it may be empty. It is made of whole
// runs.
std::string_view whole_words(std::string_view text, size_t limit);

}  // namespace vexa
