// The two FIFOs by which other processes steer the browser: one for URLs, one for commands. read_from_fifo is
// in page/upcalls.h.
#pragma once

#include <memory>

#include "page/browser_context.h"

namespace vexa {

std::shared_ptr<CommandFifos> open_command_fifos();

}  // namespace vexa
