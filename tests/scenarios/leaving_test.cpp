// Whatever a page does by itself, the viewer can leave it by the usual keys, and other processes by the FIFO.
#include "scenarios/pages.h"

namespace vexa {
namespace {

using Leaving = FreshStartTest;

TEST_F(Leaving, TheBoxsOwnPagesStillRefresh) {
    // The way to the preferences, and a page that shows progress, each as the box's own pages do it.
    const std::string progress = serve_cgi("progress.cgi", R"sh(printf 'Content-Type: text/html\n\n'
        echo '<meta http-equiv="refresh" content="1">'; echo x >>/tmp/progress)sh");
    const Playthrough played = play_anew(serve("first.html", refresh_to("0;url=" + progress)),
                                         "sh until [ $(wc -l </tmp/progress) -ge 3 ]; do sleep 0.1; done\n");
    const std::vector<std::string> pages = pages_of(played);
    EXPECT_EQ(pages.front(), "first.html");
    EXPECT_GE(std::ranges::count(pages, "progress.cgi"), 3);
}

TEST_F(Leaving, EndlessDialogsEndWithTheirScriptOnHomeAndBack) {
    const struct {
        const char* name;
        const char* script;
    } pages[] = {
        {"parsed.html", "for (;;) alert(1);"},
        {"timed.html", "setInterval('for (;;) confirm(2)', 100);"},
    };
    for (const auto& [name, script] : pages) {
        serve(name, format("<script>%s</script>", script));
        const std::string first = serve("first.html", dark_page(format("<a href=%s>in</a>", name)));

        Playthrough played =
            play_anew(first, "key enter\nsleep 300\nkey back\nshot back\n" + std::string(kLongerThanAPause));
        EXPECT_EQ(pages_of(played).back(), "first.html") << name;
        EXPECT_EQ(middle(shot("back")), kNavy) << name << ": a dialog is open";

        played = play_anew(first, "key enter\nsleep 300\nkey home\n" + std::string(kLongerThanAPause));
        EXPECT_EQ(pages_of(played).back(), "start.cgi") << name;
    }
}

// A link of the page's rows, each with the handler, if any.
std::string rows_with(std::string_view handler) {
    std::string links;
    for (int row = 0; row < 8; ++row) {
        links += format("<a href=row%d.html %s>row %d</a><br>", row, std::string(handler).c_str(), row);
    }
    return links;
}

TEST_F(Leaving, KeysAnswerAtOnceAfterCodeThatHadToBeStopped) {
    serve("row7.html", "<body bgcolor=#ff0000>");
    const std::string runaways[] = {
        "<script>setInterval('while (1) {}', 10);</script>" + rows_with(""),
        // Code that is new each time, set by a timer that is not stopped itself.
        R"js(<script>n = 0; setInterval("n++; setTimeout('while (1) {} /*' + n + '*/', 0)", 100);</script>)js" +
            rows_with(""),
        // Handlers that every key fires, each of its own link.
        rows_with("onfocus='while (1) {}'"),
        rows_with("onblur='while (1) {}'"),
    };
    for (const std::string& runaway : runaways) {
        const std::string page = serve("busy.html", dark_page(runaway));

        // The first key makes a handler run away, and the step after it waits until the watchdog has stopped
        // that or a timer. The keys after it come when the code would run again, and each would wait seconds.
        const std::string stopped = "sleep 400\nkey down\nsleep 1\n";
        const Playthrough played =
            play_anew(page, stopped + repeated("busy sleep 50\nbusy key down\n", 6) +
                                "busy sleep 50\nbusy key enter\nbusy sleep 1500\nbusy shot after\n");
        EXPECT_EQ(middle(shot("after")), kRed) << runaway;
        EXPECT_EQ(pages_of(played).back(), "row7.html") << runaway;

        play_anew(page, stopped + "busy sleep 50\nbusy key home\nbusy sleep 1500\nbusy shot home\n");
        EXPECT_NE(middle(shot("home")), kNavy) << runaway << ": the page is still shown";
    }
}

// Each script stops just short of the watchdog, so that only the keys can end the row of them.
TEST_F(Leaving, ARowOfSlowScriptsIsLeftByHomeAndByTheFifo) {
    play_anew("", "shot start");
    const std::string elsewhere = serve("elsewhere.html", "<body bgcolor=#ff0000>");
    play_anew(elsewhere, "shot elsewhere");
    const std::string slow = "<script>var began = Date.now(); while (Date.now() - began < 4900) {}</script>";
    const std::string page = serve("slow.html", dark_page(repeated(slow, 4) + "after"));
    const struct {
        const char* name;
        std::string leave;
        const char* shown;
    } leaves[] = {
        {"home", "busy key home\n", "start"},
        {"fifo", "busy " + url_line(elsewhere), "elsewhere"},
    };
    for (const auto& [name, leave, shown] : leaves) {
        // Within two of the scripts: the keys are looked at between them once the page has taken a script's
        // time.
        const Playthrough played =
            play_anew(page, "busy sleep 1000\n" + leave + "busy sleep 11500\nbusy shot left\n");
        EXPECT_TRUE(shot("left") == shot(shown)) << name;
        EXPECT_NE(pages_of(played).back(), "slow.html") << name;
    }
}

}  // namespace
}  // namespace vexa
