// The timers of pages. They fire from the event source, also inside nested event loops, and only while their
// page is the current one. Only the thread that takes events touches them.
#pragma once

#include <cstdint>
#include <functional>

#include "page/page_record.h"

namespace vexa {

// Positive and never given out twice, so a script may pass any number back.
using TimerId = int32_t;
constexpr TimerId kNoTimer = 0;

// It may add, delete and flush timers, its own included.
using TimerCallback = std::function<void(PageRecord&)>;

enum class Repeat : uint8_t { Once, Forever };

// Makes a timer that is not yet armed. Its owner must be flushed before it goes.
TimerId vexa_init_timer(PageRecord* owner, TimerCallback callback);

// Both ignore a timer that does not exist. A period of 0 does not repeat.
void vexa_add_timer(TimerId id, int32_t ms, Repeat repeat);
void vexa_del_timer(TimerId id);

// Deletes those of the page's timers whose callback `which` picks.
void vexa_del_timers_of(const PageRecord& owner, const std::function<bool(const TimerCallback&)>& which);

// Deletes the page's timers and those without an owner; with no page, every timer.
void vexa_flush_timer(const PageRecord* owner);

// The event source's part: fires the page's timers that are due, newest first. Once they have taken as long
// as one script may, the rest wait for the next call, so that keys get their turn.
void fire_due_timers(PageRecord& page);

}  // namespace vexa
