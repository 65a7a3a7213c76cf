/*
 * A thread polls the count of key waits and answers a change with a Quit key, until jthread's
 * destructor stops and joins it.
 */
#include "dialog_closer.h"

#include <atomic>
#include <chrono>

#include "base/keys.h"
#include "host/services/screen.h"
#include "vexa/host.h"
#include "vexa/vexa.h"

namespace vexa {
namespace {

constexpr std::chrono::milliseconds kGlance{10};
constexpr int kMaxInARow = 20;

std::atomic<int> closed_in_a_row;
std::atomic<bool> closed_any;

void close_dialog() {
    closed_any = true;
    // The 21st close since start_afresh is the first to request the stop.
    if (++closed_in_a_row > kMaxInARow) std::atomic_ref(qor_global_state).store(HOST_STOP_REQUESTED);
    host::post_key(static_cast<uint32_t>(RemoteKey::Quit));
}

void watch(const std::stop_token& stop) {
    const std::atomic_ref waits(vexa_key_waits);
    for (uint32_t answered = waits; !stop.stop_requested(); std::this_thread::sleep_for(kGlance)) {
        // Waits begun within one glance share one key.
        if (const uint32_t begun = waits; begun != answered) {
            answered = begun;
            close_dialog();
        }
    }
}

}  // namespace

DialogCloser::DialogCloser() : thread_(watch) {}

void DialogCloser::start_afresh() {
    closed_in_a_row = 0;
    std::atomic_ref(qor_global_state).store(0);
}

bool DialogCloser::has_closed_any() {
    // Read and cleared in one step, so that no close in between is lost.
    return closed_any.exchange(false);
}

}  // namespace vexa
