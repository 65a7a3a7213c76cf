// Ownership of what the C library or the host has allocated.
#pragma once

#include <cstdlib>
#include <memory>

namespace vexa {

struct Free {
    void operator()(char* bytes) const { std::free(bytes); }
};

using Malloced = std::unique_ptr<char, Free>;

}  // namespace vexa
