// Making the atom of a text node, and measuring it.
#include <utility>

#include "base/text.h"
#include "layout/element_rules.h"
#include "layout/word_breaks.h"

namespace vexa {
namespace {

// A run this long has been given up on: what follows starts afresh.
constexpr int kEndlessRun = 1040000;

// Measures a text word by word, so that the pass learns the widest piece that cannot be broken.
class TextMeasure {
public:
    // A text that joins the word before it goes on with the open run.
    TextMeasure(RenderState& pass, bool joins_previous) : pass_(pass), joins_previous_(joins_previous) {}

    int width_of(std::string_view text) {
        while (!text.empty()) {
            const std::string_view words = next_words(text);
            if (add_if_narrow(words)) {
                text.remove_prefix(words.size());
                continue;
            }
            const size_t left_after = text.size() - std::max<size_t>(words.size(), 1);
            while (text.size() > left_after) take_run(text);
        }
        return bounded(total_);
    }

private:
    int known_room() const { return pass_.extent.content_width - pass_.entry().left; }

    // From a space on, as many as are likely to be narrower together than the content is already.
    std::string_view next_words(std::string_view text) const {
        if (!text.starts_with(' ')) return {};
        return whole_words(text, std::max(known_room(), 0) / std::max(pass_.font.size, 1));
    }

    // None of them can widen the content then, so they need not be measured one by one.
    bool add_if_narrow(std::string_view words) {
        if (words.empty()) return false;
        const int width = text_width_ex(pass_.font, words);
        if (width > known_room()) return false;
        total_ += width;
        pass_.run_width = 0;
        return true;
    }

    void take_run(std::string_view& text) {
        const Encoding encoding = pass_.page.encoding;
        std::string_view run = first_run(text, encoding);
        text.remove_prefix(run.size());
        if (!std::exchange(joins_previous_, false) && breaks_before(run, encoding)) pass_.run_width = 0;
        if (consume(run, " ")) add_space();
        if (!text.empty() || closes_word(run, encoding)) {
            end_run(run);
        } else if (!run.empty()) {
            extend_run(run);
        }
    }

    void extend_run(std::string_view piece) {
        const int width = bounded(text_width_ex(pass_.font, piece));
        total_ += width;
        pass_.run_width = bounded(pass_.run_width + width);
    }

    void end_run(std::string_view piece) {
        if (!piece.empty()) {
            extend_run(piece);
            grow_to(pass_.extent.content_width, pass_.entry().left + pass_.run_width);
        }
        pass_.run_width = 0;
    }

    void add_space() {
        if (space_width_ == 0) space_width_ = text_width_ex(pass_.font, " ");
        total_ += space_width_;
    }

    RenderState& pass_;
    bool joins_previous_;
    long long total_ = 0;
    int space_width_ = 0;
};

}  // namespace

void use_entry_font(RenderState& pass) {
    text_setfont_info(pass.font, pass.entry().font_size, pass.entry().font_style, pass.page.encoding);
}

void render_text(RenderState& pass) {
    const std::optional<std::string_view> value = pass.walk.text(Name::nodeValue);
    if (!value) return;

    StyleEntry& entry = pass.entry();
    std::string_view text = pass.pool().keep(*value);
    // A word that may break after its last character, as "f(x)" may, still needs the space after it.
    if (pass.after_space) {
        consume(text, " ");
    } else if (pass.run_width != 0 && pass.run_width < kEndlessRun && !text.empty()) {
        const Atom* last = pass.last_atom();
        const std::string_view before = last && last->is_text() ? last->text().text : std::string_view();
        entry.flags.joins_previous = !breaks_between(before, text, pass.page.encoding);
    }

    use_entry_font(pass);
    const int width = TextMeasure(pass, entry.flags.joins_previous).width_of(text);

    // It is closed with the width of its last run, which may go on in the next text.
    entry.height = pass.font.line_height;
    entry.width = Length::pixels(pass.run_width);
    Atom& atom = append_atom(pass, AtomKind::Text);
    atom.data = TextRun{text, entry.font_size, entry.font_style, entry.colour};
    atom.width = width;
    pass.pen = bounded(pass.pen - pass.run_width + width);
    if (!text.empty() && !atom.flags.hidden) pass.after_space = text.ends_with(' ');
}

}  // namespace vexa
