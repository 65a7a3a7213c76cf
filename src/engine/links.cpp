// The members that mean something to the engine. `_prototype` is an ordinary member, and the engine's own
// link is kept pointing at its value. An object with a `_value` reads as that value. Of `data` and
// `nodeValue`, the browser hears, and it counts every change to the objects that a layout may read.
#include "engine/values.h"

namespace vexa {
namespace {

bool inherits_from(const duk_hobject* object, const duk_hobject* ancestor) {
    while (object && object != ancestor) object = object->prototype;
    return object != nullptr;
}

// A scope's link leads to the scope around it, and an object without a link is mostly a table of the
// engine's.
bool can_be_linked(duk_hobject* object) {
    return object->prototype && !DUK_HOBJECT_IS_ENV(object);
}

bool is_builtin(const ScriptContext& context, const duk_hobject* object) {
    for (int i = 0; i < DUK_NUM_BUILTINS; ++i) {
        if (context.builtin(i) == object) return true;
    }
    return false;
}

// A value that is no object, or one that would close a circle, links to nothing.
duk_hobject* link_target(ScriptContext& context, duk_hobject* object) {
    const duk_tval* value = find_own_member(context, object, context.key(Name::_prototype));
    if (value && DUK_TVAL_IS_OBJECT(value) && !inherits_from(DUK_TVAL_GET_OBJECT(value), object)) {
        return DUK_TVAL_GET_OBJECT(value);
    }
    return context.builtin(DUK_BIDX_OBJECT_PROTOTYPE);
}

// What the present run made is not yet part of anything older, and nothing else reads it until an older
// object is given it, which counts. The global object's members are the scripts' variables, and a scope's are
// its own; no layout reads them.
bool is_watched(const ScriptContext& context, duk_hobject* object) {
    return object->born != static_cast<uint32_t>(seEpoch()) && object != context.builtin(DUK_BIDX_GLOBAL) &&
           !DUK_HOBJECT_IS_ENV(object);
}

void tell_of_text(ScriptContext& context, duk_hobject* object, duk_hstring* key) {
    if (!context.hooks.text_assigned) return;
    context.hooks.text_assigned(handle_of(context, object),
                                key == context.key(Name::data) ? Name::data : Name::nodeValue);
}

}  // namespace

void note_change(ScriptContext& context, duk_hobject* object) {
    if (is_watched(context, object)) ++context.changes;
}

uint64_t seChanges(const ScriptContext& context) {
    return context.changes;
}

void hooks::member_changed(duk_hthread* thread, duk_hobject* object, duk_hstring* key) {
    ScriptContext& context = context_of(thread);
    if (!object) return;
    note_change(context, object);
    if (key == context.key(Name::data) || key == context.key(Name::nodeValue)) {
        tell_of_text(context, object, key);
        return;
    }
    if (key != context.key(Name::_prototype) || !can_be_linked(object)) return;
    duk_int_t entry = 0;
    duk_int_t hash_slot = 0;
    if (duk_hobject_find_entry(thread->heap, object, key, &entry, &hash_slot)) {
        DUK_HOBJECT_E_SLOT_CLEAR_ENUMERABLE(thread->heap, object, entry);
    }
    duk_hobject_set_prototype_updref(thread, object, link_target(context, object));
}

void hooks::object_made(duk_hobject* object) {
    object->born = static_cast<uint32_t>(seEpoch());
}

// A link is not inherited. What `new` made has one all the same: its constructor's prototype.
bool hooks::push_implied_link(duk_hthread* thread, duk_hobject* object, duk_hstring* key) {
    const ScriptContext& context = context_of(thread);
    if (key != context.key(Name::_prototype)) return false;
    if (can_be_linked(object) && !is_builtin(context, object->prototype)) {
        duk_push_hobject(thread, object->prototype);
    } else {
        duk_push_undefined(thread);
    }
    return true;
}

bool hooks::push_stand_in(duk_hthread* thread, duk_hobject* object) {
    ScriptContext& context = context_of(thread);
    duk_tval* value = object ? find_own_member(context, object, context.key(Name::_value)) : nullptr;
    if (!value || DUK_TVAL_IS_OBJECT(value) || DUK_TVAL_IS_UNDEFINED(value)) return false;
    duk_push_tval(thread, value);
    return true;
}

// Otherwise a handler that assigns to a global variable would only give `window` a member that hides it.
bool hooks::is_global_seen_through(duk_hthread* thread, duk_hobject* scope, duk_hstring* name) {
    duk_hobject* global = thread->builtins[DUK_BIDX_GLOBAL];
    duk_propdesc member;
    return scope->prototype == global && !duk_hobject_get_own_propdesc(thread, scope, name, &member, 0);
}

}  // namespace vexa
