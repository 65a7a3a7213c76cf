// Telling from the log of the format script how far it has got.
#pragma once

#include <optional>

namespace vexa {

constexpr char kFormatLog[] = "/tmp/log_hdpart.txt";

// A percentage, which creeps on from `previous` in the phases that have no count. Nothing while there is no
// log.
std::optional<int> format_progress(int previous);

}  // namespace vexa
