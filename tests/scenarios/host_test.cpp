// The host program around the real library: its steps, its ways to stop and its screen saver.
#include "scenarios/pages.h"

namespace vexa {
namespace {

using Host = ScenarioTest;

TEST_F(Host, EachStepWaitsForTheBrowser) {
    // The answer takes 0.3 seconds, so a shot taken without waiting for it would still be red.
    serve_cgi("slow.cgi", R"(sleep 0.3; printf 'Content-Type: text/html\n\n<body bgcolor="#0000ff">blue')");
    const std::string first = serve("red.html", R"(<body bgcolor="#ff0000"><a href="slow.cgi">on</a>)");
    set_setting("video_output", "2");
    play(first, "shot first\nkey enter\nshot second\nsh echo " + first + " >/tmp/vexa_bc\nshot third");
    EXPECT_EQ(middle(shot("first")), kRed);
    EXPECT_EQ(middle(shot("second")), kBlue);
    EXPECT_EQ(middle(shot("third")), kRed);
    EXPECT_EQ(shot("third").height, 576);
}

TEST_F(Host, ABusyStepDoesNotWait) {
    // The script marks that the request has reached it and then stays silent for 600 seconds. The
    // busy steps wait for the mark and press ESC in the meantime; plain ones would wait for the
    // page first.
    serve_cgi("stall.cgi", "touch /tmp/stalled; sleep 600");
    play(serve("a.html", R"(<a href="stall.cgi">on</a>)"),
         std::string("key enter\nbusy sh until [ -e /tmp/stalled ]; do sleep 0.01; done\nbusy key esc\n") +
             kNoWgetIsLeft);
}

TEST_F(Host, AStepMayStopTheBrowser) {
    const std::string page = serve("a.html", "text");
    // The step after QUIT still runs, and fails the run unless /tmp/vhist is there and not empty.
    for (const char* steps :
         {"key power", "key quit\nsh test -s /tmp/vhist", "sh echo stop >/tmp/vexa_cgi"}) {
        SCOPED_TRACE(steps);
        play(page, steps);
    }
    EXPECT_THAT(
        try_to_play(page, "sh fwup image\nsh until grep -q Quit /run/output; do sleep 0.01; done").status, 0);
}

TEST_F(Host, ABadStepIsNamedAndEndsTheRun) {
    const std::string page = serve("a.html", "text");
    // The first pair is spelled out to give the list its type; the braces after it convert to
    // that.
    for (const auto& [steps, named] : {std::pair{"jump", "'jump'"},
                                       {"key up sideways", "'sideways'"},
                                       {"sleep soon", "'soon'"},
                                       {"sh exit 3", "status 3"},
                                       {"key power down", "'down'"}}) {
        // The added step would print its words if the run went on past the bad one.
        const Playthrough played = try_to_play(page, std::string(steps) + "\nsh echo went on");
        EXPECT_NE(played.status, 0) << steps;
        EXPECT_THAT(played.lines_after("vexa-host: "), ElementsAre(HasSubstr(named)));
        EXPECT_THAT(played.lines_after("went on"), testing::IsEmpty());
    }
}

TEST_F(Host, ReportsWhatThePlayerIsHanded) {
    const Playthrough played =
        play(serve("a.html", R"(<a href="http://127.0.0.1/film.avi" vod>film</a>)"), "key enter");
    EXPECT_THAT(played.lines_after("[host] media player: "),
                ElementsAre("play_amp -single http://127.0.0.1/film.avi -dram 1"));
}

TEST_F(Host, TheScreenSaverComesWhenIdleAndGoesAtAKeyOrAStop) {
    set_setting("screen_saver", "1");
    // The log is removed first, so the second wait cannot be met by what the first saver left in
    // it. That second wait comes last, so the run ends with the saver on.
    const std::string await_saver =
        "sh rm -f /var/log/calls; until grep -qs hdb /var/log/calls; do sleep 0.02; done\n";
    play(serve("red.html", R"(<body bgcolor="#ff0000">red)"),
         await_saver + "shot saver\nkey up\nshot page\n" + await_saver);
    // Alpha and no colour is black, where the page is red.
    EXPECT_EQ(shot("saver").at(5, 5), host::kAlphaMask);
    EXPECT_EQ(middle(shot("page")), kRed);
}

}  // namespace
}  // namespace vexa
