// A page's script context, its scripts and its handlers.
#include <cstdlib>
#include <ctime>

#include "base/files.h"
#include "base/limits.h"
#include "base/text.h"
#include "script/engine_hooks.h"
#include "script/script_fixture.h"
#include "support/host.h"
#include "support/script_time.h"

namespace vexa {
namespace {

using PageScript = ScriptTest;

// Loads small pages, runs their scripts and handlers, and checks what is left in the script's
// variables, in the tree, in the page's state and on the screen. A handler ends in a
// HandlerResult, and a change to the document moves the state from Idle to Relayout, which is why
// tests set Idle first. The time tests choose a zone through TZ and switch on daylight_sav before
// a script asks for a date. TZ belongs to the whole process, so they unset it and call tzset at
// the end.
TEST_F(PageScript, APageGetsOneContext) {
    parse("<script>var kept = 1</script>");
    EXPECT_FALSE(javascript_initialize(page()));
    EXPECT_EQ(run("kept"), "1");
}

TEST_F(PageScript, FailuresDoNotStopLaterScripts) {
    const std::string long_text(5000, 'x');
    // Longer than 5000 bytes, so that a script read into a short buffer would not get to its end.
    ASSERT_TRUE(replace_file("/tmp/long.js", "seen += '" + long_text + "'.length"));
    // The four scripts are one that throws after its assignment, one that does not compile, one
    // without a file and a good one. The assignment before the throw must last for the final
    // script to add to it.
    parse(
        "<script>var seen = 'a'; throw 1</script><script>(</script><script src=missing.js></script>"
        "<script src=long.js></script>");
    EXPECT_EQ(run("seen"), "a5000");
}

TEST_F(PageScript, HandlersReportHowTheyEnded) {
    // Only the value false vetoes, not 0. The last two texts would close a function pasted around
    // them and then compile, so the handler must be taken as a body by itself. A comment as the
    // whole text must not swallow whatever comes after it.
    const std::pair<std::string, HandlerResult> cases[] = {
        {"return false", HandlerResult::Vetoed},
        {"return this.id != 'a'", HandlerResult::Vetoed},
        {"return true", HandlerResult::Ran},
        {"return 0", HandlerResult::Ran},
        {"// nothing", HandlerResult::Ran},
        {"throw 1", HandlerResult::NotRun},
        {"(", HandlerResult::NotRun},
        {"return false} x ) ( {", HandlerResult::NotRun},
        {"return false}); (function(){", HandlerResult::NotRun},
    };
    for (const auto& [text, expected] : cases) {
        prepare("<a id=a onclick=\"" + text + "\">");
        page().state = PageState::Idle;
        // The element has no such attribute, so there is nothing to run.
        EXPECT_EQ(execBrowserEventHandler(page(), object("a"), Attr::OnBlur), HandlerResult::NotRun);
        EXPECT_EQ(execBrowserEventHandler(page(), object("a"), Attr::OnClick), expected) << text;
        EXPECT_EQ(page().state, PageState::Idle) << text;  // none of them changed anything
    }
}

TEST_F(PageScript, ARunIsLaidOutAgainOnlyIfItChangedTheDocument) {
    // Ends the endless loop of the last case quickly.
    const ShortScriptTime limit(std::chrono::milliseconds(50));
    // What counts is whether the changed object belongs to the page's document. Plain objects,
    // arrays and an element that was made but never inserted do not, while a style rule and a list
    // of children do.
    const std::pair<std::string, bool> cases[] = {
        {"seen = 1; var o = {a: 1}; o.a = 2; delete o.a; var l = [1]; l.push(2); l[0] = 3; l.pop()", false},
        {"var b = document.createElement('b'); b.title = 'x'; b.appendChild(document.createTextNode('y'))",
         false},
        {"this.title = 'x'", true},
        {"delete this.id", true},
        {"document.getElementById('t').firstChild.data = 'x'", true},
        {"document.getElementById('t').setAttribute('class', 'x')", true},
        {"document.getElementById('t').appendChild(document.createElement('b'))", true},
        {"this.parentNode.removeChild(document.getElementById('t'))", true},
        {"document.getElementById('t').childNodes[0] = null", true},
        {"document.styleSheets[0].cssRules[0].style.color = 'red'", true},
        // What a run did before it was stopped counts as well.
        {"this.title = 'x'; for (;;) {}", true},
    };
    for (const auto& [text, changes] : cases) {
        prepare("<style>p { color: blue }</style><p id=t>old</p><a id=a onclick=\"" + text + "\">");
        // Set after the parsing, so that whatever state the handler leaves is its own doing.
        page().state = PageState::Idle;
        execBrowserEventHandler(page(), object("a"), Attr::OnClick);
        EXPECT_EQ(page().state, changes ? PageState::Relayout : PageState::Idle) << text;
    }
}

TEST_F(PageScript, WhatAHandlerOrAScriptLinkChangesShowsOnTheScreen) {
    for (const char* change : {"this.parentNode.appendChild(document.createTextNode('new'))",
                               "document.getElementById('t').firstChild.data = 'new'"}) {
        // Returning false keeps the link from being followed, which could itself bring the page up
        // to date.
        show(format("<p id=t>old</p><a href=# onclick=\"%s; return false\">go</a>", change));
        // Not on the screen before the key, so finding it afterwards is the handler's work.
        EXPECT_EQ(text_atom("new"), nullptr);
        press({RemoteKey::Enter});
        EXPECT_NE(text_atom("new"), nullptr) << change;
    }
    show("<p id=t>old</p><a href=\"javascript:document.getElementById('t').firstChild.data = 'new'\">go</a>");
    press({RemoteKey::Enter});
    // The script's value is the text 'new', but the page stays and shows the change instead of
    // being replaced by that value.
    EXPECT_EQ(shown_text(), "new|go");
}

TEST_F(PageScript, WrittenMarkupIsParsedWhereTheScriptStands) {
    // The pieces are parsed as one text, so the element opened in the first write is closed in the
    // last. Of several arguments only the first is written, and writeln adds a line break, which
    // shows as the space in 'bc d'.
    prepare(
        "<p id=p>a<script>document.write('<b>b', 'lost'); document.write(); document.writeln('c');"
        "document.write('d</b>')</script>e");
    EXPECT_EQ(run("shape(p)"), "p('a' SCRIPT B('bc d') 'e')");

    // Twice what may be written, 64 KiB at a time.
    run(format("var s = Array(1 << 16).join('x'); for (var n = 0; n < %zu; n++) document.write(s)",
               2 * kLongestWrittenText >> 16));
    // What goes beyond the limit is dropped, and the page is still usable.
    EXPECT_LE(page().written.size(), kLongestWrittenText);
    // The next page must not begin with what was written to the one before.
    prepare("<p id=p>a");
    EXPECT_EQ(run("shape(p)"), "p('a')");
}

TEST_F(PageScript, FocusGoesOnlyToBoxesThatCanTakeIt) {
    show(
        "<a href=1>first</a><input id=hidden type=hidden><input id=off disabled><p id=plain>text</p>"
        "<input id=field><a href=2 id=link>second</a>");
    // The first link has the focus from the start, so a refused focus has to leave it there.
    const Atom* first = page().focused;
    // The last call borrows the method for an element that is not in the page and therefore has no
    // box.
    run("['hidden', 'off', 'plain'].forEach(function(id) { idpool[id].focus() });"
        "idpool.plain.focus.call(document.createElement('input'))");
    EXPECT_EQ(page().focused, first);
    run("idpool.field.focus()");
    // A field has the focus through its control, a link through the atom of its text.
    EXPECT_TRUE(page().focused->is_control());
    run("idpool.link.focus()");
    EXPECT_EQ(page().focused, text_atom("second"));
}

TEST_F(PageScript, SummerTimeFollowsTheZoneOnlyIfSwitchedOn) {
    constexpr uint32_t kDay = 24 * 60 * 60;
    // Counted in seconds from the start of 1900: 45290 days to the start of 2024 and 90 more to 31
    // March.
    constexpr uint32_t kChangeOver = 45380 * kDay + kDay / 2;  // noon on the last Sunday of March 2024
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    set_setting("daylight_sav", "on");
    // Noon on the Saturday before is still winter time, and noon on the Sunday is ten hours or so
    // into summer time.
    EXPECT_EQ(daylight_saving_offset(kChangeOver - kDay), 0);
    EXPECT_EQ(daylight_saving_offset(kChangeOver), 3600);
    // Central Europe is 60 minutes ahead of UTC and summer time adds 60. The sign is negative
    // because the value is UTC minus local time.
    EXPECT_EQ(run("new Date(2024, 6, 1).getTimezoneOffset()"), "-120");
    // The setting must be exactly "on". Capitals or a space at the end leave it off.
    for (const char* off : {"ON", "on ", "off"}) {
        set_setting("daylight_sav", off);
        EXPECT_EQ(daylight_saving_offset(kChangeOver), 0) << off;
    }
    unsetenv("TZ");
    // Without this the C library could go on using the zone that it read last.
    tzset();
}

TEST_F(PageScript, LocalTimesAtTheChangesOfTheClocksAreReadAsEcmaScriptHasIt) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    set_setting("daylight_sav", "on");
    // The skipped 02:30 is taken with the winter offset of one hour, which makes it 01:30 UTC, and
    // that moment is shown as 03:30 in summer time.
    constexpr struct {
        const char* local;
        const char* shown;
    } kCases[] = {
        {"2024, 2, 31, 1, 30", "Sun Mar 31 2024 01:30:00 GMT+0100"},
        {"2024, 2, 31, 2, 30",
         "Sun Mar 31 2024 03:30:00 GMT+0200"},  // skipped: as if the clocks had not moved
        {"2024, 2, 31, 3, 30", "Sun Mar 31 2024 03:30:00 GMT+0200"},
        {"2024, 9, 27, 1, 30", "Sun Oct 27 2024 01:30:00 GMT+0200"},
        {"2024, 9, 27, 2, 30", "Sun Oct 27 2024 02:30:00 GMT+0200"},  // twice: the first time
        {"2024, 9, 27, 3, 30", "Sun Oct 27 2024 03:30:00 GMT+0100"},
    };
    for (const auto& [local, shown] : kCases) {
        EXPECT_EQ(run(std::string("String(new Date(") + local + "))"), shown) << local;
    }
    // No local time in the table can name the second 02:30, so it is reached through UTC.
    EXPECT_EQ(run("new Date(Date.UTC(2024, 9, 27, 1, 30)).getHours()"), "2") << "after the clocks went back";
    unsetenv("TZ");
    tzset();
}

// The zones' own rules of each year: Germany kept no summer time before 1980 and ended it in September until
// 1995, the United States moved its end into November in 2007, and in Australia it spans the new year.
TEST_F(PageScript, SummerTimeIsTheZonesOwnForThatVeryDate) {
    // Offsets are positive west of Greenwich, so New York has 300 in winter and 240 in summer.
    // Most rows come in pairs on either side of a change in the rules, such as 12 March in 2006
    // and 2007.
    constexpr struct {
        const char* zone;
        const char* utc;
        int offset;  // of the local time from UTC, in minutes, as getTimezoneOffset gives it
    } kDates[] = {
        {"Europe/Berlin", "1979, 6, 1, 12", -60},
        {"Europe/Berlin", "1980, 6, 1, 12", -120},
        {"Europe/Berlin", "1995, 8, 30, 12", -60},
        {"Europe/Berlin", "1996, 9, 15, 12", -120},
        {"Europe/Berlin", "2024, 9, 15, 12", -120},
        {"Europe/Berlin", "2024, 2, 31, 0, 30", -60},
        {"Europe/Berlin", "2024, 2, 31, 1, 30", -120},
        // 02:30 twice, first in summer time.
        {"Europe/Berlin", "2024, 9, 27, 0, 30", -120},
        {"Europe/Berlin", "2024, 9, 27, 1, 30", -60},
        // Beyond what 32 bits of seconds since 1900 can hold.
        {"Europe/Berlin", "2037, 9, 15, 12", -120},
        {"Europe/Berlin", "2037, 11, 1, 12", -60},
        {"America/New_York", "2006, 9, 31, 12", 300},
        {"America/New_York", "2007, 9, 31, 12", 240},
        {"America/New_York", "2006, 2, 12, 12", 300},
        {"America/New_York", "2007, 2, 12, 12", 240},
    };
    set_setting("daylight_sav", "on");
    for (const auto& [zone, utc, offset] : kDates) {
        setenv("TZ", zone, 1);
        EXPECT_EQ(run(format("new Date(Date.UTC(%s)).getTimezoneOffset()", utc)), std::to_string(offset))
            << zone << " " << utc;
    }

    // And in the middle of every month from 1970 to 2037, as the C library gives it for that moment.
    for (const char* zone : {"Europe/Berlin", "America/New_York", "Australia/Sydney"}) {
        setenv("TZ", zone, 1);
        // localtime_r need not look at TZ again by itself, so the new zone has to be read before
        // the expected values are made.
        tzset();
        std::string expected;
        for (int year = 1970; year <= 2037; ++year) {
            for (int month = 0; month < 12; ++month) {
                std::tm fields{.tm_mday = 15, .tm_mon = month, .tm_year = year - 1900};
                // timegm takes the fields as UTC whatever TZ says, the same moment that Date.UTC
                // gives the script.
                const std::time_t moment = timegm(&fields);
                std::tm local{};
                localtime_r(&moment, &local);
                // From seconds east of UTC to minutes west of it: 7200 in a Berlin summer becomes
                // -120.
                expected += std::to_string(-local.tm_gmtoff / 60) + ",";
            }
        }
        // All 816 months are joined in a single run and compared as one text, in the same order as
        // the loops above.
        EXPECT_EQ(run("var s = ''; for (var y = 1970; y <= 2037; y++) for (var m = 0; m < 12; m++) "
                      "s += new Date(Date.UTC(y, m, 15)).getTimezoneOffset() + ','; s"),
                  expected)
            << zone;
    }
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace vexa
