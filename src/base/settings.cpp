#include "base/settings.h"

#include <atomic>
#include <cstdlib>
#include <memory>

#include "vexa/host.h"

namespace vexa {

std::optional<std::string> host_setting(const char* name) {
    const std::unique_ptr<char, decltype(&std::free)> value(get_var_mem(name), std::free);
    if (!value) return std::nullopt;
    return value.get();
}

bool host_asks_to_stop() {
    return std::atomic_ref(qor_global_state).load() == HOST_STOP_REQUESTED;
}

}  // namespace vexa
