// The one source of events behind every wait of the browser, and their dispatch to the shell's handlers.
#pragma once

#include <sys/types.h>

#include <chrono>

#include "base/keys.h"
#include "vexa/records.h"

namespace vexa {

constexpr std::chrono::milliseconds kPollTimeout{1};   // when there is more work to do
constexpr std::chrono::milliseconds kTickTimeout{25};  // one tick of the key timer and the busy animation

constexpr pid_t kNoChild = 0;

// Fires the timers that are due, then takes the injected key or waits for a key, the child's end (it is not
// reaped) or the time-out. The host sees each key first. Returns the event, which is also left in `browser`.
GrEvent get_event(BrowserRecord& browser, std::chrono::milliseconds timeout, pid_t child = kNoChild);

// The same for a loop that has nothing to do but wait for the viewer; vexa_key_waits tells the host so.
GrEvent await_key(BrowserRecord& browser, std::chrono::milliseconds timeout);

// The next key if one is waiting, or else a time-out. No timer fires.
GrEvent poll_key(BrowserRecord& browser);

// Throws away the keys that are waiting.
void clear_event(BrowserRecord& browser);

// Ends the present wait, or else the next one, as a time-out. Any thread may call it while the window exists.
void wake_event_source();

// None for an event that is no key.
constexpr RemoteKey key_of(const GrEvent& event) {
    const bool is_key = event.type == GR_EVENT_KEY_DOWN && event.key <= UINT16_MAX;
    return is_key ? static_cast<RemoteKey>(event.key) : RemoteKey::None;
}

// Any of them may be left out.
struct EventHandlers {
    void (*key_down)(BrowserRecord&) = nullptr;
    void (*child_exit)(BrowserRecord&) = nullptr;
    void (*close_request)(BrowserRecord&) = nullptr;
    void (*timeout)(AppRecord&, BrowserRecord&) = nullptr;
};

void set_event_handler(const EventHandlers& handlers);
void handle_event(AppRecord& app, BrowserRecord& browser, const GrEvent& event);

}  // namespace vexa
