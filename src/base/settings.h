// What the host's settings store and its stop request say.
#pragma once

#include <optional>
#include <string>

namespace vexa {

std::optional<std::string> host_setting(const char* name);

bool host_asks_to_stop();

}  // namespace vexa
