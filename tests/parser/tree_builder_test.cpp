// Where elements go in the tree, and what they bring with them.
#include <gmock/gmock.h>

#include "base/clock.h"
#include "parser/tree_text.h"
#include "script/lists.h"
#include "support/host.h"
#include "support/script_time.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using TreeBuilder = TreeTest;

TEST_F(TreeBuilder, CompletesTables) {
    // Missing parents are made up, so a bare TD gets its TR and TBODY, and two COLs share one
    // COLGROUP. An open table shields what is around it: </div> inside a cell closes nothing, and
    // x stays in the cell. A table closes an open A, unless a SELECT lies between them.
    expect_trees({
        {"<table><td>x", "TABLE(TBODY(TR(TD('x'))))"},
        {"<table><tr><td>a<th><b>b<tr><td>c</table>d",
         "TABLE(TBODY(TR(TD('a') TH(B('b'))) TR(TD('c')))) 'd'"},
        {"<table><col><col><thead><td>a<tfoot><tr>", "TABLE(COLGROUP(COL COL) THEAD(TR(TD('a'))) TFOOT(TR))"},
        {"<td>x<tr><caption></table>y", "'x' 'y'"},
        {"<div><table><td></div>x", "DIV(TABLE(TBODY(TR(TD('x')))))"},
        {"<table><td><table><td>a</table>b", "TABLE(TBODY(TR(TD(TABLE(TBODY(TR(TD('a')))) 'b'))))"},
        {"<a>x<table></table></a>y", "A('x') TABLE 'y'"},
        {"<select><table>", "SELECT TABLE"},
        {"<a><select><table>", "A(SELECT(TABLE))"},
    });
}

TEST_F(TreeBuilder, ImpliesEnds) {
    // A new LI ends the one before it, but not across a table cell, so the LI in the TD nests. An
    // OL ends the open LI as well and becomes its sibling. A second A ends the first together with
    // the B inside it, while a second P nests. The end tag </strong> closes a B.
    expect_trees({
        {"<ul><li>a<li><b>b</ul>c", "UL(LI('a') LI(B('b'))) 'c'"},
        {"<ul><li>a<ol><li>b</ol><li>c", "UL(LI('a') OL(LI('b')) LI('c'))"},
        {"<ul><li>a<ol><li>b</li></ol></li></ul>c", "UL(LI('a') OL(LI('b'))) 'c'"},
        {"<dl><dt>a</dt></dl>b", "DL(DT('a')) 'b'"},
        {"<ul><li><table><td><li>a", "UL(LI(TABLE(TBODY(TR(TD(LI('a')))))))"},
        {"<a>x<b><a>y", "A('x' B) A('y')"},
        {"<p>a<p>b", "P('a' P('b'))"},
        {"<b><i>a</strong>b</i>c", "B(I('a')) 'b' 'c'"},
        {"<option>a<select><option>b<optgroup><option>c<option>d<select>",
         "'a' SELECT(OPTION('b') OPTGROUP(OPTION('c') OPTION('d'))) SELECT"},
    });
}

TEST_F(TreeBuilder, EndsWithTheOutermostFrameSet) {
    // Nothing after the end of the outermost frame set is read, which is why the P is missing. An
    // inner </frameset> mustn't count as that end, or the last FRAME would be lost.
    expect_trees({
        {"<frameset><frame><frameset><frame></frameset><frame></frameset><p>after",
         "FRAMESET(FRAME FRAMESET(FRAME) FRAME)"},
        {"<frameset><frameset><script></script></frameset><frame>", "FRAMESET(FRAMESET(SCRIPT) FRAME)"},
        {"<br><script></script><frameset><frame>", "BR SCRIPT FRAMESET(FRAME)"},
        {"<body><frameset><frame></frameset>x", "BODY('x')"},  // whatever the page before left open
    });
}

TEST_F(TreeBuilder, IsNotMisledByScriptsThatRewireTheTree) {
    // With b as its own parent, a walk up the parentNode links would never end. The forms' length
    // is set to the largest 32-bit int, so that one form more would overflow it.
    parse(
        "<div id=d><b id=b><script>var b = document.getElementById('b'); b.parentNode = b;"
        "document.forms.length = 2147483647</script></i></div><form><input>");
    EXPECT_EQ(tree(), "DIV[id=d](B[id=b](SCRIPT)) FORM(INPUT)");
}

