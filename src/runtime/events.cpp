#include "runtime/events.h"

#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "base/clock.h"
#include "base/limits.h"
#include "base/process.h"
#include "graphics/directfb_calls.h"
#include "page/browser_context.h"
#include "runtime/timers.h"

uint32_t vexa_key_waits;

namespace vexa {
namespace {

using std::chrono::milliseconds;

// How often a watched child is looked at.
constexpr milliseconds kChildStep{1};

// One call follows the layout that a timer asked for, and one more is the wait for a key.
constexpr int kTimerRestCalls = 2;

constexpr GrEvent kTimeOut = {.type = GR_EVENT_TIMEOUT};

struct Wait {
    milliseconds timeout;
    pid_t child = kNoChild;
    bool for_viewer = false;
    bool fires_timers = true;
};

EventHandlers event_handlers;
int timer_rest = 0;  // calls in which no timer fires

// What the waits have learnt of the viewer's presses, for the key timer.
Clock::time_point last_pressed;  // the key taken last
Clock::time_point quiet_until;   // the buffer was last seen without a key

// On the browser's clock, by the time of day that the host stamped on the key.
Clock::time_point pressed_at(const timeval& stamp) {
    const Clock::time_point now = Clock::now();
    const auto stamped = std::chrono::seconds(stamp.tv_sec) + std::chrono::microseconds(stamp.tv_usec);
    const auto waited = std::chrono::system_clock::now().time_since_epoch() - stamped;
    const bool believed = waited >= Clock::duration::zero() && waited <= kLongestKeyWait;
    return believed ? now - std::chrono::duration_cast<Clock::duration>(waited) : now;
}

HostWindow* application_window() {
    return vexa_app ? vexa_app->window : nullptr;
}

// Empties the buffer up to the first key. `woken` is set if a wake-up was among the events passed over.
std::optional<GrEvent> take_key(IDirectFBEventBuffer* events, bool& woken) {
    while (events->HasEvent(events) == DFB_OK) {
        DFBEvent event;
        DFB_CHECK(events->GetEvent(events, &event));
        if (event.clazz == DFEC_WINDOW && event.window.type == DWET_KEYDOWN) {
            last_pressed = pressed_at(event.window.timestamp);
            return GrEvent{GR_EVENT_KEY_DOWN, static_cast<uint32_t>(event.window.key_symbol)};
        }
        if (event.clazz == DFEC_USER) woken = true;
    }
    return std::nullopt;
}

GrEvent GrGetNextEventTimeout(IDirectFBEventBuffer* events, Wait wait) {
    const Clock::time_point deadline = Clock::now() + wait.timeout;
    for (bool woken = false;;) {
        // Whatever had been pressed by then is in the buffer.
        const Clock::time_point looked = Clock::now();
        if (const std::optional<GrEvent> key = take_key(events, woken)) return *key;
        quiet_until = looked;
        if (wait.child != kNoChild && child_has_ended(wait.child)) return {.type = GR_EVENT_CHILD_EXIT};

        milliseconds left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
        if (woken || left <= milliseconds::zero()) return kTimeOut;
        if (wait.child != kNoChild) left = std::min(left, kChildStep);

        if (std::exchange(wait.for_viewer, false)) ++std::atomic_ref(vexa_key_waits);
        const auto seconds = std::chrono::floor<std::chrono::seconds>(left);
        events->WaitForEventWithTimeout(events, seconds.count(), (left - seconds).count());
    }
}

// True if a timer has left the page busy: a key taken now would be dropped. The timers then rest until keys
// have had their turn, so that a fast interval cannot shut the viewer out.
bool timers_occupy(PageRecord& page, const Wait& wait) {
    if (timer_rest > 0) {
        timer_rest = wait.for_viewer ? 0 : timer_rest - 1;
        return false;
    }
    const bool was_idle = page.state == PageState::Idle;
    fire_due_timers(page);
    if (!was_idle || page.state == PageState::Idle) return false;
    timer_rest = kTimerRestCalls;
    return true;
}

GrEvent next_event(BrowserContext* context, const Wait& wait) {
    PageRecord* page = context ? context->current_page : nullptr;
    if (page && wait.fires_timers && timers_occupy(*page, wait)) return kTimeOut;
    if (context && context->injected_key != RemoteKey::None) {
        last_pressed = Clock::now();
        return {GR_EVENT_KEY_DOWN,
                static_cast<uint32_t>(std::exchange(context->injected_key, RemoteKey::None))};
    }
    const HostWindow* window = application_window();
    return window ? GrGetNextEventTimeout(window->events, wait) : kTimeOut;
}

void offer_to_host(BrowserRecord& browser) {
    DFBWindowEvent event{};
    event.clazz = DFEC_WINDOW;
    event.type = DWET_KEYDOWN;
    event.key_symbol = static_cast<DFBInputDeviceKeySymbol>(browser.event.key);

    if (qor_default_event_handling(application_window(), &event) == HOST_KEY_QUITS) {
        vexa_set_state(browser, BROWSER_STOP);
    } else if (event.type == DWET_KEYDOWN) {
        browser.event.key = event.key_symbol;
    } else {
        browser.event.type = GR_EVENT_CONSUMED;
    }
}

GrEvent take_event(BrowserRecord& browser, const Wait& wait) {
    browser.event = next_event(browser.context, wait);
    if (BrowserContext* context = browser.context) {
        context->key_timer.pressed = last_pressed;
        context->key_timer.quiet_until = quiet_until;
    }
    if (browser.event.type == GR_EVENT_KEY_DOWN) offer_to_host(browser);
    return browser.event;
}

}  // namespace

GrEvent get_event(BrowserRecord& browser, milliseconds timeout, pid_t child) {
    return take_event(browser, {.timeout = timeout, .child = child});
}

GrEvent await_key(BrowserRecord& browser, milliseconds timeout) {
    return take_event(browser, {.timeout = timeout, .for_viewer = true});
}

GrEvent poll_key(BrowserRecord& browser) {
    return take_event(browser, {.timeout = milliseconds::zero(), .fires_timers = false});
}

void clear_event(BrowserRecord& browser) {
    // Neither a key that the host kept nor a call that a timer cut short means that the buffer is empty.
    while (get_event(browser, kPollTimeout).type != GR_EVENT_TIMEOUT || timer_rest == kTimerRestCalls) {
    }
}

void wake_event_source() {
    const HostWindow* window = application_window();
    if (!window) return;

    // An event, and not the buffer's WakeUp, which is lost if nobody is waiting yet.
    DFBEvent event{};
    event.user.clazz = DFEC_USER;
    window->events->PostEvent(window->events, &event);
}

void set_event_handler(const EventHandlers& handlers) {
    event_handlers = handlers;
}

void handle_event(AppRecord& app, BrowserRecord& browser, const GrEvent& event) {
    const auto call = [](auto* handler, auto&... records) {
        if (handler) handler(records...);
    };
    switch (event.type) {
        case GR_EVENT_KEY_DOWN: call(event_handlers.key_down, browser); break;
        case GR_EVENT_CHILD_EXIT: call(event_handlers.child_exit, browser); break;
        case GR_EVENT_CLOSE_REQUEST: call(event_handlers.close_request, browser); break;
        case GR_EVENT_TIMEOUT: call(event_handlers.timeout, app, browser); break;
        case GR_EVENT_CONSUMED: break;
    }
}

}  // namespace vexa
