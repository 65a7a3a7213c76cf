// Breaking a text that does not fit on its line into pieces.
#include "base/text.h"
#include "layout/layout_state.h"
#include "layout/word_breaks.h"

namespace vexa {
namespace {

// A guess at how much text fits is lessened by this part of it.
constexpr int kCautionDivisor = 16;

// The beginning of a text.
struct Head {
    size_t length = 0;
    int width = 0;
};

FontInfo font_of(const LayoutState& state, const Atom& atom) {
    return text_font(atom.text().font_size, atom.text().style, state.page.encoding);
}

// The head, longer by one run.
Head layout_word_width(const FontInfo& font, std::string_view text, Head head, Encoding encoding) {
    const std::string_view run = first_run(text.substr(head.length), encoding);
    return {head.length + run.size(), bounded(1LL * head.width + text_width_ex(font, run))};
}

Atom& duplicate_data(PagePool& pool, Atom& atom) {
    Atom& copy = pool.DOM_malloc<Atom>();
    copy = atom;
    copy.kind = AtomKind::TextPiece;
    copy.prev = &atom;
    if (atom.next) atom.next->prev = &copy;
    atom.next = &copy;
    return copy;
}

// Shortcuts and the like point to the atom as it was made, so that stays in the list and a piece takes over.
Atom& as_piece(PagePool& pool, Atom& atom) {
    if (atom.kind == AtomKind::TextPiece) return atom;
    Atom& piece = duplicate_data(pool, atom);
    atom.kind = AtomKind::SplitText;
    return piece;
}

void drop_leading_space(Atom& piece, const FontInfo& font) {
    if (consume(piece.text().text, " ")) piece.width = std::max(piece.width - text_width_ex(font, " "), 0);
}

// Finishes the line with the head. Returns the rest, unless there is none but a space, which may overhang.
Atom* end_line_with(LayoutState& state, Atom& atom, Head head, const FontInfo& font) {
    const std::string_view text = atom.text().text;
    const std::string_view rest = text.substr(head.length);
    Atom* first = &atom;
    Atom* tail = nullptr;
    if (!rest.empty() && rest != " ") {
        first = &as_piece(state.page.layout.pool, atom);
        tail = &duplicate_data(state.page.layout.pool, *first);
        tail->text().text = rest;
        tail->width = std::max(first->width - head.width, 0);
        tail->flags.joins_previous = false;
        drop_leading_space(*tail, font);
        first->text().text = text.substr(0, head.length);
        first->width = head.width;
    }
    add_to_line(state, *first);
    layout_finish_line(state);
    return tail;
}

// Saves measuring most of a line word by word: the text's mean width tells about how much of it has room.
Head likely_words(const LayoutState& state, const FontInfo& font, const Atom& atom, Head first) {
    const std::string_view text = atom.text().text;
    const long long room = std::max(state.flow.right_limit - state.flow.line.pen_x, 0);
    const long long likely =
        std::min(room * std::ssize(text) / std::max(atom.width, 1), 1LL * std::ssize(text));
    const std::string_view words = whole_words(text, static_cast<size_t>(likely - likely / kCautionDivisor));
    if (words.size() <= first.length) return first;
    const Head head = {words.size(), text_width_ex(font, words)};
    return state.flow.has_room(head.width) ? head : first;
}

// The last run is left over even if it seems to fit, since the text as a whole does not.
Head runs_that_fit(const LayoutState& state, const FontInfo& font, std::string_view text, Head head) {
    while (head.length < text.size()) {
        const Head longer = layout_word_width(font, text, head, state.page.encoding);
        if (!state.flow.has_room(longer.width) || longer.length == text.size()) break;
        head = longer;
    }
    return head;
}

// Takes the atoms from `index` on off the line. Returns the first of them, or else the atom after the line.
Atom* take_off_line(LayoutState& state, size_t index, Atom& following) {
    Atom* first = index < state.waiting.size() ? state.waiting[index] : &following;
    state.waiting.resize(index);
    return first;
}

Atom* break_before(LayoutState& state, size_t index, Atom& following) {
    Atom* resume = take_off_line(state, index, following);
    layout_finish_line(state);
    return resume;
}

Atom* break_within(LayoutState& state, size_t index, size_t offset, Atom& following) {
    Atom* after = take_off_line(state, index + 1, following);
    Atom& atom = *take_off_line(state, index, following);
    const FontInfo font = font_of(state, atom);
    const int tail_width = text_width_ex(font, atom.text().text.substr(offset));
    Atom* tail = end_line_with(state, atom, {offset, std::max(atom.width - tail_width, 0)}, font);
    return tail ? tail : after;
}

// The atom goes on with a word that began in the atoms before it: the line ends where that word begins.
// Returns nothing if the word began the line, and so cannot be helped.
Atom* break_before_word(LayoutState& state, Atom& atom) {
    const size_t start = state.flow.line_start;
    if (state.waiting.size() == start) return break_before(state, start, atom);

    for (size_t index = state.waiting.size(); index-- > start;) {
        const Atom& earlier = *state.waiting[index];
        if (!earlier.is_text()) return break_before(state, index + 1, atom);

        const Atom& later = index + 1 < state.waiting.size() ? *state.waiting[index + 1] : atom;
        const std::string_view following = later.is_text() ? later.text().text : std::string_view();
        const std::optional<size_t> offset = last_break(earlier.text().text, state.page.encoding, following);
        if (offset.value_or(0) > 0) return break_within(state, index, *offset, atom);
        if (index > start && (offset || !earlier.flags.joins_previous)) {
            return break_before(state, index, atom);
        }
    }
    return nullptr;
}

Atom* break_text(LayoutState& state, Atom& atom) {
    const FontInfo font = font_of(state, atom);
    const std::string_view text = atom.text().text;
    const Head first = layout_word_width(font, text, {}, state.page.encoding);
    if (state.flow.has_room(first.width)) {
        return end_line_with(state, atom,
                             runs_that_fit(state, font, text, likely_words(state, font, atom, first)), font);
    }

    if (state.flow.line.first != &atom) {
        if (!atom.flags.joins_previous) return break_before(state, state.waiting.size(), atom);
        if (Atom* resume = break_before_word(state, atom)) return resume;
    } else if (text.starts_with(' ')) {
        Atom& piece = as_piece(state.page.layout.pool, atom);
        drop_leading_space(piece, font);
        layout_finish_line(state);
        return &piece;
    }
    return end_line_with(state, atom, first, font);
}

// Where a line breaks before a text, the space that the text begins with would indent the new line. The piece
// without it takes the text's place, and begins the line afresh.
Atom* without_space_at_line_start(LayoutState& state, Atom& atom) {
    if (state.flow.line.first != &atom || !atom.text().text.starts_with(' ')) return nullptr;
    Atom& piece = as_piece(state.page.layout.pool, atom);
    drop_leading_space(piece, font_of(state, atom));
    state.flow.line.first = nullptr;
    return &piece;
}

}  // namespace

Atom* place_text(LayoutState& state, Atom& atom) {
    enter_line(state, atom);
    if (Atom* piece = without_space_at_line_start(state, atom)) return piece;
    if (!state.flow.has_room(atom.width)) return break_text(state, atom);
    add_to_line(state, atom);
    return nullptr;
}

}  // namespace vexa
