#include "runtime/step_lock.h"

namespace vexa {
namespace {

std::timed_mutex step_mutex;

}  // namespace

StepLock take_step_lock() {
    return StepLock(step_mutex);
}

StepLock try_step_lock(std::chrono::milliseconds patience) {
    // By the time of day, because ThreadSanitizer does not see a mutex taken with any other clock.
    return StepLock(step_mutex, std::chrono::system_clock::now() + patience);
}

}  // namespace vexa
