// Loading, refreshing and the history, and what a stranger's page may not do.
#include "browser/shell_fixture.h"

namespace vexa {
namespace {

// The delay is 0, so the jump needs no clock to be moved. The URL goes in unescaped and must
// therefore hold no double quote.
std::string refresh_to(const std::string& url) {
    return R"(<meta http-equiv="refresh" content="0;url=)" + url + R"(">)";
}

class Navigation : public ShellTest {
protected:
    // The file names in the history, oldest first, the current one in brackets.
    static std::string trail() {
        std::string names;
        for (const HistoryEntry& entry : page().history.entries) {
            const std::string name(before(split(entry.url, '/').back(), ".html"));
            // The current entry is told by its address, not by its URL, so that a page listed
            // twice is bracketed once, as in "a b c [a]".
            names +=
                (names.empty() ? "" : " ") + (&entry == page().history.current() ? '[' + name + ']' : name);
        }
        return names;
    }

    // Each letter serves as both the name and the whole text of a page: "ab" saves and opens
    // a.html, then b.html.
    static void visit(std::string_view names) {
        // The std::string matters, since a char added to a literal would move a pointer. The view
        // needs its length of 1 because a lone char has no terminator.
        for (const char name : names) open(save(name + std::string(".html"), {&name, 1}));
    }
};

// A step past either end, such as go(2) or go(-3) from the third of four pages, leaves the history
// as it was. A name given to go() is found behind the current page, but d.html ahead of it is not.
TEST_F(Navigation, KeysAndScriptsMoveInTheHistory) {
    const struct {
        const char* script;
        const char* trail;
    } cases[] = {
        {"history.back()", "a [b] c d"},
        {"history.go(1)", "a b c [d]"},
        {"history.go(2)", "a b [c] d"},
        {"history.go(-3)", "a b [c] d"},
        {"history.go('a.html')", "[a] b c d"},
        {"history.go('d.html')", "a b [c] d"},
        {"location.reload()", "a b [c] d"},
        {"location.assign('a.html')", "a b c [a]"},
        {"location.replace('a.html')", "a b [a] d"},
        {"location.replace('b.html')", "a [b] d"},
        {"location.replace('d.html')", "a b [d]"},
        {"location.replace('film.swf')", "a b [c] d"},
    };
    // Where assign cuts off what lay ahead, replace keeps it: c becomes a in "a b [a] d". If the
    // new page equals a neighbour, the two become one entry, so replacing c by b gives "a [b] d".
    // The film leaves no entry, and c stays current.
    for (const auto& [script, expected] : cases) {
        page().history = {};
        visit("abcd");
        // From d, Back leads to c, Previous to b and Next to c again, so each script starts at "a
        // b [c] d".
        press({Back, Previous, Next});
        evaluate(script);
        settle();
        EXPECT_EQ(trail(), expected) << script;
        // The trail alone could be right while another page is on show, so the two are compared.
        EXPECT_EQ(page().url, page().history.current()->url) << script;
    }
}

// In the first three cases on.html gets no entry, though one of them uses assign, which adds one
// in a page that has finished loading. Back from c thus leads to b and not to a page that would
// send the viewer on again. The last case moves within the history, so on.html stays ahead.
TEST_F(Navigation, APageThatSendsTheViewerOnIsNoTrap) {
    const std::pair<std::string, const char*> cases[] = {
        {refresh_to("c.html"), "a b [c]"},
        {"<script>location.assign('c.html')</script>", "a b [c]"},
        {"<script>location.replace('c.html')</script>", "a b [c]"},
        {"<script>history.back()</script>", "a [b] on"},
    };
    save("c.html", "c");
    for (const auto& [html, expected] : cases) {
        page().history = {};
        visit("ab");
        open(save("on.html", html));
        EXPECT_EQ(trail(), expected) << html;
    }
}

TEST_F(Navigation, TheHistoryKeepsFiftyAndSurvivesARestartWithoutSecretsOrForgedLines) {
    const std::string url = save("a.html", "a");
    for (int number = 0; number < 50; ++number) open(url + '?' + std::to_string(number));
    const std::string long_url = url + '?' + std::string(5000, 'x');
    open(long_url);
    // Written as it is, the newline would put the rest on a line of its own, which a start could
    // take for another entry.
    open(url + "?\nfile:///forged");
    vexa_new_page(page(), url + "?password=secret", {.post = true});
    settle();
    open(url + "?newer");
    // This makes the posted page the current one when the browser stops, with ?newer ahead of it.
    // The post flag has to come back with the entry.
    press({Back});
    EXPECT_TRUE(page().load_flags.post);
    // 54 pages were opened, so the oldest four, ?0 to ?3, have dropped out.
    EXPECT_EQ(page().history.entries.size(), 50U);

    restart();
    EXPECT_THAT(file_text(kHistory), Not(HasSubstr("secret")));
    // The posted page returns under its bare URL, without the query that held the password.
    EXPECT_EQ(page().url, url);
    // Nor one past the bound of a line, which a start would have to read in pieces.
    EXPECT_THAT(file_text(kHistory), Not(HasSubstr(long_url)));
    // The pages from ?4 to ?49 make 46. Two steps back from the restored page reach ?49, so one
    // entry lies between them, and 46 + 1 + 1 = 48 leaves none for ?newer.
    EXPECT_EQ(page().history.entries.size(), 48U);
    EXPECT_EQ(page().history.entries.front().url, url + "?4");
    press({Back, Back});
    EXPECT_EQ(page().url, url + "?49");
}

TEST_F(Navigation, GoingBackFindsTheFocusByPlaceAndFailingThatById) {
    const std::string links = R"(<a href="x.html">x</a><br><a id="second" href="y.html">y</a><br>)";
    open(save("list.html", links + "<a href=z.html>z</a>"));
    // Down moves from x to y first, so that finding y again cannot be mistaken for the focus a
    // fresh page starts with.
    press({Down, Enter, Back});
    EXPECT_EQ(focus(), "y.html");

    press({Enter});
    // The heading and the breaks push the links down, so y is no longer where it was, but it still
    // has the id "second".
    save("list.html", "<h1>moved</h1><br><br>" + links);
    press({Back});
    EXPECT_EQ(focus(), "y.html");
}

TEST_F(Navigation, AJumpWithinTheDocumentFetchesNothing) {
    open(save("long.html",
              R"(<a href="#end">down</a><table><td height=2000></table><a name="end" href="x">end</a>)"));
    // The file changes behind the page's back, so a jump that fetched it again would lose the link
    // named "end".
    save("long.html", "changed");
    press({Enter});
    EXPECT_EQ(focus(), "x");
    EXPECT_GT(page().scroll.y, 1000);

    // The counter-check: a real reload does find the new text, so the jump before it cannot have
    // loaded anything.
    press({Repeat});
    EXPECT_EQ(shown_text(), "changed");
}

TEST_F(Navigation, OnlyAUrlThatEndsAsFlashGoesToThePlayerAndARefreshStartsItOnce) {
    show(refresh_to("/film.swf") + "text");
    settle();
    press({Blue, User});
    open("file:///a.swf/b.swf");
    std::vector<std::string> contents;
    for (const Arguments& launch : launches_of(HOST_FLASH_PLAYER)) contents.push_back(launch.front());
    // This launch may stand anywhere among the others; the last one is checked by itself, with its
    // two arguments.
    EXPECT_THAT(contents, testing::Contains("/opt/qor/local/rich_ui/source/index.wkf"));
    EXPECT_THAT(launches_of(HOST_FLASH_PLAYER).back(), ElementsAre(testing::_, "3"));
    EXPECT_EQ(page().url, "file:///a.swf/b.swf");
}

TEST_F(Navigation, ARefreshWaitsWhileTheUrlEntryIsOpen) {
    const std::string next = save("next.html", "next");
    show(R"(<meta http-equiv="refresh" content="1000;url=next.html">first)");
    press({Url});
    // Taking the whole delay off the deadline makes the refresh due now, without a wait. It must
    // still hold off until the second Url closes the entry.
    page().forward->due -= 1000;
    settle();
    EXPECT_EQ(shown_text(), "first");
    press({Url});
    EXPECT_EQ(page().url, next);
}

TEST_F(Navigation, AReleaseTakesFramesAndKeepsTheBackgroundUnlessAskedAfresh) {
    show("<frameset cols='50%,50%' rows='9,*,9'></frameset>");
    // Two columns times three rows.
    EXPECT_EQ(page().frames.size(), 6U);

    show("<body background=file:///vexa/source/tests/pages/tile.png>");
    EXPECT_THAT(page().frames, IsEmpty());
    press({Repeat});
    // Repeat asks for the page afresh, so no earlier background may be carried over, and no_cache
    // must not be left standing for later loads.
    EXPECT_FALSE(page().previous_background);
    EXPECT_FALSE(page().load_flags.no_cache);
    // Taken while the page is still there, to see that the picture outlives it even though the
    // next page has no background.
    const auto picture = page().background->entry.entry();
    show("plain");
    EXPECT_TRUE(picture->picture);
}

TEST_F(Navigation, APageThatAlwaysWantsAnotherLayoutStillLetsTheBrowserStop) {
    // Each link hands the focus to the other and changes its own title on the way, so one layout
    // calls for the next. As the page never comes to rest, the test counts single steps.
    vexa_new_page(page(),
                  save("restless.html", R"(<a href="x" name="a" onfocusset="b" onfocus="this.title = 1">a</a>
                                                   <a href="y" name="b" onfocusset="a" onfocus="this.title = 1">b</a>)"));
    for (int step = 0; step < 5; ++step) take_step();
    ASSERT_EQ(page().state, PageState::Relayout);
    // The first step takes up the key in the midst of the layouts, and the next must return false,
    // which ends the browser's loop.
    post_key(Power);
    take_step();
    EXPECT_FALSE(take_step());
}

TEST_F(Navigation, OnlyTheBoxsOwnPagesStartCommands) {
    const std::string pages[] = {
        refresh_to("vexa://clr"),
        "<script>location.assign('vexa://clr')</script>",
        "<script>location.replace('vexa://clr')</script>",
        R"(<a href="vexa://clr" onfocusload>x</a>)",
        R"(<a href="vexa://clr">x</a>)",
    };
    for (const std::string& html : pages) {
        // The command removes this file, so its presence afterwards shows that nothing ran. It is
        // put back for each page, lest one failure spoil the following cases.
        put_file(kSelection, "");
        show_foreign(html);
        press({Enter});
        // Coming back from one of the box's own pages must not lend its rights to the stranger's.
        open(save("own.html", "own"));
        press({Back});
        EXPECT_TRUE(file_exists(kSelection)) << html;
    }

    // The same plain link works from an own page, which proves that the checks above could have
    // failed.
    show(pages[4]);
    press({Enter});
    EXPECT_FALSE(file_exists(kSelection));
}

// Its URL may carry values of the stranger's choosing, and so may those of the pages it leads to in turn.
TEST_F(Navigation, APageThatAStrangersPageLeadsToIsNoneOfTheBoxsOwn) {
    const std::string own = save("own.html", "<a href=vexa://clr>x</a>");
    // Two steps away from the stranger: its link leads here, and the refresh leads on to own.html.
    const std::string onward = save("onward.html", refresh_to(own));
    const std::string ways[] = {
        "<a href='" + own + "'>x</a>",
        "<script>location.assign('" + own + "')</script>",
        "<script>location.replace('" + own + "')</script>",
        refresh_to(own),
        "<form action='" + own + "'><input type=submit></form>",
        "<a href='" + onward + "'>x</a>",
    };
    for (const std::string& way : ways) {
        put_file(kSelection, "");
        show_foreign(way);
        // To the page, where a script or a refresh has not led already; then the command.
        press({Enter, Enter});
        EXPECT_THAT(page().url, testing::HasSubstr("own.html")) << way;
        EXPECT_TRUE(file_exists(kSelection)) << way;
        // Moving through the history must not wash off where the page was reached from.
        press({Back, Forward, Enter});
        EXPECT_TRUE(file_exists(kSelection)) << way;
    }
    // The same file, opened directly, may run the command: what counts is the way to it, not its
    // URL.
    open(own);
    press({Enter});
    EXPECT_FALSE(file_exists(kSelection));
}

TEST_F(Navigation, TheContextMenuOpensOnlyOverTheBoxsOwnPages) {
    const std::string links = R"(<a href="a">a</a> <a href="b">b</a>)";
    put_file(kSelection, "");
    show_foreign(links);
    press({FileOptions});
    EXPECT_EQ(context().current_page, &page()) << "a stranger's page has a menu";

    show(links);
    press({Right});
    // Without the selection the menu has nothing to offer, so it must stay shut.
    unlink(kSelection);
    press({FileOptions});
    EXPECT_EQ(context().current_page, &page()) << "an empty menu opened";

    put_file(kSelection, "");
    const host::Picture closed = back_buffer();
    press({FileOptions, Url, FileOptions});
    EXPECT_EQ(context().current_page, &context().menu_frame);
    press({FileOptions});
    // Closing the menu has to restore the picture beneath it exactly.
    EXPECT_TRUE(back_buffer() == closed);

    press({FileOptions, Down});
    EXPECT_EQ(focus(), "vexa://clr");
    press({Enter});
    EXPECT_FALSE(file_exists(kSelection));
    // The focus returns to b, where Right had put it before the menu opened.
    EXPECT_EQ(focus(), "b");
}

TEST_F(Navigation, AForeignPageDoesNotBecomeTheBoxsOwnThroughAFileThatItFilled) {
    const char* const own_file[] = {
        "file:///tmp/0",           "FILE:///tmp/%30",          "file:///tmp/0?a.html",
        "file:///tmp/0#a.html",    "file:////tmp/./0",         "file:///proc/self/root/tmp/0",
        "file:///tmp/.cache/../0", "file:///tmp/.cache/77777", "file:///tmp/browser_vaod",
    };
    for (const char* url : own_file) {
        const std::string html = format("<a href=%s>go</a><br><a href=vexa://clr>clear</a>", url);
        put_file(kSelection, "");
        show_foreign(html);
        put_file("/tmp/.cache/77777", html);
        put_file("/tmp/browser_vaod", html);
        press({Enter});
        // Without this check a link that was not followed would pass, as the foreign page shows
        // the same links. Lower case is needed for the URL that begins with FILE.
        EXPECT_THAT(strlwr(page().url), testing::StartsWith("file:")) << url;
        press({Down});
        EXPECT_EQ(focus(), "vexa://clr") << url;
        press({Enter});
        EXPECT_TRUE(file_exists(kSelection)) << url;
    }
}

TEST_F(Navigation, AForeignPageNeitherFlashesNorSetsUpADisk) {
    // A flasher that fails at once lets the test go on after the call.
    put_stand_in("/bin/fwup", "exit 1");
    show_foreign(R"(<a href="disk" ezr onfocusload>x</a>)");
    press({Enter});
    EXPECT_THAT(page().url, EndsWith("foreign.html"));

    const char* const update = R"(<a href="http://h/image" update onfocusload>x</a>)";
    show_foreign(update);
    press({Enter});
    EXPECT_THAT(calls_of("fwup"), IsEmpty());

    // No key is pressed here: onfocusload alone starts the flasher, once and with the URL as its
    // sole argument.
    show(update);
    EXPECT_THAT(calls_of("fwup"), ElementsAre(ElementsAre("http://h/image")));
    EXPECT_NE(vexa_osd->demo_frames, nullptr) << "the flasher failed, so life goes on";
}

}  // namespace
}  // namespace vexa
