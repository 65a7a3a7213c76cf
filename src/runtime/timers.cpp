#include "runtime/timers.h"

#include <map>
#include <memory>

#include "base/clock.h"
#include "engine/engine.h"

namespace vexa {
namespace {

// The clock wraps, so a time that has passed is one that seems to lie further ahead than this.
constexpr uint32_t kLongestDelayMs = 5'000'000;

enum class TimerState : uint8_t { Idle, Armed, Firing };

struct TimerRecord {
    TimerCallback callback;
    PageRecord* owner = nullptr;
    uint32_t due = 0;
    uint32_t period = 0;  // 0: once
    TimerState state = TimerState::Idle;

    void arm(uint32_t delay) {
        state = TimerState::Armed;
        due = timer_now_ms() + delay;
    }
};

// Newest first. A pass shares the timer that it fires, so the callback may delete it.
std::map<TimerId, std::shared_ptr<TimerRecord>, std::greater<>> timers;
TimerId last_id = kNoTimer;

void fire(TimerId id, PageRecord& page) {
    const std::shared_ptr<TimerRecord> timer = timers.at(id);  // kept, should the callback delete it
    timer->state = TimerState::Firing;
    if (timer->callback && !starts_afresh(page.state)) timer->callback(page);
    if (timer->state != TimerState::Firing) return;  // the callback has armed it anew
    if (timer->period != 0) {
        timer->arm(timer->period);
    } else {
        vexa_del_timer(id);
    }
}

}  // namespace

TimerId vexa_init_timer(PageRecord* owner, TimerCallback callback) {
    if (last_id == INT32_MAX) return kNoTimer;
    timers.emplace(++last_id, std::make_shared<TimerRecord>(TimerRecord{std::move(callback), owner}));
    return last_id;
}

void vexa_add_timer(TimerId id, int32_t ms, Repeat repeat) {
    const auto found = timers.find(id);
    if (found == timers.end()) return;
    found->second->period = repeat == Repeat::Forever ? ms : 0;
    found->second->arm(ms);
}

void vexa_del_timer(TimerId id) {
    timers.erase(id);
}

void vexa_del_timers_of(const PageRecord& owner, const std::function<bool(const TimerCallback&)>& which) {
    std::erase_if(timers, [&](const auto& entry) {
        return entry.second->owner == &owner && which(entry.second->callback);
    });
}

void vexa_flush_timer(const PageRecord* owner) {
    std::erase_if(timers, [owner](const auto& entry) {
        return !owner || !entry.second->owner || entry.second->owner == owner;
    });
}

void fire_due_timers(PageRecord& page) {
    const uint32_t now = timer_now_ms();
    for (auto place = timers.begin(); place != timers.end();) {
        const TimerId id = place->first;
        const TimerRecord& timer = *place->second;
        if (timer.state == TimerState::Armed && timer.owner == &page && timer.due - now > kLongestDelayMs) {
            fire(id, page);
            if (std::chrono::milliseconds(timer_now_ms() - now) >= script_time_limit()) return;
            place = timers.upper_bound(id);  // the callback may have changed the list
        } else {
            ++place;
        }
    }
}

}  // namespace vexa
