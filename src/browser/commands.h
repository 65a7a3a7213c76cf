// What the lines of the command FIFO do.
#pragma once

#include <span>
#include <string>

#include "page/browser_context.h"

namespace vexa {

// In order; lines that name no command are ignored.
void run_commands(BrowserRecord& browser, std::span<const std::string> lines);

}  // namespace vexa
