// What lasts from one layout to the next, and pages that try to break the pass.
#include "base/limits.h"
#include "layout/pass_fixture.h"
#include "support/box.h"

namespace vexa {
namespace {

class LayoutPass : public PassTest {
protected:
    // The parts go into single quotes as they are, so a value with a quote or a backslash of its
    // own would break the script.
    static std::string set(const std::string& id, const std::string& attribute, const std::string& value) {
        return "document.getElementById('" + id + "').setAttribute('" + attribute + "','" + value + "');";
    }
};

TEST_F(LayoutPass, TheFocusStaysOnALinkThatIsSplitOverLines) {
    // Sixty repeats do not fit on one line, so the second link has many atoms. A new layout makes
    // new ones, and the focus has to find its link again among them.
    show("<a href=1>first</a><br><a href=2>" + repeated("many words ", 60) + "</a>");
    press({RemoteKey::Down});
    ASSERT_EQ(page().focused->link->href, "2");
    lay_out_again();
    ASSERT_NE(page().focused, nullptr);
    EXPECT_EQ(page().focused->link->href, "2");
    EXPECT_EQ(page().focused->kind, AtomKind::TextPiece);
}

// Both the fragment and onloadset name a link to focus. With #c in the address c wins over b, and
// only without a fragment does onloadset decide.
TEST_F(LayoutPass, TheFragmentGoesBeforeOnloadset) {
    put_file("/tmp/targets.html",
             "<body onloadset=b><a href=a>a</a><a href=b name=b>b</a><a href=c name=c>c</a>");
    open("file:///tmp/targets.html#c");
    EXPECT_EQ(page().focused, &text("c"));
    show("<body onloadset=b><a href=a>a</a><a href=b name=b>b</a>");
    EXPECT_EQ(page().focused, &text("b"));
}

TEST_F(LayoutPass, ARelativeBaseStaysWhereItIs) {
    show("<base href=sub/>");
    lay_out_again();
    EXPECT_EQ(page().base_url, "file:///tmp/sub/");
}

TEST_F(LayoutPass, WhatWasTypedLastsUntilAScriptChangesTheControl) {
    show("<input id=f value=''><br><textarea id=t></textarea>");
    // The state is looked up again at each call, since a layout makes new controls and a reference
    // kept from before would point to the old ones.
    const auto field = [] { return std::get<TextField>(control(0).state); };
    const auto area = [] { return std::get<TextArea>(control(1).state); };
    press({key_for('a'), key_for('b'), RemoteKey::Down, RemoteKey::Enter, key_for('c')});

    lay_out_again();
    // No Enter goes before this key, so the text area must still be taking input after the new
    // layout, with its cursor behind the c.
    press({key_for('d')});
    lay_out_again();
    EXPECT_EQ(field().text, "ab");
    EXPECT_EQ(field().cursor, 2);
    EXPECT_EQ(area().text, "cd");

    // The field's attribute is already empty, so setting it changes nothing in the markup. It must
    // clear the typed text all the same, which a comparison of old and new values would miss.
    lay_out_again(set("f", "value", "") + "document.getElementById('t').value = ''");
    EXPECT_EQ(field().text, "");
    EXPECT_EQ(area().text, "");
}

TEST_F(LayoutPass, WhatWasTickedLastsUntilAScriptChecksAnother) {
    show(
        "<form><input type=radio name=r><br><input type=checkbox checked><br>"
        "<input type=radio name=r checked><input type=radio name=R id=last></form>");
    // The first Enter ticks the first radio button, which clears the third of the same name. The
    // second Enter clears the checkbox, so nothing but the first mark is left.
    press({RemoteKey::Enter, RemoteKey::Down, RemoteKey::Enter});
    const auto ticks = [] {
        std::string marks;
        for (const Atom* atom : page().layout.controls) marks += atom->control().checked ? 'x' : '-';
        return marks;
    };
    lay_out_again();
    EXPECT_EQ(ticks(), "x---");
    // The names r and R count as one group, so checking the last button clears the first, though
    // the user ticked that one.
    lay_out_again(set("last", "checked", "1"));
    EXPECT_EQ(ticks(), "---x");
}

TEST_F(LayoutPass, WhatWasChosenLastsUntilAScriptChoosesOrTheFormIsReset) {
    const auto current = [] { return std::get<SelectList>(control().state).current; };
    const std::string options = "<option selected>a<option>b<option>c</select>";
    // Enter opens the list, Down goes to the next row and Enter takes it.
    const auto choose_next = [] { press({RemoteKey::Enter, RemoteKey::Down, RemoteKey::Enter}); };

    show("<form><select id=s>" + options + "<input type=reset></form>");
    choose_next();
    lay_out_again();
    EXPECT_EQ(current(), 1);
    lay_out_again("document.getElementById('s').selectedIndex = 2");
    EXPECT_EQ(current(), 2);
    // Right leads from the list to the reset button. The reset returns to the option marked in the
    // markup, and the layout after it must not bring the earlier choice back.
    press({RemoteKey::Right, RemoteKey::Enter});
    lay_out_again();
    EXPECT_EQ(current(), 0);

    // The handler runs after the user's choice is made, so the index it sets is the one that
    // stays.
    show("<select onchange='this.selectedIndex = 0'>" + options);
    choose_next();
    EXPECT_EQ(current(), 0);
}

TEST_F(LayoutPass, AnOpenDropDownStaysOpen) {
    show("<select id=s onclick=0><option>a<option>b<option>c</select>");
    press({RemoteKey::Enter, RemoteKey::Down});
    lay_out_again();
    // The focus still encloses all three rows, so the list was open again after the layout.
    EXPECT_EQ(page().focus_rect.height(), list_height(3));
    // The row reached before the layout has to last too: Down went from 0 to 1 before it and now
    // goes to 2. A list that had started again would end at 1.
    press({RemoteKey::Down, RemoteKey::Enter});
    EXPECT_EQ(page().focus_rect.height(), kControlHeight);
    EXPECT_EQ(evaluate("document.getElementById('s').selectedIndex"), "2");
}

TEST_F(LayoutPass, FramesAreBoundedAndMadeOnce) {
    // Two columns by three rows make six frames, and a second layout must not add six more.
    show("<frameset cols=50%,50% rows=100,*,100></frameset>");
    lay_out_again();
    EXPECT_EQ(page().frames.size(), 6U);
    // This asks for some 25 million frames, so the number has to be limited before they are made.
    show("<frameset cols=" + repeated("1,", 5000) + " rows=" + repeated("1,", 5000) + "></frameset>");
    EXPECT_EQ(page().frames.size(), kFramesOfAPage);
}

TEST_F(LayoutPass, AScriptWithANewSourceRunsOnceAfterThePass) {
    put_file("/tmp/first.js", "var runs = 0;");
    // The script leaves a trace of each run: a second one would raise runs to 2 and add the text
    // twice. It also changes the document, so its text shows only if another layout follows.
    put_file("/tmp/second.js",
             "runs++; document.getElementById('l').focus();"
             "document.body.appendChild(document.createTextNode('added'));");
    show("<body><script id=s type=text/javascript src=first.js></script><a href=1>a</a><a href=2 id=l>b</a>");
    lay_out_again(set("s", "src", "second.js"));
    EXPECT_EQ(evaluate("runs"), "1");
    EXPECT_EQ(shown_text(), "a|b|added");
    EXPECT_EQ(page().focused, &text("b"));
}

TEST_F(LayoutPass, TextOutlivesItsNode) {
    show("<body>kept");
    // The atoms are still those of the layout before the script, so their text must not depend on
    // the storage of a node that has since been changed and removed.
    run("document.body.firstChild.nodeValue = 'x'; document.body.removeChild(document.body.firstChild)");
    EXPECT_EQ(text("kept").text().text, "kept");
}

TEST_F(LayoutPass, DeepNestingDoesNotEndTheWalk) {
    show(repeated("<span>", 600) + "deep" + repeated("</span>", 600) + "after");
    EXPECT_EQ(shown_text(), "deep|after");
}

// The scripts tie the tree into loops, claim lengths of two thousand million, or build 60 elements
// whose child and sibling are the same node, which a plain walk would visit about 2 to the power
// of 60 times. Each text must still appear exactly once.
TEST_F(LayoutPass, ATreeThatAScriptHasTangledIsWalkedOnce) {
    for (const char* tangle :
         {"b.nextSibling = a", "a.firstChild.firstChild = a; b.firstChild.nextSibling = b",
          "a.parentNode = a; b.previousSibling = b", "a.attributes.length = 2000000000",
          "document.styleSheets.length = 2000000000",
          "var n = b; for (var i = 0; i < 60; i++) { var e = document.createElement('i');"
          "e.firstChild = e.nextSibling = n; n = e } a.nextSibling = n"}) {
        // The two rules make the style matching climb to parents and step back over siblings, so
        // loops in those directions are tried as well as those the walk itself follows.
        show("<style>u *{color:red} u+*+*{color:red}</style><b id=a>a</b><b id=b>b</b>");
        lay_out_again(std::string("var a = document.getElementById('a'), b = a.nextSibling;") + tangle);
        EXPECT_EQ(shown_text(), "a|b") << tangle;
    }
}

// Under the sanitizers this also shows that nothing overflows.
TEST_F(LayoutPass, HugeNumbersStayBounded) {
    const std::string huge = "=99999999999 ";
    // The number does not fit in 32 bits. The tables are never closed, so 80 of them lie inside
    // each other and their padding, spans and borders add up on the way out.
    show("<style>div{width:9999999999px;border-width:9999999999px;left:9999999999in}</style>" +
         repeated("<table width=1% cellpadding" + huge + "cellspacing" + huge + "><td colspan" + huge +
                      "rowspan" + huge + "height" + huge + "><div><marquee width" + huge +
                      "><img src=none.png width" + huge + "hspace" + huge + "border" + huge +
                      "><select size" + huge + "></select>",
                  80));
    EXPECT_GT(page().document_size.width, page().view.width);
    EXPECT_LE(page().document_size.width, kMaxCoordinate);
}

}  // namespace
}  // namespace vexa
