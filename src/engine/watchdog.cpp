/*
 * A run works under an allowance with a deadline, and the outermost one also fixes the memory
 * limit and the point from which stack depth is measured. Steps, calls and requests for memory are
 * checked against these. Stopping only records a reason in the allowance; the checks that follow
 * find it and end the script. The time limit, the epoch and the innermost context are shared by
 * all watchdogs.
 */
#include "engine/watchdog.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "base/limits.h"
#include "base/units.h"
#include "engine/context.h"

namespace vexa {
namespace {

// The last of it is handed out a little to each run, so that a page's handlers still work after a runaway
// script.
constexpr size_t kReserve = 2 * kMebibyte;
constexpr size_t kReservePerRun = 256 * kKibibyte;

constexpr int kStepsBetweenChecks = 512;

constexpr char kOutOfTime[] = "the script ran for too long";
constexpr char kOutOfMemory[] = "the script used too much memory";
constexpr char kTooDeep[] = "too much recursion";
constexpr char kAbandoned[] = "the viewer left the page";

std::atomic<int> time_limit_ms = static_cast<int>(kScriptTime.count());
ScriptContext* innermost_context = nullptr;
std::atomic<uint64_t> epoch = 0;

uintptr_t stack_position() {
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
}

}  // namespace

std::chrono::milliseconds script_time_limit() {
    return std::chrono::milliseconds(time_limit_ms.load());
}

void set_script_time_limit(std::chrono::milliseconds limit) {
    time_limit_ms = static_cast<int>(limit.count());
}

ScriptContext* running_context() {
    return innermost_context;
}

void advance_epoch() {
    epoch.fetch_add(1, std::memory_order_relaxed);
}

uint64_t seEpoch() {
    return epoch.load(std::memory_order_relaxed);
}

Watchdog::Run::Run(ScriptContext& context)
    : watchdog_(context.watchdog),
      outer_(watchdog_.allowance_),
      outer_context_(std::exchange(innermost_context, &context)) {
    advance_epoch();
    if (!outer_) {
        watchdog_.stack_top_ = stack_position();
        watchdog_.set_memory_limit();
    }
    if (!outer_ || outer_->pauses > 0) {
        watchdog_.allowance_ = Allowance{.deadline = Clock::now() + script_time_limit()};
    }
}

Watchdog::Run::~Run() {
    watchdog_.last_run_stopped_ = watchdog_.allowance_->stopped_for != nullptr;
    // An inner run that shared the outer one's time leaves the allowance in place, so a stop
    // within it stops the outer run too. One begun during a pause had its own, and the outer one,
    // still paused, comes back.
    if (!outer_ || outer_->pauses > 0) watchdog_.allowance_ = outer_;
    if (!outer_) watchdog_.in_use_after_run_ = watchdog_.in_use();
    watchdog_.check_soon();
    innermost_context = outer_context_;
}

size_t Watchdog::in_use() const {
    return arena_.used() + context_.sources_held;
}

void Watchdog::set_mode(Mode mode) {
    if (std::exchange(mode_, mode) == mode) return;
    duk_uint_t& prevented = context_.heap().ms_prevent_count;
    prevented = mode == Mode::Browser ? prevented + 1 : prevented - 1;
}

void Watchdog::pause() {
    if (allowance_ && allowance_->pauses++ == 0) allowance_->paused_at = Clock::now();
}

// Pauses nest, and the last to end moves the deadline by the whole wait: one at 10 s, paused from
// 4 s to 9 s, becomes 15 s.
void Watchdog::resume() {
    if (allowance_ && --allowance_->pauses == 0) allowance_->deadline += Clock::now() - allowance_->paused_at;
}

void Watchdog::abandon() {
    if (allowance_) stop(kAbandoned);
}

const char* Watchdog::reason_to_stop() {
    if (mode_ == Mode::Browser) return nullptr;
    if (!allowance_->stopped_for && in_use() > next_collection_) collect();
    if (!allowance_->stopped_for && Clock::now() >= allowance_->deadline) stop(kOutOfTime);
    return allowance_->stopped_for;
}

void Watchdog::check_depth() {
    if (mode_ == Mode::Browser) return;
    // The stack grows down, so this is true once more than kScriptStack lies between here and the
    // start of the outermost run. The run is not marked as stopped, so script can catch this error
    // and go on.
    if (stack_position() + kScriptStack < stack_top_) DUK_ERROR_RANGE(context_.thread, kTooDeep);
    step();
}

// A native function is never refused memory halfway through its work; the script that called it pays
// afterwards.
void Watchdog::check_native_allocations() {
    if (in_use() <= script_memory_limit_) return;
    collect();
    if (in_use() > script_memory_limit_) stop(kOutOfMemory);
}

bool Watchdog::may_allocate_much(size_t bytes) {
    const bool fits = in_use() <= memory_limit() && bytes <= memory_limit() - in_use();
    if (mode_ == Mode::Browser) return fits;
    check_soon();
    // Unwinding takes memory too.
    if (allowance_->stopped_for) return bytes < kLargeBlock && in_use() < kCeiling;

    // A first refusal only notes the size, as the engine may succeed after collecting. The same
    // size refused twice in a row stops the run.
    const bool repeated = std::exchange(refused_bytes_, std::nullopt) == bytes;
    if (fits) return true;
    if (repeated) stop(kOutOfMemory);
    refused_bytes_ = bytes;
    return false;
}

void Watchdog::set_memory_limit() {
    // Adds what was allocated since the last run; taking the larger value first keeps the unsigned
    // difference from wrapping. With 10 counted, 30 in use after the run and 35 now, it gives 15;
    // with 15 now, 0.
    document_bytes_ = std::max(document_bytes_ + in_use(), in_use_after_run_) - in_use_after_run_;
    const size_t most = std::min(document_bytes_ + kScriptMemory, kCeiling);
    // With most at 50 MiB, a run that starts at 20 MiB may reach 48, and one that starts at 49 may
    // reach 49.25.
    script_memory_limit_ = std::clamp(in_use() + kReservePerRun, most - kReserve, most);
    refused_bytes_.reset();
}

// Counting references frees all but cycles, so collecting can wait until the memory in use has doubled.
void Watchdog::collect() {
    duk_heap_mark_and_sweep(&context_.heap(), 0);
    next_collection_ = std::max(2 * in_use(), kFirstCollection);
    document_bytes_ = std::min(document_bytes_, in_use());
}

void Watchdog::check_time() {
    steps_to_check_ = kStepsBetweenChecks;
    if (mode_ == Mode::Browser) return;
    if (!allowance_->stopped_for && Clock::now() < allowance_->deadline) return;
    // An earlier reason stays. Calling stop even so sets the counter back to zero, so the very
    // next step throws again.
    stop(kOutOfTime);
    DUK_ERROR_RANGE(context_.thread, allowance_->stopped_for);
}

void Watchdog::check_soon() {
    steps_to_check_ = 0;
    context_.thread->interrupt_counter = 0;
}

void Watchdog::stop(const char* reason) {
    if (!allowance_->stopped_for) allowance_->stopped_for = reason;
    check_soon();
}

ScriptClockPause::ScriptClockPause(ScriptContext& context) : context_(context) {
    context_.watchdog.pause();
}

ScriptClockPause::~ScriptClockPause() {
    context_.watchdog.resume();
}

void seAbandonRun(ScriptContext& context) {
    context.watchdog.abandon();
}

// The answer holds until the next run of this context ends, inner ones included.
bool seWasStopped(const ScriptContext& context) {
    return context.watchdog.last_run_stopped();
}

bool hooks::must_stop(void* context) {
    return static_cast<ScriptContext*>(context)->watchdog.reason_to_stop() != nullptr;
}

void hooks::step(duk_hthread* thread) {
    context_of(thread).watchdog.step();
}

void hooks::check_depth(duk_hthread* thread) {
    context_of(thread).watchdog.check_depth();
}

}  // namespace vexa
