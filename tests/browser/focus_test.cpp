// Moving the focus and the view.
#include "browser/shell_fixture.h"

namespace vexa {
namespace {

class Focus : public ShellTest {
protected:
    // Looks at the vertical direction alone, and one visible row is enough: a focus 20 high passes
    // with its top at -19 and fails at -20.
    static bool focus_is_on_screen() {
        const int top = page().to_screen(page().focus_rect.corner()).y;
        return top + page().focus_rect.height() > 0 && top < browser().height;
    }
};

// A link to `name` that covers exactly `box`.
std::string link_at(const char* name, Rect box) {
    // The name also serves as class and href and stands without quotes, so it must be a plain
    // word. The fixed picture size and the missing border make the focus rectangle equal to the
    // box.
    return format("<style>.%s {position:absolute; left:%dpx; top:%dpx}</style>", name, box.left, box.top) +
           format("<a href=%s name=%s><img class=%s src=none.png width=%d height=%d border=0></a>", name,
                  name, name, box.width(), box.height());
}

// Gives the links the targets 0 to count - 1, so focus() tells how many steps were taken from the
// first one.
std::string numbered_links(int count, std::string_view handlers = "") {
    std::string html;
    for (int number = 0; number < count; ++number) {
        // A string_view need not end in a null character, which %s relies on, hence the copy.
        html += format(R"(<a href="%d" %s>link</a><br>)", number, std::string(handlers).c_str());
    }
    return html;
}

// The start box ends at 500 on the right and 340 at the bottom. For Down, a link straight below at
// 539, 199 away, beats one that touches the corner region at 510, 340; at 541, 201 away, it loses.
// A link whose top is at 305 is still level with the start, so Down ignores it. A link at 900 lies
// below the screen and gives way to one far to the side.
TEST_F(Focus, TheArrowsTakeTheBestScore) {
    constexpr Rect kStart = {400, 300, 500, 340};
    const struct {
        const char* what;
        RemoteKey key;
        Rect first;
        Rect second;
        const char* chosen;
    } cases[] = {
        {"the nearer", Down, {400, 500, 500, 540}, {400, 400, 500, 440}, "second"},
        {"the nearer", Up, {400, 100, 500, 140}, {400, 200, 500, 240}, "second"},
        {"the nearer", Left, {100, 300, 200, 340}, {250, 300, 350, 340}, "second"},
        {"the first of equals", Right, {600, 300, 700, 310}, {600, 320, 700, 330}, "first"},
        {"the one that misses less", Down, {480, 400, 580, 440}, {340, 400, 470, 440}, "second"},
        {"in the beam", Down, {510, 340, 600, 380}, {400, 539, 500, 580}, "second"},
        {"beside it, if much nearer", Down, {510, 340, 600, 380}, {400, 541, 500, 580}, "first"},
        {"not what is level", Down, {510, 305, 600, 345}, {0, 0, 10, 10}, "start"},
        {"on the screen", Down, {400, 900, 500, 940}, {900, 400, 1000, 440}, "second"},
    };
    for (const auto& each : cases) {
        show("<body onloadset=start>" + link_at("start", kStart) + link_at("first", each.first) +
             link_at("second", each.second));
        // The distances in the table hold for this rectangle alone, so a case with another start
        // is not worth going on with.
        ASSERT_EQ(page().focus_rect, kStart);
        press({each.key});
        EXPECT_EQ(focus(), each.chosen) << each.what;
    }
}

// Tab and Space walk forward and back through all links and controls that can take the focus, here
// a, box, b and c, and stop at the ends. Forward and Rewind go from one fip link to another, so
// Forward at b reaches c and Rewind at c reaches a. A link in two pieces counts once.
TEST_F(Focus, ListStepsSkipWhatCannotTakeItAndFipStepsAllButTheirOwn) {
    show(R"(<a href="a" fip>one <b>link</b></a> <input name="off" disabled><input type=hidden name="hidden">
            <input type=checkbox name="box"> <a href="b">b</a> <a href="c" fip>c</a>)");
    const std::pair<RemoteKey, const char*> steps[] = {
        {Space, "a"},  {Tab, "box"},   {Tab, "b"},   {Forward, "c"}, {Tab, "c"},
        {Rewind, "a"}, {Forward, "c"}, {Space, "b"}, {Space, "box"}, {Space, "a"},
    };
    // Each step starts where the one before it ended, so the order of the table matters.
    for (const auto& [key, expected] : steps) {
        press({key});
        EXPECT_EQ(focus(), expected);
    }
}

TEST_F(Focus, APageCanNameTargetsAndRedirects) {
    show(
        R"(<a href="a" name="a" onkeyrightset="c" onkeydownset="a">two <b>pieces</b></a> <a href="b" name="b">b</a>
            <a href="c" name="c" onfocusset="d">c</a> <a href="d" name="d" onfocusset="d" onkeyleftset="none">d</a><br>
            <a href="below" onkeyrightset="go">below</a><a href="next.html" name="go" onfocusload></a>)");
    // The link names itself as its target for Down, which holds the focus there although another
    // link lies below.
    press({Down});
    EXPECT_EQ(focus(), "a");
    // Right names c, c passes the focus on to d, and d names itself, which ends the chain.
    press({Right});
    EXPECT_EQ(focus(), "d");
    // Down has no target on d and goes by position to "below". From there Right reaches "go", a
    // link without any content, and its onfocusload opens the next page.
    press({Down, Right});
    EXPECT_THAT(page().url, EndsWith("next.html"));
}

TEST_F(Focus, LinksFollowedOnFocusCannotCircleForEver) {
    // Focusing a follows the link to b, and focusing b follows the one back to a. The page has to
    // come to rest all the same.
    show(R"(<a href="#b" name="a" onfocusload>a</a> <a href="#a" name="b" onfocusload>b</a>)");
    EXPECT_EQ(page().state, PageState::Idle);
}

TEST_F(Focus, HandlersHearOfEachMoveInOrder) {
    show(R"html(<script>heard = ''</script><body onload="heard += 'load '">
            <a href="a" onfocus="heard += 'a+ '" onblur="heard += 'a- '">a</a>
            <a href="b" onfocus="heard += 'b+ '">b</a>)html");
    press({Right, Right});
    // The load handler runs before the first link hears of its focus, and the blur of a comes
    // before the focus of b. The second Right finds no further link and must not call a handler
    // again.
    EXPECT_EQ(evaluate("heard"), "load a+ a- b+ ");
    EXPECT_EQ(focus(), "b");
}

TEST_F(Focus, ItCoversEveryPieceOfItsLinkAndLeavesNoTrace) {
    show(R"(<a href="a">first</a><br><a href="b">two<br>lines</a><br><a href="c" style="width:200">c</a><br>
            <input type=image name="d" src="file:///vexa/source/tests/pages/tile.png"><br><input name="e"><br>
            <a href="f"><img src="file:///vexa/source/tests/pages/tile.png" width=3000 height=20></a>)");
    const host::Picture at_first = back_buffer();
    press({Down});
    // The link is broken over two lines, and the focus rectangle spans both.
    EXPECT_EQ(page().focus_rect, enclosure(text_atom("two")->box(), text_atom("lines")->box()));
    EXPECT_FALSE(back_buffer() == at_first);
    press({Down});
    EXPECT_EQ(page().focus_rect.width(), 200);
    // Three steps lead from c over the image button and the text field to f.
    press({Tab, Tab, Tab});
    EXPECT_EQ(focus(), "f");
    // The picture in this link is 3000 wide, but what is kept for drawing the focus is bounded by
    // the screen.
    EXPECT_LE(page().focus_pixmap.size().width, browser().width);
    // Space goes back from f to e, and the four Ups pass d, c and b to a. The equal pictures then
    // show that each focus on the way was wiped and the view is back at its start.
    press({Space, Up, Up, Up, Up});
    EXPECT_TRUE(back_buffer() == at_first);
}

TEST_F(Focus, WithoutLinksTheKeysScrollAsFarAsTheEdges) {
    show("<table width=1300><td height=1000>x</table>");
    // The largest scroll on a screen of 1280 by 720. A document 1000 high, for example, could
    // scroll down by 280.
    const Point far{page().document_size.width - 1280, page().document_size.height - 720};
    const std::pair<RemoteKey, Point> steps[] = {
        {Up, {0, 0}},        {Down, {0, 20}},    {Right, {20, 20}},     {PageDown, {20, far.y}},
        {Down, {20, far.y}}, {Left, {0, far.y}}, {Up, {0, far.y - 20}}, {PageUp, {0, 0}},
    };
    // An arrow moves the view by 20, and a step beyond an edge stops at it: PageDown ends at far.y
    // and the Down after it changes nothing.
    for (const auto& [key, scroll] : steps) {
        press({key});
        EXPECT_EQ(page().scroll, scroll);
    }
}

TEST_F(Focus, TheViewFollowsItAndItFollowsTheView) {
    show(numbered_links(100));
    for (int step = 0; step < 50; ++step) {
        press({Down});
        ASSERT_TRUE(focus_is_on_screen()) << step;
    }
    // The focus starts on link 0, so 50 steps end on link 50.
    EXPECT_EQ(focus(), "50");
    // Paging moves the view, and the focus has to change to a link that is visible there.
    for (const RemoteKey key : {PageDown, PageUp, PageUp}) {
        const std::string before_key = focus();
        press({key});
        EXPECT_NE(focus(), before_key);
        EXPECT_TRUE(focus_is_on_screen());
    }
}

TEST_F(Focus, ALayoutThatThePageAsksForKeepsTheViewAndTheFocusInIt) {
    // The long paragraph at the end makes room below the links that can be taken away again later.
    show("<script>heard = 0</script>" + numbered_links(60, R"(onfocus="heard++")") + "<p id=end>" +
         std::string(2000, 'x'));
    for (int step = 0; step < 45; ++step) press({Down});
    // The first focus on loading and the 45 moves make 46 calls.
    EXPECT_EQ(evaluate("heard"), "46");
    EXPECT_EQ(focus(), "45");
    EXPECT_TRUE(focus_is_on_screen());
    // A picture 900 high at the front pushes all links down by more than a screen, so an unchanged
    // scroll position would lose the focused one.
    evaluate(
        "var tall = document.createElement('img'); tall.setAttribute('height', 900);"
        "document.body.insertBefore(tall, document.body.firstChild)");
    page().request(PageState::Relayout);
    settle();
    EXPECT_EQ(focus(), "45");
    EXPECT_TRUE(focus_is_on_screen());

    // As a timer, a picture or the file manager asks for it.
    press({PageDown, PageDown, PageDown});
    const Point scrolled = page().scroll;
    const std::string away = focus();
    page().request(PageState::Relayout);
    settle();
    // This time nothing in the page has changed, so the layout may move neither the view nor the
    // focus.
    EXPECT_EQ(page().scroll, scrolled);
    EXPECT_EQ(focus(), away);

    evaluate("document.body.removeChild(idpool.end)");
    page().request(PageState::Relayout);
    settle();
    // The document is now shorter than the old view needs, so the scroll is cut back to the new
    // bottom edge.
    EXPECT_EQ(page().scroll.y, page().document_size.height - browser().height);
    EXPECT_TRUE(focus_is_on_screen());
}

TEST_F(Focus, AFocusMarqueeRunsOnlyWhileItsLinkHasIt) {
    show(
        "<a href=a>a</a><br><a href=b><marquee behavior=focus width=60>A title that is too "
        "long</marquee></a>");
    const auto offset_after_a_while = [] {
        // The passes go five beyond the pause at the start, so a marquee that runs has moved by
        // then and one at rest shows 0.
        for (int pass = 0; pass < Marquee::kStartPause + 5; ++pass) settle();
        return page().layout.marquees.at(0)->marquee().offset.x;
    };
    const host::Picture at_rest = back_buffer();
    EXPECT_EQ(offset_after_a_while(), 0);
    press({Down});
    EXPECT_LT(offset_after_a_while(), 0);
    press({Up});
    // Losing the focus must set the offset back to 0, not just halt the text where it is.
    EXPECT_EQ(offset_after_a_while(), 0);
    EXPECT_TRUE(back_buffer() == at_rest);
}

// What these catch is a use of freed memory, so they count most under AddressSanitizer.
TEST_F(Focus, AHandlerMayPullThePageApartInTheMiddleOfAKey) {
    // Removing "all" takes every link and control of the case away, and clearing the variable
    // drops the script's own hold on it. The test for null makes further calls harmless, and
    // returning true lets the action of the key carry on with the page already gone.
    const std::string script = R"(<script>function wreck() {
        var all = document.getElementById('all');
        if (all) { all.parentNode.removeChild(all); all = null; alert('gone'); }
        return true; }</script>)";
    const struct {
        const char* html;
        std::vector<RemoteKey> keys;
    } cases[] = {
        {R"x(<a href="#" onblur="wreck()">a</a> <a href="#"><img src="/vexa/source/tests/pages/tile.png"></a>)x",
         {Right}},
        {R"x(<a href="#">a</a> <a href="#" onfocus="wreck()" onfocusset="c">b</a> <a href="#" name="c">c</a>)x",
         {Right}},
        {R"x(<a href="#" onclick="wreck()">a</a>)x", {Enter}},
        {R"x(<a href="#" tvid="_red" onclick="wreck()">a</a>)x", {Red}},
        {R"x(<form><input onclick="wreck()"><input></form>)x", {Enter}},
        {R"x(<input type=radio name="r" onclick="wreck()">)x", {Enter}},
        {R"x(<select onclick="wreck()"><option>a<option>b</select>)x", {Enter}},
        {R"x(<select onchange="wreck()"><option>a<option>b</select><a href="#">c</a>)x",
         {Enter, Down, Right}},
        {R"x(<form onreset="wreck()"><input type=reset><br><textarea>a</textarea></form>)x", {Enter}},
    };
    for (const auto& [html, keys] : cases) {
        show(script + "<div id=all>" + html + "</div>rest");
        // Each key but the last is handled by itself, to bring the page to the point where the
        // last one sets off wreck().
        for (const RemoteKey key : std::span(keys).first(keys.size() - 1)) press({key});
        // The alert waits for a key while the last key is still being handled, so the Enter that
        // closes it must already be in the queue.
        queue({keys.back(), Enter});
        settle();
        press({Down, Enter});
        EXPECT_EQ(shown_text(), "rest") << html;
        // The focused element was removed with the others, so the pointer to it must have been
        // cleared.
        EXPECT_EQ(page().focused, nullptr) << html;
    }
}

}  // namespace
}  // namespace vexa
