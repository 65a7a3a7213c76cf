/*
 * Checks the wait for events: one call waits for a key, a child's exit, a wake-up or the end of
 * its time, and runs the timers that fall due meanwhile. The tests start timers on the fixture's
 * page, post keys to the host's queue, and read what comes back and in which order. The current
 * page and its state are shared with the code under test and decide whether a timer may fire.
 */
#include "runtime/events.h"

#include <functional>
#include <ratio>
#include <thread>

#include "base/limits.h"
#include "base/process.h"
#include "support/screen_fixture.h"
#include "support/script_time.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

std::chrono::system_clock::duration system_now() {
    return std::chrono::system_clock::now().time_since_epoch();
}

class Events : public ScreenTest {
protected:
    TimerId start(int32_t ms, Repeat repeat, TimerCallback callback) {
        const TimerId id = vexa_init_timer(&page, std::move(callback));
        vexa_add_timer(id, ms, repeat);
        return id;
    }

    void tick(int times) {
        while (times-- > 0) get_event(browser, 3ms);
    }
};

TEST_F(Events, AnEmptyWaitLastsItsTimeAndOnlyAwaitKeyTellsTheHost) {
    const uint32_t waits = vexa_key_waits;
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(get_event(browser, 25ms).type, GR_EVENT_TIMEOUT);
    EXPECT_GE(std::chrono::steady_clock::now() - began, 25ms);

    // The key is there already, so await_key returns without a wait to count; the empty one below
    // raises the count by one.
    post_key(RemoteKey::Up);
    await_key(browser, 1h);
    EXPECT_EQ(vexa_key_waits, waits);
    await_key(browser, 25ms);
    EXPECT_EQ(vexa_key_waits, waits + 1);
}

TEST_F(Events, AKeyAChildOrAWakeUpEndsTheWait) {
    const std::jthread viewer([] {
        std::this_thread::sleep_for(10ms);
        post_key(RemoteKey::Red);
    });
    EXPECT_EQ(key_of(get_event(browser, 1h)), RemoteKey::Red);

    Child child(shell_command("exit 3"));
    EXPECT_EQ(get_event(browser, 1h, child.pid()).type, GR_EVENT_CHILD_EXIT);
    EXPECT_EQ(child.wait(), 3);

    // Sent before the wait begins, it must still end it, or the test would last an hour.
    wake_event_source();
    EXPECT_EQ(get_event(browser, 1h).type, GR_EVENT_TIMEOUT);
}

TEST_F(Events, TheInjectedKeyComesFirstAndTheHostMayStopTheBrowser) {
    post_key(RemoteKey::Power);
    context.injected_key = RemoteKey::Down;
    EXPECT_EQ(key_of(get_event(browser, 1ms)), RemoteKey::Down);
    EXPECT_EQ(browser.state, BROWSER_RUN);
    EXPECT_EQ(key_of(get_event(browser, 1ms)), RemoteKey::Power);
    EXPECT_EQ(browser.state, BROWSER_STOP);
}

TEST_F(Events, ClearingTakesEveryKey) {
    start(-1, Repeat::Once, [](PageRecord& owner) { owner.request(PageState::Relayout); });
    post_key(RemoteKey::Up);
    // Stands between the two keys, so that clearing which stopped at the first event without a key
    // would leave Down behind.
    wake_event_source();
    post_key(RemoteKey::Down);
    clear_event(browser);
    EXPECT_EQ(await_key(browser, 1ms).type, GR_EVENT_TIMEOUT);
}

