#include "script/engine_hooks.h"

#include <chrono>
#include <ctime>

#include "base/files.h"
#include "base/limits.h"
#include "base/settings.h"
#include "engine/engine.h"

namespace vexa {
namespace {

// A longer file could not be compiled in the memory that a page has.

constexpr int kSummerTimeSeconds = 3600;

// For each weekday from Sunday on, a year whose first of March falls on it. Any 32-bit `time_t` reaches
// these.
constexpr int kLikeYears[] = {1992, 1993, 1994, 1995, 1990, 1991, 1997};

std::tm in_like_year(uint32_t seconds_since_1900) {
    using namespace std::chrono;
    const auto moment = sys_days(year(kEpochYear) / January / 1) + seconds(seconds_since_1900);
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);

    std::tm fields{};
    fields.tm_year = kLikeYears[weekday(date.year() / March / 1).c_encoding()] - kEpochYear;
    fields.tm_mon = static_cast<int>((date.month() - January).count());
    fields.tm_mday = static_cast<int>(unsigned(date.day()));
    fields.tm_hour = static_cast<int>(time.hours().count());
    fields.tm_min = static_cast<int>(time.minutes().count());
    fields.tm_sec = static_cast<int>(time.seconds().count());
    fields.tm_isdst = 0;  // the time is counted without summer time
    return fields;
}

}  // namespace

void ErrorFunction(std::string_view /*message*/) {}

std::optional<std::string> ToolkitAppGetSource(const std::string& path) {
    auto source = read_file(path, kLongestScriptFile);
    if (source && source->size() == kLongestScriptFile) source.reset();
    return source;
}

int daylight_saving_offset(uint32_t seconds_since_1900) {
    if (host_setting("daylight_sav") != "on") return 0;
    // Asked of the local clock, a time within the hour that it skips or repeats would have no one answer.
    std::tm fields = in_like_year(seconds_since_1900);
    const std::time_t moment = std::mktime(&fields);
    std::tm local{};
    return localtime_r(&moment, &local) && local.tm_isdst > 0 ? kSummerTimeSeconds : 0;
}

}  // namespace vexa
