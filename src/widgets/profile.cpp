// Counters for timing work by hand: ten series of ten measuring points. Nothing in the library uses them.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "vexa/vexa.h"

uint32_t vexa_times[VEXA_PROFILE_SERIES * VEXA_PROFILE_POINTS];
uint32_t vexa_count[VEXA_PROFILE_SERIES * VEXA_PROFILE_POINTS];
// Holds the latest start of each series. There is one per series, so starting again replaces it,
// and several points can be measured from the same start.
uint32_t vexa_temp[VEXA_PROFILE_SERIES];

namespace {

// With ten points to a series, point 3 of series 2 lies at 2 * 10 + 3 = 23.
constexpr uint32_t index_of(uint32_t series, uint32_t point) {
    return series * VEXA_PROFILE_POINTS + point;
}

}  // namespace

uint32_t profile_now_ms() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

uint32_t profile_start(uint32_t series) {
    if (series >= VEXA_PROFILE_SERIES) return 0;
    return vexa_temp[series] = profile_now_ms();
}

uint32_t profile_end(uint32_t series, uint32_t point) {
    // The time is returned even for a series or point out of range, which leaves the counters
    // alone.
    const uint32_t now = profile_now_ms();
    if (series < VEXA_PROFILE_SERIES && point < VEXA_PROFILE_POINTS) {
        // Unsigned subtraction wraps, so a span that crosses the 32-bit limit still comes out
        // right: 5 - 4294967290 gives 11 ms.
        vexa_times[index_of(series, point)] += now - vexa_temp[series];
        ++vexa_count[index_of(series, point)];
    }
    return now;
}

void profile_print(uint32_t series) {
    if (series >= VEXA_PROFILE_SERIES) return;
    std::printf("series %u:", series);
    for (uint32_t point = 0; point < VEXA_PROFILE_POINTS; ++point) {
        const uint32_t index = index_of(series, point);
        // Prints point=total ms@count and passes over points that have no count.
        if (vexa_count[index] != 0) std::printf("%u=%u@%u; ", point, vexa_times[index], vexa_count[index]);
    }
    std::putchar('\n');
}

void profile_clean(uint32_t series) {
    if (series >= VEXA_PROFILE_SERIES) return;
    std::fill_n(&vexa_times[index_of(series, 0)], VEXA_PROFILE_POINTS, 0);
    std::fill_n(&vexa_count[index_of(series, 0)], VEXA_PROFILE_POINTS, 0);
}
