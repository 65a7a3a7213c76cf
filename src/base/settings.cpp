#include "base/settings.h"

#include <atomic>

#include "base/malloced.h"
#include "vexa/host.h"

namespace vexa {

std::optional<std::string> host_setting(const char* name) {
    const Malloced value(get_var_mem(name));
    if (!value) return std::nullopt;
    return value.get();
}

bool host_asks_to_stop() {
    return std::atomic_ref(qor_global_state).load() == HOST_STOP_REQUESTED;
}

}  // namespace vexa