TEST_F(TreeBuilder, RegistersFormsAndTheirInputs) {
    // An input before any form belongs to none, while the one after </form> still joins form f. So
    // f has two elements, and the second has the value 2.
    parse("<input name=early><form></form><form name=f><input name=a value=1></form><input value=2>");
    EXPECT_EQ(
        evaluate("[document.forms.length, document.forms[0].elements.length, document.f.elements.length,"
                 "document.f.a.value, document.forms[1].elements[1].value].join()"),
        "2,0,2,1,2");

    // The names are those of properties that the parser and the DOM need themselves. The named
    // fields must not hide them: the form still has 2 attributes and 3 elements, and its first
    // child is the first input.
    parse(
        "<form name=forms action=x><input name=attributes><input name=elements><input "
        "name=firstChild></form>");
    EXPECT_EQ(
        evaluate(
            "(f = document.forms[0], [f.attributes.length, f.elements.length, f.firstChild.name].join())"),
        "2,3,attributes");
}

TEST_F(TreeBuilder, FillsTitlesAndTextAreas) {
    // A title gets its references decoded and its white space collapsed, with "<b>" kept as plain
    // text. A text area keeps both its line breaks and "&amp;" as written.
    parse("<title> a\n &amp; <b> </title><textarea id=a> x\n\n&amp;</textarea><textarea id=b>" +
          std::string(3000, 'x') + "</textarea>");
    EXPECT_EQ(page().title, " a & <b> ");
    EXPECT_EQ(evaluate("document.getElementById('a').value"), " x\n\n&amp;");
    // Text areas are cut: of the 3000 characters, 2046 remain.
    EXPECT_EQ(evaluate("document.getElementById('b').defaultValue.length"), "2046");
}

TEST_F(TreeBuilder, RunsOnlyJavaScript) {
    put_file("/tmp/a.js", "ran += 'F'");
    // A type outranks the language, so script 4 runs in spite of VBScript. A file that loads
    // replaces the script's own text, giving F and not 5. A missing file doesn't stop the scripts
    // after it, so 7 still runs.
    parse(
        "<script>var ran = ''</script>"
        "<script type=text/vbscript>ran += 1</script>"
        "<script language=JavaScript1.2>ran += 2</script>"
        "<script language=VBScript>ran += 3</script>"
        "<script type=TEXT/JavaScript language=VBScript>ran += 4</script>"
        "<script src=file:///tmp/a.js>ran += 5</script>"
        "<script src=file:///tmp/a.js type=text/plain>ran += 6</script>"
        "<script src=file:///tmp/missing.js></script><script>ran += 7</script>");
    EXPECT_EQ(evaluate("ran"), "24F7");
    ASSERT_EQ(page().loaded_scripts.size(), 2U);
    EXPECT_EQ(page().loaded_scripts[0].url, "file:///tmp/a.js");
}

TEST_F(TreeBuilder, LoadsLinkedStyleSheets) {
    put_file("/tmp/a.css", "p{a:b}");
    // Either the rel or the type makes a link a style sheet, so the first two count. The third has
    // neither, the fourth names another type, and the last has no file.
    show(
        "<link rel=StyleSheet href=a.css><link href=a.css type=text/css><link href=a.css>"
        "<link rel=stylesheet type=text/xsl href=a.css><link rel=stylesheet href=missing.css>");
    EXPECT_EQ(evaluate("document.styleSheets.length"), "2");
    EXPECT_EQ(evaluate("document.styleSheets[1].cssRules[0].cssText"), "P{A:B}");
}

TEST_F(TreeBuilder, QueuesPictures) {
    // Only the first body's background counts. A focus picture without a src, an address that is
    // just a fragment, one that ends in '#', and a frame's source are all left out.
    parse(
        "<body background=/page><body background=/second><img src=/a onfocussrc=/b><img onfocussrc=/c>"
        "<img src=#x><img src=/d onfocussrc=/e#><table background=/f><frameset><frame src=/g>");
    std::vector<std::string> queued;
    for (const ImageRecord& image : page().images) {
        EXPECT_EQ(image_of(page(), image.holder), &image);
        // A focus picture is held by the attribute and not by the IMG, so the name printed is
        // "onfocussrc".
        queued.push_back(*seGetStringEx(image.holder, Name::nodeName) + image.written_url +
                         (image.tile_x ? " tiled" : ""));
    }
    EXPECT_THAT(queued, ElementsAre("BODY/page tiled", "IMG/a", "onfocussrc/b", "IMG/d", "TABLE/f tiled"));
    ASSERT_EQ(page().background, &page().images.front());
    EXPECT_EQ(page().background->repeat, page().view);
}

