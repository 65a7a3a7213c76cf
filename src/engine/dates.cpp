// Local time for the engine's Date, and the forms of text that pages expect of it besides the ISO one.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <span>

#include "engine/context.h"

namespace vexa {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kSecondsFrom1900To1970 = 25567 * kSecondsPerDay;
constexpr int64_t kCalendarCycle = 10227 * kSecondsPerDay;  // 28 years, after which the weekdays repeat

// Whole cycles of the calendar, enough to cover that many seconds.
int64_t cycles_over(int64_t seconds) {
    return (seconds + kCalendarCycle - 1) / kCalendarCycle;
}

// A time that 32 bits cannot hold is moved by whole cycles to the nearest like year that they can, so that a
// year just beyond them, such as 2037, keeps the rules of summer time of the years before it.
uint32_t seconds_since_1900(int64_t seconds_since_1970) {
    int64_t seconds = seconds_since_1970 + kSecondsFrom1900To1970;
    if (seconds > UINT32_MAX) seconds -= cycles_over(seconds - UINT32_MAX) * kCalendarCycle;
    if (seconds < 0) seconds += cycles_over(-seconds) * kCalendarCycle;
    return static_cast<uint32_t>(seconds);
}

constexpr size_t kLongestText = 64;

// The first form that fits is taken. Each part but the day may be missing.
constexpr const char* kWeekdayForms[] = {" %a,", " %a"};
constexpr const char* kDayForms[] = {" %b %d, %Y", " %b %d %Y", " %d %b %Y", " %m/%d/%Y", " %Y/%m/%d"};
constexpr const char* kTimeForms[] = {" %I:%M:%S %p", " %I:%M %p", " %H:%M:%S", " %H:%M"};
constexpr const char* kZoneForms[] = {" GMT%z", " UTC%z", " GMT", " UTC", " %z"};

bool take_part(const char*& text, std::span<const char* const> forms, std::tm& fields) {
    for (const char* form : forms) {
        std::tm read = fields;
        if (const char* rest = strptime(text, form, &read)) {
            text = rest;
            fields = read;
            return true;
        }
    }
    return false;
}

const char* text_form(unsigned flags) {
    if (!(flags & DUK_DATE_FLAG_LOCALTIME)) return "%a, %d %b %Y %H:%M:%S GMT";
    if (!(flags & DUK_DATE_FLAG_TOSTRING_TIME)) return "%a %b %d %Y";
    const bool with_zone = !(flags & DUK_DATE_FLAG_TOSTRING_LOCALE);
    if (!(flags & DUK_DATE_FLAG_TOSTRING_DATE)) return with_zone ? "%H:%M:%S GMT%z" : "%H:%M:%S";
    return with_zone ? "%a %b %d %Y %H:%M:%S GMT%z" : "%a %b %d %Y %H:%M:%S";
}

}  // namespace

int hooks::push_date_text(duk_hthread* thread, double shown_time, int offset, unsigned flags) {
    duk_int_t parts[DUK_DATE_IDX_NUM_PARTS];
    duk_bi_date_timeval_to_parts(shown_time, parts, nullptr, DUK_DATE_FLAG_ONEBASED);
    const std::tm fields{.tm_sec = parts[DUK_DATE_IDX_SECOND],
                         .tm_min = parts[DUK_DATE_IDX_MINUTE],
                         .tm_hour = parts[DUK_DATE_IDX_HOUR],
                         .tm_mday = parts[DUK_DATE_IDX_DAY],
                         .tm_mon = parts[DUK_DATE_IDX_MONTH] - 1,
                         .tm_year = parts[DUK_DATE_IDX_YEAR] - kEpochYear,
                         .tm_wday = parts[DUK_DATE_IDX_WEEKDAY],
                         .tm_gmtoff = offset};
    char text[kLongestText];
    duk_push_lstring(thread, text, std::strftime(text, sizeof text, text_form(flags), &fields));
    return 1;
}

bool hooks::push_parsed_date(duk_hthread* thread, const char* text) {
    std::tm fields{};
    take_part(text, kWeekdayForms, fields);
    if (!take_part(text, kDayForms, fields)) return false;
    take_part(text, kTimeForms, fields);
    const bool has_zone = take_part(text, kZoneForms, fields);

    double parts[DUK_DATE_IDX_NUM_PARTS] = {};
    parts[DUK_DATE_IDX_YEAR] = fields.tm_year + kEpochYear;
    parts[DUK_DATE_IDX_MONTH] = fields.tm_mon;
    parts[DUK_DATE_IDX_DAY] = fields.tm_mday - 1;
    parts[DUK_DATE_IDX_HOUR] = fields.tm_hour;
    parts[DUK_DATE_IDX_MINUTE] = fields.tm_min;
    parts[DUK_DATE_IDX_SECOND] = static_cast<double>(fields.tm_sec - fields.tm_gmtoff);
    duk_push_number(thread,
                    duk_bi_date_get_timeval_from_dparts(parts, has_zone ? 0 : DUK_DATE_FLAG_LOCALTIME));
    return true;
}

int hooks::local_time_offset(double time) {
    const ScriptContext* context = running_context();
    if (!context || !std::isfinite(time) || !duk_bi_date_timeval_in_leeway_range(time)) return 0;
    tzset();
    const int standard = static_cast<int>(-timezone);
    if (!context->hooks.daylight_saving_offset) return standard;
    const auto local_seconds = static_cast<int64_t>(std::floor(time / kMillisecondsPerSecond)) + standard;
    return standard + context->hooks.daylight_saving_offset(seconds_since_1900(local_seconds));
}

// A local time that the clocks pass twice is the earlier moment, and one that they skip is read with the
// offset from before the change, as ECMAScript has it. The candidates are the offsets about then and a day
// either side.
int hooks::offset_at_local_time(double local_time) {
    constexpr double kDay = kSecondsPerDay * kMillisecondsPerSecond;
    const double about_then = local_time - local_time_offset(local_time) * kMillisecondsPerSecond;
    int candidates[] = {local_time_offset(about_then - kDay), local_time_offset(about_then),
                        local_time_offset(about_then + kDay)};
    const int before = candidates[0];
    std::ranges::sort(candidates, std::greater());  // the larger offset is the earlier moment
    for (const int offset : candidates) {
        if (local_time_offset(local_time - offset * kMillisecondsPerSecond) == offset) return offset;
    }
    return before;
}

}  // namespace vexa
