// Stopping and starting the optional application services, which keep files open on the disk. stop_ezr,
// start_ezr and kill_ezr are in vexa/vexa.h.
#pragma once

#include <string>

namespace vexa {

bool is_running(const std::string& program);

// kill_ezr, with `wait_a_second` between two looks at the process list.
int kill_applications(void (*wait_a_second)());

}  // namespace vexa
