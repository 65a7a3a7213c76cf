// What the tests of the layout pass share. Expected widths are worked out from the widths of single words.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "graphics/text.h"
#include "support/browser_fixture.h"
#include "support/samples.h"

namespace vexa {

class PassTest : public BrowserTest {
protected:
    static constexpr int kLineHeight = 19;  // at the base size

    static int width_of(std::string_view text, int size = 16, FontStyle style = {}) {
        return text_width_ex(text_font(size, style, page().encoding), text);
    }

    static Atom& text(std::string_view shown) {
        Atom* atom = text_atom(shown);
        if (!atom) throw std::runtime_error("no '" + std::string(shown) + "' in " + shown_text());
        return *atom;
    }

    static Atom& nth(AtomKind kind, size_t index = 0) { return *atoms(kind).at(index); }

    static void run(std::string_view script) { EXPECT_TRUE(seEval(*page().script, script)) << script; }

    static void lay_out_again(std::string_view after_script = "0") {
        run(after_script);
        page().request(PageState::Relayout);
        settle();
    }
};

}  // namespace vexa
