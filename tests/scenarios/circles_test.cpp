// A page that sends the viewer on by itself, in whatever way, is no trap: a circle of its own moves slows to
// one load in 3 seconds, and each key and the FIFO leave it at once. A page that sends the viewer on once
// goes on at once.
#include <string>
#include <vector>

#include "base/limits.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

struct Circle {
    const char* name;  // of its first page
    size_t pages;      // that it loads before it waits
};

// Each is entered from a link. The moves come from a refresh, a script as it is parsed, onload, a timer, and
// a link that is followed on focus.
const Circle kCircles[] = {
    {"self.html", 1},  {"ping.html", 2},  {"reload.html", 1}, {"trap.html", 1},
    {"there.html", 2}, {"timer.html", 1}, {"focus.html", 1},
};

class Circles : public FreshStartTest {
protected:
    static void serve_circles() {
        serve("self.html", refresh_to("0"));
        serve("ping.html", refresh_to("0; url=pong.html"));
        serve("pong.html", refresh_to("0; url=ping.html"));
        serve("reload.html", R"html(<body onload="location.reload()">reload)html");
        serve("trap.html", R"html(<script>location.replace("trap.html")</script>trap)html");
        serve("there.html", R"html(<body onload="location.assign('back.html')">there)html");
        serve("back.html", R"html(<body onload="history.back()">back)html");
        serve("timer.html",
              R"html(<script>setInterval("location.assign('timer.html')", 50)</script>timer)html");
        serve("focus.html", "<a href=focus.html onfocusload>focus</a>");
    }

    // A page that notes the time of each of its loads.
    static void serve_noted(const std::string& name, const std::string& html) {
        serve_cgi(name, format("date +%%s%%3N >>/tmp/%s\nprintf 'Content-Type: text/html\\n\\n'\n"
                               "cat <<'END'\n%s\nEND\n",
                               name.c_str(), html.c_str()));
    }
};

TEST_F(Circles, EachCircleIsLeftByEachKeyAndByTheFifo) {
    serve_circles();
    const std::string elsewhere = serve("elsewhere.html", "elsewhere");
    // Each key comes once the circle has come round and waits. What BACK and ESC do depends on the circle's
    // history and its timers. HOME and the FIFO load the top
    // page whatever it is, so a circle of scripts and one of a timer show them.
    const struct {
        const char* key;
        std::string steps;
        const char* last_load;  // none: nothing after the circle's pages
        bool every_circle;
    } ways[] = {
        {"back", "key back\n", "first.html", true},
        {"esc", "key esc\n", nullptr, true},
        {"home", "key home\n", "start.cgi", false},
        {"fifo", url_line(elsewhere), "elsewhere.html", false},
    };
    const auto is_shown_by_few = [](std::string_view circle) {
        return circle == "there.html" || circle == "timer.html";
    };
    for (const auto& [circle, circle_pages] : kCircles) {
        const std::string first = serve("first.html", format("<a href=%s>in</a>", circle));
        for (const auto& [key, steps, last_load, every_circle] : ways) {
            if (!every_circle && !is_shown_by_few(circle)) continue;
            const Playthrough played = play_anew(first, "key enter\nsleep 300\n" + steps + kLongerThanAPause);
            const std::vector<std::string> pages = pages_of(played);
            const std::string trace = std::string(circle) + " left by " + key;
            if (last_load) {
                EXPECT_EQ(pages.back(), last_load) << trace;
                EXPECT_LT(pages.size(), 6U) << trace;
            } else {
                EXPECT_EQ(pages.size(), 1 + circle_pages) << trace;
            }
        }
    }
}

