// The host's hold on the browser thread: it sees the thread's keys first, asks it to stop and waits for its
// end.
#pragma once

namespace vexa::host {

// Called on the thread that took the key, before the browser acts on it.
void observe_keys(void (*observer)());

// Safe in a signal handler.
void request_stop();

// True once the thread has ended and been cleaned up, or if there is none. For one thread only.
bool reap_browser();

}  // namespace vexa::host
