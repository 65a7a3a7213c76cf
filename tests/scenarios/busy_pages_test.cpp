// Pages that keep the browser busy: the viewer's keys and letters keep their pace, a timer that changes
// nothing costs nothing, and what a runaway handler did before it was stopped is shown.
#include <string>

#include "base/text.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

// A step's shell is a child of the host, or of the emulator that runs it: the processor time that it has
// taken, in the kernel's ticks, user and system.
constexpr char kTicks[] = "sh echo ticks: $(cut -d' ' -f14,15 /proc/$PPID/stat)\n";
constexpr std::chrono::milliseconds kIdleTime{5000};
// Of a host that takes next to nothing when idle: a tenth of a second in the idle time.
constexpr int kFewTicks = 10;

class BusyPages : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        put_file("/tmp/heard", "");
        serve_cgi("hear.cgi",
                  R"sh(echo "?$QUERY_STRING" >>/tmp/heard; printf 'Content-Type: text/html\n\nThank you')sh");
    }

    static std::string heard() { return file_text("/tmp/heard"); }

    // A field, and a table of 99 rows by 99 cells, which takes long to lay out.
    static std::string large_form() {
        std::string rows;
        for (int row = 0; row < 99; ++row) rows += "<tr>" + repeated("<td>c" + std::to_string(row), 99);
        return dark_page(R"(<form action="hear.cgi"><input name="q" size=20></form><table>)" + rows +
                         "</table>");
    }

    // What the host takes while the page waits for the viewer.
    static int idle_ticks(const std::string& url) {
        const Playthrough played = play(url, kTicks + pause(kIdleTime) + kTicks);
        const std::vector<std::string> lines = played.lines_after("ticks: ");
        const auto total = [](std::string_view line) {
            return leading_number(line) + leading_number(line.substr(line.find(' ') + 1));
        };
        return lines.size() == 2 ? total(lines[1]) - total(lines[0]) : -1;
    }
};

TEST_F(BusyPages, ATimerThatChangesNothingLaysNothingOut) {
    const int quiet = idle_ticks(serve("quiet.html", large_form()));
    std::filesystem::remove(kHistory);
    const int busy =
        idle_ticks(serve("busy.html", "<script>n = 0; setInterval('n++', 20)</script>" + large_form()));
    ASSERT_GE(quiet, 0);
    EXPECT_LE(busy, 2 * quiet + kFewTicks) << quiet;
}

// The keys wait in the queue while the browser is held back, as behind a slow pass, and are then taken at
// once: each letter still comes of the rhythm in which the viewer pressed them.
TEST_F(BusyPages, LettersComeOfTheViewersRhythmHoweverLongTheKeysWaited) {
    const std::string within = "busy " + pause(kWithinKeyWait);
    const std::string past = "busy " + pause(kPastKeyWait);
    const auto held = 3 * kWithinKeyWait + 2 * kPastKeyWait + KeyTimer::kWait;
    const std::string key = "busy key 2\n";
    play(serve("form.html", large_form()), format("hold %d\n", static_cast<int>(held.count())) + key +
                                               within + key + within + key + past + key + past + key +
                                               within + key + pause_for_key_timer() + "key enter");
    EXPECT_EQ(heard(), "?q=cab\n");
}

TEST_F(BusyPages, WhatAStoppedOnloadAddedIsShown) {
    play(serve("expected.html", dark_page("<a href=next.html>link</a>" + repeated("<br>line", 10))),
         "shot expected");
    // Stopped by the watchdog, and by the ceiling of memory.
    for (const char* runaway : {"while (1) {}", "var s = 'xxxxxxxx'; while (1) s += s"}) {
        std::filesystem::remove(kHistory);
        const std::string onload = format(
            "var b = document.body; for (var i = 0; i < 10; i++) {"
            " b.appendChild(document.createElement('br')); b.appendChild(document.createTextNode('line')) } "
            "%s",
            runaway);
        play(serve("runaway.html", replace_all(dark_page("<a href=next.html>link</a>"), "<body ",
                                               "<body onload=\"" + onload + "\" ")),
             "shot stopped");
        EXPECT_TRUE(shot("stopped") == shot("expected")) << runaway;
    }
}

}  // namespace
}  // namespace vexa
