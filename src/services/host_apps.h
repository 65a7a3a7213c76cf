// Waking the host's applications. Their argument blocks hang on the host's window nodes, and are allocated as
// C does it.
#pragma once

#include <string>
#include <vector>

#include "vexa/records.h"

namespace vexa {

using Arguments = std::vector<std::string>;

// The first argument is the program's name.
void vexa_invoke_apps(HostApplication application, const Arguments& arguments);

void start_flash_player(const std::string& content);

}  // namespace vexa
