// The box's own web servers. A page from one of them may command the box, so a name of theirs counts only
// where it leads to this machine, and no proxy is ever asked for them.
#pragma once

#include <string_view>

namespace vexa {

// Whether the URL is of one of the box's own servers, under a name that the hosts file gives only to
// 127.0.0.1, where the box's server listens (or under that number itself). A name that the file does not
// give, the resolver looks up elsewhere, and a proxy or the network can answer for it.
bool is_own_server(std::string_view url);

}  // namespace vexa
