// Holds a context's scripts to their limits of time, memory and depth, and decides when garbage is collected.
// A run that has passed the limit of time or memory is stopped: each further step of it throws again, so no
// catch clause keeps it alive.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/clock.h"
#include "base/limits.h"
#include "base/units.h"
#include "engine/arena.h"

namespace vexa {

struct ScriptContext;

// Whose code is at work. The browser's is held to no limit but the ceiling of memory, and no garbage is
// collected under it, so it can keep plain pointers into the engine for the length of an operation.
enum class Mode { Browser, Script };

class Watchdog {
public:
    Watchdog(ScriptContext& context, const Arena& arena) : context_(context), arena_(arena) {}

    Mode mode() const { return mode_; }
    void set_mode(Mode mode);

    // Runs nest. An inner one shares the time of the outer one, unless that stands still for a dialog.
    class Run;
    void pause();
    void resume();

    bool may_allocate(size_t bytes) {
        return (bytes < kLargeBlock && in_use() + bytes <= memory_limit()) || may_allocate_much(bytes);
    }

    // Ends the innermost run as a limit would.
    void abandon();
    // Whether the last run to end had been stopped.
    bool last_run_stopped() const { return last_run_stopped_; }

    // Only where the engine is ready for a collection. Null while the run may go on.
    const char* reason_to_stop();
    // These throw the engine's errors.
    void step() {
        if (--steps_to_check_ < 0) check_time();
    }
    void check_depth();
    void check_native_allocations();

private:
    static constexpr size_t kLargeBlock = 16 * kKibibyte;
    static constexpr size_t kCeiling = kScriptHeapMemory;  // of scripts and document together
    static constexpr size_t kFirstCollection = 4 * kMebibyte;

    struct Allowance {
        Clock::time_point deadline;
        int pauses = 0;
        Clock::time_point paused_at;
        const char* stopped_for = nullptr;
    };

    size_t in_use() const;
    size_t memory_limit() const { return mode_ == Mode::Script ? script_memory_limit_ : kCeiling; }
    bool may_allocate_much(size_t bytes);
    void set_memory_limit();
    void collect();
    void check_time();
    void check_soon();
    void stop(const char* reason);

    ScriptContext& context_;
    const Arena& arena_;
    Mode mode_ = Mode::Browser;
    std::optional<Allowance> allowance_;  // of the innermost run
    int steps_to_check_ = 0;
    uintptr_t stack_top_ = 0;  // where the outermost run began
    bool last_run_stopped_ = false;

    size_t document_bytes_ = 0;  // allocated between runs, which does not count against scripts
    size_t in_use_after_run_ = 0;
    size_t script_memory_limit_ = 0;
    size_t next_collection_ = kFirstCollection;
    std::optional<size_t> refused_bytes_;  // the engine asks for them again after a collection
};

class Watchdog::Run {
public:
    explicit Run(ScriptContext& context);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

private:
    Watchdog& watchdog_;
    std::optional<Allowance> outer_;
    ScriptContext* outer_context_;
};

class ModeChange {
public:
    ModeChange(Watchdog& watchdog, Mode mode) : watchdog_(watchdog), before_(watchdog.mode()) {
        watchdog_.set_mode(mode);
    }
    ~ModeChange() { watchdog_.set_mode(before_); }
    ModeChange(const ModeChange&) = delete;
    ModeChange& operator=(const ModeChange&) = delete;

private:
    Watchdog& watchdog_;
    Mode before_;
};

// The context of the innermost run; null outside any.
ScriptContext* running_context();

// For each run and each new context: see seEpoch.
void advance_epoch();

}  // namespace vexa
