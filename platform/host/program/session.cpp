/*
 * Runs the browser from the main thread and lets other threads follow it. After start_browser has
 * filled in the library's entry points, which the rest depends on, serve_browser loops until the
 * browser thread can be reaped, passing on launches, serving the window and minding the screen
 * saver. Other threads and signal handlers touch only atomics: a flag asks for the stop, and
 * counters tell how many keys were taken and how often the browser began to wait.
 */
#include "host/program/session.h"

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

#include "base/clock.h"
#include "base/keys.h"
#include "base/settings.h"
#include "base/text.h"
#include "host/program/failure.h"
#include "host/services/applications.h"
#include "host/services/browser_thread.h"
#include "host/services/screen.h"

namespace vexa::host {
namespace {

using namespace std::chrono_literals;

constexpr auto kServingInterval = 15ms;

Library library;
std::atomic<bool> stop_wanted;
std::atomic<bool> ended;
std::atomic<uint32_t> keys_taken;
std::atomic<uint32_t> waits_at_last_key;

void note_key() {
    // Stored before the key is counted, so a reader that sees the new key also sees a wait count
    // at least as recent.
    waits_at_last_key = std::atomic_ref(*library.key_waits).load();
    ++keys_taken;
}

// Starts when no key has come for as many seconds as the setting "screen_saver" says; 0 means never.
class ScreenSaver {
public:
    void start_if_due() {
        const uint32_t keys = keys_taken;
        // Compares with the count of the previous pass: 3 then and 4 now means that a key came.
        const bool key_came = std::exchange(keys_, keys) != keys;
        // Time under a running saver does not count as quiet, so the full delay starts again when
        // it ends.
        if (key_came || is_running()) quiet_since_ = Clock::now();
        const std::chrono::seconds delay(leading_number(host_setting("screen_saver").value_or("")));
        if (delay > 0s && Clock::now() - quiet_since_ >= delay) {
            quiet_since_ = Clock::now();
            // Assigning over an unfinished async future would block the serving loop. That does
            // not arise, since a running saver has just reset the quiet time and the delay is at
            // least a second.
            run_ = std::async(std::launch::async, with_browser_parked, animate);
        }
    }

    bool is_running() const { return run_.valid() && run_.wait_for(0s) != std::future_status::ready; }

private:
    static void animate() {
        library.screen_saver(*library.app, *library.browser);
        std::atomic_ref((*library.osd)->repaint) = 1;
        // The page comes back only after the browser's next wait, so that one does not count.
        waits_at_last_key = std::atomic_ref(*library.key_waits).load() + 1;
    }

    std::future<void> run_;
    uint32_t keys_ = 0;
    Clock::time_point quiet_since_ = Clock::now();
};

const char* name_of(HostApplication application) {
    switch (application) {
        case HOST_MEDIA_PLAYER: return "media player";
        case HOST_PHOTO_VIEWER: return "photo viewer";
        case HOST_FLASH_PLAYER: return "Flash player";
    }
    return "";
}

void report_launches() {
    for (const Launch& launch : take_launches()) {
        std::string line = format("[host] %s:", name_of(launch.application));
        for (const std::string& argument : launch.arguments) line += " " + argument;
        std::puts(line.c_str());
    }
}

// The screen saver goes first, since it draws with what the browser is about to release.
void press_for_stop(const ScreenSaver& saver, Clock::time_point wanted_since) {
    if (saver.is_running()) {
        // The saver's animation returns at the next key, so one is posted to end it; a later pass
        // then gets to request_stop.
        post_key(static_cast<uint32_t>(RemoteKey::None));
    } else {
        request_stop();
    }
    if (Clock::now() - wanted_since < kPatience) return;
    fail("the browser did not stop");
    // Skips destructors, which would wait for threads that may be stuck along with the browser.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

bool start_browser(const Library& loaded) {
    library = loaded;
    // Must follow the assignment, because note_key reads the library, and precede the spawn, so
    // that no key goes uncounted.
    observe_keys(note_key);
    return library.spawn() == 0 || fail("the browser did not start");
}

void serve_browser(const Desktop* desktop) {
    ScreenSaver saver;
    Clock::time_point last_served = Clock::now();
    while (!reap_browser()) {
        report_launches();
        if (desktop && !desktop->serve()) stop_browser();
        if (stop_wanted) {
            press_for_stop(saver, last_served);
        } else {
            saver.start_if_due();
            // Stands still once a stop is wanted, and so marks the time from which kPatience is
            // measured.
            last_served = Clock::now();
        }
        std::this_thread::sleep_for(kServingInterval);
    }
    // Catches launches made between the last pass and the browser's end.
    report_launches();
    ended = true;
}

void stop_browser() {
    stop_wanted = true;
}

bool browser_has_ended() {
    return ended;
}

KeyCounts key_counts() {
    // In this order, so that a wait counted here began after the keys counted here were taken.
    const uint32_t taken = keys_taken;
    const uint32_t waits = std::atomic_ref(*library.key_waits).load();
    return {.taken = taken, .waits = waits, .waits_at_last_key = waits_at_last_key};
}

}  // namespace vexa::host
