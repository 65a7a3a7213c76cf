#include "script/engine_hooks.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "base/files.h"
#include "base/limits.h"
#include "base/settings.h"
#include "engine/engine.h"

namespace vexa {
namespace {

constexpr int kSummerTimeSeconds = 3600;

// The moment that a local time means, when it is counted without summer time, as the engine counts it.
std::chrono::sys_seconds moment_of_standard_time(uint32_t seconds_since_1900) {
    using namespace std::chrono;
    tzset();
    return sys_days(year(kEpochYear) / January / 1) + seconds(seconds_since_1900) + seconds(timezone);
}

}  // namespace

void ErrorFunction(std::string_view /*message*/) {}

std::optional<std::string> ToolkitAppGetSource(const std::string& path, size_t longest) {
    // A script that is cut short is not the script.
    longest = std::min(longest, kLongestScriptFile);
    auto source = read_file(path, longest + 1);
    if (source && source->size() > longest) source.reset();
    return source;
}

int daylight_saving_offset(uint32_t seconds_since_1900) {
    if (host_setting("daylight_sav") != "on") return 0;
    // The zone's own rules for that very year, as the C library keeps them; a device whose clock cannot count
    // so far back has no summer time there.
    const int64_t moment = moment_of_standard_time(seconds_since_1900).time_since_epoch().count();
    if (!std::in_range<std::time_t>(moment)) return 0;
    const auto time = static_cast<std::time_t>(moment);
    std::tm local{};
    return localtime_r(&time, &local) && local.tm_isdst > 0 ? kSummerTimeSeconds : 0;
}

}  // namespace vexa
