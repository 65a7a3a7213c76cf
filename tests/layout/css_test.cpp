// Which style rules reach an element, and what they do to it.
#include "base/limits.h"
#include "layout/css_rule.h"
#include "layout/pass_fixture.h"
#include "layout/table_layout.h"

namespace vexa {
namespace {

class Css : public PassTest {
protected:
    // The sheet stands before the body, and what is passed as the body is left open at its end, so
    // cases may omit closing tags.
    static void style(const std::string& sheet, const std::string& body) {
        show("<style>" + sheet + "</style><body>" + body);
    }
};

// Beyond plain matching, the cases fix some limits: #a finds id=A, since case does not count; text
// between two elements parts h1+p; and a list of selectors, a pseudo-class or an unknown attribute
// makes the rule reach nothing.
TEST_F(Css, Selectors) {
    const std::string longest = repeated("div ", kSimpleSelectorsOfARule - 1) + "p";
    // There is one div more here than the longest selector names. So the last case, with one more
    // div in its selector, would find all its ancestors, and fails only because it is past the
    // limit.
    const std::string deep = repeated("<div>", kSimpleSelectorsOfARule) + "<p>x";
    const struct {
        std::string selector;
        std::string body;
        bool matches;
    } cases[] = {
        {"*", "<p>x", true},
        {"div p", "<div><b><p>x", true},
        {"div>p", "<div><b><p>x", false},
        {"div>b p", "<div><b><i><p>x", true},
        {"h1+p", "<h1></h1><p>x", true},
        {"h1+p", "<h1></h1>text<p>x", false},
        {"p#a.b", "<p id=A class='a B'>x", true},
        {"p#a.b", "<p id=c class=b>x", false},
        {".a.b u", "<i class='b a'><i class=a><u>x", true},
        {".b", "<p class='ab b'>x", false},
        {"[lang|=en]", "<p lang=en-GB>x", true},
        {"p[title*=ell]", "<p title=hello>x", true},
        {"[title=hell]", "<p title=hello>x", false},
        {"[nowrap]", "<p nowrap>x", true},
        {"[unknown]", "<p unknown>x", false},
        {"h1, p", "<p>x", false},
        {"a:link", "<a href=1>x", false},
        {repeated(".a", 1200), "<p class=a>x", false},
        {longest, deep, true},
        {"div " + longest, deep, false},
    };
    for (const auto& [selector, body, matches] : cases) {
        style(selector + "{color:red}", body);
        EXPECT_EQ(text("x").text().colour == kRed, matches) << selector << " on " << body;
    }
}

// Bytes past ASCII are letters of names and values, and the second byte of a double-byte character is one
// of them even where it looks like punctuation.
TEST_F(Css, SelectorsOfLettersPastAscii) {
    // The second bytes in the Big5 cases are 5C, 5D and 7B, in ASCII a backslash, a closing
    // bracket and an opening brace. Read byte by byte, they would start an escape, end the
    // attribute test or open the declarations.
    constexpr std::string_view kBig5 = R"(<meta http-equiv=content-type content="text/html; charset=big5">)";
    const struct {
        std::string_view head;
        std::string_view selector;
        std::string_view body;
        bool matches;
    } cases[] = {
        {"", "div[title=\"\xE9\"]", "<div title=\"\xE9\">x", true},
        {"", "div[title=\"\xE9\"]", "<div title=\"\">x", false},
        {"", "p[title=\xC3\xA9]", "<p title=\xC3\xA9>x", true},
        {"", ".caf\xC3\xA9", "<p class=caf\xC3\xA9>x", true},
        {"", ".caf\xC3\xA9", "<p class=caf>x", false},
        {"", "#\xE9t\xE9 p", "<div id=\xE9t\xE9><p>x", true},
        {kBig5, ".\xA5\x5C", "<p class=\xA5\x5C>x", true},
        {kBig5, "[title=\xA4\x5D]", "<p title=\xA4\x5D>x", true},
        {kBig5, "#\xA4\x7B", "<p id=\xA4\x7B>x", true},
    };
    // Letters that got lost would make a selector equal to the shorter name or the empty title, so
    // two of the cases must not match.
    for (const auto& [head, selector, body, matches] : cases) {
        show(std::string(head) + "<style>" + std::string(selector) + "{color:red}</style><body>" +
             std::string(body));
        EXPECT_EQ(text("x").text().colour == kRed, matches) << selector << " on " << body;
    }
}

TEST_F(Css, SelectorsThatScriptsWriteAreHeldToTheSameLength) {
    for (const size_t length : {kLongestSelector, kLongestSelector + 1}) {
        // The title fills up what the 8 characters of [title=] leave, so the whole selector has
        // exactly the length under test.
        const std::string title(length - std::string_view("[title=]").size(), 'x');
        style("b{color:red}", "<p title=" + title + ">x");
        // The rule starts out on b, which the page lacks, so the paragraph turns red only if the
        // new selector is accepted.
        lay_out_again("document.styleSheets[0].cssRules[0].selectorText = '[title=" + title + "]'");
        EXPECT_EQ(text("x").text().colour == kRed, length <= kLongestSelector) << length;
    }
}

// Each rule asks for as many tests as it may, under a class that nothing has, so that the rules are heavy to
// keep and cheap to match; the sheet itself takes little of the document's share.
TEST_F(Css, SheetsPastTheirShareEndWithTheRulesThatFit) {
    const std::string heavy = repeated("p.none ", kSimpleSelectorsOfARule - 1) + "p.none{color:blue}";
    // As many heavy rules as would fill the share with their selectors alone. The light rule
    // before them takes some of it too, so the one after them no longer fits.
    const int rules = static_cast<int>(kStyleRuleMemory / (kSimpleSelectorsOfARule * sizeof(CssSelector)));
    style("i{color:red}" + repeated(heavy, rules) + "u{color:red}", "<i>first</i><u>last</u>");
    // Scripts still see the sheet in full, with the rule that layout left out.
    EXPECT_EQ(evaluate("document.styleSheets[0].cssRules.length"), std::to_string(rules + 2));
    EXPECT_EQ(text("first").text().colour, kRed);
    EXPECT_NE(text("last").text().colour, kRed);
}

// The rules are kept from one layout to the next, but not past a script that may have changed them, nor past
// the document.
TEST_F(Css, KeptRulesFollowWhatScriptsWrite) {
    const auto colour = [] { return text("x").text().colour; };
    style("p{color:blue}", "<p>x");
    lay_out_again("document.styleSheets[0].cssRules[0].style.color = 'red'");
    EXPECT_EQ(colour(), kRed);
    // No script runs before this layout, so the kept rules themselves must hold the red, not the
    // blue they were first read with.
    page().request(PageState::Relayout);
    settle();
    EXPECT_EQ(colour(), kRed);
    lay_out_again("document.styleSheets[0].cssRules[0].selectorText = 'i'");
    EXPECT_NE(colour(), kRed);
    // In the old document the first rule was red and selected i. Had it outlived the document, the
    // paragraph would not be red.
    style("i{color:blue} p{color:red}", "<p>x");
    EXPECT_EQ(colour(), kRed);
}

// An id outweighs a class, and a class a tag, whatever their order. A class and an attribute test
// weigh the same, so between them the later rule wins, as does the later of two declarations in
// one rule.
TEST_F(Css, WhichDeclarationWins) {
    for (const char* sheet :
         {"#i{color:red} font.c{color:blue} font{color:blue}", ".c{color:blue} [id]{color:red}",
          "[id]{color:blue} .c{color:red}", "font{color:blue;color:red}", "font{color:red /* blue */}"}) {
        style(sheet, "<font id=i class=c>x");
        EXPECT_EQ(text("x").text().colour, kRed) << sheet;
    }
    // The element's own color attribute wins even over a rule by id.
    style("#i{color:blue}", "<font id=i color=red>x");
    EXPECT_EQ(text("x").text().colour, kRed);
}

TEST_F(Css, Fonts) {
    // At 96 pixels an inch, 15pt is 15 x 96 / 72 = 20, and 999in is held at 255; 150% and 2em are
    // taken of 16. A weight of 7 is bold here and 700 is not. The underline comes from the u
    // element, and only none removes it.
    constexpr struct {
        const char* declarations;
        int size;
        FontStyle style;
    } kCases[] = {
        {"font-size:15pt;font-weight:7", 20, {.bold = true, .underline = true}},
        {"font-size:150%;font-weight:700", 24, {.underline = true}},
        {"font-size:2em;text-decoration:none", 32, {}},
        {"font-size:999in;font-style:oblique", 255, {.italic = true, .underline = true}},
        {"font-size:large;text-decoration:line-through", 16, {.underline = true, .strike = true}},
    };
    for (const auto& [declarations, size, font_style] : kCases) {
        style(std::string("u{") + declarations + "}", "<u>x");
        EXPECT_EQ(text("x").text().font_size, size) << declarations;
        EXPECT_EQ(text("x").text().style, font_style) << declarations;
    }
}

TEST_F(Css, BoxesAndTables) {
    style(
        "body{background:navy} table{border-spacing:5px;padding:4px} tr{height:50px} td{width:100%}"
        "i{position:absolute;left:100px;top:1in} u{visibility:hidden}",
        "<table><td>cell</table><i>placed</i><u>unseen</u>");
    EXPECT_EQ(page().colours.background, 0xFF000080);
    // The row's 50 pixels and the padding of 4 above and below make 58.
    EXPECT_EQ(nth(AtomKind::Box).box(), Rect::at({5, 5}, {100, 50 + 2 * 4}));
    EXPECT_EQ(text("placed").box().corner(), (Point{100, 96}));
    // Hidden text still gets its atom, the last one here, and is only flagged.
    EXPECT_TRUE(atoms(AtomKind::Text).back()->flags.hidden);
}

}  // namespace
}  // namespace vexa
