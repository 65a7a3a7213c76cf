// Whoever holds this lock may draw, take events and touch the browser's records. The main loop holds it
// during each step; the screen saver, on the host's thread, holds it while it runs.
#pragma once

#include <chrono>
#include <mutex>

namespace vexa {

using StepLock = std::unique_lock<std::timed_mutex>;

[[nodiscard]] StepLock take_step_lock();

// Tests false if the present step did not end in time.
[[nodiscard]] StepLock try_step_lock(std::chrono::milliseconds patience);

}  // namespace vexa
