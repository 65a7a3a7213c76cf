// What a script context is made of, and how the files of this folder work with the engine. Nothing outside
// the folder includes this.
#pragma once

#include <duk_internal.h>

#include <array>
#include <vector>

#include "engine/arena.h"
#include "engine/engine.h"
#include "engine/watchdog.h"

namespace vexa {

#define VEXA_LISTED(name) Name::name,
constexpr size_t kNameCount = std::initializer_list<Name>{VEXA_MEMBER_NAMES(VEXA_LISTED)}.size();
#undef VEXA_LISTED

struct ScriptContext {
    static constexpr size_t kKeptIndexes = 128;

    duk_heap& heap() const { return *thread->heap; }
    duk_hobject* builtin(int index) const { return thread->builtins[index]; }
    duk_hstring* key(Name name) const { return names[static_cast<size_t>(name)]; }

    // Null unless it is interned for good.
    duk_hstring* kept_key(const Key& wanted) const {
        if (wanted.kind == Key::Kind::Predefined) return key(wanted.name);
        const bool low_index =
            wanted.kind == Key::Kind::Index && static_cast<size_t>(wanted.index) < kKeptIndexes;
        return low_index ? indexes[wanted.index] : nullptr;
    }

    ContextHooks hooks;
    Arena arena;              // holds all that the engine has
    size_t sources_held = 0;  // by SourceHold
    Watchdog watchdog{*this, arena};
    duk_hthread* thread = nullptr;

    // Interned for good: the predefined names, and the low indexes once they have been used.
    std::array<duk_hstring*, kNameCount> names{};
    std::array<duk_hstring*, kKeptIndexes> indexes{};

    uint64_t changes = 0;     // see seChanges
    duk_tval array_length{};  // the last one read: an array keeps its own in no table
    Object private_object;
    std::vector<const ScriptLibEntry*> native_functions;  // by the `magic` number of their function objects
    std::vector<duk_heaphdr*> unmarked;                   // during a collection
};

inline ScriptContext& context_of(duk_heap* heap) {
    return *static_cast<ScriptContext*>(heap->heap_udata);
}

inline ScriptContext& context_of(duk_hthread* thread) {
    return context_of(thread->heap);
}

// A ScriptObject is the engine's object under a name that other folders may know.
inline duk_hobject* engine_object(const Object& object) {
    return reinterpret_cast<duk_hobject*>(object.get());
}

inline Object handle_of(ScriptContext& context, duk_hobject* object) {
    return {&context, reinterpret_cast<ScriptObject*>(object)};
}

// Counts a change to `object` for seChanges, unless it is one that does not count.
void note_change(ScriptContext& context, duk_hobject* object);

// Calls `work`, which may throw the engine's errors, and tells whether it did not. What it pushes is dropped.
template <typename Work>
bool guarded(ScriptContext& context, Work work) {
    const auto call = [](duk_hthread*, void* data) -> duk_ret_t {
        (*static_cast<Work*>(data))();
        return 0;
    };
    return duk_safe_call(context.thread, call, &work, 0, 0) == DUK_EXEC_SUCCESS;
}

}  // namespace vexa
