/*
 * Copies one tag into a token of entries parted by kTokenSeparator, the form that take_tag splits
 * again. The field being read decides letter case and the meaning of '=', and the previous
 * character decides whether a blank or a quote starts something new.
 */
#include "parser/tag_scanner.h"

#include "base/text.h"
#include "parser/tree_builder.h"

namespace vexa {
namespace {

enum class Field { TagName, AttributeName, Value };

// Only double quotes keep runs of white space.
void append_quoted(std::string& token, std::string_view value, char quote) {
    if (quote == '"') {
        token += value;
    } else {
        // Starting from the quote, which is not blank, keeps one leading blank: '  a  b' gives ' a
        // b'.
        char previous = quote;
        for (const char c : value) {
            if (!is_blank(c) || !is_blank(previous)) token += c;
            previous = c;
        }
    }
    token += kTokenSeparator;
}

// A space before the sign does not part it from the name.
void append_equals_sign(std::string& token) {
    if (!token.empty() && is_blank(token.back())) token.pop_back();
    token += '=';
}

char in_case_of(Field field, char c) {
    if (field == Field::Value) return c;
    return field == Field::TagName ? to_upper(c) : to_lower(c);
}

}  // namespace

// For `a href="x y">` the token is A, separator, href=x y, separator, and the result is 13.
std::optional<size_t> scan_tag(std::string_view text, std::string& token) {
    token.clear();
    Field field = Field::TagName;
    char previous = '<';  // a space wherever white space is to be passed over

    for (size_t position = 0; position < text.size(); ++position) {
        char c = text[position];
        if (c == '>') return position + 1;

        if (is_blank(c)) {
            if (is_blank(previous)) continue;
            token += kTokenSeparator;
            field = Field::AttributeName;
        } else if (is_quote(c) && (is_blank(previous) || previous == '=')) {
            const size_t end = text.find(c, position + 1);
            // The token keeps what came before the open quote, and scan_up_to in the tokenizer
            // relies on that.
            if (end == kNotFound) break;
            append_quoted(token, text.substr(position + 1, end - position - 1), c);
            position = end;
            field = Field::AttributeName;
            // Counts as a blank, so that white space after the quote adds no second separator.
            c = ' ';
        } else if (c == '=' && field != Field::Value) {
            append_equals_sign(token);
            field = Field::Value;
            c = ' ';
        } else {
            token += in_case_of(field, c);
        }
        previous = c;
    }
    return std::nullopt;
}

}  // namespace vexa
