// From page to page: links, shortcuts, the history, pictures, and fetches that fail.
#include <filesystem>

#include "scenarios/pages.h"

namespace vexa {
namespace {

using Browsing = ScenarioTest;

// Focus starts on Film 0, so 45 presses of down put it on Film 45. After the return, one more down
// must reach Film 46, which proves that the focus came back in fact and not just in the picture.
TEST_F(Browsing, BackReturnsToTheSameFocusAndScroll) {
    std::string links;
    for (int number = 0; number < 60; ++number) {
        links += format("<a href=film.html?%d>Film %d</a><br>", number, number);
    }
    serve("film.html", dark_page("A film"));
    const Playthrough played =
        play(serve("list.html", dark_page(links)),
             "shot top\nkey" + repeated(" down", 45) +
                 "\nshot left\nkey enter\nshot film\nkey back\nshot returned\nkey next prev down enter");
    EXPECT_THAT(pages_of(played), ElementsAre("list.html", "film.html?45", "list.html", "film.html?45",
                                              "list.html", "film.html?46"));
    // Without a scrolled list the comparison of the two shots below would prove nothing about the
    // scroll position.
    EXPECT_TRUE(differ_within(shot("top"), shot("left"), kNoticeArea)) << "it did not scroll";
    EXPECT_TRUE(shot("returned") == shot("left"));
}

TEST_F(Browsing, APageThatLaysItselfOutAgainStaysWhereTheViewerPutIt) {
    const auto list = [](const char* handlers) {
        std::string links;
        for (int number = 0; number < 60; ++number) {
            links += format("<a href=film.html?%d %s>Film %d</a><br>", number, handlers, number);
        }
        return dark_page(links);
    };
    // The sleep of 1500 ms outlasts the busy page's interval of 1000 ms, so its timer fires at
    // least once between the paging and the second shot.
    const auto steps = [](const char* name) {
        return format("key%s\nshot %s-down\nkey pagedown\nsleep 1500\nshot %s-paged\n",
                      repeated(" down", 45).c_str(), name, name);
    };
    play(serve("plain.html", list("")), steps("plain"));
    // A browser that finds a history resumes from it, so the second page would not start afresh if
    // this file stayed.
    std::filesystem::remove(kHistory);
    // Both the timer and each link's onfocus change a variable that nothing displays. The page
    // therefore runs script at each step of the focus, yet must look like the plain one.
    play(serve("busy.html", "<script>n = 0; setInterval('n++', 1000)</script>" + list(R"(onfocus="n++")")),
         steps("busy"));
    EXPECT_TRUE(differ_within(shot("plain-down"), shot("plain-paged"), kNoticeArea));
    EXPECT_TRUE(shot("busy-down") == shot("plain-down"));
    EXPECT_TRUE(shot("busy-paged") == shot("plain-paged"));
}

TEST_F(Browsing, AScriptLinkShowsWhatItChangedAndABrokenHandlerVetoesNothing) {
    // Shots are compared whole, so this page has the text and the link that the scripted page
    // should end with.
    play(serve("expected.html", dark_page("<p>new</p><a href=#>Change</a>")), "shot expected");
    std::filesystem::remove(kHistory);
    play(serve("script.html",
               dark_page("<p id=t>old</p><a href=\"javascript:document.getElementById('t').firstChild.data = "
                         "'new'\">Change</a>")),
         "shot before\nkey enter\nshot after");
    EXPECT_FALSE(shot("before") == shot("expected"));
    EXPECT_TRUE(shot("after") == shot("expected"));

    std::filesystem::remove(kHistory);
    serve("film.html", dark_page("A film"));
    // The handler starts with "return false", which would veto the link, but as a whole it does
    // not parse. The link must be followed as if it had no handler.
    const Playthrough played =
        play(serve("broken.html", dark_page(R"(<a href=film.html onclick="return false} x ) ( {">Film</a>)")),
             "key enter");
    EXPECT_THAT(pages_of(played), ElementsAre("broken.html", "film.html"));
}

TEST_F(Browsing, ShortcutsGoByNumberAndByNamedKey) {
    // The links without text give nothing to see, so their shortcuts are the way to them. The tvid
    // "#9" stands for a digit that is appended to its address: 7 loads menu.html?page=7.
    const std::string menu =
        dark_page(R"(<a href="menu.html?one" tvid="1">1</a> <a href="menu.html?12" tvid="12">12</a>
        <a href="menu.html?page=" tvid="#9"></a> <a href="menu.html?red" tvid="RED"></a>
        <a href="menu.html?home" tvid="HOME"></a>)");
    // 1 and 2 make 12, 7 goes to the "#9" link, and the next 1 needs the pause because a 2 could
    // still follow it. Neither 1 with 9 nor green loads a page.
    const Playthrough played =
        play(serve("menu.html", menu), "key 1 2 7 1\n" + pause_for_key_timer() + "key 1 9 red green home");
    EXPECT_THAT(pages_of(played), ElementsAre("menu.html", "menu.html?12", "menu.html?page=7",
                                              "menu.html?one", "menu.html?red", "menu.html?home"));
}

TEST_F(Browsing, ANumberWaitsASecondForItsNextDigitWhateverThePageDoes) {
    const std::string menu =
        dark_page(R"(<a href="menu.html?one" tvid="1">1</a> <a href="menu.html?two" tvid="2">2</a>
        <a href="menu.html?12" tvid="12">12</a>)");
    // The 2 that comes within the wait makes 12 of the first 1. The second 1 is left alone past
    // the wait and loads its own link, so the last 2 starts a new number.
    const std::string steps = "key 1\n" + pause(kWithinKeyWait) + "key 2 1\n" + pause(kPastKeyWait) + "key 2";
    for (const std::string& html : {menu, with_fast_timer(menu)}) {
        std::filesystem::remove(kHistory);
        const Playthrough played = play(serve("menu.html", html), steps);
        EXPECT_THAT(pages_of(played),
                    ElementsAre("menu.html", "menu.html?12", "menu.html?one", "menu.html?two"))
            << html;
    }
}

TEST_F(Browsing, FortyPicturesAreFetchedOnceUntilTheViewerAsksAgain) {
    // Each request appends a line to /tmp/asked, so the line count is the number of fetches.
    serve_cgi("picture.cgi", "echo $QUERY_STRING >>/tmp/asked; printf 'Content-Type: image/png\\n\\n'; cat " +
                                 source_file("tests/pages/quarters.png"));
    // N becomes the picture's number, which gives 40 different addresses for the CGI. The local
    // address has no N and stays the same for all, with the same layout of four rows of ten.
    const auto album = [](const std::string& source) {
        std::string html = "<a href=other.html>Other</a><br>";
        for (int number = 0; number < 40; ++number) {
            html += "<img width=96 height=96 src=" + replace_all(source, "N", std::to_string(number)) + '>' +
                    (number % 10 == 9 ? "<br>" : " ");
        }
        return dark_page(html);
    };
    serve("other.html", "other");
    play(serve("local.html", album("file:///vexa/source/tests/pages/quarters.png")), "shot expected");

    std::filesystem::remove(kHistory);
    const std::string count = "sh echo asked=$(wc -l </tmp/asked)\n";
    // Going to the other page and back must leave the count at 40, while repeat fetches all 40
    // again and makes it 80.
    const Playthrough played = play(serve("album.html", album("picture.cgi?N")),
                                    "shot fetched\n" + count + "key enter back\nshot cached\n" + count +
                                        "key repeat\nshot afresh\n" + count);
    EXPECT_THAT(played.lines_after("asked="), ElementsAre("40", "40", "80"));
    // The reference is checked too, since equal shots could be equally empty: 921600 - 359424
    // leaves fewer than 562176 navy pixels.
    EXPECT_LT(pixels_in(shot("expected"), kNavy), 1280 * 720 - 39 * 96 * 96);
    for (const char* name : {"fetched", "cached", "afresh"}) {
        EXPECT_TRUE(shot(name) == shot("expected")) << name;
    }
}

TEST_F(Browsing, PicturesWhoseCachedFilesWentAmissAreFetchedAgainAfterARestart) {
    std::filesystem::create_directory("/tmp/apps");  // so that the cache outlasts the browser
    serve_cgi("picture.cgi",
              "echo $QUERY_STRING >>/tmp/fetched; printf 'Content-Type: image/png\\n\\n'; cat " +
                  source_file("tests/pages/quarters.png"));
    const auto album = [](const std::string& source) {
        std::string html;
        for (const char* number : {"1", "2", "3"}) {
            html += "<img width=96 height=96 src=" + replace_all(source, "N", number) + "> ";
        }
        return dark_page(html);
    };
    play(serve("local.html", album("file:///vexa/source/tests/pages/quarters.png")), "shot expected");
    std::filesystem::remove(kHistory);
    const std::string fetched = serve("album.html", album("picture.cgi?N"));
    play(fetched, "shot first");

    // The index names each file on the line after its URL.
    const std::string index = file_text("/tmp/.cache/.cf");
    // The line break after the URL keeps picture.cgi?1 from matching a longer address such as
    // picture.cgi?10. A URL that the index lacks gives an empty name.
    const auto file_of = [&](const std::string& url) {
        return std::string(before(after(index, url + '\n').value_or(""), "\n"));
    };
    // Picture 1 loses its file, picture 2 gets other contents and picture 3 stays intact, so the
    // second run should ask for 1 and 2 alone.
    std::filesystem::remove(file_of(kServer + std::string("picture.cgi?1")));
    put_file(file_of(kServer + std::string("picture.cgi?2")), "cut short");
    put_file("/tmp/.cache/77777", "left by nobody");
    put_file("/tmp/.cookies/coo", "127.0.0.1\tFALSE\t/\tFALSE\t0\tkept\tyes\n");
    std::filesystem::remove(kHistory);
    play(fetched, "shot again");

    // The views in the sorted list point into this string, so it must outlive them.
    const std::string asked_for = file_text("/tmp/fetched");
    std::vector<std::string_view> asked = split(asked_for, '\n');
    std::ranges::sort(asked);
    // The empty entry is what follows the file's last line break, and sorting puts it first.
    EXPECT_THAT(asked, ElementsAre("", "1", "1", "2", "2", "3"));
    EXPECT_TRUE(shot("first") == shot("expected"));
    EXPECT_TRUE(shot("again") == shot("expected"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/.cache/77777"));
    EXPECT_THAT(file_text("/tmp/.cookies/coo"), HasSubstr("kept\tyes"));
    // A failed EXPECT does not end the test, so this is reached after one and later tests do not
    // find the directory.
    std::filesystem::remove("/tmp/apps");
}

TEST_F(Browsing, EscapeGivesUpAStalledPageOrPictureAndNoChildIsLeft) {
    serve_cgi("stall.cgi", "touch /tmp/stalled; sleep 600");
    serve("picture.html",
          R"(<body bgcolor="#0000ff"><img src="stall.cgi" width=9 height=9><a href="first.html">on</a>)");
    // rm fails until the CGI has made its mark, so the loop ends once the fetch is under way. It
    // also clears the mark, which lets the same steps serve for the second stall.
    const std::string give_up =
        "busy sh until rm /tmp/stalled 2>/dev/null; do sleep 0.01; done\nbusy key esc\n";
    // The first escape gives up a page and the second a picture inside a page that has already
    // arrived. Back restores the focus to the first link, from which right reaches the second.
    const Playthrough played =
        play(serve("first.html", dark_page("<a href=stall.cgi>page</a> <a href=picture.html>picture</a>")),
             "key enter\n" + give_up + kNoWgetIsLeft + "key back right enter\n" + give_up +
                 "shot without\nkey power\n" + kNoWgetIsLeft);
    EXPECT_THAT(pages_of(played), ElementsAre("first.html", "stall.cgi", "first.html", "picture.html"));
    EXPECT_EQ(middle(shot("without")), kBlue);
}

TEST_F(Browsing, WhatCannotBeFetchedShowsTheErrorPageInTheViewersLanguage) {
    // The four links fail in different ways: no such page on the server, a refused connection, no
    // such local file, and an address that begins like a Wget option.
    const std::string links = dark_page(R"(<a href="missing.html">a</a> <a href="http://127.0.0.1:1/">b</a>
                                           <a href="file:///missing">c</a> <a href="-O:/tmp/written">d</a>)");
    // Back returns to the link just followed, so one right moves on to the next failure.
    const std::string again = "key back right enter\nshot ";
    play(serve("links.html", links),
         "key enter\nshot missing\n" + again + "refused\n" + again + "file\n" + again +
             "option\nsh echo lang=german >/tmp/vexa_cgi\nkey repeat\nshot german");
    // Navy is the background of the links page, so none of it may remain behind the error page.
    EXPECT_EQ(pixels_in(shot("missing"), kNavy), 0);
    EXPECT_GT(pixels_in(shot("missing"), kAmber), 0) << "there is no title";
    for (const char* name : {"refused", "file", "option"}) EXPECT_TRUE(shot(name) == shot("missing")) << name;
    EXPECT_FALSE(shot("german") == shot("missing"));
}

TEST_F(Browsing, ARestartResumesFromTheHistory) {
    const std::string first = serve("a.html", "<a href=b.html>on</a>");
    serve("b.html", "<a href=c.html>on</a>");
    serve("c.html", "last");
    play(first, "key enter enter back");
    // The first run ends on b.html, having come back from c.html. The second starts there, next
    // finds nothing ahead, the first back loads a.html and the second has nowhere to go.
    EXPECT_THAT(pages_of(play(first, "key next back back")), ElementsAre("b.html", "a.html"));
}

TEST_F(Browsing, TimersAndRefreshesRunWhileNoKeyIsPressed) {
    serve("refresh.html", R"(<meta http-equiv="refresh" content="1;url=arrived.cgi">wait)");
    serve_cgi("arrived.cgi",
              "touch /tmp/arrived; printf 'Content-Type: text/html\\n\\n<body bgcolor=#0000ff>here'");
    // The script moves to refresh.html after 100 ms, and that page moves on after a second. The
    // shell loop holds the steps until the last page has been requested, without pressing a key.
    play(serve("timer.html",
               R"html(<script>setTimeout("location.assign('refresh.html')", 100)</script>wait)html"),
         "sh until [ -e /tmp/arrived ]; do sleep 0.02; done\nshot arrived");
    EXPECT_EQ(middle(shot("arrived")), kBlue);
}

}  // namespace
}  // namespace vexa
