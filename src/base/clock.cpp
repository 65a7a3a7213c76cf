#include "base/clock.h"

#include <sys/sysinfo.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace vexa {
namespace {

std::atomic<int> long_wait_speed = 1;

}  // namespace

int32_t vexa_jiffies() {
    struct sysinfo system {};
    sysinfo(&system);
    return static_cast<int32_t>(system.uptime);
}

uint32_t timer_now_ms() {
    static const Clock::time_point base = Clock::now() - std::chrono::seconds(1);
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - base).count());
}

int microseconds_of_second() {
    const auto within_second = std::chrono::system_clock::now().time_since_epoch() % std::chrono::seconds(1);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(within_second).count());
}

int random_seed(int n) {
    return microseconds_of_second() % n + 1;
}

void long_wait(std::chrono::milliseconds time) {
    long_wait(time, {});
}

bool long_wait(std::chrono::milliseconds time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(
        lock, stop, std::chrono::microseconds(time) / long_wait_speed.load(), [] { return false; });
    return !stop.stop_requested();
}

void speed_up_long_waits(int factor) {
    long_wait_speed = factor;
}

}  // namespace vexa