TEST_F(Events, TimersFireWhenDueAndOnlyOnTheCurrentPage) {
    std::string log;
    start(0, Repeat::Once, [&](PageRecord&) { log += "once "; });
    start(100'000, Repeat::Once, [&](PageRecord&) { log += "late "; });
    // This long a delay fires at once, even before the timer of 0 ms, while 100,000 ms goes on
    // waiting.
    start(6'000'000, Repeat::Once, [&](PageRecord&) { log += "beyond "; });
    vexa_del_timer(start(0, Repeat::Once, [&](PageRecord&) { log += "deleted "; }));

    // On another page the timers are held, not lost: they fire after the switch back.
    context.current_page = &context.menu_frame;
    tick(2);
    EXPECT_EQ(log, "");
    context.current_page = &page;
    tick(3);
    EXPECT_EQ(log, "beyond once ");

    start(0, Repeat::Once, [&](PageRecord&) { log = "on a page that is going"; });
    // A loading page drops its due timer: this one does not fire even after the page is idle
    // again.
    page.state = PageState::Load;
    tick(2);
    page.state = PageState::Idle;
    tick(2);
    EXPECT_EQ(log, "beyond once ");
}

TEST_F(Events, ACallbackSurvivesFlushingItsOwnTimerAndNestingALoop) {
    std::string log;
    // The 40 letters are too many for a string to keep inside itself, so the callback owns heap
    // memory that must outlive the flush. The first call adds an x; the second flushes its own
    // timer, adds another, and no third comes.
    start(1, Repeat::Forever, [&, mark = std::string(40, 'x')](PageRecord& owner) {
        tick(2);
        if (!log.empty()) vexa_flush_timer(&owner);
        tick(2);
        log += mark.back();
    });
    tick(6);
    EXPECT_EQ(log, "xx");
}

TEST_F(Events, KeysReachAnIdlePageBehindAFastInterval) {
    int fired = 0;
    // Due at every turn, and each run asks for a new layout, which ends await_key without the key.
    // Once the page is idle the key goes before the next run, so each round adds one.
    start(-1, Repeat::Forever, [&](PageRecord& owner) {
        ++fired;
        owner.request(PageState::Relayout);
    });
    for (int round = 1; round <= 3; ++round) {
        post_key(RemoteKey::Up);
        EXPECT_EQ(await_key(browser, 1h).type, GR_EVENT_TIMEOUT);
        page.state = PageState::Idle;  // laid out
        EXPECT_EQ(key_of(await_key(browser, 1h)), RemoteKey::Up);
        EXPECT_EQ(page.state, PageState::Idle);
        EXPECT_EQ(fired, round);
    }
}

TEST_F(Events, SlowTimersLeaveAKeyItsTurn) {
    const ShortScriptTime limit(5ms);
    int fired = 0;
    for (int timers = 0; timers < 3; ++timers) {
        // The first callback alone, at 10 ms, uses up the 5 ms limit, so the key comes next and
        // the other two run in later turns.
        start(-1, Repeat::Once, [&](PageRecord& /*owner*/) {
            ++fired;
            std::this_thread::sleep_for(10ms);
        });
    }
    post_key(RemoteKey::Up);
    EXPECT_EQ(key_of(get_event(browser, 1h)), RemoteKey::Up);
    EXPECT_EQ(fired, 1);
    tick(2);
    EXPECT_EQ(fired, 3);
}

// The host stamps a key with the time of day, which may be missing, or have been set since the key was
// pressed.
TEST_F(Events, AKeyKeepsTheTimeOfItsStampIfTheStampCanBeBelieved) {
    using std::chrono::microseconds;
    constexpr auto kTaking = 200ms;  // the most that taking one key may take on a loaded machine
    const auto now = [] { return std::chrono::duration_cast<microseconds>(system_now()); };
    const struct {
        // Called when its case is reached, so the stamp is not aged by the cases before it.
        std::function<microseconds()> stamp;
        std::chrono::milliseconds waited;
    } kCases[] = {
        {[&] { return now() - microseconds(600ms); }, 600ms},
        {[] { return microseconds(0); }, 0ms},
        {[&] { return now() - microseconds(kLongestKeyWait + 1s); }, 0ms},
        {[&] { return now() + microseconds(1h); }, 0ms},
    };
    for (const auto& [stamp, waited] : kCases) {
        const microseconds stamped = stamp();
        DFBEvent event{};
        event.window.clazz = DFEC_WINDOW;
        event.window.type = DWET_KEYDOWN;
        event.window.key_symbol = static_cast<DFBInputDeviceKeySymbol>(RemoteKey::Up);
        event.window.timestamp = {.tv_sec = static_cast<time_t>(stamped.count() / std::micro::den),
                                  .tv_usec = static_cast<suseconds_t>(stamped.count() % std::micro::den)};
        IDirectFBEventBuffer* events = vexa_app->window->events;
        ASSERT_EQ(events->PostEvent(events, &event), DFB_OK);

        // Read before the key is taken, so when a stamp is not believed, the press can lie
        // slightly later and counted fall below zero, as the lower bound allows.
        const Clock::time_point taken = Clock::now();
        ASSERT_EQ(key_of(get_event(browser, 1h)), RemoteKey::Up);
        const auto counted = taken - context.key_timer.pressed;
        EXPECT_GE(counted, waited - kTaking) << waited.count();
        EXPECT_LE(counted, waited + kTaking) << waited.count();
    }
}

}  // namespace
}  // namespace vexa
