// The command lines of `wget`, through which everything from the network comes. The caller makes sure that
// the URL does not look like an option.
#pragma once

#include <string>
#include <string_view>

#include "base/process.h"
#include "page/browser_context.h"

namespace vexa {

// For one of the box's own servers, no proxy is asked, whatever the environment or a start-up file says.
void go_directly_to_own_server(Command& wget, std::string_view url);

// With the POST flag, the URL's query is sent as the data.
Command document_command(const UserAgent& agent, std::string_view url, LoadFlags flags);

Command picture_command(const UserAgent& agent, const std::string& url, const std::string& file);

}  // namespace vexa
