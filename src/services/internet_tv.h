// The two outside television services. Their hosts and the account are the host's settings. start_lumotv is
// in services/launch.h.
#pragma once

#include <optional>
#include <string>

#include "page/browser_context.h"

namespace vexa {

// Asks the service's page for a programme, and returns the URL from which the player gets its stream.
std::optional<std::string> joost_handling(BrowserRecord& browser, const std::string& url);

}  // namespace vexa
