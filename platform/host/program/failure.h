// How the host program says what went wrong: in one line on standard error.
#pragma once

#include <cstdio>
#include <string>

namespace vexa::host {

// Returns false, for its caller to pass on.
inline bool fail(const std::string& what) {
    std::fprintf(stderr, "vexa-host: %s\n", what.c_str());
    return false;
}

}  // namespace vexa::host
