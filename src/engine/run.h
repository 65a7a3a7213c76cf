// Running script within the limits of the watchdog.
#pragma once

#include "engine/context.h"

namespace vexa {

// Hands the error on top of the engine's stack to the context's hook.
void report_error(ScriptContext& context);

// Calls `work`, which may run script, and tells whether it ended without an error. What it pushes is dropped.
template <typename Work>
bool run_script(ScriptContext& context, Work work) {
    // The mode is the browser's again by the time the engine clears up after an error, so that cannot fail.
    const auto call = [](duk_hthread* thread, void* data) -> duk_ret_t {
        const ModeChange mode(context_of(thread).watchdog, Mode::Script);
        (*static_cast<Work*>(data))();
        return 0;
    };
    const Watchdog::Run run(context);
    const bool succeeded = duk_safe_call(context.thread, call, &work, 0, 1) == DUK_EXEC_SUCCESS;
    if (!succeeded) report_error(context);
    duk_pop(context.thread);
    return succeeded;
}

}  // namespace vexa
