#include "parser/tokenizer.h"

#include <algorithm>
#include <utility>

#include "base/limits.h"
#include "base/text.h"
#include "base/utf8.h"
#include "parser/entities.h"
#include "parser/input_chunk.h"
#include "parser/tag_scanner.h"
#include "parser/tree_builder.h"

namespace vexa {
namespace {

constexpr std::string_view kEndTagStart = "</";
constexpr char kLatin1NoBreakSpace = '\xA0';

constexpr size_t kLongestToken = 23360;  // of a text node, and of a tag after its '<'

// A tag whose quotes hide its end is scanned for its whole allowed length, in vain. After this many of them a
// tag ends at the next '>' or not at all.
constexpr int kMaxRunawayTags = 64;

struct RawElement {
    Tag tag;
    std::string_view name;
};

constexpr RawElement kRawElements[] = {
    {Tag::Script, "SCRIPT"},     {Tag::Style, "STYLE"},       {Tag::Title, "TITLE"},
    {Tag::TextArea, "TEXTAREA"}, {Tag::NoScript, "NOSCRIPT"}, {Tag::NoFrame, "NOFRAME"},
};

// Where the element's end tag begins, or kNotFound.
size_t find_raw_end(std::string_view text, Tag tag) {
    const auto* element = std::ranges::find(kRawElements, tag, &RawElement::tag);
    if (element == std::end(kRawElements)) return kNotFound;
    const size_t length = element->name.size();

    for (size_t start = text.find(kEndTagStart); start != kNotFound;
         start = text.find(kEndTagStart, start + 1)) {
        const std::string_view rest = text.substr(start + kEndTagStart.size());
        if (rest.size() <= length || (rest[length] != '>' && !is_blank(rest[length]))) continue;
        if (starts_with_ignoring_case(rest, element->name)) return start;
    }
    return kNotFound;
}

// Each run of white space becomes one space.
void append_collapsed(std::string& buffer, std::string_view text, bool after_blank) {
    const size_t start = buffer.size();
    buffer.resize(start + text.size());
    char* end = &buffer[start];
    for (const char c : text) {
        const bool blank = is_blank(c);
        *end = blank ? ' ' : c;
        end += 1 - (blank & after_blank);  // a branch would be guessed wrong at every word
        after_blank = blank;
    }
    buffer.resize(static_cast<size_t>(end - buffer.data()));
}

// As much of a long text as goes into one node, cutting neither a reference nor a UTF-8 character in two.
std::string_view first_node_of(std::string_view text, Encoding encoding) {
    if (text.size() <= kLongestToken) return text;
    text = whole_characters(text, kLongestToken, encoding);
    const std::string_view tail = text.substr(text.size() - kLongestReference);
    const size_t mark = tail.find_last_of("&;");
    if (mark != kNotFound && tail[mark] == '&') text.remove_suffix(tail.size() - mark);
    return text;
}

class Tokenizer {
public:
    Tokenizer(ParserState& state, std::string text)
        : state_(state), input_(std::move(text)), held_(*state.page.script, input_.held()) {}

    void run() {
        skip_preamble();
        while (!state_.finished && !input_.rest().empty() && !tree_is_full()) {
            if (input_.rest().front() == '<') {
                read_angle_bracket();
            } else {
                read_text();
            }
            input_.give_back_read();
            held_.set(input_.held());
        }
        if (!state_.finished) flush_text();
    }

private:
    // Checked at every token, none of which costs much: the page ends with the nodes made so far. The text
    // still to be read counts, so that the tree grows as it goes.
    bool tree_is_full() const { return seMemoryInUse(*state_.page.script) >= kParsedTreeMemory; }

    void skip_preamble() {
        if (input_.rest().starts_with(kByteOrderMark)) {
            state_.page.encoding = Encoding::Utf8;
            input_.skip(kByteOrderMark.size());
        }
        while (!input_.rest().empty() && is_blank(input_.rest().front())) input_.skip(1);
    }

