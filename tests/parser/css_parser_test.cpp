// From the text of a style sheet to the objects that scripts see.
#include "base/limits.h"
#include "base/text.h"
#include "support/browser_fixture.h"
#include "support/samples.h"

namespace vexa {
namespace {

struct SheetCase {
    std::string sheet;
    std::string expected;
};

class CssParser : public BrowserTest {
protected:
    // `describe` is a script expression over `rule`; its values are joined by '|'.
    static void expect_rules(const std::string& describe, std::initializer_list<SheetCase> cases) {
        // Each case parses a page of its own, so rules of an earlier case can't leak into the next
        // result.
        for (const auto& [sheet, expected] : cases) {
            // The names come from the style's numbered items and the values from looking those
            // names up. A property declared twice is therefore listed twice, both times with its
            // final value.
            parse("<style>" + sheet + "</style><script>" + R"(
                function declarations(style) {
                    for (var i = 0, all = []; i < style.length; ++i) all.push(style[i] + '=' + style[style[i]]);
                    return all.join(' ');
                }
                var rules = document.styleSheets[0].cssRules, found = [];
                for (var n = 0; n < rules.length; ++n) { var rule = rules[n]; found.push()" +
                  describe + ") }</script>");
            EXPECT_EQ(evaluate("found.join('|')"), expected) << sheet;
        }
    }
};

TEST_F(CssParser, NormalisesSelectorsAndSkipsThoseItDoesNotUnderstand) {
    expect_rules("rule.selectorText",
                 {
                     {"p.x{} a:hover {} #i{} * {} h1, h2 , h3{}", "P.X|A:HOVER|#I|*|H1, H2 , H3"},
                     {"e > f{} e   f{} e+ f{} *.a>*{}", "E>F|E F|E+F|*.A>*"},
                     {"a[ Title = \"x Y\" ]{} a[lang |= en]{} a[x*=y].z{} [b]{}",
                      "A[title=x Y]|A[lang|=en]|A[x*=y].Z|[b]"},
                     {"a..b{} a*{} a:hover(x{){} a[x y]{} a[x=y z]{} a>{} a[x='y'z]{} {} ok{}", "OK"},
                     {"@media print { p {x:y} } q{x:y}", "Q"},
                     {"a{x:y}}d{e:f}", "A"},
                     {" <!-- p{x:y} -->", "P"},
                     {"/* a{} */ p{} /**/ /* it's */ q{} r /* in */ s{} t{} /* u{}", "P|Q|T"},
                     {"a{}; b{x:y", "A|B"},
                     {"  ", ""},
                 });
}

TEST_F(CssParser, SplitsDeclarations) {
    // Names become script names and values lose their spaces and go to upper case, as in
    // border-top-width=1px, where '=' also serves as the colon. A rule without a usable
    // declaration still counts and gives an empty string, hence the three bars after "x=Y z=W".
    // Semicolons split even inside brackets and quotes, and declarations marked !important are
    // left out.
    expect_rules("declarations(rule.style)",
                 {
                     {"p { color: red; border-top-width=1px }", "color=RED borderTopWidth=1PX"},
                     {"p{font-family:\"Arial Black\"}", "fontFamily=ARIALBLACK"},
                     {"p{x:y;;z:w;} p{x} p{:y} p{a:}", "x=Y z=W|||"},
                     {"p{a:b:c} p{b:url(a;b.png)} p{x:'a;b'}", "b=C|b=URL(A|x=A"},
                     {"p{color:red !important; a:b; c:d!important}", "a=B"},
                     {"p{color:red;x:y;color:blue} q{color:/* c */blue /* c */}",
                      "color=BLUE x=Y color=BLUE|color=BLUE"},
                 });
}

TEST_F(CssParser, LeavesOutSelectorsAndDeclarationsBeyondTheirLengths) {
    const size_t whole_declarations = kLongestDeclarations / std::string_view("a:b;").size();
    // The first selector has kLongestSelector / 2 - 1 pairs of two bytes and a final "b", one byte
    // less than the limit. The second has one pair more, which puts it one byte over, so a single
    // length comes back.
    expect_rules("rule.selectorText.length", {{repeated("a ", kLongestSelector / 2 - 1) + "b{x:y} " +
                                                   repeated("a ", kLongestSelector / 2) + "b{x:y}",
                                               std::to_string(kLongestSelector - 1)}});
    // The repeated declarations use up the room, so "z:w" is dropped. The rule q shows that
    // reading resumes after the closing brace and not where the room ran out.
    expect_rules("rule.selectorText + rule.style.length",
                 {{"p{" + repeated("a:b;", static_cast<int>(whole_declarations)) + "z:w} q{x:y}",
                   "P" + std::to_string(whole_declarations) + "|Q1"}});
    // A block of exactly the longest length is whole, its last declaration too.
    expect_rules("rule.style[rule.style.length - 1] + rule.style.length",
                 {{"p{" + repeated("a:b;", static_cast<int>(whole_declarations) - 1) + "zz:w}",
                   "zz" + std::to_string(whole_declarations)}});
}

// However long the sheets, the document after them has its room.
TEST_F(CssParser, SheetsEndWithTheRulesThatFitTheirRoomOfTheTree) {
    parse("<title>empty</title>");
    // The baseline is taken from a page without sheets, so that the difference further down is
    // what the sheets added.
    const size_t empty_page = seMemoryInUse(*page().script);
    std::string sheet = "first{x:y}";
    // Short enough that the page's text, the element's copy of it and the rules fit the document's share.
    for (int rule = 0; sheet.size() < kParsedSheetMemory; ++rule) {
        sheet += format(".r%d{x%d:y}", rule, rule);
    }
    parse("<style>" + sheet + "</style><style>late{x:y}</style><title>end</title>");

    evaluate("rules = document.styleSheets[0].cssRules");
    EXPECT_EQ(evaluate("rules[0].selectorText"), "FIRST");
    // "first" is rule 0 and .r0 is rule 1, so the number in a selector is one less than its index.
    // With 3 rules the last is index 2, .R1.
    EXPECT_EQ(evaluate("rules[rules.length - 1].selectorText"), ".R" + evaluate("rules.length - 2"));
    EXPECT_EQ(evaluate("document.styleSheets[1].cssRules.length"), "0") << "the room is the page's";
    EXPECT_EQ(page().title, "end");
    // The element keeps the text of its sheet besides.
    const size_t used = seMemoryInUse(*page().script) - empty_page - sheet.size();
    EXPECT_GE(used, kParsedSheetMemory);
    // The room may be overrun, but by less than the text of one longest block.
    EXPECT_LT(used, kParsedSheetMemory + kLongestDeclarations);
}

TEST_F(CssParser, LinksItsObjects) {
    // The links are followed upwards, from the style to its rule, then to the sheet and the STYLE
    // element that owns it. Type 1 is a style rule in the DOM.
    expect_rules(
        "[rule.type, rule.cssText, rule.style.cssText, rule.style.parentRule == rule,"
        "rule.parentStyleSheet.type, rule.parentStyleSheet.ownerNode.nodeName].join(' ')",
        {{"body { color: #fff /* white */ }", "1 BODY{COLOR:#FFF} COLOR:#FFF true text/css STYLE"}});
}

}  // namespace
}  // namespace vexa
