/*
 * Converts text between page encodings and UTF-8. Towards UTF-8 the host does the work in one
 * call. The other way goes character by character through a sorted table, which is built when an
 * encoding is first needed and then kept; from_utf8 and append_encoded share that lookup. ASCII
 * bypasses the tables, which hold only codes that start at 0x80 or above.
 */
#include "graphics/code_pages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "base/malloced.h"
#include "base/text.h"
#include "base/utf8.h"
#include "vexa/host.h"

namespace vexa {
namespace {

constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCharacter = 0x10FFFF;

constexpr int kFirstLeadByte = 0x80;
constexpr int kFirstTrailByte = 0x40;

// Both end with a zero.
using Utf8Code = std::array<char, 4>;
using PageCode = std::array<char, 3>;

struct Mapping {
    Utf8Code utf8;
    PageCode bytes;
};

void add_mapping(std::vector<Mapping>& table, Encoding encoding, int lead, int trail) {
    Mapping mapping{.bytes = {static_cast<char>(lead), static_cast<char>(trail)}};
    const int taken = parse_font(mapping.bytes.data(), mapping.utf8.data(), static_cast<int>(encoding));
    // Kept only if the converter took the whole code: a pair of which it took one byte is dropped.
    // A trail of 0 makes a code one byte long, as the string then ends there.
    if (static_cast<size_t>(taken) == std::strlen(mapping.bytes.data())) table.push_back(mapping);
}

// The host only converts towards Unicode, so the way back is found by trying every code. Sorted.
std::vector<Mapping> make_table(Encoding encoding) {
    std::vector<Mapping> table;
    for (int lead = kFirstLeadByte; lead <= UINT8_MAX; ++lead) {
        add_mapping(table, encoding, lead, 0);
        if (!has_double_bytes(encoding)) continue;
        for (int trail = kFirstTrailByte; trail < UINT8_MAX; ++trail) {
            add_mapping(table, encoding, lead, trail);
        }
    }
    // Where several codes give the same character, the stable sort keeps the one tried first in
    // front, and lower_bound then finds that one.
    std::ranges::stable_sort(table, {}, &Mapping::utf8);
    return table;
}

const std::vector<Mapping>& table_of(Encoding encoding) {
    // A map leaves its elements in place as others are added, so references returned earlier stay
    // valid.
    static std::map<Encoding, std::vector<Mapping>> tables;
    auto table = tables.find(encoding);
    if (table == tables.end()) table = tables.emplace(encoding, make_table(encoding)).first;
    return table->second;
}

// For one character beyond ASCII, spelled in UTF-8.
bool append_mapped(std::string& text, Encoding encoding, std::string_view character) {
    // Filled with zeros because whole arrays are compared, including the bytes after a short
    // spelling.
    Utf8Code wanted{};
    character.copy(wanted.data(), wanted.size());

    const std::vector<Mapping>& table = table_of(encoding);
    const auto match = std::ranges::lower_bound(table, wanted, {}, &Mapping::utf8);
    // lower_bound gives the first entry not less than the wanted one, which may be another
    // character.
    if (match == table.end() || match->utf8 != wanted) return false;
    text += match->bytes.data();
    return true;
}

}  // namespace

std::string to_utf8(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(text);
    char* copy = nullptr;
    convert_known_char_encoding_to_utf8(static_cast<int>(encoding), text.data(),
                                        static_cast<int>(text.size()), &copy);
    const Malloced owner(copy);
    return std::string(copy ? copy : text);
}

std::string from_utf8(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(text);
    std::string result;
    while (!text.empty()) {
        const std::string_view character = text.substr(0, shift_byte(0, text, Step::Forward, Encoding::Utf8));
        // A character the encoding lacks stays in UTF-8, so the result can mix the two.
        if (is_ascii(character.front()) || !append_mapped(result, encoding, character)) result += character;
        text.remove_prefix(character.size());
    }
    return result;
}

bool append_encoded(std::string& text, Encoding encoding, char32_t character) {
    if (character > kLastCharacter || (character >= kFirstSurrogate && character <= kLastSurrogate)) {
        return false;
    }
    if (character <= kLastAscii || encoding == Encoding::Utf8) {
        append_utf8(text, character);
        return true;
    }
    if (character >= kReplacementCharacter) return false;

    std::string spelled;
    append_utf8(spelled, character);
    return append_mapped(text, encoding, spelled);
}

}  // namespace vexa