    // A long run is read a node at a time, so that the page's text is not held twice over.
    void read_text() {
        const std::string_view rest = input_.rest();
        const std::string_view run = rest.substr(0, std::min(rest.find('<'), kLongestToken));
        const auto start = static_cast<std::ptrdiff_t>(text_.size());
        append_collapsed(text_, run, text_.ends_with(' '));
        if (state_.page.encoding == Encoding::Latin1) {
            std::replace(text_.begin() + start, text_.end(), kLatin1NoBreakSpace, ' ');
        }
        input_.skip(run.size());
        if (text_.size() > 2 * kLongestToken) flush_text(kLongestToken);
    }

    // Makes nodes of all but the last `kept` bytes or more, which can be followed by more of the same text.
    // A node ends where it would if the text had been read at once.
    void flush_text(size_t kept = 0) {
        std::string_view rest = text_;
        while (rest.size() > kept && rest != " " && !tree_is_full()) {
            const std::string_view node = first_node_of(rest, state_.page.encoding);
            add_text_node(state_, node);
            rest.remove_prefix(node.size());
        }
        if (kept == 0) {
            text_.clear();
        } else {
            text_.erase(0, text_.size() - rest.size());
        }
    }

    void read_angle_bracket() {
        const std::string_view opening = input_.rest().substr(0, 2);
        const char next = opening.back();
        if (!is_letter(next) && next != '/' && next != '!') {
            append_collapsed(text_, opening, false);
            input_.skip(opening.size());
            return;
        }
        flush_text();
        if (input_.rest().starts_with(kCommentStart) && read_comment()) return;

        // A comment that never ends is read as a tag without a meaning.
        if (const auto raw_element = read_tag()) read_raw_element(*raw_element);
    }

    bool read_comment() {
        const size_t end = input_.find_comment_end(kCommentStart.size());
        if (end == kNotFound) return false;
        input_.skip(kCommentStart.size());
        const std::string_view content = input_.collapse_next(end - kCommentStart.size());
        add_comment_node(state_, content);
        input_.skip(content.size() + kCommentEnd.size());
        return true;
    }

    // Returns the start tag of a raw element.
    std::optional<StartTag> read_tag() {
        input_.skip(1);
        const auto length = scan_within_limit();
        if (!length) {
            text_ = '<';
            return std::nullopt;
        }
        input_.skip(*length);
        return take_tag(state_, token_);
    }

    std::optional<size_t> scan_within_limit() {
        const size_t first_end = input_.find_tag_end();
        if (first_end >= kLongestToken) return std::nullopt;
        if (runaway_tags_ >= kMaxRunawayTags) return scan_up_to(first_end);

        const auto length = scan_tag(input_.rest().substr(0, kLongestToken), token_);
        if (!length) ++runaway_tags_;
        return length;
    }

    // The attribute that is in open quotes at `end` is lost.
    size_t scan_up_to(size_t end) {
        scan_tag(input_.rest().substr(0, end), token_);
        return end + 1;
    }

    void read_raw_element(const StartTag& tag) {
        const size_t end = find_raw_end(input_.rest(), tag.traits.tag);
        if (end == kNotFound) {
            state_.finished = true;
            return;
        }
        // In place, since a style sheet may be as long as the page.
        const std::string_view content =
            tag.traits.keeps_whitespace ? input_.rest().substr(0, end) : input_.collapse_next(end);
        take_raw_content(state_, tag, content);
        input_.skip(content.size());
        read_tag();

        std::string& written = state_.page.written;
        if (!written.empty()) input_.insert_written(written);
        written.clear();
    }

    ParserState& state_;
    InputChunk input_;
    SourceHold held_;
    std::string text_;  // read, and not yet a node
    std::string token_;
    int runaway_tags_ = 0;
};

}  // namespace

void html_tokenize(ParserState& state, std::string text) {
    Tokenizer(state, std::move(text)).run();
}

}  // namespace vexa
