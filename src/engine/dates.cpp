// Local time for the engine's Date.
#include <cmath>
#include <ctime>

#include "engine/context.h"

namespace vexa {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kSecondsFrom1900To1970 = 25567 * kSecondsPerDay;
constexpr int64_t kCalendarCycle = 10227 * kSecondsPerDay;  // 28 years, after which the weekdays repeat

// A time that 32 bits cannot hold is moved to a like year that they can.
uint32_t seconds_since_1900(int64_t seconds_since_1970) {
    const int64_t seconds = seconds_since_1970 + kSecondsFrom1900To1970;
    if (seconds >= 0 && seconds <= UINT32_MAX) return seconds;
    return kSecondsFrom1900To1970 + (seconds_since_1970 % kCalendarCycle + kCalendarCycle) % kCalendarCycle;
}

}  // namespace

int hooks::local_time_offset(double time) {
    const ScriptContext* context = running_context();
    if (!context || !std::isfinite(time) || !duk_bi_date_timeval_in_leeway_range(time)) return 0;
    tzset();
    const int standard = static_cast<int>(-timezone);
    if (!context->hooks.daylight_saving_offset) return standard;
    const auto local_seconds = static_cast<int64_t>(std::floor(time / 1000)) + standard;
    return standard + context->hooks.daylight_saving_offset(seconds_since_1900(local_seconds));
}

}  // namespace vexa
