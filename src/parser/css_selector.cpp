#include "parser/css_selector.h"

#include <algorithm>
#include <initializer_list>

#include "base/limits.h"
#include "base/utf8.h"

namespace vexa {
namespace {

// Named after what was read last.
enum class Phase {
    Start,
    Name,
    Space,
    Combinator,
    ClassOrIdMark,
    Star,
    OpenBracket,
    CloseBracket,
    AttributeName,
    Operator,
    Equals,
    AttributeValue,
    Invalid,
};

using enum Phase;

bool is_one_of(Phase phase, std::initializer_list<Phase> phases) {
    return std::ranges::find(phases, phase) != phases.end();
}

Phase only_from(Phase phase, std::initializer_list<Phase> allowed, Phase next) {
    return is_one_of(phase, allowed) ? next : Invalid;
}

bool is_complete(Phase phase) {
    return is_one_of(phase, {Name, Space, Star, CloseBracket});
}

Phase after_name_character(Phase phase, bool after_space) {
    switch (phase) {
        case OpenBracket: return AttributeName;
        case Equals: return AttributeValue;
        case AttributeName:
        case AttributeValue: return after_space ? Invalid : phase;
        default: return only_from(phase, {Start, Name, Space, Combinator, ClassOrIdMark, CloseBracket}, Name);
    }
}

Phase next_phase(Phase phase, char c, bool after_space) {
    const bool may_qualify = is_complete(phase) || phase == Start || phase == Combinator;
    switch (c) {
        case '.':
        case '#': return may_qualify ? ClassOrIdMark : Invalid;
        case '[': return may_qualify ? OpenBracket : Invalid;
        case '*':
            if (phase == AttributeName) return Operator;
            return only_from(phase, {Start, Space, Combinator, CloseBracket}, Star);
        case '>':
        case '+': return is_complete(phase) ? Combinator : Invalid;
        case ' ':
            if (phase == ClassOrIdMark || phase == Operator) return Invalid;
            return is_complete(phase) ? Space : phase;
        case ']': return only_from(phase, {AttributeName, AttributeValue}, CloseBracket);
        case '~':
        case '|': return only_from(phase, {AttributeName}, Operator);
        case '=': return only_from(phase, {AttributeName, Operator}, Equals);
        case ';': return phase;
        case '-':
        case ':':
        case '_':
        case ',': return after_name_character(phase, after_space);
        // Bytes past ASCII are letters of some alphabet, whatever the page's encoding.
        default:
            return is_letter(c) || is_digit(c) || !is_ascii(c) ? after_name_character(phase, after_space)
                                                               : Invalid;
    }
}

class SelectorReader {
public:
    SelectorReader(std::string_view& sheet, std::string& selector, Encoding encoding)
        : sheet_(sheet), selector_(selector), encoding_(encoding) {}

    bool read() {
        selector_.clear();
        while (!sheet_.empty()) {
            const size_t trail = trail_length();
            const char c = take();
            if (c == '{') {
                drop_last_space();
                return is_complete(phase_);
            }
            if (c == '/' && consume(sheet_, "*")) {
                skip_comment();
            } else if (c == '(') {
                skip_parentheses();
            } else if (is_quote(c)) {
                read_string(c);
            } else {
                advance(c);
                keep_trail(trail);
            }
        }
        return false;
    }

private:
    char take() {
        const char c = sheet_.front();
        sheet_.remove_prefix(1);
        return is_css_space(c) ? ' ' : c;
    }

    // Of the character that the sheet goes on with, the bytes after its first. In a double-byte page they may
    // look like punctuation, and yet belong to the name or the value.
    size_t trail_length() const {
        if (is_ascii(sheet_.front())) return 0;
        return static_cast<size_t>(std::max(shift_byte(0, sheet_, Step::Forward, encoding_) - 1, 0));
    }

    void keep_trail(size_t trail) {
        for (; trail > 0 && !sheet_.empty(); --trail) {
            const char c = take();
            if (is_one_of(phase_, {Name, AttributeName, AttributeValue})) keep(c);
        }
    }

    void drop_last_space() {
        if (selector_.ends_with(' ')) selector_.pop_back();
    }

    void store(char c) {
        if (selector_.size() >= kLongestSelector) {
            phase_ = Invalid;
        } else if (c != ' ' || !selector_.ends_with(' ')) {
            selector_ += c;
        }
    }

    void advance(char c) {
        phase_ = next_phase(phase_, c, selector_.ends_with(' '));
        if (phase_ == Start || phase_ == Invalid) return;
        if (c == ' ' && is_one_of(phase_, {Combinator, OpenBracket, Equals})) return;
        if (is_one_of(phase_, {Combinator, CloseBracket, Operator, Equals})) drop_last_space();
        keep(c);
    }

    void keep(char c) {
        if (phase_ == Name) c = to_upper(c);
        store(phase_ == AttributeName ? to_lower(c) : c);
    }

    // Harmless between two rules, but not understood within a selector.
    void skip_comment() {
        sheet_ = after(sheet_, "*/").value_or("");
        if (phase_ != Start) phase_ = Invalid;
    }

    void skip_parentheses() {
        phase_ = Invalid;
        for (int depth = 1; depth > 0 && !sheet_.empty();) {
            const char c = take();
            if (c == '(') ++depth;
            if (c == ')') --depth;
        }
    }

    // Only as the whole value of an attribute.
    void read_string(char quote) {
        while (!sheet_.empty()) {
            size_t trail = trail_length();
            const char c = take();
            if (c == quote) break;
            if (!is_quote(c)) store(c);
            for (; trail > 0 && !sheet_.empty(); --trail) store(take());
        }
        const bool ends_value = !sheet_.empty() && (sheet_.front() == ']' || is_css_space(sheet_.front()));
        phase_ = phase_ == Equals && ends_value ? AttributeValue : Invalid;
    }

    std::string_view& sheet_;
    std::string& selector_;
    Encoding encoding_;
    Phase phase_ = Start;
};

}  // namespace

bool read_selector(std::string_view& sheet, std::string& selector, Encoding encoding) {
    return SelectorReader(sheet, selector, encoding).read();
}

}  // namespace vexa
