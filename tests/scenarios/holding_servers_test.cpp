// Servers that take a request and then hold it, for ever or nearly: the viewer is never held with them.
#include "scenarios/pages.h"
#include "support/holding_server.h"

namespace vexa {
namespace {

// A file URL, so the page to compare with gets its picture without any server.
constexpr char kQuarters[] = "file:///vexa/source/tests/pages/quarters.png";

// The link comes first, so that ENTER on a page just opened follows it. Width and height are
// fixed, so the page is laid out alike with the picture or without it, and two shots can be
// compared whole. The source goes in unquoted and so must hold no space.
std::string picture_page(const std::string& source) {
    return dark_page("<a href=next.html>next</a><br><img src=" + source + " width=96 height=96>");
}

class HoldingServers : public FreshStartTest {
protected:
    // A picture that cannot come is drawn as none that has come yet.
    static void shoot_expected_pages() {
        play_anew(serve("without.html", picture_page("file:///nowhere.png")), "shot without");
        play_anew(serve("with.html", picture_page(kQuarters)), "shot with");
    }
};

TEST_F(HoldingServers, APageIsShownWithoutThePicturesThatAServerHolds) {
    shoot_expected_pages();
    serve("next.html", "next");
    const HoldingServer server;
    for (const HoldingWay& way : kHoldingWays) {
        const std::string first = serve("first.html", "<a href=held.html>held</a>");
        serve("held.html", picture_page(server.url(way, "picture.png")));
        // The second ENTER follows the page's own link while its picture is still held; next.html
        // among the pages shows that the keys still work then.
        const Playthrough played = play_anew(first, std::string("key enter\nshot held\nkey enter\n"));
        EXPECT_TRUE(shot("held") == shot("without")) << way.name;
        EXPECT_THAT(pages_of(played), ElementsAre("first.html", "held.html", "next.html")) << way.name;
    }
}

TEST_F(HoldingServers, APictureThatComesAfterThePageIsShownAppears) {
    // Well after the page has stopped waiting for it; and it is looked for well after it has come.
    constexpr std::chrono::seconds kComes = kPictureWait + std::chrono::seconds{5};
    // The pause begins after the first shot, about kPictureWait after the fetch began, so that
    // much is taken off: 5 + 3 = 8 seconds whatever kPictureWait is, ending some 3 seconds after
    // the picture came.
    constexpr std::chrono::seconds kLookedFor = kComes - kPictureWait + std::chrono::seconds{3};
    shoot_expected_pages();
    serve_cgi("late.cgi", format("sleep %d; ", static_cast<int>(kComes.count())) +
                              "printf 'Content-Type: image/png\\n\\n'; cat " +
                              source_file("tests/pages/quarters.png"));
    play_anew(serve("late.html", picture_page("late.cgi")),
              "shot shown\n" + pause(kLookedFor) + "shot later");
    EXPECT_TRUE(shot("shown") == shot("without"));
    EXPECT_TRUE(shot("later") == shot("with"));
}

// Once the fetch has begun and is held.
constexpr char kHeldAWhile[] = "busy sleep 1000\n";

TEST_F(HoldingServers, EveryWayOfLeavingStopsAFetchThatAServerHolds) {
    play_anew("", "shot start");
    const std::string elsewhere = serve("elsewhere.html", "elsewhere");
    const struct {
        const char* name;
        // Each begins with busy, since a plain step would first wait for the browser, which is
        // still loading.
        std::string steps;
        std::optional<std::string> last_load;  // none: the held page is shown with what has come
    } leaves[] = {
        {"home", "busy key home\n", "start.cgi"},
        {"setup", "busy key setup\n", "preferences.cgi"},  // by way of preferences.htm
        {"fifo", "busy sh echo " + elsewhere + " >/tmp/vexa_bc\n", "elsewhere.html"},
        {"esc", "busy key esc\n", std::nullopt},
        {"back", "busy key back\n", std::nullopt},
    };
    const HoldingServer server;
    for (const HoldingWay& way : kHoldingWays) {
        serve("held.html", picture_page(server.url(way, "picture.png")));
        // Either the page itself is held, or the picture of a page that has come.
        for (const std::string& held : {server.url(way, "page.html"), kServer + "held.html"}) {
            const std::string first = serve("first.html", "<a href=" + held + ">held</a>");
            for (const auto& [name, steps, last_load] : leaves) {
                // A picture that the page still shows is still fetched.
                const bool fetches_end = last_load || held.ends_with("page.html");
                // For held.html left by ESC or BACK, last_load is none and the name does not end
                // in page.html, so no check for wget is added: the picture's fetch may still run.
                const Playthrough played =
                    play_anew(first, "key enter\n" + std::string(kHeldAWhile) + steps + "shot left\n" +
                                         (fetches_end ? kNoWgetIsLeft : ""));
                const std::string trace = std::string(way.name) + " " + held + " left by " + name;
                // With no last_load the held page must be the last one loaded, so BACK here stops
                // the load and does not go on to first.html.
                EXPECT_EQ(pages_of(played).back(), last_load.value_or(replace_all(held, kServer, "")))
                    << trace;
                if (last_load == "start.cgi") {
                    EXPECT_TRUE(shot("left") == shot("start")) << trace;
                }
            }
        }
    }
}

TEST_F(HoldingServers, OneKeyLeavesOutAllThatFollowsAScriptOrAStyleSheetThatAServerHolds) {
    const std::string shown = dark_page("<a href=next.html>before</a>");
    play_anew(serve("expected.html", shown), "shot expected");
    const HoldingServer server;
    for (const HoldingWay& way : kHoldingWays) {
        const std::string script = "<script src=" + server.url(way, "a.js") + "></script>";
        const std::string sheet = "<link rel=stylesheet href=" + server.url(way, "a.css") + ">";
        for (const std::string& held : {script, sheet}) {
            for (const char* key : {"esc", "back"}) {
                // Held twice: a key that gave up just the first fetch would leave the second to
                // hold the page, and neither it nor the word after may show.
                serve("held.html", shown + held + held + "after");
                const std::string steps = std::string(kHeldAWhile) + "busy key " + key + "\nshot stopped\n";
                play_anew(kServer + "held.html", steps + kNoWgetIsLeft);
                EXPECT_TRUE(shot("stopped") == shot("expected")) << way.name << " " << held << " " << key;
            }
        }
    }
}

}  // namespace
}  // namespace vexa
