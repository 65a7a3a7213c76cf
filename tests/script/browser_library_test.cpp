// The window, the location, the history, timers and dialogs, as scripts use them.
#include <chrono>
#include <thread>

#include "base/files.h"
#include "runtime/timers.h"
#include "script/script_fixture.h"
#include "support/script_time.h"

namespace vexa {
namespace {

// Scripts run in the fixture's page and their results come back as text, an array as its elements
// joined by commas. What lies outside a script is driven by the tests: due timers get their turn
// through fire_due_timers, a move to another page is carried through by settle before the address
// is read, and the keys for a dialog are queued before the script that opens it. Variables such as
// first or calm live in the page's context, so one run can build on an earlier one until another
// page is shown.
class BrowserLibrary : public ScriptTest {
protected:
    static void let_timers_fire() {
        // Longer than the delays of 0 and 1 that the tests set, so those timers are due when the
        // pass begins.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        fire_due_timers(page());
    }

    // As from a link that the viewer follows: moves of the page's own, one after another, would be a circle.
    static std::string url_after(std::string_view source) {
        {
            // The block ends the turn before settle runs, so it covers the script alone and not
            // the load that follows.
            const Turn viewers(*vexa_page, true);
            run(source);
        }
        settle();
        return page().url;
    }
};

TEST_F(BrowserLibrary, WindowAndNavigator) {
    // Assigning to window must change nothing: after window = 0 the page's own variables and
    // functions are still found through it.
    expect_on(
        "<script>var mine = 3</script>",
        {
            {"window = 0; [window.mine, window.alert === alert, window.window === window]", "3,true,true"},
            {"[navigator.appName, navigator.appVersion, navigator.javaEnabledFlag]", "Vexa,2,true"},
        });
    // Compared with the context's own text instead of a literal, as that text may change.
    EXPECT_EQ(run("navigator.userAgent"), context().user_agent.text());
}

TEST_F(BrowserLibrary, LocationHasThePartsOfTheUrl) {
    // The first character that fits decides. In the second address the '?' comes after the '#' and
    // so belongs to the hash, and in the third the '/' comes after the '?' and starts no path. A
    // file address gives its first directory as the host, so /tmp/a.html splits into tmp and
    // /a.html.
    const PageCase cases[] = {
        {"http://box:8883/a/b.html?x=1#top", "http:|box:8883|box|8883|/a/b.html|?x=1|#top"},
        {"file:///tmp/a.html#b?c", "file:|tmp|tmp||/a.html||#b?c"},
        {"box?a/b", "|box|box|||?a/b|"},
    };
    for (const auto& [url, expected] : cases) {
        // Every address gets a page and a context of its own, as location reads the address of the
        // page that it belongs to.
        PageRecord other;
        other.url = url;
        ASSERT_TRUE(javascript_initialize(other));
        // The script leaves its answers as members of the document, from where the C++ side reads
        // them.
        javascript_run(
            other,
            "with (location) document.parts = [protocol, host, hostname, port, pathname, search, hash]"
            ".join('|'); document.whole = location + ' ' + location.href");
        EXPECT_EQ(seGetStringEx(other.document, "parts"), expected);
        EXPECT_EQ(seGetStringEx(other.document, "whole"), other.url + ' ' + other.url);
    }
}

TEST_F(BrowserLibrary, LocationAndHistoryLoadPages) {
    // Each file holds its own name. The history grows to a, b, c, then replace puts d in the place
    // of c, which leaves a, b, d for the moves below.
    for (const std::string name : {"a", "b", "c", "d"}) {
        ASSERT_TRUE(replace_file("/tmp/" + name + ".html", name));
    }
    open("file:///tmp/a.html");
    EXPECT_EQ(url_after("location.assign('b.html')"), "file:///tmp/b.html");
    EXPECT_EQ(url_after("location.assign('c.html')"), "file:///tmp/c.html");
    EXPECT_EQ(url_after("location.replace('d.html')"), "file:///tmp/d.html");
    // Blank and empty addresses lead nowhere, not even to a reload of another entry.
    EXPECT_EQ(url_after("location.assign(' '); location.replace(''); history.go('')"), "file:///tmp/d.html");
    EXPECT_EQ(url_after("history.back()"), "file:///tmp/b.html");
    EXPECT_EQ(url_after("history.forward()"), "file:///tmp/d.html");
    EXPECT_EQ(url_after("history.go(-2)"), "file:///tmp/a.html");
    // From a, the string '2' counts as the number 2 and leads over b to d.
    EXPECT_EQ(url_after("history.go('2')"), "file:///tmp/d.html");
    EXPECT_EQ(url_after("history.go('a.html')"), "file:///tmp/a.html");

    // The address stays the same, so only the new text can show that the file was read again.
    ASSERT_TRUE(replace_file("/tmp/a.html", "changed"));
    url_after("location.reload()");
    EXPECT_EQ(shown_text(), "changed");
}

TEST_F(BrowserLibrary, TimersRunTheirCodeUntilCleared) {
    show("<script>var once = 0, often = 0, never = 0</script>");
    // The numbers of the timers are kept on the global object for later runs to clear. The third
    // timer is cleared before any pass could reach it.
    run("this.first = setTimeout('once++', 0); this.second = setInterval('often++', 1);"
        "clearTimeout(setTimeout('never++', 0))");
    let_timers_fire();
    EXPECT_EQ(page().state, PageState::Idle);  // their code changed only variables
    // Clearing a timer that has already fired, or a number that no timer has, must not disturb the
    // others.
    run("setTimeout('once += 10', 0); clearTimeout(first); clearTimeout(-1)");
    let_timers_fire();
    run("clearInterval(second)");
    let_timers_fire();
    // The first pass adds 1 to once and the second adds 10, which makes 11. The interval fires
    // once in each of the two passes before it is cleared, however many of its periods have gone
    // by.
    EXPECT_EQ(run("[once, often, never]"), "11,2,0");
}

TEST_F(BrowserLibrary, APageWhoseTimerHadToBeStoppedLosesItsTimersUntilItsDocumentGoes) {
    const ShortScriptTime limit(std::chrono::milliseconds(50));
    // The runaway's code is new each time, and another timer sets it.
    show("<script>var starts = 0, calm = 0, n = 0</script>");
    // Neither remembering the runaway's text nor dropping the one timer that ran it would end
    // this, because the interval would set the next one. The page has to lose all its timers.
    run("setInterval('calm++', 1);"
        "setInterval(\"n++; setTimeout('starts++; while (1) {} /*' + n + '*/', 0)\", 1)");
    for (int pass = 0; pass < 4; ++pass) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        fire_due_timers(page());
    }
    // Over four passes the runaway started once and calm did not go on counting after it. A new
    // setTimeout gives no number either.
    EXPECT_EQ(run("[starts, calm, typeof setTimeout('calm++', 0)]"), "1,1,undefined");
    show("");
    EXPECT_EQ(run("typeof setTimeout('0', 0)"), "number");
}

TEST_F(BrowserLibrary, TimersCannotFillTheMemory) {
    // Each timer holds 65535 spaces of code, so 999 of them would take about 64 MB. A refused
    // setTimeout gives a false value, which ends the loop with n as the count of those granted.
    // The long delay keeps them all waiting meanwhile.
    constexpr char kFlood[] =
        "var code = Array(1 << 16).join(' '), n = 0; while (n < 999 && setTimeout(code, 99999)) n++; n";
    show("");
    const std::string granted = run(kFlood);
    EXPECT_LT(std::stoi(granted), 999);
    show("");
    // The same count on a new page shows that the old page's timers gave back what they held.
    EXPECT_EQ(run(kFlood), granted);
}

TEST_F(BrowserLibrary, DialogsReturnTheViewersAnswer) {
    show("page");
    const auto answer = [](std::string_view source, std::initializer_list<RemoteKey> keys) {
        // The call in the script returns only with the answer, so the keys must be waiting
        // beforehand.
        queue(keys);
        return run(source);
    };
    EXPECT_EQ(answer("alert('a')", {RemoteKey::Enter}), "undefined");
    EXPECT_EQ(answer("info('title', 'a')", {RemoteKey::Info}), "undefined");
    // The focus starts on the button that declines, so Enter alone gives false and Left has to
    // come first for true.
    EXPECT_EQ(answer("confirm()", {RemoteKey::Enter}), "false");
    EXPECT_EQ(answer("confirm('a')", {RemoteKey::Left, RemoteKey::Enter}), "true");
    EXPECT_EQ(answer("prompt('title', 'text')", {RemoteKey::Enter}), "text");
    EXPECT_EQ(answer("prompt()", {RemoteKey::Down, RemoteKey::Right, RemoteKey::Enter}), "null");
}

TEST_F(BrowserLibrary, APromptEditsCharactersAndAnswersInThePagesBytes) {
    const auto answer = [](Encoding encoding, const std::string& offered,
                           std::initializer_list<RemoteKey> keys) {
        page().encoding = encoding;
        queue(keys);
        // Enter closes the dialog after the edits. The escapes on both sides let the test name and
        // see single bytes.
        queue({RemoteKey::Enter});
        return run("escape(prompt('', unescape('" + offered + "')))");
    };
    // Puts x in place of the first character, however many bytes it has. In Shift-JIS the bytes 95
    // 5C go together, and 8E A6 stay.
    const auto replace_first = {RemoteKey::Right, RemoteKey::Clear, key_for('x')};
    show("page");
    EXPECT_EQ(answer(Encoding::Windows1251, "%E6%F3%EA", replace_first), "x%F3%EA");
    EXPECT_EQ(answer(Encoding::ShiftJis, "%95%5C%8E%A6", replace_first), "x%8E%A6");
    EXPECT_EQ(answer(Encoding::Latin1, "%C3%A9%C3%A8", replace_first), "x%C3%A8");  // UTF-8 all the same
    EXPECT_EQ(answer(Encoding::Windows1251, "%E6%98", {}), "%E6%98");  // the second is no character
}

TEST_F(BrowserLibrary, SomeFunctionsOnlyPrintALine) {
    show("");
    // Captured before the run, as the printed lines are all that these calls leave behind. They
    // follow the order of the calls.
    testing::internal::CaptureStdout();
    run("focus(); window.scroll(0, 9); form.reset(); form.prototype.submit();"
        "element.blur(); element.click(); element.focus(); element.prototype.select()");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Windowfocus\r\nWindowscroll\r\nFormreset\r\nFormsubmit\r\n"
              "Elementblur\r\nElementclick\r\nElementfocus\r\nElementselect\r\n");
}

}  // namespace
}  // namespace vexa
