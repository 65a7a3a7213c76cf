// Splitting markup, also where it never ends or is written by scripts.
#include <gmock/gmock.h>

#include "base/limits.h"
#include "parser/entities.h"
#include "parser/tree_text.h"

namespace vexa {
namespace {

using testing::EndsWith;
using testing::StartsWith;
using Tokenizer = TreeTest;

// The most bytes that one piece of text holds in these tests. A tag whose attribute value alone is
// this long is shown as text.
constexpr size_t kLongestToken = 23360;

// Adds whole pieces, so the result can be longer than asked: "<b>" for 4 bytes gives 6. An empty
// piece would loop for ever.
std::string filling(std::string_view piece, size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
}

// Text in which no two long pieces are the same, so that the engine cannot keep them as one.
std::string counting(size_t bytes) {
    std::string text;
    for (int number = 0; text.size() < bytes; ++number) text += std::to_string(number) + ' ';
    return text;
}

TEST_F(Tokenizer, SplitsTextTagsAndComments) {
    // Runs of white space shrink to one space, and those at the very start or between two elements
    // vanish. A tag that isn't known leaves no node, but its content stays.
    expect_trees({
        {"  a \n\t b  ", "'a b '"},
        {"x <  y a<3 <<b>", "'x < y a<3 <<b>'"},
        {"<b>a</b> \n <i>b</i>", "B('a') I('b')"},
        {"a\xA0z", "'a z'"},
        {"<br/><br /><unknown>x</unknown>", "BR[/] 'x'"},
        {"<!DOCTYPE html><!----><!-- x \n > y -->z", "<!----> <!-- x > y --> 'z'"},
        {"<!--> a -->", "<!--> a -->"},
        {"<noscript><b>x</b></NOSCRIPT ><noframe>y</noframes></noframe>z", "NOSCRIPT NOFRAME 'z'"},
    });
}

TEST_F(Tokenizer, ReadsAttributes) {
    // An unquoted value ends at white space or '>', so title=a>b> leaves "b>" as text, while '>'
    // inside quotes belongs to the value. The tree text prints nowrap and alt="" alike, as bare
    // names.
    expect_trees({
        {"<A HREF = 'X  y'>", "A[href=X y]"},
        {"<a href=\"x  y\"title=it's >", "A[href=x  y title=it's]"},
        {"<a title=\"a>'b\">", "A[title=a>'b]"},
        {"<a title=a>b>", "A[title=a]('b>')"},
        {"<a\nhref=x?a=B&amp;c nowrap alt=\"\">", "A[href=x?a=B&c nowrap alt]"},
    });
}

TEST_F(Tokenizer, ShowsMarkupThatNeverEndsAsText) {
    // Without its "-->" a comment ends at the first '>', which leaves " rest" as text. The
    // unclosed script must not run: had it done so, the text "ran" would follow SCRIPT.
    expect_trees({
        {"a<div class=", "'a' '<div class='"},
        {"<a href=\"x><b>y", "'<a href=\"x>' B('y')"},
        {"<!-- note", "'<!-- note'"},
        {"<!-- note > rest", "' rest'"},
        {"a<title>never closed", "'a' TITLE"},
        {"<script>document.write('ran')</script", "SCRIPT"},
    });

    // The value alone fills a longest token, so "<a title=" in front of it puts the tag over the
    // limit.
    const std::string value(kLongestToken, 'x');
    parse("<a title=" + value + ">");
    EXPECT_THAT(tree(), testing::StartsWith("'<a title=xxx"));
}

TEST_F(Tokenizer, SplitsLongTextBetweenCharacters) {
    // One byte short of the limit, so that the next character decides. A "b" still fits and "c"
    // starts a new node, whereas "&amp;" and the two bytes of an é move to the next node whole.
    const std::string start(kLongestToken - 1, 'a');
    const std::string utf8 = "\xEF\xBB\xBF";
    expect_trees({
        {start + "bc", "'" + start + "b' 'c'"},
        {start + "&amp;c", "'" + start + "' '&c'"},
        {utf8 + start + "\xC3\xA9", "'" + start + "' '\xC3\xA9'"},
    });
}

TEST_F(Tokenizer, KeepsTheBeginningOfLongScriptsAndSheets) {
    // The comment makes both bodies more than twice as long as a longest token, with the statement
    // and the rule to be checked in front of it.
    const std::string padding = "/*" + std::string(2 * kLongestToken, 'x') + "*/";
    parse("<script>var first = 1 < 2;" + padding + "</script><style>p{a:b}" + padding + "</style>");
    EXPECT_EQ(evaluate("first"), "true");
    EXPECT_EQ(evaluate("document.styleSheets[0].cssRules[0].cssText"), "P{A:B}");
}

TEST_F(Tokenizer, ReadsWrittenTextRightAfterItsScript) {
    // Written text is read before the rest of the page, so '<a href=' joins the "x>y" behind the
    // script into one link. A script that is itself written runs before the text after it, which
    // gives 1, 2, 3 in order. The end tag is put together from two strings because a whole one
    // would close the outer script.
    expect_trees({
        {"<script>document.write('<b>1'); document.writeln('2')</SCRIPT >3", "SCRIPT B('12 3')"},
        {"<script>document.write('<a href=')</script>x>y", "SCRIPT A[href=x]('y')"},
        {"<script>document.write('<script>document.write(1)</scr' + 'ipt>2')</script>3",
         "SCRIPT SCRIPT '123'"},
        {"<!-- a ><script>document.write('<!-- b -' + '->')</script>c", "SCRIPT <!-- b --> 'c'"},
    });
}

TEST_F(Tokenizer, EndlessWritingEnds) {
    // Each written script calls w() again, so the writing never stops by itself. The three
    // arguments write one script, two scripts, or one followed by 49,999 spaces, which makes the
    // unread text stay small, multiply or swell.
    for (const std::string text : {"s", "s + s", "s + new Array(50000).join(' ')"}) {
        parse("<script>var s = '<script>w()</scr' + 'ipt>'; function w() { document.write(" + text +
              ") } w()</script><p>end");
        EXPECT_THAT(tree(), EndsWith("P('end')")) << text;
    }
}

// Each is made so that a step which rescans the input or walks the open elements would be quadratic. Some
// are ended by the budget of the tree, after many thousands of nodes.
TEST_F(Tokenizer, GetsThroughHostilePages) {
    constexpr size_t kSize = 200'000;
    // In turn: tags without '>', comments without "-->", one huge tag with '>' in its quoted
    // values, end tags that match none of the 16,667 open B elements, and tables below as many
    // open ones.
    const std::string pages[] = {
        filling("<aaaaaaaaaaaaaaaaaaa", kSize * 5),
        filling("<!-- -------------- >", kSize * 5),
        filling("<x a='>' b='>' c='>' ", kSize * 5) + ">",
        filling("<b>", kSize / 4) + filling("</i></a></td>", kSize * 4),
        "<ul>" + filling("<b>", kSize / 4) + filling("<table></table>", kSize),
    };
    for (const std::string& html : pages) {
        // The blanks keep the title more than a longest token away from markup that the page
        // leaves unfinished.
        parse(html + filling(" ", kLongestToken) + "<title>end</title>");
        // The text that was still to be read counted with the tree, and the parse gives back some of what
        // it used as it ends.
        const bool ended_at_budget =
            seMemoryInUse(*page().script) + html.size() + kMebibyte >= kParsedTreeMemory;
        EXPECT_TRUE(page().title == "end" || ended_at_budget) << html.substr(0, 30);
    }
}

TEST_F(Tokenizer, ATreeAtItsBudgetEndsWithTheNodesMadeSoFar) {
    // A div takes 12 bytes of markup but many times that in the engine, so a sixteenth of the
    // budget as text is enough to exceed it. The second page does it with text alone.
    const std::pair<std::string, std::string_view> pages[] = {
        {"<div>first</div>" + filling("<div>x</div>", kParsedTreeMemory / 16), "DIV('first') DIV('x')"},
        {"first " + counting(kScriptHeapMemory), "'first 0 1 2"},
    };
    for (const auto& [html, start] : pages) {
        parse(html + "<title>end</title>");
        EXPECT_THAT(tree(), StartsWith(start));
        // The title stands last, so an empty one shows that parsing stopped before it.
        EXPECT_EQ(page().title, "");
        const size_t used = seMemoryInUse(*page().script);
        EXPECT_GE(used + html.size(), kParsedTreeMemory);
        // The budget of the tree has to end below the heap's limit, or nothing would be left for
        // scripts.
        EXPECT_LT(used, kScriptHeapMemory);
    }
}

// What a parsed node costs the engine, measured on a 64-bit build; the device's pointers are half as long.
// Attributes are given the room that they take, and the rest of a tree is as it always was.
TEST_F(Tokenizer, ParsedNodesCostTheEngineLittle) {
    constexpr size_t kDivs = 1000;
    constexpr size_t kBytesOfADivWithText = 1260;
    parse("<body></body>");
    const size_t empty = seMemoryInUse(*page().script);
    // The markup of one div is 12 bytes long, so this makes exactly kDivs of them.
    parse("<body>" + filling("<div>x</div>", kDivs * 12) + "</body>");
    EXPECT_LE((seMemoryInUse(*page().script) - empty) / kDivs, kBytesOfADivWithText);

    parse("<body><p id=a class=b title=c lang=d>x</p><br clear=all></body>");
    // The paragraph is parsed with four attributes, and setAttribute must still find a place for a
    // fifth at index 4. The clone's index 3 checks that the parsed ones are copied in order.
    EXPECT_EQ(evaluate("(function (p) { p.setAttribute('dir', 'e'); return [p.attributes.length, "
                       "p.attributes[4].value, p.cloneNode(true).attributes[3].value, p.id, p.title, "
                       "p.nextSibling.attributes[0].value] })(document.body.firstChild)"),
              "5,e,d,a,c,all");
}

TEST_F(Tokenizer, DecodesReferences) {
    // Results are bytes in the page's encoding: in Windows-1251 both &#1046; and &#198; give C6,
    // the first by conversion and the second as the byte itself. A character that the encoding
    // lacks becomes a space, like &#256; in Latin-1. The Shift_JIS strings are split because B and
    // C are hex digits and would otherwise extend the escape before them.
    const struct {
        Encoding encoding;
        std::string_view text;
        std::string_view decoded;
    } cases[] = {
        {Encoding::Latin1, "&amp;&LT;&#65;&eacute;&Ndash;&quot;&yuml;", "&<A\xE9-\"\xFF"},
        {Encoding::Latin1, "&unknown;|&toolongname;|& b;|&#65abc;|&", " |&toolongname;|& b;|A|&"},
        {Encoding::Latin1, "&;&e;&nbsp;&#160;&amp;lt;", "\xA1\xE8  &lt;"},
        {Encoding::Latin1, "&#x41;&#XE9;&#256;&#0;&#;&#x;z", "A\xE9    z"},
        {Encoding::Utf8, "&eacute;&#233;&#8364;&#x1F600;&#xD800;z", "éé€\xF0\x9F\x98\x80 z"},
        {Encoding::Windows1251, "&#1046;&#x416;&#198;&#xC6;&#xE9;z", "\xC6\xC6\xC6\xC6\xE9z"},
        {Encoding::Windows1252, "&#8364;&#xFFFD;", "\x80 "},
        {Encoding::Gb2312, "&#x4E2D;", "\xD6\xD0"},
        {Encoding::Gb2312, "A&copy;B&deg;&#176;&#xB0;&eacute;z", "A B\xA1\xE3\xA1\xE3\xA1\xE3\xA8\xA6z"},
        {Encoding::Big5, "A&#176;B&deg;C", "A\xA2XB\xA2XC"},
        {Encoding::ShiftJis, "A&#176;B&#xB0;C",
         "A\x81\x8B"
         "B\x81\x8B"
         "C"},
        {Encoding::ShiftJis, "&#x3042;&#xFF71;", "\x82\xA0\xB1"},
    };
    std::string buffer;
    for (const auto& [encoding, text, decoded] : cases) {
        EXPECT_EQ(decode_entities(encoding, text, buffer), decoded) << text;
    }
}

}  // namespace
}  // namespace vexa
