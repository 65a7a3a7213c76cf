// Adding a table of native functions and constants to a context.
#include <limits>
#include <new>

#include "base/text.h"
#include "engine/values.h"

namespace vexa {
namespace {

// The limit comes from how a function finds its entry again: its place in native_functions is
// stored as the function's magic, which Duktape keeps in 16 signed bits. The last usable place is
// therefore 32766.
constexpr size_t kMaxFunctions = std::numeric_limits<duk_int16_t>::max();

// Stands behind every function that make_function makes; the magic of the function being called
// tells which entry to run.
duk_ret_t call_native(duk_hthread* thread) {
    ScriptContext& context = context_of(thread);
    const ScriptLibEntry& entry = *context.native_functions[duk_get_current_magic(thread)];
    const int count = duk_get_top(thread);
    // With a minimum of 1 and a maximum of 2, calls with 0 or 3 arguments stop here.
    // kAnyArgumentCount lifts the upper bound only.
    if (count < entry.min_arguments ||
        (entry.max_arguments != kAnyArgumentCount && count > entry.max_arguments)) {
        DUK_ERROR_TYPE(thread, "wrong number of arguments");
    }

    // Lands at index `count`, just above the arguments, so there is a value on top to return even
    // for a function that gives none.
    duk_push_undefined(thread);
    // `mode` and `call` live inside the block, so both are destroyed before the handler raises the
    // engine's error.
    try {
        const ModeChange mode(context.watchdog, Mode::Browser);
        Call call(context, count);
        entry.function(call);
    } catch (const std::bad_alloc&) {
        DUK_ERROR_ALLOC_FAILED(thread);
    }
    context.watchdog.check_native_allocations();
    return 1;
}

// The context keeps a pointer to the entry, not a copy, so the table must outlive the context. The
// handle comes back empty when the places are used up or the engine fails.
Object make_function(ScriptContext& context, const ScriptLibEntry& entry) {
    Object function;
    if (context.native_functions.size() == kMaxFunctions) return function;
    guarded(context, [&] {
        duk_push_c_function_builtin_noconstruct(context.thread, call_native, DUK_VARARGS);
        // The size is read before the entry is added, so it is the index that the entry is about
        // to get: 0 for the first one.
        duk_set_magic(context.thread, -1, static_cast<int>(context.native_functions.size()));
        context.native_functions.push_back(&entry);
        function = handle_of(context, duk_known_hobject(context.thread, -1));
    });
    return function;
}

// The member of `owner` itself, made if it is missing.
Object open_member(const Object& owner, Key key) {
    if (!owner) return {};
    ScriptContext& context = *owner.context();
    const InternedText name(context, key);
    // Only the owner's own member counts; an object merely inherited would be shared with others,
    // and the table's members would land in it.
    const duk_tval* found = name.get() ? find_own_member(context, engine_object(owner), name.get()) : nullptr;
    if (found && DUK_TVAL_IS_OBJECT(found)) return handle_of(context, DUK_TVAL_GET_OBJECT(found));

    Object made = seMakeObject(context);
    return made && define_member(owner, name.get(), object_value(made), Attribs::DontEnum) ? made : Object();
}

// Most steps are one of these two, which need no looking up.
Key key_for(std::string_view step) {
    if (step == "prototype") return Name::prototype;
    return step == "_prototype" ? Key(Name::_prototype) : Key(step);
}

// Where a dotted path ends.
struct Place {
    Object owner;
    Key name;
};

// For "a.b.c" it steps to `a`, then to `b`, and returns `b` with the key "c". The step decides
// whether a missing object is made or leaves the owner empty, and an empty owner stays empty to
// the end. The key points into `path`, whose text must outlast the result.
Place follow(Object owner, std::string_view path, Object (*step)(const Object&, Key)) {
    for (size_t dot = path.find('.'); dot != kNotFound; dot = path.find('.')) {
        owner = step(owner, key_for(path.substr(0, dot)));
        path.remove_prefix(dot + 1);
    }
    return {std::move(owner), key_for(path)};
}

bool add_member(const Object& open, const ScriptLibEntry& entry) {
    using Kind = ScriptLibEntry::Kind;
    const auto [owner, name] = follow(open, entry.name, open_member);
    if (entry.kind == Kind::Assign) {
        const Place source = follow(open, entry.source, seGetObjectEx);
        seMustAssign(owner, name, source.owner, source.name);
        // A source that was not found has stored undefined, which still counts as existing.
        return seExists(owner, name);  // a path that leads nowhere is no failure
    }
    const InternedText key(*open.context(), name);
    if (entry.kind == Kind::Constant) {
        return define_member(owner, key.get(), number_value(entry.constant), Attribs::Builtin);
    }
    const Object function = make_function(*open.context(), entry);
    return function && define_member(owner, key.get(), object_value(function), Attribs::DontEnum);
}

// `open` holds the global object and the objects opened within it.
bool add_entry(std::vector<Object>& open, const ScriptLibEntry& entry) {
    using Kind = ScriptLibEntry::Kind;
    switch (entry.kind) {
        case Kind::OpenObject: {
            const Place place = follow(open.back(), entry.name, open_member);
            return static_cast<bool>(open.emplace_back(open_member(place.owner, place.name)));
        }
        case Kind::OpenPrototype:
            return static_cast<bool>(open.emplace_back(open_member(open.back(), Name::prototype)));
        case Kind::CloseObject:
        // One close too many empties the list and ends the table here, before back() is asked of
        // an empty list.
        case Kind::ClosePrototype: open.pop_back(); return !open.empty();
        default: return add_member(open.back(), entry);
    }
}

}  // namespace

// Stops at the first entry that fails; what the earlier ones added stays in place.
bool seAddLibTable(ScriptContext& context, std::span<const ScriptLibEntry> table) {
    std::vector<Object> open{seGlobalObject(context)};
    for (const ScriptLibEntry& entry : table) {
        if (!add_entry(open, entry)) return false;
    }
    return true;
}

}  // namespace vexa
