// The browser's clocks.
#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>

namespace vexa {

// For deadlines and durations. The time of day jumps when the box first reaches a time server.
using Clock = std::chrono::steady_clock;

// Seconds since the box was switched on.
int32_t vexa_jiffies();

// Milliseconds since the second before the first call; it wraps.
uint32_t timer_now_ms();

// The microseconds of the time of day, which is all the randomness the box needs.
int microseconds_of_second();

// A number from 1 to `n`.
int random_seed(int n);

// Every wait of a second or so goes through here, so that tests can make them pass `factor` times as fast.
void long_wait(std::chrono::milliseconds time);
bool long_wait(std::chrono::milliseconds time, const std::stop_token& stop);  // false if asked to stop
void speed_up_long_waits(int factor);

}  // namespace vexa