TEST_F(TreeBuilder, ReadsRefreshes) {
    const int32_t before = vexa_jiffies();
    parse("<meta http-equiv=Refresh content=' 5; URL = http://h/next'><p>");
    ASSERT_TRUE(page().forward);
    // Taking the delay off again gives the moment of parsing, which must lie between the two clock
    // readings.
    EXPECT_THAT(page().forward->due - 5, testing::AllOf(testing::Ge(before), testing::Le(vexa_jiffies())));
    EXPECT_EQ(page().forward->url, "http://h/next");
    EXPECT_THAT(tree(), testing::EndsWith(" P"));

    // The delay is too large for 32 bits and must not wrap round to a time in the past.
    parse("<meta http-equiv=refresh content=99999999999>");
    EXPECT_GT(page().forward->due, before);
    EXPECT_FALSE(page().forward->url);

    // A delay of 0 leaves the page at once, so the P behind it is never parsed. With 5 above, it
    // was.
    parse("<meta http-equiv=refresh content=0;http://h/><p>");
    EXPECT_TRUE(page().forward->immediate);
    EXPECT_EQ(tree(), "META[http-equiv=refresh content=0;http://h/]");
}

TEST_F(TreeBuilder, ReadsCharsets) {
    // Spaces around '=' and any case are accepted, but a semicolon after the name makes it
    // unknown, and the page stays Latin-1.
    const std::pair<std::string, Encoding> cases[] = {
        {"text/html; charset = UTF-8", Encoding::Utf8},
        {"charset=shift_jis", Encoding::ShiftJis},
        {"charset=utf-8;", Encoding::Latin1},
    };
    for (const auto& [content, encoding] : cases) {
        parse("<meta http-equiv=Content-Type content='" + content + "'>");
        EXPECT_EQ(page().encoding, encoding) << content;
    }
}

TEST_F(TreeBuilder, ObeysAScriptThatNavigates) {
    // A page that doesn't navigate is the control: it gets as far as its first layout.
    parse("<p>");
    EXPECT_EQ(page().state, PageState::FirstLayout);

    // The run loop makes the move, as it follows a refresh; what follows the script is not parsed.
    parse("<script>location.assign('http://h/next')</script><meta http-equiv=refresh content=0>");
    ASSERT_TRUE(page().forward);
    EXPECT_TRUE(page().forward->immediate);
    // Had the meta tag been parsed, its refresh with no address would have replaced this one.
    EXPECT_EQ(page().forward->way, Forward::Way::Load);
    EXPECT_EQ(page().forward->url, "http://h/next");
    EXPECT_EQ(pss, nullptr);
}

TEST_F(TreeBuilder, LetsTheViewerGiveUpARowOfEndlessScripts) {
    const ShortScriptTime limit(std::chrono::milliseconds(20));
    const std::string html = "<title>first</title><script>for (;;);</script><title>last</title>";
    // The key is queued before parsing, so it is waiting when the endless script reaches its time
    // limit. Down alone leaves the parse going to the last title, whereas Escape behind it ends
    // the parse there.
    post_key(RemoteKey::Down);
    parse(html);
    EXPECT_EQ(page().title, "last");

    post_key(RemoteKey::Down);
    post_key(RemoteKey::Escape);
    parse(html);
    EXPECT_EQ(page().title, "first");
}

TEST_F(TreeBuilder, ListsNoFormThatThereWasNoMemoryFor) {
    parse("<form>");
    const Object forms = seGetObjectEx(page().document, Name::forms);
    // An empty object stands for a form that couldn't be made. Appending it must leave the length
    // at 1.
    append_item(forms, {});
    EXPECT_EQ(seGetNumberEx(forms, Name::length), 1);
}

}  // namespace
}  // namespace vexa
