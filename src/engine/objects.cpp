// Making objects.
#include <algorithm>
#include <cstring>

#include "engine/context.h"

namespace vexa {
namespace {

constexpr duk_uint_t kPlainObject = DUK_HOBJECT_FLAG_EXTENSIBLE | DUK_HOBJECT_FLAG_FASTREFS |
                                    DUK_HOBJECT_CLASS_AS_FLAGS(DUK_HOBJECT_CLASS_OBJECT);

// The unchecked allocation answers with null instead of throwing, so no guard is needed. The
// prototype is stored directly, past the engine's setter, so its reference is counted by hand;
// without that, freeing the object would drop a reference nobody took.
Object make_linked_to(ScriptContext& context, duk_hobject* link) {
    duk_hobject* object = duk_hobject_alloc_unchecked(&context.heap(), kPlainObject);
    if (!object) return {};
    object->prototype = link;
    DUK_HOBJECT_INCREF_ALLOWNULL(context.thread, link);
    return handle_of(context, object);
}

// After a copy both tables hold the same keys, values and accessors, and each object gives up its
// references when it is freed. Without the extra ones taken here, the first to go could free what
// the other still uses.
void count_references_of([[maybe_unused]] duk_hthread* thread, duk_hobject* object) {
    duk_hstring** keys = DUK_HOBJECT_E_GET_KEY_BASE(thread->heap, object);
    duk_propvalue* values = DUK_HOBJECT_E_GET_VALUE_BASE(thread->heap, object);
    const uint8_t* flags = DUK_HOBJECT_E_GET_FLAGS_BASE(thread->heap, object);
    for (uint32_t i = 0, count = object->e_next; i < count; ++i) {
        if (!keys[i]) continue;
        DUK_HSTRING_INCREF(thread, keys[i]);
        if (flags[i] & DUK_PROPDESC_FLAG_ACCESSOR) {
            DUK_HOBJECT_INCREF_ALLOWNULL(thread, values[i].a.get);
            DUK_HOBJECT_INCREF_ALLOWNULL(thread, values[i].a.set);
        } else {
            DUK_TVAL_INCREF(thread, &values[i].v);
        }
    }
    for (uint32_t i = 0; i < object->a_size; ++i) {
        DUK_TVAL_INCREF(thread, DUK_HOBJECT_A_GET_VALUE_PTR(thread->heap, object, i));
    }
}

uint32_t count_members([[maybe_unused]] duk_heap* heap, duk_hobject* object) {
    duk_hstring** keys = DUK_HOBJECT_E_GET_KEY_BASE(heap, object);
    return static_cast<uint32_t>(std::count_if(keys, keys + object->e_next, [](auto* key) { return key; }));
}

// The copy's table holds the members of `from`, without the places of deleted ones, and `room` more. One
// with a hash part is copied as it is.
bool copy_members(ScriptContext& context, duk_hobject* from, duk_hobject* to, uint32_t room) {
    duk_heap* heap = &context.heap();
    const uint32_t count = count_members(heap, from);
    const uint32_t entries = count + room;
    // The hash part refers to entries by their place, so closing the gaps would spoil it; such a
    // table keeps its sizes and gets no extra room. Otherwise, with 6 places taken, one of them
    // deleted, and a room of 3, the count is 5 and the copy has 8 places, 3 of them free, provided
    // 8 is below the limit.
    const bool as_it_is = from->h_size != 0 || entries >= DUK_USE_HOBJECT_HASH_PROP_LIMIT;
    const size_t size =
        as_it_is ? DUK_HOBJECT_P_ALLOC_SIZE(from) : DUK_HOBJECT_P_COMPUTE_SIZE(entries, from->a_size, 0);
    if (size == 0) return true;
    to->props = static_cast<uint8_t*>(DUK_ALLOC(heap, size));
    if (!to->props) return false;
    // The sizes give the offsets of the parts within the block, so they must be set before
    // anything is placed in it, and only once the block exists, so that a failed copy is still an
    // empty object.
    to->e_size = as_it_is ? from->e_size : entries;
    to->e_next = as_it_is ? from->e_next : count;
    to->a_size = from->a_size;
    to->h_size = as_it_is ? from->h_size : 0;
    if (as_it_is) {
        std::memcpy(to->props, from->props, size);
    } else {
        for (uint32_t entry = 0, next = 0; entry < from->e_next; ++entry) {
            duk_hstring* key = DUK_HOBJECT_E_GET_KEY(heap, from, entry);
            if (!key) continue;
            DUK_HOBJECT_E_SET_KEY(heap, to, next, key);
            *DUK_HOBJECT_E_GET_VALUE_PTR(heap, to, next) = *DUK_HOBJECT_E_GET_VALUE_PTR(heap, from, entry);
            DUK_HOBJECT_E_SET_FLAGS(heap, to, next, DUK_HOBJECT_E_GET_FLAGS(heap, from, entry));
            ++next;
        }
        std::memcpy(DUK_HOBJECT_A_GET_BASE(heap, to), DUK_HOBJECT_A_GET_BASE(heap, from),
                    from->a_size * sizeof(duk_tval));
    }
    if (DUK_HOBJECT_HAS_ARRAY_PART(from)) DUK_HOBJECT_SET_ARRAY_PART(to);
    count_references_of(context.thread, to);
    return true;
}

}  // namespace

Object seMakeObject(ScriptContext& context) {
    return make_linked_to(context, context.builtin(DUK_BIDX_OBJECT_PROTOTYPE));
}

Object seMakeArray(ScriptContext& context) {
    Object array;
    guarded(context, [&] { array = handle_of(context, &duk_push_harray(context.thread)->obj); });
    return array;
}

// The copy is shallow, and a getter is copied as a getter, not called. It is a plain object
// whatever the class of the source.
Object seCopyObject(const Object& source, uint32_t room) {
    if (!source) return {};
    ScriptContext& context = *source.context();
    duk_hobject* from = engine_object(source);
    Object copy = make_linked_to(context, from->prototype);
    if (!copy || !copy_members(context, from, engine_object(copy), room)) return {};
    return copy;
}

void seMakeRoom(const Object& object, uint32_t members) {
    if (!object) return;
    ScriptContext& context = *object.context();
    duk_hobject* table = engine_object(object);
    // Places of deleted members count as taken here. With e_next at 3 and 3 members to come, 6 are
    // wanted: a table of 4 grows to 6 in one step, one of 8 is left alone.
    const uint32_t wanted = table->e_next + members;
    // A table large enough for a hash part is left to grow the engine's own way.
    if (table->e_size >= wanted || wanted >= DUK_USE_HOBJECT_HASH_PROP_LIMIT || table->h_size != 0) return;
    guarded(context,
            [&] { duk_hobject_realloc_props(context.thread, table, wanted, table->a_size, 0, false); });
}

}  // namespace vexa
