// The two FIFOs by which other processes steer the browser: one for URLs, one for commands. read_from_fifo is
// in page/upcalls.h.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "page/browser_context.h"

namespace vexa {

std::shared_ptr<CommandFifos> open_command_fifos();

// Only the URL that the URL FIFO asks for, if any, for a wait in which no step of the browser runs; the
// commands wait for the next read_from_fifo.
std::optional<std::string> read_url_fifo(BrowserRecord& browser);

}  // namespace vexa
