// The timers that scripts set. Each keeps its code as text, and belongs to the page that was current.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/timers.h"

namespace vexa {

// Nothing if too much code is waiting already, or if the page has lost its timers.
std::optional<TimerId> set_script_timer(PageRecord& page, std::string code, int32_t ms, Repeat repeat);

// Runs the code and has the page laid out again, unless the page is about to change more than that anyway.
void javascript_timer_callback(PageRecord& page, std::string_view code);

}  // namespace vexa
