// One run of the browser, as the host's threads know it. The main thread serves it; any thread may ask about
// it.
#pragma once

#include <chrono>
#include <cstdint>

#include "host/program/modules.h"

namespace vexa::host {

// How long the browser gets for anything it is asked to do. It is slow under a sanitizer or an emulator.
constexpr std::chrono::seconds kPatience{120};

struct KeyCounts {
    uint32_t taken;              // keys that the browser has taken
    uint32_t waits;              // times it has begun to wait for one
    uint32_t waits_at_last_key;  // the same, when it took the last
};

bool start_browser(const Library& library);

// Until the browser has ended: runs the screen saver, reports launches and serves the window, if there is
// one. The process ends with a message if the browser does not stop when asked.
void serve_browser(const Desktop* desktop);

void stop_browser();  // safe in a signal handler
bool browser_has_ended();
KeyCounts key_counts();

}  // namespace vexa::host