// A move in the head would end the page before its body, which then never shows. Once the circle waits, the
// page is read whole and shown while it waits, and it stays when ESC ends the circle.
TEST_F(Circles, APageThatWaitsInItsCircleIsShownWhole) {
    const std::string body = dark_page("<h1>Waiting</h1>in a circle");
    const std::string expected = serve("expected.html", body);
    const std::string heads[] = {
        refresh_to("0"),
        R"html(<script>location.replace("moving.html")</script>)html",
    };
    play_anew(expected, "shot expected\n");
    for (const std::string& head : heads) {
        play_anew(serve("moving.html", "<head>" + head + "</head>" + body),
                  "sleep 1000\nshot waiting\n" + std::string(kLongerThanAPause) + "shot again\nkey esc\n" +
                      kLongerThanAPause + "shot stopped\n");
        for (const char* name : {"waiting", "again", "stopped"}) {
            EXPECT_TRUE(shot(name) == shot("expected")) << name << " after " << head;
        }
    }
}

// The times of a CGI's answers, in milliseconds.
std::vector<long long> answers_of(const std::string& name) {
    std::vector<long long> times;
    const std::string text = file_text("/tmp/" + name);
    for (const std::string_view line : split(text, '\n')) {
        if (!line.empty()) times.push_back(std::stoll(std::string(line)));
    }
    return times;
}

// Loads that a circle held up lie at least its pause apart, less the second that a wait may lose to the
// clock.
constexpr long long kLeastMsApart = (kCirclePauseSeconds - 1) * 1000LL;

void expect_spaced(const std::vector<long long>& loads, size_t first_held, const char* circle) {
    for (size_t at = first_held; at < loads.size(); ++at) {
        EXPECT_GE(loads[at] - loads[at - 1], kLeastMsApart) << circle << at;
    }
}

TEST_F(Circles, AStrangersCircleLoadsOnceIn3SecondsAndAPortalGoesOnAtOnce) {
    serve_noted("there.cgi", R"html(<body onload="location.assign('back.cgi')">there)html");
    serve_noted("back.cgi", R"html(<body onload="history.back()">back)html");
    serve_noted("timer.cgi",
                R"html(<script>setInterval("location.assign('timer.cgi')", 50)</script>timer)html");
    serve_noted("portal.cgi", R"html(<script>location.replace('real.cgi')</script>portal)html");
    serve_noted("real.cgi", "real");
    const std::string first = as_stranger(
        serve("first.html",
              "<a href=there.cgi>circle</a> <a href=portal.cgi>portal</a> <a href=timer.cgi>timer</a>"));
    play_anew(first, "key enter\nsleep 10000\nkey back\nkey right enter\n" + std::string(kLongerThanAPause) +
                         "key back right\nkey enter\nsleep 10000\nkey back\n");

    // The first round goes on at once, as a portal does; after it each load waits.
    std::vector<long long> loads = answers_of("there.cgi");
    const std::vector<long long> back = answers_of("back.cgi");
    loads.insert(loads.end(), back.begin(), back.end());
    std::ranges::sort(loads);
    ASSERT_GE(loads.size(), 4U);
    EXPECT_LE(loads.size(), 6U);
    expect_spaced(loads, 2, "there.cgi");

    // A timer that asks again and again while its page waits brings the load no sooner.
    const std::vector<long long> timer = answers_of("timer.cgi");
    EXPECT_GE(timer.size(), 3U);
    EXPECT_LE(timer.size(), 5U);
    expect_spaced(timer, 1, "timer.cgi");

    const std::vector<long long> portal = answers_of("portal.cgi");
    const std::vector<long long> real = answers_of("real.cgi");
    ASSERT_EQ(portal.size(), 1U);
    ASSERT_EQ(real.size(), 1U);
    EXPECT_LT(real.front() - portal.front(), 1000);
}

TEST_F(Circles, AStrangersLinkToACircleOnTheBoxIsLeftByBack) {
    put_file("/tmp/trap.html", R"html(<script>location.replace("trap.html")</script>trap)html");
    const std::string first = as_stranger(serve("first.html", "<a href=file:///tmp/trap.html>trap</a>"));
    const Playthrough played = play_anew(first, "key enter\nkey back\n" + std::string(kLongerThanAPause));
    EXPECT_THAT(pages_of(played), ElementsAre(first, "file:///tmp/trap.html", first));
}

}  // namespace
}  // namespace vexa
