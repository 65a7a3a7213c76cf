#include "host/services/browser_thread.h"

#include <atomic>

#include "base/keys.h"
#include "vexa/host.h"

uint32_t qor_global_state;

namespace vexa::host {
namespace {

HostThread* browser_thread;
std::atomic<void (*)()> key_observer;

}  // namespace

void observe_keys(void (*observer)()) {
    key_observer = observer;
}

void request_stop() {
    std::atomic_ref(qor_global_state).store(HOST_STOP_REQUESTED);
}

bool reap_browser() {
    if (!browser_thread) return true;
    if (pthread_tryjoin_np(browser_thread->id, nullptr) != 0) return false;
    if (browser_thread->clean_up) browser_thread->clean_up();
    browser_thread = nullptr;
    return true;
}

}  // namespace vexa::host

using namespace vexa::host;

int register_thread(HostThread* thread) {
    browser_thread = thread;
    return 0;
}

int qor_default_event_handling(HostWindow* /*window*/, DFBWindowEvent* event) {
    if (auto* observer = key_observer.load()) observer();
    const bool power =
        static_cast<uint32_t>(event->key_symbol) == static_cast<uint32_t>(vexa::RemoteKey::Power);
    return power ? HOST_KEY_QUITS : 0;
}
