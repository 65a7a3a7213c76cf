// Stepping through text by its characters, in UTF-8 or in a page's code page, when it may be damaged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/language.h"

namespace vexa {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr int kLongestCharacter = 4;                // in bytes, in any encoding
constexpr char32_t kReplacementCharacter = 0xFFFD;  // stands for bytes that mean nothing

// The first byte of a character of that length is at least this.
constexpr uint8_t kTwoByteLead = 0xC0;
constexpr uint8_t kThreeByteLead = 0xE0;
constexpr uint8_t kFourByteLead = 0xF0;

// Each byte after the first.
constexpr uint8_t kTrailMark = 0x80;
constexpr int kTrailBits = 6;
constexpr uint8_t kTrailMask = (1 << kTrailBits) - 1;

enum class Step { Back, Forward };

// Whether every byte belongs to a whole character.
bool is_utf8(std::string_view text);

// The signed number of bytes to the next or the previous character of the text in that encoding; 0 at that
// end of the text. Every editor of text steps by this, so that one key is one letter whatever the page.
int shift_byte(int position, std::string_view text, Step step, Encoding encoding);

// As much of the text as fits into `bytes` without cutting a character in two.
std::string_view whole_characters(std::string_view text, size_t bytes, Encoding encoding);

int character_count(std::string_view text, Encoding encoding);

void append_utf8(std::string& text, char32_t code_point);

// The character that the text begins with; kReplacementCharacter if its bytes make none.
char32_t first_code_point(std::string_view text);

}  // namespace vexa
