#include "parser/entities.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "base/utf8.h"
#include "graphics/code_pages.h"
#include "vexa/vexa.h"

// The names of the characters 160 to 255, in that order.
const char html_code[VEXA_ENTITY_NAMES_SIZE] =
    "nbsp\tiexcl\tcent\tpound\tcurren\tyen\tbrvbar\tsect\tuml\tcopy\tordf\tlaquo\t"
    "not\tshy\treg\tmacr\tdeg\tplusmn\tsup2\tsup3\tacute\tmicro\tpara\tmiddot\t"
    "cedil\tsup1\tordm\traquo\tfrac14\tfrac12\tfrac34\tiquest\tAgrave\tAacute\tAcirc\tAtilde\t"
    "Auml\tAring\tAElig\tCcedil\tEgrave\tEacute\tEcirc\tEuml\tIgrave\tIacute\tIcirc\tIuml\t"
    "ETH\tNtilde\tOgrave\tOacute\tOcirc\tOtilde\tOuml\ttimes\tOslash\tUgrave\tUacute\tUcirc\t"
    "Uuml\tYacute\tTHORN\tszlig\tagrave\taacute\tacirc\tatilde\tauml\taring\taelig\tccedil\t"
    "egrave\teacute\tecirc\teuml\tigrave\tiacute\ticirc\tiuml\teth\tntilde\tograve\toacute\t"
    "ocirc\totilde\touml\tdivide\toslash\tugrave\tuacute\tucirc\tuuml\tyacute\tthorn\tyuml";

namespace vexa {
namespace {

constexpr char32_t kNoBreakSpace = 0xA0;

struct PlainName {
    std::string_view name;
    char character;
};

constexpr PlainName kPlainNames[] = {
    {"nbsp", ' '}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"ndash", '-'},
};

// The beginning of a name is enough. An unknown one stands for a space.
char32_t named_character(std::string_view name) {
    for (const PlainName& plain : kPlainNames) {
        if (equals_ignoring_case(name, plain.name)) return static_cast<char32_t>(plain.character);
    }
    static const std::vector<std::string_view> names = split(html_code, '\t');
    const auto match = std::find_if(names.begin() + 1, names.end(),
                                    [&](std::string_view known) { return known.starts_with(name); });
    return match == names.end() ? U' ' : kNoBreakSpace + static_cast<char32_t>(match - names.begin());
}

char32_t leading_hex_number(std::string_view text) {
    char32_t value = 0;
    for (const char c : text) {
        const auto digit = hex_digit(c);
        if (!digit) break;
        value = value * kHexadecimal + static_cast<char32_t>(*digit);
    }
    return value;
}

// In a page of one byte a character, names and numbers up to 255 give a byte of its own code page, as old
// pages expect. In the others such a byte could begin a pair and take the next character with it, so every
// reference is the Unicode character, in the page's encoding.
void append_reference(std::string& text, Encoding encoding, std::string_view name) {
    const bool hexadecimal = consume(name, "#x") || consume(name, "#X");
    char32_t character = 0;
    if (hexadecimal) {
        character = leading_hex_number(name);
    } else {
        character = consume(name, "#") ? static_cast<char32_t>(leading_number(name)) : named_character(name);
    }

    if (character == 0 || character == kNoBreakSpace) {
        text += ' ';
    } else if (character <= kLastByte && encoding != Encoding::Utf8 && !has_double_bytes(encoding)) {
        text += static_cast<char>(character);
    } else if (!append_encoded(text, encoding, character)) {
        text += ' ';
    }
}

// The name in the reference that the text begins with, if it is one.
std::optional<std::string_view> reference_name(std::string_view text) {
    const size_t end = text.substr(0, kLongestReference).find(';');
    if (end == kNotFound || text[1] == ' ') return std::nullopt;
    return text.substr(1, end - 1);
}

}  // namespace

std::string_view decode_entities(Encoding encoding, std::string_view text, std::string& buffer) {
    size_t start = text.find('&');
    if (start == kNotFound) return text;

    buffer.clear();
    for (; start != kNotFound; start = text.find('&')) {
        buffer.append(text.substr(0, start));
        text.remove_prefix(start);
        if (const auto name = reference_name(text)) {
            append_reference(buffer, encoding, *name);
            text.remove_prefix(text.find(';') + 1);
        } else {
            buffer += '&';
            text.remove_prefix(1);
        }
    }
    return buffer.append(text);
}

}  // namespace vexa
